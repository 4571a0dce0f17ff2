// The window tree as programs walk it: enumeration, finding by class and
// title, neighbours in Z-order, ancestors, and points between windows.
#include "internal.h"

#include <algorithm>
#include <strings.h>

namespace winx {

// Returns a snapshot of handles, not of records, so callers may run code that destroys windows
// while they walk it, as long as they look each handle up again. Windows being destroyed are left
// out already.
std::vector<HWND> WindowsInOrder(HWND parent) {
    std::vector<const WindowRecord*> found;
    for (size_t slot = 1; slot < state.windows.size(); ++slot) {   // slot 0 is the desktop
        const WindowRecord& record = state.windows[slot];
        if (record.used && !record.destroying && record.parent == parent) found.push_back(&record);
    }
    // Top-level windows by the Z-order list (those not in it, never shown, after
    // them). Windows puts a new child below its older siblings, so children come
    // in the order they were made, as the dialog manager's Tab order has them.
    auto rank = [](const WindowRecord* record) {
        // A window missing from the list ranks behind all that are in it. If zOrder is B, A and
        // the never shown C and D were made in that order, the result is B, A, D, C.
        auto at = std::find(state.zOrder.begin(), state.zOrder.end(), record->handle);
        return at == state.zOrder.end() ? state.zOrder.size() : size_t(at - state.zOrder.begin());
    };
    std::stable_sort(found.begin(), found.end(), [&](const WindowRecord* a, const WindowRecord* b) {
        if (!parent && rank(a) != rank(b)) return rank(a) < rank(b);
        // A higher stackOrder means newer: children go oldest first, while top-level windows of
        // equal rank go newest first.
        return parent ? a->stackOrder < b->stackOrder : a->stackOrder > b->stackOrder;
    });
    std::vector<HWND> handles;
    for (const WindowRecord* record : found) handles.push_back(record->handle);
    return handles;
}

namespace {

// Each window of the list and, when `descend`, its descendants after it; false
// when the procedure answered FALSE. Windows gone meanwhile are left out.
bool Enumerate(const std::vector<HWND>& windows, WNDENUMPROC proc, LPARAM lParam, bool descend) {
    // Walks depth first, a window before its children. The check comes right before each call
    // because an earlier callback may have destroyed the window.
    for (HWND window : windows) {
        if (!LookUpWindow(window)) continue;
        if (!proc(window, lParam)) return false;
        // The children are listed only after the callback has run, so those it made or removed are
        // taken into account. A FALSE from deeper down ends the whole walk.
        if (descend && !Enumerate(WindowsInOrder(window), proc, lParam, true)) return false;
    }
    return true;
}

// Null accepts any title; otherwise the whole title must match, without regard to case.
bool NameMatches(const std::string& have, const char* wanted) {
    return !wanted || strcasecmp(have.c_str(), wanted) == 0;
}

bool ClassMatches(const WindowRecord* record, const char* className) {
    if (!className) return true;
    // Compares class records rather than names, so an atom and a name for the same class match
    // alike. A class that FindClass does not know matches no window.
    ClassRecord* wanted = FindClass(className);
    return wanted && wanted == &ClassOf(record);
}

// Looks at direct children only, or at top-level windows for a null parent, and returns the first
// match in their order.
HWND Find(HWND parent, HWND after, const char* className, const char* windowName) {
    std::vector<HWND> windows = WindowsInOrder(parent);
    auto start = windows.begin();
    if (after) {
        start = std::find(windows.begin(), windows.end(), after);
        // A start window that is not in this list, such as one with a different parent, ends the
        // search with null instead of starting over.
        if (start == windows.end()) return nullptr;
        ++start;
    }
    for (auto it = start; it != windows.end(); ++it) {
        WindowRecord* record = LookUpWindow(*it);
        if (record && ClassMatches(record, className) && NameMatches(record->text, windowName)) return *it;
    }
    // Marks a plain miss, so a last error left from before is not taken for a failure of this
    // search.
    SetLastError(ERROR_SUCCESS);
    return nullptr;
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc || (parent && !LookUpWindow(parent))) return FALSE;
    // A null parent: every top-level window and its descendants.
    return Enumerate(WindowsInOrder(parent), proc, lParam, true);
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    return Enumerate(WindowsInOrder(nullptr), proc, lParam, false);
}

BOOL WINAPI EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc || threadId != GetCurrentThreadId()) return FALSE;
    std::vector<HWND> windows = WindowsInOrder(nullptr);
    // With no windows the answer is FALSE, whereas EnumWindows then returns TRUE because no
    // callback refused.
    if (windows.empty()) return FALSE;
    return Enumerate(windows, proc, lParam, false);
}

HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName) { return Find(nullptr, nullptr, className, windowName); }

HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    // These strings own the converted text and must live until Find returns, as AnsiNameOf gives
    // out pointers into them.
    std::string keptClass, keptName;
    return Find(nullptr, nullptr, AnsiNameOf(className, keptClass), AnsiNameOf(windowName, keptName));
}

HWND WINAPI FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
    // The desktop stands for a null parent, because top-level windows are recorded with no parent.
    if (parent == GetDesktopWindow()) parent = nullptr;
    if (parent && !LookUpWindow(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return Find(parent, childAfter, className, windowName);
}

HWND WINAPI FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
    std::string keptClass, keptName;
    return FindWindowExA(parent, childAfter, AnsiNameOf(className, keptClass), AnsiNameOf(windowName, keptName));
}

HWND WINAPI GetWindow(HWND window, UINT command) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (command == GW_CHILD) {
        std::vector<HWND> children = WindowsInOrder(window);
        return children.empty() ? nullptr : children.front();
    }
    // A child has a parent instead of an owner, so null is the answer for it.
    if (command == GW_OWNER) return record->parent ? nullptr : record->owner;
    if (command == GW_ENABLEDPOPUP) return nullptr;
    std::vector<HWND> siblings = WindowsInOrder(record->parent);
    // May be the end: WindowsInOrder leaves out a window under destruction although its handle can
    // still be looked up. The neighbour cases test for that before they step.
    auto at = std::find(siblings.begin(), siblings.end(), window);
    switch (command) {
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : siblings.front();
    case GW_HWNDLAST: return siblings.empty() ? nullptr : siblings.back();
    case GW_HWNDNEXT: return at == siblings.end() || at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV: return at == siblings.end() || at == siblings.begin() ? nullptr : *(at - 1);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND WINAPI GetTopWindow(HWND window) {
    if (window && window != GetDesktopWindow() && !LookUpWindow(window)) return nullptr;
    std::vector<HWND> windows = WindowsInOrder(window == GetDesktopWindow() ? nullptr : window);
    return windows.empty() ? nullptr : windows.front();
}

HWND WINAPI GetAncestor(HWND window, UINT flags) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    switch (flags) {
    // A top-level window answers with the desktop, unlike GWLP_HWNDPARENT, which gives its owner.
    case GA_PARENT: return record->parent ? record->parent : GetDesktopWindow();
    case GA_ROOT: return TopLevelOf(window);
    case GA_ROOTOWNER: {
        HWND root = TopLevelOf(window);
        // Climbs the owner links until an owner is missing or no longer exists. For a message box
        // owned by a dialog that a main window owns, the answer is the main window.
        for (WindowRecord* top = LookUpWindow(root); top && LookUpWindow(top->owner); top = LookUpWindow(top->owner))
            root = top->owner;
        return root;
    }
    default: return nullptr;
    }
}

HWND WINAPI SetParent(HWND child, HWND parent) {
    WindowRecord* record = LookUpWindow(child);
    WindowRecord* newParent = LookUpWindow(parent);
    // Child windows move between parents; a top-level window stays one (winx
    // makes no child of it), and no window goes below itself.
    if (!record || !newParent || !record->parent || IsSelfOrDescendant(child, parent)) {
        SetLastError(record ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HWND previous = record->parent;
    // Returns before stackOrder changes, so setting the same parent again does not move the child
    // among its siblings.
    if (previous == parent) return previous;
    record->parent = parent;
    record->stackOrder = state.nextStackOrder++;   // the newest of its new siblings
    ReparentXWindow(record, newParent);
    InvalidateRect(child, nullptr, TRUE);
    return previous;
}

BOOL WINAPI IsZoomed(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->maximized;
}

DWORD WINAPI GetWindowThreadProcessId(HWND window, LPDWORD processId) {
    if (!LookUpWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Written only for a valid window; on failure the caller's variable keeps its value.
    if (processId) *processId = GetCurrentProcessId();
    return GetCurrentThreadId();
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    // Client coordinates of `from` (the screen when null) into those of `to`.
    POINT origin{0, 0}, target{0, 0};
    // The screen and the desktop keep the origin (0, 0). Both origins are found before a point is
    // changed, so a failure leaves the caller's points as they were.
    if (from && from != GetDesktopWindow() && !ClientToScreen(from, &origin)) return 0;
    if (to && to != GetDesktopWindow() && !ClientToScreen(to, &target)) return 0;
    // With client origins at (100, 50) and (30, 20) the shift is (70, 30), and the point (5, 5)
    // becomes (75, 35).
    int dx = int(origin.x - target.x), dy = int(origin.y - target.y);
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // A return of 0 may also mean that both origins are the same; the cleared last error marks
    // that as success.
    SetLastError(ERROR_SUCCESS);
    return MAKELONG(WORD(short(dx)), WORD(short(dy)));
}

}   // extern "C"
