/*
 * Asks the X server for a window's direct children over one static display connection, opened at
 * the first call, and copies Xlib's list before freeing it.
 */
#include "x_tree.h"

#include <X11/Xlib.h>

namespace winetest {

std::vector<robot::Window> childWindows(robot::Window window) {
    static Display* display = XOpenDisplay(nullptr);
    if (!display) throw robot::Failure("Wine tests: cannot open the display");
    ::Window root, parent, *list = nullptr;
    unsigned int count = 0;
    std::vector<robot::Window> found;
    if (XQueryTree(display, window, &root, &parent, &list, &count)) found.assign(list, list + count);
    if (list) XFree(list);
    return found;
}

}   // namespace winetest
