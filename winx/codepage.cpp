// Code pages: Windows-1252 (the ANSI code page), UTF-8, and the conversions
// between them and wide text (one code point per WCHAR).
#include "internal.h"
#include "codepage.h"

#include <cstdlib>
#include <cstring>

namespace winx {

namespace {

// The code point of the UTF-8 sequence at `at`, and its length; 0 when no
// valid sequence starts there (overlong forms, surrogates and values past
// U+10FFFF are not valid).
size_t DecodeUtf8(const unsigned char* at, size_t left, unsigned* codePoint) {
    unsigned lead = at[0];
    // C0 and C1 could only begin overlong two-byte forms and F5 upwards would pass U+10FFFF, so
    // they get length 0, as do the continuation bytes 80..BF.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (!length || length > left) return 0;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E2 82 AC starts as 0x2, becomes 0x82 with the second byte and 0x20AC with the third.
    unsigned value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (at[i] & 0x3F);
    }
    static const unsigned SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    // The lead does not rule out E0 80 80 (value 0, below 0x800), ED A0 80 (U+D800) or F4 90 80 80
    // (U+110000), so the finished value is tested. *codePoint is written only after this, so a
    // failed call leaves it as it was.
    if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *codePoint = value;
    return length;
}

}   // namespace

// Meant for a place where Utf8SequenceAt has returned 0; on a valid multi-byte sequence it would
// return the whole length. It reads at[0] before looking at `left`, so the caller must have at
// least one byte.
size_t InvalidUtf8Run(const unsigned char* at, size_t left) {
    unsigned lead = at[0];
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (!length) return 1;
    size_t i = 1;
    // E2 82 41 gives 2: 82 may follow E2, but 41 may not and is left to be read by itself. ED A0
    // 80 gives 1, because A0 is above the limit of 9F after ED; A0 and 80 then count as one
    // invalid unit each.
    for (; i < length && i < left; ++i) {
        // The second byte's range is narrower after some leads: no overlong forms, surrogates or values past U+10FFFF.
        unsigned low = 0x80, high = 0xBF;
        if (i == 1 && lead == 0xE0) low = 0xA0;
        if (i == 1 && lead == 0xED) high = 0x9F;
        if (i == 1 && lead == 0xF0) low = 0x90;
        if (i == 1 && lead == 0xF4) high = 0x8F;
        if (at[i] < low || at[i] > high) break;
    }
    // At least 1, so a caller that advances by the result cannot stand still. A sequence cut off
    // by the end of the buffer counts as one unit up to that end.
    return i;
}

size_t Utf8SequenceAt(const unsigned char* at, size_t left, unsigned* codePoint) {
    return DecodeUtf8(at, left, codePoint);
}

// Encodes without testing: a surrogate would come out as three bytes that DecodeUtf8 refuses.
// Utf8OfWide and WideCharToMultiByte therefore put U+FFFD in place of such values before they
// call.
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
        // Only the one byte is consumed, so the next gets its own chance to start a sequence. In
        // E4 68 the E4 promises three bytes that do not come: it becomes U+00E4, and 68 is read as
        // "h". MultiByteToWideChar differs here and gives U+FFFD.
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
        // Taken as unsigned, so that a negative WCHAR turns into a large value and is caught by
        // the upper limit below.
        unsigned codePoint = unsigned(c);
        // What UTF-8 cannot hold becomes the replacement character.
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
        AppendUtf8(codePoint, utf8);
    }
    return utf8;
}

}   // namespace winx

using namespace winx;

