// The display connection, X error trapping, the window tree and waiting.
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "robot_x11.h"

namespace robot::x11 {
namespace {

// One instance serves the whole process: the connection, the error trap and the last capture are
// shared without a lock, so calls belong on one thread.
struct RobotState {
    Display* display = nullptr;
    bool trapping = false;
    int trappedError = Success;
    Image lastCapture;
};
RobotState state;

// Xlib calls this for protocol errors; its own default handler would end the process. Inside
// trapErrors the first error code is kept, as later ones may only follow from it; outside, the
// error is printed and the run goes on.
int onXError(Display* display, XErrorEvent* event) {
    if (state.trapping) {
        if (state.trappedError == Success) state.trappedError = event->error_code;
        return 0;
    }
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "robot: X error %s (request %d)\n", text, event->request_code);
    return 0;
}

}   // namespace

Display* display() {
    if (state.display != nullptr) return state.display;
    const char* name = std::getenv("DISPLAY");
    state.display = XOpenDisplay(nullptr);
    if (state.display == nullptr)
        throw Failure(std::string("robot: cannot open display ") + (name != nullptr ? name : "(DISPLAY is not set)"));
    int event, error, major, minor;
    if (!XTestQueryExtension(state.display, &event, &error, &major, &minor))
        throw Failure("robot: the X server has no XTest extension");
    // Applies to the whole process, so errors on other Xlib connections arrive in onXError too.
    XSetErrorHandler(onXError);
    return state.display;
}

::Window root() { return DefaultRootWindow(display()); }

// Runs request and returns its first X error code, or Success. Errors arrive asynchronously: the
// first XSync flushes out those of earlier requests before the trap opens, the second brings in
// those of this request before it closes. The trap is a single flag, so request must not call
// trapErrors itself, and must not throw, which would skip the closing line.
int trapErrors(const std::function<void()>& request) {
    Display* d = display();
    XSync(d, False);
    state.trapping = true;
    state.trappedError = Success;
    request();
    XSync(d, False);
    state.trapping = false;
    return state.trappedError;
}

// The first value of a window's property as a long (format-32 data comes back
// as longs); `present` tells whether the window has the property of that type.
long firstValue(::Window window, const char* name, Atom type, bool* present = nullptr) {
    Display* d = display();
    Atom property = XInternAtom(d, name, False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = Success;
    trapErrors([&] {
        status =
            XGetWindowProperty(d, window, property, 0, 1, False, type, &actualType, &format, &count, &after, &data);
    });
    // A missing property comes back as type None, and one of another type reports that type
    // without data; neither counts as found. One whose format is not 32, such as a string, can be
    // present and still give the value 0.
    bool found = status == Success && actualType != None && (type == AnyPropertyType || actualType == type);
    long value = found && data != nullptr && format == 32 && count == 1 ? *reinterpret_cast<long*>(data) : 0;
    if (data != nullptr) XFree(data);
    if (present != nullptr) *present = found;
    return value;
}

bool hasProperty(::Window window, const char* name) {
    bool present = false;
    firstValue(window, name, AnyPropertyType, &present);
    return present;
}

// The window a _NET_SUPPORTING_WM_CHECK property of `window` names, or 0.
::Window supportingWindow(::Window window) {
    return static_cast<::Window>(firstValue(window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW));
}

// A manager that has ended can leave its property on the root. The window it names must therefore
// still exist and name itself; for a window that is gone the second lookup gives 0.
bool windowManagerRuns() {
    ::Window check = supportingWindow(root());
    return check != 0 && supportingWindow(check) == check;
}

::Window topLevelOf(::Window window) {
    // The chain from the window up to the root's direct child: under a window
    // manager that child is the manager's frame, and the program's own
    // top-level window sits below it, marked by _NET_WM_PID or WM_STATE.
    Display* d = display();
    std::vector<::Window> chain;
    ::Window current = window;
    while (true) {
        ::Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Status ok = 0;
        trapErrors([&] { ok = XQueryTree(d, current, &rootReturn, &parent, &children, &count); });
        if (children != nullptr) XFree(children);
        if (ok == 0) return 0;
        chain.push_back(current);
        if (parent == root() || parent == 0) break;
        current = parent;
    }
    // Searched from the outermost window inward: for a chain of button, main window and frame, a
    // frame with neither property is passed over and the marked main window returned.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (hasProperty(*it, "_NET_WM_PID") || hasProperty(*it, "WM_STATE")) return *it;
    return chain.back();
}

long windowPid(::Window window) { return firstValue(window, "_NET_WM_PID", XA_CARDINAL); }

void remember(const Image& image) { state.lastCapture = image; }

}   // namespace robot::x11

