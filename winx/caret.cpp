// The caret: one for the program, in the client area of the window that made
// it, shown by inverting its rectangle on the screen and blinking by a timer of
// winx's own. It starts hidden; ShowCaret and HideCaret count, as on Windows,
// and the window's painting (BeginPaint to EndPaint) takes it off the screen
// so that the program draws under it.
#include "internal.h"

namespace winx {

namespace {

const HBITMAP GREY_CARET = reinterpret_cast<HBITMAP>(1);

bool Visible(const CaretState& caret) { return caret.window && caret.hideCount == 0 && !caret.painting; }

// Inverts the caret's rectangle: on when it was off, off when it was on.
void Toggle() {
    CaretState& caret = state.caret;
    WindowRecord* window = LookUpWindow(caret.window);
    if (!window) return;
    RECT area{caret.at.x, caret.at.y, caret.at.x + caret.width, caret.at.y + caret.height};
    InvertClientRect(window, area, caret.grey);
    caret.drawn = !caret.drawn;
}

void TakeOff() {
    if (state.caret.drawn) Toggle();
}

// Shown now when it may be, and blinking from now on.
void Restart() {
    CaretState& caret = state.caret;
    KillOwnTimer(CARET_TIMER);
    if (!Visible(caret)) return;
    if (!caret.drawn) Toggle();
    SetOwnTimer(CARET_TIMER, caret.blinkTime, [] {
        if (Visible(state.caret)) Toggle();
    });
}

}   // namespace

void CaretPaintStarts(HWND window) {
    CaretState& caret = state.caret;
    if (caret.window != window || caret.painting) return;
    TakeOff();
    caret.painting = true;
    KillOwnTimer(CARET_TIMER);
}

void CaretPaintEnds(HWND window) {
    CaretState& caret = state.caret;
    if (caret.window != window || !caret.painting) return;
    caret.painting = false;
    Restart();
}

void ForgetCaretWindow(HWND window) {
    if (state.caret.window != window) return;
    KillOwnTimer(CARET_TIMER);
    UINT blinkTime = state.caret.blinkTime;
    state.caret = CaretState{};
    state.caret.blinkTime = blinkTime;
}

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI CreateCaret(HWND window, HBITMAP bitmap, int width, int height) {
    if (!LookUpWindow(window)) return FALSE;
    DestroyCaret();
    CaretState& caret = state.caret;
    caret.window = window;
    caret.grey = bitmap == GREY_CARET;
    // A bitmap of the program's gives its size; 0 for width or height, the border's.
    BITMAP picture;
    if (bitmap && bitmap != GREY_CARET && GetObjectA(bitmap, sizeof picture, &picture) == sizeof picture) {
        width = picture.bmWidth;
        height = picture.bmHeight;
    }
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    caret.at = POINT{0, 0};
    caret.hideCount = 1;
    caret.drawn = false;
    caret.painting = false;
    return TRUE;
}

BOOL WINAPI DestroyCaret(void) {
    if (!state.caret.window) return FALSE;
    TakeOff();
    ForgetCaretWindow(state.caret.window);
    return TRUE;
}

BOOL WINAPI SetCaretPos(int x, int y) {
    CaretState& caret = state.caret;
    if (!caret.window) return FALSE;
    if (caret.at.x == x && caret.at.y == y) return TRUE;
    TakeOff();
    caret.at = POINT{x, y};
    Restart();
    return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT point) {
    if (!point || !state.caret.window) return FALSE;
    *point = state.caret.at;
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND window) {
    CaretState& caret = state.caret;
    if (!caret.window || (window && window != caret.window)) return FALSE;
    if (caret.hideCount == 0) return TRUE;
    if (--caret.hideCount == 0) Restart();
    return TRUE;
}

BOOL WINAPI HideCaret(HWND window) {
    CaretState& caret = state.caret;
    if (!caret.window || (window && window != caret.window)) return FALSE;
    if (caret.hideCount++ == 0) {
        TakeOff();
        KillOwnTimer(CARET_TIMER);
    }
    return TRUE;
}

UINT WINAPI GetCaretBlinkTime(void) { return state.caret.blinkTime; }

BOOL WINAPI SetCaretBlinkTime(UINT milliseconds) {
    if (milliseconds == 0) return FALSE;
    state.caret.blinkTime = milliseconds;
    if (state.caret.drawn || Visible(state.caret)) Restart();
    return TRUE;
}

}   // extern "C"
