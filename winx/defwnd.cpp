// DefWindowProcA, and the non-client area winx draws itself: the frame and
// caption when no window manager decorates the window, and the menu bar strip.
#include "internal.h"

#include <algorithm>
#include <cstring>

namespace winx {

RECT CaptionBoxOf(const WindowRecord* window, int hit) {
    // As on Windows: the close box comes with the system menu, the other two
    // with either of WS_MINIMIZEBOX and WS_MAXIMIZEBOX.
    const RECT none{0, 0, 0, 0};
    if (window->parent || ManagerDrawsFrame(window) || !(window->style & WS_SYSMENU)) return none;
    RECT frame = NonClientThickness(window->style, false);
    if (frame.top <= frame.left) return none;
    int height = frame.top - frame.left - 6, width = height + 2, top = frame.left + 3;
    int right = window->rect.right - window->rect.left - frame.right - 2;
    if (hit == HTCLOSE) return RECT{right - width, top, right, top + height};
    if (!(window->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) return none;
    right -= width + 2;
    if (hit == HTMAXBUTTON) return RECT{right - width, top, right, top + height};
    right -= width;
    if (hit == HTMINBUTTON) return RECT{right - width, top, right, top + height};
    return none;
}

namespace {

// A box the style lacks is drawn, and stays, disabled.
bool CaptionBoxEnabled(const WindowRecord* window, int hit) {
    if (hit == HTCLOSE) return !(ClassOf(window).style & CS_NOCLOSE);
    return (window->style & (hit == HTMAXBUTTON ? WS_MAXIMIZEBOX : WS_MINIMIZEBOX)) != 0;
}

void PaintCaptionBoxes(WindowRecord* window) {
    for (int hit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}) {
        RECT box = CaptionBoxOf(window, hit);
        if (box.right <= box.left) continue;
        CaptionGlyph glyph = hit == HTCLOSE       ? CaptionGlyph::Close
                             : hit == HTMINBUTTON ? CaptionGlyph::Minimise
                             : window->maximized  ? CaptionGlyph::Restore
                                                  : CaptionGlyph::Maximise;
        const auto& held = state.captionBox;
        DrawCaptionBox(window, box, glyph, held.window == window->handle && held.hit == hit && held.pushed,
                       CaptionBoxEnabled(window, hit));
    }
}

// DefWindowProcA's press on a caption box: the box follows the pointer, pushed
// while it is over it, until the button goes up; released over the box, it
// sends its system command.
void TrackCaptionBox(HWND hwnd, int hit) {
    WindowRecord* window = LookUpWindow(hwnd);
    if (!window || !CaptionBoxEnabled(window, hit)) return;
    state.captionBox = {hwnd, hit, true};
    PaintNonClient(window);
    SetCapture(hwnd);
    bool released = false;
    POINT at{};
    RunModalLoop([&] { return released || !LookUpWindow(hwnd) || GetCapture() != hwnd; },
                 [&](MSG& msg) {
                     // Input the router placed before the capture was taken is still
                     // non-client input, with screen coordinates.
                     bool client = msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP;
                     if (!client && msg.message != WM_NCMOUSEMOVE && msg.message != WM_NCLBUTTONUP) return false;
                     WindowRecord* record = LookUpWindow(hwnd);
                     if (!record || msg.hwnd != hwnd) return true;
                     at = POINT{short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))};
                     if (client) ClientToScreen(hwnd, &at);
                     RECT box = CaptionBoxOf(record, hit), onScreen = WindowRectOnScreen(record);
                     OffsetRect(&box, onScreen.left, onScreen.top);
                     bool over = at.x >= box.left && at.x < box.right && at.y >= box.top && at.y < box.bottom;
                     released = msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP;
                     if (over != state.captionBox.pushed) {
                         state.captionBox.pushed = over;
                         PaintNonClient(record);
                     }
                     return true;
                 });
    bool chosen = released && state.captionBox.pushed;
    state.captionBox = {};
    if (GetCapture() == hwnd) ReleaseCapture();
    if (!(window = LookUpWindow(hwnd))) return;
    PaintNonClient(window);
    if (!chosen) return;
    WPARAM command = hit == HTCLOSE       ? SC_CLOSE
                     : hit == HTMINBUTTON ? SC_MINIMIZE
                     : window->maximized  ? SC_RESTORE
                                          : SC_MAXIMIZE;
    SendMessageA(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(at.x, at.y));
}

}   // namespace

