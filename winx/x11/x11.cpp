// The X display connection: opening it, error handling, the window manager
// check and the one visual every winx window uses.
#include "internal.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <cstdarg>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace winx {

void ReportError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("winx: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
}

namespace {

int OnXError(Display* display, XErrorEvent* error) {
    if (!state.trappedErrors.empty()) {
        if (!state.trappedErrors.back()) state.trappedErrors.back() = error->error_code;
        return 0;
    }
    // Another client destroyed one of the program's windows, and a request winx
    // made before the DestroyNotify came found it gone: that notice takes the
    // window down as DestroyWindow does, and there is nothing to report.
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) &&
        LookUpWindow(::Window(error->resourceid)))
        return 0;
    // A program drawing on into a window that went away would repeat the same
    // error every frame: each error is told once for each resource.
    auto told = std::make_pair(int(error->error_code), (unsigned long)(error->resourceid));
    if (!state.toldErrors.insert(told).second) return 0;
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    ReportError("X error: %s (request %d.%d, resource 0x%lx)", text, error->request_code, error->minor_code,
                error->resourceid);
    return 0;
}

// Xlib calls this first when the connection breaks; the exit handler below says so.
int OnXIoError(Display*) { return 0; }

// NOTE: runs when the display is lost and must not return or send requests.
void OnXIoErrorExit(Display*, void*) {
    ReportError("lost the connection to the X display");
    fflush(nullptr);
    _exit(1);
}

}   // namespace

void TrapXErrors() {
    XSync(state.display, False);
    state.trappedErrors.push_back(0);
}

int UntrapXErrors() {
    XSync(state.display, False);
    int error = state.trappedErrors.empty() ? 0 : state.trappedErrors.back();
    if (!state.trappedErrors.empty()) state.trappedErrors.pop_back();
    return error;
}

void ScreenSize(int* width, int* height) {
    *width = DisplayWidth(state.display, state.screen);
    *height = DisplayHeight(state.display, state.screen);
}

namespace {

// The atoms winx uses, interned in one request: one round trip, not one each.
void InternAtoms(Atom* supportingWmCheck) {
    struct {
        const char* name;
        Atom* atom;
    } const table[] = {
        {"WM_PROTOCOLS", &state.wmProtocols},
        {"WM_DELETE_WINDOW", &state.wmDeleteWindow},
        {"_NET_WM_NAME", &state.netWmName},
        {"_NET_WM_PID", &state.netWmPid},
        {"_NET_WM_PING", &state.netWmPing},
        {"_NET_WM_STATE", &state.netWmState},
        {"_NET_WM_STATE_FULLSCREEN", &state.netWmStateFullscreen},
        {"_NET_WM_STATE_MODAL", &state.netWmStateModal},
        {"_NET_WM_WINDOW_TYPE", &state.netWmWindowType},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &state.netWmWindowTypeDialog},
        {"_MOTIF_WM_HINTS", &state.motifWmHints},
        {"UTF8_STRING", &state.utf8String},
        {"_NET_SUPPORTING_WM_CHECK", supportingWmCheck},
    };
    const int count = int(sizeof table / sizeof table[0]);
    char* names[count];
    Atom atoms[count] = {};
    for (int i = 0; i < count; ++i) names[i] = const_cast<char*>(table[i].name);
    XInternAtoms(state.display, names, count, False, atoms);
    for (int i = 0; i < count; ++i) *table[i].atom = atoms[i];
}

// The window a _NET_SUPPORTING_WM_CHECK property of `window` names, or 0.
::Window SupportingWindow(::Window window, Atom supportingWmCheck) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    ::Window found = 0;
    TrapXErrors();
    int status = XGetWindowProperty(state.display, window, supportingWmCheck, 0, 1, False, XA_WINDOW, &type, &format,
                                    &count, &after, &data);
    bool failed = UntrapXErrors() != 0;
    if (!failed && status == Success && data && format == 32 && count == 1)
        found = ::Window(*reinterpret_cast<long*>(data));   // format-32 data comes back as longs
    if (data) XFree(data);
    return found;
}

// A manager announces itself with a window whose own property points back at
// itself; a leftover property of a manager that has gone names a window that
// no longer exists (or another one), and then nobody manages the windows.
bool DetectWindowManager(Atom supportingWmCheck) {
    ::Window check = SupportingWindow(state.root, supportingWmCheck);
    return check != 0 && SupportingWindow(check, supportingWmCheck) == check;
}

