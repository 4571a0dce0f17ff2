// The X window tree below a window, read with a connection of its own (Xlib's
// macros stay out of the test's sources).
#pragma once

#include <vector>

#include "robot.h"

namespace winetest {

// The window's direct children, bottom to top; empty when it is gone.
std::vector<robot::Window> childWindows(robot::Window window);

}   // namespace winetest
