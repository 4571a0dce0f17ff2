// Pointer and keyboard input through XTest, as real devices would give it.
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "robot_x11.h"

namespace robot {
namespace {

using namespace x11;

// Root coordinates of a point in `window`; raises its top-level window so the
// pointer lands on it and not on a window stacked above.
Point toRoot(Window window, int x, int y) {
    Display* d = display();
    ::Window top = topLevelOf(window);
    if (top == 0 || !isViewable(window))
        throw Failure("cannot point at window \"" + windowText(window) + "\": it is not viewable");
    trapErrors([&] { XRaiseWindow(d, top); });
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    Bool ok = False;
    trapErrors([&] { ok = XTranslateCoordinates(d, window, root(), x, y, &rootX, &rootY, &child); });
    if (!ok) throw Failure("cannot translate coordinates of window \"" + windowText(window) + "\"");
    return {rootX, rootY};
}

void movePointer(Point at) {
    Display* d = display();
    XTestFakeMotionEvent(d, DefaultScreen(d), at.x, at.y, CurrentTime);
    XSync(d, False);
}

// Whether the server holds the button down, as its pointer state says.
bool buttonHeld(Button which) {
    Display* d = display();
    ::Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(d, root(), &rootReturn, &child, &rootX, &rootY, &x, &y, &mask);
    return (mask & (Button1Mask << (which - 1))) != 0;
}

void button(Button which, bool down) {
    Display* d = display();
    XTestFakeButtonEvent(d, which, down ? True : False, CurrentTime);
    XSync(d, False);
    // A window manager may hold pointer events back for a while (a press that
    // focuses a window freezes the pointer until it lets it go): the button
    // counts as pressed or released once the server has taken it, so that
    // later input, from either device, comes after it.
    waitUntil(std::string("the X server to take the ") + (down ? "press" : "release") + " of button " +
                  std::to_string(int(which)),
              [&] { return buttonHeld(which) == down; });
}

KeyCode keycodeOf(KeySym keysym) {
    KeyCode code = XKeysymToKeycode(display(), keysym);
    if (code == 0) {
        const char* name = XKeysymToString(keysym);
        throw Failure(std::string("no key gives keysym ") + (name != nullptr ? name : "?"));
    }
    return code;
}

void keyEvent(KeySym keysym, bool down) {
    Display* d = display();
    XTestFakeKeyEvent(d, keycodeOf(keysym), down ? True : False, CurrentTime);
    XSync(d, False);
}

const struct {
    Modifier modifier;
    KeySym keysym;
} MODIFIER_KEYS[] = {{Shift, XK_Shift_L}, {Control, XK_Control_L}, {Alt, XK_Alt_L}};

}  // namespace

void moveTo(Window window, int x, int y) { movePointer(toRoot(window, x, y)); }

void setButton(Button which, bool down) { button(which, down); }

void clickAt(Window window, int x, int y, Button which) {
    movePointer(toRoot(window, x, y));
    button(which, true);
    button(which, false);
}

void click(Window window, Button which) {
    Size size = clientSize(window);
    clickAt(window, size.width / 2, size.height / 2, which);
}

void drag(Window window, Button which, Point from, Point to, int steps) {
    if (steps < 1) steps = 1;
    movePointer(toRoot(window, from.x, from.y));
    button(which, true);
    for (int step = 1; step <= steps; ++step) {
        int x = from.x + (to.x - from.x) * step / steps;
        int y = from.y + (to.y - from.y) * step / steps;
        movePointer(toRoot(window, x, y));
    }
    button(which, false);
}

void key(KeySym keysym, unsigned modifiers) {
    for (const auto& row : MODIFIER_KEYS)
        if (modifiers & row.modifier) keyEvent(row.keysym, true);
    keyEvent(keysym, true);
    keyEvent(keysym, false);
    for (const auto& row : MODIFIER_KEYS)
        if (modifiers & row.modifier) keyEvent(row.keysym, false);
}

void typeText(const std::string& text) {
    Display* d = display();
    for (unsigned char character : text) {
        KeySym keysym = character == '\n' ? XK_Return : character;
        KeyCode code = keycodeOf(keysym);
        // Shift is needed when the keysym sits in the key's second column only.
        bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != keysym &&
                       XkbKeycodeToKeysym(d, code, 0, 1) == keysym;
        key(keysym, shifted ? Shift : NoModifier);
    }
}

}  // namespace robot
