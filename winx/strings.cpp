// The string and character functions of the two forms: lstr*, wsprintf, Char*
// and IsChar*. The A forms work on Windows-1252 by way of its code points, so
// that both forms classify, convert case and compare alike.
#include "internal.h"
#include "format.h"

#include <cstring>
#include <cwctype>
#include <locale.h>

namespace winx {

namespace {

// Unicode's letter classes and case, which the C library's "C" locale keeps to ASCII.
locale_t UnicodeLocale() {
    // The flag is set before the attempt, so newlocale is called once at most. If it fails, the
    // handle stays null and each function below falls back to plain ASCII rules instead of trying
    // again on every character.
    if (!state.text.localeOpened) {
        state.text.localeOpened = true;
        state.text.unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    }
    return state.text.unicode;
}

// Like its neighbours it takes a Unicode code point, not a 1252 byte, so A callers must convert
// first.
bool IsAlpha(unsigned c) {
    locale_t locale = UnicodeLocale();
    // The test for c < 0x80 has to come before isalpha, which is only defined for values that fit
    // an unsigned char. The bool result turns the C library's "any nonzero" into a plain 1 for the
    // IsChar* functions.
    return locale ? iswalpha_l(wint_t(c), locale) : (c < 0x80 && isalpha(int(c)));
}
bool IsDigit(unsigned c) { return c >= '0' && c <= '9'; }
bool IsUpper(unsigned c) {
    locale_t locale = UnicodeLocale();
    return locale ? iswupper_l(wint_t(c), locale) : (c >= 'A' && c <= 'Z');
}
bool IsLower(unsigned c) {
    locale_t locale = UnicodeLocale();
    return locale ? iswlower_l(wint_t(c), locale) : (c >= 'a' && c <= 'z');
}
unsigned ToUpper(unsigned c) {
    locale_t locale = UnicodeLocale();
    return locale ? unsigned(towupper_l(wint_t(c), locale)) : (c >= 'a' && c <= 'z' ? c - 32 : c);
}
unsigned ToLower(unsigned c) {
    locale_t locale = UnicodeLocale();
    return locale ? unsigned(towlower_l(wint_t(c), locale)) : (c >= 'A' && c <= 'Z' ? c + 32 : c);
}

// A 1252 character through Unicode; kept when its counterpart is not in 1252 (µ, ß).
char AnsiCase(char c, unsigned (*convert)(unsigned)) {
    // Byte 0xE9 (é) becomes U+00E9, converts to U+00C9 and returns as byte 0xC9. ÿ (0xFF) becomes
    // U+0178 and returns as 0x9F, so the two cases may lie far apart in the code page.
    unsigned from = Windows1252ToUnicode((unsigned char)c), to = convert(from);
    unsigned char back = Windows1252Of(to);
    // Windows1252Of answers '?' for a character it lacks, so the result counts only if it maps
    // back to the same code point. Without this check µ, whose capital is U+039C, would turn into
    // a question mark.
    return to != from && Windows1252ToUnicode(back) == to ? char(back) : c;
}

template <typename Char>
unsigned CodeOf(Char c) {
    if constexpr (sizeof(Char) == 1)
        return Windows1252ToUnicode((unsigned char)c);
    else
        return unsigned(c);
}

// ---- Comparison as a word sort -------------------------------------------------------
// The base letters of the Latin letters with accents (lower case), for the first level.
const char* BaseLetters(unsigned c) {
    // Indexed by c - 0xC0: é (0xE9) is entry 41, "e". The two null entries are the signs × and ÷,
    // which are not letters. Some entries hold two letters, so a single character can add two
    // primary weights.
    static const char* const LATIN1[64] = {
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",    // U+00C0
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",   // U+00D0
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",    // U+00E0
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y",    // U+00F0
    };
    if (c >= 0xC0 && c <= 0xFF) return LATIN1[c - 0xC0];
    switch (c) {
    case 0x0160:
    case 0x0161: return "s";
    case 0x017D:
    case 0x017E: return "z";
    case 0x0152:
    case 0x0153: return "oe";
    case 0x0178: return "y";
    case 0x0192: return "f";
    // Null tells KeyOf to use the letter's own lower-case code, as for plain "b" or a Cyrillic
    // letter.
    default: return nullptr;
    }
}

// The four levels of one text, compared in this order. Their lengths differ: æ gives two primary
// entries but one accent and one case entry, and an ignored character gives two entries in the
// last list and none elsewhere.
struct SortKey {
    std::vector<unsigned> primary;   // class and base letter
    std::vector<unsigned> accents;   // the character without its case
    std::vector<unsigned> cases;     // 0 lower (or none), 1 upper
    std::vector<unsigned> ignored;   // hyphens and apostrophes, with their places
};

bool Ignorable(unsigned c) { return c == '-' || c == '\'' || c == 0xAD || c == 0x2019; }

// A null text gives an empty key, so it compares equal to "" and before any other text.
template <typename Char>
SortKey KeyOf(const Char* text) {
    // The class sits above bit 23, out of reach of any Unicode code point, so it outweighs the
    // character: '_' (0x5F) sorts before '1' (0x01000031), and that before 'a' (0x02000061).
    enum : unsigned { SYMBOL = 0, DIGIT = 1u << 24, LETTER = 2u << 24 };
    SortKey key;
    for (size_t i = 0; text && text[i]; ++i) {
        unsigned c = CodeOf(text[i]);
        if (Ignorable(c)) {
            // The place goes in ahead of the character, so it weighs more: "a-bc" gives 1 and
            // sorts before "ab-c", which gives 2.
            key.ignored.push_back(unsigned(i));
            key.ignored.push_back(c);
            continue;
        }
        unsigned lower = ToLower(c);
        if (IsDigit(c)) {
            key.primary.push_back(DIGIT | c);
        } else if (IsAlpha(c)) {
            const char* base = BaseLetters(lower);
            if (base)
                for (const char* b = base; *b; ++b) key.primary.push_back(LETTER | unsigned((unsigned char)*b));
            else
                key.primary.push_back(LETTER | lower);
        } else {
            key.primary.push_back(SYMBOL | c);
        }
        key.accents.push_back(lower);
        // Lower case is the smaller value, so "abc" comes before "Abc" when nothing earlier
        // decides.
        key.cases.push_back(IsUpper(c) ? 1 : 0);
    }
    return key;
}

// A list that is the start of the other one sorts first; the result is exactly -1, 0 or 1.
int CompareLevels(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
    if (a == b) return 0;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()) ? -1 : 1;
}

// A level is consulted only when the ones before it tie over the whole text. "rôle" sorts before
// "roles" because its base letters end sooner, though ô is greater than o. "ae" and "æ" tie on
// base letters and are parted by the accents, 0x61 against 0xE6.
template <typename Char>
int WordSortCompare(const Char* a, const Char* b, bool ignoreCase) {
    SortKey x = KeyOf(a), y = KeyOf(b);
    if (int order = CompareLevels(x.primary, y.primary)) return order;
    if (int order = CompareLevels(x.accents, y.accents)) return order;
    if (!ignoreCase)
        if (int order = CompareLevels(x.cases, y.cases)) return order;
    // Reached with ignoreCase too, so "COOP" and "co-op" are never equal: the empty list of the
    // first sorts before {2, '-'}.
    return CompareLevels(x.ignored, y.ignored);
}

// ---- The rest, for both forms ------------------------------------------------------------
template <typename Char>
int Length(const Char* text) {
    if (!text) return 0;
    size_t length = 0;
    while (text[length]) ++length;
    return int(length);
}

template <typename Char>
Char* CopyAtMost(Char* to, const Char* from, int count) {
    if (!to || !from) return nullptr;
    Char* out = to;
    // The count includes the closing zero, so the loop stops with one place left: "hello" with a
    // count of 4 becomes "hel".
    while (count > 1 && *from) {
        *out++ = *from++;
        --count;
    }
    // With a count of zero or less nothing is written, not even the zero, yet the result is still
    // the target.
    if (count > 0) *out = 0;
    return to;
}

template <typename Char>
Char ConvertCase(Char c, bool upper) {
    // Only the narrow form needs the round trip through 1252; a wide character can hold whatever
    // the conversion gives.
    if constexpr (sizeof(Char) == 1)
        return AnsiCase(c, upper ? ToUpper : ToLower);
    else
        return Char(upper ? ToUpper(unsigned(c)) : ToLower(unsigned(c)));
}

// A text, or (a pointer whose high word is zero) the character in its low word.
template <typename Char>
Char* CharCase(Char* text, bool upper) {
    if (!text) return nullptr;
    uintptr_t value = reinterpret_cast<uintptr_t>(text);
    // Such a value is never dereferenced: passing 'a' as the pointer returns 'A' as a pointer.
    if (value >> 16 == 0) {
        Char c = Char(sizeof(Char) == 1 ? (value & 0xFF) : (value & 0xFFFF));
        // The unsigned type keeps a byte such as 0xC9 from being sign-extended into the high bits
        // of the returned pointer.
        return reinterpret_cast<Char*>(uintptr_t(std::make_unsigned_t<Char>(ConvertCase(c, upper))));
    }
    // Works in place, one character for one, so the length stays the same and the text must be
    // writable.
    for (Char* c = text; *c; ++c) *c = ConvertCase(*c, upper);
    return text;
}

template <typename Char>
DWORD BufferCase(Char* text, DWORD length, bool upper) {
    if (!text) return 0;
    // The length alone ends the loop: a zero inside the buffer is passed over unchanged and
    // conversion goes on behind it.
    for (DWORD i = 0; i < length; ++i) text[i] = ConvertCase(text[i], upper);
    return length;
}

// The whole text is formatted first and then cut. The function cannot know the size of the output
// buffer, so the caller must provide room for up to 1024 characters.
template <typename Char>
int Print(Char* out, const Char* format, va_list arguments) {
    if (!out || !format) return 0;
    // As on Windows: at most 1024 characters with the zero.
    const size_t MOST = 1024;
    std::basic_string<Char> text = FormatText(format, arguments, FormatDialect::WindowsUser);
    // A text of 1500 characters is cut to 1023 plus the zero and answers 1024; one of exactly 1023
    // fits and answers 1023.
    size_t count = std::min(text.size(), MOST - 1);
    std::copy(text.begin(), text.begin() + long(count), out);
    out[count] = 0;
    // A text cut short answers the buffer's whole size, as Windows does.
    return text.size() > count ? int(MOST) : int(count);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI lstrlenA(LPCSTR text) { return Length(text); }
int WINAPI lstrlenW(LPCWSTR text) { return Length(text); }
// As with strcpy, the caller must see to it that the target has room and does not overlap the
// source.
LPSTR WINAPI lstrcpyA(LPSTR to, LPCSTR from) { return to && from ? strcpy(to, from) : nullptr; }
LPWSTR WINAPI lstrcpyW(LPWSTR to, LPCWSTR from) { return to && from ? wcscpy(to, from) : nullptr; }
LPSTR WINAPI lstrcpynA(LPSTR to, LPCSTR from, int count) { return CopyAtMost(to, from, count); }
LPWSTR WINAPI lstrcpynW(LPWSTR to, LPCWSTR from, int count) { return CopyAtMost(to, from, count); }
LPSTR WINAPI lstrcatA(LPSTR to, LPCSTR from) { return to && from ? strcat(to, from) : nullptr; }
LPWSTR WINAPI lstrcatW(LPWSTR to, LPCWSTR from) { return to && from ? wcscat(to, from) : nullptr; }
// Both forms build their keys from code points, so byte 0x8A here and U+0160 in the W form get the
// same weights.
int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) { return WordSortCompare(a, b, false); }
int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b) { return WordSortCompare(a, b, false); }
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) { return WordSortCompare(a, b, true); }
int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b) { return WordSortCompare(a, b, true); }

