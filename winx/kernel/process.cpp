// The environment block and variables, the program's file and command line,
// the process and thread identities, the system's version and processor, and
// the debugger's output.
#include "../internal.h"

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

// The C library's own list of NAME=value strings, ended by a null pointer. The lookups and the
// environment blocks below read it directly, so they see changes made through setenv and unsetenv
// at once.
extern char** environ;

namespace winx {

namespace {

// The name of a variable as the environment has it: the exact name, or else
// the first that equals it without regard to case.
const char* FindVariable(const std::string& name, std::string* actual) {
    if (const char* value = getenv(name.c_str())) {
        *actual = name;
        // The answer points into the environment itself, so it must be used or copied before the
        // variable is changed.
        return value;
    }
    // Reached only when the exact name is missing: with both Path and PATH set, asking for PATH
    // never gives the value of Path.
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = strchr(*entry, '=');
        // Comparing lengths first keeps a prefix from matching: PATH does not find PATHEXT, whose
        // '=' stands at 7 and not at 4.
        if (!equals || size_t(equals - *entry) != name.size()) continue;
        if (strncasecmp(*entry, name.c_str(), name.size()) == 0) {
            actual->assign(*entry, name.size());
            return equals + 1;
        }
    }
    // `actual` is left untouched on this way out, so callers must test the answer before using it.
    return nullptr;
}

// The environment separates name and value at '=', so a name containing one could not be stored as
// a single name.
bool ValidName(const std::string& name) { return !name.empty() && name.find('=') == std::string::npos; }

// The %NAME% references replaced by the variables' values; unknown ones stay.
std::string Expand(const std::string& source) {
    // `i` is the first character of the source not yet handled. Values go straight to the output
    // and are not scanned again, so a '%' inside a value starts no new reference.
    std::string out;
    size_t i = 0;
    while (i < source.size()) {
        size_t open = source.find('%', i);
        if (open == std::string::npos) break;
        size_t close = source.find('%', open + 1);
        if (close == std::string::npos) break;
        out.append(source, i, open - i);
        std::string actual;
        // For "%%" there is no name between the signs and no lookup is made. A variable that is
        // set but empty still gives a non-null value, and its reference disappears.
        const char* value =
            close > open + 1 ? FindVariable(source.substr(open + 1, close - open - 1), &actual) : nullptr;
        if (value) {
            out += value;
            i = close + 1;
        } else {
            // Not a variable: the first '%' stays, and the second may open the next reference.
            out += source.substr(open, close - open);
            // In "50% of %HOME%" the first pair encloses " of ", which is no variable: "% of " is
            // copied, and the '%' at 7 is looked at again as the opening of %HOME%.
            i = close;
        }
    }
    // Copies what follows the last reference, including a lone '%' that has no partner.
    out.append(source, i, std::string::npos);
    return out;
}

// The process's arguments as one command line, quoted as Windows' runtime splits it.
const std::string& CommandLine() {
    // Built once and then kept in the kernel state; an empty string means it has not been built
    // yet.
    std::string& line = Kernel().commandLine;
    if (!line.empty()) return line;
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    // The kernel ends each argument with a zero byte. Two zeros in a row give an empty argument,
    // which has to be kept so that later ones do not move up.
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        arguments.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i) line += ' ';
        // An argument without blanks, tabs or quotes is copied as it is, backslashes included. An
        // empty one must be quoted, or it would vanish from the line.
        if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
            line += argument;
            continue;
        }
        line += '"';
        // Backslashes are held back and counted until the next character shows what they mean.
        // Before a quote they are doubled and one more escapes the quote; before other characters
        // they stay as they are.
        size_t backslashes = 0;
        for (char c : argument) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            if (c == '"')
                line.append(backslashes * 2 + 1, '\\');
            else
                line.append(backslashes, '\\');
            backslashes = 0;
            line += c;
        }
        line.append(backslashes * 2, '\\');
        line += '"';
    }
    // With no arguments to read, the line becomes a pair of quotes, which also keeps the emptiness
    // test above from building it again on every call.
    if (line.empty()) line = "\"\"";
    return line;
}

std::string ProgramFile() {
    std::vector<char> buffer(4096);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink writes no closing zero, so the string is made from the returned length. A failed
    // call gives an empty string.
    return length > 0 ? std::string(buffer.data(), size_t(length)) : std::string();
}

