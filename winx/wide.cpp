// The W forms of the entry points that take or give texts: their texts are
// converted to Windows-1252, in which winx keeps them, and back, and the A form
// does the work. A character 1252 lacks becomes '?'.
#include "internal.h"
#include "gdi/text_internal.h"
#include "wide.h"

#include <cstddef>
#include <cstring>

namespace winx {

namespace {

// A name that may be a number (MAKEINTRESOURCE, MAKEINTATOM): the number stays.
struct NameArgument {
    std::string text;
    LPCSTR pointer = nullptr;
    explicit NameArgument(LPCWSTR name) {
        if (IS_INTRESOURCE(name)) {
            pointer = reinterpret_cast<LPCSTR>(name);
        } else {
            text = AnsiOf(name);
            pointer = text.c_str();
        }
    }
};

// A text that may be null.
struct TextArgument {
    std::string text;
    LPCSTR pointer = nullptr;
    explicit TextArgument(LPCWSTR wide) {
        if (!wide) return;
        text = AnsiOf(wide);
        pointer = text.c_str();
    }
};

// The code of a character in Windows-1252, '?' for one it lacks (the A forms
// take 1252 codes, the W forms Unicode code points).
UINT AnsiCodeOf(UINT codePoint) { return Windows1252Of(codePoint); }

void MarkClassWide(ATOM atom) {
    if (ClassRecord* cls = FindClass(reinterpret_cast<LPCSTR>(uintptr_t(atom)))) cls->unicode = true;
}

// DEVMODEW and DEVMODEA: the fields between and after the two names are the same.
void ToAnsiMode(const DEVMODEW& wide, DEVMODEA* ansi) {
    *ansi = DEVMODEA{};
    for (int i = 0; i < CCHDEVICENAME; ++i) ansi->dmDeviceName[i] = Windows1252Of(unsigned(wide.dmDeviceName[i]));
    for (int i = 0; i < CCHFORMNAME; ++i) ansi->dmFormName[i] = Windows1252Of(unsigned(wide.dmFormName[i]));
    memcpy(&ansi->dmSpecVersion, &wide.dmSpecVersion,
           offsetof(DEVMODEW, dmFormName) - offsetof(DEVMODEW, dmSpecVersion));
    memcpy(&ansi->dmLogPixels, &wide.dmLogPixels, sizeof(DEVMODEW) - offsetof(DEVMODEW, dmLogPixels));
    // The size the caller gave, in the A record's measure: the same fields, less the wider names.
    size_t narrower = sizeof(DEVMODEW) - sizeof(DEVMODEA);
    ansi->dmSize = WORD(wide.dmSize > narrower ? wide.dmSize - narrower : wide.dmSize);
}

void ToWideMode(const DEVMODEA& ansi, DEVMODEW* wide) {
    WORD size = wide->dmSize;
    for (int i = 0; i < CCHDEVICENAME; ++i) wide->dmDeviceName[i] = WCHAR(Windows1252ToUnicode(ansi.dmDeviceName[i]));
    for (int i = 0; i < CCHFORMNAME; ++i) wide->dmFormName[i] = WCHAR(Windows1252ToUnicode(ansi.dmFormName[i]));
    memcpy(&wide->dmSpecVersion, &ansi.dmSpecVersion,
           offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmSpecVersion));
    memcpy(&wide->dmLogPixels, &ansi.dmLogPixels, sizeof(DEVMODEA) - offsetof(DEVMODEA, dmLogPixels));
    wide->dmSize = size;
}

// A list of texts each ended by a zero, the list by one more (an open-file filter).
std::string AnsiList(LPCWSTR list) {
    std::string ansi;
    if (!list) return ansi;
    for (size_t i = 0; list[i] || list[i + 1]; ++i) ansi.push_back(char(Windows1252Of(unsigned(list[i]))));
    ansi.append(2, '\0');
    return ansi;
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// ---- Classes and windows ---------------------------------------------------------------
ATOM WINAPI RegisterClassW(const WNDCLASSW* windowClass) {
    if (!windowClass) return 0;
    NameArgument name(windowClass->lpszClassName), menu(windowClass->lpszMenuName);
    WNDCLASSA ansi{windowClass->style,
                   windowClass->lpfnWndProc,
                   windowClass->cbClsExtra,
                   windowClass->cbWndExtra,
                   windowClass->hInstance,
                   windowClass->hIcon,
                   windowClass->hCursor,
                   windowClass->hbrBackground,
                   windowClass->lpszMenuName ? menu.pointer : nullptr,
                   name.pointer};
    ATOM atom = RegisterClassA(&ansi);
    MarkClassWide(atom);
    return atom;
}

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* windowClass) {
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXW)) return 0;
    NameArgument name(windowClass->lpszClassName), menu(windowClass->lpszMenuName);
    WNDCLASSEXA ansi{sizeof(WNDCLASSEXA),
                     windowClass->style,
                     windowClass->lpfnWndProc,
                     windowClass->cbClsExtra,
                     windowClass->cbWndExtra,
                     windowClass->hInstance,
                     windowClass->hIcon,
                     windowClass->hCursor,
                     windowClass->hbrBackground,
                     windowClass->lpszMenuName ? menu.pointer : nullptr,
                     name.pointer,
                     windowClass->hIconSm};
    ATOM atom = RegisterClassExA(&ansi);
    MarkClassWide(atom);
    return atom;
}

