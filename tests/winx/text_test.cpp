// The texts of the two forms: wsprintf, lstr*, Char*, the code page conversions,
// IsTextUnicode, tchar.h's wide printf, and the messages that carry text between
// ANSI and Unicode window procedures.
#include <gtest/gtest.h>

#include <windows.h>
#include <tchar.h>

#include <cstring>
#include <string>

namespace {

// Formats through the va_list form, so a test case can hold the result as a string. It also checks
// on each call that the returned count is the length without the zero.
std::string FormatA(const char* format, ...) {
    char out[2048];
    // Makes a missing terminating zero show: strlen would run on into the filler and no longer
    // match the count.
    memset(out, 'x', sizeof out);
    va_list arguments;
    va_start(arguments, format);
    int count = wvsprintfA(out, format, arguments);
    va_end(arguments);
    EXPECT_EQ(size_t(count), strlen(out)) << format;
    return out;
}

std::wstring FormatW(const WCHAR* format, ...) {
    WCHAR out[2048];
    va_list arguments;
    va_start(arguments, format);
    int count = wvsprintfW(out, format, arguments);
    va_end(arguments);
    // The count is in characters, not in bytes.
    EXPECT_EQ(size_t(count), wcslen(out));
    return out;
}

TEST(WsprintfTest, FormatsTheDocumentedSubset) {
    // The results are computed while the array is being built, so a wrong count is reported by
    // FormatA before the loop compares a text. In "%#5x" the five places hold the digits alone:
    // four blanks, "0x", then "a". In "%0-5d" the '-' comes after the zero, is no flag there and
    // ends the specification; it stays as text with "5d" behind it.
    struct Case {
        std::string got;
        const char* expected;
    } cases[] = {
        {FormatA("%d %i %u", -42, 7, 3000000000u), "-42 7 3000000000"},
        {FormatA("[%5d][%-5d][%05d]", 42, 42, -42), "[   42][42   ][-0042]"},
        {FormatA("%x %X %#x %#X %#x", 255, 255, 255, 255, 0), "ff FF 0xff 0XFF 0x0"},
        // The prefix stays out of the width; the sign does not.
        {FormatA("%#5x|%#05x|%-#6X|%#08x|", 10, 10, 10, 255), "    0xa|0x0000a|0XA     |0x000000ff|"},
        {FormatA("%05s|%03c|%-05d|%0-5d|", "ab", 'y', 3, 4), "   ab|  y|3    |-5d|"},   // flags in their order
        {FormatA("%.2x %08.3d %hd", 5, 5, 70000), "05 00000005 70000"},
        {FormatA("%#o %o %u", 8, 8, 9), "o o 8"},         // a type it lacks takes no argument
        {FormatA("%.3d|%.0d|%.d", 7, 0, 0), "007|0|0"},   // precision 0 or none is 1
        {FormatA("%ld %lu %lx", 123456L, 4000000000UL, 0xABCDL), "123456 4000000000 abcd"},
        {FormatA("%I64d %I64u %I64x", -5000000000LL, 5000000000ULL, 0x123456789ULL),
         "-5000000000 5000000000 123456789"},
        {FormatA("%c%c%hc%lc", 'a', 0xE4, 'b', L'\u20AC'),
         "a\xE4"
         "b\x80"},
        {FormatA("%s|%.2s|%5s|%-5s|", "text", "text", "ab", "ab"), "text|te|   ab|ab   |"},
        {FormatA("%S %ls %hs", L"wide \u00FC", L"\u0416", "narrow"), "wide \xFC ? narrow"},
        {FormatA("%s", (const char*)nullptr), "(null)"},
        {FormatA("%p", (void*)0x1234), "0000000000001234"},
        {FormatA("100%% %f %y", 1.0), "100% f y"},   // no floating point: the letter stays
        {FormatA("%+d % d", 5, 6), "+d  d"},         // '+' and ' ' are no flags here
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // In the wide form the capital letters mean the narrow kind: %S and %C take code page text, so
    // the byte 0xE4 arrives as U+00E4.
    EXPECT_EQ(FormatW(L"%s %S %c %C %d", L"\u0416wide", "n\xE4", L'\u0416', 0xE4, 9),
              L"\u0416wide n\u00E4 \u0416 \u00E4 9");
}

TEST(WsprintfTest, WritesAtMost1023CharactersAndTheZero) {
    std::string longText(3000, 'a');
    char out[2048];
    // Cut short, it answers the whole buffer's size.
    EXPECT_EQ(wsprintfA(out, "%s", longText.c_str()), 1024);
    // The cut text still ends in a zero, so 1024 counts that zero as well, unlike the result for a
    // text that fits.
    EXPECT_EQ(strlen(out), 1023u);
    WCHAR wide[2048];
    std::wstring longWide(3000, L'b');
    // The limit covers the whole output, not the argument: the 'x' takes one place and 1022 of the
    // 3000 letters follow.
    EXPECT_EQ(wsprintfW(wide, L"x%s", longWide.c_str()), 1024);
    // The longest text that fits uncut: it answers 1023, which tells it apart from the 1024 of a
    // cut one.
    EXPECT_EQ(wsprintfA(out, "%s", std::string(1023, 'c').c_str()), 1023);
    EXPECT_EQ(wcslen(wide), 1023u);
}

// Brings a comparison's result down to -1, 0 or 1, so the table states an order without fixing the
// size of the number, and swapped arguments can be checked by negation.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(StringTest, LengthsCopiesAndComparisons) {
    EXPECT_EQ(lstrlenA("abc"), 3);
    EXPECT_EQ(lstrlenW(L"\u0416\u0417"), 2);
    EXPECT_EQ(lstrlenA(nullptr), 0);
    // The filler shows what a copy leaves alone. A limit of 4 includes the zero, so three letters
    // are copied.
    char buffer[8] = "zzzzzzz";
    EXPECT_STREQ(lstrcpynA(buffer, "abcdef", 4), "abc");
    lstrcpynA(buffer, "q", 0);   // nothing written
    EXPECT_STREQ(buffer, "abc");
    WCHAR wide[16];
    lstrcpyW(wide, L"ab");
    lstrcatW(wide, L"cd");
    EXPECT_STREQ(wide, L"abcd");
    // The order is that of words, not of bytes. For "co-op" and "coop" the hyphen is passed over
    // first and the letters tie; then the text with the hyphen comes later. A byte comparison
    // would put it first, since '-' is below 'o'.
    struct Case {
        const char* a;
        const char* b;
        int ordered;    // lstrcmp
        int ignoring;   // lstrcmpi
    } cases[] = {
        {"abc", "abc", 0, 0},    {"a", "B", -1, -1},      // letters before case: unlike strcmp
        {"a", "A", -1, 0},                                // lower case first when only case differs
        {"abc", "ABD", -1, -1},                           // the letter decides before the case
        {"10", "9", -1, -1},     {"!", "1", -1, -1},      // punctuation before digits
        {"9", "a", -1, -1},                               // digits before letters
        {"co-op", "coop", 1, 1},                          // the hyphen counts only at the end
        {"coop", "cop", -1, -1}, {"\xE4", "b", -1, -1},   // an accented letter sorts with its base letter
        {"a", "\xE4", -1, -1},   {"ab", "a", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(lstrcmpA(c.a, c.b)), c.ordered) << c.a << " " << c.b;
        // The opposite order must give the opposite sign, which catches a tie-break that looks at
        // one side alone.
        EXPECT_EQ(Sign(lstrcmpA(c.b, c.a)), -c.ordered) << c.b << " " << c.a;
        EXPECT_EQ(Sign(lstrcmpiA(c.a, c.b)), c.ignoring) << c.a << " " << c.b;
    }
    // The base letters tie, so the accents decide and the accented word comes later.
    EXPECT_EQ(lstrcmpW(L"\u00E9t\u00E9", L"ete"), 1);
    EXPECT_EQ(lstrcmpiW(L"\u0416A", L"\u0436a"), 0);
}

TEST(CharacterTest, CaseAndClassesInBothForms) {
    // Bytes of code page 1252. The array has to be writable, as the conversions below work in
    // place and hand back the same pointer.
    char text[] = "abc\xE4\xFF\x9A\xDF\xB5z";
    EXPECT_EQ(CharUpperA(text), text);
    EXPECT_STREQ(text, "ABC\xC4\x9F\x8A\xDF\xB5Z");   // ÿ->Ÿ, š->Š; ß and µ have no 1252 capital
    // Brings back the starting text, because the capitals made above each have their small letter
    // and the two unpaired bytes were left as they were.
    CharLowerA(text);
    EXPECT_STREQ(text, "abc\xE4\xFF\x9A\xDF\xB5z");
    // A pointer whose high word is zero: the character in its low word.
    EXPECT_EQ(uintptr_t(CharUpperA((LPSTR)(uintptr_t)(unsigned char)'\xE9')), 0xC9u);
    EXPECT_EQ(uintptr_t(CharLowerW((LPWSTR)(uintptr_t)0x0416)), 0x0436u);
    WCHAR wide[] = L"\u0436\u03C3x";
    CharUpperW(wide);
    EXPECT_STREQ(wide, L"\u0416\u03A3X");
    // Works by count instead of stopping at a zero: two letters change, the third stays small, and
    // the answer is the number of characters processed.
    EXPECT_EQ(CharUpperBuffA(text, 2), 2u);
    EXPECT_EQ(std::string(text, 3), "ABc");
    // 0x4E00 is a letter with neither case, so the upper and lower answers can both be false for
    // an alphabetic character; a digit counts for alnum alone.
    struct Case {
        WCHAR c;
        bool alpha, alnum, upper, lower;
    } cases[] = {
        {L'a', true, true, false, true},    {L'Z', true, true, true, false},      {L'5', false, true, false, false},
        {L'!', false, false, false, false}, {0x00E4, true, true, false, true},    {0x0416, true, true, true, false},
        {0x4E00, true, true, false, false}, {0x20AC, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The functions promise nonzero rather than 1, so the double negation turns the answer
        // into a bool before comparing.
        EXPECT_EQ(!!IsCharAlphaW(c.c), c.alpha) << unsigned(c.c);
        EXPECT_EQ(!!IsCharAlphaNumericW(c.c), c.alnum) << unsigned(c.c);
        EXPECT_EQ(!!IsCharUpperW(c.c), c.upper) << unsigned(c.c);
        EXPECT_EQ(!!IsCharLowerW(c.c), c.lower) << unsigned(c.c);
    }
    EXPECT_TRUE(IsCharAlphaA('\x8A'));   // Š
    EXPECT_TRUE(IsCharUpperA('\xC4'));
    EXPECT_FALSE(IsCharAlphaA('\x80'));   // €
    const char* s = "ab";
    EXPECT_EQ(CharNextA(s), s + 1);
    EXPECT_EQ(CharNextA(s + 2), s + 2);   // not past the zero
    EXPECT_EQ(CharPrevA(s, s), s);        // not before the start
    EXPECT_EQ(AnsiNext(s), s + 1);
}

TEST(CodePageTest, MultiByteToWideChar) {
    WCHAR out[16];
    // A length of -1 means up to and including the zero, hence three characters for "ab" in the
    // last case. The other cases give the length and get no zero written.
    struct Case {
        UINT page;
        DWORD flags;
        const char* text;
        int length;
        std::wstring expected;   // empty: fails
    } cases[] = {
        {CP_ACP, 0, "a\x80\xE4", 3, L"a\u20AC\u00E4"},
        {1252, 0, "\x9F\x81", 2, L"\u0178\u0081"},
        {CP_OEMCP, 0, "\x84\xE1\xB0", 3, L"\u00E4\u00DF\u2591"},   // alike in 437 and 850
        {437, 0, "\x9B\xE0", 2, L"\u00A2\u03B1"},
        {850, 0, "\x9B\xE0", 2, L"\u00F8\u00D3"},
        {28591, 0, "\x80", 1, L"\u0080"},
        {CP_UTF8, 0, "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", 9, L"\u00E4\u20AC\U0001F600"},
        {CP_UTF8, 0,
         "a\xFF"
         "b",
         3, L"a\uFFFDb"},
        {CP_UTF8, 0, "\xC0\xAF", 2, L"\uFFFD\uFFFD"},   // an overlong form is no character
        {CP_UTF8, 0, "a\xE2\x82", 3, L"a\uFFFD"},       // a sequence cut short is one
        {CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, L""},
        {CP_ACP, 0, "ab", -1, std::wstring(L"ab\0", 3)},
    };
    for (const Case& c : cases) {
        // Wipes the previous case's output, so leftovers cannot pass for a result.
        wmemset(out, L'#', 16);
        // Without a buffer the call just reports the room it needs, which must agree with what the
        // real call writes.
        int needed = MultiByteToWideChar(c.page, c.flags, c.text, c.length, nullptr, 0);
        int written = MultiByteToWideChar(c.page, c.flags, c.text, c.length, out, 16);
        EXPECT_EQ(needed, written) << c.text;
        // A failed call answers 0 and so gives an empty string, which is how the case with
        // MB_ERR_INVALID_CHARS is expected to look.
        EXPECT_EQ(std::wstring(out, size_t(written > 0 ? written : 0)), c.expected) << c.text;
    }
    struct Failing {
        UINT page;
        DWORD flags;
        const char* text;
        int length, room;
        DWORD error;
    } failing[] = {
        {CP_ACP, 0, "abcdef", 6, 3, ERROR_INSUFFICIENT_BUFFER},
        {CP_ACP, 0, "abc", 0, 16, ERROR_INVALID_PARAMETER},
        {12345, 0, "abc", 3, 16, ERROR_INVALID_PARAMETER},
        {CP_UTF8, MB_PRECOMPOSED, "abc", 3, 16, ERROR_INVALID_FLAGS},
        {CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, 16, ERROR_NO_UNICODE_TRANSLATION},
    };
    // The last loop left "ab", a zero and '#' in the buffer, so the "abc" looked for after this
    // loop can only come from a failing call, namely the first, with room for three of six.
    for (const Failing& c : failing) {
        // Clears the error of the case before. Two neighbours expect the same code, and a stale
        // one would hide a call that sets none.
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(c.page, c.flags, c.text, c.length, out, c.room), 0) << c.text;
        EXPECT_EQ(GetLastError(), c.error) << c.text;
    }
    // What fits is written before the call fails, as on Windows.
    EXPECT_EQ(std::wstring(out, 3), L"abc");
    EXPECT_EQ(GetACP(), 1252u);
    // The OEM code page is the user's locale's.
    char oem[8];
    ASSERT_TRUE(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTCODEPAGE, oem, 8));
    EXPECT_EQ(GetOEMCP(), UINT(atoi(oem)));
    // The CP_OEMCP cases use characters that sit at the same bytes in both of these pages, so they
    // hold for either locale.
    EXPECT_TRUE(GetOEMCP() == 437 || GetOEMCP() == 850);
}