namespace {

void Fail(DWORD error) { SetLastError(error); }

// The OEM code page 437's upper half.
const unsigned short OEM_437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// The OEM code page 850's upper half (Western Europe's).
const unsigned short OEM_850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The many code page numbers are reduced to these once per call, and the conversions then test
// only this value. Unknown is what the API functions turn into ERROR_INVALID_PARAMETER.
enum class Page { Ansi, Oem437, Oem850, Latin1, Utf8, Unknown };

// The OEM code page of the user's locale: 437 (the United States), 850 (Western Europe).
UINT OemCodePage() {
    char page[8] = "";
    // Anything but a clear 850 ends as 437, including a failed locale query and locales with
    // another OEM page, as there are tables for these two only.
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTCODEPAGE, page, int(sizeof page)) && atoi(page) == 850
               ? 850
               : 437;
}

// CP_ACP is fixed to Windows-1252, in step with GetACP, while CP_OEMCP asks the locale anew on
// each call, in step with GetOEMCP.
Page PageOf(UINT codePage) {
    switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
    case 1252: return Page::Ansi;
    case CP_OEMCP: return OemCodePage() == 850 ? Page::Oem850 : Page::Oem437;
    case 437: return Page::Oem437;
    case 850: return Page::Oem850;
    case 28591: return Page::Latin1;
    case CP_UTF8: return Page::Utf8;
    default: return Page::Unknown;
    }
}

unsigned SingleByteToUnicode(Page page, unsigned char byte) {
    if (page == Page::Ansi) return Windows1252ToUnicode(byte);
    if (page == Page::Oem437) return byte < 0x80 ? byte : OEM_437[byte - 0x80];
    if (page == Page::Oem850) return byte < 0x80 ? byte : OEM_850[byte - 0x80];
    // Left for Latin1, where the byte is the code point. UTF-8 must not get here: both conversion
    // functions branch off before they call the single-byte helpers.
    return byte;
}

// The byte of a code point, or -1 when the page lacks it.
int UnicodeToSingleByte(Page page, unsigned codePoint) {
    // The pages handled here agree below 0x80, so the search further down needs only the upper
    // half.
    if (codePoint < 0x80) return int(codePoint);
    if (page == Page::Latin1) return codePoint <= 0xFF ? int(codePoint) : -1;
    // The tables run from byte to code point, so the way back is a search. In page 437, U+00E9
    // stands at index 2 and gives 0x82; U+20AC is not in that table and gives -1.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
        if (SingleByteToUnicode(page, (unsigned char)byte) == codePoint) return int(byte);
    return -1;
}

}   // namespace

