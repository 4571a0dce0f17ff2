// The keyboard focus, the active window and the Z-order list of top-level
// windows that decides which window is activated when another goes away.
#include "internal.h"

#include <algorithm>

namespace winx {

void BringToTop(HWND window) {
    std::erase(state.zOrder, window);
    state.zOrder.insert(state.zOrder.begin(), window);
}

namespace {

// Takes the focus away from a window without giving it to another one.
void DropFocus() {
    HWND previous = state.focus;
    state.focus = nullptr;
    if (LookUpWindow(previous)) SendMessageA(previous, WM_KILLFOCUS, 0, 0);
}

}   // namespace

// Makes a top-level window the active one (null: none of the program's), with
// the messages Windows sends.
void ActivateWindow(HWND window) {
    if (window == state.active) return;
    HWND previous = state.active;
    state.active = window;
    if (WindowRecord* left = LookUpWindow(previous)) {
        // WM_ACTIVATE's high word tells whether the window is minimised.
        WORD minimized = left->minimized;
        SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, minimized), LPARAM(window));
        if (!window) SendMessageA(previous, WM_ACTIVATEAPP, FALSE, 0);
    }
    // The focus belongs to the active window: leaving it, the focus goes too.
    if (state.focus && state.active == window && (!window || !IsSelfOrDescendant(window, state.focus))) DropFocus();
    if (!window || state.active != window) return;
    if (!previous) SendMessageA(window, WM_ACTIVATEAPP, TRUE, 0);
    // The active window comes to the top, in the Z-order list and on the screen,
    // so that the router's hit-testing sees what X shows.
    BringToTop(window);
    if (WindowRecord* record = LookUpWindow(window)) RaiseXWindow(record);
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
    WindowRecord* record = LookUpWindow(window);
    WORD minimized = record && record->minimized;
    SendMessageA(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, minimized), LPARAM(previous));
    record = LookUpWindow(window);
    if (record && record->mapped) SetXFocus(record);
}

// The window to activate once the active one goes away: its owner if that can
// take input, otherwise the topmost visible enabled top-level window.
HWND NextActiveWindow(HWND leaving) {
    WindowRecord* record = LookUpWindow(leaving);
    if (record && LookUpWindow(record->owner) && IsEnabledForInput(record->owner) && IsWindowVisible(record->owner))
        return record->owner;
    for (HWND candidate : state.zOrder) {
        WindowRecord* other = LookUpWindow(candidate);
        if (other && candidate != leaving && other->visible && other->enabled && !other->destroying) return candidate;
    }
    return nullptr;
}

// A window that has the focus, or holds the window that has it, is hidden or
// destroyed: the focus moves to its nearest parent that can take it, and a
// top-level window takes it away altogether.
void FocusLeavesWindow(HWND window) {
    if (!state.focus || !IsSelfOrDescendant(window, state.focus)) return;
    for (WindowRecord* parent = LookUpWindow(window); parent && (parent = LookUpWindow(parent->parent));)
        if (IsEnabledForInput(parent->handle) && IsWindowVisible(parent->handle)) {
            SetFocus(parent->handle);
            return;
        }
    DropFocus();
}

}   // namespace winx

using namespace winx;

extern "C" {

HWND WINAPI GetFocus(void) { return state.focus; }
HWND WINAPI GetActiveWindow(void) { return state.active; }

HWND WINAPI SetFocus(HWND window) {
    HWND before = state.focus;
    if (window && !LookUpWindow(window)) return nullptr;
    if (window && !IsEnabledForInput(window)) return nullptr;
    if (window == before) return before;
    // Focusing a window of another top-level window activates that one first,
    // which may already move the focus (to the top-level window itself).
    if (window && TopLevelOf(window) != state.active) ActivateWindow(TopLevelOf(window));
    HWND previous = state.focus;
    if (window == previous) return before;
    state.focus = window;
    if (LookUpWindow(previous)) SendMessageA(previous, WM_KILLFOCUS, WPARAM(window), 0);
    if (window && state.focus == window) SendMessageA(window, WM_SETFOCUS, WPARAM(previous), 0);
    return before;
}

HWND WINAPI GetForegroundWindow(void) { return state.active; }

BOOL WINAPI SetForegroundWindow(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || record == &state.windows[0]) return FALSE;
    HWND top = TopLevelOf(window);
    if (!IsEnabledForInput(top)) return FALSE;
    ActivateWindow(top);
    // A window manager is asked to give the window the focus and bring it forward.
    if ((record = LookUpWindow(top))) RequestXActivation(record);
    return TRUE;
}

HWND WINAPI SetActiveWindow(HWND window) {
    HWND previous = state.active;
    WindowRecord* record = LookUpWindow(window);
    if (!record || record->parent || !IsEnabledForInput(window)) return nullptr;
    ActivateWindow(window);
    return previous;
}

}   // extern "C"
