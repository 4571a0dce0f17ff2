// Files and folders over POSIX: a table of open files behind HANDLEs, paths
// as Windows takes them (either slash, names without regard to case), folder
// searches with Windows' wildcards, the temporary and current folders.
#include "../internal.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace winx {

// Serves the file calls of the Windows API from POSIX descriptors and folder listings. The A and W
// forms turn their names into UTF-8 disk paths through DiskPath and then share one helper per
// operation, so both behave alike. OpenFile and GetStdHandle put descriptors into records of the
// state that Kernel() returns; ReadFile, WriteFile and the other handle calls find them again
// through FileOrError, and CloseHandle releases them. FindFirst lists and sorts a folder once, and
// FindNext hands out the stored names until FindClose. Failures end up in the thread's last error,
// so errno has to be read before another call changes it.
KernelState& Kernel() { return state.kernel; }

HANDLE KernelHandle(uint64_t kind, size_t slot, uint32_t generation) {
    // Layout from the top: kind from bit 48, 24 bits of generation, 24 bits of slot plus one. Kind
    // 1, generation 2, slot 0 give 0x0001000002000001. The plus one keeps the low part from being
    // zero for the first slot; slot + 1 has to fit in 24 bits or it would run into the generation.
    uint64_t value = (kind << 48) | (uint64_t(generation & 0xFFFFFF) << 24) | uint64_t(slot + 1);
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(value));
}

