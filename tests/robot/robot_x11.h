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

// The program's top-level window that holds `window`: the outermost window
// between it and the root that carries _NET_WM_PID or WM_STATE (below a window
// manager's frames), else the root's direct child; 0 when the window is gone.
::Window topLevelOf(::Window window);
// Whether a window manager runs: the window its announcement on the root names
// exists and names itself.
bool windowManagerRuns();
// _NET_WM_PID of a window, or 0 when it has none.
long windowPid(::Window window);

void remember(const Image& image);

}   // namespace robot::x11
