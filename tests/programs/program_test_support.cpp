/*
 * Asks the X server about windows over one connection shared by all the functions here: where they
 * lie, what they show, who owns them. Position, size and capture requests that fail throw
 * robot::Failure, while the walks up and down the window tree just end there. countWindows joins
 * the pieces: it walks down from the root window, filters by title, visibility and pid, then
 * climbs from each match to its top-level window.
 */
#include "program_test_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <set>

namespace programtest {
namespace {

// A connection of our own, so the robot's stays as it is.
Display* display() {
    // Opened on the first call only; if that fails the pointer stays null, so later calls throw as
    // well.
    static Display* connection = XOpenDisplay(nullptr);
    if (!connection) throw robot::Failure("program tests: cannot open the display");
    return connection;
}

// Visits a window before its children; one whose children cannot be queried is still visited
// itself.
void forEachWindow(::Window window, const std::function<void(::Window)>& visit) {
    visit(window);
    ::Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display(), window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) forEachWindow(children[i], visit);
    if (children) XFree(children);
}

}   // namespace

long pidOf(::Window window) {
    Atom property = XInternAtom(display(), "_NET_WM_PID", False);
    while (window) {
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        long pid = 0;
        // Xlib hands back items of format 32 as C longs, even where long has 64 bits, hence the
        // cast below. A property of another type gives count 0, so pid stays 0 and the climb goes
        // on.
        if (XGetWindowProperty(display(), window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data && count == 1)
            pid = *reinterpret_cast<long*>(data);
        if (data) XFree(data);
        if (pid) return pid;
        ::Window root, parent, *children = nullptr;
        unsigned int childCount;
        if (!XQueryTree(display(), window, &root, &parent, &children, &childCount)) return 0;
        if (children) XFree(children);
        // The climb ends below the root window, whose own property must not stand in for a
        // program's.
        window = parent == root ? 0 : parent;
    }
    return 0;
}

robot::Point positionIn(robot::Window window, robot::Window ancestor) {
    int x = 0, y = 0;
    ::Window child;
    if (!XTranslateCoordinates(display(), window, ancestor, 0, 0, &x, &y, &child))
        throw robot::Failure("program tests: the windows are on different screens");
    return {x, y};
}

robot::Size screenSize() {
    return {DisplayWidth(display(), DefaultScreen(display())), DisplayHeight(display(), DefaultScreen(display()))};
}

robot::Image captureArea(robot::Window window, int x, int y, int width, int height) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display(), window, &attributes)) throw robot::Failure("program tests: no such window");
    XImage* picture = XGetImage(display(), window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!picture) throw robot::Failure("program tests: XGetImage failed");
    // Moves the mask down to bit 0, then scales to 0..255: with mask 0xF800 the shift is 11, the
    // mask becomes 31, and a field of 16 gives 16 * 255 / 31 = 131. An empty mask gives 0 instead
    // of dividing by zero.
    auto channel = [](unsigned long value, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) mask >>= 1, ++shift;
        return int(((value >> shift) & mask) * 255 / (mask ? mask : 1));
    };
    robot::Image image{width, height, {}};
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned long value = XGetPixel(picture, column, row);
            image.rgb.push_back(uint8_t(channel(value, attributes.visual->red_mask)));
            image.rgb.push_back(uint8_t(channel(value, attributes.visual->green_mask)));
            image.rgb.push_back(uint8_t(channel(value, attributes.visual->blue_mask)));
        }
    XDestroyImage(picture);
    return image;
}

robot::Size sizeOf(robot::Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display(), window, &attributes)) throw robot::Failure("program tests: no such window");
    return {attributes.width, attributes.height};
}

static ::Window topLevelOf(::Window window) {
    while (true) {
        ::Window root, parent, *children = nullptr;
        unsigned int count;
        if (!XQueryTree(display(), window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root) return window;
        window = parent;
    }
}

int countWindows(const std::string& title, const robot::Process& owner) {
    // One per top-level window, however many of its X windows carry the title.
    std::set<::Window> found;
    forEachWindow(DefaultRootWindow(display()), [&](::Window window) {
        char* name = nullptr;
        // A window without a name leaves the pointer null, so it is tested before the comparison.
        bool match = XFetchName(display(), window, &name) && name && title == name;
        if (name) XFree(name);
        XWindowAttributes attributes;
        // IsViewable also requires every ancestor to be mapped.
        if (match && XGetWindowAttributes(display(), window, &attributes) && attributes.map_state == IsViewable &&
            pidOf(window) == owner.pid)
            found.insert(topLevelOf(window));
    });
    return int(found.size());
}

}   // namespace programtest
