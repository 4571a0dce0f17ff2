// The X windows of an HWND. A top-level window is a whole X window (the X
// top-level a window manager decorates, holding what winx draws of the
// non-client area) with a client X window inside it, to which GL is bound and
// under which the child windows live. A child window is one X window whose X
// border is its WS_BORDER. Also the window manager hints: title, class, icon,
// size hints, dialog and full-screen state.
#include "internal.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <unistd.h>

namespace winx {

namespace {

void SetLongProperty(::Window xwindow, Atom property, Atom type, const long* values, int count) {
    // NOTE: format-32 properties are passed as arrays of long, even where long is 64 bits.
    XChangeProperty(state.display, xwindow, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

}   // namespace

void SetXWindowText(WindowRecord* window) {
    if (!window->xwindow || window->xwindow == state.root) return;
    // WM_NAME in Latin-1 (the robot and assistive tools look windows up by it),
    // _NET_WM_NAME in UTF-8 for window managers; both X windows of a top-level
    // window carry it.
    // A button's name is its label as it reads, without the access key's mark.
    std::string text = window->proc == ButtonProc ? ShownText(window->text) : window->text;
    std::string utf8 = ToUtf8(text);
    for (::Window xwindow : {window->xwhole, window->xwindow}) {
        XStoreName(state.display, xwindow, text.c_str());
        XChangeProperty(state.display, xwindow, state.netWmName, state.utf8String, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
        if (window->xwhole == window->xwindow) break;
    }
    if (!window->parent && !state.windowManager) PaintNonClient(window);
}

// The size a user may give the window: fixed without WS_THICKFRAME. The hints
// follow every size change, so that SetWindowPos can still resize such a window.
void UpdateSizeHints(WindowRecord* window) {
    if (window->parent || !window->xwhole) return;
    RECT whole = WholeRectOf(window, window->rect);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition | PPosition | PWinGravity;
    hints->x = whole.left;
    hints->y = whole.top;
    // The manager keeps the whole window where it was asked to be and puts its
    // frame around it, so the client area lands where the window rectangle says.
    hints->win_gravity = StaticGravity;
    if (!(window->style & WS_THICKFRAME)) {
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = std::max(1, int(whole.right - whole.left));
        hints->min_height = hints->max_height = std::max(1, int(whole.bottom - whole.top));
    } else if (window->minTrack.x > 0 || window->minTrack.y > 0) {
        // The manager sizes the window no smaller than its WM_GETMINMAXINFO
        // allows. (The largest size is the screen's unless the window says
        // less; DefWindowProcA keeps to that when the size reaches it.)
        RECT t = NonClientThickness(window->style, false);
        bool managed = ManagerDrawsFrame(window);
        hints->flags |= PMinSize;
        hints->min_width = std::max(1, int(window->minTrack.x) - (managed ? int(t.left + t.right) : 0));
        hints->min_height = std::max(1, int(window->minTrack.y) - (managed ? int(t.top + t.bottom) : 0));
    }
    XSetWMNormalHints(state.display, window->xwhole, hints);
    XFree(hints);
}

namespace {

// A window without a caption that covers the screen is full screen: it asks the
// window manager for that state, which puts it above the panels, and asks no
// more once it no longer covers the screen.
void UpdateFullScreen(WindowRecord* window) {
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    const RECT& r = window->rect;
    bool wanted = (window->style & WS_CAPTION) != WS_CAPTION && r.left <= 0 && r.top <= 0 && r.right >= screenWidth &&
                  r.bottom >= screenHeight;
    if (wanted == window->fullScreen) return;
    window->fullScreen = wanted;
    if (!window->mapped || !state.windowManager) {
        // Read by a window manager when the window is mapped.
        long fullscreen = long(state.netWmStateFullscreen);
        if (wanted)
            SetLongProperty(window->xwhole, state.netWmState, XA_ATOM, &fullscreen, 1);
        else
            XDeleteProperty(state.display, window->xwhole, state.netWmState);
        return;
    }
    // A mapped window's state changes by a request to the root window.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window->xwhole;
    request.xclient.message_type = state.netWmState;
    request.xclient.format = 32;
    request.xclient.data.l[0] = wanted ? 1 : 0;   // _NET_WM_STATE_ADD or _REMOVE
    request.xclient.data.l[1] = long(state.netWmStateFullscreen);
    request.xclient.data.l[3] = 1;   // asked by a normal program
    XSendEvent(state.display, state.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

// One more state of an unmapped window for the window manager to read when it maps it.
void AddNetWmState(::Window xwindow, Atom netState) {
    long value = long(netState);
    XChangeProperty(state.display, xwindow, state.netWmState, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

void SetTopLevelProperties(WindowRecord* window) {
    ::Window xwindow = window->xwhole;
    ClassRecord& cls = ClassOf(window);
    XClassHint classHint;
    classHint.res_name = const_cast<char*>(cls.name.c_str());
    classHint.res_class = const_cast<char*>(cls.name.c_str());
    XSetClassHint(state.display, xwindow, &classHint);

    Atom protocols[] = {state.wmDeleteWindow, state.netWmPing};
    XSetWMProtocols(state.display, xwindow, protocols, 2);
    long pid = long(getpid());
    SetLongProperty(xwindow, state.netWmPid, XA_CARDINAL, &pid, 1);
    std::vector<long> icon = IconProperty(cls.icon);
    if (!icon.empty())
        SetLongProperty(xwindow, XInternAtom(state.display, "_NET_WM_ICON", False), XA_CARDINAL, icon.data(),
                        int(icon.size()));
    UpdateSizeHints(window);

    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XSetWMHints(state.display, xwindow, hints);
    XFree(hints);

    if ((window->style & WS_CAPTION) != WS_CAPTION) {
        long motif[5] = {2 /* decorations field valid */, 0, 0 /* no decorations */, 0, 0};
        SetLongProperty(xwindow, state.motifWmHints, state.motifWmHints, motif, 5);
    } else {
        // The frame's buttons and what the user may do with the window follow
        // its style, as Windows draws them: a message box or dialog can be
        // moved and closed, not resized, minimised or maximised.
        DWORD style = window->style;
        bool menu = style & WS_SYSMENU, sizing = style & WS_THICKFRAME;
        bool minimize = menu && (style & WS_MINIMIZEBOX), maximize = menu && (style & WS_MAXIMIZEBOX);
        long functions = 4 /* move */ | (sizing ? 2 : 0) | (minimize ? 8 : 0) | (maximize ? 16 : 0) | (menu ? 32 : 0);
        long decorations = 2 /* border */ | 8 /* title */ | (sizing ? 4 : 0) | (menu ? 16 : 0) | (minimize ? 32 : 0) |
                           (maximize ? 64 : 0);
        long motif[5] = {1 | 2 /* functions and decorations valid */, functions, decorations, 0, 0};
        SetLongProperty(xwindow, state.motifWmHints, state.motifWmHints, motif, 5);
    }
    UpdateFullScreen(window);
    // WS_EX_TOPMOST: above the windows that are not.
    if (window->exStyle & WS_EX_TOPMOST)
        AddNetWmState(xwindow, XInternAtom(state.display, "_NET_WM_STATE_ABOVE", False));
    // Message boxes and dialogs (a modal frame, or an owner) are dialogs to a
    // window manager, transient for their owner and modal over it.
    WindowRecord* owner = LookUpWindow(window->owner);
    if (owner || (window->exStyle & WS_EX_DLGMODALFRAME)) {
        long dialog = long(state.netWmWindowTypeDialog);
        SetLongProperty(xwindow, state.netWmWindowType, XA_ATOM, &dialog, 1);
    }
    if (owner) {
        XSetTransientForHint(state.display, xwindow, owner->xwhole);
        AddNetWmState(xwindow, state.netWmStateModal);
    }
}

// The client X window's place in its whole window.
RECT ClientInWhole(const WindowRecord* window) {
    RECT client = ClientRectOf(window);
    RECT whole = WholeRectOf(window, window->rect);
    OffsetRect(&client, window->rect.left - whole.left, window->rect.top - whole.top);
    return client;
}

::Window MakeXWindow(::Window parent, const RECT& area, unsigned border, long events) {
    XSetWindowAttributes attributes{};
    attributes.colormap = state.colormap;
    attributes.border_pixel = PixelOf(DARK_COLOUR);
    attributes.background_pixmap = None;   // nothing clears the window behind the program's back
    attributes.event_mask = events;
    unsigned long mask = CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask;
    return XCreateWindow(state.display, parent, area.left, area.top,
                         unsigned(std::max(1L, long(area.right - area.left))),
                         unsigned(std::max(1L, long(area.bottom - area.top))), border, state.visual->depth, InputOutput,
                         state.visual->visual, mask, &attributes);
}

}   // namespace

bool CreateXWindow(WindowRecord* window) {
    // Pointer events are selected on the whole windows only: X passes those
    // over the client and child X windows up to them, and the input router
    // finds the target from the screen position.
    TrapXErrors();
    if (window->parent) {
        WindowRecord* parent = LookUpWindow(window->parent);
        RECT t = NonClientThickness(window->style, false);
        RECT area{window->rect.left, window->rect.top, window->rect.left + window->clientWidth,
                  window->rect.top + window->clientHeight};
        if (parent)
            window->xwindow = window->xwhole = MakeXWindow(parent->xwindow, area, unsigned(t.left), ExposureMask);
    } else {
        long wholeEvents = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
                           PointerMotionMask | EnterWindowMask | LeaveWindowMask | KeyPressMask | KeyReleaseMask |
                           FocusChangeMask | PropertyChangeMask;
        window->xwhole = MakeXWindow(state.root, WholeRectOf(window, window->rect), 0, wholeEvents);
        // The client X window tells when it is destroyed, for another client may do it.
        if (window->xwhole)
            window->xwindow = MakeXWindow(window->xwhole, ClientInWhole(window), 0, ExposureMask | StructureNotifyMask);
        // Menu popups are placed by winx and never take the focus: no window manager handles them.
        XSetWindowAttributes popup{};
        popup.override_redirect = True;
        if (window->xwhole && IsMenuPopup(window))
            XChangeWindowAttributes(state.display, window->xwhole, CWOverrideRedirect, &popup);
        if (window->xwindow) XMapWindow(state.display, window->xwindow);
    }
    if (UntrapXErrors() != 0 || !window->xwindow) {
        ReportError("cannot create an X window for \"%s\"", window->text.c_str());
        DestroyXWindow(window);
        return false;
    }
    SetXWindowText(window);
    if (!window->parent) SetTopLevelProperties(window);
    return true;
}

void DestroyXWindow(WindowRecord* window) {
    ReleaseDrawing(window);
    // The client X window goes with its whole window.
    if (window->xwhole && window->xwhole != state.root)
        XDestroyWindow(state.display, window->xwhole);
    else if (window->xwindow && window->xwindow != state.root)
        XDestroyWindow(state.display, window->xwindow);
    window->xwindow = window->xwhole = 0;
}

void ForgetDestroyedXWindow(WindowRecord* window, ::Window destroyed) {
    // X destroyed the window's inferiors with it: the client X window and the
    // children's X windows, so winx sends no more requests about them.
    if (destroyed == window->xwhole) window->xwhole = 0;
    window->xwindow = 0;
    std::vector<HWND> below{window->handle};
    for (size_t i = 0; i < below.size(); ++i)
        for (WindowRecord& other : state.windows)
            if (other.used && other.parent == below[i]) {
                other.xwindow = other.xwhole = 0;
                below.push_back(other.handle);
            }
}

namespace {

// Whether winx draws text in the window's frame at its first exposure: a caption
// that no manager draws, or a menu bar (as PaintNonClient draws them).
bool FrameShowsText(const WindowRecord* window) {
    if (window->parent) return false;
    RECT thickness = NonClientThickness(window->style, false);
    return window->menuBar || (!ManagerDrawsFrame(window) && thickness.top > thickness.left);
}

}   // namespace

void MapXWindow(WindowRecord* window, bool show) {
    if (!window->xwhole || window->xwhole == state.root) return;
    if (show) {
        // Such a frame is drawn as soon as the window shows: the font is opened
        // first, so that no unpainted window waits on the screen for it.
        if (FrameShowsText(window)) ControlFont();
        XMapWindow(state.display, window->xwhole);
        return;
    }
    if (window->minimized && !window->parent && state.windowManager) {
        XIconifyWindow(state.display, window->xwhole, state.screen);
        window->unmapRequested = true;
        return;
    }
    if (window->mapped || !window->parent) window->unmapRequested = true;
    XUnmapWindow(state.display, window->xwhole);
}

void MoveXWindow(WindowRecord* window) {
    if (!window->xwhole || window->xwhole == state.root) return;
    if (window->parent) {
        XMoveResizeWindow(state.display, window->xwhole, window->rect.left, window->rect.top,
                          unsigned(std::max(1, window->clientWidth)), unsigned(std::max(1, window->clientHeight)));
        return;
    }
    UpdateSizeHints(window);
    UpdateFullScreen(window);
    RECT whole = WholeRectOf(window, window->rect);
    // Kept until X reports it, so that reports of older requests, read after
    // newer ones were made, are known as such (x11event.cpp).
    const size_t ASKED_KEPT = 16;
    window->askedWholes.push_back(whole);
    if (window->askedWholes.size() > ASKED_KEPT) window->askedWholes.pop_front();
    XMoveResizeWindow(state.display, window->xwhole, whole.left, whole.top,
                      unsigned(std::max(1L, long(whole.right - whole.left))),
                      unsigned(std::max(1L, long(whole.bottom - whole.top))));
    FitClientXWindow(window);
}

void FitClientXWindow(WindowRecord* window) {
    if (window->parent || window->xwindow == window->xwhole) return;
    RECT client = ClientInWhole(window);
    XMoveResizeWindow(state.display, window->xwindow, client.left, client.top,
                      unsigned(std::max(1, window->clientWidth)), unsigned(std::max(1, window->clientHeight)));
}

void RaiseXWindow(WindowRecord* window) {
    if (window->xwhole && window->xwhole != state.root) XRaiseWindow(state.display, window->xwhole);
}

void LowerXWindow(WindowRecord* window) {
    if (window->xwhole && window->xwhole != state.root) XLowerWindow(state.display, window->xwhole);
}

bool GrabPointer(WindowRecord* window) {
    // owner_events: over the program's own windows the pointer is reported as
    // usual; anywhere else (another client's window, the root) to this window.
    if (!window->mapped || !window->xwhole || window->xwhole == state.root) return false;
    unsigned events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    return XGrabPointer(state.display, window->xwhole, True, events, GrabModeAsync, GrabModeAsync, None, None,
                        CurrentTime) == GrabSuccess;
}

void UngrabPointer() {
    XUngrabPointer(state.display, CurrentTime);
    XFlush(state.display);
    // ClipCursor's grab comes back.
    if (state.clipCursor) ConfinePointer(&state.clipRect);
}

bool XFocusOnOwnWindow() {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(state.display, &focus, &revert);
    return focus != None && focus != PointerRoot && LookUpWindow(focus) != nullptr;
}

void RequestXActivation(WindowRecord* window) {
    if (!window->mapped || !window->xwhole) return;
    if (!state.windowManager) {
        RaiseXWindow(window);
        SetXFocus(window);
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window->xwhole;
    event.xclient.message_type = XInternAtom(state.display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;   // asked for by an application
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(state.display, state.root, False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
}

void SetXFocus(WindowRecord* window) {
    // A window manager gives the focus itself (and tells us with FocusIn).
    if (state.windowManager || !window->mapped || !window->xwhole) return;
    // NOTE: without a window manager (Xvfb) nobody gives focus; a window that is
    // not yet viewable would answer BadMatch, hence the trap.
    TrapXErrors();
    XSetInputFocus(state.display, window->xwhole, RevertToParent, CurrentTime);
    UntrapXErrors();
}

namespace {

// The child of the root window that holds an X window: a window manager's
// frame around a top-level window, or the window itself; 0 on failure.
::Window RootChildOf(::Window xwindow) {
    for (;;) {
        ::Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(state.display, xwindow, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root || !parent) return xwindow;
        xwindow = parent;
    }
}

}   // namespace

// Of several top-level windows under the pointer, the one X shows on top. The
// user or a window manager may have restacked them behind winx's back, so the
// stacking order of the root's children (bottom first) decides; winx's own
// Z-order only when X cannot tell.
WindowRecord* TopmostOnScreen(const std::vector<WindowRecord*>& candidates) {
    WindowRecord* topmost = candidates.front();
    TrapXErrors();
    ::Window root, parent, *stack = nullptr;
    unsigned count = 0;
    if (XQueryTree(state.display, state.root, &root, &parent, &stack, &count)) {
        long best = -1;
        for (WindowRecord* candidate : candidates) {
            ::Window holder = RootChildOf(candidate->xwhole);
            for (unsigned i = 0; i < count; ++i)
                if (stack[i] == holder && long(i) > best) {
                    best = long(i);
                    topmost = candidate;
                }
        }
    }
    if (stack) XFree(stack);
    UntrapXErrors();
    return topmost;
}

POINT PointerPosition() {
    ::Window rootReturn = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    XQueryPointer(state.display, state.root, &rootReturn, &child, &x, &y, &windowX, &windowY, &mask);
    return POINT{x, y};
}

}   // namespace winx
