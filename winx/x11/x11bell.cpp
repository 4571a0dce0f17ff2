// The X server's bell, for MessageBeep and Beep, and a child X window moved
// under another parent, for SetParent.
#include "../internal.h"

namespace winx {

void RingBell() {
    if (!state.display) return;
    XBell(state.display, 0);
    XFlush(state.display);
}

void ReparentXWindow(WindowRecord* child, WindowRecord* parent) {
    if (!state.display || !child->xwindow || !parent->xwindow) return;
    // A child is one X window; its rectangle is already in the new parent's client coordinates.
    XReparentWindow(state.display, child->xwindow, parent->xwindow, int(child->rect.left), int(child->rect.top));
    XFlush(state.display);
}

}   // namespace winx