// Copies up to size - 1 characters and a zero; when it does not fit, the text
// is cut, the answer is `size` and the error ERROR_INSUFFICIENT_BUFFER, as
// GetModuleFileName answers.
template <typename Char>
DWORD CopyCut(const std::basic_string<Char>& text, Char* buffer, DWORD size) {
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Strictly less, because the zero needs a place too: "abc" fits a size of 4 and answers 3,
    // while "abcd" is cut to "abc" and answers 4.
    if (text.size() < size) {
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = 0;
        SetLastError(ERROR_SUCCESS);
        return DWORD(text.size());
    }
    std::copy(text.begin(), text.begin() + (size - 1), buffer);
    buffer[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

// Windows 7 with its first service pack (6.1.7601), as Wine's default prefix reports it.
const DWORD VERSION_MAJOR = 6, VERSION_MINOR = 1, VERSION_BUILD = 7601;
const char SERVICE_PACK[] = "Service Pack 1";

// Serves the A and W records and their extended forms. The caller says through dwOSVersionInfoSize
// which form it passed, and any other size is refused before a field is written.
template <typename Info>
BOOL FillVersion(Info* info, size_t smallSize, size_t fullSize) {
    if (!info || (info->dwOSVersionInfoSize != smallSize && info->dwOSVersionInfoSize != fullSize)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    DWORD size = info->dwOSVersionInfoSize;
    // Clears everything behind the size field, which the caller filled in, so fields not set
    // below, such as the suite mask, read as zero.
    memset(reinterpret_cast<char*>(info) + sizeof(DWORD), 0, size - sizeof(DWORD));
    info->dwMajorVersion = VERSION_MAJOR;
    info->dwMinorVersion = VERSION_MINOR;
    info->dwBuildNumber = VERSION_BUILD;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    // Copies character by character with the closing zero, which widens the text when the field
    // holds wide characters.
    std::copy(SERVICE_PACK, SERVICE_PACK + sizeof SERVICE_PACK, info->szCSDVersion);
    if (size == fullSize) {
        // The extended record's fields lie behind the text, whose characters differ in size.
        auto* tail = reinterpret_cast<BYTE*>(info) + smallSize;
        // Major and minor service pack, the first two words of the extended part.
        WORD servicePack[2] = {1, 0};
        memcpy(tail, servicePack, sizeof servicePack);
        tail[sizeof(WORD) * 3] = VER_NT_WORKSTATION;   // wProductType, after wSuiteMask
    }
    return TRUE;
}

// Converts a name and copies it out whole or not at all. For the name "PC" a buffer that is too
// small sets *size to 3; success sets it to 2 for a computer name and 3 for a user name.
template <typename Char>
BOOL NameOut(const std::string& name, Char* buffer, LPDWORD size, bool userName) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::basic_string<Char> text;
    // Must be decided at compile time: the branch not taken would assign a string of the wrong
    // character type.
    if constexpr (sizeof(Char) == 1)
        text = AnsiOfDisk(name);
    else
        text = WideOfUtf8(name);
    if (!buffer || text.size() + 1 > *size) {
        *size = DWORD(text.size() + 1);   // what it needs, with the zero
        SetLastError(userName ? ERROR_INSUFFICIENT_BUFFER : ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    *size = DWORD(text.size() + (userName ? 1 : 0));
    return TRUE;
}

std::string ComputerName() {
    char host[256] = {};
    // The last byte is left out of the size given, so the text ends in a zero even if the host
    // name fills the rest. If the call fails, the name is empty.
    gethostname(host, sizeof host - 1);
    std::string name = host;
    name = name.substr(0, name.find('.'));
    for (char& c : name) c = char(toupper((unsigned char)c));
    return name.substr(0, MAX_COMPUTERNAME_LENGTH);
}

// The account database comes first, by effective user; the USER variable is only asked when the
// user has no entry there.
std::string UserName() {
    if (passwd* entry = getpwuid(geteuid())) return entry->pw_name;
    const char* user = getenv("USER");
    return user ? user : "";
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// Joins the entries, each with its own zero, and closes with one more: A=1 and B=2 give "A=1",
// zero, "B=2", zero, zero.
LPCH WINAPI GetEnvironmentStringsA(void) {
    std::string block;
    for (char** entry = environ; entry && *entry; ++entry) {
        block += AnsiOfDisk(*entry);
        block += '\0';
    }
    // An empty environment still gives two zeros, so a reader finds an end whichever zero it looks
    // for.
    if (block.empty()) block += '\0';
    block += '\0';
    // The copy has to come from HeapAlloc, because the caller returns it through
    // FreeEnvironmentStrings, which is HeapFree.
    char* copy = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, block.size()));
    if (!copy) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    memcpy(copy, block.data(), block.size());
    return copy;
}

LPWCH WINAPI GetEnvironmentStringsW(void) {
    std::wstring block;
    for (char** entry = environ; entry && *entry; ++entry) {
        block += WideOfUtf8(*entry);
        block += L'\0';
    }
    if (block.empty()) block += L'\0';
    block += L'\0';
    // The block's size counts characters, while HeapAlloc takes bytes.
    WCHAR* copy = static_cast<WCHAR*>(HeapAlloc(GetProcessHeap(), 0, block.size() * sizeof(WCHAR)));
    if (!copy) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    wmemcpy(copy, block.data(), block.size());
    return copy;
}

BOOL WINAPI FreeEnvironmentStringsA(LPCH block) { return HeapFree(GetProcessHeap(), 0, block); }
BOOL WINAPI FreeEnvironmentStringsW(LPWCH block) { return HeapFree(GetProcessHeap(), 0, block); }

DWORD WINAPI GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
    std::string actual;
    const char* value = name ? FindVariable(ToUtf8(name), &actual) : nullptr;
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    return CopyOutOrNeed(AnsiOfDisk(value), buffer, size);
}

DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
    std::string actual;
    const char* value = name ? FindVariable(Utf8OfWide(name), &actual) : nullptr;
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    return CopyOutOrNeed(WideOfUtf8(value), buffer, size);
}

namespace {

// Sets the variable, or removes it when `value` is null. Both SetEnvironmentVariable forms end
// here after turning their text into UTF-8.
BOOL SetVariable(const std::string& name, const char* value) {
    if (!ValidName(name)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string actual;
    // An existing variable keeps its spelling: setting path while PATH exists changes PATH and
    // adds no second variable.
    if (!FindVariable(name, &actual)) actual = name;
    // An empty value is stored as an empty variable and is not a removal. Removing a variable that
    // does not exist succeeds.
    int result = value ? setenv(actual.c_str(), value, 1) : unsetenv(actual.c_str());
    if (result != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

}   // namespace

BOOL WINAPI SetEnvironmentVariableA(LPCSTR name, LPCSTR value) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Holds the converted text until SetVariable returns. Null is passed on separately, because it
    // means removal and an empty string does not.
    std::string text = value ? ToUtf8(value) : "";
    return SetVariable(ToUtf8(name), value ? text.c_str() : nullptr);
}

BOOL WINAPI SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string text = value ? Utf8OfWide(value) : "";
    return SetVariable(Utf8OfWide(name), value ? text.c_str() : nullptr);
}

DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size) {
    if (!source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string expanded = AnsiOfDisk(Expand(ToUtf8(source)));
    // The answer counts the closing zero, whether it fitted or not.
    if (destination && expanded.size() + 1 <= size) memcpy(destination, expanded.c_str(), expanded.size() + 1);
    // A caller can pass no buffer to learn the size. When the text does not fit, the destination
    // is left unwritten, not cut.
    return DWORD(expanded.size() + 1);
}

DWORD WINAPI ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
    if (!source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring expanded = WideOfUtf8(Expand(Utf8OfWide(source)));
    if (destination && expanded.size() + 1 <= size) wmemcpy(destination, expanded.c_str(), expanded.size() + 1);
    return DWORD(expanded.size() + 1);
}

// The module handle is ignored: every module answers with the program's own file.
DWORD WINAPI GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size) {
    return CopyCut(AnsiOfDisk(ProgramFile()), buffer, size);
}

DWORD WINAPI GetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size) {
    return CopyCut(WideOfUtf8(ProgramFile()), buffer, size);
}

