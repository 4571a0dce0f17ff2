// Menus on X: while a menu's popups are open, the X server keeps the contents of
// the owner's windows that they cover (backing store), so that a closed popup
// leaves the picture under it as it was and no exposure (no WM_PAINT) follows,
// as the saved bits under a menu do on Windows. Where the server keeps no
// contents (or a GL window's are not its to keep), the exposure comes as before.
#include "internal.h"

namespace winx {

void KeepContentsUnderMenus(HWND owner, bool keep) {
    if (!state.display) return;
    XSetWindowAttributes attributes{};
    attributes.backing_store = keep ? WhenMapped : NotUseful;
    for (WindowRecord& window : state.windows) {
        if (!window.used || window.handle == nullptr) continue;
        if (window.handle != owner && !IsChild(owner, window.handle)) continue;
        if (window.xwindow && window.xwindow != state.root)
            XChangeWindowAttributes(state.display, window.xwindow, CWBackingStore, &attributes);
        if (window.xwhole && window.xwhole != state.root)
            XChangeWindowAttributes(state.display, window.xwhole, CWBackingStore, &attributes);
    }
    // The popups are gone before the contents stop being kept.
    if (!keep) XSync(state.display, False);
}

}   // namespace winx
