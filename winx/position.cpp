// Window and client rectangles: the one mapping between them (style + menu bar),
// screen coordinates, SetWindowPos, and the size changes X reports.
#include "internal.h"

#include <algorithm>

namespace winx {

RECT NonClientThickness(DWORD style, bool menuBar, DWORD exStyle) {
    // Child windows have a border at most (the built-in controls draw their
    // edges inside), and no menu bar.
    if (style & WS_CHILD) {
        int border = (style & WS_BORDER) ? BORDER_WIDTH : 0;
        return RECT{border, border, border, border};
    }
    // As Windows adds them up: a sizing frame, or else a dialog frame (which a
    // caption brings), or else a border; the extended edges; the caption.
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = FRAME_WIDTH;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = FIXED_FRAME_WIDTH;
    else if (style & WS_BORDER)
        frame = BORDER_WIDTH;
    if (exStyle & WS_EX_CLIENTEDGE) frame += CLIENT_EDGE_WIDTH;
    if (exStyle & WS_EX_STATICEDGE) frame += BORDER_WIDTH;
    RECT thickness{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION) thickness.top += CAPTION_HEIGHT;
    if (menuBar) thickness.top += MENU_BAR_HEIGHT;
    return thickness;
}

RECT ClientRectOf(DWORD style, bool menuBar, const RECT& window, DWORD exStyle) {
    RECT t = NonClientThickness(style, menuBar, exStyle);
    RECT client{window.left + t.left, window.top + t.top, window.right - t.right, window.bottom - t.bottom};
    // A top-level window's own scroll bars lie inside the frame, at the right and
    // the bottom. A child's are not drawn by winx: its X window is its client
    // area, and the list box draws its bar inside it.
    if (!(style & WS_CHILD) && (style & WS_VSCROLL)) client.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (!(style & WS_CHILD) && (style & WS_HSCROLL)) client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

RECT WindowRectOf(DWORD style, bool menuBar, const RECT& client, DWORD exStyle) {
    RECT t = NonClientThickness(style, menuBar, exStyle);
    return RECT{client.left - t.left, client.top - t.top, client.right + t.right, client.bottom + t.bottom};
}

RECT ClientRectOf(const WindowRecord* window) {
    RECT own{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return ClientRectOf(window->style, window->menuBar, own, window->exStyle);
}

// The strip right above the client area: with a caption the client area starts at 50 and the bar
// runs from 30 to 50.
RECT MenuBarRectOf(const WindowRecord* window) {
    if (!window->menuBar || window->parent) return RECT{0, 0, 0, 0};
    RECT client = ClientRectOf(window);
    return RECT{client.left, client.top - MENU_BAR_HEIGHT, client.right, client.top};
}

// WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a plain
// bit test would accept a window that has just a border.
bool ManagerDrawsFrame(const WindowRecord* window) {
    return state.windowManager && !window->parent && (window->style & WS_CAPTION) == WS_CAPTION;
}

RECT WholeRectOf(const WindowRecord* window, const RECT& rect) {
    if (!ManagerDrawsFrame(window)) return rect;
    // The manager's frame and caption stand in for the fixed ones; the whole
    // window keeps the menu bar strip and the client area.
    RECT t = NonClientThickness(window->style, false);
    return RECT{rect.left + t.left, rect.top + t.top, rect.right - t.right, rect.bottom - t.bottom};
}

// Undoes WholeRectOf. Both must use the same thickness, without the menu bar, or a window would
// creep on each round trip.
RECT WindowRectOfWhole(const WindowRecord* window, const RECT& whole) {
    if (!ManagerDrawsFrame(window)) return whole;
    RECT t = NonClientThickness(window->style, false);
    return RECT{whole.left - t.left, whole.top - t.top, whole.right + t.right, whole.bottom + t.bottom};
}

// Adds up the offsets through the chain of parents. A captioned window at 100, 100 has its client
// origin at 104, 130; a borderless child at 10, 10 in it has 114, 140.
POINT ClientOriginOnScreen(const WindowRecord* window) {
    RECT client = ClientRectOf(window);
    POINT origin{window->rect.left + client.left, window->rect.top + client.top};
    if (const WindowRecord* parent = LookUpWindow(window->parent)) {
        POINT base = ClientOriginOnScreen(parent);
        origin.x += base.x;
        origin.y += base.y;
    }
    return origin;
}

RECT WindowRectOnScreen(const WindowRecord* window) {
    RECT rect = window->rect;
    if (const WindowRecord* parent = LookUpWindow(window->parent)) {
        POINT base = ClientOriginOnScreen(parent);
        OffsetRect(&rect, base.x, base.y);
    }
    return rect;
}

namespace {

void UpdateClientSize(WindowRecord* window) {
    RECT client = ClientRectOf(window);
    window->clientWidth = client.right - client.left;
    window->clientHeight = client.bottom - client.top;
}

}   // namespace

WINDOWPOS PositionOf(WindowRecord* window, UINT flags) {
    WINDOWPOS pos{};
    pos.hwnd = window->handle;
    pos.x = window->rect.left;
    pos.y = window->rect.top;
    pos.cx = window->rect.right - window->rect.left;
    pos.cy = window->rect.bottom - window->rect.top;
    pos.flags = flags;
    return pos;
}

// Callers store the new rectangle first, because PositionOf reads it from the record. The
// background is erased between the two messages, so what a program draws in WM_WINDOWPOSCHANGED is
// not wiped by it.
void SendPositionChange(WindowRecord* window, UINT flags, bool repaint) {
    HWND hwnd = window->handle;
    WINDOWPOS pos = PositionOf(window, flags);
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!(window = LookUpWindow(hwnd))) return;
    if (repaint) {
        InvalidateWhole(window, true);
        EraseNow(window);
        if (!LookUpWindow(hwnd)) return;
    }
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

// The client position WM_MOVE reports: screen coordinates for a top-level window,
// the parent's client coordinates for a child.
LPARAM MovePosition(const WindowRecord* window) {
    RECT client = ClientRectOf(window);
    // A captioned window at 100, 100 reports 104 in the low word and 130 in the high word.
    return MAKELPARAM(window->rect.left + client.left, window->rect.top + client.top);
}

MINMAXINFO AskMinMaxInfo(WindowRecord* window) {
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    // A maximised window's sizing frame lies just off the screen, as on Windows.
    int frame = (window->style & WS_THICKFRAME) ? FRAME_WIDTH : 0;
    MINMAXINFO info{};
    info.ptMaxSize = POINT{screenWidth + 2 * frame, screenHeight + 2 * frame};
    info.ptMaxPosition = POINT{-frame, -frame};
    info.ptMinTrackSize = POINT{MIN_TRACK_WIDTH, MIN_TRACK_HEIGHT};
    info.ptMaxTrackSize = info.ptMaxSize;
    HWND hwnd = window->handle;
    SendMessageA(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&info));
    if ((window = LookUpWindow(hwnd))) {
        window->minTrack = info.ptMinTrackSize;
        window->maxTrack = info.ptMaxTrackSize;
    }
    return info;
}

// Moves or sizes a window as SetWindowPos does, and as Windows does it for a
// change the user made with the frame (`fromX`: X has the window there
// already): WM_WINDOWPOSCHANGING, whose record the window may change (its
// DefWindowProc keeps to the window's limits), WM_NCCALCSIZE for a new size,
// the new rectangle, a repaint where the class asks for one, and
// WM_WINDOWPOSCHANGED, from which DefWindowProc reports WM_MOVE and WM_SIZE.
void ChangePosition(WindowRecord* window, const RECT& rect, UINT flags, bool fromX) {
    HWND hwnd = window->handle;
    RECT old = window->rect;
    RECT oldClient = ClientRectOf(window);
    OffsetRect(&oldClient, old.left, old.top);
    WINDOWPOS pos{
        hwnd, nullptr, int(rect.left), int(rect.top), int(rect.right - rect.left), int(rect.bottom - rect.top), flags};
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!(window = LookUpWindow(hwnd))) return;
    RECT wanted = old;
    if (!(pos.flags & SWP_NOMOVE)) OffsetRect(&wanted, pos.x - old.left, pos.y - old.top);
    if (!(pos.flags & SWP_NOSIZE)) {
        wanted.right = wanted.left + std::max(0, pos.cx);
        wanted.bottom = wanted.top + std::max(0, pos.cy);
    }
    bool moved = wanted.left != old.left || wanted.top != old.top;
    bool sized =
        wanted.right - wanted.left != old.right - old.left || wanted.bottom - wanted.top != old.bottom - old.top;
    SetWindowRectangle(window, wanted);
    if (sized) {
        NCCALCSIZE_PARAMS calc{};
        calc.rgrc[0] = wanted;
        calc.rgrc[1] = old;
        calc.rgrc[2] = oldClient;
        calc.lppos = &pos;
        SendMessageA(hwnd, WM_NCCALCSIZE, TRUE, LPARAM(&calc));
        if (!(window = LookUpWindow(hwnd))) return;
    }
    // X is asked for the place unless it has the window there already.
    bool asX = fromX && wanted.left == rect.left && wanted.top == rect.top && wanted.right == rect.right &&
               wanted.bottom == rect.bottom;
    if (!asX)
        MoveXWindow(window);
    else if (sized)
        FitClientXWindow(window);
    if (sized && ((ClassOf(window).style & (CS_HREDRAW | CS_VREDRAW)) || window->parent)) {
        InvalidateWhole(window, true);
        EraseNow(window);
        if (!(window = LookUpWindow(hwnd))) return;
    }
    const UINT SAME = SWP_NOMOVE | SWP_NOCLIENTMOVE | SWP_NOSIZE | SWP_NOCLIENTSIZE;
    pos.flags =
        (pos.flags & ~SAME) | (moved ? 0 : SWP_NOMOVE | SWP_NOCLIENTMOVE) | (sized ? 0 : SWP_NOSIZE | SWP_NOCLIENTSIZE);
    pos.x = wanted.left;
    pos.y = wanted.top;
    pos.cx = wanted.right - wanted.left;
    pos.cy = wanted.bottom - wanted.top;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

void TopLevelMoved(WindowRecord* window, const RECT& rect) {
    HWND hwnd = window->handle;
    const RECT& old = window->rect;
    bool moved = rect.left != old.left || rect.top != old.top;
    bool sized = rect.right - rect.left != old.right - old.left || rect.bottom - rect.top != old.bottom - old.top;
    if (!moved && !sized) return;
    if (window->minimized) {
        // An icon's place: the window keeps its size for its restore.
        SetWindowRectangle(window, rect);
        if (sized) FitClientXWindow(window);
        if (moved) SendMessageA(hwnd, WM_MOVE, 0, MovePosition(window));
        return;
    }
    UINT unchanged = (moved ? 0 : SWP_NOMOVE | SWP_NOCLIENTMOVE) | (sized ? 0 : SWP_NOSIZE | SWP_NOCLIENTSIZE);
    ChangePosition(window, rect, SWP_NOZORDER | SWP_NOACTIVATE | unchanged, true);
}

void SetMenuBarPresent(WindowRecord* window, bool present) {
    if (window->parent || window->menuBar == present) return;
    window->menuBar = present;
    FrameChanged(window, 0);
}

void FrameChanged(WindowRecord* window, UINT clientUnchanged) {
    HWND hwnd = window->handle;
    UpdateClientSize(window);
    FitClientXWindow(window);
    PaintNonClient(window);
    if (!window->sizeSent) return;
    InvalidateWhole(window, true);
    // As SetWindowPos(SWP_FRAMECHANGED) does it: the frame is asked again for
    // the client area, which has moved or changed its size.
    WINDOWPOS pos = PositionOf(
        window, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | clientUnchanged);
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!(window = LookUpWindow(hwnd))) return;
    NCCALCSIZE_PARAMS calc{};
    calc.rgrc[0] = window->rect;
    calc.lppos = &pos;
    SendMessageA(hwnd, WM_NCCALCSIZE, TRUE, LPARAM(&calc));
    if (LookUpWindow(hwnd)) SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

void MinimizedChanged(WindowRecord* window, bool minimized) {
    if (window->minimized == minimized) return;
    window->minimized = minimized;
    HWND hwnd = window->handle;
    if (minimized) {
        SendMessageA(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        // A minimised window is no longer the active one: the next window is, or none.
        if (state.active == hwnd) {
            HWND next = NextActiveWindow(hwnd);
            WindowRecord* other = LookUpWindow(next);
            ActivateWindow(other && !other->minimized ? next : nullptr);
        }
    } else {
        InvalidateWhole(window, true);
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->clientWidth, window->clientHeight));
    }
}

// Changes the record alone. Moving the X window and telling the program is left to the caller.
void SetWindowRectangle(WindowRecord* window, const RECT& rect) {
    window->rect = rect;
    UpdateClientSize(window);
}

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !rect) return FALSE;
    *rect = RECT{0, 0, record->minimized ? 0 : record->clientWidth, record->minimized ? 0 : record->clientHeight};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !rect) return FALSE;
    *rect = WindowRectOnScreen(record);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !point) return FALSE;
    POINT origin = ClientOriginOnScreen(record);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !point) return FALSE;
    POINT origin = ClientOriginOnScreen(record);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    // As on Windows, the scroll bars are not counted.
    *rect = WindowRectOf(style & ~(WS_VSCROLL | WS_HSCROLL), menu != FALSE, *rect, exStyle);
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL WINAPI SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    RECT old = record->rect;
    RECT rect = old;
    if (!(flags & SWP_NOMOVE)) OffsetRect(&rect, x - old.left, y - old.top);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(0, width);
        rect.bottom = rect.top + std::max(0, height);
    }
    bool moved = rect.left != old.left || rect.top != old.top;
    bool sized = rect.right - rect.left != old.right - old.left || rect.bottom - rect.top != old.bottom - old.top;
    if (moved || sized) {
        UINT unchanged = (moved ? 0 : SWP_NOMOVE | SWP_NOCLIENTMOVE) | (sized ? 0 : SWP_NOSIZE | SWP_NOCLIENTSIZE);
        ChangePosition(record, rect, unchanged | (flags & ~UINT(SWP_SHOWWINDOW | SWP_HIDEWINDOW)), false);
        if (!(record = LookUpWindow(window))) return TRUE;
    }
    if (!(flags & SWP_NOZORDER)) {
        if (record->parent)
            record->stackOrder = state.nextStackOrder++;
        else
            BringToTop(window);
        RaiseXWindow(record);
    }
    if ((flags & SWP_SHOWWINDOW) && !record->visible) {
        ShowRecord(record);
        AwaitExposure(window);
    } else if ((flags & SWP_HIDEWINDOW) && record->visible)
        HideRecord(record);
    return TRUE;
}

// Leaves the stacking alone. With repaint set the whole window is invalidated even if nothing
// moved; the painting itself waits for the message loop.
BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    BOOL result = SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (result && repaint) InvalidateRect(window, nullptr, TRUE);
    return result;
}

int WINAPI GetSystemMetrics(int index) {
    int width, height;
    ScreenSize(&width, &height);
    switch (index) {
    case SM_CXSCREEN: return width;
    case SM_CYSCREEN: return height;
    case SM_CYCAPTION: return CAPTION_HEIGHT;
    case SM_CXBORDER:
    case SM_CYBORDER: return BORDER_WIDTH;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME: return 3;
    case SM_CYMENU: return MENU_BAR_HEIGHT;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME: return FRAME_WIDTH;
    case SM_CXPADDEDBORDER: return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_SWAPBUTTON: return state.buttonsSwapped;
    case SM_MOUSEPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_MOUSEWHEELPRESENT: return 1;
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return DrawingMetric(index);
    }
}

}   // extern "C"