BOOL WINAPI UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
    if (!className) return FALSE;
    NameArgument name(className);
    return UnregisterClassA(name.pointer, instance);
}

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    if (!className) return nullptr;
    NameArgument cls(className);
    TextArgument name(windowName);
    // The window takes the wide form from its creation on, a built-in control's too.
    state.wideCreation = true;
    HWND window =
        CreateWindowExA(exStyle, cls.pointer, name.pointer, style, x, y, width, height, parent, menu, instance, param);
    state.wideCreation = false;
    return window;
}

BOOL WINAPI SetWindowTextW(HWND window, LPCWSTR text) {
    if (!LookUpWindow(window)) return FALSE;
    return BOOL(SendMessageW(window, WM_SETTEXT, 0, LPARAM(text ? text : L"")));
}

int WINAPI GetWindowTextW(HWND window, LPWSTR text, int maxCount) {
    if (!LookUpWindow(window) || !text || maxCount <= 0) return 0;
    return int(SendMessageW(window, WM_GETTEXT, WPARAM(maxCount), LPARAM(text)));
}

int WINAPI GetWindowTextLengthW(HWND window) {
    if (!LookUpWindow(window)) return 0;
    return int(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND window, int index) { return GetWindowLongPtrA(window, index); }

LONG_PTR WINAPI SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    LONG_PTR previous = SetWindowLongPtrA(window, index, value);
    // A procedure set by the W form takes wide messages, and the window is a Unicode one.
    const int WINDOW_PROCEDURE = -4;   // GWLP_WNDPROC
    WindowRecord* record = LookUpWindow(window);
    if (index == WINDOW_PROCEDURE && record && record->proc == reinterpret_cast<WNDPROC>(value)) {
        record->procUnicode = true;
        record->unicode = true;
    }
    return previous;
}

HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    NameArgument cursor(name);
    return LoadCursorA(instance, cursor.pointer);
}

HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name) {
    NameArgument icon(name);
    return LoadIconA(instance, icon.pointer);
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR name) {
    TextArgument module(name);
    return GetModuleHandleA(module.pointer);
}

int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    TextArgument message(text), title(caption);
    return MessageBoxA(owner, message.pointer, title.pointer, type);
}

HMENU WINAPI LoadMenuW(HINSTANCE instance, LPCWSTR name) {
    if (!name) return nullptr;
    NameArgument menu(name);
    return LoadMenuA(instance, menu.pointer);
}

// ---- Fonts ------------------------------------------------------------------------------
BOOL WINAPI wglUseFontBitmapsW(HDC dc, DWORD first, DWORD count, DWORD listBase) {
    const uint64_t CODE_POINTS = 0x110000;
    if (uint64_t(first) + count > CODE_POINTS || listBase == 0) return FALSE;
    for (DWORD i = 0; i < count; ++i)
        if (!wglUseFontBitmapsA(dc, AnsiCodeOf(first + i), 1, listBase + i)) return FALSE;
    return TRUE;
}

BOOL WINAPI wglUseFontOutlinesW(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                                int format, LPGLYPHMETRICSFLOAT metrics) {
    const uint64_t CODE_POINTS = 0x110000;
    if (uint64_t(first) + count > CODE_POINTS || listBase == 0) return FALSE;
    BOOL made = TRUE;
    for (DWORD i = 0; i < count; ++i)
        if (!wglUseFontOutlinesA(dc, AnsiCodeOf(first + i), 1, listBase + i, deviation, extrusion, format,
                                 metrics ? metrics + i : nullptr))
            made = FALSE;
    return made;
}

// ---- Display modes --------------------------------------------------------------------------
BOOL WINAPI EnumDisplaySettingsW(LPCWSTR deviceName, DWORD modeNumber, DEVMODEW* mode) {
    if (!mode) return FALSE;
    TextArgument device(deviceName);
    DEVMODEA ansi;
    ToAnsiMode(*mode, &ansi);
    if (!EnumDisplaySettingsA(device.pointer, modeNumber, &ansi)) return FALSE;
    ToWideMode(ansi, mode);
    return TRUE;
}

