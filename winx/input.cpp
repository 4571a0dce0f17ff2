// The input router: every pointer event, in screen coordinates, goes to the
// window under the pointer as Windows finds it (the top-level window shown on
// top there, then its topmost visible enabled child), or to the window
// that took the capture with SetCapture. X's own pointer grab from press to
// release is not Windows' capture and plays no part. Events over none of the
// program's windows are dropped. Double-clicks are made here for CS_DBLCLKS
// classes.
#include "internal.h"

#include <cstdlib>
#include <vector>

namespace winx {

static bool Contains(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// A static control without SS_NOTIFY answers HTTRANSPARENT: the mouse goes
// to what lies below it.
static bool TransparentToMouse(const WindowRecord* child) {
    return child->proc == StaticProc && !(child->style & SS_NOTIFY);
}

// The topmost visible, enabled child of `parent` at a point in its client area.
static WindowRecord* ChildAt(HWND parent, int x, int y) {
    WindowRecord* found = nullptr;
    for (WindowRecord& child : state.windows)
        if (child.used && child.parent == parent && child.visible && child.enabled && !child.destroying &&
            !TransparentToMouse(&child) && Contains(child.rect, x, y) &&
            (!found || child.stackOrder > found->stackOrder))
            found = &child;
    return found;
}

// What part of a top-level window a point in window coordinates falls on.
static int NonClientHit(const WindowRecord* window, int x, int y) {
    if (Contains(MenuBarRectOf(window), x, y)) return HTMENU;
    if (Contains(ScrollBarRectOf(window, SB_VERT), x, y)) return HTVSCROLL;
    if (Contains(ScrollBarRectOf(window, SB_HORZ), x, y)) return HTHSCROLL;
    for (int box : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON})
        if (Contains(CaptionBoxOf(window, box), x, y)) return box;
    RECT frame = NonClientThickness(window->style, false);
    if (frame.top > frame.left && y >= frame.left && y < frame.top) return HTCAPTION;
    return HTBORDER;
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

// A click activates its top-level window; a click on a window disabled by a
// modal box brings that box forward instead.
static void ActivateOnClick(HWND window) {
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

// The window a pointer event goes to and what part of it the pointer is on.
static HWND PointerTarget(int screenX, int screenY, int* hitCode) {
    int hit;
    HWND under = WindowAtPoint(screenX, screenY, &hit);
    state.pointerWindow = under;
    if (LookUpWindow(state.capture)) {
        *hitCode = HTCLIENT;
        return state.capture;
    }
    *hitCode = hit;
    return under;
}

static LPARAM ClientPosition(HWND window, int screenX, int screenY) {
    POINT point{screenX, screenY};
    ScreenToClient(window, &point);
    return MAKELPARAM(short(point.x), short(point.y));
}

// Whether a press continues the last one into a double-click: the same button
// on the same window, soon enough and near enough.
static bool IsDoubleClick(HWND window, int button, unsigned long time, int x, int y) {
    const auto& last = state.lastPress;
    return !last.wasDouble && last.window == window && last.button == UINT(button) &&
           time - last.time <= GetDoubleClickTime() && std::abs(x - last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(y - last.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void RoutePointerButton(int screenX, int screenY, int button, bool press, WPARAM keyState, unsigned long time) {
    static const UINT downMessages[] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
    static const UINT upMessages[] = {WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP};
    static const UINT doubleMessages[] = {WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK};
    static const UINT nonClientDown[] = {WM_NCLBUTTONDOWN, WM_NCMBUTTONDOWN, WM_NCRBUTTONDOWN};
    static const UINT nonClientUp[] = {WM_NCLBUTTONUP, WM_NCMBUTTONUP, WM_NCRBUTTONUP};
    if (button < 1 || button > 3) return;
    int index = button - 1;
    int hit;
    HWND target = PointerTarget(screenX, screenY, &hit);
    if (!target) return;
    if (press) ActivateOnClick(target);
    WindowRecord* window = LookUpWindow(target);
    if (!window || !IsEnabledForInput(target)) return;
    if (hit != HTCLIENT) {
        PostInput(target, press ? nonClientDown[index] : nonClientUp[index], WPARAM(hit), MAKELPARAM(screenX, screenY));
        return;
    }
    UINT message = upMessages[index];
    if (press) {
        bool isDouble = (ClassOf(window).style & CS_DBLCLKS) && IsDoubleClick(target, button, time, screenX, screenY);
        state.lastPress = {target, UINT(button), time, screenX, screenY, isDouble};
        message = isDouble ? doubleMessages[index] : downMessages[index];
    }
    PostInput(target, message, keyState, ClientPosition(target, screenX, screenY));
}

void RoutePointerWheel(int screenX, int screenY, int delta, WPARAM keyState) {
    // The wheel goes to the window under the pointer, with screen coordinates;
    // DefWindowProcA passes it on to the parent.
    int hit;
    HWND target = PointerTarget(screenX, screenY, &hit);
    if (!target || !IsEnabledForInput(target)) return;
    PostInput(target, WM_MOUSEWHEEL, MAKEWPARAM(keyState, WORD(short(delta))), MAKELPARAM(short(screenX), short(screenY)));
}

void RoutePointerMotion(int screenX, int screenY, WPARAM keyState) {
    int hit;
    HWND target = PointerTarget(screenX, screenY, &hit);
    if (!target || !IsEnabledForInput(target)) return;
    if (hit == HTCLIENT) PostInput(target, WM_MOUSEMOVE, keyState, ClientPosition(target, screenX, screenY));
    else PostInput(target, WM_NCMOUSEMOVE, WPARAM(hit), MAKELPARAM(screenX, screenY));
}

void PointerEntered(int screenX, int screenY, WPARAM keyState) {
    // A window that appears under a resting pointer hears of it; a crossing that
    // comes with a move is that move.
    int hit;
    if (WindowAtPoint(screenX, screenY, &hit) != state.pointerWindow) RoutePointerMotion(screenX, screenY, keyState);
}

void PointerLeft() { state.pointerWindow = nullptr; }

void ForgetInputWindow(HWND window) {
    if (state.capture == window) state.capture = nullptr;
    if (state.pointerWindow == window) state.pointerWindow = nullptr;
    if (state.lastPress.window == window) state.lastPress = {};
    ForgetCaretWindow(window);
}

}  // namespace winx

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

UINT WINAPI GetDoubleClickTime(void) { return 500; }

}  // extern "C"
