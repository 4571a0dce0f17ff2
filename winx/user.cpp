// Window longs and class longs, with the extra bytes a class asks for
// (cbWndExtra for each window, cbClsExtra for the class), class names and
// descriptions.
#include "internal.h"
#include "dialog.h"

#include <algorithm>
#include <cstring>

namespace winx {

namespace {

// The class's atom, as RegisterClass returned it.
ATOM AtomOfClass(const ClassRecord& record) { return ATOM(0xC000 + (&record - state.classes.data())); }

// Rejects an access that would cross the end: with 8 extra bytes, index 4 and size 4 pass (4 + 4 =
// 8), while index 6 and size 4 fail (10 > 8). An empty vector fails for the sizes used here, so
// the element address below is not formed for it.
LONG_PTR ReadExtra(const std::vector<BYTE>& bytes, int index, size_t size, bool* fine) {
    *fine = index >= 0 && size_t(index) + size <= bytes.size();
    // The sign test has to come before the cast: -1 as size_t plus 4 wraps to 3 and would pass the
    // range check. `fine` tells a refusal from a stored 0.
    if (!*fine) return 0;
    // As the machine keeps integers there: a LONG_PTR, a LONG or a WORD.
    if (size == sizeof(LONG_PTR)) {
        // memcpy rather than a cast pointer, because a program may choose an offset that is not
        // aligned for the type.
        LONG_PTR value;
        memcpy(&value, &bytes[size_t(index)], size);
        return value;
    }
    if (size == sizeof(LONG)) {
        // Signed, so a stored 0xFFFFFFFF widens to -1 in the LONG_PTR.
        LONG value;
        memcpy(&value, &bytes[size_t(index)], size);
        return value;
    }
    // Unsigned, so a stored 0xFFFF comes back as 65535, not -1.
    WORD value;
    memcpy(&value, &bytes[size_t(index)], sizeof value);
    return value;
}

// Has no range check of its own: both callers first run ReadExtra with the same index and size and
// go on only when it reports `fine`. A new caller must do the same.
void WriteExtra(std::vector<BYTE>& bytes, int index, size_t size, LONG_PTR value) {
    if (size == sizeof(LONG_PTR))
        memcpy(&bytes[size_t(index)], &value, size);
    else if (size == sizeof(LONG)) {
        LONG narrow = LONG(value);
        memcpy(&bytes[size_t(index)], &narrow, size);
    } else {
        // Keeps the low 16 bits: 0x12345678 is stored as 0x5678, and the bytes after those two
        // stay untouched.
        WORD narrow = WORD(value);
        memcpy(&bytes[size_t(index)], &narrow, sizeof narrow);
    }
}

// The record belongs to the class, not to the window, so a change made through the returned
// pointer holds for every window of that class. On null the last error is already set, and callers
// just return 0.
ClassRecord* ClassOfHandle(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return &ClassOf(record);
}

// Negative indexes name fields of the class; other indexes are byte offsets into its extra bytes.
// `size` matters only for the extra bytes: named values come back whole, and the exported
// functions narrow them to their own return type.
LONG_PTR ClassLong(HWND window, int index, size_t size) {
    ClassRecord* cls = ClassOfHandle(window);
    if (!cls) return 0;
    switch (index) {
    case GCLP_MENUNAME: return cls->menuName.empty() ? 0 : LONG_PTR(cls->menuName.c_str());
    case GCLP_HBRBACKGROUND: return LONG_PTR(cls->background);
    case GCLP_HCURSOR: return LONG_PTR(cls->cursor);
    case GCLP_HICON: return LONG_PTR(cls->icon);
    // Without a small icon of its own the class's icon stands for it.
    case GCLP_HICONSM: return LONG_PTR(cls->smallIcon ? cls->smallIcon : cls->icon);
    case GCLP_HMODULE: return LONG_PTR(cls->instance);
    case GCLP_WNDPROC: return LONG_PTR(cls->proc);
    case GCL_CBWNDEXTRA: return cls->windowExtraBytes;
    case GCL_CBCLSEXTRA: return LONG_PTR(cls->extra.size());
    case GCL_STYLE: return LONG_PTR(cls->style);
    case GCW_ATOM: return AtomOfClass(*cls);
    default: {
        bool fine;
        // Unknown negative indexes also arrive here, and ReadExtra refuses them, so one check
        // covers both kinds of bad index.
        LONG_PTR value = ReadExtra(cls->extra, index, size, &fine);
        if (!fine) SetLastError(ERROR_INVALID_INDEX);
        return value;
    }
    }
}

// Offsets of 0 and more are handled first and return; the rest of the function deals with named
// fields alone. `wide` tells whether a W form made the call and is used only with a new window
// procedure.
LONG_PTR SetClassLongOf(HWND window, int index, LONG_PTR value, size_t size, bool wide) {
    ClassRecord* cls = ClassOfHandle(window);
    if (!cls) return 0;
    if (index >= 0) {
        bool fine;
        // Does two jobs: it fetches the old value before it is overwritten, and it checks the
        // range that WriteExtra relies on.
        LONG_PTR previous = ReadExtra(cls->extra, index, size, &fine);
        if (!fine) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        WriteExtra(cls->extra, index, size, value);
        return previous;
    }
    // Taken before the switch, since the cases below overwrite the fields it reads.
    LONG_PTR previous = ClassLong(window, index, size);
    switch (index) {
    case GCLP_MENUNAME: {
        const char* name = reinterpret_cast<const char*>(value);
        cls->menuName = name && !IS_INTRESOURCE(name) ? name : "";
        break;
    }
    case GCLP_HBRBACKGROUND: cls->background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: cls->cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: cls->icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: cls->smallIcon = reinterpret_cast<HICON>(value); break;
    case GCLP_HMODULE: cls->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GCLP_WNDPROC:
        // The class's later windows get it; the windows it has keep theirs.
        if (!value) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        cls->proc = reinterpret_cast<WNDPROC>(value);
        // Has to change together with the procedure, as it records whether that procedure was set
        // through an A or a W call.
        cls->unicode = wide;
        break;
    // A negative count becomes 0, so -5 is kept as 0. Extra bytes that existing windows already
    // hold are not resized here.
    case GCL_CBWNDEXTRA: cls->windowExtraBytes = int(std::max<LONG_PTR>(value, 0)); break;
    case GCL_STYLE: cls->style = UINT(value); break;
    case GCL_CBCLSEXTRA: break;   // the bytes already there stay as they are, as on Windows
    // GCW_ATOM ends here too: ClassLong can read the atom, but it cannot be set.
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
    return previous;
}

// The name Windows gives the system's classes.
std::string ShownClassName(const ClassRecord& cls) {
    // A class the program registered keeps its own spelling, even if it differs from a system name
    // only in case.
    if (!cls.builtIn) return cls.name;
    static const char* const SYSTEM[] = {"Button", "Static", "Edit", "ListBox", "ComboBox", "ScrollBar"};
    // Compares without regard to case and returns the table's spelling, so a built-in class stored
    // as "BUTTON" is shown as "Button". A built-in class not in the table shows its stored name.
    for (const char* name : SYSTEM)
        if (strcasecmp(name, cls.name.c_str()) == 0) return name;
    return cls.name;
}

// Serves the A and W records alike, as these fields have the same types in both. The menu name,
// class name and small icon are left to the caller, because the strings differ in character type.
template <typename Class>
void FillClass(const ClassRecord& cls, Class* out) {
    out->style = cls.style;
    out->lpfnWndProc = cls.proc;
    out->cbClsExtra = int(cls.extra.size());
    out->cbWndExtra = cls.windowExtraBytes;
    out->hInstance = cls.instance;
    out->hIcon = cls.icon;
    out->hCursor = cls.cursor;
    out->hbrBackground = cls.background;
}

// WNDCLASS is WNDCLASSEX without cbSize and hIconSm (its padding differs).
template <typename Full, typename Short>
void CopyClassFields(const Full& full, Short* out) {
    out->style = full.style;
    out->lpfnWndProc = full.lpfnWndProc;
    out->cbClsExtra = full.cbClsExtra;
    out->cbWndExtra = full.cbWndExtra;
    out->hInstance = full.hInstance;
    out->hIcon = full.hIcon;
    out->hCursor = full.hCursor;
    out->hbrBackground = full.hbrBackground;
    // Copies pointers, not text: the menu name still points at the string the class information
    // call found, and the class name at the caller's own argument.
    out->lpszMenuName = full.lpszMenuName;
    out->lpszClassName = full.lpszClassName;
}

}   // namespace

// The result may point into `kept`, so the caller must keep that string alive and unchanged while
// it uses the pointer. Null and atoms pass through as they are and leave `kept` alone.
const char* AnsiNameOf(LPCWSTR name, std::string& kept) {
    if (!name || IS_INTRESOURCE(name)) return reinterpret_cast<const char*>(name);
    kept = AnsiOf(name);
    return kept.c_str();
}

// Reads the window's record for named indexes, then tries the dialog's offsets, then the extra
// bytes. As 0 is also a valid value, only the last error tells a failure from a stored 0.
LONG_PTR WindowLong(HWND window, int index, size_t size) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_STYLE: return LONG_PTR(record->style);
    case GWL_EXSTYLE: return LONG_PTR(record->exStyle);
    case GWLP_ID: return record->id;
    case GWLP_USERDATA: return record->userData;
    case GWLP_WNDPROC: return LONG_PTR(record->proc);
    case GWLP_HINSTANCE: return LONG_PTR(record->instance);
    // A child reports its parent, a top-level window its owner; with neither the answer is 0.
    case GWLP_HWNDPARENT: return LONG_PTR(record->parent ? record->parent : record->owner);
    default: {
        // A dialog keeps its result, procedure and user value at its own offsets.
        LONG_PTR dialogValue = 0;
        // Asked before the extra bytes, so for a dialog its own offsets win over the same offsets
        // in record->extra. The null third argument means that nothing is to be stored.
        if (DialogLongPtr(window, index, nullptr, &dialogValue)) return dialogValue;
        bool fine;
        LONG_PTR value = ReadExtra(record->extra, index, size, &fine);
        if (!fine) SetLastError(ERROR_INVALID_INDEX);
        return value;
    }
    }
}

