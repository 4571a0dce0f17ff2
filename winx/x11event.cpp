// X events turned into window messages: exposure, structure changes from the
// server or a window manager, keys, close requests and focus; pointer events go
// to the input router. Also the wait on the X connection.
#include "internal.h"

#include <X11/keysym.h>
#include <cerrno>
#include <cstring>
#include <poll.h>

namespace winx {

static WPARAM MouseKeyState(unsigned int xstate) {
    WPARAM flags = 0;
    if (xstate & Button1Mask) flags |= MK_LBUTTON;
    if (xstate & Button2Mask) flags |= MK_MBUTTON;
    if (xstate & Button3Mask) flags |= MK_RBUTTON;
    if (xstate & ShiftMask) flags |= MK_SHIFT;
    if (xstate & ControlMask) flags |= MK_CONTROL;
    return flags;
}

static void TranslateButton(const XButtonEvent& event) {
    if (event.button == Button4 || event.button == Button5) {
        // A wheel notch is a press and a release: the press stands for it.
        if (event.type == ButtonPress)
            RoutePointerWheel(event.x_root, event.y_root, event.button == Button4 ? 120 : -120,
                              MouseKeyState(event.state));
        return;
    }
    if (event.button < Button1 || event.button > Button3) return;
    static const WPARAM buttonFlags[] = {MK_LBUTTON, MK_MBUTTON, MK_RBUTTON};
    bool press = event.type == ButtonPress;
    // NOTE: the state of a button event is the state before it.
    WPARAM flags = MouseKeyState(event.state);
    WPARAM own = buttonFlags[event.button - Button1];
    flags = press ? (flags | own) : (flags & ~own);
    RoutePointerButton(event.x_root, event.y_root, int(event.button), press, flags, event.time);
}

static void TranslateMotion(XMotionEvent event) {
    // Only consecutive moves of one window are merged, so a move never overtakes a release.
    XEvent next;
    while (XPending(state.display)) {
        XPeekEvent(state.display, &next);
        if (next.type != MotionNotify || next.xmotion.window != event.window) break;
        XNextEvent(state.display, &next);
        event = next.xmotion;
    }
    RoutePointerMotion(event.x_root, event.y_root, MouseKeyState(event.state));
}

static void TranslateCrossing(const XCrossingEvent& event) {
    if (event.mode != NotifyNormal) return;
    if (event.type == EnterNotify) PointerEntered(event.x_root, event.y_root, MouseKeyState(event.state));
    else if (event.detail != NotifyInferior) PointerLeft();
}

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
    KeySym keysym = XLookupKeysym(&event, 0);
    UINT vk = VirtualKeyOf(keysym);
    bool press = event.type == KeyPress;
    unsigned keycode = event.keycode & 0xFF;
    bool wasDown = state.keyDown[keycode];
    state.keyDown[keycode] = press;
    if (!vk) return;
    // Alt whose companion key another client took (a window manager's Alt+F4 or
    // Alt+Tab grabs the keyboard) was not pressed alone: its release is not
    // passed on, or it would open the menu bar.
    bool interrupted = state.keysTakenByGrab;
    if (press) state.keysTakenByGrab = false;
    if (!press && vk == VK_MENU && interrupted) return;

    bool alt = (event.state & Mod1Mask) || vk == VK_MENU;
    LPARAM lParam = 1 | (LPARAM(keycode > 8 ? keycode - 8 : 0) & 0xFF) << 16;
    if (alt && (press || vk != VK_MENU)) lParam |= 1L << 29;
    if (wasDown || !press) lParam |= 1L << 30;
    if (!press) lParam |= 1L << 31;
    bool sys = alt || vk == VK_F10;
    UINT message = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    PostInput(target, message, vk, lParam);
    if (!press) return;

    char buffer[8];
    KeySym ignored;
    int length = XLookupString(&event, buffer, sizeof buffer, &ignored, nullptr);
    if (length == 1) {
        const MSG& queued = state.input.back();
        state.keyChars.push_back(KeyCharRecord{queued.time, lParam, static_cast<unsigned char>(buffer[0])});
        if (state.keyChars.size() > 64) state.keyChars.pop_front();
    }
}

bool ShiftHeld() {
    for (KeySym shift : {XK_Shift_L, XK_Shift_R}) {
        KeyCode code = XKeysymToKeycode(state.display, shift);
        if (code && state.keyDownAsTaken[code]) return true;
    }
    return false;
}

