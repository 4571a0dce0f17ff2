// Window classes, the window table, creation and destruction, showing, positions,
// texts, focus, activation and DefWindowProcA.
#include "internal.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace winx {

State state;

long HandleSlot(const void* handle, HandleKind kind) {
    uint64_t value = reinterpret_cast<uintptr_t>(handle);
    if ((value >> 48) != kind) return -1;
    uint64_t slotPlusOne = value & 0xFFFFFF;
    if (slotPlusOne == 0) return -1;
    return long(slotPlusOne - 1);
}

uint32_t HandleGeneration(const void* handle) {
    return uint32_t((reinterpret_cast<uintptr_t>(handle) >> 24) & 0xFFFFFF);
}

WindowRecord* LookUpWindow(HWND window) { return LookUpRecord(state.windows, window, KIND_WINDOW); }

WindowRecord* LookUpWindow(::Window xwindow) {
    if (xwindow == 0) return nullptr;
    for (WindowRecord& record : state.windows)
        if (record.used && record.xwindow == xwindow) return &record;
    return nullptr;
}

HWND TopLevelOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    while (record && record->parent) {
        window = record->parent;
        record = LookUpWindow(window);
    }
    return record ? window : nullptr;
}

bool IsEnabledForInput(HWND window) {
    for (WindowRecord* record = LookUpWindow(window); record; record = LookUpWindow(record->parent))
        if (!record->enabled || record->destroying) return false;
    return window != nullptr;
}

static bool HasCaptionOrFrame(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME) || (style & WS_DLGFRAME);
}

void NonClientMetrics(DWORD style, bool hasMenu, RECT* frame) {
    // Fixed metrics: a 4-pixel frame, a 26-pixel caption above the client area and
    // a 20-pixel menu bar below the caption.
    *frame = RECT{0, 0, 0, 0};
    if (!(style & WS_CHILD) && HasCaptionOrFrame(style)) {
        *frame = RECT{4, 30, 4, 4};
    } else if (style & WS_BORDER) {
        *frame = RECT{1, 1, 1, 1};
    }
    if (hasMenu && !(style & WS_CHILD)) frame->top += 20;
}

// ---- Classes -------------------------------------------------------------------
ClassRecord* FindClass(const char* name) {
    if (!name) return nullptr;
    for (ClassRecord& record : state.classes)
        if (strcasecmp(record.name.c_str(), name) == 0) return &record;
    return nullptr;
}

static ATOM AddClass(const char* name, UINT style, WNDPROC proc, HICON icon, HBRUSH background,
                     const char* menuName, bool builtIn) {
    if (!name || !proc || FindClass(name)) return 0;
    ClassRecord record;
    record.name = name;
    record.style = style;
    record.proc = proc;
    record.icon = icon;
    record.background = background;
    if (menuName && !IS_INTRESOURCE(menuName)) record.menuName = menuName;
    record.builtIn = builtIn;
    state.classes.push_back(record);
    return ATOM(0xC000 + state.classes.size() - 1);
}

int RegisterBuiltInClass(const char* name, WNDPROC proc, UINT style) {
    return AddClass(name, style, proc, nullptr, nullptr, nullptr, true);
}

void RegisterBuiltInClasses() {
    RegisterBuiltInClass("button", ButtonProc, CS_DBLCLKS);
    RegisterBuiltInClass("static", StaticProc, 0);
    RegisterMessageBoxClass();
    RegisterBuiltInClass("edit", EditProc, CS_DBLCLKS);
    RegisterBuiltInClass("listbox", ListBoxProc, CS_DBLCLKS);
    RegisterFileDialogClass();
}

}  // namespace winx

using namespace winx;

extern "C" {

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass) {
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXA)) return 0;
    return AddClass(windowClass->lpszClassName, windowClass->style, windowClass->lpfnWndProc,
                    windowClass->hIcon, windowClass->hbrBackground, windowClass->lpszMenuName, false);
}

ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass) {
    if (!windowClass) return 0;
    return AddClass(windowClass->lpszClassName, windowClass->style, windowClass->lpfnWndProc,
                    windowClass->hIcon, windowClass->hbrBackground, windowClass->lpszMenuName, false);
}

}  // extern "C"

