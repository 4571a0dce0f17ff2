// The clipboard: OpenClipboard and its family over the formats a program sets,
// the text formats made from one another as Windows makes them, and the text
// shared with other X clients through the CLIPBOARD selection (the driver's
// part is x11/x11clipboard.cpp).
//
// Line ends: Windows text on the clipboard ends its lines with CR LF, and so do
// the programs that read it; X programs expect LF. The text other clients get
// has LF alone (each CR LF becomes LF); the text read from them gets CR LF
// (each LF not already after a CR becomes CR LF).
//
// When the program ends, the text it put on the clipboard goes with it, as with
// any X client that holds the selection without a clipboard manager.
#include "clipboard.h"
#include "internal.h"

#include <cstring>
#include <iconv.h>
#include <strings.h>

namespace winx {
namespace {

ClipboardState& Clip() { return state.resourceArea.clipboard; }

bool IsText(UINT format) { return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT; }

// The OEM code page of a German Windows (850), by iconv: the Unicode value of
// each byte from 0x80 up.
const std::vector<unsigned>& Cp850() {
    static std::vector<unsigned> table;
    if (!table.empty()) return table;
    table.assign(128, '?');
    iconv_t convert = iconv_open("UTF-32LE", "CP850");
    if (convert == iconv_t(-1)) return table;
    for (unsigned i = 0; i < 128; ++i) {
        char in = char(0x80 + i);
        unsigned char out[4] = {};
        char* inPointer = &in;
        char* outPointer = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = 4;
        if (iconv(convert, &inPointer, &inLeft, &outPointer, &outLeft) != size_t(-1))
            table[i] = out[0] | unsigned(out[1]) << 8 | unsigned(out[2]) << 16;
    }
    iconv_close(convert);
    return table;
}

unsigned OemToUnicode(unsigned char c) { return c < 0x80 ? c : Cp850()[c - 0x80]; }

unsigned char OemOf(unsigned unicode) {
    if (unicode < 0x80) return (unsigned char)unicode;
    const std::vector<unsigned>& table = Cp850();
    for (unsigned i = 0; i < 128; ++i)
        if (table[i] == unicode) return (unsigned char)(0x80 + i);
    return '?';
}

// The text of a clipboard block in wide characters, up to its terminator or its
// end, whichever comes first.
std::wstring WideTextOf(UINT format, HANDLE data) {
    std::wstring text;
    SIZE_T size = GlobalSize(data);
    const void* bytes = GlobalLock(data);
    if (!bytes) return text;
    if (format == CF_UNICODETEXT) {
        const WCHAR* wide = static_cast<const WCHAR*>(bytes);
        for (size_t i = 0; i < size / sizeof(WCHAR) && wide[i]; ++i) text.push_back(wide[i]);
    } else {
        const unsigned char* narrow = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < size && narrow[i]; ++i)
            text.push_back(WCHAR(format == CF_OEMTEXT ? OemToUnicode(narrow[i]) : Windows1252ToUnicode(narrow[i])));
    }
    GlobalUnlock(data);
    return text;
}

// A new block holding `text` in `format`, with its terminator.
HANDLE BlockOf(UINT format, const std::wstring& text) {
    size_t unit = format == CF_UNICODETEXT ? sizeof(WCHAR) : 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * unit);
    if (!block) return nullptr;
    void* bytes = GlobalLock(block);
    if (format == CF_UNICODETEXT) {
        WCHAR* wide = static_cast<WCHAR*>(bytes);
        std::copy(text.begin(), text.end(), wide);
        wide[text.size()] = 0;
    } else {
        unsigned char* narrow = static_cast<unsigned char*>(bytes);
        for (size_t i = 0; i < text.size(); ++i)
            narrow[i] = format == CF_OEMTEXT ? OemOf(unsigned(text[i])) : Windows1252Of(unsigned(text[i]));
        narrow[text.size()] = 0;
    }
    GlobalUnlock(block);
    return block;
}

ClipboardFormat* Find(UINT format) {
    for (ClipboardFormat& entry : Clip().formats)
        if (entry.format == format) return &entry;
    return nullptr;
}

void FreeData(ClipboardFormat& entry) {
    if (entry.data) GlobalFree(entry.data);
    entry.data = nullptr;
}

void FreeAll() {
    for (ClipboardFormat& entry : Clip().formats) FreeData(entry);
    Clip().formats.clear();
}