int WINAPI wvsprintfA(LPSTR out, LPCSTR format, va_list arguments) { return Print(out, format, arguments); }
int WINAPI wvsprintfW(LPWSTR out, LPCWSTR format, va_list arguments) { return Print(out, format, arguments); }

int WINAPI wsprintfA(LPSTR out, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int count = Print(out, format, arguments);
    va_end(arguments);
    return count;
}

int WINAPI wsprintfW(LPWSTR out, LPCWSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int count = Print(out, format, arguments);
    va_end(arguments);
    return count;
}

LPSTR WINAPI CharUpperA(LPSTR text) { return CharCase(text, true); }
LPWSTR WINAPI CharUpperW(LPWSTR text) { return CharCase(text, true); }
LPSTR WINAPI CharLowerA(LPSTR text) { return CharCase(text, false); }
LPWSTR WINAPI CharLowerW(LPWSTR text) { return CharCase(text, false); }
DWORD WINAPI CharUpperBuffA(LPSTR text, DWORD length) { return BufferCase(text, length, true); }
DWORD WINAPI CharUpperBuffW(LPWSTR text, DWORD length) { return BufferCase(text, length, true); }
DWORD WINAPI CharLowerBuffA(LPSTR text, DWORD length) { return BufferCase(text, length, false); }
DWORD WINAPI CharLowerBuffW(LPWSTR text, DWORD length) { return BufferCase(text, length, false); }

