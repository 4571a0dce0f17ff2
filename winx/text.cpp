// The ANSI code page winx's texts are kept in (Windows-1252), and the wide
// text of the W forms (one Unicode code point per WCHAR).
#include "internal.h"

namespace winx {

unsigned Windows1252ToUnicode(unsigned char code) {
    // Latin-1 except for 0x80-0x9F, which hold typographic characters; the five
    // codes Windows leaves undefined there keep their C1 values.
    static const unsigned short high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    return (code >= 0x80 && code < 0xA0) ? high[code - 0x80] : code;
}

unsigned char Windows1252Of(unsigned unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return (unsigned char)unicode;
    for (unsigned code = 0x80; code < 0xA0; ++code)
        if (Windows1252ToUnicode((unsigned char)code) == unicode && unicode > 0x9F) return (unsigned char)code;
    // What Windows gives an ANSI window for a character its code page lacks.
    return '?';
}

std::string AnsiOf(const WCHAR* text, size_t length) {
    std::string ansi;
    if (!text) return ansi;
    for (size_t i = 0; i < length && (length != std::string::npos || text[i]); ++i)
        ansi.push_back(char(Windows1252Of(unsigned(text[i]))));
    return ansi;
}

std::wstring WideOf(const std::string& ansi) {
    std::wstring wide;
    wide.reserve(ansi.size());
    for (char c : ansi) wide.push_back(WCHAR(Windows1252ToUnicode((unsigned char)c)));
    return wide;
}

}   // namespace winx
