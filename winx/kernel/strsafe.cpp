// The bounded string functions: copies, appends and formats that never write
// past the destination's size and always leave it zero-terminated.
#include "../internal.h"

#include <strsafe.h>

#include <cstdio>
#include <cwchar>

namespace winx {

namespace {

// Counts the characters before the zero, so the text must be non-null and terminated.
template <typename Char>
size_t LengthOf(const Char* text) {
    size_t length = 0;
    while (text[length]) ++length;
    return length;
}

// Copies up to `limit` characters of `source` (less at its zero) behind `at`,
// within `room` characters including the zero.
template <typename Char>
HRESULT CopyBounded(Char* at, size_t room, const Char* source, size_t limit) {
    size_t i = 0;
    // The third test keeps the last place for the zero, so `room` must be at least 1. The limit is
    // tested before the source is read, so a source without a zero is fine if `limit` characters
    // can be read.
    while (i < limit && source[i] && i + 1 < room) {
        at[i] = source[i];
        ++i;
    }
    at[i] = 0;
    // Only text lost for lack of room counts as cut. With room 4, "abcdef" gives "abc" and the
    // error, but with a limit of 3 the same "abc" is a success.
    bool cut = i < limit && source[i] != 0;
    return cut ? STRSAFE_E_INSUFFICIENT_BUFFER : S_OK;
}

// Checks the arguments for the whole copy family. Sizes are in characters here; the byte-counting
// functions convert before they call.
template <typename Char>
HRESULT Copy(Char* destination, size_t size, const Char* source, size_t limit) {
    if (size == 0 || size > STRSAFE_MAX_CCH || !destination) return STRSAFE_E_INVALID_PARAMETER;
    // The destination is known to have room by now, so it is emptied even though the call fails.
    if (limit > STRSAFE_MAX_CCH) {
        destination[0] = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    // A null source counts as an empty string.
    if (!source) {
        destination[0] = 0;
        return S_OK;
    }
    return CopyBounded(destination, size, source, limit);
}

// Appends behind the existing text. Unlike Copy, it leaves the destination as it was when an
// argument is refused.
template <typename Char>
HRESULT Append(Char* destination, size_t size, const Char* source, size_t limit) {
    if (size == 0 || size > STRSAFE_MAX_CCH || !destination || limit > STRSAFE_MAX_CCH)
        return STRSAFE_E_INVALID_PARAMETER;
    size_t length = 0;
    while (length < size && destination[length]) ++length;
    if (length == size) return STRSAFE_E_INVALID_PARAMETER;   // the destination has no zero within its size
    if (!source) return S_OK;
    // Only the rest of the buffer is on offer: with "ab" in a size of 5 the room is 3, so
    // appending "cde" gives "abcd" and the error for a short buffer.
    return CopyBounded(destination + length, size - length, source, limit);
}

// Looks for the zero within `size` characters and reads no further. `length` may be null when only
// the check is wanted; on failure it receives 0.
template <typename Char>
HRESULT Length(const Char* text, size_t size, size_t* length) {
    if (!text || size > STRSAFE_MAX_CCH) {
        if (length) *length = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    size_t count = 0;
    while (count < size && text[count]) ++count;
    // No zero was found, so "abc" needs a size of at least 4 to pass.
    if (count == size) {
        if (length) *length = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    if (length) *length = count;
    return S_OK;
}

// Windows' printf conversions in the form the C library takes: integer sizes
// I64, I32 and I; in wide formats, %s and %c take wide text and %S, %C, %hs,
// %hc narrow (the C library's wide printf takes %ls and %s).
template <typename Char>
std::basic_string<Char> PortableFormat(const Char* format, bool wide) {
    // Everything that is not a size or text conversion is copied unchanged. The rewritten format
    // must consume the same arguments in the same order as the one given.
    std::basic_string<Char> out;
    for (const Char* p = format; *p; ++p) {
        out += *p;
        if (*p != '%') continue;
        // Both signs are copied together, so that the second is not taken for the start of a
        // conversion.
        if (p[1] == '%') {
            out += *++p;
            continue;
        }
        // Flags, width, precision.
        while (p[1] && p[1] < 128 && strchr("-+ #0123456789.*", char(p[1]))) out += *++p;
        // The size prefix is collected apart from the output, because text conversions replace it
        // with their own.
        std::string size;
        if (p[1] == 'I' && p[2] == '6' && p[3] == '4') {
            size = "ll";
            p += 3;
        } else if (p[1] == 'I' && p[2] == '3' && p[3] == '2') {
            // I32 is the plain int size, so the prefix is dropped and nothing takes its place:
            // %I32d becomes %d.
            p += 3;
        } else if (p[1] == 'I') {
            size = "z";
            p += 1;
        } else {
            while (p[1] && p[1] < 128 && strchr("hlLqjztw", char(p[1]))) size += char(*++p);
        }
        Char conversion = p[1];
        // The format ended inside a conversion; going on would step past its zero.
        if (!conversion) break;
        ++p;
        bool text = conversion == 's' || conversion == 'c' || conversion == 'S' || conversion == 'C';
        if (text) {
            // Wide text: the form's own size for s and c, the other for S and C,
            // unless h (narrow) or l and w (wide) say it.
            bool upper = conversion == 'S' || conversion == 'C';
            // Without a prefix the result follows from the form and the letter's case: %s in a
            // wide format becomes %ls and %S becomes %s, while in a narrow format %S becomes %ls.
            bool wideText = size == "h" ? false : (size == "l" || size == "w") ? true : (wide != upper);
            if (wideText) out += Char('l');
            // The capitals are written in lower case, as the l in front now says which width is
            // meant.
            out += Char(conversion == 'S' ? 's' : conversion == 'C' ? 'c' : conversion);
            continue;
        }
        if (size == "w") size = "l";
        for (char c : size) out += Char(c);
        out += conversion;
    }
    return out;
}

// Formats straight into the destination, as vsnprintf cuts and terminates by itself. The argument
// list is used up by the call, so the caller may only end it afterwards.
HRESULT PrintA(char* destination, size_t size, const char* format, va_list arguments) {
    if (size == 0 || size > STRSAFE_MAX_CCH || !destination) return STRSAFE_E_INVALID_PARAMETER;
    if (!format) {
        destination[0] = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    std::string portable = PortableFormat(format, false);
    int written = vsnprintf(destination, size, portable.c_str(), arguments);
    if (written < 0) {
        destination[0] = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    // vsnprintf answers the full length without the zero. "hello" in a size of 5 answers 5, which
    // leaves "hell" and is reported as cut.
    return size_t(written) >= size ? STRSAFE_E_INSUFFICIENT_BUFFER : S_OK;
}

HRESULT PrintW(WCHAR* destination, size_t size, const WCHAR* format, va_list arguments) {
    if (size == 0 || size > STRSAFE_MAX_CCH || !destination) return STRSAFE_E_INVALID_PARAMETER;
    if (!format) {
        destination[0] = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    std::wstring portable = PortableFormat(format, true);
    // vswprintf only says that the text did not fit: it is written into a
    // buffer that grows until it does, then cut to the destination.
    std::vector<WCHAR> text(size + 64);
    for (;;) {
        // Each attempt uses up an argument list, so each gets a fresh copy and the original stays
        // at its start.
        va_list copy;
        va_copy(copy, arguments);
        int written = vswprintf(text.data(), text.size(), portable.c_str(), copy);
        va_end(copy);
        if (written >= 0) break;
        // vswprintf also answers a negative number for text it cannot convert, which no larger
        // buffer cures; this bound ends the loop then.
        if (text.size() > (size_t(1) << 24)) {
            destination[0] = 0;
            return STRSAFE_E_INVALID_PARAMETER;
        }
        text.resize(text.size() * 2);
    }
    // The finished text lies in a buffer of its own, so CopyBounded can cut it and report whether
    // anything was lost.
    return CopyBounded(destination, size, text.data(), STRSAFE_MAX_CCH);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// The Cch functions take their sizes in characters and pass them on as they are. STRSAFE_MAX_CCH
// as the limit means the source is bounded only by its own zero and the destination's size.
HRESULT WINAPI StringCchCopyA(LPSTR destination, size_t size, LPCSTR source) {
    return Copy(destination, size, source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCchCopyW(LPWSTR destination, size_t size, LPCWSTR source) {
    return Copy(destination, size, source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCchCopyNA(LPSTR destination, size_t size, LPCSTR source, size_t toCopy) {
    return Copy(destination, size, source, toCopy);
}
HRESULT WINAPI StringCchCopyNW(LPWSTR destination, size_t size, LPCWSTR source, size_t toCopy) {
    return Copy(destination, size, source, toCopy);
}
HRESULT WINAPI StringCchCatA(LPSTR destination, size_t size, LPCSTR source) {
    return Append(destination, size, source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCchCatW(LPWSTR destination, size_t size, LPCWSTR source) {
    return Append(destination, size, source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCchCatNA(LPSTR destination, size_t size, LPCSTR source, size_t toAppend) {
    return Append(destination, size, source, toAppend);
}
HRESULT WINAPI StringCchCatNW(LPWSTR destination, size_t size, LPCWSTR source, size_t toAppend) {
    return Append(destination, size, source, toAppend);
}
HRESULT WINAPI StringCchVPrintfA(LPSTR destination, size_t size, LPCSTR format, va_list arguments) {
    return PrintA(destination, size, format, arguments);
}
HRESULT WINAPI StringCchVPrintfW(LPWSTR destination, size_t size, LPCWSTR format, va_list arguments) {
    return PrintW(destination, size, format, arguments);
}
// The variable arguments are packed into a list for PrintA, the same worker that the va_list form
// uses.
HRESULT WINAPI StringCchPrintfA(LPSTR destination, size_t size, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    HRESULT result = PrintA(destination, size, format, arguments);
    va_end(arguments);
    return result;
}
HRESULT WINAPI StringCchPrintfW(LPWSTR destination, size_t size, LPCWSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    HRESULT result = PrintW(destination, size, format, arguments);
    va_end(arguments);
    return result;
}
HRESULT WINAPI StringCchLengthA(LPCSTR text, size_t size, size_t* length) { return Length(text, size, length); }
HRESULT WINAPI StringCchLengthW(LPCWSTR text, size_t size, size_t* length) { return Length(text, size, length); }

// The Cb functions take sizes in bytes. For narrow text bytes and characters are the same, so
// nothing is converted.
HRESULT WINAPI StringCbCopyA(LPSTR destination, size_t bytes, LPCSTR source) {
    return Copy(destination, bytes, source, STRSAFE_MAX_CCH);
}
// The division drops bytes that do not make a whole character: with a four-byte WCHAR, 10 bytes
// count as room for 2. Fewer bytes than one character become size 0, which Copy refuses.
HRESULT WINAPI StringCbCopyW(LPWSTR destination, size_t bytes, LPCWSTR source) {
    return Copy(destination, bytes / sizeof(WCHAR), source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCbCopyNA(LPSTR destination, size_t bytes, LPCSTR source, size_t bytesToCopy) {
    return Copy(destination, bytes, source, bytesToCopy);
}
// Both the room and the amount to copy are in bytes, so both are divided.
HRESULT WINAPI StringCbCopyNW(LPWSTR destination, size_t bytes, LPCWSTR source, size_t bytesToCopy) {
    return Copy(destination, bytes / sizeof(WCHAR), source, bytesToCopy / sizeof(WCHAR));
}
HRESULT WINAPI StringCbCatA(LPSTR destination, size_t bytes, LPCSTR source) {
    return Append(destination, bytes, source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCbCatW(LPWSTR destination, size_t bytes, LPCWSTR source) {
    return Append(destination, bytes / sizeof(WCHAR), source, STRSAFE_MAX_CCH);
}
HRESULT WINAPI StringCbCatNA(LPSTR destination, size_t bytes, LPCSTR source, size_t bytesToAppend) {
    return Append(destination, bytes, source, bytesToAppend);
}
HRESULT WINAPI StringCbCatNW(LPWSTR destination, size_t bytes, LPCWSTR source, size_t bytesToAppend) {
    return Append(destination, bytes / sizeof(WCHAR), source, bytesToAppend / sizeof(WCHAR));
}
HRESULT WINAPI StringCbVPrintfA(LPSTR destination, size_t bytes, LPCSTR format, va_list arguments) {
    return PrintA(destination, bytes, format, arguments);
}
HRESULT WINAPI StringCbVPrintfW(LPWSTR destination, size_t bytes, LPCWSTR format, va_list arguments) {
    return PrintW(destination, bytes / sizeof(WCHAR), format, arguments);
}
HRESULT WINAPI StringCbPrintfA(LPSTR destination, size_t bytes, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    HRESULT result = PrintA(destination, bytes, format, arguments);
    va_end(arguments);
    return result;
}
HRESULT WINAPI StringCbPrintfW(LPWSTR destination, size_t bytes, LPCWSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    HRESULT result = PrintW(destination, bytes / sizeof(WCHAR), format, arguments);
    va_end(arguments);
    return result;
}
HRESULT WINAPI StringCbLengthA(LPCSTR text, size_t bytes, size_t* length) { return Length(text, bytes, length); }
HRESULT WINAPI StringCbLengthW(LPCWSTR text, size_t bytes, size_t* length) {
    HRESULT result = Length(text, bytes / sizeof(WCHAR), length);
    // Turns the count back into bytes, again without the zero. After a failure it is 0 and stays
    // so.
    if (length) *length *= sizeof(WCHAR);
    return result;
}

}   // extern "C"