// Stays on the closing zero, so a loop cannot step past the end. One byte is always one character
// in Windows-1252, so no lead bytes need checking.
LPSTR WINAPI CharNextA(LPCSTR text) { return const_cast<LPSTR>(text && *text ? text + 1 : text); }
LPWSTR WINAPI CharNextW(LPCWSTR text) { return const_cast<LPWSTR>(text && *text ? text + 1 : text); }
// Never goes back beyond the start; a null or too small current position also answers the start.
LPSTR WINAPI CharPrevA(LPCSTR start, LPCSTR current) {
    return const_cast<LPSTR>(current && start && current > start ? current - 1 : start);
}
LPWSTR WINAPI CharPrevW(LPCWSTR start, LPCWSTR current) {
    return const_cast<LPWSTR>(current && start && current > start ? current - 1 : start);
}

// Without the conversion byte 0x8A (Š) would be looked up as U+008A, a control code, and not count
// as a letter.
BOOL WINAPI IsCharAlphaA(CHAR c) { return IsAlpha(Windows1252ToUnicode((unsigned char)c)); }
BOOL WINAPI IsCharAlphaW(WCHAR c) { return IsAlpha(unsigned(c)); }
BOOL WINAPI IsCharAlphaNumericA(CHAR c) {
    unsigned code = Windows1252ToUnicode((unsigned char)c);
    return IsAlpha(code) || IsDigit(code);
}
BOOL WINAPI IsCharAlphaNumericW(WCHAR c) { return IsAlpha(unsigned(c)) || IsDigit(unsigned(c)); }
BOOL WINAPI IsCharUpperA(CHAR c) { return IsUpper(Windows1252ToUnicode((unsigned char)c)); }
BOOL WINAPI IsCharUpperW(WCHAR c) { return IsUpper(unsigned(c)); }
BOOL WINAPI IsCharLowerA(CHAR c) { return IsLower(Windows1252ToUnicode((unsigned char)c)); }
BOOL WINAPI IsCharLowerW(WCHAR c) { return IsLower(unsigned(c)); }

}   // extern "C"
