// The screen saver, as Windows lets a program stop it: just before the X server
// would start it, the active window is sent WM_SYSCOMMAND(SC_SCREENSAVE); a
// program that answers without passing it to DefWindowProcA keeps it away (the
// server's idle time starts again), one that passes it on lets it start.
#include "internal.h"

#include <X11/extensions/scrnsaver.h>

#include <algorithm>

namespace winx {

namespace {

const uint64_t LOOK_INTERVAL_MS = 500;      // the shortest time between two looks at the saver's time
const uint64_t IDLE_LOOK_MS = 5000;         // between looks while the saver is off duty or running
const unsigned long ASK_BEFORE_MS = 1500;   // the question comes this long before the saver would start

bool SaverExtensionPresent() {
    ScreenSaverWatch& watch = state.screenSaver;
    if (!watch.queried) {
        int event, error;
        watch.present = XScreenSaverQueryExtension(state.display, &event, &error);
        watch.queried = true;
    }
    return watch.present;
}

}   // namespace

int ScreenSaverLookIn() {
    if (!state.active || !SaverExtensionPresent()) return -1;
    uint64_t now = NowMs();
    return state.screenSaver.nextLook <= now ? 0 : int(state.screenSaver.nextLook - now);
}

void WatchScreenSaver() {
    ScreenSaverWatch& watch = state.screenSaver;
    uint64_t now = NowMs();
    if (!state.active || now < watch.nextLook || !SaverExtensionPresent()) return;
    watch.nextLook = now + IDLE_LOOK_MS;
    XScreenSaverInfo info{};
    if (!XScreenSaverQueryInfo(state.display, state.root, &info)) return;
    if (info.state != ScreenSaverOff) {
        watch.asked = false;
        return;
    }
    // While the saver is off, til_or_since counts down to its start: the next
    // look comes when the question is due (input meanwhile only makes it early).
    watch.nextLook = now + LOOK_INTERVAL_MS;
    if (info.til_or_since > ASK_BEFORE_MS) {
        watch.nextLook = now + std::max<uint64_t>(LOOK_INTERVAL_MS, info.til_or_since - ASK_BEFORE_MS);
        watch.asked = false;
        return;
    }
    if (watch.asked) return;   // asked already, and the program let it come
    watch.asked = true;
    watch.passedOn = false;
    SendMessageA(state.active, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    if (watch.passedOn) return;
    XResetScreenSaver(state.display);
    watch.asked = false;
}

void LetScreenSaverStart() { state.screenSaver.passedOn = true; }

}   // namespace winx