namespace {

// Uses lstat, so a symbolic link counts as existing even when its target is gone.
bool ExistsOnDisk(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The name in `folder` that equals `part` without regard to case, or "".
std::string FoldedMatch(const std::string& folder, const std::string& part) {
    // An empty folder means the current one, because DiskPath starts a relative path with nothing
    // resolved yet. A folder that cannot be opened simply gives no match, and the caller keeps the
    // name as written.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::wstring wanted = WideOfUtf8(part);
    std::string found;
    // The order of readdir is unspecified, so when several names differ only in case any of them
    // may be the one returned. A name spelled exactly as on disk does not get here: DiskPath tests
    // for it first.
    while (dirent* entry = readdir(dir)) {
        std::wstring name = WideOfUtf8(entry->d_name);
        // Case is folded one character at a time, so names of different lengths cannot be equal.
        if (name.size() != wanted.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < name.size(); ++i) same = towupper(name[i]) == towupper(wanted[i]);
        if (same) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

// Wildcard match as Windows does it, without regard to case: '*' any run, '?'
// one character; "*.*" and "*" every name, a closing ".*" also a name without
// a dot, a closing "." a name without one.
bool WildcardMatch(const WCHAR* pattern, const WCHAR* name) {
    if (*pattern == 0) return *name == 0;
    if (*pattern == L'*') {
        // Tries the rest of the pattern at each remaining position, the empty end included, so
        // that a closing '*' matches. For "a*c" against "abc", after the 'a' it tries "bc", fails,
        // then tries "c" and succeeds.
        for (const WCHAR* rest = name;; ++rest) {
            if (WildcardMatch(pattern + 1, rest)) return true;
            if (*rest == 0) return false;
        }
    }
    // Reached with pattern left but no name left: "file.*" against "file" arrives here with ".*"
    // and matches, while "file?" arrives with "?" and does not.
    if (*name == 0) {
        // ".*" or "." left over matches the end of a name without an extension.
        return (pattern[0] == L'.' && (pattern[1] == 0 || (pattern[1] == L'*' && pattern[2] == 0)));
    }
    if (*pattern == L'?' || towupper(*pattern) == towupper(*name)) return WildcardMatch(pattern + 1, name + 1);
    return false;
}

// Handles the special patterns before the plain match. "*.*" has to be caught here, as it also
// stands for names without a dot.
bool MatchesWindowsPattern(const std::wstring& pattern, const std::wstring& name) {
    if (pattern == L"*" || pattern == L"*.*") return true;
    // Without this test "*." would match "a.b" as well: the '*' could swallow the whole name, and
    // WildcardMatch lets the leftover "." match the end of any name. "." and ".." are exempt, so
    // such a pattern still lists them.
    if (!pattern.empty() && pattern.back() == L'.' && pattern.find_first_of(L"*?") != std::wstring::npos &&
        name.find(L'.') != std::wstring::npos && name != L"." && name != L"..")
        return false;   // "*." : names without an extension only
    return WildcardMatch(pattern.c_str(), name.c_str());
}

// Sets no error, which lets GetStdHandle and CloseHandle probe a handle and decide for themselves.
// INVALID_HANDLE_VALUE is turned away before the table is consulted.
FileRecord* LookUpFile(HANDLE handle) {
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return KernelRecord(Kernel().files, handle, KIND_FILE_HANDLE);
}

// The entry check of the handle calls: a null result means the last error is already set and the
// caller only has to return its failure value.
FileRecord* FileOrError(HANDLE handle) {
    FileRecord* file = LookUpFile(handle);
    if (!file) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

// A path that does not exist: the file's own name is missing, or a folder on the way.
DWORD MissingError(const std::string& path) {
    // POSIX has the one code ENOENT where Windows has two, so the parent folder is looked at. For
    // "/tmp/a/b" the answer is ERROR_FILE_NOT_FOUND if /tmp/a is a folder and ERROR_PATH_NOT_FOUND
    // if not. A name without a slash lies in the current folder, so only the file can be missing.
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Must run straight after the failed call, while errno still belongs to it. errno is tested before
// MissingError, whose own stat may overwrite it.
void SetPathError(const std::string& path) {
    if (errno == ENOENT)
        SetLastError(MissingError(path));
    else
        SetErrorFromErrno();
}

// Time zero of POSIX gives 116444736000000000, that is 0x019DB1DED53E8000, split into low part
// 0xD53E8000 and high part 0x019DB1DE. Seconds before 1970 are negative, but the unsigned sum
// wraps round to the right tick count for dates since 1601.
FILETIME FileTimeOf(const timespec& when) {
    // 100-nanosecond ticks from 1601 to 1970.
    uint64_t ticks = uint64_t(when.tv_sec) * 10000000ULL + uint64_t(when.tv_nsec) / 100 + 116444736000000000ULL;
    return FILETIME{DWORD(ticks), DWORD(ticks >> 32)};
}

// Takes the bare name besides the stat result, because hidden is a matter of the leading dot here
// and not of the mode. Read-only means that nobody has a write bit, whatever the current user may
// do.
DWORD AttributesOf(const std::string& name, const struct stat& info) {
    DWORD attributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) attributes |= FILE_ATTRIBUTE_READONLY;
    // The length test keeps "." from being hidden, and the comparison does the same for "..".
    if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

HANDLE OpenFile(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    bool read = access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA);
    bool write = access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
    int mode = read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    // Has to be asked before open, which may create the file; the answer decides below between
    // ERROR_ALREADY_EXISTS and ERROR_SUCCESS.
    bool existed = ExistsOnDisk(path);
    switch (disposition) {
    case CREATE_NEW: mode |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: mode |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: mode |= O_CREAT; break;
    case TRUNCATE_EXISTING:
        // Truncating an existing file needs write access, as on Windows, whereas CREATE_ALWAYS is
        // allowed without it and is dealt with after the switch.
        if (!write) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        mode |= O_TRUNC;
        break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
    // POSIX leaves O_TRUNC with O_RDONLY undefined, so a CREATE_ALWAYS without write access opens
    // the descriptor for both. The record still gets canWrite false, so WriteFile refuses the
    // handle.
    if ((mode & O_TRUNC) && !write) mode = (mode & ~O_RDONLY) | O_RDWR;
    // Opened without waiting (a pipe would block), then refused unless regular.
    struct stat info;
    // Looks before opening, since merely opening a device or pipe can have effects. Folders are
    // refused here too, with ERROR_ACCESS_DENIED. A link without a target fails the stat and is
    // left to open.
    if (existed && stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    int fd = open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            SetLastError(ERROR_FILE_EXISTS);
        else
            SetPathError(path);
        return INVALID_HANDLE_VALUE;
    }
    // Checks the object actually opened, because the path may have come to name something else
    // since the stat above.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // O_NONBLOCK was wanted for the open alone; reads and writes on the handle should wait as
    // usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FileRecord* record;
    // The record is made only after every check has passed, so the failure paths above have at
    // most a descriptor to close. From here on the record owns the descriptor, and CloseHandle
    // gives it back.
    HANDLE handle = NewKernelRecord(Kernel().files, KIND_FILE_HANDLE, &record);
    record->fd = fd;
    record->canRead = read;
    record->canWrite = write;
    if (flags & FILE_FLAG_DELETE_ON_CLOSE) record->deleteOnClose = path;
    // Opening a file that was there already, where it may be made, says so.
    if (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS)
        SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    else
        SetLastError(ERROR_SUCCESS);
    return handle;
}

// Sets the last error on each failing path and leaves it alone on success. Also used by MoveOnDisk
// when the target lies on another file system.
bool CopyFileContents(const std::string& from, const std::string& to, bool failIfExists) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        SetPathError(from);
        return false;
    }
    struct stat info;
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(in);
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // As in OpenFile, the flag only keeps the open from waiting on a pipe; it is cleared once the
    // source is known to be a regular file.
    fcntl(in, F_SETFL, fcntl(in, F_GETFL) & ~O_NONBLOCK);
    // O_EXCL makes the test for an existing target and its creation one step. The source's
    // permission bits go to a newly created target, less the umask; one that was there keeps its
    // own.
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC), info.st_mode & 0777);
    if (out < 0) {
        if (errno == EEXIST)
            SetLastError(ERROR_FILE_EXISTS);
        else
            SetPathError(to);
        close(in);
        return false;
    }
    char buffer[65536];
    bool fine = true;
    for (;;) {
        ssize_t got = read(in, buffer, sizeof buffer);
        // A signal may interrupt the call before any byte has moved; that is no failure, so it is
        // tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            fine = got == 0;
            break;
        }
        // write may take fewer bytes than offered. If 65536 were read and 40000 written, the next
        // round offers the remaining 25536 from offset 40000.
        for (ssize_t done = 0; fine && done < got;) {
            ssize_t put = write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0)
                fine = false;
            else
                done += put;
        }
        if (!fine) break;
    }
    // Before the two closes, which could overwrite errno.
    if (!fine) SetErrorFromErrno();
    close(in);
    // Some file systems report a failed write only at close, so its result counts. An error found
    // earlier is kept, as it is the one that explains the failure.
    if (close(out) != 0 && fine) {
        SetErrorFromErrno();
        fine = false;
    }
    return fine;
}

