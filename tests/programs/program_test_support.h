// What the program tests read from the X server beyond the robot: where a
// control sits in its window, and how many windows of a program carry a title.
#pragma once

#include <string>

#include "robot.h"

namespace programtest {

// The top-left corner of `window` in the coordinates of its ancestor `ancestor`.
robot::Point positionIn(robot::Window window, robot::Window ancestor);
// The screen's size (robot::screenPosition gives a window's place on it).
robot::Size screenSize();
// A part of the window's contents: quicker than a whole capture where a test
// must not miss a picture (kx3 captures the screen twice a second).
robot::Image captureArea(robot::Window window, int x, int y, int width, int height);
// The X window's size (for a control: its own size).
robot::Size sizeOf(robot::Window window);
// The process that owns the window: the _NET_WM_PID of the window or of its
// nearest ancestor that has one; 0 when none does.
long pidOf(robot::Window window);
// Viewable windows of the process whose WM_NAME is `title` (message boxes).
int countWindows(const std::string& title, const robot::Process& owner);

}   // namespace programtest