LONG_PTR SetWindowLongOf(HWND window, int index, LONG_PTR value, size_t size, bool wide) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Read before the switch changes the record. For a bad index it yields 0, and the default case
    // below then refuses the call itself.
    LONG_PTR previous = WindowLong(window, index, size);
    switch (index) {
    case GWL_STYLE: record->style = DWORD(value); break;
    case GWL_EXSTYLE: record->exStyle = DWORD(value); break;
    case GWLP_ID: record->id = int(value); break;
    case GWLP_USERDATA: record->userData = value; break;
    case GWLP_WNDPROC:
        // Subclassing: the new procedure takes the window's messages in the
        // form of the call that set it; the old one is CallWindowProc's to call.
        if (!value) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        record->proc = reinterpret_cast<WNDPROC>(value);
        // Both flags follow the form of this call, so setting a procedure through SetWindowLongA
        // on a window made by a W call turns the window to the A form.
        record->procUnicode = wide;
        record->unicode = wide;
        break;
    case GWLP_HINSTANCE: record->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_HWNDPARENT:
        // Only a top-level window's owner can change here. For a child nothing is stored, though
        // its parent is still returned; SetParent is the call that moves children.
        if (!record->parent) record->owner = reinterpret_cast<HWND>(value);
        break;
    default: {
        // Now with the address of the new value, so the dialog stores it and gives the old one
        // back in `previous`.
        if (DialogLongPtr(window, index, &value, &previous)) return previous;
        bool fine;
        // Called only for its range check, which WriteExtra needs; the old value is already in
        // `previous`.
        ReadExtra(record->extra, index, size, &fine);
        if (!fine) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        WriteExtra(record->extra, index, size, value);
    }
    }
    return previous;
}