// After a change, as Windows at CloseClipboard: the locale and the text formats
// not set are offered too, made from the text that was set when asked for.
void AddSynthesized() {
    ClipboardFormat* source = nullptr;
    for (ClipboardFormat& entry : Clip().formats)
        if (IsText(entry.format) && !entry.synthesized) {
            source = &entry;
            break;
        }
    if (!source) return;
    UINT from = source->format;
    if (!Find(CF_LOCALE)) {
        HGLOBAL locale = GlobalAlloc(GMEM_MOVEABLE, 4);
        if (locale) {
            DWORD* value = static_cast<DWORD*>(GlobalLock(locale));
            *value = 0x0407;   // German, the system's locale
            GlobalUnlock(locale);
            Clip().formats.push_back(ClipboardFormat{CF_LOCALE, locale, true, 0});
        }
    }
    for (UINT format : {UINT(CF_TEXT), UINT(CF_OEMTEXT), UINT(CF_UNICODETEXT)})
        if (!Find(format)) Clip().formats.push_back(ClipboardFormat{format, nullptr, true, from});
}

// The text another client holds, as this program's formats (CR LF line ends).
void TakeOthersText() {
    if (Clip().ownsSelection) return;
    FreeAll();
    std::string utf8;
    if (!SelectionHeldByOther() || !ReadSelectionText(&utf8)) return;
    std::wstring text;
    // UTF-8 to wide characters; a byte that is no UTF-8 stands for itself (Latin-1).
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = (unsigned char)utf8[i];
        unsigned value = c;
        size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + length <= utf8.size();
        if (valid && length > 1) {
            value = c & (0xFF >> (length + 1));
            for (size_t k = 1; k < length && valid; ++k) {
                unsigned char next = (unsigned char)utf8[i + k];
                valid = (next >> 6) == 2;
                value = value << 6 | (next & 0x3F);
            }
        }
        if (!valid) value = c, length = 1;
        if (value == 0) break;
        if (value == '\n' && (text.empty() || text.back() != '\r')) text.push_back('\r');
        text.push_back(WCHAR(value));
        i += length;
    }
    HANDLE block = BlockOf(CF_UNICODETEXT, text);
    if (!block) return;
    Clip().formats.push_back(ClipboardFormat{CF_UNICODETEXT, block, false, 0});
    AddSynthesized();
}

// A format's data, rendered first if the owner set it for later (WM_RENDERFORMAT)
// or made from the text set.
HANDLE DataOf(ClipboardFormat* entry) {
    if (!entry) return nullptr;
    UINT format = entry->format;
    if (!entry->data && entry->synthesized) {
        ClipboardFormat* source = Find(entry->from);
        HANDLE sourceData = DataOf(source);
        if (!sourceData) return nullptr;
        HANDLE made = BlockOf(format, WideTextOf(entry->from, sourceData));
        if ((entry = Find(format))) entry->data = made;
        return made;
    }
    if (!entry->data && !entry->synthesized && IsWindow(Clip().owner)) {
        // Rendered now: the owner's SetClipboardData fills it in.
        SendMessageA(Clip().owner, WM_RENDERFORMAT, format, 0);
        entry = Find(format);
        return entry ? entry->data : nullptr;
    }
    return entry->data;
}

}   // namespace

