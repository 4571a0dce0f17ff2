// Code pages: Windows-1252 (the ANSI code page), UTF-8, and the conversions
// between them and wide text (one code point per WCHAR).
#include "internal.h"
#include "codepage.h"

namespace winx {

namespace {

// The code point of the UTF-8 sequence at `at`, and its length; 0 when no
// valid sequence starts there (overlong forms, surrogates and values past
// U+10FFFF are not valid).
size_t DecodeUtf8(const unsigned char* at, size_t left, unsigned* codePoint) {
    unsigned lead = at[0];
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (!length || length > left) return 0;
    unsigned value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (at[i] & 0x3F);
    }
    static const unsigned SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *codePoint = value;
    return length;
}

}  // namespace

size_t Utf8SequenceAt(const unsigned char* at, size_t left, unsigned* codePoint) {
    return DecodeUtf8(at, left, codePoint);
}

void AppendUtf8(unsigned codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out.push_back(char(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(char(0xC0 | (codePoint >> 6)));
        out.push_back(char(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(char(0xE0 | (codePoint >> 12)));
        out.push_back(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(char(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (codePoint >> 18)));
        out.push_back(char(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(char(0x80 | (codePoint & 0x3F)));
    }
}

std::wstring WideOfUtf8(const std::string& utf8) {
    std::wstring wide;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    for (size_t i = 0; i < utf8.size();) {
        unsigned codePoint;
        size_t length = DecodeUtf8(bytes + i, utf8.size() - i, &codePoint);
        if (!length) {
            codePoint = Windows1252ToUnicode(bytes[i]);
            length = 1;
        }
        wide.push_back(WCHAR(codePoint));
        i += length;
    }
    return wide;
}

std::string Utf8OfWide(const std::wstring& wide) {
    std::string utf8;
    for (WCHAR c : wide) {
        unsigned codePoint = unsigned(c);
        // What UTF-8 cannot hold becomes the replacement character.
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
        AppendUtf8(codePoint, utf8);
    }
    return utf8;
}

}  // namespace winx
