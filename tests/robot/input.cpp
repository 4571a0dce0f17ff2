// Pointer and keyboard input through XTest, as real devices would give it.
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cerrno>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>
#include <X11/Xatom.h>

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

// The key a user presses for a keysym in the keymap the server has now, in
// its current group, and the level the keysym sits at there (0 plain, 1 with
// Shift, 2 with AltGr, 3 with both). Keys no keyboard has (the keymap's
// virtual modifier keys) are left out, so AltGr is the right Alt key.
struct Stroke {
    KeyCode code;
    int level;
};

Stroke strokeOf(KeySym keysym) {
    Display* d = display();
    XkbDescPtr keyboard = XkbGetMap(d, XkbAllClientInfoMask, XkbUseCoreKbd);
    if (!keyboard) throw Failure("cannot read the X server's keymap");
    XkbGetNames(d, XkbKeyNamesMask, keyboard);
    XkbStateRec server{};
    XkbGetState(d, XkbUseCoreKbd, &server);
    Stroke found{0, 4};
    for (int code = keyboard->min_key_code; code <= keyboard->max_key_code; ++code) {
        if (keyboard->names && keyboard->names->keys) {
            std::string name(keyboard->names->keys[code].name, strnlen(keyboard->names->keys[code].name, 4));
            if (name == "LVL3" || name == "MDSW" || name == "ALT" || name == "META" || name == "SUPR" || name == "HYPR")
                continue;
        }
        int groups = XkbKeyNumGroups(keyboard, code);
        if (groups == 0) continue;
        int group = server.group < groups ? server.group : 0;
        int width = XkbKeyGroupWidth(keyboard, code, group);
        for (int level = 0; level < width && level < found.level; ++level)
            if (XkbKeySymEntry(keyboard, code, level, group) == keysym) found = {KeyCode(code), level};
    }
    XkbFreeKeyboard(keyboard, 0, True);
    if (found.code == 0) {
        const char* name = XKeysymToString(keysym);
        throw Failure(std::string("no key gives keysym ") + (name != nullptr ? name : "?") + " in this layout");
    }
    return found;
}

void codeEvent(KeyCode code, bool down) {
    Display* d = display();
    XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
    XSync(d, False);
}

const struct {
    Modifier modifier;
    KeySym keysym;
} MODIFIER_KEYS[] = {{Shift, XK_Shift_L}, {Control, XK_Control_L}, {Alt, XK_Alt_L}, {AltGr, XK_ISO_Level3_Shift}};

}   // namespace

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
    Stroke stroke = strokeOf(keysym);
    // A keypad key's second level is NumLock's, which the caller sets.
    if (IsKeypadKey(keysym)) stroke.level = 0;
    if (stroke.level & 1) modifiers |= Shift;
    if (stroke.level & 2) modifiers |= AltGr;
    for (const auto& row : MODIFIER_KEYS)
        if (modifiers & row.modifier) codeEvent(strokeOf(row.keysym).code, true);
    codeEvent(stroke.code, true);
    codeEvent(stroke.code, false);
    for (const auto& row : MODIFIER_KEYS)
        if (modifiers & row.modifier) codeEvent(strokeOf(row.keysym).code, false);
}

void setKey(KeySym keysym, bool down) { codeEvent(strokeOf(keysym).code, down); }

void typeText(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        // UTF-8, one character at a time; a Latin-1 or Unicode character's keysym.
        unsigned char lead = text[i];
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned long code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
        i += length;
        KeySym keysym = code == '\n'     ? XK_Return
                        : code < 0x100   ? code
                        : code == 0x20AC ? XK_EuroSign
                                         : 0x1000000 | code;
        key(keysym);
    }
}

namespace {

// The server's keymap names (_XKB_RULES_NAMES on the root window): rules,
// model, layout, variant and options.
std::vector<std::string> keymapNames() {
    Display* d = display();
    Atom names = XInternAtom(d, "_XKB_RULES_NAMES", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<std::string> fields;
    if (XGetWindowProperty(d, root(), names, 0, 1024, False, XA_STRING, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        const char* text = reinterpret_cast<const char*>(data);
        for (unsigned long at = 0; at < count && fields.size() < 5; at += fields.back().size() + 1)
            fields.emplace_back(text + at, strnlen(text + at, count - at));
        XFree(data);
    }
    fields.resize(5);
    return fields;
}

void setKeymap(const std::vector<std::string>& names) {
    std::vector<std::string> arguments = {"setxkbmap", "-display", DisplayString(display())};
    const char* options[] = {"-rules", "-model", "-layout", "-variant"};
    for (int i = 0; i < 4; ++i)
        if (!names[i].empty()) arguments.insert(arguments.end(), {options[i], names[i]});
    arguments.insert(arguments.end(), {"-option", ""});
    if (!names[4].empty()) arguments.insert(arguments.end(), {"-option", names[4]});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) throw Failure("cannot start setxkbmap");
    if (pid == 0) {
        execvp("setxkbmap", argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Failure("setxkbmap could not set the layout \"" + names[2] + "\" (it comes with Debian's x11-xkb-utils)");
    XSync(display(), False);
}

}   // namespace

KeyboardLayout::KeyboardLayout(const std::string& layout) : previous(keymapNames()) {
    std::vector<std::string> names = previous;
    names[2] = layout;
    names[3] = "";
    setKeymap(names);
}

KeyboardLayout::~KeyboardLayout() {
    try {
        setKeymap(previous);
    } catch (const Failure&) {}
}

}   // namespace robot