bool ClipboardTextForOthers(std::string* utf8) {
    ClipboardFormat* entry = Find(CF_UNICODETEXT);
    if (!entry) entry = Find(CF_TEXT);
    if (!entry) entry = Find(CF_OEMTEXT);
    if (!entry) return false;
    // Rendering for another client may need the clipboard open, as it is for the
    // owner's WM_RENDERFORMAT on Windows.
    bool wasOpen = Clip().open;
    Clip().open = true;
    UINT format = entry->format;
    HANDLE data = DataOf(entry);
    Clip().open = wasOpen;
    if (!data) return false;
    std::wstring text = WideTextOf(format, data);
    utf8->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned c = unsigned(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c < 0x80) {
            *utf8 += char(c);
        } else if (c < 0x800) {
            *utf8 += char(0xC0 | c >> 6), *utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *utf8 += char(0xE0 | c >> 12), *utf8 += char(0x80 | (c >> 6 & 0x3F)), *utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            *utf8 += char(0xF0 | c >> 18), *utf8 += char(0x80 | (c >> 12 & 0x3F));
            *utf8 += char(0x80 | (c >> 6 & 0x3F)), *utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return true;
}

void ClipboardSelectionLost() {
    ClipboardState& clip = Clip();
    if (!clip.ownsSelection) return;
    clip.ownsSelection = false;
    HWND owner = clip.owner;
    clip.owner = nullptr;
    if (IsWindow(owner)) SendMessageA(owner, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
}

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI OpenClipboard(HWND window) {
    ClipboardState& clip = Clip();
    if (clip.open) return clip.openWindow == window;
    if (window && !IsWindow(window)) return FALSE;
    clip.open = true;
    clip.openWindow = window;
    clip.changed = false;
    TakeOthersText();
    return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
    ClipboardState& clip = Clip();
    if (!clip.open) return FALSE;
    if (clip.changed) AddSynthesized();
    clip.open = false;
    clip.openWindow = nullptr;
    clip.changed = false;
    return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
    ClipboardState& clip = Clip();
    if (!clip.open) return FALSE;
    HWND previous = clip.owner;
    if (clip.ownsSelection && IsWindow(previous)) SendMessageA(previous, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
    clip.owner = clip.openWindow;
    clip.changed = true;
    // The program holds the clipboard now: other clients ask it for the text.
    clip.ownsSelection = ClaimClipboardSelection();
    return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
    ClipboardState& clip = Clip();
    // Only with the clipboard open, or for WM_RENDERFORMAT (the owner rendering later data).
    if (!clip.open || format == 0) return nullptr;
    if (!data && !clip.owner) return nullptr;   // rendering later needs an owner to ask
    if (!clip.ownsSelection) clip.ownsSelection = ClaimClipboardSelection();
    ClipboardFormat* entry = Find(format);
    if (entry) {
        if (entry->data != data) FreeData(*entry);
        entry->data = data;
        entry->synthesized = false;
    } else {
        clip.formats.push_back(ClipboardFormat{format, data, false, 0});
    }
    // Text formats made from an earlier text go: they are made again from this one.
    if (IsText(format))
        for (ClipboardFormat& other : clip.formats)
            if (other.synthesized && other.format != CF_LOCALE) FreeData(other), other.from = format;
    clip.changed = true;
    return data;
}

HANDLE WINAPI GetClipboardData(UINT format) {
    ClipboardState& clip = Clip();
    if (!clip.open) return nullptr;
    ClipboardFormat* entry = Find(format);
    return entry ? DataOf(entry) : nullptr;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    if (!Clip().open) TakeOthersText();
    return Find(format) != nullptr;
}

int WINAPI CountClipboardFormats(void) {
    if (!Clip().open) TakeOthersText();
    return int(Clip().formats.size());
}

UINT WINAPI EnumClipboardFormats(UINT format) {
    ClipboardState& clip = Clip();
    if (!clip.open) return 0;
    if (format == 0) return clip.formats.empty() ? 0 : clip.formats[0].format;
    for (size_t i = 0; i + 1 < clip.formats.size(); ++i)
        if (clip.formats[i].format == format) return clip.formats[i + 1].format;
    return 0;
}

HWND WINAPI GetClipboardOwner(void) { return Clip().ownsSelection && IsWindow(Clip().owner) ? Clip().owner : nullptr; }

HWND WINAPI GetOpenClipboardWindow(void) { return Clip().open ? Clip().openWindow : nullptr; }

UINT WINAPI RegisterClipboardFormatA(LPCSTR name) {
    if (!name || !*name) return 0;
    ClipboardState& clip = Clip();
    for (size_t i = 0; i < clip.registeredNames.size(); ++i)
        if (strcasecmp(clip.registeredNames[i].c_str(), name) == 0) return UINT(0xC000 + i);
    if (clip.registeredNames.size() >= 0x3FFF) return 0;
    clip.registeredNames.push_back(name);
    return UINT(0xC000 + clip.registeredNames.size() - 1);
}

UINT WINAPI RegisterClipboardFormatW(LPCWSTR name) {
    if (!name) return 0;
    return RegisterClipboardFormatA(AnsiOf(name).c_str());
}

int WINAPI GetClipboardFormatNameA(UINT format, LPSTR name, int size) {
    ClipboardState& clip = Clip();
    if (format < 0xC000 || format - 0xC000 >= clip.registeredNames.size() || !name || size <= 0) return 0;
    const std::string& text = clip.registeredNames[format - 0xC000];
    size_t count = std::min(text.size(), size_t(size - 1));
    memcpy(name, text.data(), count);
    name[count] = 0;
    return int(count);
}

int WINAPI GetClipboardFormatNameW(UINT format, LPWSTR name, int size) {
    ClipboardState& clip = Clip();
    if (format < 0xC000 || format - 0xC000 >= clip.registeredNames.size() || !name || size <= 0) return 0;
    std::wstring text = WideOf(clip.registeredNames[format - 0xC000]);
    size_t count = std::min(text.size(), size_t(size - 1));
    std::copy(text.begin(), text.begin() + long(count), name);
    name[count] = 0;
    return int(count);
}

}   // extern "C"