bool MoveOnDisk(const std::string& from, const std::string& to) {
    struct stat info;
    // lstat, because rename moves a link itself and not what it points to; the mode read here also
    // decides whether a copy may replace the rename.
    if (lstat(from.c_str(), &info) != 0) {
        SetPathError(from);
        return false;
    }
    // rename would replace an existing target without a word, while MoveFile has to fail, so the
    // target is looked for first.
    if (ExistsOnDisk(to) && strcasecmp(from.c_str(), to.c_str()) != 0) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return false;
    }
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    // rename cannot cross file systems. Only a regular file is copied instead; a folder falls
    // through with errno still EXDEV and is reported as ERROR_NOT_SAME_DEVICE.
    if (errno == EXDEV && S_ISREG(info.st_mode)) {
        // Another file system: the file is copied, then the original removed.
        if (!CopyFileContents(from, to, true)) return false;
        if (unlink(from.c_str()) == 0) return true;
    }
    SetPathError(to);
    return false;
}

// The search's folder (on disk, with a closing '/') and pattern (wide).
void SplitPattern(const std::string& diskPattern, std::string* folder, std::wstring* pattern) {
    size_t slash = diskPattern.find_last_of('/');
    *folder = slash == std::string::npos ? "" : diskPattern.substr(0, slash + 1);
    *pattern = WideOfUtf8(slash == std::string::npos ? diskPattern : diskPattern.substr(slash + 1));
}

// Hands out the next stored name that can still be described, and moves the search on. The result
// goes to `wide` if that is given, else to `ansi`. False means the list is used up; the callers
// choose the error, as it differs between the first and later calls.
bool FillFound(FindRecord* find, WIN32_FIND_DATAW* wide, WIN32_FIND_DATAA* ansi) {
    while (find->next < find->names.size()) {
        // The index moves on before anything can fail, so a name that is skipped below is not met
        // again.
        const std::string& name = find->names[find->next++];
        struct stat info;
        std::string path = (find->folder.empty() ? std::string("./") : find->folder) + name;
        if (stat(path.c_str(), &info) != 0) continue;   // gone since the search began
        DWORD attributes = AttributesOf(name, info);
        uint64_t size = S_ISDIR(info.st_mode) ? 0 : uint64_t(info.st_size);
        FILETIME written = FileTimeOf(info.st_mtim), accessed = FileTimeOf(info.st_atim);
        if (wide) {
            memset(wide, 0, sizeof *wide);
            wide->dwFileAttributes = attributes;
            // POSIX stat has no creation time, so the last write time is reported for both.
            wide->ftCreationTime = written;
            wide->ftLastAccessTime = accessed;
            wide->ftLastWriteTime = written;
            // The 64-bit size is split in two: 0x100000005 gives high part 1 and low part 5.
            wide->nFileSizeHigh = DWORD(size >> 32);
            wide->nFileSizeLow = DWORD(size);
            std::wstring shown = WideOfUtf8(name);
            // cFileName holds MAX_PATH characters with the closing zero. A longer name is passed
            // over rather than cut, since a cut name would not open.
            if (shown.size() >= MAX_PATH) continue;
            wmemcpy(wide->cFileName, shown.c_str(), shown.size() + 1);
        } else {
            memset(ansi, 0, sizeof *ansi);
            ansi->dwFileAttributes = attributes;
            ansi->ftCreationTime = written;
            ansi->ftLastAccessTime = accessed;
            ansi->ftLastWriteTime = written;
            ansi->nFileSizeHigh = DWORD(size >> 32);
            ansi->nFileSizeLow = DWORD(size);
            std::string shown = AnsiOfDisk(name);
            if (shown.size() >= MAX_PATH) continue;
            memcpy(ansi->cFileName, shown.c_str(), shown.size() + 1);
        }
        return true;
    }
    return false;
}

