// The window tree: handles, creation and destruction, showing and hiding,
// enabling, texts and window longs.
#include "internal.h"
#include "dialog.h"

#include <algorithm>

namespace winx {

// Keeps the window table and carries each window from creation through showing, hiding and
// enabling to destruction, with X windows following along. The code works on the shared `state`
// and finds records by handle. A sent message runs a window procedure that may destroy the window,
// so functions keep the HWND across a send and look the record up again before using it.
// CreateWindowExA fills a slot, sends the creation messages and leaves showing to ShowWindow;
// DestroyWindow sends the last messages and frees the slot. The state lives on the heap, so no
// static destructor ends it at exit.
State& state = *new State();

// A handle holds its kind from bit 48 up, its generation from bit 24 and its slot plus one in the
// low 24 bits. Low bits of 3 mean slot 2; low bits of 0 name no slot, so a null handle gives -1
// whatever the kind.
long HandleSlot(const void* handle, HandleKind kind) {
    uint64_t value = reinterpret_cast<uintptr_t>(handle);
    if ((value >> 48) != kind) return -1;
    uint64_t slotPlusOne = value & 0xFFFFFF;
    if (slotPlusOne == 0) return -1;
    return long(slotPlusOne - 1);
}

uint32_t HandleGeneration(const void* handle) {
    return uint32_t((reinterpret_cast<uintptr_t>(handle) >> 24) & GENERATION_MASK);
}

WindowRecord* LookUpWindow(HWND window) { return LookUpRecord(state.windows, window, KIND_WINDOW); }

// A window may be known by either of two X ids, and both lead to its record. Zero is turned away
// first, or it would match a record that holds zero in one of them.
WindowRecord* LookUpWindow(::Window xwindow) {
    if (xwindow == 0) return nullptr;
    for (WindowRecord& record : state.windows)
        if (record.used && (record.xwindow == xwindow || record.xwhole == xwindow)) return &record;
    return nullptr;
}

// Climbs parents but not owners, so a button in an owned dialog gives the dialog, not the dialog's
// owner. A top-level window gives itself; an unknown handle gives null.
HWND TopLevelOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    while (record && record->parent) {
        window = record->parent;
        record = LookUpWindow(window);
    }
    return record ? window : nullptr;
}

// One disabled or dying ancestor shuts off everything below it, which IsWindowEnabled, looking at
// the window's own flag, does not tell.
bool IsEnabledForInput(HWND window) {
    for (WindowRecord* record = LookUpWindow(window); record; record = LookUpWindow(record->parent))
        if (!record->enabled || record->destroying) return false;
    return window != nullptr;
}

void ReleaseControlStates() {
    for (WindowRecord& window : state.windows) window.control.reset();
}

namespace {

void FreeWindowSlot(WindowRecord* window) {
    // Saved before the record is reset and raised by one after, so the next window in this slot
    // gets another handle: slot 5 at generation 2 is next handed out at generation 3.
    uint32_t generation = window->generation;
    *window = WindowRecord();
    window->generation = generation + 1;
}

// Sends the messages Windows sends while a window is created; false when the
// window procedure refused the creation.
bool SendCreateMessages(WindowRecord* window, CREATESTRUCTA* create) {
    HWND hwnd = window->handle;
    bool overlapped = !(window->style & (WS_POPUP | WS_CHILD));
    // An overlapped window is asked for its size limits ahead of WM_NCCREATE, and gets its first
    // WM_SIZE and WM_MOVE from ShowRecord rather than here.
    if (overlapped) {
        AskMinMaxInfo(window);
        if (!(window = LookUpWindow(hwnd))) return false;
    }
    // A refusal here leaves createSent false, so the DestroyWindow that follows skips WM_DESTROY.
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, LPARAM(create))) return false;
    if (!(window = LookUpWindow(hwnd))) return false;
    // Set before WM_CREATE goes out, so that a window destroyed by its own WM_CREATE handler still
    // gets WM_DESTROY.
    window->createSent = true;
    NCCALCSIZE_PARAMS calc{};
    calc.rgrc[0] = window->rect;
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&calc.rgrc[0]));
    if (SendMessageA(hwnd, WM_CREATE, 0, LPARAM(create)) == -1) {
        // The handler may have destroyed the window and then returned -1, hence the lookup before
        // the flag is taken back.
        if ((window = LookUpWindow(hwnd))) window->createSent = false;
        return false;
    }
    if (!(window = LookUpWindow(hwnd))) return false;
    if (!overlapped) {
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->clientWidth, window->clientHeight));
        if (!(window = LookUpWindow(hwnd))) return false;
        SendMessageA(hwnd, WM_MOVE, 0, MovePosition(window));
        // Tells ShowRecord that the first size and position have been sent, so that showing a
        // popup or child does not repeat them.
        if ((window = LookUpWindow(hwnd))) window->sizeSent = true;
    }
    return true;
}

}   // namespace

