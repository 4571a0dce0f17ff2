// Window classes: registration, lookup by name, and the built-in classes.
#include "internal.h"

#include <strings.h>

namespace winx {

// Keeps the window classes in state.classes and finds them by name, ignoring letter case. The
// public registration calls and the built-in ones all pass through AddClass, which refuses a name
// that is already taken. A window refers to its class by index, which ClassOf resolves, so
// removing or reordering entries would give existing windows another class.
ClassRecord* FindClass(const char* name) {
    if (!name) return nullptr;
    for (ClassRecord& record : state.classes)
        if (strcasecmp(record.name.c_str(), name) == 0) return &record;
    return nullptr;
}

ClassRecord& ClassOf(const WindowRecord* window) { return state.classes[size_t(window->classIndex)]; }

static ATOM AddClass(const char* name, UINT style, WNDPROC proc, HICON icon, HBRUSH background,
                     const char* menuName, bool builtIn) {
    // Because FindClass ignores case, "Button" is refused once "button" exists, and the caller
    // gets 0.
    if (!name || !proc || FindClass(name)) return 0;
    ClassRecord record;
    record.name = name;
    record.style = style;
    record.proc = proc;
    record.icon = icon;
    record.background = background;
    // An integer resource id in the place of a name is no string pointer and must not be read as
    // one.
    if (menuName && !IS_INTRESOURCE(menuName)) record.menuName = menuName;
    record.builtIn = builtIn;
    state.classes.push_back(record);
    // The size is taken after push_back, hence the minus one: the first class gets 0xC000, the
    // third 0xC002.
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
    RegisterMenuClass();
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

HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR name) {
    // The X server's default arrow serves for every cursor the programs ask for.
    if (!IS_INTRESOURCE(name)) return nullptr;
    return MakeHandle<HCURSOR>(KIND_ICON, size_t(reinterpret_cast<uintptr_t>(name)), 0);
}

}  // extern "C"
