// DefWindowProcA, and the non-client area winx draws itself: the frame and
// caption when no window manager decorates the window, and the menu bar strip.
#include "internal.h"

#include <algorithm>
#include <cstring>

namespace winx {

// The strip between the caption and the client area; the menu code draws the
// bar's items into it.
void PaintMenuBar(WindowRecord* window, const RECT& strip) { PaintMenuBarItems(window, strip); }

// Paints only mapped top-level windows that have a whole window. With a window manager's frame
// around it, only the menu strip is left to draw.
void PaintNonClient(WindowRecord* window) {
    if (!window->xwhole || window->parent || !window->mapped) return;
    RECT menu = MenuBarRectOf(window);
    if (!ManagerDrawsFrame(window)) {
        RECT whole{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
        RECT client = ClientRectOf(window);
        // The part the frame must leave alone: the client area, extended upwards over the menu
        // strip when there is one.
        RECT inner{client.left, menu.bottom > menu.top ? menu.top : client.top, client.right, client.bottom};
        // The frame around the caption, menu and client area, in the face colour.
        FillWholeRect(window, RECT{0, 0, whole.right, inner.top}, FACE_COLOUR);
        // The side bands start below the top band, and the bottom band fits between them, so the
        // four fills never overlap.
        FillWholeRect(window, RECT{0, inner.top, inner.left, whole.bottom}, FACE_COLOUR);
        FillWholeRect(window, RECT{inner.right, inner.top, whole.right, whole.bottom}, FACE_COLOUR);
        FillWholeRect(window, RECT{inner.left, inner.bottom, inner.right, whole.bottom}, FACE_COLOUR);
        RECT thickness = NonClientThickness(window->style, false);
        // A top thicker than the left side means there is a caption above the client area. With
        // left 3 and top 22 the bar covers rows 3 to 21.
        if (thickness.top > thickness.left)
            DrawCaption(window, RECT{thickness.left, thickness.left, whole.right - thickness.right, thickness.top},
                        state.active == window->handle);
    }
    if (menu.bottom > menu.top) {
        RECT whole = WholeRectOf(window, window->rect);
        // The strip is measured from the corner of window->rect, but drawing is relative to the
        // whole window, which may start elsewhere. With rect.left 100 and whole.left 96 the strip
        // moves right by 4.
        OffsetRect(&menu, window->rect.left - whole.left, window->rect.top - whole.top);
        PaintMenuBar(window, menu);
    }
}

}  // namespace winx

using namespace winx;

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return 0;
    // The menu code sees every message first; one it handles never reaches the switch.
    if (MenuKeyOrClick(window, message, wParam, lParam)) return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam tells that Alt is down. The close request is posted, not sent, so this
        // key message is finished before the window can go away.
        if (wParam == VK_F4 && (lParam & (1L << 29))) {
            HWND top = TopLevelOf(window);
            WindowRecord* topRecord = LookUpWindow(top);
            if (topRecord && !(ClassOf(topRecord).style & CS_NOCLOSE))
                PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_SYSCOMMAND:
        // Windows reserves the low four bits of wParam for itself, so they are masked off before
        // comparing.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessageA(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        case SC_KEYMENU: StartMenuFromKey(window, char(lParam)); break;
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
        HBRUSH brush = ClassOf(record).background;
        if (!brush) return 0;
        // A class brush may be a system colour number plus one, so one is taken off here. Any
        // value other than COLOR_WINDOW + 1 paints the face colour.
        int index = int(reinterpret_cast<intptr_t>(brush)) - 1;
        Colour colour = index == COLOR_WINDOW ? Colour{255, 255, 255} : FACE_COLOUR;
        FillRect(record, 0, 0, record->clientWidth, record->clientHeight, colour);
        return 1;
    }
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!(pos->flags & SWP_NOSIZE))
            SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(record->clientWidth, record->clientHeight));
        // The WM_SIZE handler is program code and may destroy the window, so the record is looked
        // up again before it is used for WM_MOVE.
        if ((record = LookUpWindow(window)) && !(pos->flags & SWP_NOMOVE))
            SendMessageA(window, WM_MOVE, 0, MovePosition(record));
        return 0;
    }
    case WM_CANCELMODE:
        CancelMenu(window);
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    case WM_NCACTIVATE:
        // The caption colour comes from state.active, which must therefore be up to date before
        // this message is sent.
        PaintNonClient(record);
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !record->minimized) SetFocus(window);
        return 0;
    case WM_SETTEXT:
        record->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        SetXWindowText(record);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam) return 0;
        // wParam counts the terminator too: a buffer of 5 receives "Oeff" from "Oeffnen", and the
        // result is 4.
        size_t count = std::min(record->text.size(), size_t(wParam) - 1);
        memcpy(reinterpret_cast<char*>(lParam), record->text.data(), count);
        reinterpret_cast<char*>(lParam)[count] = '\0';
        return LRESULT(count);
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(record->text.size());
    case WM_MOUSEWHEEL:
        // A child that does not use the wheel passes it to its parent.
        return record->parent ? SendMessageA(record->parent, message, wParam, lParam) : 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return LRESULT(COLOR_3DFACE + 1);
    default:
        return 0;
    }
}

}  // extern "C"