namespace winx {

// ---- Creation ----------------------------------------------------------------------
static void ComputeClientSize(WindowRecord* window) {
    RECT frame;
    NonClientMetrics(window->style, false, &frame);
    window->clientWidth = std::max(0L, long(window->outer.right - window->outer.left - frame.left - frame.right));
    window->clientHeight = std::max(0L, long(window->outer.bottom - window->outer.top - frame.top - frame.bottom));
}

static void FreeWindowSlot(WindowRecord* window) {
    uint32_t generation = window->generation;
    *window = WindowRecord();
    window->generation = generation + 1;
}

// Sends the messages Windows sends while a window is created; false when the
// window procedure refused the creation.
static bool SendCreateMessages(WindowRecord* window, CREATESTRUCTA* create) {
    HWND hwnd = window->handle;
    bool overlapped = !(window->style & (WS_POPUP | WS_CHILD));
    if (overlapped) {
        MINMAXINFO info{};
        int screenWidth, screenHeight;
        ScreenSize(&screenWidth, &screenHeight);
        info.ptMaxSize = POINT{screenWidth, screenHeight};
        info.ptMaxTrackSize = POINT{screenWidth, screenHeight};
        SendMessageA(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&info));
    }
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, LPARAM(create))) return false;
    if (!LookUpWindow(hwnd)) return false;
    NCCALCSIZE_PARAMS calc{};
    calc.rgrc[0] = window->outer;
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&calc.rgrc[0]));
    if (SendMessageA(hwnd, WM_CREATE, 0, LPARAM(create)) == -1) return false;
    window = LookUpWindow(hwnd);
    if (!window) return false;
    if (!overlapped) {
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->clientWidth, window->clientHeight));
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(window->outer.left, window->outer.top));
        window->sizeSent = true;
    }
    return true;
}

}  // namespace winx

extern "C" {

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                            int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                            LPVOID param) {
    ClassRecord* cls = FindClass(className);
    if (!cls) return nullptr;
    if ((style & WS_CHILD) && !LookUpWindow(parent)) return nullptr;

    size_t slot = FreeSlot(state.windows, 1);   // slot 0 is the desktop
    WindowRecord* window = &state.windows[slot];
    window->used = true;
    window->handle = MakeHandle<HWND>(KIND_WINDOW, slot, window->generation);
    window->classIndex = int(cls - state.classes.data());
    window->proc = cls->proc;
    window->style = style;
    window->exStyle = exStyle;
    window->text = windowName ? windowName : "";
    window->enabled = !(style & WS_DISABLED);
    if (style & WS_CHILD) {
        window->parent = parent;
        window->id = int(reinterpret_cast<intptr_t>(menu));
    } else {
        window->owner = LookUpWindow(parent) ? TopLevelOf(parent) : nullptr;
    }
    if (x == CW_USEDEFAULT) x = y = 100;
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    window->outer = RECT{x, y, x + width, y + height};
    ComputeClientSize(window);
    HWND hwnd = window->handle;

    if (!CreateXWindow(window)) {
        FreeWindowSlot(window);
        return nullptr;
    }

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
        if (LookUpWindow(hwnd)) DestroyWindow(hwnd);
        return nullptr;
    }
    window = LookUpWindow(hwnd);
    if (!window) return nullptr;
    if (style & WS_CHILD) SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, window->id), LPARAM(hwnd));
    if (style & WS_VISIBLE) {
        window->style &= ~DWORD(WS_VISIBLE);
        ShowWindow(hwnd, SW_SHOW);
    }
    return hwnd;
}

