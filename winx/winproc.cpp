// Calling window procedures in their own form. A procedure is ANSI or Unicode
// (the form of the class that registered it, of the SetWindowLongPtr that set
// it; the built-in controls' and DefWindowProcA are ANSI); a message is sent in
// the sender's form. When the two differ, the messages that carry text are
// converted on the way in and their answers on the way out, as Windows does:
// texts between Windows-1252 and wide text, characters between the 1252 byte
// and the Unicode code point. One table says which messages carry what.
//
// A text has as many characters in either form (one byte, one WCHAR), so
// lengths (WM_GETTEXTLENGTH, LB_GETTEXTLEN) need no conversion.
#include "internal.h"
#include "wide.h"

#include <cstring>

namespace winx {

namespace {

enum class Carries {
    InText,         // lParam: a zero-ended text for the receiver
    OutText,        // wParam: the buffer's size in characters, lParam: the buffer; the result: characters copied
    OutItemText,    // lParam: a buffer as long as the item's length message says, plus the zero
    OutLine,        // lParam: a buffer whose first WORD holds its size in characters; no zero is added
    Create,         // lParam: a CREATESTRUCT whose window and class names are texts
    Character,      // wParam: one character
    LowCharacter,   // the low word of wParam: one character; the high word stays
};

// A list or combo box drawn by its owner keeps what it is given as item data,
// not as text, unless it has the style that makes it keep strings.
const DWORD LIST_OWNER_DRAWN = 0x0010 | 0x0020;   // LBS_/CBS_OWNERDRAWFIXED, ..VARIABLE
const DWORD LIST_HAS_STRINGS = 0x0040;            // LBS_HASSTRINGS
const DWORD COMBO_HAS_STRINGS = 0x0200;           // CBS_HASSTRINGS

struct TextMessage {
    UINT message;
    Carries carries;
    UINT lengthMessage = 0;   // OutItemText: the message that tells the item's length
    DWORD hasStrings = 0;     // items of lists: the style that keeps owner-drawn items as texts
};

// The messages with text: the window's, the edit field's, the list box's and
// the combo box's.
const TextMessage TEXT_MESSAGES[] = {
    {WM_SETTEXT, Carries::InText},
    {WM_GETTEXT, Carries::OutText},
    {WM_NCCREATE, Carries::Create},
    {WM_CREATE, Carries::Create},
    {WM_CHAR, Carries::Character},
    {WM_DEADCHAR, Carries::Character},
    {WM_SYSCHAR, Carries::Character},
    {WM_SYSDEADCHAR, Carries::Character},
    {WM_MENUCHAR, Carries::LowCharacter},
    {EM_REPLACESEL, Carries::InText},
    {EM_GETLINE, Carries::OutLine},
    {LB_ADDSTRING, Carries::InText, 0, LIST_HAS_STRINGS},
    {LB_INSERTSTRING, Carries::InText, 0, LIST_HAS_STRINGS},
    {LB_FINDSTRING, Carries::InText, 0, LIST_HAS_STRINGS},
    {LB_FINDSTRINGEXACT, Carries::InText, 0, LIST_HAS_STRINGS},
    {LB_SELECTSTRING, Carries::InText, 0, LIST_HAS_STRINGS},
    {LB_DIR, Carries::InText},
    {LB_GETTEXT, Carries::OutItemText, LB_GETTEXTLEN, LIST_HAS_STRINGS},
    {CB_ADDSTRING, Carries::InText, 0, COMBO_HAS_STRINGS},
    {CB_INSERTSTRING, Carries::InText, 0, COMBO_HAS_STRINGS},
    {CB_FINDSTRING, Carries::InText, 0, COMBO_HAS_STRINGS},
    {CB_FINDSTRINGEXACT, Carries::InText, 0, COMBO_HAS_STRINGS},
    {CB_SELECTSTRING, Carries::InText, 0, COMBO_HAS_STRINGS},
    {CB_DIR, Carries::InText},
    {CB_GETLBTEXT, Carries::OutItemText, CB_GETLBTEXTLEN, COMBO_HAS_STRINGS},
};

const TextMessage* TextMessageOf(UINT message) {
    for (const TextMessage& entry : TEXT_MESSAGES)
        if (entry.message == message) return &entry;
    return nullptr;
}

// The window's items are item data, not texts.
bool KeepsItemData(HWND window, const TextMessage& entry) {
    if (!entry.hasStrings) return false;
    WindowRecord* record = LookUpWindow(window);
    return record && (record->style & LIST_OWNER_DRAWN) && !(record->style & entry.hasStrings);
}

template <typename To, typename From>
void CopyCreateStruct(const From& from, To* to) {
    to->lpCreateParams = from.lpCreateParams;
    to->hInstance = from.hInstance;
    to->hMenu = from.hMenu;
    to->hwndParent = from.hwndParent;
    to->cy = from.cy;
    to->cx = from.cx;
    to->y = from.y;
    to->x = from.x;
    to->style = from.style;
    to->dwExStyle = from.dwExStyle;
}

// Characters of a buffer in the other form: at most `count`, up to a zero.
void ToAnsiBuffer(const WCHAR* from, size_t count, char* to) {
    for (size_t i = 0; i < count; ++i) to[i] = char(Windows1252Of(unsigned(from[i])));
}
void ToWideBuffer(const char* from, size_t count, WCHAR* to) {
    for (size_t i = 0; i < count; ++i) to[i] = WCHAR(Windows1252ToUnicode((unsigned char)from[i]));
}

// How many characters of a receiver's answer to copy back: what it says it
// copied, within the buffer, up to the zero it wrote.
template <typename Char>
size_t CopiedCount(LRESULT result, const Char* buffer, size_t room) {
    size_t count = result > 0 ? std::min(size_t(result), room) : 0;
    for (size_t i = 0; i < count; ++i)
        if (buffer[i] == 0) return i;
    return count;
}

}   // namespace

LRESULT CallInForm(const ProcedureCall& call, HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wideSender,
                   bool wideProc) {
    const TextMessage* entry = wideSender == wideProc ? nullptr : TextMessageOf(message);
    if (!entry || KeepsItemData(window, *entry)) return call(message, wParam, lParam);
    bool toWide = wideProc;
    switch (entry->carries) {
    case Carries::InText:
        if (!lParam) return call(message, wParam, lParam);
        if (toWide) {
            std::wstring text = WideOf(reinterpret_cast<const char*>(lParam));
            return call(message, wParam, LPARAM(text.c_str()));
        } else {
            std::string text = AnsiOf(reinterpret_cast<const WCHAR*>(lParam));
            return call(message, wParam, LPARAM(text.c_str()));
        }
    case Carries::OutText: {
        size_t room = size_t(wParam);
        if (!lParam) return call(message, wParam, lParam);
        size_t copied;
        LRESULT result;
        if (toWide) {
            std::vector<WCHAR> buffer(room + 1, 0);
            result = call(message, wParam, LPARAM(buffer.data()));
            copied = CopiedCount(result, buffer.data(), room ? room - 1 : 0);
            ToAnsiBuffer(buffer.data(), copied, reinterpret_cast<char*>(lParam));
            if (room) reinterpret_cast<char*>(lParam)[copied] = 0;
        } else {
            std::vector<char> buffer(room + 1, 0);
            result = call(message, wParam, LPARAM(buffer.data()));
            copied = CopiedCount(result, buffer.data(), room ? room - 1 : 0);
            ToWideBuffer(buffer.data(), copied, reinterpret_cast<WCHAR*>(lParam));
            if (room) reinterpret_cast<WCHAR*>(lParam)[copied] = 0;
        }
        return result > 0 ? LRESULT(copied) : result;
    }
    case Carries::OutItemText: {
        // The sender's buffer holds the item's length and its zero: the receiver
        // writes into one of that size in its own form.
        LRESULT length = call(entry->lengthMessage, wParam, 0);
        if (length < 0 || !lParam) return length < 0 ? length : call(message, wParam, lParam);
        size_t room = size_t(length) + 1;
        LRESULT result;
        if (toWide) {
            std::vector<WCHAR> buffer(room, 0);
            result = call(message, wParam, LPARAM(buffer.data()));
            size_t copied = CopiedCount(result, buffer.data(), room - 1);
            ToAnsiBuffer(buffer.data(), copied, reinterpret_cast<char*>(lParam));
            reinterpret_cast<char*>(lParam)[copied] = 0;
        } else {
            std::vector<char> buffer(room, 0);
            result = call(message, wParam, LPARAM(buffer.data()));
            size_t copied = CopiedCount(result, buffer.data(), room - 1);
            ToWideBuffer(buffer.data(), copied, reinterpret_cast<WCHAR*>(lParam));
            reinterpret_cast<WCHAR*>(lParam)[copied] = 0;
        }
        return result;
    }
    case Carries::OutLine: {
        if (!lParam) return call(message, wParam, lParam);
        WORD room;
        memcpy(&room, reinterpret_cast<const void*>(lParam), sizeof room);
        LRESULT result;
        // The size goes into the first WORD of the receiver's buffer too; the
        // buffers are at least that long so that it fits however small the size.
        if (toWide) {
            std::vector<WCHAR> buffer(std::max<size_t>(room, 1), 0);
            memcpy(buffer.data(), &room, sizeof room);
            result = call(message, wParam, LPARAM(buffer.data()));
            size_t copied = result > 0 ? std::min<size_t>(size_t(result), room) : 0;
            ToAnsiBuffer(buffer.data(), copied, reinterpret_cast<char*>(lParam));
        } else {
            std::vector<char> buffer(std::max<size_t>(room, sizeof room), 0);
            memcpy(buffer.data(), &room, sizeof room);
            result = call(message, wParam, LPARAM(buffer.data()));
            size_t copied = result > 0 ? std::min<size_t>(size_t(result), room) : 0;
            ToWideBuffer(buffer.data(), copied, reinterpret_cast<WCHAR*>(lParam));
        }
        return result;
    }
    case Carries::Create: {
        if (!lParam) return call(message, wParam, lParam);
        if (toWide) {
            const CREATESTRUCTA& from = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
            CREATESTRUCTW to{};
            CopyCreateStruct(from, &to);
            std::wstring name = from.lpszName ? WideOf(from.lpszName) : std::wstring();
            std::wstring className = !IS_INTRESOURCE(from.lpszClass) ? WideOf(from.lpszClass) : std::wstring();
            to.lpszName = from.lpszName ? name.c_str() : nullptr;
            to.lpszClass =
                IS_INTRESOURCE(from.lpszClass) ? reinterpret_cast<LPCWSTR>(from.lpszClass) : className.c_str();
            return call(message, wParam, LPARAM(&to));
        } else {
            const CREATESTRUCTW& from = *reinterpret_cast<const CREATESTRUCTW*>(lParam);
            CREATESTRUCTA to{};
            CopyCreateStruct(from, &to);
            std::string name = AnsiOf(from.lpszName);
            std::string className = !IS_INTRESOURCE(from.lpszClass) ? AnsiOf(from.lpszClass) : std::string();
            to.lpszName = from.lpszName ? name.c_str() : nullptr;
            to.lpszClass =
                IS_INTRESOURCE(from.lpszClass) ? reinterpret_cast<LPCSTR>(from.lpszClass) : className.c_str();
            return call(message, wParam, LPARAM(&to));
        }
    }
    case Carries::Character: return call(message, toWide ? WideCharacterOf(wParam) : AnsiCharacterOf(wParam), lParam);
    case Carries::LowCharacter: {
        WPARAM character = toWide ? WideCharacterOf(LOWORD(wParam)) : AnsiCharacterOf(LOWORD(wParam));
        return call(message, MAKEWPARAM(character, HIWORD(wParam)), lParam);
    }
    }
    return call(message, wParam, lParam);
}

WPARAM WideCharacterOf(WPARAM ansi) { return WPARAM(Windows1252ToUnicode((unsigned char)(ansi & 0xFF))); }
WPARAM AnsiCharacterOf(WPARAM wide) { return WPARAM(Windows1252Of(unsigned(wide))); }

bool IsCharacterMessage(UINT message) {
    const TextMessage* entry = TextMessageOf(message);
    return entry && entry->carries == Carries::Character;
}

bool CarriesTextPointer(UINT message) {
    const TextMessage* entry = TextMessageOf(message);
    return entry && entry->carries != Carries::Character && entry->carries != Carries::LowCharacter;
}

LRESULT SendInForm(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wideSender) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !record->proc) return 0;
    if (record->procUnicode == wideSender || !TextMessageOf(message)) {
        if (state.trace.enabled) return TraceCall(record, window, message, wParam, lParam);
        return record->proc(window, message, wParam, lParam);
    }
    // The window is looked up again for each call: a conversion may call twice,
    // and the first call may change the window table.
    ProcedureCall call = [window](UINT m, WPARAM w, LPARAM l) -> LRESULT {
        WindowRecord* target = LookUpWindow(window);
        if (!target || !target->proc) return 0;
        if (state.trace.enabled) return TraceCall(target, window, m, w, l);
        return target->proc(window, m, w, l);
    };
    return CallInForm(call, window, message, wParam, lParam, wideSender, record->procUnicode);
}

