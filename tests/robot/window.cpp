// Sizes, the close request, minimising, and capturing window contents.
#include <cstdio>
#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "robot_x11.h"

namespace robot {
namespace {

using namespace x11;

// Turns a vanished window into a Failure; `purpose` completes the phrase "cannot ..." in its
// message. Both the trapped error and the returned status are checked, so zeroed attributes never
// reach the caller.
XWindowAttributes attributesOf(Window window, const char* purpose) {
    XWindowAttributes attributes{};
    Status ok = 0;
    int error = trapErrors([&] { ok = XGetWindowAttributes(display(), window, &attributes); });
    if (error != Success || ok == 0)
        throw Failure(std::string("cannot ") + purpose + ": window " + std::to_string(window) + " is gone");
    return attributes;
}

std::string describe(Window window) { return "window \"" + windowText(window) + "\""; }

// A channel of a pixel under `mask`, scaled to 0..255.
int channel(unsigned long value, unsigned long mask) {
    // An empty mask has no set bit, and the loop below would never find its end.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    // The largest value the channel can hold. For mask 0x7C00 the shift is 10 and max is 31, so
    // pixel 0x4210 holds 16 and gives 16 * 255 / 31 = 131. An 8-bit channel has max 255 and stays
    // unchanged.
    unsigned long max = mask >> shift;
    return static_cast<int>(((value & mask) >> shift) * 255 / max);
}

}   // namespace

// Width and height exclude the X border. The other functions here compare and add these sizes, so
// they all measure the same way.
Size clientSize(Window window) {
    XWindowAttributes attributes = attributesOf(window, "read the size");
    return {attributes.width, attributes.height};
}

// Translates the window's own (0,0) into root coordinates, which accounts for all parents and
// frames between. `ok` stays False when the request fails, and that is what raises the Failure.
Point screenPosition(Window window) {
    int x = 0, y = 0;
    ::Window child = 0;
    Bool ok = False;
    trapErrors([&] { ok = XTranslateCoordinates(display(), window, root(), 0, 0, &x, &y, &child); });
    if (!ok) throw Failure("cannot find " + describe(window) + " on the screen");
    return {x, y};
}

// The hints are read from the top-level window, and the third value is that window's current size,
// even when `window` is a child. A limit of {0, 0} means that none was given.
SizeLimits sizeLimits(Window window) {
    XSizeHints hints{};
    long supplied = 0;
    Status ok = 0;
    ::Window top = topLevelOf(window);
    trapErrors([&] { ok = XGetWMNormalHints(display(), top, &hints, &supplied); });
    SizeLimits limits{{0, 0}, {0, 0}, clientSize(top)};
    if (ok == 0) return limits;
    if (hints.flags & PMinSize) limits.smallest = {hints.min_width, hints.min_height};
    if (hints.flags & PMaxSize) limits.largest = {hints.max_width, hints.max_height};
    return limits;
}

// Only asks: it returns once the event is sent, and the program decides whether and when to close.
// A caller that needs the window gone has to wait for that itself.
void requestClose(Window window) {
    Display* d = display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the event to the client that created the window.
    ::Window top = topLevelOf(window);
    event.xclient.window = top;
    int error = trapErrors([&] { XSendEvent(d, top, False, NoEventMask, &event); });
    if (error != Success) throw Failure("cannot send the close request to " + describe(window));
}

// Removes the top-level window through the server without asking the program, unlike requestClose.
void destroyWindow(Window window) {
    ::Window top = topLevelOf(window);
    int error = trapErrors([&] { XDestroyWindow(display(), top); });
    if (error != Success) throw Failure("cannot destroy " + describe(window));
}

// The size asked for is that of `window`, but the top-level window is what gets resized, by the
// same difference. With an outer 400 x 300, an inner 380 x 260 and a wish for 500 x 400, the top
// level becomes 520 x 440.
void resize(Window window, int width, int height) {
    std::string name = describe(window);
    ::Window top = topLevelOf(window);
    Size outer = clientSize(top), inner = clientSize(window);
    trapErrors([&] {
        XResizeWindow(display(), top, width + outer.width - inner.width, height + outer.height - inner.height);
    });
    // The request only starts the change; the wait ends when the inner window has exactly the
    // wanted size.
    waitUntil(name + " to take the size " + std::to_string(width) + " x " + std::to_string(height), [&] {
        return clientSize(window) == Size{width, height};
    });
}

void minimise(Window window) {
    std::string name = describe(window);
    ::Window top = topLevelOf(window);
    trapErrors([&] {
        // Iconifying is a message to the window manager and has no effect without one, so the
        // window is then unmapped directly.
        if (windowManagerRuns())
            XIconifyWindow(display(), top, DefaultScreen(display()));
        else
            XUnmapWindow(display(), top);
    });
    // A destroyed window is not viewable either; the existence check keeps it from passing as
    // minimised.
    waitUntil(name + " to be minimised", [&] { return windowExists(window) && !isViewable(window); });
}

void restore(Window window) {
    std::string name = describe(window);
    // Mapping undoes both ways of minimising: a window manager takes it as the wish to leave the
    // iconic state.
    trapErrors([&] { XMapWindow(display(), topLevelOf(window)); });
    waitUntil(name + " to be viewable again", [&] { return isViewable(window); });
}

Image capture(Window window) {
    Display* d = display();
    XWindowAttributes attributes = attributesOf(window, "capture");
    // XGetImage fails with an X error on a window that is not viewable; checking first gives a
    // clearer message. A window partly off the screen can still fail below, with a null picture.
    if (attributes.map_state != IsViewable)
        throw Failure("cannot capture " + describe(window) + ": it is not viewable");
    XImage* picture = nullptr;
    trapErrors([&] { picture = XGetImage(d, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap); });
    if (picture == nullptr) throw Failure("XGetImage failed on " + describe(window));
    Image image;
    image.width = attributes.width;
    image.height = attributes.height;
    // Three bytes per pixel, top row first, with no fill bytes between rows; pixel() computes its
    // index from this layout.
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    unsigned long red = attributes.visual->red_mask;
    unsigned long green = attributes.visual->green_mask;
    unsigned long blue = attributes.visual->blue_mask;
    uint8_t* out = image.rgb.data();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            unsigned long value = XGetPixel(picture, x, y);
            *out++ = static_cast<uint8_t>(channel(value, red));
            *out++ = static_cast<uint8_t>(channel(value, green));
            *out++ = static_cast<uint8_t>(channel(value, blue));
        }
    XDestroyImage(picture);
    remember(image);
    return image;
}

