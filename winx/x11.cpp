// The X display connection: opening it, error handling, X windows for HWNDs,
// focus, and the translation of X events into window messages.
#include "internal.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace winx {

// Takes a printf format and its arguments; the prefix and the newline are added here, so callers
// pass neither.
void ReportError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("winx: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
}

// Xlib's own handler would end the process on a protocol error; returning from this one lets the
// program go on. Between TrapXErrors and UntrapXErrors nothing is printed and the first error code
// is kept, as later errors often just follow from it.
static int OnXError(Display* display, XErrorEvent* error) {
    if (state.trappingErrors) {
        if (!state.trappedError) state.trappedError = error->error_code;
        return 0;
    }
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    ReportError("X error: %s (request %d.%d, resource 0x%lx)", text, error->request_code, error->minor_code,
                error->resourceid);
    return 0;
}

// NOTE: must not return; Xlib would end the process with its own messages.
static int OnXIoError(Display*) {
    ReportError("lost the connection to the X display");
    // _exit runs no exit handlers or static destructors, which might still use the dead
    // connection. It flushes no stdio buffers either, so that is done first.
    fflush(nullptr);
    _exit(1);
}

// Errors arrive some time after the request that caused them. The XSync brings in those of earlier
// requests while they are still reported as usual, so the trap sees the errors of what follows it.
// There is one flag and one code, so traps cannot be nested.
void TrapXErrors() {
    XSync(state.display, False);
    state.trappingErrors = true;
    state.trappedError = 0;
}

// Returns the first X error code since TrapXErrors, or 0. The XSync has to come before the flag is
// cleared: it waits until the server has handled the trapped requests, so their errors still land
// in the trap.
int UntrapXErrors() {
    XSync(state.display, False);
    state.trappingErrors = false;
    return state.trappedError;
}

void ScreenSize(int* width, int* height) {
    *width = DisplayWidth(state.display, state.screen);
    *height = DisplayHeight(state.display, state.screen);
}

// False makes the server create an atom that does not exist yet, so the result can be compared
// with atoms from events without meeting None.
static Atom Intern(const char* name) { return XInternAtom(state.display, name, False); }

static void InternAtoms() {
    state.wmProtocols = Intern("WM_PROTOCOLS");
    state.wmDeleteWindow = Intern("WM_DELETE_WINDOW");
    state.wmState = Intern("WM_STATE");
    state.netWmName = Intern("_NET_WM_NAME");
    state.netWmPid = Intern("_NET_WM_PID");
    state.netWmPing = Intern("_NET_WM_PING");
    state.netWmState = Intern("_NET_WM_STATE");
    state.netWmStateFullscreen = Intern("_NET_WM_STATE_FULLSCREEN");
    state.netWmStateModal = Intern("_NET_WM_STATE_MODAL");
    state.netWmWindowType = Intern("_NET_WM_WINDOW_TYPE");
    state.netWmWindowTypeDialog = Intern("_NET_WM_WINDOW_TYPE_DIALOG");
    state.motifWmHints = Intern("_MOTIF_WM_HINTS");
    state.utf8String = Intern("UTF8_STRING");
}

// Looks for the property that window managers following the EWMH convention put on the root
// window. OpenDisplay asks once and keeps the answer; focus, minimising and window positions are
// handled differently depending on it.
static bool DetectWindowManager() {
    Atom check = Intern("_NET_SUPPORTING_WM_CHECK");
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(state.display, state.root, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                    &after, &data) == Success &&
                 data && count == 1;
    // Xlib may hand back a buffer even when the property does not have the wanted form, so it is
    // freed whatever the result.
    if (data) XFree(data);
    return found;
}