void ShowRecord(WindowRecord* window) {
    HWND hwnd = window->handle;
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(window = LookUpWindow(hwnd))) return;
    window->visible = true;
    window->style |= WS_VISIBLE;
    // Showing moves and sizes nothing; the first show of an overlapped window
    // brings its first WM_SIZE and WM_MOVE after WM_WINDOWPOSCHANGED, from
    // ShowWindow itself (so even when the window procedure keeps
    // WM_WINDOWPOSCHANGED from DefWindowProcA).
    bool first = !window->sizeSent;
    // Set before the messages below, so that a nested show from one of their handlers does not
    // take itself for the first; `first` keeps the old answer for this call.
    window->sizeSent = true;
    WINDOWPOS pos = PositionOf(window, SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE);
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!(window = LookUpWindow(hwnd))) return;
    InvalidateWhole(window, true);
    MapXWindow(window, true);
    if (!window->parent) BringToTop(hwnd);   // X maps it on top of the others
    // Children are never activated by being shown, and a disabled top-level window appears without
    // taking the activation.
    if (!window->parent && IsEnabledForInput(hwnd)) ActivateWindow(hwnd);
    if ((window = LookUpWindow(hwnd))) EraseNow(window);
    pos.flags |= SWP_NOZORDER | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE;
    if (LookUpWindow(hwnd)) SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
    if (!first || !(window = LookUpWindow(hwnd))) return;
    SendMessageA(hwnd, WM_SIZE, window->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                 MAKELPARAM(window->clientWidth, window->clientHeight));
    if ((window = LookUpWindow(hwnd))) SendMessageA(hwnd, WM_MOVE, 0, MovePosition(window));
}

void HideRecord(WindowRecord* window) {
    HWND hwnd = window->handle;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (!(window = LookUpWindow(hwnd))) return;
    // Cleared before the position messages and the change of activation, so handlers that ask
    // IsWindowVisible already get FALSE.
    window->visible = false;
    window->style &= ~DWORD(WS_VISIBLE);
    SendPositionChange(window, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    if (!(window = LookUpWindow(hwnd))) return;
    MapXWindow(window, false);
    if (state.active == hwnd) ActivateWindow(NextActiveWindow(hwnd));
    FocusLeavesWindow(hwnd);
}

// The window counts as its own descendant here, unlike in IsChild.
bool IsSelfOrDescendant(HWND ancestor, HWND window) {
    for (WindowRecord* record = LookUpWindow(window); record; record = LookUpWindow(record->parent))
        if (record->handle == ancestor) return true;
    return false;
}

}   // namespace winx