namespace {

// SC_MOVE and SC_SIZE with the mouse: the window follows the pointer until the
// button goes up. `hit` is HTCAPTION, or the edge or corner (HTLEFT ...
// HTBOTTOMRIGHT). A window manager's own frame moves and sizes by itself; this
// serves winx's frames and client areas that answer HTCAPTION.
void TrackMoveSize(HWND hwnd, int hit, POINT start) {
    WindowRecord* window = LookUpWindow(hwnd);
    if (!window || window->parent || window->maximized || window->minimized) return;
    const RECT original = window->rect;
    bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    const int minWidth = 2 * FRAME_WIDTH + 3 * CAPTION_HEIGHT, minHeight = 2 * FRAME_WIDTH + CAPTION_HEIGHT;
    SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    SetCapture(hwnd);
    bool released = false;
    RunModalLoop([&] { return released || !LookUpWindow(hwnd) || GetCapture() != hwnd; },
                 [&](MSG& msg) {
                     bool client = msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP;
                     if (!client && msg.message != WM_NCMOUSEMOVE && msg.message != WM_NCLBUTTONUP) return false;
                     if (msg.hwnd != hwnd) return true;
                     // Where the pointer was on the screen: the client coordinates
                     // of moves queued before the window moved would mislead.
                     POINT at = msg.pt;
                     int dx = at.x - start.x, dy = at.y - start.y;
                     RECT rect = original;
                     if (hit == HTCAPTION) OffsetRect(&rect, dx, dy);
                     if (left) rect.left = std::min(rect.left + dx, LONG(rect.right - minWidth));
                     if (right) rect.right = std::max(rect.right + dx, LONG(rect.left + minWidth));
                     if (top) rect.top = std::min(rect.top + dy, LONG(rect.bottom - minHeight));
                     if (bottom) rect.bottom = std::max(rect.bottom + dy, LONG(rect.top + minHeight));
                     SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
                     if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) released = true;
                     return true;
                 });
    if (GetCapture() == hwnd) ReleaseCapture();
    if (LookUpWindow(hwnd)) SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// DefWindowProcA's WM_SETCURSOR: a child's parent may set it first; then the
// class cursor in the client area, the sizing arrows on a sizing frame's edges,
// the arrow elsewhere.
LRESULT SetCursorForHit(WindowRecord* window, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = window->handle;
    if (window->parent && (window->style & WS_CHILD) && SendMessageA(window->parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    if (!(window = LookUpWindow(hwnd))) return FALSE;
    int hit = short(LOWORD(lParam));
    LPCSTR shape = IDC_ARROW;
    switch (hit) {
    case HTCLIENT: {
        HCURSOR cursor = ClassOf(window).cursor;
        if (!cursor) return FALSE;
        SetCursor(cursor);
        return TRUE;
    }
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    case HTERROR: return FALSE;
    default: break;
    }
    SetCursor(LoadCursorA(nullptr, shape));
    return TRUE;
}

}   // namespace

void PaintNonClient(WindowRecord* window) {
    if (!window->xwhole || window->parent || !window->mapped) return;
    RECT menu = MenuBarRectOf(window);
    if (!ManagerDrawsFrame(window)) {
        RECT whole{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
        RECT client = ClientRectOf(window);
        RECT inner{client.left, menu.bottom > menu.top ? menu.top : client.top, client.right, client.bottom};
        // The frame around the caption, menu and client area, in the face colour.
        FillWholeRect(window, RECT{0, 0, whole.right, inner.top}, FACE_COLOUR);
        FillWholeRect(window, RECT{0, inner.top, inner.left, whole.bottom}, FACE_COLOUR);
        FillWholeRect(window, RECT{inner.right, inner.top, whole.right, whole.bottom}, FACE_COLOUR);
        FillWholeRect(window, RECT{inner.left, inner.bottom, inner.right, whole.bottom}, FACE_COLOUR);
        RECT thickness = NonClientThickness(window->style, false);
        if (thickness.top > thickness.left) {
            DrawCaption(window, RECT{thickness.left, thickness.left, whole.right - thickness.right, thickness.top},
                        state.active == window->handle);
            PaintCaptionBoxes(window);
        }
    }
    PaintScrollBars(window);
    if (menu.bottom > menu.top) {
        RECT whole = WholeRectOf(window, window->rect);
        OffsetRect(&menu, window->rect.left - whole.left, window->rect.top - whole.top);
        PaintMenuBarItems(window, menu);
    }
}

}   // namespace winx

using namespace winx;

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return 0;
    if (MenuKeyOrClick(window, message, wParam, lParam)) return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCHITTEST: return HitTestWindow(record, short(LOWORD(lParam)), short(HIWORD(lParam)));
    case WM_SETCURSOR: return SetCursorForHit(record, wParam, lParam);
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCLOSE || wParam == HTMINBUTTON || wParam == HTMAXBUTTON) TrackCaptionBox(window, int(wParam));
        if (wParam == HTCAPTION)
            SendMessageA(window, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
        else if (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT)
            SendMessageA(window, WM_SYSCOMMAND, SC_SIZE + (wParam - HTLEFT + WMSZ_LEFT), lParam);
        if (wParam == HTVSCROLL || wParam == HTHSCROLL)
            TrackScrollBar(window, wParam == HTVSCROLL ? SB_VERT : SB_HORZ,
                           POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (HIWORD(lParam) & KF_ALTDOWN)) {
            HWND top = TopLevelOf(window);
            WindowRecord* topRecord = LookUpWindow(top);
            if (topRecord && !(ClassOf(topRecord).style & CS_NOCLOSE)) PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessageA(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(window, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        case SC_KEYMENU: StartMenuFromKey(window, char(lParam)); break;
        case SC_SCREENSAVE: LetScreenSaverStart(); break;
        case SC_MOVE:
        case SC_SIZE: {
            // From a press (lParam the screen point): the caption moves, an edge or corner sizes.
            int hit = (wParam & 0xFFF0) == SC_MOVE ? HTCAPTION : int(wParam & 0x000F) - WMSZ_LEFT + HTLEFT;
            if ((wParam & 0x000F) && (hit == HTCAPTION || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)))
                TrackMoveSize(window, hit, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
            break;
        }
        default: break;
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        // The class brush: a brush, a stock object or a system colour (COLOR_x + 1).
        HBRUSH brush = ClassOf(record).background;
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (!brush || !LookUpDc(dc)) return 0;
        // The client area in the DC's logical units, whatever its mapping.
        RECT client{0, 0, record->clientWidth, record->clientHeight};
        DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
        record->erasedWithClassBrush = true;
        return ::FillRect(dc, &client, brush) ? 1 : 0;
    }
    case WM_WINDOWPOSCHANGING: {
        // A new size asks the window for its limits and keeps to them.
        WINDOWPOS* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        DWORD style = record->style;
        if (!pos || (pos->flags & SWP_NOSIZE) || (!(style & WS_THICKFRAME) && (style & (WS_POPUP | WS_CHILD))))
            return 0;
        MINMAXINFO info = AskMinMaxInfo(record);
        pos->cx = std::min(pos->cx, int(info.ptMaxTrackSize.x));
        pos->cy = std::min(pos->cy, int(info.ptMaxTrackSize.y));
        if (!(style & WS_MINIMIZE)) {
            pos->cx = std::max(pos->cx, int(info.ptMinTrackSize.x));
            pos->cy = std::max(pos->cy, int(info.ptMinTrackSize.y));
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        // The move first, then the size, as Windows reports a change of place.
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        UINT flags = pos->flags;
        // A changed frame moves and sizes the client area unless told it did not.
        bool frame = flags & SWP_FRAMECHANGED;
        if (!(flags & SWP_NOMOVE) || (frame && !(flags & SWP_NOCLIENTMOVE)))
            SendMessageA(window, WM_MOVE, 0, MovePosition(record));
        if ((record = LookUpWindow(window)) && (!(flags & SWP_NOSIZE) || (frame && !(flags & SWP_NOCLIENTSIZE))))
            SendMessageA(window, WM_SIZE, record->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                         MAKELPARAM(record->clientWidth, record->clientHeight));
        return 0;
    }
    case WM_CANCELMODE:
        CancelMenu(window);
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    case WM_NCACTIVATE: PaintNonClient(record); return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !record->minimized) SetFocus(window);
        return 0;
    case WM_SETTEXT:
        record->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        SetXWindowText(record);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam) return 0;
        size_t count = std::min(record->text.size(), size_t(wParam) - 1);
        memcpy(reinterpret_cast<char*>(lParam), record->text.data(), count);
        reinterpret_cast<char*>(lParam)[count] = '\0';
        return LRESULT(count);
    }
    case WM_GETTEXTLENGTH: return LRESULT(record->text.size());
    case WM_RBUTTONUP: {
        // The shortcut menu's request follows the release of the right button.
        POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
        ClientToScreen(window, &at);
        SendMessageA(window, WM_CONTEXTMENU, WPARAM(window), MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_NCRBUTTONUP: SendMessageA(window, WM_CONTEXTMENU, WPARAM(window), lParam); return 0;
    case WM_CONTEXTMENU:
        // A child that shows no menu of its own passes the request to its parent.
        return record->parent ? SendMessageA(record->parent, message, wParam, lParam) : 0;
    case WM_MOUSEWHEEL:
        // A child that does not use the wheel passes it to its parent.
        return record->parent ? SendMessageA(record->parent, message, wParam, lParam) : 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return LRESULT(COLOR_3DFACE + 1);
    default: return 0;
    }
}

}   // extern "C"