TEST(CodePageTest, WideCharToMultiByte) {
    char out[16];
    struct Case {
        UINT page;
        const WCHAR* text;
        int length;
        // Null asks for the system's replacement, which shows up as '?'; "*" takes its place when
        // given.
        const char* defaultChar;
        std::string expected;
        bool usedDefault;
    } cases[] = {
        {CP_ACP, L"a\u20AC\u00E4", 3, nullptr, "a\x80\xE4", false},
        {CP_ACP, L"\u0416x", 2, nullptr, "?x", true},
        {CP_ACP, L"\u0416x", 2, "*", "*x", true},
        {CP_OEMCP, L"\u00E4\u2591\u20AC", 3, nullptr, "\x84\xB0?", true},
        {CP_ACP, L"ab", -1, nullptr, std::string("ab\0", 3), false},
    };
    for (const Case& c : cases) {
        // A value that is neither TRUE nor FALSE: if the call left it alone, the cases that expect
        // no replacement would fail.
        BOOL used = 7;
        int needed = WideCharToMultiByte(c.page, 0, c.text, c.length, nullptr, 0, c.defaultChar, &used);
        int written = WideCharToMultiByte(c.page, 0, c.text, c.length, out, 16, c.defaultChar, &used);
        EXPECT_EQ(needed, written);
        EXPECT_EQ(std::string(out, size_t(written > 0 ? written : 0)), c.expected);
        EXPECT_EQ(!!used, c.usedDefault);
    }
    // WCHAR is wide enough here to hold 0x1F600 in one element. 0xD800 is half of a surrogate pair
    // and no character, so it comes out as the replacement EF BF BD. With the zero that makes 2 +
    // 3 + 4 + 3 + 1 = 13 bytes.
    const WCHAR text[] = {0xE4, 0x20AC, 0x1F600, 0xD800, 0};
    int written = WideCharToMultiByte(CP_UTF8, 0, text, -1, out, 16, nullptr, nullptr);
    EXPECT_EQ(std::string(out, size_t(written)), std::string("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD\0", 13));
    SetLastError(0);
    // A length of 4 leaves out the zero but still reaches the lone surrogate, which this flag
    // turns from a replacement into a failure.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, 4, out, 16, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION));
    BOOL used;
    // UTF-8 takes no default character, as documented (Wine takes one).
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", 1, out, 16, nullptr, &used), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    // Three bytes of room for six: the answer is 0, not the number of bytes that would fit.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"abcdef", 6, out, 3, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, WC_ERR_INVALID_CHARS, L"a", 1, out, 16, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));   // only UTF-8 takes it
}

