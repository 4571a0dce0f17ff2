// The wide C runtime functions of tchar.h that glibc lacks or does otherwise:
// Microsoft's wide printf (%s wide), and wide file names, text and environment
// values as UTF-8.
#include "internal.h"
#include "codepage.h"
#include "format.h"

#include <tchar.h>

#include <cstdio>
#include <cstdlib>
#include <map>

using namespace winx;

namespace {

// Formats wide text in full first and then delivers it, to a caller's buffer through Store or to a
// file as UTF-8 through Write. The variadic functions only collect their arguments and pass them
// to the va_list forms. Names, modes and environment values take the same conversion to and from
// UTF-8 around the narrow C functions. An unsized Store ignores count and relies on the buffer
// having room for the text and its zero.
int Store(wchar_t* buffer, size_t count, const std::wstring& text, bool sized) {
    if (!buffer) return -1;
    if (!sized) {
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = 0;
        return int(text.size());
    }
    // Microsoft's _snwprintf: the text without a zero when it just fits, -1 when it does not.
    if (text.size() > count) {
        std::copy(text.begin(), text.begin() + long(count), buffer);
        return -1;
    }
    std::copy(text.begin(), text.end(), buffer);
    // With a count of 3, "ab" is terminated and returns 2, "abc" fills the buffer without a zero
    // and returns 3, and "abcd" leaves "abc" and returns -1.
    if (text.size() < count) buffer[text.size()] = 0;
    return int(text.size());
}

// Succeeds only if all bytes were written, and then returns wide characters, not bytes: one "é" is
// two bytes but counts as 1.
int Write(FILE* file, const std::wstring& text) {
    std::string utf8 = Utf8OfWide(text);
    return fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size() ? int(text.size()) : -1;
}

// Null becomes an empty name, which _wremove and _wrename depend on, as they do not check for it.
std::string NarrowName(const wchar_t* name) { return name ? Utf8OfWide(name) : std::string(); }

}   // namespace

extern "C" {

int _vswprintf(wchar_t* buffer, const wchar_t* format, va_list arguments) {
    return Store(buffer, 0, FormatText(format, arguments, FormatDialect::CRuntime), false);
}

int _swprintf(wchar_t* buffer, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int count = _vswprintf(buffer, format, arguments);
    va_end(arguments);
    return count;
}

int _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list arguments) {
    return Store(buffer, count, FormatText(format, arguments, FormatDialect::CRuntime), true);
}

int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = _vsnwprintf(buffer, count, format, arguments);
    va_end(arguments);
    return written;
}

int winx_vfwprintf(FILE* file, const wchar_t* format, va_list arguments) {
    return file ? Write(file, FormatText(format, arguments, FormatDialect::CRuntime)) : -1;
}

int winx_vwprintf(const wchar_t* format, va_list arguments) { return winx_vfwprintf(stdout, format, arguments); }

int winx_fwprintf(FILE* file, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = winx_vfwprintf(file, format, arguments);
    va_end(arguments);
    return written;
}

int winx_wprintf(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = winx_vfwprintf(stdout, format, arguments);
    va_end(arguments);
    return written;
}

FILE* _wfopen(const wchar_t* name, const wchar_t* mode) {
    if (!name || !mode) return nullptr;
    return fopen(NarrowName(name).c_str(), NarrowName(mode).c_str());
}

// A line as fgets reads it (up to count - 1 characters, the newline kept), its bytes UTF-8.
wchar_t* winx_fgetws(wchar_t* buffer, int count, FILE* file) {
    if (!buffer || count <= 0 || !file) return nullptr;
    std::string line;
    int c = 0;
    // The limit counts wide characters while the file gives bytes, so the line is converted again
    // before each read.
    while (int(WideOfUtf8(line).size()) < count - 1 && (c = fgetc(file)) != EOF) {
        line.push_back(char(c));
        if (c == '\n') break;
    }
    // Null only if no byte was read; a last line without a newline is still returned.
    if (line.empty()) return nullptr;
    std::wstring wide = WideOfUtf8(line);
    wide.resize(std::min(wide.size(), size_t(count - 1)));
    std::copy(wide.begin(), wide.end(), buffer);
    buffer[wide.size()] = 0;
    return buffer;
}

int winx_fputws(const wchar_t* text, FILE* file) {
    if (!text || !file) return EOF;
    return Write(file, text) < 0 ? EOF : 0;
}

wchar_t* _wgetenv(const wchar_t* name) {
    const char* value = name ? getenv(NarrowName(name).c_str()) : nullptr;
    if (!value) return nullptr;
    // Kept in state so that the returned pointer outlives the call; a later call for the same name
    // overwrites this string.
    std::wstring& kept = state.text.environment[name];
    kept = WideOfUtf8(value);
    return kept.data();
}

int _wremove(const wchar_t* name) { return remove(NarrowName(name).c_str()); }
int _wrename(const wchar_t* from, const wchar_t* to) {
    return rename(NarrowName(from).c_str(), NarrowName(to).c_str());
}

}   // extern "C"