LPSTR WINAPI GetCommandLineA(void) {
    static_assert(sizeof(char) == 1, "");
    std::string& ansi = Kernel().commandLineAnsi;
    if (ansi.empty()) ansi = AnsiOfDisk(CommandLine());
    // Points into the kernel state, so nothing is to be freed, and later calls give the same
    // storage.
    return &ansi[0];
}

LPWSTR WINAPI GetCommandLineW(void) {
    std::wstring& wide = Kernel().commandLineWide;
    if (wide.empty()) wide = WideOfUtf8(CommandLine());
    return &wide[0];
}

DWORD WINAPI GetCurrentProcessId(void) { return DWORD(getpid()); }

// The kernel's thread id, which for the main thread equals the process id.
DWORD WINAPI GetCurrentThreadId(void) { return DWORD(syscall(SYS_gettid)); }

// A fixed pseudo handle meaning the calling process, not an entry in a table; GetCurrentThread's
// works alike.
HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(LONG_PTR(-1)); }

HANDLE WINAPI GetCurrentThread(void) { return reinterpret_cast<HANDLE>(LONG_PTR(-2)); }

// Ends through exit, so atexit handlers and static destructors run. The parent process sees only
// the low eight bits of the code: 256 arrives as 0.
void WINAPI ExitProcess(UINT exitCode) {
    fflush(nullptr);
    exit(int(exitCode));
}

