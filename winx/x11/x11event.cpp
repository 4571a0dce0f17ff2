// X events turned into window messages: exposure, structure changes from the
// server or a window manager, keys, close requests and focus; pointer events go
// to the input router. Also the wait on the X connection.
#include "internal.h"
#include "clipboard.h"

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <cerrno>
#include <cstring>
#include <poll.h>

namespace winx {

namespace {

WPARAM MouseKeyState(unsigned int xstate) {
    WPARAM flags = 0;
    if (xstate & Button1Mask) flags |= MK_LBUTTON;
    if (xstate & Button2Mask) flags |= MK_MBUTTON;
    if (xstate & Button3Mask) flags |= MK_RBUTTON;
    if (xstate & ShiftMask) flags |= MK_SHIFT;
    if (xstate & ControlMask) flags |= MK_CONTROL;
    return flags;
}

void TranslateButton(const XButtonEvent& event) {
    if (event.button == Button4 || event.button == Button5) {
        // A wheel notch is a press and a release: the press stands for it.
        if (event.type == ButtonPress)
            RoutePointerWheel(event.x_root, event.y_root, event.button == Button4 ? WHEEL_DELTA : -WHEEL_DELTA,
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

void TranslateMotion(XMotionEvent event) {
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

void TranslateCrossing(const XCrossingEvent& event) {
    if (event.mode != NotifyNormal) return;
    if (event.type == EnterNotify)
        PointerEntered(event.x_root, event.y_root, MouseKeyState(event.state));
    else if (event.detail != NotifyInferior)
        PointerLeft();
}

LPARAM KeyLParam(unsigned scan, bool alt, bool wasDown, bool press) {
    WORD flags = WORD(scan & 0xFF);
    if (scan & EXTENDED_KEY) flags |= KF_EXTENDED;
    if (alt) flags |= KF_ALTDOWN;
    if (wasDown || !press) flags |= KF_REPEAT;
    if (!press) flags |= KF_UP;
    return 1 | LPARAM(flags) << 16;
}

// The characters of a key press for TranslateMessage, dead keys composed.
void KeepCharacters(KeyCharacters typed, LPARAM lParam) {
    if (typed.text.empty()) return;
    if (state.pendingDeadKey) {
        unsigned char pending = state.pendingDeadKey;
        state.pendingDeadKey = 0;
        ComposeWithDeadKey(pending, typed);
    }
    if (typed.dead) state.pendingDeadKey = (unsigned char)typed.text[0];
    const MSG& queued = state.input.back();
    state.keyChars.push_back(KeyCharRecord{queued.time, lParam, typed.text, typed.dead, typed.beyond});
    if (state.keyChars.size() > 64) state.keyChars.pop_front();
}

void TranslateKey(XKeyEvent& event) {
    // The queue gives a key to the focus window of the moment the program takes it.
    WindowRecord* top = LookUpWindow(event.window);
    if (!top) return;
    HWND target = top->handle;
    bool press = event.type == KeyPress;
    unsigned keycode = event.keycode & 0xFF;
    bool wasDown = state.keyDown[keycode];
    state.keyDown[keycode] = press;

    // The keysym of the key with the modifiers held (group, Shift, NumLock,
    // AltGr), and its first one in the current group.
    char ignored[16];
    KeySym now = NoSymbol;
    XLookupString(&event, ignored, sizeof ignored, &now, nullptr);
    int group = XkbGroupForCoreState(event.state);
    KeySym plain = XkbKeycodeToKeysym(state.display, KeyCode(keycode), group, 0);
    if (plain == NoSymbol) plain = XkbKeycodeToKeysym(state.display, KeyCode(keycode), 0, 0);
    unsigned scan = ScanCodeOf(keycode);
    // AltGr is Ctrl+Alt to Windows: a left Ctrl, then the right Alt.
    bool altGrKey = plain == XK_ISO_Level3_Shift || plain == XK_Mode_switch;
    UINT vk = altGrKey ? VK_MENU : VirtualKeyOf(plain, now, scan);
    if (!vk) return;
    // Alt whose companion key another client took (a window manager's Alt+F4 or
    // Alt+Tab grabs the keyboard) was not pressed alone: its release is not
    // passed on, or it would open the menu bar.
    bool interrupted = state.keysTakenByGrab;
    if (press) state.keysTakenByGrab = false;
    if (!press && vk == VK_MENU && !altGrKey && interrupted) return;

    // The modifiers as they are after this event (X's state is the one before it).
    unsigned altGrMask = XkbKeysymToModifiers(state.display, XK_ISO_Level3_Shift);
    bool altGr = altGrKey ? press : altGrMask && (event.state & altGrMask);
    bool control = (vk == VK_CONTROL ? press : (event.state & ControlMask) != 0) || altGr;
    bool alt = (vk == VK_MENU && !altGrKey ? press : (event.state & Mod1Mask) != 0) || altGr;
    bool altAlone = state.altAlone;
    if (press) state.altAlone = vk == VK_MENU && !altGrKey && (altAlone || !wasDown) && !control;
    if (altGrKey) {
        const unsigned LEFT_CONTROL = 0x1D;
        UINT message = press ? WM_KEYDOWN : WM_KEYUP;
        PostInput(target, message, VK_CONTROL, KeyLParam(LEFT_CONTROL, alt || !press, wasDown, press));
        PostInput(target, message, VK_MENU, KeyLParam(scan, alt, wasDown, press));
        return;
    }
    LPARAM lParam = KeyLParam(scan, alt, wasDown, press);
    // The system keys: with Alt and without Ctrl, and F10. Alt's own release is
    // one when Alt went down and up alone.
    bool sys = vk == VK_MENU && !press ? altAlone && !control : (alt && !control) || vk == VK_F10;
    UINT message = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    PostInput(target, message, vk, lParam);
    if (!press) return;
    // Ctrl and Alt held without AltGr type nothing.
    if (control && alt && !altGr) return;
    KeepCharacters(CharactersOf(now, vk, control, alt, event.state & ShiftMask), lParam);
}

}   // namespace

bool ShiftHeld() {
    const unsigned LEFT_SHIFT = 0x2A, RIGHT_SHIFT = 0x36;
    return state.keyDownAsTaken[LEFT_SHIFT] || state.keyDownAsTaken[RIGHT_SHIFT];
}

namespace {

void HandleClientMessage(const XClientMessageEvent& event) {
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
void HandleConfigure(const XConfigureEvent& event) {
    WindowRecord* window = LookUpWindow(event.window);
    if (!window || window->parent || event.window != window->xwhole) return;
    RECT whole{event.x, event.y, event.x + event.width, event.y + event.height};
    if (state.windowManager && !event.send_event) {
        int x = 0, y = 0;
        ::Window child;
        if (XTranslateCoordinates(state.display, window->xwhole, state.root, 0, 0, &x, &y, &child))
            whole = RECT{x, y, x + event.width, y + event.height};
    }
    // A report of a size the program asked for before its last request, read
    // after it (a manager sends its own report of each, too), is stale: the
    // window keeps what it has now. A size nobody asked for is the manager's.
    // (Sizes only: under a manager the place reported is the frame's.)
    auto& asked = window->askedWholes;
    auto sizeIs = [&](const RECT& r) { return r.right - r.left == event.width && r.bottom - r.top == event.height; };
    if (!asked.empty()) {
        bool latest = sizeIs(asked.back());
        if (!latest && std::any_of(asked.begin(), asked.end(), sizeIs)) return;
        asked.clear();   // X reports one window's changes in order: the older ones have come
    }
    TopLevelMoved(window, WindowRectOfWhole(window, whole));
}

void HandleReparent(const XReparentEvent& event) {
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

void HandleMapped(WindowRecord* window, bool mapped) {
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
WindowRecord* TopLevelOfWhole(::Window xwindow) {
    WindowRecord* window = LookUpWindow(xwindow);
    return window && !window->parent && window->xwhole == xwindow ? window : nullptr;
}

void HandleExpose(const XExposeEvent& event) {
    WindowRecord* window = LookUpWindow(event.window);
    if (!window) return;
    if (event.window == window->xwindow) {
        RECT area{event.x, event.y, event.x + event.width, event.y + event.height};
        InvalidateRect(window->handle, &area, TRUE);
    } else if (event.count == 0) {
        PaintNonClient(window);
    }
}

// Another client destroyed a top-level window's whole or client X window (a
// session ending, a desktop tool): the window goes as DestroyWindow takes it
// down, owned windows and modal loops with it. The notices of X windows winx
// destroys itself come after their records are gone and find nothing.
void HandleDestroyed(const XDestroyWindowEvent& event) {
    if (event.event != event.window) return;   // a window's own notice, not its parent's
    WindowRecord* window = LookUpWindow(event.window);
    if (!window || window->parent) return;
    HWND hwnd = window->handle;
    ForgetDestroyedXWindow(window, event.window);
    // What is left of it on the server may already be gone too: nothing to report.
    TrapXErrors();
    DestroyWindow(hwnd);
    UntrapXErrors();
}

void HandleEvent(XEvent& event) {
    if (HandleClipboardEvent(event)) return;   // other clients asking for the clipboard, or taking it
    switch (event.type) {
    case DestroyNotify: HandleDestroyed(event.xdestroywindow); break;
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
        // Alt+Tab): an open menu ends and the program is no longer active, with
        // the messages Windows sends when another program takes the focus.
        else if (event.xfocus.mode != NotifyUngrab && event.xfocus.detail != NotifyInferior &&
                 event.xfocus.detail != NotifyPointer && !XFocusOnOwnWindow()) {
            CancelMenu();
            ActivateWindow(nullptr);
        }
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

}   // namespace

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
        if (exposed && erasedWhole && (window = LookUpWindow(handle))) {
            window->erasePending = false;
            // What the erase drew before the window was viewable is lost: the
            // class brush's fill is drawn again, without a second message.
            if (window->erasedWithClassBrush) RedrawClassBrush(window);
        }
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

}   // namespace winx