// Picks the one visual every winx window uses: double-buffered RGB with a depth
// buffer of at least 16 bits, so that any window can take a GL context later.
// Any colour depth will do (a 16-bit server offers 5-6-5); 24 bits are best,
// and 32-bit ARGB visuals, which turn translucent under a compositor, come last.
void ChooseVisual() {
    static const int attributes[] = {GLX_X_RENDERABLE,
                                     True,
                                     GLX_DRAWABLE_TYPE,
                                     GLX_WINDOW_BIT,
                                     GLX_RENDER_TYPE,
                                     GLX_RGBA_BIT,
                                     GLX_DOUBLEBUFFER,
                                     True,
                                     GLX_RED_SIZE,
                                     1,
                                     GLX_GREEN_SIZE,
                                     1,
                                     GLX_BLUE_SIZE,
                                     1,
                                     GLX_DEPTH_SIZE,
                                     16,
                                     None};
    int errorBase, eventBase, count = 0;
    GLXFBConfig* configs = nullptr;
    if (glXQueryExtension(state.display, &errorBase, &eventBase))
        configs = glXChooseFBConfig(state.display, state.screen, attributes, &count);
    auto rank = [](const XVisualInfo* info) {
        if (info->c_class != TrueColor && info->c_class != DirectColor) return 0;
        if (info->depth == 24) return 3;
        return info->depth == 32 ? 1 : 2;
    };
    int best = 0;
    for (int i = 0; i < count; ++i) {
        XVisualInfo* info = glXGetVisualFromFBConfig(state.display, configs[i]);
        if (!info) continue;
        if (rank(info) > best) {
            best = rank(info);
            if (state.visual) XFree(state.visual);
            state.visual = info;
            state.fbConfig = configs[i];
        } else {
            XFree(info);
        }
    }
    if (configs) XFree(configs);
    if (!state.visual) {
        ReportError("no double-buffered RGB visual with GLX; OpenGL will not draw");
        XVisualInfo pattern{};
        pattern.visualid = XVisualIDFromVisual(DefaultVisual(state.display, state.screen));
        int n = 0;
        state.visual = XGetVisualInfo(state.display, VisualIDMask, &pattern, &n);
    }
    state.colormap = XCreateColormap(state.display, state.root, state.visual->visual, AllocNone);
    Pixmap scratch = XCreatePixmap(state.display, state.root, 1, 1, state.visual->depth);
    state.gc = XCreateGC(state.display, scratch, 0, nullptr);
    XFreePixmap(state.display, scratch);
}

}   // namespace

void OpenDisplay() {
    state.display = XOpenDisplay(nullptr);
    if (!state.display) {
        const char* name = getenv("DISPLAY");
        if (name && *name)
            ReportError("cannot open display \"%s\"", name);
        else
            ReportError("cannot open display (DISPLAY is not set)");
        exit(1);
    }
    // A write to a connection the server has closed would end the program by
    // SIGPIPE before Xlib could report the loss; let the write fail instead.
    struct sigaction pipe {};
    if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXIoError);
    XSetIOErrorExitHandler(state.display, OnXIoErrorExit, nullptr);
    state.screen = DefaultScreen(state.display);
    state.root = RootWindow(state.display, state.screen);
    Atom supportingWmCheck = None;
    InternAtoms(&supportingWmCheck);
    state.windowManager = DetectWindowManager(supportingWmCheck);
    Bool supported = False;
    XkbSetDetectableAutoRepeat(state.display, True, &supported);
    ChooseVisual();

    // Slot 0 of the window table is the desktop: the root window.
    WindowRecord desktop;
    desktop.used = true;
    desktop.handle = MakeHandle<HWND>(KIND_WINDOW, 0, 0);
    desktop.xwindow = desktop.xwhole = state.root;
    desktop.visible = true;
    desktop.mapped = true;
    ScreenSize(&desktop.clientWidth, &desktop.clientHeight);
    desktop.rect = RECT{0, 0, desktop.clientWidth, desktop.clientHeight};
    state.windows.push_back(std::move(desktop));
    state.classes.push_back(ClassRecord{"#32769", 0, DefWindowProcA, nullptr, nullptr, "", true});
    state.windows[0].classIndex = 0;
    state.windows[0].proc = DefWindowProcA;
    RegisterBuiltInClasses();
    // Programs end through their quit message without destroying their windows.
    atexit(ReleaseControlStates);
}

}   // namespace winx
