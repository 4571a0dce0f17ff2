// A plain Xlib window for the robot's own tests: known colours, a child
// window, and one line on stdout for every input event it gets.
//   robot_test_window <title>
// Background (200,40,30); a child "Robot child" at (20,20) 60x40 in (30,200,60);
// a rectangle drawn by the client at (120,20) 40x40 in (20,40,220).
// Closes with status 0 on WM_DELETE_WINDOW and with status 5 on the key q.
// Exits at once with status 1 when the file "exit-early" is in its folder.
#include <cstdio>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Packs the channels as 0xRRGGBB, so rgb(200, 40, 30) gives 0xC8281E. The result is used directly
// as a pixel value, which shows the named colour on a visual with the masks 0xFF0000, 0xFF00 and
// 0xFF.
unsigned long rgb(int r, int g, int b) { return (static_cast<unsigned long>(r) << 16) | (g << 8) | b; }

// Flushes after each line: stdout is block-buffered on a pipe, and a waiting reader would
// otherwise see nothing until the buffer fills or the program ends.
void say(const char* format, auto... values) {
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
}

const char* nameOf(Window window, Window main) { return window == main ? "main" : "child"; }

}   // namespace

int main(int argc, char** argv) {
    if (access("exit-early", F_OK) == 0) {
        std::fprintf(stderr, "test window: told to exit early\n");
        return 1;
    }
    const char* title = argc > 1 ? argv[1] : "Robot test window";
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "test window: cannot open display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    // ButtonMotionMask reports movement only while a button is held, so plain pointer movement
    // prints no line.
    const long events =
        ExposureMask | ButtonPressMask | ButtonReleaseMask | ButtonMotionMask | KeyPressMask | StructureNotifyMask;

    Window main = XCreateSimpleWindow(display, root, 300, 200, 200, 150, 0, 0, rgb(200, 40, 30));
    XStoreName(display, main, title);
    // Xlib takes format 32 property data as an array of long, whatever the size of long, so the
    // pid must not be passed as a pid_t.
    long pid = getpid();
    XChangeProperty(display, main, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    // With this protocol registered, a close request arrives as a ClientMessage that the loop can
    // answer.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, main, &deleteWindow, 1);
    XSelectInput(display, main, events);

    Window child = XCreateSimpleWindow(display, main, 20, 20, 60, 40, 0, 0, rgb(30, 200, 60));
    XStoreName(display, child, "Robot child");
    // The child takes button events itself, with coordinates from its own corner: a click at
    // (30,30) in main prints "10 10 child".
    XSelectInput(display, child, ButtonPressMask | ButtonReleaseMask);
    XMapWindow(display, child);
    XMapWindow(display, main);

    GC gc = XCreateGC(display, main, 0, nullptr);
    XSetForeground(display, gc, rgb(20, 40, 220));
    // The last known size, starting at the created one, so a first ConfigureNotify without a
    // change prints nothing.
    int width = 200, height = 150;
    char cwd[1024];
    say("cwd %s", getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?");

    int status = -1;   // set when the window is told to close
    while (status < 0) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case Expose:
            // A count of 0 marks the last Expose of a series; the rectangle is redrawn whole,
            // once.
            if (event.xexpose.count == 0) XFillRectangle(display, main, gc, 120, 20, 40, 40);
            break;
        case ButtonPress:
            say("press %u %d %d %s", event.xbutton.button, event.xbutton.x, event.xbutton.y,
                nameOf(event.xbutton.window, main));
            break;
        case ButtonRelease:
            say("release %u %d %d %s", event.xbutton.button, event.xbutton.x, event.xbutton.y,
                nameOf(event.xbutton.window, main));
            break;
        case MotionNotify: say("motion %d %d", event.xmotion.x, event.xmotion.y); break;
        case KeyPress: {
            // Index 1 is the shifted symbol, so Shift+q gives Q and does not close the window.
            KeySym keysym = XLookupKeysym(&event.xkey, (event.xkey.state & ShiftMask) ? 1 : 0);
            const char* name = XKeysymToString(keysym);
            say("key %s %u", name != nullptr ? name : "?", event.xkey.state);
            if (keysym == XK_q) status = 5;
            break;
        }
        case ConfigureNotify:
            // Moves raise ConfigureNotify too; only a changed size is printed.
            if (event.xconfigure.window == main &&
                (event.xconfigure.width != width || event.xconfigure.height != height)) {
                width = event.xconfigure.width;
                height = event.xconfigure.height;
                say("size %d %d", width, height);
            }
            break;
        case MapNotify:
            if (event.xmap.window == main) say("map");
            break;
        case UnmapNotify:
            if (event.xunmap.window == main) say("unmap");
            break;
        case ClientMessage:
            // The first data item names the protocol. A status of 0 or more ends the loop and
            // becomes the exit status.
            if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
                say("close");
                status = 0;
            }
            break;
        }
    }
    XFreeGC(display, gc);
    XCloseDisplay(display);
    return status;
}