HANDLE FindFirst(const std::string& diskPattern, WIN32_FIND_DATAW* wide, WIN32_FIND_DATAA* ansi) {
    if ((!wide && !ansi) || diskPattern.empty()) {
        // An empty path is what DiskPathOfAnsi and DiskPathOfWide return for a null or empty
        // pattern.
        SetLastError(diskPattern.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string folder;
    std::wstring pattern;
    SplitPattern(diskPattern, &folder, &pattern);
    // A pattern that ends in a slash names no entry to look for, so it fails instead of listing
    // the folder.
    if (pattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorOfErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    std::vector<std::string> names;
    // All names are collected now and only their details are read later, so files made after this
    // point do not show up in the search.
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        // The root folder has no "." and "..", as a drive's root on Windows.
        if (folder == "/" && (name == "." || name == "..")) continue;
        if (MatchesWindowsPattern(pattern, WideOfUtf8(name))) names.push_back(name);
    }
    closedir(dir);
    // In the order of their upper-case forms, "." and ".." first.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // The special names are compared before any folding. Each test also yields false when both
        // sides are the same name, as std::sort requires of its comparison.
        if (a == "." || b == ".") return a == "." && b != ".";
        if (a == ".." || b == "..") return a == ".." && b != "..";
        std::wstring x = WideOfUtf8(a), y = WideOfUtf8(b);
        for (WCHAR& c : x) c = WCHAR(towupper(c));
        for (WCHAR& c : y) c = WCHAR(towupper(c));
        // Names equal in upper case, such as "a" and "A", are ordered by their bytes, so that the
        // result does not depend on the order of readdir.
        return x != y ? x < y : a < b;
    });
    FindRecord* find;
    HANDLE handle = NewKernelRecord(Kernel().finds, KIND_FIND_HANDLE, &find);
    find->folder = folder;
    find->names = std::move(names);
    // The first result is delivered with the handle. If there is none, the record is released at
    // once, because the caller gets no handle to close.
    if (!FillFound(find, wide, ansi)) {
        ReleaseKernelRecord(find);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// A used-up search keeps its record: further calls report ERROR_NO_MORE_FILES again until
// FindClose releases it.
BOOL FindNext(HANDLE handle, WIN32_FIND_DATAW* wide, WIN32_FIND_DATAA* ansi) {
    FindRecord* find = KernelRecord(Kernel().finds, handle, KIND_FIND_HANDLE);
    if (!find) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!FillFound(find, wide, ansi)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

DWORD AttributesOfPath(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        SetPathError(path);
        return INVALID_FILE_ATTRIBUTES;
    }
    // Only the last part goes to AttributesOf, which looks for the leading dot of the name itself:
    // "/home/.cache/x" is not hidden, "/home/.cache" is.
    size_t slash = path.find_last_of('/');
    return AttributesOf(slash == std::string::npos ? path : path.substr(slash + 1), info);
}

BOOL SetAttributesOfPath(const std::string& path, DWORD attributes) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        SetPathError(path);
        return FALSE;
    }
    // Of the attributes only read-only has a counterpart in the mode. Setting it turns 0644 into
    // 0444; clearing it turns 0444 into 0644, giving the write bit back to the owner alone. A mode
    // that already has some write bit stays as it is.
    mode_t mode = info.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    else if (!(mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        mode |= S_IWUSR;
    if (chmod(path.c_str(), mode) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL DeletePath(const std::string& path) {
    struct stat info;
    // Windows answers DeleteFile on a folder with access denied. lstat lets a link to a folder
    // pass, so the link itself is removed.
    if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlink(path.c_str()) != 0) {
        SetPathError(path);
        return FALSE;
    }
    return TRUE;
}

BOOL MakeFolder(const std::string& path) {
    // EEXIST is translated here because ErrorOfErrno would make it ERROR_FILE_EXISTS, whereas
    // CreateDirectory reports ERROR_ALREADY_EXISTS. ENOENT can only concern the folders on the
    // way, as the last one is meant to be new.
    if (mkdir(path.c_str(), 0777) != 0) {
        if (errno == EEXIST)
            SetLastError(ERROR_ALREADY_EXISTS);
        else if (errno == ENOENT)
            SetLastError(ERROR_PATH_NOT_FOUND);
        else
            SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveFolder(const std::string& path) {
    // rmdir refuses a folder that still has entries; ErrorOfErrno turns that into
    // ERROR_DIR_NOT_EMPTY. ENOTDIR is taken out first, as it would otherwise become
    // ERROR_PATH_NOT_FOUND.
    if (rmdir(path.c_str()) != 0) {
        if (errno == ENOTDIR)
            SetLastError(ERROR_DIRECTORY);
        else if (errno == ENOENT)
            SetLastError(MissingError(path));
        else
            SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

std::string TempFolder() {
    // An unset and an empty variable are treated alike, which also makes the call of back() below
    // valid. The result ends in a slash, as callers of GetTempPath expect to append a name to it.
    const char* tmp = getenv("TMPDIR");
    std::string folder = tmp && *tmp ? tmp : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string CurrentFolderOnDisk() {
    std::vector<char> buffer(PATH_MAX);
    // ERANGE only says that the buffer is too short, so it is doubled and the call repeated. Any
    // other failure, such as a current folder that has been deleted, gives the root.
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

BOOL ChangeFolder(const std::string& path) {
    if (path.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The current folder belongs to the whole process, so this changes how relative paths resolve
    // on every thread.
    if (chdir(path.c_str()) != 0) {
        if (errno == ENOTDIR)
            SetLastError(ERROR_DIRECTORY);
        else if (errno == ENOENT)
            SetLastError(MissingError(path) == ERROR_FILE_NOT_FOUND ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
        else
            SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

// GetTempFileName's name: <folder><prefix up to 3><hex>.tmp, made as an empty file
// when `unique` is 0.
UINT TempFileName(const std::string& folder, const std::string& prefix, UINT unique, std::string* name) {
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    std::string start = prefix.substr(0, 3);
    // With a number given, the name is only put together; nothing is created or checked on disk.
    // Folder "/tmp", prefix "report" and number 0x1234A give "/tmp/rep234A.tmp" and the result
    // 0x234A.
    if (unique) {
        char hex[16];
        snprintf(hex, sizeof hex, "%X", unique & 0xFFFF);
        *name = base + start + hex + ".tmp";
        return unique & 0xFFFF;
    }
    // Starting from the process id and the time makes it unlikely that two programs try the same
    // names in turn.
    UINT first = UINT(getpid() + NowMs()) & 0xFFFF;
    for (UINT step = 0; step < 0x10000; ++step) {
        // Zero is the failure result, so it is skipped: after 0xFFFF the count wraps to 0 and 1 is
        // tried instead.
        UINT number = ((first + step) & 0xFFFF) ? (first + step) & 0xFFFF : 1;
        char hex[16];
        snprintf(hex, sizeof hex, "%X", number);
        std::string candidate = base + start + hex + ".tmp";
        // O_EXCL makes creating the file the test for a free name, so two callers cannot be given
        // the same one. The empty file stays behind to hold the name.
        int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            *name = candidate;
            return number;
        }
        // Only a name already taken is worth another try; a missing folder or a lack of rights
        // would fail for each number.
        if (errno != EEXIST) {
            SetPathError(candidate);
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

}   // namespace

std::string DiskPath(const std::string& utf8Path) {
    std::string path = utf8Path;
    std::replace(path.begin(), path.end(), '\\', '/');
    // The usual case: a path spelled as on disk costs one lstat and no folder listing. An empty
    // path comes back empty and is left for the caller to refuse.
    if (path.empty() || ExistsOnDisk(path)) return path;
    // Each part that is not there as written: the one name that differs only in case.
    std::string resolved;
    // "Docs\README.txt", with docs/readme.TXT on disk, first becomes "Docs/README.txt". "Docs" is
    // then found as "docs", and "README.txt" inside "docs/" as "readme.TXT", which gives
    // "docs/readme.TXT".
    size_t start = 0;
    if (path[0] == '/') {
        resolved = "/";
        start = 1;
    }
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        // Empty parts come from doubled or closing slashes; nothing is looked up for them, but
        // their slashes are kept.
        if (!part.empty()) {
            std::string candidate = resolved + part;
            if (!ExistsOnDisk(candidate) && part != "." && part != "..") {
                std::string found = FoldedMatch(resolved, part);
                // Without a match the part stays as the caller wrote it, so a file about to be
                // created gets the spelling asked for.
                if (!found.empty()) candidate = resolved + found;
            }
            resolved = candidate;
        }
        if (end < path.size()) resolved += '/';
        start = end + 1;
    }
    return resolved;
}

// A null name becomes an empty path. POSIX calls fail on that with ENOENT, so callers such as
// DeleteFileA need no null check of their own.
std::string DiskPathOfAnsi(const char* path) { return path ? DiskPath(ToUtf8(path)) : std::string(); }

std::string DiskPathOfWide(const WCHAR* path) { return path ? DiskPath(Utf8OfWide(path)) : std::string(); }

std::string AnsiOfDisk(const std::string& utf8) { return AnsiOf(WideOfUtf8(utf8).c_str()); }

// The Windows convention for text results: on success the length without the closing zero,
// otherwise the size needed with it and the buffer untouched. "/tmp/" gives 5 with a buffer of 6
// characters, and 6 with a buffer of 5, so a result below `size` means success.
DWORD CopyOutOrNeed(const std::string& text, char* buffer, DWORD size) {
    if (!buffer || text.size() + 1 > size) return DWORD(text.size() + 1);
    memcpy(buffer, text.c_str(), text.size() + 1);
    return DWORD(text.size());
}

DWORD CopyOutOrNeed(const std::wstring& text, WCHAR* buffer, DWORD size) {
    if (!buffer || text.size() + 1 > size) return DWORD(text.size() + 1);
    wmemcpy(buffer, text.c_str(), text.size() + 1);
    return DWORD(text.size());
}

}   // namespace winx

using namespace winx;

extern "C" {

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD flags,
                          HANDLE) {
    // A null name and an empty one are different errors, so they are told apart before the
    // conversion turns both into an empty path.
    if (!name || !*name) {
        SetLastError(name ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    return OpenFile(DiskPathOfAnsi(name), access, disposition, flags);
}

HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD flags,
                          HANDLE) {
    if (!name || !*name) {
        SetLastError(name ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    return OpenFile(DiskPathOfWide(name), access, disposition, flags);
}

BOOL WINAPI ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD readCount, LPOVERLAPPED overlapped) {
    // Cleared first, so that each early failure reports no bytes.
    if (readCount) *readCount = 0;
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    if (!file->canRead) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!buffer && toRead) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (overlapped) {
        // A position of its own: read there, as a synchronous handle does.
        off_t at = off_t((uint64_t(overlapped->OffsetHigh) << 32) | overlapped->Offset);
        // The descriptor's own position is moved, so after the read it stands behind the bytes
        // read. OffsetHigh 1 with Offset 0x10 means position 0x100000010.
        if (lseek(file->fd, at, SEEK_SET) < 0) {
            SetErrorFromErrno();
            return FALSE;
        }
    }
    DWORD done = 0;
    // read may return less than asked for before the end of the file, so it is repeated until the
    // request is met or nothing more comes.
    while (done < toRead) {
        ssize_t got = read(file->fd, static_cast<char*>(buffer) + done, toRead - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            SetErrorFromErrno();
            // Bytes that arrived before the error are still reported, although the call as a whole
            // fails.
            if (readCount) *readCount = done;
            return FALSE;
        }
        if (got == 0) break;   // the end of the file: success with fewer bytes
        done += DWORD(got);
    }
    if (readCount) *readCount = done;
    return TRUE;
}

BOOL WINAPI WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED overlapped) {
    if (written) *written = 0;
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    if (!file->canWrite) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!buffer && toWrite) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (overlapped) {
        off_t at = off_t((uint64_t(overlapped->OffsetHigh) << 32) | overlapped->Offset);
        if (lseek(file->fd, at, SEEK_SET) < 0) {
            SetErrorFromErrno();
            return FALSE;
        }
    }
    DWORD done = 0;
    while (done < toWrite) {
        ssize_t put = write(file->fd, static_cast<const char*>(buffer) + done, toWrite - done);
        if (put < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, since repeating a write that makes no progress would loop
        // forever.
        if (put <= 0) {
            SetErrorFromErrno();
            if (written) *written = done;
            return FALSE;
        }
        done += DWORD(put);
    }
    if (written) *written = done;
    return TRUE;
}

BOOL WINAPI GetFileSizeEx(HANDLE handle, PLARGE_INTEGER size) {
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    struct stat info;
    if (fstat(file->fd, &info) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    if (!size) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    // st_size has a defined meaning for regular files; a terminal or pipe behind a standard handle
    // reports 0.
    size->QuadPart = S_ISREG(info.st_mode) ? LONGLONG(info.st_size) : 0;
    return TRUE;
}

DWORD WINAPI GetFileSize(HANDLE handle, LPDWORD sizeHigh) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle, &size)) return INVALID_FILE_SIZE;
    if (sizeHigh) *sizeHigh = DWORD(uint64_t(size.QuadPart) >> 32);
    // A size whose low part looks like the failure value: the error says it is none.
    if (DWORD(size.QuadPart) == INVALID_FILE_SIZE) SetLastError(NO_ERROR);
    return DWORD(size.QuadPart);
}

BOOL WINAPI SetFilePointerEx(HANDLE handle, LARGE_INTEGER distance, PLARGE_INTEGER position, DWORD method) {
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    int whence = method == FILE_BEGIN     ? SEEK_SET
                 : method == FILE_CURRENT ? SEEK_CUR
                 : method == FILE_END     ? SEEK_END
                                          : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Turns each method into an absolute base, so that a negative target can be recognised before
    // the move. With base 100 and distance -150 the target would be -50, which Windows calls
    // ERROR_NEGATIVE_SEEK; lseek itself would only say EINVAL.
    off_t base = whence == SEEK_SET ? 0 : lseek(file->fd, 0, whence);
    if (base < 0 || (distance.QuadPart < 0 && base + distance.QuadPart < 0)) {
        SetLastError(base < 0 ? ErrorOfErrno(errno) : ERROR_NEGATIVE_SEEK);
        return FALSE;
    }
    // A target beyond the end is allowed and does not change the size; the file grows with a later
    // write or SetEndOfFile.
    off_t now = lseek(file->fd, base + distance.QuadPart, SEEK_SET);
    if (now < 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    if (position) position->QuadPart = now;
    return TRUE;
}

DWORD WINAPI SetFilePointer(HANDLE handle, LONG distance, PLONG distanceHigh, DWORD method) {
    LARGE_INTEGER move, now;
    // Without a high part the distance is a signed 32-bit number.
    move.QuadPart =
        distanceHigh ? LONGLONG((uint64_t(uint32_t(*distanceHigh)) << 32) | uint32_t(distance)) : LONGLONG(distance);
    if (!SetFilePointerEx(handle, move, &now, method)) return INVALID_SET_FILE_POINTER;
    if (distanceHigh) *distanceHigh = LONG(uint64_t(now.QuadPart) >> 32);
    // A valid position may have this low part as well, so the error is cleared to let the caller
    // tell it from a failure.
    if (DWORD(now.QuadPart) == INVALID_SET_FILE_POINTER) SetLastError(NO_ERROR);
    return DWORD(now.QuadPart);
}

BOOL WINAPI SetEndOfFile(HANDLE handle) {
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    if (!file->canWrite) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    off_t now = lseek(file->fd, 0, SEEK_CUR);
    // Works in both directions: behind the position the file is cut off, and if the position lies
    // past the end the file is filled up with zeros to it.
    if (now < 0 || ftruncate(file->fd, now) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE handle) {
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    // fsync gives EINVAL for objects that cannot be synchronised, such as pipes. There is nothing
    // to flush then, so it counts as success.
    if (fsync(file->fd) != 0 && errno != EINVAL && errno != EROFS) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

DWORD WINAPI GetFileType(HANDLE handle) {
    FileRecord* file = FileOrError(handle);
    if (!file) return FILE_TYPE_UNKNOWN;
    struct stat info;
    if (fstat(file->fd, &info) != 0) return FILE_TYPE_UNKNOWN;
    // OpenFile admits regular files only; the other kinds come from the standard handles, which
    // may be a terminal, a pipe or a socket.
    if (S_ISREG(info.st_mode)) return FILE_TYPE_DISK;
    if (S_ISCHR(info.st_mode)) return FILE_TYPE_CHAR;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return FILE_TYPE_PIPE;
    return FILE_TYPE_UNKNOWN;
}

BOOL WINAPI GetFileTime(HANDLE handle, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite) {
    FileRecord* file = FileOrError(handle);
    if (!file) return FALSE;
    struct stat info;
    if (fstat(file->fd, &info) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    if (creation) *creation = FileTimeOf(info.st_mtim);
    if (lastAccess) *lastAccess = FileTimeOf(info.st_atim);
    if (lastWrite) *lastWrite = FileTimeOf(info.st_mtim);
    return TRUE;
}

HANDLE WINAPI GetStdHandle(DWORD which) {
    int fd = which == STD_INPUT_HANDLE ? 0 : which == STD_OUTPUT_HANDLE ? 1 : which == STD_ERROR_HANDLE ? 2 : -1;
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_HANDLE_VALUE;
    }
    // A reference into the shared state, so the handle made below is remembered and later calls
    // return the same one. If the program has closed it, the lookup fails and a new record is made
    // for the same descriptor.
    HANDLE& handle = Kernel().standard[fd];
    if (!LookUpFile(handle)) {
        FileRecord* record;
        handle = NewKernelRecord(Kernel().files, KIND_FILE_HANDLE, &record);
        record->fd = fd;
        record->canRead = fd == 0;
        record->canWrite = fd != 0;
        // Marks the descriptor as belonging to the process, so that CloseHandle drops the record
        // but leaves descriptors 0 to 2 open.
        record->standard = true;
    }
    return handle;
}

BOOL WINAPI CloseHandle(HANDLE object) {
    // The record is released last, because the descriptor and the path to delete are read from it.
    if (FileRecord* file = LookUpFile(object)) {
        if (!file->standard) close(file->fd);
        if (!file->deleteOnClose.empty()) unlink(file->deleteOnClose.c_str());
        ReleaseKernelRecord(file);
        return TRUE;
    }
    // A search handle is closed by FindClose only, as on Windows.
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

BOOL WINAPI DeleteFileA(LPCSTR name) { return DeletePath(DiskPathOfAnsi(name)); }
BOOL WINAPI DeleteFileW(LPCWSTR name) { return DeletePath(DiskPathOfWide(name)); }

BOOL WINAPI CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists) {
    return CopyFileContents(DiskPathOfAnsi(existing), DiskPathOfAnsi(target), failIfExists);
}
BOOL WINAPI CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists) {
    return CopyFileContents(DiskPathOfWide(existing), DiskPathOfWide(target), failIfExists);
}

BOOL WINAPI MoveFileA(LPCSTR existing, LPCSTR target) {
    return MoveOnDisk(DiskPathOfAnsi(existing), DiskPathOfAnsi(target));
}
BOOL WINAPI MoveFileW(LPCWSTR existing, LPCWSTR target) {
    return MoveOnDisk(DiskPathOfWide(existing), DiskPathOfWide(target));
}

DWORD WINAPI GetFileAttributesA(LPCSTR name) { return AttributesOfPath(DiskPathOfAnsi(name)); }
DWORD WINAPI GetFileAttributesW(LPCWSTR name) { return AttributesOfPath(DiskPathOfWide(name)); }
BOOL WINAPI SetFileAttributesA(LPCSTR name, DWORD attributes) {
    return SetAttributesOfPath(DiskPathOfAnsi(name), attributes);
}
BOOL WINAPI SetFileAttributesW(LPCWSTR name, DWORD attributes) {
    return SetAttributesOfPath(DiskPathOfWide(name), attributes);
}

BOOL WINAPI CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES) { return MakeFolder(DiskPathOfAnsi(name)); }
BOOL WINAPI CreateDirectoryW(LPCWSTR name, LPSECURITY_ATTRIBUTES) { return MakeFolder(DiskPathOfWide(name)); }
BOOL WINAPI RemoveDirectoryA(LPCSTR name) { return RemoveFolder(DiskPathOfAnsi(name)); }
BOOL WINAPI RemoveDirectoryW(LPCWSTR name) { return RemoveFolder(DiskPathOfWide(name)); }

HANDLE WINAPI FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    return FindFirst(DiskPathOfAnsi(pattern), nullptr, data);
}
HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
    return FindFirst(DiskPathOfWide(pattern), data, nullptr);
}
BOOL WINAPI FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data) { return FindNext(find, nullptr, data); }
BOOL WINAPI FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) { return FindNext(find, data, nullptr); }

BOOL WINAPI FindClose(HANDLE handle) {
    FindRecord* find = KernelRecord(Kernel().finds, handle, KIND_FIND_HANDLE);
    if (!find) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ReleaseKernelRecord(find);
    return TRUE;
}

DWORD WINAPI GetTempPathA(DWORD size, LPSTR buffer) { return CopyOutOrNeed(AnsiOfDisk(TempFolder()), buffer, size); }
DWORD WINAPI GetTempPathW(DWORD size, LPWSTR buffer) { return CopyOutOrNeed(WideOfUtf8(TempFolder()), buffer, size); }

UINT WINAPI GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name) {
    if (!folder || !name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string made;
    UINT number = TempFileName(DiskPathOfAnsi(folder), prefix ? ToUtf8(prefix) : "", unique, &made);
    if (!number) return 0;
    std::string shown = AnsiOfDisk(made);
    // The caller gives no buffer size; by the rules of GetTempFileName it has to hold MAX_PATH
    // characters, so the name and its closing zero must fit in that.
    if (shown.size() >= MAX_PATH) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
    }
    memcpy(name, shown.c_str(), shown.size() + 1);
    return number;
}

UINT WINAPI GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR name) {
    if (!folder || !name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string made;
    UINT number = TempFileName(DiskPathOfWide(folder), prefix ? Utf8OfWide(prefix) : "", unique, &made);
    if (!number) return 0;
    std::wstring shown = WideOfUtf8(made);
    if (shown.size() >= MAX_PATH) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
    }
    wmemcpy(name, shown.c_str(), shown.size() + 1);
    return number;
}

DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    return CopyOutOrNeed(AnsiOfDisk(CurrentFolderOnDisk()), buffer, size);
}
DWORD WINAPI GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
    return CopyOutOrNeed(WideOfUtf8(CurrentFolderOnDisk()), buffer, size);
}
BOOL WINAPI SetCurrentDirectoryA(LPCSTR name) { return ChangeFolder(DiskPathOfAnsi(name)); }
BOOL WINAPI SetCurrentDirectoryW(LPCWSTR name) { return ChangeFolder(DiskPathOfWide(name)); }

}   // extern "C"
