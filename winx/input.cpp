// The input router: every pointer event, in screen coordinates, goes to the
// window under the pointer as Windows finds it (the top-level window shown on
// top there, then its topmost visible enabled child), or to the window
// that took the capture with SetCapture. X's own pointer grab from press to
// release is not Windows' capture and plays no part. Events over none of the
// program's windows are dropped. Double-clicks are made here for CS_DBLCLKS
// classes.
#include "internal.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace winx {

namespace {

bool Contains(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// A static control without SS_NOTIFY and a group box answer HTTRANSPARENT: the
// mouse goes to what lies below them (the controls inside a group box).
bool TransparentToMouse(const WindowRecord* child) {
    return (child->proc == StaticProc && !(child->style & SS_NOTIFY)) ||
           (child->proc == ButtonProc && (child->style & BS_TYPEMASK) == BS_GROUPBOX);
}

// The topmost visible, enabled child of `parent` at a point in its client area.
WindowRecord* ChildAt(HWND parent, int x, int y) {
    WindowRecord* found = nullptr;
    for (WindowRecord& child : state.windows)
        if (child.used && child.parent == parent && child.visible && child.enabled && !child.destroying &&
            !TransparentToMouse(&child) && Contains(child.rect, x, y) &&
            (!found || child.stackOrder > found->stackOrder))
            found = &child;
    return found;
}

}   // namespace

namespace {

// Which edge or corner of a sizing frame a point in window coordinates lies
// on: the corners reach along the edges as far as a caption box is long.
int SizingHit(const WindowRecord* window, int x, int y) {
    int width = window->rect.right - window->rect.left, height = window->rect.bottom - window->rect.top;
    int frame = FRAME_WIDTH, corner = FRAME_WIDTH + GetSystemMetrics(SM_CXVSCROLL);
    bool left = x < frame, right = x >= width - frame, top = y < frame, bottom = y >= height - frame;
    if (!left && !right && !top && !bottom) return HTNOWHERE;
    if (left || right) {
        if (y < corner) return left ? HTTOPLEFT : HTTOPRIGHT;
        if (y >= height - corner) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        return left ? HTLEFT : HTRIGHT;
    }
    if (x < corner) return top ? HTTOPLEFT : HTBOTTOMLEFT;
    if (x >= width - corner) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
    return top ? HTTOP : HTBOTTOM;
}

}   // namespace

namespace {

// What part of a top-level window a point in window coordinates falls on.
int NonClientHit(const WindowRecord* window, int x, int y) {
    if (Contains(MenuBarRectOf(window), x, y)) return HTMENU;
    if (Contains(ScrollBarRectOf(window, SB_VERT), x, y)) return HTVSCROLL;
    if (Contains(ScrollBarRectOf(window, SB_HORZ), x, y)) return HTHSCROLL;
    if ((window->style & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL)) {
        // The corner between the two bars: a size box when the frame sizes.
        RECT client = ClientRectOf(window);
        RECT corner{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                    client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        if (Contains(corner, x, y)) return (window->style & WS_THICKFRAME) ? HTBOTTOMRIGHT : HTNOWHERE;
    }
    if (window->style & WS_THICKFRAME) {
        int sizing = SizingHit(window, x, y);
        if (sizing != HTNOWHERE) return sizing;
    }
    for (int box : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON})
        if (Contains(CaptionBoxOf(window, box), x, y)) return box;
    RECT frame = NonClientThickness(window->style, false);
    if (frame.top > frame.left && y >= frame.left && y < frame.top) {
        // The system menu's square at the caption's left, where Windows shows the icon.
        if ((window->style & WS_SYSMENU) && x >= frame.left && x < frame.left + (frame.top - frame.left))
            return HTSYSMENU;
        return HTCAPTION;
    }
    return HTBORDER;
}

}   // namespace

int HitTestWindow(const WindowRecord* window, int screenX, int screenY) {
    RECT onScreen = WindowRectOnScreen(window);
    if (!Contains(onScreen, screenX, screenY)) return HTNOWHERE;
    POINT origin = ClientOriginOnScreen(window);
    int x = screenX - origin.x, y = screenY - origin.y;
    if (x >= 0 && y >= 0 && x < window->clientWidth && y < window->clientHeight) return HTCLIENT;
    if (window->parent) return HTBORDER;
    return NonClientHit(window, screenX - onScreen.left, screenY - onScreen.top);
}

HWND WindowAtPoint(int screenX, int screenY, int* hitCode) {
    *hitCode = HTNOWHERE;
    std::vector<WindowRecord*> under;
    for (HWND candidate : state.zOrder) {
        WindowRecord* top = LookUpWindow(candidate);
        if (top && top->visible && top->mapped && !top->minimized && !top->destroying &&
            Contains(top->rect, screenX, screenY))
            under.push_back(top);
    }
    if (under.empty()) return nullptr;
    // One window under the pointer (the common case) needs no question to X.
    WindowRecord* window = under.size() == 1 ? under.front() : TopmostOnScreen(under);
    for (;;) {
        POINT origin = ClientOriginOnScreen(window);
        int x = screenX - origin.x, y = screenY - origin.y;
        if (x < 0 || y < 0 || x >= window->clientWidth || y >= window->clientHeight) {
            POINT corner{WindowRectOnScreen(window).left, WindowRectOnScreen(window).top};
            *hitCode = window->parent ? HTBORDER : NonClientHit(window, screenX - corner.x, screenY - corner.y);
            return window->handle;
        }
        WindowRecord* child = ChildAt(window->handle, x, y);
        if (!child) {
            *hitCode = HTCLIENT;
            return window->handle;
        }
        window = child;
    }
}

namespace {

// A click activates its top-level window; a click on a window disabled by a
// modal box brings that box forward instead.
void ActivateOnClick(HWND window) {
    HWND top = TopLevelOf(window);
    if (!top) return;
    if (!IsEnabledForInput(top)) {
        for (HWND candidate : state.zOrder) {
            WindowRecord* owned = LookUpWindow(candidate);
            if (owned && owned->owner == top && owned->visible && IsEnabledForInput(candidate)) {
                ActivateWindow(candidate);
                return;
            }
        }
        return;
    }
    if (top != state.active) {
        ActivateWindow(top);
        // Clicking into a window gives it the keyboard: the top-level, unless a child takes it.
        if (TopLevelOf(state.focus) != top) SetFocus(top);
    }
}

}   // namespace

namespace {

// TrackMouseEvent's leaving: the pointer is no longer in the tracked window's
// client area (over a child of it, elsewhere, or outside the program's windows).
void NoteWhereThePointerIs(HWND window, int hit) {
    MouseTracking& tracking = state.mouseTracking;
    if (!tracking.window || (tracking.window == window && hit == HTCLIENT)) return;
    HWND left = tracking.window;
    bool leave = tracking.flags & TME_LEAVE;
    tracking = MouseTracking{};
    KillOwnTimer(HOVER_TIMER);
    if (leave && LookUpWindow(left)) PostMessageA(left, WM_MOUSELEAVE, 0, 0);
}

// The hit code the window answers (WM_NCHITTEST), passed on to what lies below
// while it answers HTTRANSPARENT; `window` becomes the window that takes it.
int AskHitCode(HWND* window, int screenX, int screenY) {
    for (;;) {
        LRESULT hit = SendMessageA(*window, WM_NCHITTEST, 0, MAKELPARAM(short(screenX), short(screenY)));
        WindowRecord* record = LookUpWindow(*window);
        if (!record) return HTNOWHERE;
        if (hit != HTTRANSPARENT || !record->parent) return int(hit == HTTRANSPARENT ? HTNOWHERE : hit);
        *window = record->parent;
    }
}

}   // namespace

namespace {

// The window a pointer event goes to and what part of it the pointer is on,
// as winx's own windows have their parts; with the capture taken, the window
// that took it. The window itself is asked (WM_NCHITTEST, WM_SETCURSOR) when the
// program takes the message (PrepareMouseMessage).
HWND PointerTarget(int screenX, int screenY, int* hitCode, UINT) {
    int hit;
    HWND under = WindowAtPoint(screenX, screenY, &hit);
    state.user.pointer = POINT{screenX, screenY};   // the messages' pt (GetMessagePos)
    if (LookUpWindow(state.capture)) {
        state.pointerWindow = under;
        *hitCode = HTCLIENT;
        return state.capture;
    }
    NoteWhereThePointerIs(under, hit);
    state.pointerWindow = under;
    *hitCode = hit;
    return under;
}

}   // namespace

namespace {

// A mouse message with the screen point it happened at (the message's pt).
void PostMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int screenX, int screenY) {
    PostInput(window, message, wParam, lParam);
    state.input.back().pt = POINT{screenX, screenY};
}

struct MousePair {
    UINT client, nonClient;
};
const MousePair MOUSE_PAIRS[] = {
    {WM_MOUSEMOVE, WM_NCMOUSEMOVE},         {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN}, {WM_LBUTTONUP, WM_NCLBUTTONUP},
    {WM_LBUTTONDBLCLK, WM_NCLBUTTONDBLCLK}, {WM_RBUTTONDOWN, WM_NCRBUTTONDOWN}, {WM_RBUTTONUP, WM_NCRBUTTONUP},
    {WM_RBUTTONDBLCLK, WM_NCRBUTTONDBLCLK}, {WM_MBUTTONDOWN, WM_NCMBUTTONDOWN}, {WM_MBUTTONUP, WM_NCMBUTTONUP},
    {WM_MBUTTONDBLCLK, WM_NCMBUTTONDBLCLK},
};

}   // namespace