using namespace winx;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    ClassRecord* cls = FindClass(className);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // A child needs a living parent; a top-level window may be given none.
    if ((style & WS_CHILD) && !LookUpWindow(parent)) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }

    size_t slot = FreeSlot(state.windows, 1);   // slot 0 is the desktop
    WindowRecord* window = &state.windows[slot];
    window->used = true;
    window->handle = MakeHandle<HWND>(KIND_WINDOW, slot, window->generation);
    window->classIndex = int(cls - state.classes.data());
    // The procedure and its form are copied into the window, which SetWindowLongPtrW can later
    // mark as wide without touching the class.
    window->proc = cls->proc;
    window->procUnicode = cls->unicode;
    window->instance = instance;
    window->extra.assign(size_t(cls->windowExtraBytes), 0);
    window->unicode = cls->unicode || state.wideCreation;
    // CreateWindowExW sets this flag for one window. It is cleared before any message is sent, or
    // windows made by this one's WM_CREATE handler would become wide too.
    state.wideCreation = false;
    window->style = style;
    window->exStyle = exStyle;
    window->text = windowName ? windowName : "";
    window->enabled = !(style & WS_DISABLED);
    window->stackOrder = state.nextStackOrder++;
    // The menu argument has two meanings: for a child it is the control's number, which GetDlgItem
    // searches for; otherwise it is a menu.
    if (style & WS_CHILD) {
        window->parent = parent;
        window->id = int(reinterpret_cast<intptr_t>(menu));
    } else {
        // An owner is a top-level window: when a button is passed as parent, the window at the top
        // of the button's chain becomes the owner.
        window->owner = LookUpWindow(parent) ? TopLevelOf(parent) : nullptr;
    }
    // A default x decides y as well, and a default width decides the height, whatever was passed
    // for them: CW_USEDEFAULT with y 30 gives 100, 100.
    if (x == CW_USEDEFAULT) x = y = 100;
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    // A top-level window takes hMenu or its class menu; the client rectangle and
    // the X windows follow from it.
    AttachCreationMenu(window, *cls, menu);
    SetWindowRectangle(window, RECT{x, y, x + width, y + height});
    HWND hwnd = window->handle;

    // No creation message has been sent yet, so the slot is simply freed without a WM_NCDESTROY.
    if (!CreateXWindow(window)) {
        FreeWindowSlot(window);
        return nullptr;
    }
    ApplyCursor(window);
    if (!window->parent) BringToTop(hwnd);

    // The handlers see the position and size after defaults were filled in, such as 100 and 640,
    // but the parent and menu just as the caller passed them.
    CREATESTRUCTA create{};
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = LONG(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    if (!SendCreateMessages(window, &create)) {
        // Refused by WM_NCCREATE or WM_CREATE, the window hears only WM_NCDESTROY
        // (the children it made meanwhile go as any children do).
        if (LookUpWindow(hwnd)) DestroyWindow(hwnd);
        return nullptr;
    }
    window = LookUpWindow(hwnd);
    if (!window) return nullptr;
    if (style & WS_CHILD) SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, window->id), LPARAM(hwnd));
    if (style & WS_VISIBLE) {
        if (!(window = LookUpWindow(hwnd))) return nullptr;
        // ShowRecord sets the bit again together with `visible`. Until then the style reads as
        // hidden, so a WM_SHOWWINDOW handler finds the window not yet visible.
        window->style &= ~DWORD(WS_VISIBLE);
        ShowWindow(hwnd, SW_SHOW);
    }
    // The show messages may have destroyed the window, and the caller must not get a dead handle.
    return LookUpWindow(hwnd) ? hwnd : nullptr;
}

BOOL WINAPI IsWindow(HWND window) { return LookUpWindow(window) != nullptr; }

// The window and all its parents must be visible: a shown button in a hidden dialog gives FALSE.
// Owners do not count.
BOOL WINAPI IsWindowVisible(HWND window) {
    for (WindowRecord* record = LookUpWindow(window); record; record = LookUpWindow(record->parent))
        if (!record->visible) return FALSE;
    return LookUpWindow(window) != nullptr;
}

BOOL WINAPI IsIconic(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->minimized;
}

BOOL WINAPI IsWindowEnabled(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->enabled;
}