BOOL WINAPI IsWindow(HWND window) { return LookUpWindow(window) != nullptr; }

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
    BOOL wasDisabled = !record->enabled;
    if (bool(enable) == record->enabled) return wasDisabled;
    record->enabled = enable != FALSE;
    if (enable) record->style &= ~DWORD(WS_DISABLED);
    else record->style |= WS_DISABLED;
    if (!enable) {
        HWND focus = state.focus;
        if (focus && (focus == window || TopLevelOf(focus) == window || GetParent(focus) == window)) SetFocus(nullptr);
        if (state.capture == window) ReleaseCapture();
    }
    SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    InvalidateRect(window, nullptr, TRUE);
    return wasDisabled;
}

}  // extern "C"

namespace winx {

// Makes a top-level window the active one, with the messages Windows sends.
void ActivateWindow(HWND window) {
    if (window == state.active) return;
    HWND previous = state.active;
    if (LookUpWindow(previous)) {
        SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), LPARAM(window));
    }
    if (!previous) SendMessageA(window, WM_ACTIVATEAPP, TRUE, 0);
    state.active = window;
    if (!window) return;
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), LPARAM(previous));
    WindowRecord* record = LookUpWindow(window);
    if (record && record->mapped) SetXFocus(record);
}

// Finds a window to activate once the active one goes away: its owner if it can
// take input, otherwise any other visible enabled top-level window.
static HWND NextActiveWindow(HWND leaving) {
    WindowRecord* record = LookUpWindow(leaving);
    if (record && LookUpWindow(record->owner) && IsEnabledForInput(record->owner)) return record->owner;
    for (WindowRecord& other : state.windows)
        if (other.used && other.handle != leaving && !other.parent && other.visible && other.enabled &&
            !other.destroying && &other != &state.windows[0])
            return other.handle;
    return nullptr;
}

void ClientSizeChanged(WindowRecord* window, int width, int height) {
    if (width == window->clientWidth && height == window->clientHeight) return;
    RECT frame;
    NonClientMetrics(window->style, false, &frame);
    window->clientWidth = width;
    window->clientHeight = height;
    window->outer.right = window->outer.left + width + frame.left + frame.right;
    window->outer.bottom = window->outer.top + height + frame.top + frame.bottom;
    HWND hwnd = window->handle;
    ClassRecord& cls = state.classes[window->classIndex];
    if (cls.style & (CS_HREDRAW | CS_VREDRAW)) InvalidateWhole(window, true);
    if (!window->minimized) SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
}

void MinimizedChanged(WindowRecord* window, bool minimized) {
    if (window->minimized == minimized) return;
    window->minimized = minimized;
    HWND hwnd = window->handle;
    if (minimized) {
        SendMessageA(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
    } else {
        InvalidateWhole(window, true);
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window->clientWidth, window->clientHeight));
    }
}

static WINDOWPOS PositionOf(WindowRecord* window, UINT flags) {
    WINDOWPOS pos{};
    pos.hwnd = window->handle;
    pos.x = window->outer.left;
    pos.y = window->outer.top;
    pos.cx = window->outer.right - window->outer.left;
    pos.cy = window->outer.bottom - window->outer.top;
    pos.flags = flags;
    return pos;
}

// Sends WM_WINDOWPOSCHANGING/CHANGED for a change of position, size or visibility.
static void SendPositionChange(WindowRecord* window, UINT flags) {
    HWND hwnd = window->handle;
    WINDOWPOS pos = PositionOf(window, flags);
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!LookUpWindow(hwnd)) return;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

static void ShowRecord(WindowRecord* window) {
    HWND hwnd = window->handle;
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(window = LookUpWindow(hwnd))) return;
    window->visible = true;
    window->style |= WS_VISIBLE;
    // The first show of an overlapped window brings its first WM_SIZE and WM_MOVE.
    WINDOWPOS pos = PositionOf(window, SWP_SHOWWINDOW | SWP_NOZORDER | (window->sizeSent ? SWP_NOSIZE | SWP_NOMOVE : 0));
    window->sizeSent = true;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!(window = LookUpWindow(hwnd))) return;
    InvalidateWhole(window, true);
    MapXWindow(window, true);
    if (!window->parent && IsEnabledForInput(hwnd)) ActivateWindow(hwnd);
    if (LookUpWindow(hwnd)) SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