namespace robot {
namespace {

using namespace x11;

// %g drops trailing zeros: 10000 ms reads "10 s", 2500 ms "2.5 s".
std::string seconds(std::chrono::milliseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", duration.count() / 1000.0);
    return text;
}

// Depth-first walk over `window`'s descendants, bottom to top of each stack.
void collectDescendants(::Window window, std::vector<::Window>& into) {
    Display* d = display();
    ::Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Status ok = 0;
    trapErrors([&] { ok = XQueryTree(d, window, &rootReturn, &parent, &children, &count); });
    // A window can close in mid-walk; its subtree is left out and the walk goes on with its
    // siblings.
    if (ok == 0) return;
    std::vector<::Window> list(children, children + count);
    if (children != nullptr) XFree(children);
    for (::Window child : list) {
        into.push_back(child);
        collectDescendants(child, into);
    }
}

std::string ownerStory(const Process& owner) {
    return owner.name + " exited with status " + std::to_string(owner.status) + " (" + errorsForMessage(owner) + ")";
}

}   // namespace

// Tests the condition before looking at the clock, so it runs at least once, whatever the
// deadline. A condition may throw to end the wait early, as waitWindow's does when the owner has
// exited.
void waitUntil(const std::string& what, const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + deadline();
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            throw Failure("timed out after " + seconds(deadline()) + " waiting for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string windowText(Window window) {
    Display* d = display();
    char* name = nullptr;
    trapErrors([&] { XFetchName(d, window, &name); });
    std::string text = name != nullptr ? name : "";
    if (name != nullptr) XFree(name);
    return text;
}

bool windowExists(Window window) {
    XWindowAttributes attributes;
    Status ok = 0;
    int error = trapErrors([&] { ok = XGetWindowAttributes(display(), window, &attributes); });
    return error == Success && ok != 0;
}

bool isViewable(Window window) {
    XWindowAttributes attributes;
    Status ok = 0;
    int error = trapErrors([&] { ok = XGetWindowAttributes(display(), window, &attributes); });
    return error == Success && ok != 0 && attributes.map_state == IsViewable;
}

Window waitWindow(const std::string& title, Process* owner) {
    std::string what = "a window titled \"" + title + "\"";
    if (owner != nullptr) what += " of " + owner->name + " (pid " + std::to_string(owner->pid) + ")";
    Window found = 0;
    waitUntil(what, [&] {
        // Fails at once with the exit status instead of waiting out the deadline for a process
        // that has ended.
        if (owner != nullptr && !isRunning(*owner)) throw Failure(ownerStory(*owner) + " before showing " + what);
        std::vector<::Window> windows;
        collectDescendants(root(), windows);
        found = 0;
        for (::Window window : windows) {
            if (windowText(window) != title || !isViewable(window)) continue;
            // The pid is read from the top-level window, since the match may be a child without
            // the property.
            if (owner != nullptr && windowPid(topLevelOf(window)) != owner->pid) continue;
            found = window;   // later in the walk = higher in the stack
        }
        return found != 0;
    });
    return found;
}

// Searches all levels below window and returns the first match of the walk, where waitWindow takes
// the last. The title in the message is read once, before the wait.
Window findChild(Window window, const std::string& text) {
    Window found = 0;
    waitUntil("a control \"" + text + "\" in window \"" + windowText(window) + "\"", [&] {
        if (!windowExists(window)) throw Failure("window went away while looking for control \"" + text + "\"");
        std::vector<::Window> windows;
        collectDescendants(window, windows);
        for (::Window child : windows)
            if (windowText(child) == text) {
                found = child;
                return true;
            }
        return false;
    });
    return found;
}

Window focusedWindow() {
    ::Window window = 0;
    int revert = 0;
    XGetInputFocus(display(), &window, &revert);
    return window;
}

void focus(Window window) {
    ::Window top = topLevelOf(window);
    if (top == 0) throw Failure("cannot focus a window that is gone");
    // The server refuses the focus to a window that is not viewable. That error is trapped and not
    // looked at; waitFocus decides by the outcome.
    trapErrors([&] { XSetInputFocus(display(), top, RevertToParent, CurrentTime); });
    waitFocus(top);
}

// Focus on a control inside the same top-level window counts as well, since a program may pass it
// on to a child.
bool hasFocus(Window window) {
    ::Window focused = focusedWindow();
    if (focused == window) return true;
    // 0 and 1 stand for None and PointerRoot.
    return focused > 1 && topLevelOf(focused) == topLevelOf(window);
}

void waitFocus(Window window) {
    waitUntil("the keyboard focus on window \"" + windowText(window) + "\"", [&] { return hasFocus(window); });
}

// A reference to the shared state: the next remember or clearLastCapture changes what it shows.
const Image& lastCapture() { return x11::state.lastCapture; }
void clearLastCapture() { x11::state.lastCapture = Image{}; }

}   // namespace robot