BOOL WINAPI EnableWindow(HWND window, BOOL enable) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    // The answer is the state before the call: enabling a disabled window gives TRUE. When nothing
    // changes, no message is sent.
    BOOL wasDisabled = !record->enabled;
    if (bool(enable) == record->enabled) return wasDisabled;
    record->enabled = enable != FALSE;
    if (enable)
        record->style &= ~DWORD(WS_DISABLED);
    else
        record->style |= WS_DISABLED;
    if (!enable) {
        HWND focus = state.focus;
        // The focus is dropped if it is on the window itself, at any depth below it when it is
        // top-level, or on a window whose GetParent is this one.
        if (focus && (focus == window || TopLevelOf(focus) == window || GetParent(focus) == window)) SetFocus(nullptr);
        // Disabling ends what the window has going on, a menu or a capture, before WM_ENABLE.
        SendMessageA(window, WM_CANCELMODE, 0, 0);
    }
    SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    InvalidateRect(window, nullptr, TRUE);
    return wasDisabled;
}

BOOL WINAPI ShowWindow(HWND window, int command) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    BOOL wasVisible = record->visible;
    switch (command) {
    case SW_HIDE:
        if (record->visible) HideRecord(record);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!record->visible) ShowRecord(record);
        // ShowRecord sends messages, so the record is fetched again. For a child, minimizing does
        // no more than show it.
        if ((record = LookUpWindow(window)) && !record->parent) {
            MinimizedChanged(record, true);
            if ((record = LookUpWindow(window))) MapXWindow(record, false);
        }
        break;
    case SW_MAXIMIZE:
        if (!record->visible) ShowRecord(record);
        // Maximizing twice must do nothing the second time, or restoreRect would be overwritten
        // with the maximized rectangle and the old size lost.
        if ((record = LookUpWindow(window)) && !record->parent && !record->maximized) {
            // The work area is the screen: the frame goes past its edges, as on Windows.
            int width, height;
            ScreenSize(&width, &height);
            RECT frame = NonClientThickness(record->style, false);
            record->restoreRect = record->rect;
            record->maximized = true;
            // With a frame 4 wide at left, right and bottom on a 1920 by 1080 screen, the window
            // goes to -4, -4 with size 1928 by 1088. The top uses frame.left, not frame.top, so a
            // caption is not pushed off the screen.
            SetWindowPos(window, nullptr, -frame.left, -frame.left, width + frame.left + frame.right,
                         height + frame.left + frame.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case SW_RESTORE:
        if (!record->visible) ShowRecord(record);
        // One call undoes one state, the minimized one first; restoreRect is used only for a
        // window that is not minimized.
        if ((record = LookUpWindow(window)) && record->minimized) {
            MapXWindow(record, true);
            MinimizedChanged(record, false);
            // Restoring activates the window.
            if ((record = LookUpWindow(window)) && !record->parent && IsEnabledForInput(window)) ActivateWindow(window);
        } else if (record && record->maximized) {
            record->maximized = false;
            RECT back = record->restoreRect;
            SetWindowPos(window, nullptr, back.left, back.top, back.right - back.left, back.bottom - back.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    default:
        if (!record->visible) ShowRecord(record);
        break;
    }
    if (!wasVisible) AwaitExposure(window);
    return wasVisible;
}

BOOL WINAPI DestroyWindow(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    // The desktop in slot 0 cannot be destroyed, and a handler that calls DestroyWindow again on a
    // window already going gets FALSE instead of a second round.
    if (!record || record->destroying || record == &state.windows[0]) return FALSE;
    record->destroying = true;

    // Windows owned by this one go first (message boxes over a main window).
    std::vector<HWND> owned;
    // Handles are gathered before any window is destroyed, since each destruction runs handlers
    // and changes the table being walked.
    for (WindowRecord& other : state.windows)
        if (other.used && !other.destroying && other.owner == window) owned.push_back(other.handle);
    for (HWND other : owned) DestroyWindow(other);
    if (!(record = LookUpWindow(window))) return TRUE;

    // Hidden first: the focus moves to the parent, the activation to another window.
    if (record->visible) MapXWindow(record, false);
    if (state.active == window) ActivateWindow(NextActiveWindow(window));
    FocusLeavesWindow(window);
    ForgetInputWindow(window);

    // The parent hears WM_DESTROY before its children do, and WM_NCDESTROY after they are gone.
    // The children are collected after this message, so those its handler made are included.
    if ((record = LookUpWindow(window)) && record->createSent) SendMessageA(window, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    for (WindowRecord& other : state.windows)
        if (other.used && other.parent == window) children.push_back(other.handle);
    for (HWND child : children) DestroyWindow(child);
    SendMessageA(window, WM_NCDESTROY, 0, 0);

    // Cleaned up after the last message, so that timers and posted messages a handler started
    // during WM_DESTROY or WM_NCDESTROY go too.
    KillWindowTimers(window);
    DropWindowMessages(window);
    std::erase(state.zOrder, window);
    if (state.focus == window) state.focus = nullptr;
    HMENU menu = nullptr;   // the window's menu goes with it
    if ((record = LookUpWindow(window))) {
        // Read before the slot is reset, and destroyed after it. For a child no menu is taken
        // along.
        menu = record->parent ? nullptr : record->menu;
        // The GL context is let go before the DC it draws on is released. The null test keeps a
        // window without a DC from matching when nothing is current.
        if (state.currentDc && state.currentDc == record->dc) wglMakeCurrent(nullptr, nullptr);
        ReleaseWindowDc(record);
        // Must come before FreeWindowSlot, which wipes the X ids kept in the record.
        DestroyXWindow(record);
        FreeWindowSlot(record);
    }
    if (menu) DestroyMenu(menu);
    return TRUE;
}

HWND WINAPI GetParent(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    // A top-level window answers with its owner, or null if it has none, so a result here does not
    // prove the window is a child.
    return record->parent ? record->parent : record->owner;
}

BOOL WINAPI IsChild(HWND parent, HWND window) {
    // Looks at any depth but stops at the top-level window; owned windows are not children, nor is
    // a window its own child.
    for (WindowRecord* record = LookUpWindow(window); record && record->parent; record = LookUpWindow(record->parent))
        if (record->parent == parent) return TRUE;
    return FALSE;
}

// Null while the table is still empty; the desktop takes slot 0, which CreateWindowExA leaves
// alone.
HWND WINAPI GetDesktopWindow(void) { return state.windows.empty() ? nullptr : state.windows[0].handle; }

int WINAPI GetDlgCtrlID(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->parent ? record->id : 0;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    // Searches direct children only, not theirs. When two share a number, the one in the lower
    // slot is returned.
    for (WindowRecord& record : state.windows)
        if (record.used && record.parent == dialog && record.id == id) return record.handle;
    return nullptr;
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
    if (!LookUpWindow(window)) return FALSE;
    // The text goes through the window procedure, which may treat it in its own way; a null text
    // is sent as an empty one.
    return BOOL(SendMessageA(window, WM_SETTEXT, 0, LPARAM(text ? text : "")));
}

int WINAPI GetWindowTextA(HWND window, LPSTR text, int maxCount) {
    if (!LookUpWindow(window) || !text || maxCount <= 0) return 0;
    return int(SendMessageA(window, WM_GETTEXT, WPARAM(maxCount), LPARAM(text)));
}

int WINAPI GetWindowTextLengthA(HWND window) {
    if (!LookUpWindow(window)) return 0;
    return int(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index) { return WindowLong(window, index, sizeof(LONG_PTR)); }

// SetWindowLongPtrW also comes through here, then marks the window wide if the new procedure was
// stored.
LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    return SetWindowLongOf(window, index, value, sizeof(LONG_PTR), false);
}

// The name is not looked at: every call, from GetModuleHandleW too, gives the same instance
// handle.
HMODULE WINAPI GetModuleHandleA(LPCSTR) { return MakeHandle<HMODULE>(KIND_INSTANCE, 0, 0); }

}   // extern "C"