// Coordinates count from 0 at the top left. In a capture 200 wide, (2,1) starts at byte (1 * 200 +
// 2) * 3 = 606.
Rgb pixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        throw Failure("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                      std::to_string(image.width) + " x " + std::to_string(image.height) + " capture");
    const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
    return {p[0], p[1], p[2]};
}

std::string toString(Rgb colour) {
    char text[48];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", colour.r, colour.g, colour.b);
    return text;
}

// Each channel must keep within the tolerance by itself: (200,40,30) and (203,40,30) are near with
// 3 but not with 2.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Returns the very image that met the condition, not a later one. `owner` may be null; then no
// process is watched.
Image waitCapture(Window window, const std::string& what,
                  const std::function<bool(const Image&, std::string& why)>& condition, Process* owner) {
    Image image;
    std::string why;
    try {
        waitUntil(what, [&] {
            // Cleared on each try, so a timeout reports the reason of the last try only.
            why.clear();
            // Stops at once when the program has ended, since its window can no longer change.
            // `why` is still empty here, so the message passes the catch below without an
            // addition.
            if (owner != nullptr && !isRunning(*owner))
                throw Failure(owner->name + " exited with status " + std::to_string(owner->status) + " (" +
                              errorsForMessage(*owner) + ") while waiting for " + what);
            // capture() would throw on such a window; returning false keeps waiting until it is
            // shown.
            if (!isViewable(window)) {
                why = describe(window) + " is not viewable";
                return false;
            }
            image = capture(window);
            return condition(image, why);
        });
    } catch (const Failure& failure) {
        throw Failure(std::string(failure.what()) + (why.empty() ? "" : ": " + why));
    }
    return image;
}

}   // namespace robot