bool PrepareMouseMessage(MSG* msg) {
    const MousePair* pair = nullptr;
    for (const MousePair& p : MOUSE_PAIRS)
        if (p.client == msg->message || p.nonClient == msg->message) pair = &p;
    if (!pair || LookUpWindow(state.capture) || !LookUpWindow(msg->hwnd)) return true;
    // As Windows does when it hands out a mouse message: the window says what
    // part the pointer is on, and sets the cursor knowing which message comes.
    HWND window = msg->hwnd;
    int hit = AskHitCode(&window, msg->pt.x, msg->pt.y);
    if (!LookUpWindow(window)) return false;
    SendMessageA(window, WM_SETCURSOR, WPARAM(window), MAKELPARAM(hit, pair->client));
    if (!LookUpWindow(window)) return false;
    ShowCursorOver(window);
    if (hit == HTERROR) return false;
    msg->hwnd = window;
    if (hit == HTCLIENT) {
        if (msg->message == pair->nonClient) {
            POINT at = msg->pt;
            ScreenToClient(window, &at);
            msg->message = pair->client;
            msg->wParam = 0;   // the keys held are not known here: none
            msg->lParam = MAKELPARAM(short(at.x), short(at.y));
        }
    } else {
        msg->message = pair->nonClient;
        msg->wParam = WPARAM(hit);
        msg->lParam = MAKELPARAM(short(msg->pt.x), short(msg->pt.y));
    }
    return true;
}

