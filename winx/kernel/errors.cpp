// The thread's last error, the errors of POSIX calls as Windows names them, and
// FormatMessage over the system's error texts or a program's own message.
#include "../internal.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>

namespace winx {

namespace {

// Each thread has its own, as on Windows.
thread_local DWORD lastError = ERROR_SUCCESS;

struct ErrorText {
    DWORD code;
    const char* text;
};
// The system's texts of the errors winx sets, as Windows words them (English).
const ErrorText ERROR_TEXTS[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, "Incorrect function."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
    {ERROR_INVALID_DATA, "The data is invalid."},
    {ERROR_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
    {ERROR_NOT_SAME_DEVICE, "The system cannot move the file to a different disk drive."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_WRITE_PROTECT, "The media is write protected."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
    {ERROR_HANDLE_EOF, "Reached the end of the file."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_BROKEN_PIPE, "The pipe has been ended."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_CALL_NOT_IMPLEMENTED, "This function is not supported on this system."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
    {ERROR_NEGATIVE_SEEK, "An attempt was made to move the file pointer before the beginning of the file."},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
    {ERROR_BAD_PATHNAME, "The specified path is invalid."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_ENVVAR_NOT_FOUND, "The system could not find the environment option that was entered."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
    {ERROR_MORE_DATA, "More data is available."},
    {ERROR_NO_MORE_ITEMS, "No more data is available."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_NOACCESS, "Invalid access to memory location."},
    {ERROR_INVALID_FLAGS, "Invalid flags."},
    {ERROR_CANCELLED, "The operation was canceled by the user."},
    {ERROR_INVALID_WINDOW_HANDLE, "Invalid window handle."},
    {ERROR_INVALID_MENU_HANDLE, "Invalid menu handle."},
    {ERROR_CLASS_ALREADY_EXISTS, "Class already exists."},
    {ERROR_CLASS_DOES_NOT_EXIST, "Class does not exist."},
    {ERROR_CLASS_HAS_WINDOWS, "Class still has open windows."},
    {ERROR_INVALID_INDEX, "Invalid index."},
    {ERROR_INVALID_THREAD_ID, "Invalid thread identifier."},
    {ERROR_TIMEOUT, "This operation returned because the timeout period expired."},
};

const char* SystemText(DWORD code) {
    for (const ErrorText& entry : ERROR_TEXTS)
        if (entry.code == code) return entry.text;
    return nullptr;
}

// A message's text with its inserts filled in, as wide text (one code point a
// character, so that the A and W forms share it). False for a bad insert.
bool Expand(const std::wstring& source, DWORD flags, va_list* arguments, std::wstring* out) {
    bool ignoreInserts = flags & FORMAT_MESSAGE_IGNORE_INSERTS;
    bool array = flags & FORMAT_MESSAGE_ARGUMENT_ARRAY;
    unsigned maxWidth = flags & FORMAT_MESSAGE_MAX_WIDTH_MASK;
    std::wstring result;
    for (size_t i = 0; i < source.size(); ++i) {
        WCHAR c = source[i];
        if (maxWidth && (c == L'\r' || c == L'\n')) {
            // With a width limit the message's own line breaks go; %n stays.
            if (c == L'\r' && i + 1 < source.size() && source[i + 1] == L'\n') ++i;
            result += L' ';
            continue;
        }
        if (c != L'%' || i + 1 >= source.size()) {
            result += c;
            continue;
        }
        WCHAR next = source[++i];
        if (next == L'0') break;   // the message ends here, without a line break
        if (next == L'n') {
            result += L"\r\n";
            continue;
        }
        if (next < L'1' || next > L'9') {
            // %%, %. %! %space give the character; anything else as well.
            result += next;
            continue;
        }
        size_t start = i - 1;
        unsigned number = unsigned(next - L'0');
        if (i + 1 < source.size() && source[i + 1] >= L'0' && source[i + 1] <= L'9') {
            number = number * 10 + unsigned(source[++i] - L'0');
        }
        std::wstring format = L"s";
        if (i + 1 < source.size() && source[i + 1] == L'!') {
            size_t end = source.find(L'!', i + 2);
            if (end == std::wstring::npos) return false;
            format = source.substr(i + 2, end - i - 2);
            i = end;
        }
        if (ignoreInserts) {
            result.append(source, start, i + 1 - start);
            continue;
        }
        if (!arguments) return false;
        // Inserts are pointer-sized values: a string pointer or a number.
        uintptr_t value;
        if (array) {
            value = reinterpret_cast<const uintptr_t*>(arguments)[number - 1];
        } else {
            // The variable arguments are taken in order; an insert named twice
            // takes the next argument again, as Windows does with a va_list.
            value = va_arg(*arguments, uintptr_t);
        }
        if (format == L"s") {
            // The caller's text: the ANSI forms pass char*, the wide forms WCHAR*,
            // marked by the flag bit below.
            if (flags & 0x80000000u)
                result += value ? reinterpret_cast<const WCHAR*>(value) : L"(null)";
            else
                result += value ? WideOf(reinterpret_cast<const char*>(value)) : L"(null)";
            continue;
        }
        // A printf format of one number (d, u, x, X, lu, ld, c, ...).
        std::string spec = AnsiOf(format.c_str());
        spec.insert(spec.begin(), '%');
        char piece[64];
        if (spec.find_first_of("sS") != std::string::npos) return false;
        snprintf(piece, sizeof piece, spec.c_str(), value);
        result += WideOf(piece);
    }
    *out = result;
    return true;
}

DWORD FormatInto(DWORD flags, LPCVOID source, DWORD id, bool wide, void* buffer, DWORD size, va_list* arguments) {
    std::wstring text;
    if (flags & FORMAT_MESSAGE_FROM_STRING) {
        if (!source) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        text = wide ? std::wstring(static_cast<const WCHAR*>(source)) : WideOf(static_cast<const char*>(source));
    } else if (flags & FORMAT_MESSAGE_FROM_SYSTEM) {
        const char* system = SystemText(id);
        if (!system) {
            SetLastError(ERROR_MR_MID_NOT_FOUND);
            return 0;
        }
        // The system's texts end with a line break.
        text = WideOf(system) + L"\r\n";
    } else {
        // Message tables of modules: a program has none.
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return 0;
    }
    std::wstring expanded;
    if (!Expand(text, flags | (wide ? 0x80000000u : 0), arguments, &expanded)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t length = expanded.size();
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        // The buffer argument is where the allocated text's address goes; size
        // is the least number of characters to allocate.
        size_t allocate = (length + 1 > size ? length + 1 : size) * (wide ? sizeof(WCHAR) : 1);
        void* block = LocalAlloc(LMEM_FIXED, allocate);
        if (!block) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        *static_cast<void**>(buffer) = block;
        buffer = block;
        size = DWORD(allocate / (wide ? sizeof(WCHAR) : 1));
    }
    if (!buffer || length + 1 > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (wide) {
        wmemcpy(static_cast<WCHAR*>(buffer), expanded.c_str(), length + 1);
    } else {
        std::string ansi = AnsiOf(expanded.c_str());
        memcpy(buffer, ansi.c_str(), ansi.size() + 1);
        length = ansi.size();
    }
    return DWORD(length);
}

}   // namespace

DWORD ErrorOfErrno(int error) {
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EBUSY: return ERROR_SHARING_VIOLATION;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case ELOOP: return ERROR_BAD_PATHNAME;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOSYS:
    case EOPNOTSUPP: return ERROR_NOT_SUPPORTED;
    default: return ERROR_GEN_FAILURE;
    }
}

void SetErrorFromErrno() { lastError = ErrorOfErrno(errno); }

}   // namespace winx

using namespace winx;

extern "C" {

DWORD WINAPI GetLastError(void) { return lastError; }

void WINAPI SetLastError(DWORD error) { lastError = error; }

DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD, LPSTR buffer, DWORD size,
                            va_list* arguments) {
    return FormatInto(flags, source, messageId, false, buffer, size, arguments);
}

DWORD WINAPI FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD, LPWSTR buffer, DWORD size,
                            va_list* arguments) {
    return FormatInto(flags, source, messageId, true, buffer, size, arguments);
}

}   // extern "C"