// Picks the one visual every winx window uses: double-buffered RGBA with 8 bits a
// colour and a depth buffer, so that any window can take a GL context later.
static void ChooseVisual() {
    // The colour and depth sizes are minimums, so configurations with more bits match too. The
    // list has to end with None.
    static const int attributes[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE,
                                     GLX_RGBA_BIT, GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8,
                                     GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 16, None};
    int errorBase, eventBase, count = 0;
    GLXFBConfig* configs = nullptr;
    // Without GLX, configs stays null and count 0, so the loop below is skipped and the default
    // visual is taken.
    if (glXQueryExtension(state.display, &errorBase, &eventBase))
        configs = glXChooseFBConfig(state.display, state.screen, attributes, &count);
    for (int i = 0; i < count && !state.visual; ++i) {
        XVisualInfo* info = glXGetVisualFromFBConfig(state.display, configs[i]);
        // NOTE: 32-bit ARGB visuals turn translucent under a compositor; take 24 bits.
        if (info && info->depth == 24) {
            // The chosen XVisualInfo is kept, not freed: CreateXWindow reads its visual and depth
            // for each window. Setting it also ends the loop, so the first 24-bit match wins, and
            // GLX lists better matches first.
            state.visual = info;
            state.fbConfig = configs[i];
        } else if (info) {
            XFree(info);
        }
    }
    if (configs) XFree(configs);
    if (!state.visual) {
        ReportError("no double-buffered RGB visual with GLX; OpenGL will not draw");
        XVisualInfo pattern{};
        // The default Visual alone does not give its depth in a portable way; XGetVisualInfo turns
        // its id into the XVisualInfo that the rest of the code expects.
        pattern.visualid = XVisualIDFromVisual(DefaultVisual(state.display, state.screen));
        int n = 0;
        state.visual = XGetVisualInfo(state.display, VisualIDMask, &pattern, &n);
    }
    // A window with another visual than its parent needs a colormap made for that visual, or the
    // server answers BadMatch.
    state.colormap = XCreateColormap(state.display, state.root, state.visual->visual, AllocNone);
    // A GC works with drawables of the depth it was made for, and the root window may have another
    // depth. A 1x1 pixmap of the chosen depth stands in for a window; the GC does not need it
    // afterwards.
    Pixmap scratch = XCreatePixmap(state.display, state.root, 1, 1, state.visual->depth);
    state.gc = XCreateGC(state.display, scratch, 0, nullptr);
    XFreePixmap(state.display, scratch);
}

// Connects, or ends the process with exit code 1. The order matters: atoms need the display, the
// window manager check needs the root window, and the visual must be known before a window is
// made. The window and class tables must be empty, since the desktop has to land at index 0 of
// both.
void OpenDisplay() {
    state.display = XOpenDisplay(nullptr);
    if (!state.display) {
        const char* name = getenv("DISPLAY");
        if (name && *name) ReportError("cannot open display \"%s\"", name);
        else ReportError("cannot open display (DISPLAY is not set)");
        exit(1);
    }
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXIoError);
    state.screen = DefaultScreen(state.display);
    state.root = RootWindow(state.display, state.screen);
    InternAtoms();
    state.windowManager = DetectWindowManager();
    Bool supported = False;
    // With detectable auto-repeat a held key sends presses without releases in between.
    // TranslateKey relies on this: the key still counts as down at the next press, which marks
    // that press as a repeat.
    XkbSetDetectableAutoRepeat(state.display, True, &supported);
    ChooseVisual();
    // The size is given in pixels, not points, so it does not change with the screen's resolution
    // setting.
    state.controlFont = XftFontOpen(state.display, state.screen, XFT_FAMILY, XftTypeString, "DejaVu Sans",
                                    XFT_PIXEL_SIZE, XftTypeDouble, 12.0, nullptr);

    // Slot 0 of the window table is the desktop: the root window.
    WindowRecord desktop;
    desktop.used = true;
    desktop.handle = MakeHandle<HWND>(KIND_WINDOW, 0, 0);
    // Holding the root window here is what the functions below test for: they leave a record alone
    // when its xwindow is state.root, so the desktop is never renamed, moved, unmapped or
    // destroyed.
    desktop.xwindow = state.root;
    desktop.visible = true;
    desktop.mapped = true;
    ScreenSize(&desktop.clientWidth, &desktop.clientHeight);
    desktop.outer = RECT{0, 0, desktop.clientWidth, desktop.clientHeight};
    state.windows.push_back(desktop);
    // Pushed before RegisterBuiltInClasses so that the desktop's class gets index 0, which the
    // next line counts on.
    state.classes.push_back(ClassRecord{"#32769", 0, DefWindowProcA, nullptr, nullptr, "", true});
    state.windows[0].classIndex = 0;
    state.windows[0].proc = DefWindowProcA;
    RegisterBuiltInClasses();
}