static void HandleClientMessage(const XClientMessageEvent& event) {
    if (event.message_type != state.wmProtocols || event.format != 32) return;
    Atom protocol = Atom(event.data.l[0]);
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
    if (window && !window->parent && IsEnabledForInput(window->handle))
        PostMessageA(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// A top-level window's whole X window, when X reports it moved or resized. A
// real ConfigureNotify under a reparenting manager carries frame-relative
// coordinates, so the position on the screen is asked for instead.
static void HandleConfigure(const XConfigureEvent& event) {
    WindowRecord* window = LookUpWindow(event.window);
    if (!window || window->parent || event.window != window->xwhole) return;
    RECT whole{event.x, event.y, event.x + event.width, event.y + event.height};
    if (state.windowManager && !event.send_event) {
        int x = 0, y = 0;
        ::Window child;
        if (XTranslateCoordinates(state.display, window->xwhole, state.root, 0, 0, &x, &y, &child))
            whole = RECT{x, y, x + event.width, y + event.height};
    }
    TopLevelMoved(window, WindowRectOfWhole(window, whole));
}

static void HandleReparent(const XReparentEvent& event) {
    WindowRecord* window = LookUpWindow(event.window);
    if (!window || window->parent || event.window != window->xwhole) return;
    // A manager takes a window into its frame before it maps it, and places the
    // frame after that: where the window lies then is no place of its own, and
    // the manager's ConfigureNotify tells the place it gets.
    if (!window->mapped) return;
    int x = 0, y = 0;
    ::Window child;
    if (!XTranslateCoordinates(state.display, window->xwhole, state.root, 0, 0, &x, &y, &child)) return;
    RECT whole = WholeRectOf(window, window->rect);
    OffsetRect(&whole, x - whole.left, y - whole.top);
    TopLevelMoved(window, WindowRectOfWhole(window, whole));
}

static void HandleMapped(WindowRecord* window, bool mapped) {
    window->mapped = mapped;
    if (mapped) {
        if (window->minimized) MinimizedChanged(window, false);
        if ((window = LookUpWindow(window->handle)) && state.active == window->handle) SetXFocus(window);
        return;
    }
    if (window->unmapRequested) {
        window->unmapRequested = false;
        return;
    }
    // Someone else took the window off the screen: a window manager or a user minimised it.
    if (window->visible) MinimizedChanged(window, true);
}

// The top-level window whose whole X window this is, or null.
static WindowRecord* TopLevelOfWhole(::Window xwindow) {
    WindowRecord* window = LookUpWindow(xwindow);
    return window && !window->parent && window->xwhole == xwindow ? window : nullptr;
}

static void HandleExpose(const XExposeEvent& event) {
    WindowRecord* window = LookUpWindow(event.window);
    if (!window) return;
    if (event.window == window->xwindow) {
        RECT area{event.x, event.y, event.x + event.width, event.y + event.height};
        InvalidateRect(window->handle, &area, TRUE);
    } else if (event.count == 0) {
        PaintNonClient(window);
    }
}

static void HandleEvent(XEvent& event) {
    switch (event.type) {
    case Expose: HandleExpose(event.xexpose); break;
    case ConfigureNotify: HandleConfigure(event.xconfigure); break;
    case ReparentNotify: HandleReparent(event.xreparent); break;
    case MapNotify:
        if (WindowRecord* window = TopLevelOfWhole(event.xmap.window)) HandleMapped(window, true);
        break;
    case UnmapNotify:
        if (WindowRecord* window = TopLevelOfWhole(event.xunmap.window)) HandleMapped(window, false);
        break;
    case ButtonPress:
    case ButtonRelease: TranslateButton(event.xbutton); break;
    case MotionNotify: TranslateMotion(event.xmotion); break;
    case EnterNotify:
    case LeaveNotify: TranslateCrossing(event.xcrossing); break;
    case KeyPress:
    case KeyRelease: TranslateKey(event.xkey); break;
    case ClientMessage: HandleClientMessage(event.xclient); break;
    case FocusOut:
        if (!TopLevelOfWhole(event.xfocus.window)) break;
        if (event.xfocus.mode == NotifyGrab) state.keysTakenByGrab = true;
        // The focus went to another client (a window manager gave it away, or
        // Alt+Tab): the program is no longer active, and an open menu ends.
        else if (event.xfocus.mode != NotifyUngrab && event.xfocus.detail != NotifyInferior &&
                 event.xfocus.detail != NotifyPointer && !XFocusOnOwnWindow())
            CancelMenu();
        break;
    case FocusIn:
        if (event.xfocus.mode == NotifyNormal && state.windowManager) {
            WindowRecord* window = TopLevelOfWhole(event.xfocus.window);
            if (window && IsEnabledForInput(window->handle)) ActivateWindow(window->handle);
        }
        break;
    case MappingNotify:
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

// A top-level window just mapped is not viewable until the X server (or a
// window manager, which maps it in its frame) has shown it, and GL drawing into
// it before then is lost. So showing waits, a second at most, for the exposure
// of its client X window, handling every event meanwhile as the queue does. That
// exposure adds nothing to the update region the show made: the paint that
// follows lands on a viewable window, and no second paint follows it.
void AwaitExposure(HWND handle) {
    uint64_t deadline = NowMs() + 1000;
    // Showing the window invalidated it whole and erased it already: the
    // exposure of its first map asks for nothing more.
    WindowRecord* shown = LookUpWindow(handle);
    bool erasedWhole = shown && shown->updatePending && !shown->erasePending && shown->update.left == 0 &&
                       shown->update.top == 0 && shown->update.right == shown->clientWidth &&
                       shown->update.bottom == shown->clientHeight;
    for (;;) {
        WindowRecord* window = LookUpWindow(handle);
        if (!window || !window->visible || window->minimized || window->parent) return;
        ::Window client = window->xwindow;
        bool exposed = false;
        while (!exposed && XPending(state.display)) {
            XEvent event;
            XNextEvent(state.display, &event);
            exposed = event.type == Expose && event.xexpose.window == client && event.xexpose.count == 0;
            HandleEvent(event);
        }
        if (exposed && erasedWhole && (window = LookUpWindow(handle))) window->erasePending = false;
        uint64_t now = NowMs();
        if (exposed || now >= deadline) return;
        WaitForXEvents(int(deadline - now));
    }
}

void WaitForXEvents(int timeoutMs) {
    XFlush(state.display);
    if (XPending(state.display)) return;
    pollfd connection{ConnectionNumber(state.display), POLLIN, 0};
    // An interrupted wait returns early; the caller recomputes its timeout and waits again.
    if (poll(&connection, 1, timeoutMs) < 0 && errno != EINTR) ReportError("poll: %s", strerror(errno));
}

}  // namespace winx