LONG WINAPI ChangeDisplaySettingsExW(LPCWSTR deviceName, DEVMODEW* mode, HWND window, DWORD flags, LPVOID parameter) {
    TextArgument device(deviceName);
    if (!mode) return ChangeDisplaySettingsExA(device.pointer, nullptr, window, flags, parameter);
    DEVMODEA ansi;
    ToAnsiMode(*mode, &ansi);
    return ChangeDisplaySettingsExA(device.pointer, &ansi, window, flags, parameter);
}

LONG WINAPI ChangeDisplaySettingsW(DEVMODEW* mode, DWORD flags) {
    return ChangeDisplaySettingsExW(nullptr, mode, nullptr, flags, nullptr);
}

// ---- Bitmaps ------------------------------------------------------------------------------
HANDLE WINAPI LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags) {
    if (!name) return nullptr;
    NameArgument image(name);
    return LoadImageA(instance, image.pointer, type, width, height, flags);
}

// A font's description has its face name in the W form; the other objects have no text.
int WINAPI GetObjectW(HANDLE object, int size, LPVOID buffer) {
    if (IsFont(object)) return FontObject(object, size, buffer, true);
    return GetObjectA(object, size, buffer);
}

// ---- The open-file dialog -----------------------------------------------------------------
}   // extern "C"

namespace {

// The open-file and save-file dialogs' W forms: the A form on a record of A texts.
BOOL FileDialogW(LPOPENFILENAMEW dialog, BOOL(WINAPI* ansiForm)(LPOPENFILENAMEA)) {
    if (!dialog) return FALSE;
    DWORD size = dialog->lStructSize;
    OPENFILENAMEA ansi{};
    memcpy(&ansi, dialog, std::min<size_t>(sizeof ansi, sizeof *dialog));
    // The same record in the A form's measure (the two have the same fields).
    ansi.lStructSize = size == sizeof(OPENFILENAMEW)            ? DWORD(sizeof(OPENFILENAMEA))
                       : size == OPENFILENAME_SIZE_VERSION_400W ? DWORD(OPENFILENAME_SIZE_VERSION_400A)
                                                                : 0;
    std::string filter = AnsiList(dialog->lpstrFilter);
    ansi.lpstrFilter = dialog->lpstrFilter ? filter.c_str() : nullptr;
    // The buffers the dialog writes into: as long as the caller's, with what they hold.
    std::vector<char> custom, file, title;
    auto inOut = [](LPWSTR wide, DWORD room, std::vector<char>& buffer) -> LPSTR {
        if (!wide || !room) return nullptr;
        buffer.assign(room, '\0');
        for (DWORD i = 0; i < room && wide[i]; ++i) buffer[i] = char(Windows1252Of(unsigned(wide[i])));
        buffer[room - 1] = '\0';
        return buffer.data();
    };
    ansi.lpstrCustomFilter = inOut(dialog->lpstrCustomFilter, dialog->nMaxCustFilter, custom);
    ansi.lpstrFile = inOut(dialog->lpstrFile, dialog->nMaxFile, file);
    ansi.lpstrFileTitle = inOut(dialog->lpstrFileTitle, dialog->nMaxFileTitle, title);
    TextArgument folder(dialog->lpstrInitialDir), caption(dialog->lpstrTitle), extension(dialog->lpstrDefExt);
    NameArgument templateName(dialog->lpTemplateName);
    ansi.lpstrInitialDir = folder.pointer;
    ansi.lpstrTitle = caption.pointer;
    ansi.lpstrDefExt = extension.pointer;
    ansi.lpTemplateName = dialog->lpTemplateName ? templateName.pointer : nullptr;

    BOOL chosen = ansiForm(&ansi);
    // Back: whole buffers, so that a list of several names (each ended by a zero) comes back whole.
    auto back = [](const std::vector<char>& buffer, LPWSTR wide) {
        for (size_t i = 0; i < buffer.size(); ++i) wide[i] = WCHAR(Windows1252ToUnicode((unsigned char)buffer[i]));
    };
    if (ansi.lpstrCustomFilter) back(custom, dialog->lpstrCustomFilter);
    if (ansi.lpstrFileTitle) back(title, dialog->lpstrFileTitle);
    if (ansi.lpstrFile) {
        back(file, dialog->lpstrFile);
        // A buffer too small holds the size it needs in its first WORD.
        if (!chosen && CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
            WORD needed;
            memcpy(&needed, file.data(), sizeof needed);
            dialog->lpstrFile[0] = WCHAR(needed);
        }
    }
    dialog->nFilterIndex = ansi.nFilterIndex;
    dialog->Flags = ansi.Flags;
    dialog->nFileOffset = ansi.nFileOffset;
    dialog->nFileExtension = ansi.nFileExtension;
    return chosen;
}

}   // namespace

extern "C" {

BOOL WINAPI GetOpenFileNameW(LPOPENFILENAMEW dialog) { return FileDialogW(dialog, GetOpenFileNameA); }

BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW dialog) { return FileDialogW(dialog, GetSaveFileNameA); }

}   // extern "C"