extern "C" {

UINT WINAPI GetACP(void) { return 1252; }
UINT WINAPI GetOEMCP(void) { return OemCodePage(); }
BOOL WINAPI IsValidCodePage(UINT codePage) {
    // The three CP_ values are selectors that stand for some other page. PageOf would resolve
    // them, so they are refused by name first.
    return codePage != CP_ACP && codePage != CP_OEMCP && codePage != CP_THREAD_ACP && PageOf(codePage) != Page::Unknown;
}

// The whole result is built in `out` before the caller's buffer is touched. A size query and the
// real conversion thus run the same code and arrive at the same count. 0 always means failure,
// since empty input is refused.
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR wide, int wideLength) {
    Page page = PageOf(codePage);
    if (!text || length == 0 || length < -1 || wideLength < 0 || (wideLength && !wide) ||
        (wide && static_cast<const void*>(text) == static_cast<const void*>(wide)) || page == Page::Unknown) {
        Fail(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DWORD known = MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
    // For UTF-8 only MB_ERR_INVALID_CHARS is allowed, and MB_PRECOMPOSED and MB_COMPOSITE exclude
    // each other in any page.
    if ((flags & ~known) || (page == Page::Utf8 && (flags & ~DWORD(MB_ERR_INVALID_CHARS))) ||
        ((flags & MB_PRECOMPOSED) && (flags & MB_COMPOSITE))) {
        Fail(ERROR_INVALID_FLAGS);
        return 0;
    }
    // With -1 the terminating zero is converted and counted too: "ab" gives 3. With an explicit
    // length no terminator is added, and zeros inside the text pass through like other characters.
    size_t size = length == -1 ? strlen(text) + 1 : size_t(length);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    std::wstring out;
    for (size_t i = 0; i < size;) {
        unsigned codePoint;
        size_t taken = 1;
        if (page == Page::Utf8) {
            taken = Utf8SequenceAt(bytes + i, size - i, &codePoint);
            if (!taken) {
                // In strict mode the first bad sequence ends the call, before anything has been
                // written to `wide`.
                if (flags & MB_ERR_INVALID_CHARS) {
                    Fail(ERROR_NO_UNICODE_TRANSLATION);
                    return 0;
                }
                // One replacement for each longest start of a sequence that does not go on.
                codePoint = 0xFFFD;
                // E2 82 41 becomes U+FFFD and "A", so the count is 2, not 3.
                taken = InvalidUtf8Run(bytes + i, size - i);
            }
        } else {
            codePoint = SingleByteToUnicode(page, bytes[i]);
        }
        out.push_back(WCHAR(codePoint));
        i += taken;
    }
    // A length of 0 asks only for the size needed; `wide` may be null then and is not written.
    if (wideLength == 0) return int(out.size());
    if (out.size() > size_t(wideLength)) {
        // As much as fits is written, as on Windows, and the call fails.
        std::copy(out.begin(), out.begin() + wideLength, wide);
        Fail(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(out.begin(), out.end(), wide);
    return int(out.size());
}

// Built like MultiByteToWideChar: convert everything into `out`, then count or copy. UTF-8
// replaces what it cannot hold by U+FFFD; the single-byte pages use the default character.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR text, int length,
                               LPCSTR defaultChar, LPBOOL usedDefaultChar) {
    Page page = PageOf(codePage);
    // UTF-8 has no default character, so both of its parameters must be null there.
    if (!wide || wideLength == 0 || wideLength < -1 || length < 0 || (length && !text) ||
        (text && static_cast<const void*>(text) == static_cast<const void*>(wide)) || page == Page::Unknown ||
        (page == Page::Utf8 && (defaultChar || usedDefaultChar))) {
        Fail(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DWORD known = WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_COMPOSITECHECK | WC_NO_BEST_FIT_CHARS;
    // WC_ERR_INVALID_CHARS is missing from `known` on purpose of this test: it is the only flag
    // UTF-8 takes, and the other pages refuse it.
    if ((page == Page::Utf8 && (flags & ~DWORD(WC_ERR_INVALID_CHARS))) || (page != Page::Utf8 && (flags & ~known))) {
        Fail(ERROR_INVALID_FLAGS);
        return 0;
    }
    size_t size = wideLength == -1 ? wcslen(wide) + 1 : size_t(wideLength);
    std::string out;
    bool usedDefault = false;
    for (size_t i = 0; i < size; ++i) {
        unsigned codePoint = unsigned(wide[i]);
        if (page == Page::Utf8) {
            if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
                if (flags & WC_ERR_INVALID_CHARS) {
                    Fail(ERROR_NO_UNICODE_TRANSLATION);
                    return 0;
                }
                codePoint = 0xFFFD;
            }
            AppendUtf8(codePoint, out);
            continue;
        }
        int byte = UnicodeToSingleByte(page, codePoint);
        if (byte < 0) {
            // Only the first byte of defaultChar is used, as these pages have one byte per
            // character. U+20AC into page 437 becomes "?" when the caller names none.
            byte = defaultChar ? (unsigned char)defaultChar[0] : '?';
            usedDefault = true;
        }
        out.push_back(char(byte));
    }
    // Stored before the length is looked at, so size queries and calls with too small a buffer
    // report it as well.
    if (usedDefaultChar) *usedDefaultChar = usedDefault;
    if (length == 0) return int(out.size());
    if (out.size() > size_t(length)) {
        std::copy(out.begin(), out.begin() + length, text);
        Fail(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(out.begin(), out.end(), text);
    return int(out.size());
}

// `result` goes both ways: on entry it names the tests wanted, on return those that held. A null
// pointer asks for all of them.
BOOL WINAPI IsTextUnicode(const VOID* buffer, int size, LPINT result) {
    const int ALL = 0xFFFF;
    int asked = result ? *result : ALL;
    const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
    int found = 0;
    // Less than one 16-bit unit leaves nothing to test.
    if (!bytes || size < 2) {
        if (result) *result = 0;
        return FALSE;
    }
    size_t units = size_t(size) / 2;
    // Units are put together from single bytes, so the buffer needs no alignment and the width of
    // WCHAR plays no part. An odd last byte belongs to no unit.
    auto unit = [&](size_t i) { return unsigned(bytes[2 * i]) | (unsigned(bytes[2 * i + 1]) << 8); };
    auto reversed = [&](size_t i) { return (unsigned(bytes[2 * i]) << 8) | unsigned(bytes[2 * i + 1]); };
    if (size % 2) found |= IS_TEXT_UNICODE_ODD_LENGTH;
    if (unit(0) == 0xFEFF) found |= IS_TEXT_UNICODE_SIGNATURE;
    if (unit(0) == 0xFFFE) found |= IS_TEXT_UNICODE_REVERSE_SIGNATURE;
    bool ascii16 = true, reverseAscii16 = true;
    int lowVaries = 0, highVaries = 0;   // how much each byte of a unit changes through the text
    for (size_t i = 0; i < units; ++i) {
        unsigned c = unit(i), r = reversed(i);
        // A zero unit also clears the flag, so text passed with its terminator does not count as
        // ASCII16.
        if (c == 0 || c >= 0x80) ascii16 = false;
        if (r == 0 || r >= 0x80) reverseAscii16 = false;
        if (c == 0x000D || c == 0x000A || c == 0x0020 || c == 0x0009 || c == 0x3000) found |= IS_TEXT_UNICODE_CONTROLS;
        if (r == 0x000D || r == 0x000A || r == 0x0020 || r == 0x0009 || r == 0x3000)
            found |= IS_TEXT_UNICODE_REVERSE_CONTROLS;
        // A reversed mark inside the text, a zero character, CR LF packed into one unit, 0xFFFF.
        if ((i > 0 && c == 0xFFFE) || c == 0 || c == 0x0A0D || c == 0xFFFF) found |= IS_TEXT_UNICODE_ILLEGAL_CHARS;
        if (i > 0) {
            lowVaries += abs(int(bytes[2 * i]) - int(bytes[2 * i - 2]));
            highVaries += abs(int(bytes[2 * i + 1]) - int(bytes[2 * i - 1]));
        }
    }
    // Runs over bytes, not units, so an odd last byte is included.
    for (int i = 0; i < size; ++i)
        if (bytes[i] == 0) {
            found |= IS_TEXT_UNICODE_NULL_BYTES;
            break;
        }
    if (ascii16) found |= IS_TEXT_UNICODE_ASCII16;
    if (reverseAscii16) found |= IS_TEXT_UNICODE_REVERSE_ASCII16;
    // Text of one script changes the high byte of its units far less than the low one.
    if (units > 1 && highVaries * 3 < lowVaries) found |= IS_TEXT_UNICODE_STATISTICS;
    if (units > 1 && lowVaries * 3 < highVaries) found |= IS_TEXT_UNICODE_REVERSE_STATISTICS;
    // Must come before the verdict: a test the caller did not ask for may count neither for nor
    // against.
    found &= asked;
    if (result) *result = found;
    // Unicode when a test for it held and none against it did.
    if (found & (IS_TEXT_UNICODE_NOT_UNICODE_MASK | IS_TEXT_UNICODE_REVERSE_MASK)) return FALSE;
    // IS_TEXT_UNICODE_NULL_BYTES lies in none of the masks used here, so it is reported without
    // deciding the answer.
    return (found & IS_TEXT_UNICODE_UNICODE_MASK) != 0;
}

}   // extern "C"