// ---- X windows ---------------------------------------------------------------------
static void SetLongProperty(::Window xwindow, Atom property, Atom type, const long* values, int count) {
    // NOTE: format-32 properties are passed as arrays of long, even where long is 64 bits.
    XChangeProperty(state.display, xwindow, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

// Does nothing while the window has no X window yet; CreateXWindow calls it once there is one, so
// a text set earlier still arrives.
void SetXWindowText(WindowRecord* window) {
    if (!window->xwindow || window->xwindow == state.root) return;
    // WM_NAME in Latin-1 (the robot and assistive tools look windows up by it),
    // _NET_WM_NAME in UTF-8 for window managers.
    XStoreName(state.display, window->xwindow, window->text.c_str());
    // The property's length counts bytes, not characters: a text of one accented letter such as é
    // has one byte in the record and two in UTF-8.
    std::string utf8 = ToUtf8(window->text);
    XChangeProperty(state.display, window->xwindow, state.netWmName, state.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
}

// Runs from CreateXWindow, before the window is mapped, because window managers read most of these
// properties when a window is first shown.
static void SetTopLevelProperties(WindowRecord* window) {
    ::Window xwindow = window->xwindow;
    ClassRecord& cls = state.classes[window->classIndex];
    XClassHint classHint;
    classHint.res_name = const_cast<char*>(cls.name.c_str());
    classHint.res_class = const_cast<char*>(cls.name.c_str());
    XSetClassHint(state.display, xwindow, &classHint);

    // Both protocols are answered in HandleClientMessage. Without WM_DELETE_WINDOW a window
    // manager's close button would typically cut the whole connection instead of asking the
    // program.
    Atom protocols[] = {state.wmDeleteWindow, state.netWmPing};
    XSetWMProtocols(state.display, xwindow, protocols, 2);
    // Together with the ping protocol this lets a window manager find the process behind a window
    // that no longer answers.
    long pid = long(getpid());
    SetLongProperty(xwindow, state.netWmPid, XA_CARDINAL, &pid, 1);
    std::vector<long> icon = IconProperty(cls.icon);
    if (!icon.empty()) SetLongProperty(xwindow, Intern("_NET_WM_ICON"), XA_CARDINAL, icon.data(), int(icon.size()));

    XSizeHints* sizeHints = XAllocSizeHints();
    // USPosition says that the user chose the position, which window managers tend to respect;
    // with PPosition alone many place the window themselves.
    sizeHints->flags = USPosition | PPosition;
    sizeHints->x = window->outer.left;
    sizeHints->y = window->outer.top;
    // Equal minimum and maximum sizes tell the window manager that the window cannot be resized: a
    // client area of 300x200 gets 300x200 for both.
    if (!(window->style & WS_THICKFRAME)) {
        sizeHints->flags |= PMinSize | PMaxSize;
        sizeHints->min_width = sizeHints->max_width = window->clientWidth;
        sizeHints->min_height = sizeHints->max_height = window->clientHeight;
    }
    XSetWMNormalHints(state.display, xwindow, sizeHints);
    XFree(sizeHints);

    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XSetWMHints(state.display, xwindow, hints);
    XFree(hints);

    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. Comparing with the whole mask makes a
    // window with just WS_BORDER count as undecorated.
    bool undecorated = (window->style & WS_CAPTION) != WS_CAPTION;
    if (undecorated) {
        long motif[5] = {2 /* decorations field valid */, 0, 0 /* no decorations */, 0, 0};
        SetLongProperty(xwindow, state.motifWmHints, state.motifWmHints, motif, 5);
    }
    // On a 1920x1080 screen a window from (0,0) to (1920,1080) covers it. Without the fullscreen
    // state a window manager may keep such a window below its panels or move it.
    bool coversScreen = window->outer.left <= 0 && window->outer.top <= 0 &&
                        window->outer.right >= screenWidth && window->outer.bottom >= screenHeight;
    if (undecorated && coversScreen) {
        long fullscreen = long(state.netWmStateFullscreen);
        SetLongProperty(xwindow, state.netWmState, XA_ATOM, &fullscreen, 1);
    }
    // An owned window is an X child of the root, like other top-level windows; this hint is what
    // makes the window manager keep it above its owner.
    if (WindowRecord* owner = LookUpWindow(window->owner)) {
        XSetTransientForHint(state.display, xwindow, owner->xwindow);
        long dialog = long(state.netWmWindowTypeDialog);
        SetLongProperty(xwindow, state.netWmWindowType, XA_ATOM, &dialog, 1);
        long modal = long(state.netWmStateModal);
        SetLongProperty(xwindow, state.netWmState, XA_ATOM, &modal, 1);
    }
}

// On success the X window exists but is not mapped. On failure the result is false and xwindow is
// 0, which the other functions here take as "no X window". A child's parent must have its X window
// already.
bool CreateXWindow(WindowRecord* window) {
    ::Window parentX = state.root;
    if (window->parent) {
        WindowRecord* parent = LookUpWindow(window->parent);
        if (!parent) return false;
        parentX = parent->xwindow;
    }
    XSetWindowAttributes attributes{};
    attributes.colormap = state.colormap;
    // Needed although the border is 0 wide: the default copies the parent's border, which gives
    // BadMatch when the depths differ.
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;  // nothing clears the window behind the program's back
    attributes.event_mask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    // Child windows do not ask for keys, so X passes a key event up to the top-level window, where
    // TranslateKey expects it.
    if (!window->parent) attributes.event_mask |= KeyPressMask | KeyReleaseMask | FocusChangeMask | PropertyChangeMask;
    unsigned long mask = CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask;

    // A top-level X window is the client area; its corner sits at the window's corner.
    int x = window->outer.left, y = window->outer.top;
    // XCreateWindow returns an id at once, even if the server then refuses the request. The
    // failure shows only after the sync in UntrapXErrors.
    TrapXErrors();
    // X refuses a width or height of 0, so an empty client area still gets a 1x1 X window.
    window->xwindow = XCreateWindow(state.display, parentX, x, y, unsigned(std::max(1, window->clientWidth)),
                                    unsigned(std::max(1, window->clientHeight)), 0, state.visual->depth, InputOutput,
                                    state.visual->visual, mask, &attributes);
    if (UntrapXErrors() != 0 || !window->xwindow) {
        ReportError("cannot create an X window for \"%s\"", window->text.c_str());
        window->xwindow = 0;
        return false;
    }
    SetXWindowText(window);
    if (!window->parent) SetTopLevelProperties(window);
    return true;
}

// The XftDraw goes first, as it refers to the X window. Both fields are cleared, so a second call
// does nothing. The server destroys the X children along with the window, so their ids are dead
// afterwards.
void DestroyXWindow(WindowRecord* window) {
    if (window->xftDraw) XftDrawDestroy(window->xftDraw);
    window->xftDraw = nullptr;
    if (window->xwindow && window->xwindow != state.root) XDestroyWindow(state.display, window->xwindow);
    window->xwindow = 0;
}

// Hiding sets unmapRequested, by which HandleMapped tells the program's own unmapping from a
// window manager's or user's minimising.
void MapXWindow(WindowRecord* window, bool show) {
    if (!window->xwindow || window->xwindow == state.root) return;
    if (show) {
        XMapWindow(state.display, window->xwindow);
        return;
    }
    // Iconifying is a request to the window manager, which then unmaps the window. With none
    // running nobody would act on it, so the plain unmap below is used.
    if (window->minimized && !window->parent && state.windowManager) {
        XIconifyWindow(state.display, window->xwindow, state.screen);
        window->unmapRequested = true;
        return;
    }
    // A child that is not mapped will get no UnmapNotify, so nothing is marked. For a top-level
    // window `mapped` may lag behind, since it changes when the event is handled and not when the
    // request is made.
    if (window->mapped || !window->parent) window->unmapRequested = true;
    XUnmapWindow(state.display, window->xwindow);
}

void MoveXWindow(WindowRecord* window) {
    if (!window->xwindow || window->xwindow == state.root) return;
    XMoveResizeWindow(state.display, window->xwindow, window->outer.left, window->outer.top,
                      unsigned(std::max(1, window->clientWidth)), unsigned(std::max(1, window->clientHeight)));
}

void RaiseXWindow(WindowRecord* window) {
    if (window->xwindow && window->xwindow != state.root) XRaiseWindow(state.display, window->xwindow);
}

void SetXFocus(WindowRecord* window) {
    // A window manager gives the focus itself (and tells us with FocusIn).
    if (state.windowManager || !window->mapped || !window->xwindow) return;
    // NOTE: without a window manager (Xvfb) nobody gives focus; a window that is
    // not yet viewable would answer BadMatch, hence the trap.
    TrapXErrors();
    // An error is dropped on purpose. If the active window was not mapped yet, HandleMapped calls
    // this function again when its MapNotify arrives.
    XSetInputFocus(state.display, window->xwindow, RevertToParent, CurrentTime);
    UntrapXErrors();
}

// ---- Event translation ---------------------------------------------------------------
static WPARAM MouseKeyState(unsigned int xstate) {
    WPARAM flags = 0;
    if (xstate & Button1Mask) flags |= MK_LBUTTON;
    // X counts buttons from left to right, so 2 is the middle button and 3 the right one.
    if (xstate & Button2Mask) flags |= MK_MBUTTON;
    if (xstate & Button3Mask) flags |= MK_RBUTTON;
    if (xstate & ShiftMask) flags |= MK_SHIFT;
    if (xstate & ControlMask) flags |= MK_CONTROL;
    return flags;
}

// The window that takes pointer input at an X window and the position in its client area.
static WindowRecord* PointerTarget(::Window xwindow, int* x, int* y) {
    WindowRecord* window = LookUpWindow(xwindow);
    WindowRecord* capture = LookUpWindow(state.capture);
    // While a window has the capture, it gets the pointer events of the other winx windows too,
    // with positions in its own client area. If the event came from a child at (50,30) inside the
    // capturing window, (10,5) becomes (60,35). Positions can be negative or lie beyond the
    // window.
    if (capture && window != capture && capture->xwindow && window) {
        ::Window child;
        XTranslateCoordinates(state.display, xwindow, capture->xwindow, *x, *y, x, y, &child);
        return capture;
    }
    return window;
}

// A click in the window that is already active changes nothing here, so the focus stays where it
// was.
static void ActivateOnClick(HWND window) {
    HWND top = TopLevelOf(window);
    if (top && top != state.active && IsEnabledForInput(top)) {
        ActivateWindow(top);
        // Clicking into a window gives it the keyboard: the top-level, unless a child takes it.
        if (TopLevelOf(state.focus) != top) SetFocus(top);
    }
}

// A second press of the same button soon after the first and close to it, in a
// window whose class asks for double-clicks (CS_DBLCLKS). The press after a
// double-click starts afresh.
static bool IsDoubleClick(HWND hwnd, const XButtonEvent& event) {
    // Presses at 0, 200 and 400 ms give single, double, single: the second clears the record, so
    // the third finds nothing to pair with. Positions are compared on the screen, not in the
    // window; 4 pixels apart still counts, 5 does not.
    auto& last = state.lastPress;
    bool twice = last.window == hwnd && last.button == event.button &&
                 event.time - last.time <= GetDoubleClickTime() && abs(event.x_root - last.x) <= 4 &&
                 abs(event.y_root - last.y) <= 4;
    if (twice) last = {};
    else last = {hwnd, event.button, event.time, event.x_root, event.y_root};
    WindowRecord* record = LookUpWindow(hwnd);
    // The class is asked last, so in a window without CS_DBLCLKS the pair is used up all the same
    // and its second press is an ordinary one.
    return twice && record && (state.classes[record->classIndex].style & CS_DBLCLKS);
}

static void TranslateButton(const XButtonEvent& event) {
    int x = event.x, y = event.y;
    WindowRecord* target = PointerTarget(event.window, &x, &y);
    if (!target || !IsEnabledForInput(target->handle)) return;
    // From here on the handle is used instead of the record, since activating a window can run the
    // program's code and change the window table.
    HWND hwnd = target->handle;
    bool press = event.type == ButtonPress;
    if (event.button == Button4 || event.button == Button5) {
        // X reports each wheel step as a press and a release of button 4 or 5; counting both would
        // scroll twice.
        if (!press) return;
        // One step is 120, upwards positive. In the high word of wParam -120 becomes 0xFF88, which
        // the receiver reads back as a signed short.
        short delta = event.button == Button4 ? 120 : -120;
        // Wheel messages carry the position on the screen, unlike the other mouse messages, which
        // carry it in the client area.
        PostInput(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyState(event.state), WORD(delta)),
                  MAKELPARAM(short(event.x_root), short(event.y_root)));
        return;
    }
    static const UINT downMessages[] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
    static const UINT upMessages[] = {WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP};
    static const UINT doubleMessages[] = {WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK};
    static const WPARAM buttonFlags[] = {MK_LBUTTON, MK_MBUTTON, MK_RBUTTON};
    if (event.button < Button1 || event.button > Button3) return;
    int index = int(event.button - Button1);
    // NOTE: the state of a button event is the state before it.
    WPARAM flags = MouseKeyState(event.state);
    // Windows reports the state after the event. A left press arrives without Button1Mask and gets
    // MK_LBUTTON added; its release arrives with the mask and has the flag removed.
    flags = press ? (flags | buttonFlags[index]) : (flags & ~buttonFlags[index]);
    if (press) ActivateOnClick(hwnd);
    // IsDoubleClick changes the remembered press, so it must run exactly once for each press and
    // not for releases.
    UINT message = !press ? upMessages[index] : IsDoubleClick(hwnd, event) ? doubleMessages[index] : downMessages[index];
    // The casts to short keep negative positions, which a captured drag can give: x = -5 goes into
    // the low word as 0xFFFB.
    PostInput(hwnd, message, flags, MAKELPARAM(short(x), short(y)));
}

static void TranslateMotion(XMotionEvent event) {
    // Only consecutive moves of one window are merged, so a move never overtakes a release.
    XEvent next;
    while (XPending(state.display)) {
        // Peeking leaves the event in the queue, so one that does not fit is still there for
        // ProcessXEvents. Two moves and a release thus give one WM_MOUSEMOVE at the second
        // position, then the button message.
        XPeekEvent(state.display, &next);
        if (next.type != MotionNotify || next.xmotion.window != event.window) break;
        XNextEvent(state.display, &next);
        event = next.xmotion;
    }
    int x = event.x, y = event.y;
    WindowRecord* target = PointerTarget(event.window, &x, &y);
    if (!target || !IsEnabledForInput(target->handle)) return;
    PostInput(target->handle, WM_MOUSEMOVE, MouseKeyState(event.state), MAKELPARAM(short(x), short(y)));
}

// Returns 0 for a key without a virtual key code. Letters of either case give the capital's code,
// as virtual keys name keys and not characters: XK_c is 2 after XK_a and gives 'C'.
static UINT VirtualKeyOf(KeySym keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return UINT('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return UINT('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return UINT('0' + (keysym - XK_0));
    if (keysym >= XK_F1 && keysym <= XK_F24) return UINT(VK_F1 + (keysym - XK_F1));
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return UINT(VK_NUMPAD0 + (keysym - XK_KP_0));
    struct KeyPair {
        KeySym keysym;
        UINT vk;
    };
    // Several keysyms share a code, such as left and right Shift or Return and the keypad's Enter,
    // so a code does not lead back to one keysym.
    static const KeyPair table[] = {
        {XK_BackSpace, VK_BACK}, {XK_Tab, VK_TAB}, {XK_ISO_Left_Tab, VK_TAB}, {XK_Return, VK_RETURN},
        {XK_KP_Enter, VK_RETURN}, {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE}, {XK_Shift_L, VK_SHIFT},
        {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},
        {XK_Alt_R, VK_MENU}, {XK_Meta_L, VK_MENU}, {XK_Meta_R, VK_MENU}, {XK_ISO_Level3_Shift, VK_MENU},
        {XK_Pause, VK_PAUSE}, {XK_Caps_Lock, VK_CAPITAL}, {XK_Prior, VK_PRIOR}, {XK_Next, VK_NEXT},
        {XK_End, VK_END}, {XK_Home, VK_HOME}, {XK_Left, VK_LEFT}, {XK_Up, VK_UP}, {XK_Right, VK_RIGHT},
        {XK_Down, VK_DOWN}, {XK_Insert, VK_INSERT}, {XK_Delete, VK_DELETE}, {XK_KP_Multiply, VK_MULTIPLY},
        {XK_KP_Add, VK_ADD}, {XK_KP_Subtract, VK_SUBTRACT}, {XK_KP_Decimal, VK_DECIMAL},
        {XK_KP_Divide, VK_DIVIDE}, {XK_semicolon, 0xBA}, {XK_equal, 0xBB}, {XK_comma, 0xBC},
        {XK_minus, 0xBD}, {XK_period, 0xBE}, {XK_slash, 0xBF}, {XK_grave, 0xC0}, {XK_bracketleft, 0xDB},
        {XK_backslash, 0xDC}, {XK_bracketright, 0xDD}, {XK_apostrophe, 0xDE},
    };
    for (const KeyPair& pair : table)
        if (pair.keysym == keysym) return pair.vk;
    return 0;
}

static void TranslateKey(XKeyEvent& event) {
    // The queue gives a key to the focus window of the moment the program takes it.
    WindowRecord* top = LookUpWindow(event.window);
    if (!top) return;
    HWND target = top->handle;
    // Index 0 is the keysym without Shift, so Shift+1 on a US layout is still the key '1'.
    KeySym keysym = XLookupKeysym(&event, 0);
    UINT vk = VirtualKeyOf(keysym);
    bool press = event.type == KeyPress;
    unsigned keycode = event.keycode & 0xFF;
    // The old state must be read before it is overwritten. The table is kept up to date for keys
    // without a virtual key code too, hence the check on vk comes later.
    bool wasDown = state.keyDown[keycode];
    state.keyDown[keycode] = press;
    if (!vk) return;

    // An event's state is the one before it, so pressing Alt itself does not show in the mask and
    // is recognised by its key code.
    bool alt = (event.state & Mod1Mask) || vk == VK_MENU;
    // Bits 0-15 hold the repeat count, 1, and bits 16-23 the scan code, which is the X keycode
    // less 8. Keycode 38 gives 30, so lParam starts as 0x001E0001.
    LPARAM lParam = 1 | (LPARAM(keycode > 8 ? keycode - 8 : 0) & 0xFF) << 16;
    if (alt && (press || vk != VK_MENU)) lParam |= 1L << 29;
    // Bit 30 says that the key was down before, which holds for repeats and releases; bit 31 marks
    // a release. Releasing keycode 38 without Alt gives 0xC01E0001.
    if (wasDown || !press) lParam |= 1L << 30;
    if (!press) lParam |= 1L << 31;
    // F10 counts as a system key even without Alt, as on Windows, where it opens the menu bar.
    bool sys = alt || vk == VK_F10;
    UINT message = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    PostInput(target, message, vk, lParam);
    if (!press) return;

    char buffer[8];
    KeySym ignored;
    // Unlike the lookup above, this one applies Shift, Caps Lock and Control, giving the character
    // that is typed. Keys such as the arrows give none and leave no record.
    int length = XLookupString(&event, buffer, sizeof buffer, &ignored, nullptr);
    if (length == 1) {
        // This is the message PostInput has just queued, so nothing may be queued in between. Its
        // time and lParam go into the record so that the character can be matched to its key
        // message.
        const MSG& queued = state.input.back();
        state.keyChars.push_back(KeyCharRecord{queued.time, lParam, static_cast<unsigned char>(buffer[0])});
        // Bounds the list when characters are not fetched: the 65th record pushes out the oldest.
        if (state.keyChars.size() > 64) state.keyChars.pop_front();
    }
}

// Answers from the key events handled so far, not from the keyboard's state at this moment. A
// keysym that no key produces has keycode 0 and is skipped.
bool ShiftHeld() {
    for (KeySym shift : {XK_Shift_L, XK_Shift_R}) {
        KeyCode code = XKeysymToKeycode(state.display, shift);
        if (code && state.keyDown[code]) return true;
    }
    return false;
}

static void HandleClientMessage(const XClientMessageEvent& event) {
    if (event.message_type != state.wmProtocols || event.format != 32) return;
    Atom protocol = Atom(event.data.l[0]);
    // The reply is the same message with the root as its window, sent to the root where the window
    // manager listens. It goes out only when events are processed, so a program that hangs stays
    // silent.
    if (protocol == state.netWmPing) {
        XEvent reply;
        reply.xclient = event;
        reply.xclient.window = state.root;
        XSendEvent(state.display, state.root, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
        return;
    }
    if (protocol != state.wmDeleteWindow) return;
    // The close box: what a click on the caption's close button does on Windows.
    WindowRecord* window = LookUpWindow(event.window);
    // The message is only posted: whether the window closes is up to its procedure. A disabled
    // window, such as the owner of a modal dialog, ignores its close box.
    if (window && IsEnabledForInput(window->handle)) PostMessageA(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

static void HandleConfigure(const XConfigureEvent& event) {
    WindowRecord* window = LookUpWindow(event.window);
    if (!window || window->parent || event.window != window->xwindow) return;
    if (!state.windowManager || event.send_event) {
        // NOTE: under a reparenting window manager real events carry frame-relative
        // positions; only synthetic ones are on the root window.
        int width = window->outer.right - window->outer.left, height = window->outer.bottom - window->outer.top;
        // The rectangle is moved and keeps its size: (10,10)-(310,210) with an event at (50,40)
        // becomes (50,40)-(350,240). The new client size is handed to ClientSizeChanged below.
        window->outer.left = event.x;
        window->outer.top = event.y;
        window->outer.right = event.x + width;
        window->outer.bottom = event.y + height;
    }
    ClientSizeChanged(window, event.width, event.height);
}

static void HandleMapped(WindowRecord* window, bool mapped) {
    window->mapped = mapped;
    if (window->parent) return;
    if (mapped) {
        if (window->minimized) MinimizedChanged(window, false);
        // SetXFocus refuses windows that are not mapped, so an active window gets the X focus
        // here, once it is on the screen.
        if ((window = LookUpWindow(window->handle)) && state.active == window->handle) SetXFocus(window);
        return;
    }
    // The mark stands for one UnmapNotify and is used up by it; the next one without a mark counts
    // as minimising.
    if (window->unmapRequested) {
        window->unmapRequested = false;
        return;
    }
    // Someone else took the window off the screen: a window manager or a user minimised it.
    if (window->visible) MinimizedChanged(window, true);
}

static void HandleEvent(XEvent& event) {
    switch (event.type) {
    case Expose: {
        WindowRecord* window = LookUpWindow(event.xexpose.window);
        if (!window) break;
        // A RECT's right and bottom lie just outside the area: x 10 with width 20 gives 10 to 30.
        RECT area{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                  event.xexpose.y + event.xexpose.height};
        InvalidateRect(window->handle, &area, TRUE);
        break;
    }
    case ConfigureNotify: HandleConfigure(event.xconfigure); break;
    case MapNotify:
        if (WindowRecord* window = LookUpWindow(event.xmap.window)) HandleMapped(window, true);
        break;
    case UnmapNotify:
        if (WindowRecord* window = LookUpWindow(event.xunmap.window)) HandleMapped(window, false);
        break;
    case ButtonPress:
    case ButtonRelease: TranslateButton(event.xbutton); break;
    case MotionNotify: TranslateMotion(event.xmotion); break;
    case KeyPress:
    case KeyRelease: TranslateKey(event.xkey); break;
    case ClientMessage: HandleClientMessage(event.xclient); break;
    case FocusIn:
        // Other modes come from keyboard grabs starting or ending, which do not mean that the user
        // switched windows. Without a window manager the focus comes from SetXFocus, so the active
        // window is already known.
        if (event.xfocus.mode == NotifyNormal && state.windowManager) {
            WindowRecord* window = LookUpWindow(event.xfocus.window);
            if (window && !window->parent && IsEnabledForInput(window->handle)) ActivateWindow(window->handle);
        }
        break;
    case MappingNotify:
        // Xlib caches the keyboard layout; without this the key lookups would go on using the old
        // one. Changed pointer buttons do not concern that cache.
        if (event.xmapping.request != MappingPointer) XRefreshKeyboardMapping(&event.xmapping);
        break;
    default: break;
    }
}

void ProcessXEvents() {
    // NOTE: any round trip may have pulled events into Xlib's queue: drain it
    // before anyone sleeps on the socket.
    while (XPending(state.display)) {
        XEvent event;
        XNextEvent(state.display, &event);
        HandleEvent(event);
    }
}

// Waits up to timeoutMs milliseconds, without limit if negative, and handles no events itself;
// ProcessXEvents does that.
void WaitForXEvents(int timeoutMs) {
    // Requests still in Xlib's buffer would stay there during the wait, and the events they cause
    // would never come.
    XFlush(state.display);
    // Events already read into Xlib's queue no longer show on the socket, so poll could sleep
    // although there is work.
    if (XPending(state.display)) return;
    pollfd connection{ConnectionNumber(state.display), POLLIN, 0};
    // An interrupted wait returns early; the caller recomputes its timeout and waits again.
    if (poll(&connection, 1, timeoutMs) < 0 && errno != EINTR) ReportError("poll: %s", strerror(errno));
}

}  // namespace winx

// In milliseconds. IsDoubleClick compares with "at most", so presses exactly 500 ms apart still
// make a double-click.
extern "C" UINT WINAPI GetDoubleClickTime(void) { return 500; }