TEST(CodePageTest, IsTextUnicodeOnTheBytesOfFiles) {
    // Finding a mark does not make the text Unicode: the reversed signature and the reversed ASCII
    // are reported as found while the answer is false. The strings carry explicit lengths because
    // a literal alone would end at its first zero byte.
    struct Case {
        std::string bytes;
        int asked;
        bool unicode;
        int found;
    } cases[] = {
        {std::string("H\0e\0l\0l\0o\0 \0", 12), IS_TEXT_UNICODE_ASCII16 | IS_TEXT_UNICODE_CONTROLS, true,
         IS_TEXT_UNICODE_ASCII16 | IS_TEXT_UNICODE_CONTROLS},
        {std::string("\xFF\xFEH\0i\0", 6), IS_TEXT_UNICODE_SIGNATURE | IS_TEXT_UNICODE_REVERSE_SIGNATURE, true,
         IS_TEXT_UNICODE_SIGNATURE},
        {std::string("\xFE\xFF\0H\0i", 6), IS_TEXT_UNICODE_SIGNATURE | IS_TEXT_UNICODE_REVERSE_SIGNATURE, false,
         IS_TEXT_UNICODE_REVERSE_SIGNATURE},
        {std::string("\0H\0i\0 ", 6), IS_TEXT_UNICODE_REVERSE_ASCII16 | IS_TEXT_UNICODE_REVERSE_CONTROLS, false,
         IS_TEXT_UNICODE_REVERSE_ASCII16 | IS_TEXT_UNICODE_REVERSE_CONTROLS},
        {"Hello world, plain text", IS_TEXT_UNICODE_UNICODE_MASK | IS_TEXT_UNICODE_ODD_LENGTH, false,
         IS_TEXT_UNICODE_ODD_LENGTH},
        {std::string("\x16\x04\x17\x04\x18\x04\x19\x04\x1A\x04", 10), IS_TEXT_UNICODE_STATISTICS, true,
         IS_TEXT_UNICODE_STATISTICS},
        {std::string("a\0\r\n", 4), IS_TEXT_UNICODE_ILLEGAL_CHARS, false, IS_TEXT_UNICODE_ILLEGAL_CHARS},
    };
    for (const Case& c : cases) {
        // Goes in as the tests to run and comes back as those that matched, so it has to be set
        // afresh for each case.
        int result = c.asked;
        EXPECT_EQ(!!IsTextUnicode(c.bytes.data(), int(c.bytes.size()), &result), c.unicode);
        EXPECT_EQ(result, c.found);
    }
    // A null pointer leaves the choice of tests to the function. The temporary string lives until
    // the end of the statement, so its data is valid during the call.
    EXPECT_TRUE(IsTextUnicode(std::string("T\0e\0x\0t\0\r\0\n\0", 12).data(), 12, nullptr));
    EXPECT_FALSE(IsTextUnicode("Just some bytes\r\n", 17, nullptr));
}