bool IsWideProcedure(WNDPROC proc, HWND window, bool otherwise) {
    if (proc == DefWindowProcW) return true;
    if (proc == DefWindowProcA) return false;
    WindowRecord* record = LookUpWindow(window);
    if (record && record->proc == proc) return record->procUnicode;
    for (const ClassRecord& cls : state.classes)
        if (cls.registered && cls.proc == proc) return cls.unicode;
    for (const WindowRecord& other : state.windows)
        if (other.used && other.proc == proc) return other.procUnicode;
    return otherwise;
}

}   // namespace winx

using namespace winx;

extern "C" {

LRESULT WINAPI SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendInForm(window, message, wParam, lParam, true);
}

LRESULT WINAPI DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ProcedureCall call = [window](UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(window, m, w, l); };
    return CallInForm(call, window, message, wParam, lParam, true, false);
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    ProcedureCall call = [proc, window](UINT m, WPARAM w, LPARAM l) { return proc(window, m, w, l); };
    return CallInForm(call, window, message, wParam, lParam, false, IsWideProcedure(proc, window, false));
}

LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    ProcedureCall call = [proc, window](UINT m, WPARAM w, LPARAM l) { return proc(window, m, w, l); };
    return CallInForm(call, window, message, wParam, lParam, true, IsWideProcedure(proc, window, true));
}

// Posted character messages wait in the queue as code points, as TranslateMessage
// puts them there; PostMessageA's are widened, GetMessageA and PeekMessageA narrow them.
BOOL WINAPI PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageInForm(window, message, wParam, lParam, true);
}

BOOL WINAPI GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
    return GetMessageInForm(message, window, filterMin, filterMax, true);
}

BOOL WINAPI PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    return PeekMessageInForm(message, window, filterMin, filterMax, remove, true);
}

LRESULT WINAPI DispatchMessageW(const MSG* message) {
    if (!message) return 0;
    // Timer procedures take no text: they are called as DispatchMessageA calls them.
    if (message->message == WM_TIMER && message->lParam) return DispatchMessageA(message);
    if (!LookUpWindow(message->hwnd)) return 0;
    return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG message) {
    if (!message) return FALSE;
    MSG ansi = *message;
    if (IsCharacterMessage(ansi.message)) ansi.wParam = AnsiCharacterOf(ansi.wParam);
    return IsDialogMessageA(dialog, &ansi);
}

BOOL WINAPI IsWindowUnicode(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->unicode;
}

}   // extern "C"