void WINAPI OutputDebugStringA(LPCSTR text) {
    // Written only while WINX_TRACE is set, whatever its value. The text goes through "%s" so that
    // percent signs in it are printed and not interpreted.
    if (text && getenv("WINX_TRACE")) fprintf(stderr, "%s", ToUtf8(text).c_str());
}

void WINAPI OutputDebugStringW(LPCWSTR text) {
    if (text && getenv("WINX_TRACE")) fprintf(stderr, "%s", Utf8OfWide(text).c_str());
}

BOOL WINAPI IsDebuggerPresent(void) { return FALSE; }

// Major version in the lowest byte, minor in the next, build in the upper word: 6, 1 and 7601 give
// 0x1DB10106.
DWORD WINAPI GetVersion(void) { return VERSION_MAJOR | (VERSION_MINOR << 8) | (VERSION_BUILD << 16); }

BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA info) {
    return FillVersion(info, sizeof(OSVERSIONINFOA), sizeof(OSVERSIONINFOEXA));
}

BOOL WINAPI GetVersionExW(LPOSVERSIONINFOW info) {
    return FillVersion(info, sizeof(OSVERSIONINFOW), sizeof(OSVERSIONINFOEXW));
}

void WINAPI GetSystemInfo(LPSYSTEM_INFO info) {
    if (!info) return;
    memset(info, 0, sizeof *info);
#if defined(__aarch64__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM64;
#elif defined(__x86_64__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    info->dwProcessorType = PROCESSOR_AMD_X8664;
#else
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    info->dwProcessorType = PROCESSOR_INTEL_PENTIUM;
#endif
    info->dwPageSize = DWORD(sysconf(_SC_PAGESIZE));
    info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(0x10000);
    info->lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(sizeof(void*) == 8 ? 0x7FFFFFFEFFFFULL : 0x7FFEFFFFUL);
    long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf answers -1 when it cannot tell. The upper limit is the number of bits in the mask,
    // which has one for each processor.
    if (processors < 1) processors = 1;
    if (processors > long(sizeof(DWORD_PTR) * 8)) processors = long(sizeof(DWORD_PTR) * 8);
    info->dwNumberOfProcessors = DWORD(processors);
    // Four processors give the mask 0xF. A full mask is a case of its own, because shifting by the
    // type's whole width is undefined.
    info->dwActiveProcessorMask =
        processors == long(sizeof(DWORD_PTR) * 8) ? ~DWORD_PTR(0) : (DWORD_PTR(1) << processors) - 1;
    info->dwAllocationGranularity = 0x10000;
    // The processor's family, model and stepping, as Windows reports them.
    std::ifstream cpu("/proc/cpuinfo");
    std::string line;
    unsigned family = 6, model = 0, stepping = 0;
    // Stops at the first blank line, which ends the first processor's entry. Keys that are not
    // found leave family 6, model 0 and stepping 0.
    while (std::getline(cpu, line) && !line.empty()) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // The key without the padding before the colon. It is compared whole, so "model name" is
        // not taken for "model".
        std::string key = line.substr(0, line.find_last_not_of(" \t", colon - 1) + 1);
        unsigned value = unsigned(strtoul(line.c_str() + colon + 1, nullptr, 10));
        if (key == "cpu family")
            family = value;
        else if (key == "model")
            model = value;
        else if (key == "stepping")
            stepping = value;
    }
    info->wProcessorLevel = WORD(family);
    // Model in the high byte and stepping in the low one: model 158 with stepping 10 gives 0x9E0A.
    info->wProcessorRevision = WORD((model << 8) | (stepping & 0xFF));
}

void WINAPI GetNativeSystemInfo(LPSYSTEM_INFO info) { GetSystemInfo(info); }

// On success GetComputerName's size is the name's length, GetUserName's counts the zero too.
BOOL WINAPI GetComputerNameA(LPSTR buffer, LPDWORD size) { return NameOut(ComputerName(), buffer, size, false); }
BOOL WINAPI GetComputerNameW(LPWSTR buffer, LPDWORD size) { return NameOut(ComputerName(), buffer, size, false); }
BOOL WINAPI GetUserNameA(LPSTR buffer, LPDWORD size) { return NameOut(UserName(), buffer, size, true); }
BOOL WINAPI GetUserNameW(LPWSTR buffer, LPDWORD size) { return NameOut(UserName(), buffer, size, true); }

}   // extern "C"