static void HideRecord(WindowRecord* window) {
    HWND hwnd = window->handle;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (!(window = LookUpWindow(hwnd))) return;
    window->visible = false;
    window->style &= ~DWORD(WS_VISIBLE);
    SendPositionChange(window, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    if (!(window = LookUpWindow(hwnd))) return;
    MapXWindow(window, false);
    if (state.focus == hwnd || (state.focus && TopLevelOf(state.focus) == hwnd)) SetFocus(nullptr);
    if (state.active == hwnd) ActivateWindow(NextActiveWindow(hwnd));
}

}  // namespace winx

extern "C" {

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
        if ((record = LookUpWindow(window)) && !record->parent) {
            MinimizedChanged(record, true);
            if ((record = LookUpWindow(window))) MapXWindow(record, false);
        }
        break;
    case SW_RESTORE:
        if (!record->visible) ShowRecord(record);
        if ((record = LookUpWindow(window)) && record->minimized) {
            MapXWindow(record, true);
            MinimizedChanged(record, false);
        }
        break;
    default:
        if (!record->visible) ShowRecord(record);
        break;
    }
    return wasVisible;
}

BOOL WINAPI DestroyWindow(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || record->destroying || record == &state.windows[0]) return FALSE;
    record->destroying = true;
    bool wasActive = state.active == window;

    // Windows owned by this one go first (message boxes over a main window).
    for (WindowRecord& other : state.windows)
        if (other.used && !other.destroying && other.owner == window) DestroyWindow(other.handle);

    if (record->visible) MapXWindow(record, false);
    if (wasActive) ActivateWindow(NextActiveWindow(window));
    if (state.focus == window || (state.focus && TopLevelOf(state.focus) == window)) state.focus = nullptr;
    if (state.capture == window) state.capture = nullptr;

    SendMessageA(window, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    for (WindowRecord& other : state.windows)
        if (other.used && other.parent == window) children.push_back(other.handle);
    for (HWND child : children) DestroyWindow(child);
    SendMessageA(window, WM_NCDESTROY, 0, 0);

    KillWindowTimers(window);
    DropWindowMessages(window);
    if (state.pointerWindow == window) state.pointerWindow = nullptr;
    if ((record = LookUpWindow(window))) {
        if (state.currentDc && state.currentDc == record->dc) wglMakeCurrent(nullptr, nullptr);
        ReleaseWindowDc(record);
        DestroyXWindow(record);
        FreeWindowSlot(record);
    }
    return TRUE;
}

HWND WINAPI GetParent(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    return record->parent ? record->parent : record->owner;
}

HWND WINAPI GetDesktopWindow(void) {
    return state.windows.empty() ? nullptr : state.windows[0].handle;
}

int WINAPI GetDlgCtrlID(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->parent ? record->id : 0;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    for (WindowRecord& record : state.windows)
        if (record.used && record.parent == dialog && record.id == id) return record.handle;
    return nullptr;
}

HWND WINAPI GetFocus(void) { return state.focus; }
HWND WINAPI GetActiveWindow(void) { return state.active; }
HWND WINAPI GetCapture(void) { return state.capture; }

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

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
    if (!LookUpWindow(window)) return FALSE;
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

BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !rect) return FALSE;
    *rect = RECT{0, 0, record->minimized ? 0 : record->clientWidth, record->minimized ? 0 : record->clientHeight};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !rect) return FALSE;
    *rect = record->outer;
    // A child's rectangle is kept in its parent's client coordinates; report it on the screen.
    for (WindowRecord* parent = LookUpWindow(record->parent); parent; parent = LookUpWindow(parent->parent)) {
        RECT frame;
        NonClientMetrics(parent->style, false, &frame);
        int dx = parent->outer.left + frame.left, dy = parent->outer.top + frame.top;
        rect->left += dx;
        rect->right += dx;
        rect->top += dy;
        rect->bottom += dy;
    }
    return TRUE;
}

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD) {
    if (!rect) return FALSE;
    RECT frame;
    NonClientMetrics(style, menu != FALSE, &frame);
    rect->left -= frame.left;
    rect->top -= frame.top;
    rect->right += frame.right;
    rect->bottom += frame.bottom;
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL WINAPI SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    bool moved = false, sized = false;
    RECT outer = record->outer;
    if (!(flags & SWP_NOMOVE) && (x != outer.left || y != outer.top)) {
        record->outer = RECT{x, y, x + (outer.right - outer.left), y + (outer.bottom - outer.top)};
        moved = true;
    }
    if (!(flags & SWP_NOSIZE) && (width != outer.right - outer.left || height != outer.bottom - outer.top)) {
        record->outer.right = record->outer.left + width;
        record->outer.bottom = record->outer.top + height;
        sized = true;
    }
    if (moved || sized) {
        ComputeClientSize(record);
        MoveXWindow(record);
        SendPositionChange(record, (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE) | (flags & ~UINT(SWP_SHOWWINDOW)));
        if (!(record = LookUpWindow(window))) return TRUE;
        if (sized) {
            ClassRecord& cls = state.classes[record->classIndex];
            if ((cls.style & (CS_HREDRAW | CS_VREDRAW)) || record->parent) InvalidateWhole(record, true);
        }
    }
    if (!(flags & SWP_NOZORDER)) RaiseXWindow(record);
    if ((flags & SWP_SHOWWINDOW) && !record->visible) ShowRecord(record);
    else if ((flags & SWP_HIDEWINDOW) && record->visible) HideRecord(record);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    BOOL result = SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (result && repaint) InvalidateRect(window, nullptr, TRUE);
    return result;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return 0;
    switch (index) {
    case GWL_STYLE: return LONG_PTR(record->style);
    case GWL_ID: return record->id;
    case GWLP_USERDATA: return record->userData;
    default: return 0;
    }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return 0;
    LONG_PTR previous = GetWindowLongPtrA(window, index);
    switch (index) {
    case GWL_STYLE: record->style = DWORD(value); break;
    case GWL_ID: record->id = int(value); break;
    case GWLP_USERDATA: record->userData = value; break;
    default: return 0;
    }
    return previous;
}

int WINAPI GetSystemMetrics(int index) {
    int width, height;
    ScreenSize(&width, &height);
    switch (index) {
    case SM_CXSCREEN: return width;
    case SM_CYSCREEN: return height;
    case SM_CYCAPTION: return 26;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME: return 3;
    case SM_CYMENU: return 20;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME: return 4;
    case SM_CXPADDEDBORDER: return 0;
    default: return 0;
    }
}

HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR name) {
    // The X server's default arrow serves for every cursor the programs ask for.
    if (!IS_INTRESOURCE(name)) return nullptr;
    return MakeHandle<HCURSOR>(KIND_ICON, size_t(reinterpret_cast<uintptr_t>(name)), 0);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR) { return MakeHandle<HMODULE>(KIND_INSTANCE, 0, 0); }

// ---- Default window procedure ------------------------------------------------------
LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (lParam & (1L << 29))) {
            HWND top = TopLevelOf(window);
            WindowRecord* topRecord = LookUpWindow(top);
            if (topRecord && !(state.classes[topRecord->classIndex].style & CS_NOCLOSE))
                PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessageA(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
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
        HBRUSH brush = state.classes[record->classIndex].background;
        if (!brush) return 0;
        int index = int(reinterpret_cast<intptr_t>(brush)) - 1;
        Colour colour = index == COLOR_WINDOW ? Colour{255, 255, 255} : FACE_COLOUR;
        FillRect(record, 0, 0, record->clientWidth, record->clientHeight, colour);
        return 1;
    }
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!(pos->flags & SWP_NOSIZE))
            SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(record->clientWidth, record->clientHeight));
        if ((record = LookUpWindow(window)) && !(pos->flags & SWP_NOMOVE))
            SendMessageA(window, WM_MOVE, 0, MAKELPARAM(record->outer.left, record->outer.top));
        return 0;
    }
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
    case WM_GETTEXTLENGTH:
        return LRESULT(record->text.size());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return LRESULT(COLOR_3DFACE + 1);
    default:
        return 0;
    }
}

}  // extern "C"