ATOM SetClassExtras(ATOM atom, const char* name, int classExtra, int windowExtra, HINSTANCE instance, HICON smallIcon) {
    if (!atom) {
        // Atom 0 means the registration was refused. A real name that FindClass knows points to a
        // duplicate; null, an atom or an unknown name is reported as a bad parameter.
        SetLastError(name && !IS_INTRESOURCE(name) && FindClass(name) ? ERROR_CLASS_ALREADY_EXISTS
                                                                      : ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The reverse of AtomOfClass: atom 0xC002 stands for classes[2]. This holds only while classes
    // keep their place in the vector.
    ClassRecord& cls = state.classes[size_t(atom - 0xC000)];
    // Windows takes at most 40 extra bytes of each kind.
    cls.extra.assign(size_t(std::clamp(classExtra, 0, 40)), 0);
    // A request for 100 bytes is cut to 40 and -3 becomes 0, without an error.
    cls.windowExtraBytes = std::clamp(windowExtra, 0, 40);
    cls.instance = instance;
    cls.smallIcon = smallIcon;
    return atom;
}

}   // namespace winx

using namespace winx;

extern "C" {

LONG WINAPI GetWindowLongA(HWND window, int index) { return LONG(WindowLong(window, index, sizeof(LONG))); }
LONG WINAPI GetWindowLongW(HWND window, int index) { return LONG(WindowLong(window, index, sizeof(LONG))); }

LONG WINAPI SetWindowLongA(HWND window, int index, LONG value) {
    return LONG(SetWindowLongOf(window, index, value, sizeof(LONG), false));
}
LONG WINAPI SetWindowLongW(HWND window, int index, LONG value) {
    return LONG(SetWindowLongOf(window, index, value, sizeof(LONG), true));
}

// Negative indexes are refused here because WindowLong would take them as named fields such as the
// style, whose value does not fit a WORD.
WORD WINAPI GetWindowWord(HWND window, int index) {
    if (index < 0) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return WORD(WindowLong(window, index, sizeof(WORD)));
}

WORD WINAPI SetWindowWord(HWND window, int index, WORD value) {
    if (index < 0) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // The last argument has no effect: it matters only for GWLP_WNDPROC, a negative index that was
    // refused above.
    return WORD(SetWindowLongOf(window, index, value, sizeof(WORD), false));
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND window, int index) {
    return ULONG_PTR(ClassLong(window, index, sizeof(LONG_PTR)));
}
ULONG_PTR WINAPI GetClassLongPtrW(HWND window, int index) {
    return ULONG_PTR(ClassLong(window, index, sizeof(LONG_PTR)));
}
ULONG_PTR WINAPI SetClassLongPtrA(HWND window, int index, LONG_PTR value) {
    return ULONG_PTR(SetClassLongOf(window, index, value, sizeof(LONG_PTR), false));
}
ULONG_PTR WINAPI SetClassLongPtrW(HWND window, int index, LONG_PTR value) {
    return ULONG_PTR(SetClassLongOf(window, index, value, sizeof(LONG_PTR), true));
}
DWORD WINAPI GetClassLongA(HWND window, int index) { return DWORD(ClassLong(window, index, sizeof(LONG))); }
DWORD WINAPI GetClassLongW(HWND window, int index) { return DWORD(ClassLong(window, index, sizeof(LONG))); }
DWORD WINAPI SetClassLongA(HWND window, int index, LONG value) {
    return DWORD(SetClassLongOf(window, index, value, sizeof(LONG), false));
}
DWORD WINAPI SetClassLongW(HWND window, int index, LONG value) {
    return DWORD(SetClassLongOf(window, index, value, sizeof(LONG), true));
}
// Unlike GetWindowWord it lets negative indexes through, since GCW_ATOM is one of them.
WORD WINAPI GetClassWord(HWND window, int index) { return WORD(ClassLong(window, index, sizeof(WORD))); }
WORD WINAPI SetClassWord(HWND window, int index, WORD value) {
    return WORD(SetClassLongOf(window, index, value, sizeof(WORD), false));
}

int WINAPI GetClassNameA(HWND window, LPSTR name, int size) {
    ClassRecord* cls = ClassOfHandle(window);
    if (!cls || !name || size <= 0) return 0;
    std::string shown = ShownClassName(*cls);
    // Leaves room for the terminating zero and cuts longer names: "Button" with a size of 4 gives
    // "But" and returns 3. A size of 1 gives an empty string and returns 0.
    int length = std::min(int(shown.size()), size - 1);
    memcpy(name, shown.data(), size_t(length));
    name[length] = 0;
    return length;
}

int WINAPI GetClassNameW(HWND window, LPWSTR name, int size) {
    ClassRecord* cls = ClassOfHandle(window);
    if (!cls || !name || size <= 0) return 0;
    std::wstring shown = WideOf(ShownClassName(*cls));
    int length = std::min(int(shown.size()), size - 1);
    std::copy(shown.begin(), shown.begin() + length, name);
    name[length] = 0;
    return length;
}

// Finds the class by name alone, whatever the instance. A null record is reported with the same
// error as an unknown class.
BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR className, LPWNDCLASSEXA windowClass) {
    ClassRecord* cls = FindClass(className);
    if (!cls || !windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    FillClass(*cls, windowClass);
    windowClass->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
    // Hands back the caller's own pointer, so it lives as long as the caller's argument does, and
    // an atom stays an atom.
    windowClass->lpszClassName = className;
    windowClass->hIconSm = cls->smallIcon;
    // The atom serves as the nonzero answer; GetClassInfoA and GetClassInfoW turn it into a plain
    // TRUE.
    return AtomOfClass(*cls);
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA windowClass) {
    WNDCLASSEXA full{};
    full.cbSize = sizeof full;
    if (!windowClass || !GetClassInfoExA(instance, className, &full)) return FALSE;
    CopyClassFields(full, windowClass);
    return TRUE;
}

BOOL WINAPI GetClassInfoExW(HINSTANCE, LPCWSTR className, LPWNDCLASSEXW windowClass) {
    std::string kept;
    ClassRecord* cls = FindClass(AnsiNameOf(className, kept));
    if (!cls || !windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    FillClass(*cls, windowClass);
    // The wide text needs a home that outlives this call, as the caller gets a pointer to it.
    // Adding map entries does not move the others, so pointers given out for other classes stay
    // good; a later call for the same class rewrites its string.
    std::wstring& menu = state.user.wideMenuNames[int(cls - state.classes.data())];
    menu = WideOf(cls->menuName);
    windowClass->lpszMenuName = cls->menuName.empty() ? nullptr : menu.c_str();
    windowClass->lpszClassName = className;
    windowClass->hIconSm = cls->smallIcon;
    return AtomOfClass(*cls);
}

BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW windowClass) {
    WNDCLASSEXW full{};
    full.cbSize = sizeof full;
    if (!windowClass || !GetClassInfoExW(instance, className, &full)) return FALSE;
    CopyClassFields(full, windowClass);
    return TRUE;
}

}   // extern "C"
