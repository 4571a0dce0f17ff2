// What the robot's X11 files share: the one display connection and helpers
// that read the window tree. Not for tests.
#pragma once

#include <string>

#include <X11/Xlib.h>

#include "robot.h"

namespace robot::x11 {

// The connection, opened on first use from DISPLAY; XTest must be present.
Display* display();
::Window root();

// Runs `request` with X errors caught instead of logged; returns the error
// code it caused (Success when none), after a round trip.
int trapErrors(const std::function<void()>& request);

// The direct child of the root that holds `window` (the window itself when it
// is top-level), or 0 when the window is gone.
::Window topLevelOf(::Window window);
// _NET_WM_PID of a window, or 0 when it has none.
long windowPid(::Window window);

void remember(const Image& image);

}  // namespace robot::x11