namespace {

LPARAM ClientPosition(HWND window, int screenX, int screenY) {
    POINT point{screenX, screenY};
    ScreenToClient(window, &point);
    return MAKELPARAM(short(point.x), short(point.y));
}

// Whether a press continues the last one into a double-click: the same button
// on the same window, soon enough and near enough.
bool IsDoubleClick(HWND window, int button, unsigned long time, int x, int y) {
    const auto& last = state.lastPress;
    return !last.wasDouble && last.window == window && last.button == UINT(button) &&
           time - last.time <= GetDoubleClickTime() && std::abs(x - last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(y - last.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

}   // namespace

void RoutePointerButton(int screenX, int screenY, int button, bool press, WPARAM keyState, unsigned long time) {
    static const UINT downMessages[] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
    static const UINT upMessages[] = {WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP};
    static const UINT doubleMessages[] = {WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK};
    static const UINT nonClientDown[] = {WM_NCLBUTTONDOWN, WM_NCMBUTTONDOWN, WM_NCRBUTTONDOWN};
    static const UINT nonClientUp[] = {WM_NCLBUTTONUP, WM_NCMBUTTONUP, WM_NCRBUTTONUP};
    if (button < 1 || button > 3) return;
    // SwapMouseButton: the right button is the primary one.
    if (state.buttonsSwapped && button != 2) button = 4 - button;
    int index = button - 1;
    int hit;
    HWND target = PointerTarget(screenX, screenY, &hit, press ? downMessages[index] : upMessages[index]);
    if (!target || hit == HTERROR) return;
    if (press) ActivateOnClick(target);
    WindowRecord* window = LookUpWindow(target);
    if (!window || !IsEnabledForInput(target)) return;
    if (hit != HTCLIENT) {
        PostMouse(target, press ? nonClientDown[index] : nonClientUp[index], WPARAM(hit), MAKELPARAM(screenX, screenY),
                  screenX, screenY);
        return;
    }
    UINT message = upMessages[index];
    if (press) {
        bool isDouble = (ClassOf(window).style & CS_DBLCLKS) && IsDoubleClick(target, button, time, screenX, screenY);
        state.lastPress = {target, UINT(button), time, screenX, screenY, isDouble};
        message = isDouble ? doubleMessages[index] : downMessages[index];
    }
    PostMouse(target, message, keyState, ClientPosition(target, screenX, screenY), screenX, screenY);
}

void RoutePointerWheel(int screenX, int screenY, int delta, WPARAM keyState) {
    // The wheel goes to the window under the pointer, with screen coordinates;
    // DefWindowProcA passes it on to the parent.
    int hit;
    HWND target = PointerTarget(screenX, screenY, &hit, 0);
    if (!target || !IsEnabledForInput(target)) return;
    PostInput(target, WM_MOUSEWHEEL, MAKEWPARAM(keyState, WORD(short(delta))),
              MAKELPARAM(short(screenX), short(screenY)));
}

void RoutePointerMotion(int screenX, int screenY, WPARAM keyState) {
    int hit;
    HWND target = PointerTarget(screenX, screenY, &hit, WM_MOUSEMOVE);
    if (!target || !IsEnabledForInput(target) || hit == HTERROR) return;
    NoteHoverMove(target, screenX, screenY, keyState);
    if (hit == HTCLIENT)
        PostMouse(target, WM_MOUSEMOVE, keyState, ClientPosition(target, screenX, screenY), screenX, screenY);
    else
        PostMouse(target, WM_NCMOUSEMOVE, WPARAM(hit), MAKELPARAM(screenX, screenY), screenX, screenY);
}

void PointerEntered(int screenX, int screenY, WPARAM keyState) {
    // A window that appears under a resting pointer hears of it; a crossing that
    // comes with a move is that move.
    int hit;
    if (WindowAtPoint(screenX, screenY, &hit) != state.pointerWindow) RoutePointerMotion(screenX, screenY, keyState);
}

void PointerLeft() {
    state.pointerWindow = nullptr;
    NoteWhereThePointerIs(nullptr, HTNOWHERE);
}

// TME_HOVER: the pointer rests within the hover rectangle for the hover time;
// a move out of it starts the time again.
void NoteHoverMove(HWND window, int screenX, int screenY, WPARAM keyState) {
    MouseTracking& tracking = state.mouseTracking;
    if (tracking.window != window || !(tracking.flags & TME_HOVER)) return;
    if (std::abs(screenX - tracking.hoverAt.x) <= HOVER_SLACK && std::abs(screenY - tracking.hoverAt.y) <= HOVER_SLACK)
        return;
    StartHover(window, POINT{screenX, screenY}, keyState);
}

void StartHover(HWND window, POINT screen, WPARAM keyState) {
    MouseTracking& tracking = state.mouseTracking;
    tracking.hoverAt = screen;
    SetOwnTimer(HOVER_TIMER, tracking.hoverTime, [window, keyState] {
        KillOwnTimer(HOVER_TIMER);
        MouseTracking& now = state.mouseTracking;
        if (now.window != window || !(now.flags & TME_HOVER) || !LookUpWindow(window)) return;
        now.flags &= ~DWORD(TME_HOVER);
        POINT at = PointerPosition();
        ScreenToClient(window, &at);
        PostMessageA(window, WM_MOUSEHOVER, keyState, MAKELPARAM(short(at.x), short(at.y)));
    });
}

void ForgetInputWindow(HWND window) {
    if (state.capture == window) state.capture = nullptr;
    if (state.pointerWindow == window) state.pointerWindow = nullptr;
    if (state.lastPress.window == window) state.lastPress = {};
    ForgetCaretWindow(window);
}

}   // namespace winx

using namespace winx;

extern "C" {

HWND WINAPI GetCapture(void) { return state.capture; }

HWND WINAPI SetCapture(HWND window) {
    HWND previous = state.capture;
    if (!LookUpWindow(window)) return previous;
    state.capture = window;
    if (previous && previous != window && LookUpWindow(previous))
        SendMessageA(previous, WM_CAPTURECHANGED, 0, LPARAM(window));
    return previous;
}

BOOL WINAPI ReleaseCapture(void) {
    HWND previous = state.capture;
    state.capture = nullptr;
    if (LookUpWindow(previous)) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) { return state.doubleClickTime; }

BOOL WINAPI SetDoubleClickTime(UINT milliseconds) {
    state.doubleClickTime = milliseconds ? milliseconds : 500;
    return TRUE;
}

BOOL WINAPI SwapMouseButton(BOOL swap) {
    BOOL before = state.buttonsSwapped;
    state.buttonsSwapped = swap != FALSE;
    return before;
}

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
    MouseTracking& tracking = state.mouseTracking;
    if (track->dwFlags & TME_QUERY) {
        track->dwFlags = tracking.window ? tracking.flags : 0;
        track->hwndTrack = tracking.window;
        track->dwHoverTime = tracking.hoverTime;
        return TRUE;
    }
    HWND window = track->hwndTrack;
    if (!LookUpWindow(window)) return FALSE;
    DWORD asked = track->dwFlags & (TME_LEAVE | TME_HOVER);
    if (track->dwFlags & TME_CANCEL) {
        if (tracking.window == window) {
            tracking.flags &= ~asked;
            if (!(tracking.flags & TME_HOVER)) KillOwnTimer(HOVER_TIMER);
            if (!tracking.flags) tracking = MouseTracking{};
        }
        return TRUE;
    }
    // Asked while the pointer is not in the window's client area: it has left already.
    POINT at = PointerPosition();
    int hit;
    HWND under = WindowAtPoint(at.x, at.y, &hit);
    if (under != window || hit != HTCLIENT) {
        if (asked & TME_LEAVE) PostMessageA(window, WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    if (tracking.window != window) tracking = MouseTracking{};
    tracking.window = window;
    tracking.flags |= asked;
    UINT hover = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
    tracking.hoverTime = hover;
    if (asked & TME_HOVER) StartHover(window, at, 0);
    return TRUE;
}

HWND WINAPI WindowFromPoint(POINT point) {
    int hit;
    return WindowAtPoint(point.x, point.y, &hit);
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
    WindowRecord* record = LookUpWindow(parent);
    if (!record) return nullptr;
    RECT client{0, 0, record->clientWidth, record->clientHeight};
    if (!Contains(client, point.x, point.y)) return nullptr;
    // Hidden and disabled children count too; the topmost one.
    WindowRecord* found = nullptr;
    for (WindowRecord& child : state.windows)
        if (child.used && child.parent == parent && !child.destroying && Contains(child.rect, point.x, point.y) &&
            (!found || child.stackOrder > found->stackOrder))
            found = &child;
    return found ? found->handle : parent;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = PointerPosition();
    return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
    // Inside the rectangle ClipCursor keeps the pointer in.
    if (state.clipCursor) {
        x = std::clamp(x, int(state.clipRect.left), int(state.clipRect.right) - 1);
        y = std::clamp(y, int(state.clipRect.top), int(state.clipRect.bottom) - 1);
    }
    WarpPointer(x, y);
    return TRUE;
}

BOOL WINAPI ClipCursor(const RECT* rect) {
    if (!rect) {
        state.clipCursor = false;
        ConfinePointer(nullptr);
        return TRUE;
    }
    int width, height;
    ScreenSize(&width, &height);
    RECT clip{std::max(LONG(0), rect->left), std::max(LONG(0), rect->top), std::min(LONG(width), rect->right),
              std::min(LONG(height), rect->bottom)};
    if (clip.right <= clip.left || clip.bottom <= clip.top) return FALSE;
    state.clipCursor = true;
    state.clipRect = clip;
    ConfinePointer(&clip);
    return TRUE;
}

BOOL WINAPI GetClipCursor(LPRECT rect) {
    if (!rect) return FALSE;
    if (state.clipCursor) {
        *rect = state.clipRect;
    } else {
        int width, height;
        ScreenSize(&width, &height);
        *rect = RECT{0, 0, width, height};
    }
    return TRUE;
}

}   // extern "C"
