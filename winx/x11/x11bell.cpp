// The X server's bell, for MessageBeep and Beep.
#include "../internal.h"

namespace winx {

void RingBell() {
    if (!state.display) return;
    XBell(state.display, 0);
    XFlush(state.display);
}

}  // namespace winx
