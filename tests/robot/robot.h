// The test robot: starts programs as a user would and drives them through the
// X server (Xlib + XTest). Every wait polls with a deadline; when it runs out
// the call throws robot::Failure naming what it waited for, which GoogleTest
// reports as a failure of the test that made the call.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

namespace robot {

using Window = unsigned long;   // an X window id
using KeySym = unsigned long;   // an X keysym (XK_F4, XK_Return, 'a' ...)

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How long every wait polls before it gives up: 10 s, or KX_ROBOT_DEADLINE
// seconds from the environment. Generous because test machines are shared.
std::chrono::milliseconds deadline();

// ---- Where things are -------------------------------------------------------
// Built program binaries (KX_BIN_DIR), bundled sample data (KX_DATA_DIR) and the
// folder for failure captures (KX_TEST_OUTPUT); each can be overridden by the
// environment variable of the same name.
std::string programPath(const std::string& name);
std::string dataFile(const std::string& name);
std::string outputFile(const std::string& name);

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag = "kx");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// ---- Processes ---------------------------------------------------------------
// A started program. Its stdout and stderr go to files of their own (not into
// its working folder). A process still running when the object goes is killed.
class Process {
public:
    Process() = default;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid = 0;
    std::string name;     // file name of the program, for messages
    std::string folder;   // its working folder
    std::string stdoutPath;
    std::string stderrPath;
    bool exited = false;
    int status = -1;   // exit status, or 128 + signal number

private:
    void release();
};

// Copies `files` (paths) into `folder` and starts `program` there, as a user
// starting it from that folder would (the programs take no arguments; test
// tools may).
Process launch(const std::string& program, const std::string& folder, const std::vector<std::string>& files = {},
               const std::vector<std::string>& arguments = {});
bool isRunning(Process& process);
// Waits for the process to end and returns its exit status (128 + signal
// number after a signal). Throws when it is still running at the deadline.
int waitExit(Process& process);
// What the process has written so far.
std::string output(const Process& process);
std::string errors(const Process& process);
// "its stderr: ..." or "nothing on stderr", for failure messages.
std::string errorsForMessage(const Process& process);
// The processor time the running process has used so far, all its threads,
// user and system together (at the kernel's clock-tick resolution).
std::chrono::milliseconds cpuTime(const Process& process);

// ---- Finding windows ---------------------------------------------------------
// Waits for a viewable window whose WM_NAME is `title`, also below a window
// manager's frames. With an owner, only windows of that process count
// (_NET_WM_PID of their top-level window), so tests running side by side on
// one X server never pick each other's windows; among several matches the
// topmost and innermost wins: for a winx top-level window, whose whole X window
// and client X window inside it both carry the title, the client X window.
// Fails early when the owner exits.
Window waitWindow(const std::string& title, Process* owner = nullptr);
// Waits for a descendant of `window` whose WM_NAME is `text` (a control).
Window findChild(Window window, const std::string& text);
// The window's WM_NAME, or "" when it has none or is gone.
std::string windowText(Window window);
bool windowExists(Window window);
bool isViewable(Window window);

// ---- Pointer and keyboard (XTest) --------------------------------------------
// Pointer actions raise the window's top-level window first; coordinates are
// relative to `window`'s top-left corner.
enum Button { Left = 1, Middle = 2, Right = 3, WheelUp = 4, WheelDown = 5 };   // a wheel notch is a click
struct Point {
    int x, y;
};
void click(Window window, Button button = Left);   // in the middle of the window
void clickAt(Window window, int x, int y, Button button = Left);
void moveTo(Window window, int x, int y);
void drag(Window window, Button button, Point from, Point to, int steps = 10);
// Presses or releases the button alone (a drag held through moves of one's
// own); returns once the X server has taken it.
void setButton(Button button, bool down);

enum Modifier : unsigned { NoModifier = 0, Shift = 1, Control = 2, Alt = 4, AltGr = 8 };
// Presses and releases the key that gives `keysym` in the server's keymap of
// the moment, with the modifiers held (e.g. key(XK_F4, Alt)), and with Shift or
// AltGr where the keysym needs them on that key. Goes to the window with the
// keyboard focus, as a user's key would.
void key(KeySym keysym, unsigned modifiers = NoModifier);
// Types UTF-8 text character by character, as key() types each.
void typeText(const std::string& text);
// Sets the X server's keyboard layout (setxkbmap, e.g. "de") while it lives;
// the layout before it comes back when it goes.
class KeyboardLayout {
public:
    explicit KeyboardLayout(const std::string& layout);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

private:
    std::vector<std::string> previous;   // rules, model, layout, variant, options
};
// Gives the keyboard focus to the window's top-level window, and the wait for a
// program to take it by itself.
void focus(Window window);
void waitFocus(Window window);
Window focusedWindow();
// The focus is on the window or on another window of its top-level window.
bool hasFocus(Window window);
// Presses or releases the key alone (a key held while the program runs, as a
// user holds it); returns once the X server has taken it.
void setKey(KeySym keysym, bool down);

// ---- Window management ------------------------------------------------------
struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};
// The X window's size: for a winx top-level window's client X window, the
// client size.
Size clientSize(Window window);
// Where the window's top-left corner is on the screen.
Point screenPosition(Window window);
// The smallest and largest size the program lets a window manager give the
// window's top-level window (WM_NORMAL_HINTS; 0 x 0 where it sets none), and
// that window's size now.
struct SizeLimits {
    Size smallest, largest, current;
};
SizeLimits sizeLimits(Window window);
// Sends the window manager's close request (WM_PROTOCOLS / WM_DELETE_WINDOW)
// to the window's top-level window.
void requestClose(Window window);
// Destroys the window's top-level window (XDestroyWindow), as a desktop tool or
// an ending session does, without asking the program.
void destroyWindow(Window window);
// Resizes the window's top-level window so that the window takes the given
// size, as a user dragging the frame would, and waits until it has.
void resize(Window window, int width, int height);
// Minimising iconifies the top-level window (under a window manager) or
// unmaps it (without one); restoring maps it again. Each waits until the
// window's viewability shows it.
void minimise(Window window);
void restore(Window window);

// ---- Pictures ---------------------------------------------------------------
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::string toString(Rgb colour);
// Each channel differs by at most `tolerance`.
bool near(Rgb a, Rgb b, int tolerance = 8);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;   // rows top to bottom, 3 bytes a pixel
};
// The window's contents (XGetImage of the whole window). Throws when the window
// is not viewable.
Image capture(Window window);
Rgb pixel(const Image& image, int x, int y);
// Writes an 8-bit RGB PNG; false when the file cannot be written.
bool savePng(const Image& image, const std::string& path);
// The most recent capture taken by any call above: what a failed check saw.
const Image& lastCapture();
void clearLastCapture();

// ---- Waiting ----------------------------------------------------------------
// Polls `condition` until it holds; throws "timed out after N s waiting for
// <what>" at the deadline.
void waitUntil(const std::string& what, const std::function<bool()>& condition);
// Captures the window until `condition` holds on a capture and returns that
// capture. At the deadline it throws with `what` and the reason the last
// capture gave (condition may fill `why`). With an owner it fails at once when
// the owner has ended.
Image waitCapture(Window window, const std::string& what,
                  const std::function<bool(const Image&, std::string& why)>& condition, Process* owner = nullptr);

}   // namespace robot