TEST(TcharTest, MicrosoftsWidePrintfReadsPercentSAsWide) {
    wchar_t out[64];
    // The answer counts wide characters: 2 for the text, 1 for '=', 2 for 42, and so on to 15,
    // with "%5.2f" padding 3.14 to five places.
    EXPECT_EQ(_swprintf(out, L"%s=%d %S %5.2f %c", L"\u0416x", 42, "n", 3.14159, L'\u20AC'), 15);
    EXPECT_STREQ(out, L"\u0416x=42 n  3.14 \u20AC");
    EXPECT_EQ(_snwprintf(out, 4, L"%s", L"abcdef"), -1);   // too long: cut, no zero
    // Reads exactly four characters, since the cut output has no zero to stop at.
    EXPECT_EQ(std::wstring(out, 4), L"abcd");
    // The '*' takes its number from the arguments: 3 is the width for 7, and 2 is the precision
    // that cuts "xyz" to "xy". The pieces add up to 4 + 1 + 3 + 1 + 2 = 11.
    EXPECT_EQ(_snwprintf(out, 64, L"%-4ls|%*d|%.*s", L"ab", 3, 7, 2, L"xyz"), 11);
    EXPECT_STREQ(out, L"ab  |  7|xy");
    // Reading stops at the first character that is no digit and keeps the number so far.
    EXPECT_EQ(_wtoi(L"-12ab"), -12);
    EXPECT_STREQ(_itow(-255, out, 10), L"-255");
    EXPECT_STREQ(_itow(255, out, 16), L"ff");
    EXPECT_EQ(_wcsicmp(L"Abc", L"aBC"), 0);
    EXPECT_LT(_wcsnicmp(L"abc", L"abd", 3), 0);
    // The same texts as in the line before, but with the limit ahead of the letter that differs.
    EXPECT_EQ(_wcsnicmp(L"abc", L"abd", 2), 0);
}

}   // namespace
