// Window classes: registration, lookup by name, and the built-in classes.
#include "internal.h"
#include "dialog.h"
#include "combobox.h"

#include <algorithm>
#include <strings.h>

namespace winx {

namespace {

// Keeps the classes in the slots of state.classes, and a slot's position is the class's identity:
// its atom is 0xC000 plus the index (slot 3 is 0xC003), and each window stores the same index in
// classIndex. Both register functions and the built-in classes go through AddClass, which uses
// FindClass to refuse duplicates. Slots are emptied and reused but not erased, since moving a
// record would change what existing atoms and windows refer to.
ATOM AtomOf(const ClassRecord& record) { return ATOM(0xC000 + (&record - state.classes.data())); }

}   // namespace

// By name, without regard to case, or by the atom RegisterClass returned (MAKEINTATOM).
ClassRecord* FindClass(const char* name) {
    if (!name) return nullptr;
    if (name == WC_DIALOG) name = "#32770";   // the dialog class's atom
    for (ClassRecord& record : state.classes) {
        // An emptied slot matches nothing, so the atom of an unregistered class finds no class
        // until the slot is taken again.
        if (!record.registered) continue;
        // The test for an atom must come first: an atom is a small number in a pointer's place,
        // and strcasecmp would read memory through it.
        if (IS_INTRESOURCE(name) ? AtomOf(record) == ATOM(uintptr_t(name)) : strcasecmp(record.name.c_str(), name) == 0)
            return &record;
    }
    return nullptr;
}

// Don't keep the reference across a registration, which may grow the container and move its
// records.
ClassRecord& ClassOf(const WindowRecord* window) { return state.classes[size_t(window->classIndex)]; }

namespace {

ATOM AddClass(const char* name, UINT style, WNDPROC proc, HICON icon, HCURSOR cursor, HBRUSH background,
              const char* menuName, bool builtIn) {
    // Returns 0 for a name already taken. FindClass ignores case, so a program cannot register
    // "Button" beside the built-in "button".
    if (!name || IS_INTRESOURCE(name) || !proc || FindClass(name)) return 0;
    ClassRecord record;
    record.name = name;
    record.style = style;
    record.proc = proc;
    record.icon = icon;
    record.cursor = cursor;
    record.background = background;
    if (menuName && !IS_INTRESOURCE(menuName)) record.menuName = menuName;
    record.builtIn = builtIn;
    // The slot of an unregistered class is taken again, so its windows' index stays put.
    auto free = std::find_if(state.classes.begin(), state.classes.end(),
                             [](const ClassRecord& other) { return !other.registered; });
    if (free == state.classes.end())
        free = state.classes.insert(free, record);
    else
        *free = record;
    // AtomOf works from the record's address, so it needs the stored copy, not the local `record`;
    // insert returned a valid iterator to it.
    return AtomOf(*free);
}

}   // namespace

int RegisterBuiltInClass(const char* name, WNDPROC proc, UINT style) {
    return AddClass(name, style, proc, nullptr, nullptr, nullptr, nullptr, true);
}

void RegisterBuiltInClasses() {
    // CS_DBLCLKS is what lets ButtonProc receive WM_LBUTTONDBLCLK.
    RegisterBuiltInClass("button", ButtonProc, CS_DBLCLKS);
    RegisterBuiltInClass("static", StaticProc, 0);
    RegisterDialogClass();   // message boxes are dialogs of this class
    RegisterBuiltInClass("edit", EditProc, CS_DBLCLKS);
    RegisterBuiltInClass("listbox", ListBoxProc, CS_DBLCLKS);
    RegisterBuiltInClass("combobox", ComboBoxProc, CS_DBLCLKS);
    RegisterFileDialogClass();
    RegisterColourDialogClass();
    RegisterFontDialogClass();
    RegisterMenuClass();
    RegisterScrollBarClass();
}

}   // namespace winx

using namespace winx;

extern "C" {

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass) {
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    ATOM atom = AddClass(windowClass->lpszClassName, windowClass->style, windowClass->lpfnWndProc, windowClass->hIcon,
                         windowClass->hCursor, windowClass->hbrBackground, windowClass->lpszMenuName, false);
    return SetClassExtras(atom, windowClass->lpszClassName, windowClass->cbClsExtra, windowClass->cbWndExtra,
                          windowClass->hInstance, windowClass->hIconSm);
}

ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass) {
    if (!windowClass) return 0;
    ATOM atom = AddClass(windowClass->lpszClassName, windowClass->style, windowClass->lpfnWndProc, windowClass->hIcon,
                         windowClass->hCursor, windowClass->hbrBackground, windowClass->lpszMenuName, false);
    return SetClassExtras(atom, windowClass->lpszClassName, windowClass->cbClsExtra, windowClass->cbWndExtra,
                          windowClass->hInstance, nullptr);
}

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE) {
    // The system's classes stay; a class with windows cannot go, as on Windows.
    ClassRecord* record = FindClass(className);
    if (!record || record->builtIn) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Windows refer to their class by this index, so emptying the slot under a live window would
    // leave it without its class.
    int index = int(record - state.classes.data());
    for (const WindowRecord& window : state.windows)
        if (window.used && window.classIndex == index) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
    *record = ClassRecord{};
    // Needed after the reset, because a fresh ClassRecord counts as registered: AddClass relies on
    // that and does not set the flag.
    record->registered = false;
    return TRUE;
}

}   // extern "C"
