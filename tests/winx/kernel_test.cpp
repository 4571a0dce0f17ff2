// The kernel layer without a display: files in a folder of the test's own,
// errors, the environment block, times, the locale's answers, the bounded
// string functions, heap and local memory, and FormatMessage.
#include <windows.h>
#include <strsafe.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
public:
    // mkdtemp replaces the six X's inside the array it is given and creates the folder under that
    // name, so the pattern must be a writable local array and not a string literal.
    TempFolder() {
        char pattern[] = "/tmp/winx-kernel-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    // Deletes recursively, so a test may leave files and subfolders behind. As a destructor it
    // also runs when a failed ASSERT returns early from the test body. The quotes keep the shell
    // from splitting the path.
    ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    // Joins text and touches nothing on disk. The name may itself hold slashes, as in
    // "Sub/Model.STL", but those folders must already exist before a file is created there.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Replaces whatever the file held, because CREATE_ALWAYS empties an existing one. The ASSERT
// macros need a void function and leave just this helper: the calling test is marked failed but
// goes on.
void WriteText(const std::string& path, const std::string& text) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr));
    ASSERT_EQ(written, text.size());
    CloseHandle(file);
}

// Returns the contents, or the error code in angle brackets when the file does not open: a missing
// file gives "<2>", ERROR_FILE_NOT_FOUND. One string comparison thus covers both outcomes. A
// single read of 256 bytes is made, so longer contents come back cut.
std::string ReadText(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<" + std::to_string(GetLastError()) + ">";
    char buffer[256];
    DWORD read = 0;
    ReadFile(file, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(file);
    return std::string(buffer, read);
}

TEST(KernelFiles, WrittenBytesReadBackWithSizeAndPointer) {
    TempFolder folder;
    std::string path = folder / "data.bin";
    // Opened for reading and writing, since the same handle serves for both below. CREATE_NEW fits
    // because the folder is fresh and the name cannot be taken.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, "0123456789", 10, &written, nullptr));
    EXPECT_EQ(written, 10u);
    // Starts at 7 so that the zero expected below must have been written by GetFileSize.
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(file, &high), 10u);
    EXPECT_EQ(high, 0u);
    LARGE_INTEGER size;
    ASSERT_TRUE(GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, 10);

    // The write left the pointer at 10. From offset 3 a read of four bytes gives "3456" and moves
    // the pointer to 7.
    EXPECT_EQ(SetFilePointer(file, 3, nullptr, FILE_BEGIN), 3u);
    char buffer[16] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file, buffer, 4, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "3456");
    // Two back from the end of ten bytes is offset 8. The next read asks for 16 bytes, gets the
    // two that are left, and still succeeds: the count, not the result, tells how much arrived.
    EXPECT_EQ(SetFilePointer(file, -2, nullptr, FILE_END), 8u);
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "89");
    // At the end a read succeeds with nothing.
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u);
    // Before the start: refused, the pointer stays.
    SetLastError(0);
    // The pointer stands at 10, so this asks for offset -10. INVALID_SET_FILE_POINTER is
    // 0xFFFFFFFF, which can also be the low half of a valid large offset, so the last error is
    // what settles that the call failed.
    EXPECT_EQ(SetFilePointer(file, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NEGATIVE_SEEK));
    // A move of zero from the current position reports where the pointer is without changing it.
    LARGE_INTEGER move{}, now{};
    ASSERT_TRUE(SetFilePointerEx(file, move, &now, FILE_CURRENT));
    EXPECT_EQ(now.QuadPart, 10);

    // Cut at the pointer.
    EXPECT_EQ(SetFilePointer(file, 5, nullptr, FILE_BEGIN), 5u);
    // The length is taken from the file pointer, which is why the seek to 5 has to come first: ten
    // bytes become five.
    ASSERT_TRUE(SetEndOfFile(file));
    EXPECT_TRUE(FlushFileBuffers(file));
    // The high half may be left out by passing null.
    EXPECT_EQ(GetFileSize(file, nullptr), 5u);
    EXPECT_EQ(GetFileType(file), DWORD(FILE_TYPE_DISK));
    EXPECT_TRUE(CloseHandle(file));
    // Reopens the file by name, after the close: the first handle was opened with share mode 0,
    // which on Windows keeps a second open out.
    EXPECT_EQ(ReadText(path), "01234");

    // A closed handle is no handle any more.
    SetLastError(0);
    // The variable still holds the old value. Closing it again and reading through it must both be
    // refused, so handle values have to be checked against the open ones before use.
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReadFile(file, buffer, 1, &read, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST(KernelFiles, DispositionsAnswerAsWindows) {
    // One row per disposition and starting state. The old contents "old!" are one character longer
    // than the "new" written over them, which makes truncation visible: "new" means the file was
    // emptied first, "new!" that it was opened as it was.
    struct Case {
        const char* name;
        DWORD disposition;
        bool present;   // the file is there before the call
        bool opens;
        // Also set when the call succeeds: CREATE_ALWAYS and OPEN_ALWAYS return a good handle
        // together with ERROR_ALREADY_EXISTS if the file was there.
        DWORD error;         // GetLastError after the call
        const char* after;   // the file's contents after writing "new" (or the error)
    };
    const Case cases[] = {
        {"CREATE_NEW on nothing", CREATE_NEW, false, true, ERROR_SUCCESS, "new"},
        {"CREATE_NEW on a file", CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old!"},
        {"CREATE_ALWAYS on nothing", CREATE_ALWAYS, false, true, ERROR_SUCCESS, "new"},
        {"CREATE_ALWAYS on a file", CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "new"},
        {"OPEN_EXISTING on nothing", OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, "<2>"},
        {"OPEN_EXISTING on a file", OPEN_EXISTING, true, true, ERROR_SUCCESS, "new!"},
        {"OPEN_ALWAYS on nothing", OPEN_ALWAYS, false, true, ERROR_SUCCESS, "new"},
        {"OPEN_ALWAYS on a file", OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "new!"},
        {"TRUNCATE_EXISTING on nothing", TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, "<2>"},
        {"TRUNCATE_EXISTING on a file", TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string path = folder / "file.txt";
        if (c.present) WriteText(path, "old!");
        // A value that no row expects. Rows with ERROR_SUCCESS therefore require CreateFileA to
        // reset the last error itself, not merely to leave it alone.
        SetLastError(12345);
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, c.disposition, 0, nullptr);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        // Read before WriteFile and CloseHandle run, as those may set the last error themselves.
        EXPECT_EQ(GetLastError(), c.error);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written;
            WriteFile(file, "new", 3, &written, nullptr);
            CloseHandle(file);
        }
        // Rows that fail to open skip the write, so this shows that the refused call changed
        // nothing: "old!" is still there, or the file is still missing and reads as "<2>".
        EXPECT_EQ(ReadText(path), c.after);
    }
}

TEST(KernelFiles, OnlyRegularFilesOpen) {
    TempFolder folder;
    std::string fifo = folder / "pipe";
    // A pipe with no writer: a plain blocking open for reading would wait here for good, and the
    // test would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Neither a folder nor a pipe opens, and the pipe does not block the call.
    for (const std::string& path : {folder.path(), fifo}) {
        SCOPED_TRACE(path);
        SetLastError(0);
        EXPECT_EQ(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    }
    SetLastError(0);
    // The missing part is the folder "none", not the last name, which gives ERROR_PATH_NOT_FOUND
    // instead of ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(CreateFileA((folder / "none/file.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    // The dispositions run from 1 (CREATE_NEW) to 5 (TRUNCATE_EXISTING); 99 is rejected as a
    // parameter.
    EXPECT_EQ(CreateFileA((folder / "x").c_str(), GENERIC_READ, 0, nullptr, 99, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(KernelFiles, AccessIsWhatTheHandleWasOpenedFor) {
    TempFolder folder;
    std::string path = folder / "a.txt";
    WriteText(path, "abc");
    HANDLE reading = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Nonzero at the start, so the refused write below must set the count to 0 itself.
    DWORD count = 9;
    SetLastError(0);
    EXPECT_FALSE(WriteFile(reading, "x", 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(count, 0u);
    CloseHandle(reading);
    HANDLE writing = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    char c;
    // The last error was already ERROR_ACCESS_DENIED once, but a successful OPEN_EXISTING resets
    // it to 0, as the disposition table requires, so the code checked here comes from this read.
    EXPECT_FALSE(ReadFile(writing, &c, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    CloseHandle(writing);
}

TEST(KernelFiles, PathsTakeBackslashesAndAnyCase) {
    TempFolder folder;
    // Made with the POSIX call, which fixes the spelling on disk as "Sub" whatever the layer under
    // test does with names.
    ASSERT_EQ(mkdir((folder / "Sub").c_str(), 0700), 0);
    WriteText(folder / "Sub/Model.STL", "solid");
    // Differs from the names on disk in separators and in the case of both the folder and the
    // file, so a direct open on a case-sensitive file system would miss it.
    std::string windowsStyle = folder.path() + "\\sub\\model.stl";
    EXPECT_EQ(ReadText(windowsStyle), "solid");
    EXPECT_EQ(GetFileAttributesA(windowsStyle.c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE));
    // A new file in a folder named in another case goes into that folder.
    WriteText(folder.path() + "\\SUB\\new.txt", "n");
    EXPECT_EQ(ReadText(folder / "Sub/new.txt"), "n");
    // Wide names on disk are UTF-8.
    std::wstring wide = std::wstring(folder.path().begin(), folder.path().end()) + L"/Gr\u00FC\u00DFe.txt";
    // The folder's path is plain ASCII, so widening it char by char gives the right wide name; the
    // two letters outside ASCII are the ones that need conversion.
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    struct stat info;
    // stat goes past the layer and checks the bytes on disk: U+00FC must be stored as C3 BC and
    // U+00DF as C3 9F. The literal is split before the "e" because a hex escape takes in every hex
    // digit that follows, and "e" is one.
    EXPECT_EQ(stat((folder / "Gr\xC3\xBC\xC3\x9F"
                             "e.txt")
                       .c_str(),
                   &info),
              0);
    // The ANSI form names the same file in Windows-1252.
    EXPECT_NE(GetFileAttributesA((folder / "gr\xFC\xDF"
                                           "e.txt")
                                     .c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST(KernelFiles, AttributesCopyMoveDeleteAndFolders) {
    TempFolder folder;
    // The file a is copied to b and later moved to c, so the checks below depend on the order of
    // the steps before them.
    std::string a = folder / "a.txt", b = folder / "b.txt", c = folder / "c.txt";
    WriteText(a, "first");
    EXPECT_EQ(GetFileAttributesA(folder.path().c_str()), DWORD(FILE_ATTRIBUTE_DIRECTORY));
    SetLastError(0);
    EXPECT_EQ(GetFileAttributesA((folder / "none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    // Setting the read-only attribute by itself still reads back with the archive bit, which a
    // regular file reports throughout this test.
    ASSERT_TRUE(SetFileAttributesA(a.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA(a.c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
    // FILE_ATTRIBUTE_NORMAL takes the read-only state away again. Without this step the file could
    // not be expected to open for the rewriting further down.
    ASSERT_TRUE(SetFileAttributesA(a.c_str(), FILE_ATTRIBUTE_NORMAL));
    // Nothing sets the hidden attribute here; it follows from the leading dot, the Unix convention
    // for hidden names.
    WriteText(folder / ".hidden", "");
    EXPECT_EQ(GetFileAttributesA((folder / ".hidden").c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));

    // TRUE means fail if the target exists. This first copy succeeds because b is not there yet;
    // the same call is refused after a has changed, and b must keep "first". With FALSE the target
    // is overwritten.
    ASSERT_TRUE(CopyFileA(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(ReadText(b), "first");
    WriteText(a, "second");
    EXPECT_FALSE(CopyFileA(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
    EXPECT_EQ(ReadText(b), "first");
    ASSERT_TRUE(CopyFileA(a.c_str(), b.c_str(), FALSE));
    EXPECT_EQ(ReadText(b), "second");
    EXPECT_FALSE(CopyFileA((folder / "none").c_str(), c.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

    // A move never replaces its target here, and it reports ERROR_ALREADY_EXISTS where the refused
    // copy reported ERROR_FILE_EXISTS. Callers that test for the code must tell the two apart.
    EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    ASSERT_TRUE(MoveFileA(a.c_str(), c.c_str()));
    EXPECT_EQ(ReadText(c), "second");
    EXPECT_EQ(GetFileAttributesA(a.c_str()), INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(DeleteFileA(c.c_str()));
    EXPECT_FALSE(DeleteFileA(c.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    // A folder is not deleted as a file even though it exists, and the code is
    // ERROR_ACCESS_DENIED, not a not-found one.
    EXPECT_FALSE(DeleteFileA(folder.path().c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));

    std::string sub = folder / "sub";
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryA(sub.c_str(), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    // Creates the last folder of the path at most. The missing parent "none" is an error and is
    // not made on the way.
    EXPECT_FALSE(CreateDirectoryA((folder / "none/sub").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    // The file makes the folder non-empty, so the first removal must fail; once it is deleted the
    // same call succeeds.
    WriteText(sub + "/x", "");
    EXPECT_FALSE(RemoveDirectoryA(sub.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIR_NOT_EMPTY));
    DeleteFileA((sub + "/x").c_str());
    EXPECT_TRUE(RemoveDirectoryA(sub.c_str()));
}

// Collects the names a search gives, in the order it gives them. The error is the one that ended
// the search: from FindFirstFileA if nothing opened, with an empty list, otherwise from the
// FindNextFileA that returned FALSE.
std::vector<std::string> Found(const std::string& pattern, DWORD* error) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    SetLastError(0);
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return names;
    }
    // FindFirstFileA has already filled in the first entry, so its name is taken before the first
    // call of FindNextFileA; a plain while loop would lose it.
    do names.push_back(data.cFileName);
    while (FindNextFileA(find, &data));
    *error = GetLastError();
    // Closed after the error has been saved, since closing may change the last error.
    FindClose(find);
    return names;
}

TEST(KernelFiles, SearchesMatchAsWindowsMatches) {
    TempFolder folder;
    for (const char* name : {"Alpha.TXT", "beta.txt", "gamma.c", "noext", "two.dots.txt"})
        WriteText(folder / name, "12345");
    // A folder without a dot in its name: it turns up under "*" and "*.", and shows that searches
    // return folders along with files.
    ASSERT_EQ(mkdir((folder / "Folder").c_str(), 0700), 0);
    using Names = std::vector<std::string>;
    struct Case {
        const char* pattern;
        // Compared as a sequence, so the order of the results counts as well as the set.
        Names names;
        DWORD error;   // after the last name: ERROR_NO_MORE_FILES
    };
    // The order ignores case: "Folder" stands between "beta.txt" and "gamma.c", while a comparison
    // by bytes would put its capital F before "beta.txt". The entries "." and ".." belong to the
    // result.
    const Names all = {".", "..", "Alpha.TXT", "beta.txt", "Folder", "gamma.c", "noext", "two.dots.txt"};
    // The odd rules are those about dots. "*.*" also matches names with no dot at all, "noext.*"
    // matches "noext", and "*." picks the names without an extension, "." and ".." among them.
    // When nothing matches, the first call itself fails: ERROR_FILE_NOT_FOUND if the folder
    // exists, ERROR_PATH_NOT_FOUND if it does not.
    const Case cases[] = {
        {"*", all, ERROR_NO_MORE_FILES},
        {"*.*", all, ERROR_NO_MORE_FILES},
        {"*.txt", {"Alpha.TXT", "beta.txt", "two.dots.txt"}, ERROR_NO_MORE_FILES},
        {"*.TXT", {"Alpha.TXT", "beta.txt", "two.dots.txt"}, ERROR_NO_MORE_FILES},
        {"?eta.*", {"beta.txt"}, ERROR_NO_MORE_FILES},
        {"noext.*", {"noext"}, ERROR_NO_MORE_FILES},
        {"*.", {".", "..", "Folder", "noext"}, ERROR_NO_MORE_FILES},
        {"a*", {"Alpha.TXT"}, ERROR_NO_MORE_FILES},
        {"*dots*", {"two.dots.txt"}, ERROR_NO_MORE_FILES},
        {"gamma.?", {"gamma.c"}, ERROR_NO_MORE_FILES},
        {"*.nothing", {}, ERROR_FILE_NOT_FOUND},
        {"none\\*.*", {}, ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        DWORD error = 0;
        EXPECT_EQ(Found(folder.path() + "\\" + c.pattern, &error), c.names);
        EXPECT_EQ(error, c.error);
    }
    WIN32_FIND_DATAA data;
    // A pattern without wildcards finds the one file of that name. The size of 5 is that of the
    // "12345" written into each file above.
    HANDLE find = FindFirstFileA((folder / "beta.txt").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes, DWORD(FILE_ATTRIBUTE_ARCHIVE));
    FindClose(find);
    WIN32_FIND_DATAW wide;
    // Without a wildcard the search finds the folder itself, under its last name "tmp", and not
    // what is in it.
    find = FindFirstFileW(L"/tmp", &wide);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::wstring(wide.cFileName), L"tmp");
    EXPECT_EQ(wide.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_TRUE(FindClose(find));
    // A search handle is spent after one FindClose; the second must return FALSE.
    EXPECT_FALSE(FindClose(find));
}

TEST(KernelFiles, FoldersAndTheirSizes) {
    TempFolder folder;
    // The current directory belongs to the whole process. It is saved here and set back below,
    // before the temporary folder is removed, so that later tests do not run in a deleted folder.
    char before[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, before), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
    char now[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, now);
    char real[PATH_MAX];
    // The system reports the current directory with symbolic links resolved. If the temporary
    // folder is reached through a link, its own path would differ, so the comparison uses the
    // resolved one.
    ASSERT_TRUE(realpath(folder.path().c_str(), real));
    EXPECT_EQ(std::string(now), real);
    // On success the length leaves out the closing zero; a buffer that is too small gets one more,
    // the size to allocate.
    EXPECT_EQ(length, strlen(real));
    // Too small: the size it needs, with the zero.
    EXPECT_EQ(GetCurrentDirectoryA(3, now), length + 1);
    WCHAR wide[MAX_PATH];
    EXPECT_EQ(GetCurrentDirectoryW(MAX_PATH, wide), length);
    // A relative name is resolved against the directory just set, so this file lands in the
    // temporary folder and is read back there by its full path.
    WriteText("relative.txt", "r");
    EXPECT_EQ(ReadText(folder / "relative.txt"), "r");
    SetLastError(0);
    EXPECT_FALSE(SetCurrentDirectoryA("none"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    ASSERT_TRUE(SetCurrentDirectoryA(before));

    // GetTempPathA takes its answer from TMPDIR and adds the closing slash, which accounts for the
    // one character beyond the folder's own length.
    setenv("TMPDIR", folder.path().c_str(), 1);
    char temp[MAX_PATH];
    EXPECT_EQ(GetTempPathA(MAX_PATH, temp), folder.path().size() + 1);
    EXPECT_EQ(std::string(temp), folder.path() + "/");
    // The needed size counts the path, the slash and the zero, hence plus 2. The buffer must come
    // through this call untouched, because the next call still uses the path in it.
    EXPECT_EQ(GetTempPathA(2, temp), folder.path().size() + 2);
    char name[MAX_PATH];
    // Passing 0 asks the function to choose the number and to create the file as well; the
    // attribute check below finds that file on disk.
    UINT unique = GetTempFileNameA(temp, "kxy", 0, name);
    EXPECT_NE(unique, 0u);
    // rfind with position 0 can match at the start alone, so this tests for the prefix.
    EXPECT_EQ(std::string(name).rfind(folder.path() + "/kxy", 0), 0u);
    EXPECT_EQ(GetFileAttributesA(name), DWORD(FILE_ATTRIBUTE_ARCHIVE));
    unsetenv("TMPDIR");
}

TEST(KernelEnvironment, BlockVariablesAndExpansion) {
    setenv("WINX_TEST_VALUE", "forty two", 1);
    // The block is a run of zero-terminated "NAME=value" strings closed by an empty one: "A=1",
    // zero, "B=2", zero, zero.
    char* block = GetEnvironmentStringsA();
    ASSERT_NE(block, nullptr);
    std::set<std::string> entries;
    const char* entry = block;
    while (*entry) {
        entries.insert(entry);
        // Steps over the text and its zero, from "A=1" four characters on to the next entry. The
        // loop ends where an entry is empty.
        entry += strlen(entry) + 1;
    }
    EXPECT_TRUE(entries.count("WINX_TEST_VALUE=forty two"));
    EXPECT_EQ(entry[0], '\0');   // the closing second zero
    EXPECT_TRUE(FreeEnvironmentStringsA(block));
    WCHAR* wideBlock = GetEnvironmentStringsW();
    bool seen = false;
    for (const WCHAR* w = wideBlock; *w; w += wcslen(w) + 1) seen |= std::wstring(w) == L"WINX_TEST_VALUE=forty two";
    EXPECT_TRUE(seen);
    FreeEnvironmentStringsW(wideBlock);

    char value[64];
    // On success the count leaves out the zero: "forty two" has nine characters.
    EXPECT_EQ(GetEnvironmentVariableA("WINX_TEST_VALUE", value, sizeof value), 9u);
    EXPECT_STREQ(value, "forty two");
    // Names without regard to case; too small a buffer gets the size it needs.
    EXPECT_EQ(GetEnvironmentVariableA("winx_test_value", value, sizeof value), 9u);
    // Ten is the nine characters plus the zero. A result larger than the size passed in is how a
    // caller sees that the buffer was too small.
    EXPECT_EQ(GetEnvironmentVariableA("WINX_TEST_VALUE", value, 5), 10u);
    SetLastError(0);
    EXPECT_EQ(GetEnvironmentVariableA("WINX_TEST_NONE", value, sizeof value), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ENVVAR_NOT_FOUND));
    WCHAR wide[64];
    EXPECT_EQ(GetEnvironmentVariableW(L"WINX_TEST_VALUE", wide, 64), 9u);
    EXPECT_EQ(std::wstring(wide), L"forty two");

    // The name is in lower case but must change the existing variable, not add a second one.
    // getenv confirms that the process's real environment was changed and not a private copy.
    ASSERT_TRUE(SetEnvironmentVariableA("winx_test_value", "changed"));
    EXPECT_STREQ(getenv("WINX_TEST_VALUE"), "changed");
    // A null value removes the variable, which is different from setting it to an empty string.
    ASSERT_TRUE(SetEnvironmentVariableA("WINX_TEST_VALUE", nullptr));
    EXPECT_EQ(getenv("WINX_TEST_VALUE"), nullptr);
    // The first "=" separates name from value in the block, so a name that contains one could not
    // be found again.
    EXPECT_FALSE(SetEnvironmentVariableA("A=B", "x"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

    setenv("WINX_TEST_HOME", "/home/k", 1);
    struct Case {
        const char* source;
        const char* expanded;
    };
    // An unknown name stays as written, percent signs included. "%%" is not an escape and a lone
    // "%" is ordinary text. In the third row the closing sign of one name is followed at once by
    // the opening sign of the next, and both are expanded.
    const Case cases[] = {
        {"%WINX_TEST_HOME%\\kx", "/home/k\\kx"},
        {"a%WINX_TEST_NONE%b%%c", "a%WINX_TEST_NONE%b%%c"},
        {"%winx_test_home%%WINX_TEST_HOME%", "/home/k/home/k"},
        {"100% sure", "100% sure"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        char out[128];
        // The count includes the zero even on success, unlike that of GetEnvironmentVariableA: the
        // empty source gives 1.
        EXPECT_EQ(ExpandEnvironmentStringsA(c.source, out, sizeof out), strlen(c.expanded) + 1);
        EXPECT_STREQ(out, c.expanded);
    }
    unsetenv("WINX_TEST_HOME");
}

TEST(KernelProcess, ModuleFileCommandLineAndVersion) {
    char path[PATH_MAX];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    char real[PATH_MAX];
    // readlink does not write a closing zero, so one byte is kept free for the zero set on the
    // next line.
    ssize_t realLength = readlink("/proc/self/exe", real, sizeof real - 1);
    real[realLength] = 0;
    EXPECT_STREQ(path, real);
    // Cut: the size given, a zero at its end, ERROR_INSUFFICIENT_BUFFER.
    char small[5];
    // Five characters of room hold four of the path and the zero; the result is the full size
    // given, not the length of the text.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 5), 5u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), std::string(real, 4));
    std::string commandLine = GetCommandLineA();
    // Ties the test to its program's name: renaming the executable means changing this line and
    // the wide check below.
    EXPECT_NE(commandLine.find("winx_kernel_test"), std::string::npos);
    EXPECT_NE(std::wstring(GetCommandLineW()).find(L"winx_kernel_test"), std::wstring::npos);

    OSVERSIONINFOA info = {};
    // The caller states the size before the call; it tells the function which form of the
    // structure it was given.
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    // Windows 7 with its first service pack, as Wine's prefix reports it.
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 1u);
    EXPECT_EQ(info.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
    // The low byte is the major version and the next one the minor, so 6.1 reads as 0x0106.
    EXPECT_EQ(GetVersion() & 0xFFFF, 0x0106u);
    OSVERSIONINFOEXW extended = {};
    extended.dwOSVersionInfoSize = sizeof extended;
    // The function takes the plain structure. The size stored in its first field is what lets it
    // fill in the additional fields of the extended one, such as the service pack and the product
    // type.
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&extended)));
    EXPECT_EQ(extended.wProductType, VER_NT_WORKSTATION);
    EXPECT_EQ(extended.dwBuildNumber, 7601u);
    EXPECT_EQ(std::wstring(extended.szCSDVersion), L"Service Pack 1");
    EXPECT_EQ(extended.wServicePackMajor, 1);
    // Matches neither form of the structure, so the call must refuse instead of guessing how much
    // it may write.
    info.dwOSVersionInfoSize = 12;
    EXPECT_FALSE(GetVersionExA(&info));

    SYSTEM_INFO system;
    GetSystemInfo(&system);
    EXPECT_EQ(system.dwPageSize, DWORD(sysconf(_SC_PAGESIZE)));
    EXPECT_GE(system.dwNumberOfProcessors, 1u);
    // Address space is reserved in steps of 64 KiB, a separate value from the page size, which
    // comes from the system.
    EXPECT_EQ(system.dwAllocationGranularity, 65536u);
    EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
}

TEST(KernelTime, FileTimesAndSystemTimesConvertBothWays) {
    struct Case {
        // The fields stand in the order year, month, day of the week, day, hour, minute, second,
        // millisecond. The third number in the rows is therefore the weekday, counted from Sunday
        // as 0.
        SYSTEMTIME time;   // wDayOfWeek as FileTimeToSystemTime gives it
        // Counted in steps of 100 nanoseconds from the start of 1601.
        ULONGLONG ticks;
    };
    // The rows cover the start of the count, the Unix epoch, a leap day in a century year, an
    // ordinary date and the last year a SYSTEMTIME allows. For 1970 the distance is 134774 days,
    // or 11644473600 seconds, and times 10000000 that gives the ticks shown.
    const Case cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000ULL},
        {{2000, 2, 2, 29, 12, 30, 15, 250}, 125963010152500000ULL},
        {{2027, 1, 0, 3, 14, 5, 9, 0}, 134434587090000000ULL},
        {{30827, 12, 5, 31, 23, 59, 59, 999}, 0x7FFF35F4F06C58F0ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.wYear);
        FILETIME file;
        SYSTEMTIME withoutDay = c.time;
        // No row falls on a Saturday, so a conversion that carried this value through would fail
        // the comparison below. The way back must work the weekday out from the date.
        withoutDay.wDayOfWeek = 6;   // ignored on the way in
        ASSERT_TRUE(SystemTimeToFileTime(&withoutDay, &file));
        EXPECT_EQ((ULONGLONG(file.dwHighDateTime) << 32) | file.dwLowDateTime, c.ticks);
        SYSTEMTIME back;
        ASSERT_TRUE(FileTimeToSystemTime(&file, &back));
        // A byte comparison is sound here because the structure is eight 16-bit fields with no
        // padding between them.
        EXPECT_EQ(memcmp(&back, &c.time, sizeof back), 0)
            << back.wYear << "-" << back.wMonth << "-" << back.wDay << " day " << back.wDayOfWeek;
    }
    // Each entry breaks one rule: a year before 1601, 29 February in a common year, month 13, day
    // 0, hour 24, minute 60, millisecond 1000. Such values are refused and not carried over into
    // the next unit.
    const SYSTEMTIME invalid[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0},  {2023, 2, 0, 29, 0, 0, 0, 0}, {2024, 13, 0, 1, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0, 0},    {2024, 1, 0, 1, 24, 0, 0, 0}, {2024, 1, 0, 1, 0, 60, 0, 0},
        {2024, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (const SYSTEMTIME& time : invalid) {
        FILETIME file;
        SetLastError(0);
        EXPECT_FALSE(SystemTimeToFileTime(&time, &file)) << time.wYear << "-" << time.wMonth << "-" << time.wDay;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
    // The low half comes first in the braces. The top bit of the high half is set, which makes the
    // 64-bit value negative when read as signed, and such times are refused.
    FILETIME negative = {0, 0x80000000u};
    SYSTEMTIME out;
    EXPECT_FALSE(FileTimeToSystemTime(&negative, &out));
}

TEST(KernelTime, LocalTimeFollowsTheZone) {
    const char* saved = getenv("TZ");
    // Copied before the first setenv, which may invalidate the pointer getenv returned. After that
    // the pointer is used just as a flag for whether TZ was set at all.
    std::string before = saved ? saved : "";
    struct Case {
        const char* zone;
        // The sign is the reverse of the one in a TZ string, which counts westwards: "CET-1" is 60
        // minutes east and "EST5" 300 minutes west. None of the three names a daylight rule, so
        // the offset holds at whatever date the test runs.
        int offsetMinutes;   // east of UTC, in January
    };
    for (Case c : {Case{"UTC0", 0}, Case{"CET-1", 60}, Case{"EST5", -300}}) {
        SCOPED_TRACE(c.zone);
        setenv("TZ", c.zone, 1);
        tzset();
        SYSTEMTIME utc, local;
        GetSystemTime(&utc);
        GetLocalTime(&local);
        FILETIME a, b;
        SystemTimeToFileTime(&utc, &a);
        SystemTimeToFileTime(&local, &b);
        // The subtraction is done unsigned and then read as signed, so a zone west of UTC gives a
        // negative difference. One minute is 600000000 ticks, the divisor used below.
        LONGLONG difference = LONGLONG((ULONGLONG(b.dwHighDateTime) << 32 | b.dwLowDateTime) -
                                       (ULONGLONG(a.dwHighDateTime) << 32 | a.dwLowDateTime));
        // Within a second of the zone's offset (the two calls read the clock apart).
        EXPECT_NEAR(double(difference) / 600000000.0, c.offsetMinutes, 1.0 / 60);
        FILETIME localFile;
        // Converts one fixed instant, without reading the clock a second time, so the shift can be
        // compared exactly: for EST5 it is -300 times 600000000 ticks.
        FileTimeToLocalFileTime(&a, &localFile);
        LONGLONG shift = LONGLONG((ULONGLONG(localFile.dwHighDateTime) << 32 | localFile.dwLowDateTime) -
                                  (ULONGLONG(a.dwHighDateTime) << 32 | a.dwLowDateTime));
        EXPECT_EQ(shift, LONGLONG(c.offsetMinutes) * 600000000LL);
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library take up the restored zone; changing the variable alone need not do that.
    tzset();
}

// The answers of Windows' locale data for these locales, as Wine gives them.
class KernelLocale : public testing::Test {
protected:
    // Saves LC_ALL, which takes precedence over the other locale variables. The text is copied
    // because the tests overwrite the variable.
    void SetUp() override {
        const char* all = getenv("LC_ALL");
        saved_ = all ? all : "";
        had_ = all != nullptr;
    }
    // Runs after each test of the fixture, also when an ASSERT ended it early, so a locale set
    // there does not leak into the tests that follow.
    void TearDown() override {
        if (had_)
            setenv("LC_ALL", saved_.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    std::string saved_;
    // Tells an unset LC_ALL from an empty one, which look alike in saved_ but have to be restored
    // differently.
    bool had_ = false;
};

// Asks for one item in the user's locale, as ANSI text. The returned length counts the zero, so
// even an empty answer gives 1 and a 0 can mean nothing but failure; that comes back as readable
// text with the error code.
std::string Info(LCTYPE type) {
    char buffer[128];
    int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer);
    return length ? std::string(buffer) : "<fails " + std::to_string(GetLastError()) + ">";
}

TEST_F(KernelLocale, AnswersComeFromTheEnvironmentsLocale) {
    struct Case {
        const char* environment;
        LCID lcid;
        const char* time;   // LOCALE_STIMEFORMAT
        const char* shortDate;
        const char* day1;
        const char* month3;   // Windows-1252
        const char* decimal;
        const char* measure;
        const char* am;
    };
    // The encoding suffix and "@euro" do not affect the result. Austria has a row of its own,
    // 0x0C07, while de_LU falls back to the German of Germany, 0x0407. "C" and the unknown xx_YY
    // both give US English.
    const Case cases[] = {
        {"C", 0x0409, "h:mm:ss tt", "M/d/yyyy", "Monday", "March", ".", "1", "AM"},
        {"en_US.UTF-8", 0x0409, "h:mm:ss tt", "M/d/yyyy", "Monday", "March", ".", "1", "AM"},
        {"en_GB.UTF-8", 0x0809, "HH:mm:ss", "dd/MM/yyyy", "Monday", "March", ".", "0", "am"},
        {"de_DE.UTF-8", 0x0407, "HH:mm:ss", "d.M.yyyy", "Montag", "M\xE4rz", ",", "0", "AM"},
        {"de_AT@euro", 0x0C07, "HH:mm:ss", "d.M.yyyy", "Montag", "M\xE4rz", ",", "0", "AM"},
        {"fr_FR", 0x040C, "HH:mm:ss", "dd/MM/yyyy", "lundi", "mars", ",", "0", "AM"},
        {"de_LU.UTF-8", 0x0407, "HH:mm:ss", "d.M.yyyy", "Montag", "M\xE4rz", ",", "0", "AM"},
        {"xx_YY", 0x0409, "h:mm:ss tt", "M/d/yyyy", "Monday", "March", ".", "1", "AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        // Set anew for each row within one process, so the layer must follow the variable from
        // call to call and may not keep its first answer.
        setenv("LC_ALL", c.environment, 1);
        EXPECT_EQ(GetUserDefaultLCID(), c.lcid);
        // The language identifier is the low 16 bits of the locale identifier.
        EXPECT_EQ(GetUserDefaultLangID(), LANGID(c.lcid));
        EXPECT_EQ(Info(LOCALE_STIMEFORMAT), c.time);
        EXPECT_EQ(Info(LOCALE_SSHORTDATE), c.shortDate);
        EXPECT_EQ(Info(LOCALE_SDAYNAME1), c.day1);
        EXPECT_EQ(Info(LOCALE_SMONTHNAME3), c.month3);
        EXPECT_EQ(Info(LOCALE_SDECIMAL), c.decimal);
        EXPECT_EQ(Info(LOCALE_IMEASURE), c.measure);
        EXPECT_EQ(Info(LOCALE_S1159), c.am);
    }
}

TEST_F(KernelLocale, SizesNumbersAndOtherLocales) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // With size 0 nothing is written and the result is the size needed, zero included.
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME4, nullptr, 0), 11);   // "Donnerstag" and zero
    char small[4];
    SetLastError(0);
    // Here a short buffer gives 0 and an error, unlike GetCurrentDirectoryA, which returns the
    // needed size.
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME4, small, sizeof small), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    DWORD number = 0;
    // With LOCALE_RETURN_NUMBER the buffer receives a DWORD instead of text. Its size is still
    // given and returned in characters, so the wide form counts it in WCHARs and the ANSI form
    // below as 4.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ITIME | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(WCHAR)),
              int(sizeof number / sizeof(WCHAR)));
    // One stands for the 24-hour clock, in keeping with the German time format "HH:mm:ss".
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_ILANGUAGE | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<LPSTR>(&number), sizeof number),
              4);
    EXPECT_EQ(number, 0x407u);
    // A day's name has no numeric form, so the flag is refused with ERROR_INVALID_FLAGS.
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1 | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<LPSTR>(&number), sizeof number),
              0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x7777, small, sizeof small), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));
    // A locale named by its identifier, whatever the user's is.
    char text[64];
    GetLocaleInfoA(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), SORT_DEFAULT), LOCALE_SCOUNTRY, text,
                   sizeof text);
    EXPECT_STREQ(text, "United Kingdom");
    WCHAR wide[64];
    GetLocaleInfoW(0x0407, LOCALE_SCURRENCY, wide, 64);
    EXPECT_EQ(std::wstring(wide), L"\u20AC");
    GetLocaleInfoA(0x0407, LOCALE_SCURRENCY, text, sizeof text);
    EXPECT_STREQ(text, "\x80");   // the euro sign of Windows-1252
}

TEST_F(KernelLocale, DatesAndTimesInTheLocalesPictures) {
    // Both dates are Sundays, matching the 0 in the weekday field. The second time, seven minutes
    // past midnight, is the hour that reads 12 on a 12-hour clock and 0 on a 24-hour one.
    const SYSTEMTIME afternoon = {2027, 1, 0, 3, 14, 5, 9, 0};
    const SYSTEMTIME morning = {2027, 11, 0, 21, 0, 7, 3, 0};
    // A null format takes the picture from the locale, with the flags choosing or trimming it; a
    // given format replaces it.
    struct Case {
        const char* environment;
        const SYSTEMTIME* time;
        DWORD dateFlags;
        const char* dateFormat;
        const char* date;
        DWORD timeFlags;
        const char* timeFormat;
        const char* timeText;
    };
    // Quoted text is copied as it stands, and a doubled quote gives one apostrophe: "ddd',' MMM dd
    // ''yy" becomes "Sun, Nov 21 '27". Dropping the time marker also drops the space before it.
    // "hh" keeps the 12-hour clock even in German, so 0:07 reads "12 Uhr 07 AM", and a single "t"
    // gives just the first letter of the marker.
    const Case cases[] = {
        {"en_US", &afternoon, DATE_SHORTDATE, nullptr, "1/3/2027", 0, nullptr, "2:05:09 PM"},
        {"en_US", &afternoon, DATE_LONGDATE, nullptr, "Sunday, January 3, 2027", TIME_NOSECONDS, nullptr, "2:05 PM"},
        {"en_US", &morning, 0, nullptr, "11/21/2027", TIME_NOTIMEMARKER, nullptr, "12:07:03"},
        {"en_US", &morning, 0, "ddd',' MMM dd ''yy", "Sun, Nov 21 '27", TIME_FORCE24HOURFORMAT, nullptr, "0:07:03"},
        {"en_US", &afternoon, DATE_YEARMONTH, nullptr, "January 2027", TIME_NOMINUTESORSECONDS, nullptr, "2 PM"},
        {"de_DE", &afternoon, DATE_SHORTDATE, nullptr, "3.1.2027", 0, nullptr, "14:05:09"},
        {"de_DE", &afternoon, DATE_LONGDATE, nullptr, "Sonntag, 3. Januar 2027", TIME_NOSECONDS, nullptr, "14:05"},
        {"de_DE", &morning, 0, "dd.MM.yy", "21.11.27", 0, "hh 'Uhr' mm tt", "12 Uhr 07 AM"},
        {"en_GB", &afternoon, DATE_SHORTDATE, nullptr, "03/01/2027", 0, "h:mm t", "2:05 p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.date);
        setenv("LC_ALL", c.environment, 1);
        char text[64];
        int length = GetDateFormatA(LOCALE_USER_DEFAULT, c.dateFlags, c.time, c.dateFormat, text, sizeof text);
        // The returned length includes the zero, hence the plus 1.
        EXPECT_EQ(length, int(strlen(c.date) + 1));
        EXPECT_STREQ(text, c.date);
        length = GetTimeFormatA(LOCALE_USER_DEFAULT, c.timeFlags, c.time, c.timeFormat, text, sizeof text);
        EXPECT_EQ(length, int(strlen(c.timeText) + 1));
        EXPECT_STREQ(text, c.timeText);
    }
    setenv("LC_ALL", "de_DE", 1);
    WCHAR wide[64];
    // Size 0 asks for the length: "Sonntag, 3. Januar 2027" has 23 characters, and the zero makes
    // 24.
    EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &afternoon, nullptr, wide, 0), 24);
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &morning, L"MMMM", wide, 64);
    EXPECT_EQ(std::wstring(wide), L"November");
    char text[8];
    SetLastError(0);
    EXPECT_EQ(GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &afternoon, nullptr, text, sizeof text), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    // The flag picks one of the locale's pictures and the format supplies another. The two exclude
    // each other, and that is reported as ERROR_INVALID_FLAGS although the buffer is short as
    // well.
    EXPECT_EQ(GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &afternoon, "d", text, sizeof text), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));
    // February has no 30th, and the date is checked before it is formatted.
    const SYSTEMTIME bad = {2027, 2, 0, 30, 0, 0, 0, 0};
    EXPECT_EQ(GetDateFormatA(LOCALE_USER_DEFAULT, 0, &bad, nullptr, text, sizeof text), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(KernelStrsafe, CopiesAndAppendsStopAtTheSize) {
    struct Case {
        const char* what;
        const char* start;   // the destination before the call
        size_t size;
        const char* source;
        bool append;
        size_t limit;   // the N forms' count; 0: the plain form
        HRESULT result;
        const char* after;
    };
    // The size counts the zero, so size 3 holds two characters and "kx4a" is cut to "kx". Cut text
    // still ends in a zero and the call reports the cut. Size 0, and a destination with no zero
    // within its size, are parameter errors instead and leave the buffer as it was.
    const Case cases[] = {
        {"copy fits", "", 8, "kx", false, 0, S_OK, "kx"},
        {"copy exactly fills", "", 3, "kx", false, 0, S_OK, "kx"},
        {"copy is cut", "", 3, "kx4a", false, 0, STRSAFE_E_INSUFFICIENT_BUFFER, "kx"},
        {"copy into size 1", "", 1, "kx", false, 0, STRSAFE_E_INSUFFICIENT_BUFFER, ""},
        {"copy into size 0", "old", 0, "kx", false, 0, STRSAFE_E_INVALID_PARAMETER, "old"},
        {"copy N takes N", "", 8, "kx4abc", false, 3, S_OK, "kx4"},
        {"copy N stops at the zero", "", 8, "kx", false, 5, S_OK, "kx"},
        {"copy N is cut", "", 3, "kx4abc", false, 4, STRSAFE_E_INSUFFICIENT_BUFFER, "kx"},
        {"append fits", "kx", 8, "4a", true, 0, S_OK, "kx4a"},
        {"append is cut", "kx", 4, "4abc", true, 0, STRSAFE_E_INSUFFICIENT_BUFFER, "kx4"},
        {"append to a full one", "kx4", 4, "a", true, 0, STRSAFE_E_INSUFFICIENT_BUFFER, "kx4"},
        {"append without a zero in size", "kx4a", 3, "b", true, 0, STRSAFE_E_INVALID_PARAMETER, "kx4a"},
        {"append N", "kx", 8, "4abc", true, 2, S_OK, "kx4a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Larger than any size in the table and zeroed, so the destination is a proper string to
        // compare even in rows where the call may not touch it.
        char buffer[16] = {};
        strcpy(buffer, c.start);
        HRESULT result = c.append ? (c.limit ? StringCchCatNA(buffer, c.size, c.source, c.limit)
                                             : StringCchCatA(buffer, c.size, c.source))
                                  : (c.limit ? StringCchCopyNA(buffer, c.size, c.source, c.limit)
                                             : StringCchCopyA(buffer, c.size, c.source));
        EXPECT_EQ(result, c.result);
        EXPECT_STREQ(buffer, c.after);
        // The wide and byte-counted forms agree.
        WCHAR wide[16] = {};
        // The terminator is not copied; it is there because the array starts out zeroed.
        for (size_t i = 0; i < strlen(c.start); ++i) wide[i] = WCHAR(c.start[i]);
        std::wstring source(c.source, c.source + strlen(c.source));
        // The Cb forms measure in bytes, so both the size and the N count are multiplied by the
        // size of a WCHAR to describe the same case.
        HRESULT wideResult =
            c.append ? (c.limit ? StringCbCatNW(wide, c.size * sizeof(WCHAR), source.c_str(), c.limit * sizeof(WCHAR))
                                : StringCbCatW(wide, c.size * sizeof(WCHAR), source.c_str()))
                     : (c.limit ? StringCbCopyNW(wide, c.size * sizeof(WCHAR), source.c_str(), c.limit * sizeof(WCHAR))
                                : StringCbCopyW(wide, c.size * sizeof(WCHAR), source.c_str()));
        EXPECT_EQ(wideResult, c.result);
        EXPECT_EQ(std::wstring(wide), std::wstring(c.after, c.after + strlen(c.after)));
    }
    EXPECT_TRUE(SUCCEEDED(S_OK));
    EXPECT_TRUE(FAILED(STRSAFE_E_INSUFFICIENT_BUFFER));
    EXPECT_EQ(STRSAFE_E_INSUFFICIENT_BUFFER, HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
}

TEST(KernelStrsafe, PrintfTakesWindowsFormatsAndCuts) {
    char text[12];
    EXPECT_EQ(StringCchPrintfA(text, sizeof text, "%d-%s", 42, "kx"), S_OK);
    EXPECT_STREQ(text, "42-kx");
    // %I64 is the Windows prefix for 64-bit values. The number is 1099511627776, thirteen digits,
    // of which eleven and the zero fit into the twelve characters, so the text stops before the
    // second value.
    EXPECT_EQ(StringCchPrintfA(text, sizeof text, "%I64d %I64X", (long long)1 << 40, 255ULL),
              STRSAFE_E_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(text, "10995116277");
    // "003.1" is five characters wide, padded with zeros, and with the terminator fills the six
    // bytes exactly. One byte less loses the last digit and reports it.
    EXPECT_EQ(StringCbPrintfA(text, 6, "%05.1f", 3.14159), S_OK);
    EXPECT_STREQ(text, "003.1");
    EXPECT_EQ(StringCbPrintfA(text, 5, "%05.1f", 3.14159), STRSAFE_E_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(text, "003.");
    // In the ANSI forms %S is wide text.
    EXPECT_EQ(StringCchPrintfA(text, sizeof text, "%S|%c", L"wz", 'x'), S_OK);
    EXPECT_STREQ(text, "wz|x");
    WCHAR wide[12];
    // In the wide forms %s is wide text and %S (or %hs) narrow, as on Windows.
    EXPECT_EQ(StringCchPrintfW(wide, 12, L"%s=%d", L"x\u00E9", 7), S_OK);
    EXPECT_EQ(std::wstring(wide), L"x\u00E9=7");
    EXPECT_EQ(StringCchPrintfW(wide, 12, L"%S/%hs/%c", "ab", "cd", L'z'), S_OK);
    EXPECT_EQ(std::wstring(wide), L"ab/cd/z");
    // Six characters hold "text", the space after it and the zero.
    EXPECT_EQ(StringCchPrintfW(wide, 6, L"%s and more", L"text"), STRSAFE_E_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::wstring(wide), L"text ");
    EXPECT_EQ(StringCchPrintfW(wide, 12, L"%Iu%%", size_t(99)), S_OK);
    EXPECT_EQ(std::wstring(wide), L"99%");

    size_t length = 99;
    EXPECT_EQ(StringCchLengthA("kx4a", 10, &length), S_OK);
    EXPECT_EQ(length, 4u);
    // The limit includes the zero: "kx4a" needs five, so within four no end is found. The length
    // is then set to 0 and not left at its old value.
    EXPECT_EQ(StringCchLengthA("kx4a", 4, &length), STRSAFE_E_INVALID_PARAMETER);
    EXPECT_EQ(length, 0u);
    // The byte form takes and returns bytes: three WCHARs are just enough for two letters and the
    // zero, and the length leaves the zero out.
    EXPECT_EQ(StringCbLengthW(L"kx", 3 * sizeof(WCHAR), &length), S_OK);
    EXPECT_EQ(length, 2 * sizeof(WCHAR));
    EXPECT_EQ(StringCchLengthW(nullptr, 3, &length), STRSAFE_E_INVALID_PARAMETER);
}

TEST(KernelMemory, HeapAndLocalBlocks) {
    HANDLE heap = GetProcessHeap();
    ASSERT_NE(heap, nullptr);
    BYTE* block = static_cast<BYTE*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 10));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, block), 10u);
    EXPECT_TRUE(std::all_of(block, block + 10, [](BYTE b) { return b == 0; }));
    // Fills the old part with something other than zero, so that after growing, the ten kept bytes
    // can be told from the thirty that must be cleared.
    memset(block, 7, 10);
    // Growing may move the block, so the old address is replaced by the returned one and must not
    // be used again.
    block = static_cast<BYTE*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, block, 40));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, block), 40u);
    EXPECT_EQ(block[9], 7);
    EXPECT_TRUE(std::all_of(block + 10, block + 40, [](BYTE b) { return b == 0; }));
    EXPECT_TRUE(HeapFree(heap, 0, block));
    // Freeing null succeeds and does nothing.
    EXPECT_TRUE(HeapFree(heap, 0, nullptr));

    HLOCAL fixed = LocalAlloc(LPTR, 16);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(LocalLock(fixed), fixed);   // a fixed block's handle is its address
    EXPECT_EQ(LocalSize(fixed), 16u);
    EXPECT_EQ(static_cast<BYTE*>(fixed)[15], 0);
    EXPECT_EQ(LocalFree(fixed), nullptr);

    // For a moveable block the handle is not the address. The data is reached through LocalLock,
    // and a lock count is kept for the block.
    HLOCAL moveable = LocalAlloc(LHND, 8);
    ASSERT_NE(moveable, nullptr);
    char* first = static_cast<char*>(LocalLock(moveable));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(static_cast<void*>(first), moveable);
    EXPECT_EQ(first[7], 0);
    strcpy(first, "kx4");
    // A second lock returns the same address and raises the count to 2, so two unlocks are needed:
    // the first still reports TRUE.
    EXPECT_EQ(LocalLock(moveable), first);
    EXPECT_EQ(LocalFlags(moveable) & LMEM_LOCKCOUNT, 2u);
    EXPECT_TRUE(LocalUnlock(moveable));
    // A nonzero value, so the NO_ERROR expected next must be set by LocalUnlock. It is what tells
    // the final unlock, which returns FALSE, from a real failure.
    SetLastError(99);
    EXPECT_FALSE(LocalUnlock(moveable));   // unlocked now: FALSE with NO_ERROR
    EXPECT_EQ(GetLastError(), DWORD(NO_ERROR));
    // Done with the lock count back at 0, when the block is free to move. The handle stays the
    // same but the earlier address may not, so the block is locked again before it is read.
    ASSERT_EQ(LocalReAlloc(moveable, 4096, LMEM_MOVEABLE | LMEM_ZEROINIT), moveable);
    EXPECT_EQ(LocalSize(moveable), 4096u);
    char* moved = static_cast<char*>(LocalLock(moveable));
    EXPECT_STREQ(moved, "kx4");
    EXPECT_EQ(moved[4095], 0);
    EXPECT_EQ(LocalHandle(moved), moveable);
    LocalUnlock(moveable);
    // LocalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(LocalFree(moveable), nullptr);
    SetLastError(0);
    EXPECT_EQ(LocalLock(moveable), nullptr);   // freed: its handle names nothing
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

// Turns ordinary trailing arguments into the va_list pointer that FormatMessageA expects for its
// inserts. The argument types must match the inserts in the message, since nothing checks them at
// compile time.
DWORD Format(DWORD flags, LPCVOID source, DWORD id, char* buffer, DWORD size, ...) {
    va_list arguments;
    va_start(arguments, size);
    DWORD length = FormatMessageA(flags, source, id, 0, buffer, size, &arguments);
    va_end(arguments);
    return length;
}

TEST(KernelErrors, LastErrorIsPerThreadAndMessagesAreFormatted) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    // Not 0 at the start, so the 0 expected after the join must have been read in the new thread,
    // whose last error begins as ERROR_SUCCESS. The join also makes reading the variable here well
    // ordered.
    DWORD seenInThread = 1;
    std::thread other([&] {
        seenInThread = GetLastError();
        SetLastError(ERROR_ACCESS_DENIED);
    });
    other.join();
    EXPECT_EQ(seenInThread, DWORD(ERROR_SUCCESS));
    // The other thread set ERROR_ACCESS_DENIED in the meantime; this thread's value must not have
    // changed.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

    char text[128];
    DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, text, sizeof text, nullptr);
    EXPECT_STREQ(text, "The system cannot find the file specified.\r\n");
    EXPECT_EQ(length, strlen(text));
    SetLastError(0);
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 999999, 0, text, sizeof text, nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MR_MID_NOT_FOUND));
    // A message that does not fit is not delivered in part as with the string functions: the
    // result is 0 and an error.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, text, 10, nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));

    // %1 without a format is taken as a string, and %2!d! carries its printf format between the
    // exclamation marks. %n becomes a carriage return and line feed, and %% a percent sign, so
    // "%%1" ends up as the text "%1" and is not an insert.
    length = Format(FORMAT_MESSAGE_FROM_STRING, "%1 has %2!d! facets%n%%1 stays", 0, text, sizeof text, "kx7", 29999);
    EXPECT_STREQ(text, "kx7 has 29999 facets\r\n%1 stays");
    EXPECT_EQ(length, strlen(text));
    // With inserts ignored, %1 and %2!x! are copied as they stand and no arguments are passed. %0
    // is still obeyed: it ends the message there, which drops " gone".
    Format(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_IGNORE_INSERTS, "%1 and %2!x!%0 gone", 0, text, sizeof text);
    EXPECT_STREQ(text, "%1 and %2!x!");
    // With FORMAT_MESSAGE_ARGUMENT_ARRAY the last parameter points to an array of pointer-sized
    // values and not to a va_list, hence the cast. Inserts count from 1 and may be used in any
    // order or twice: the second value, 255, appears as "FF" and as "255".
    DWORD_PTR array[] = {DWORD_PTR("kx"), 255};
    FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, "%2!X!/%1/%2!d!", 0, 0, text,
                   sizeof text, reinterpret_cast<va_list*>(array));
    EXPECT_STREQ(text, "FF/kx/255");
    char* allocated = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer parameter takes the address of a pointer,
    // which the function sets to a block it allocates. The caller owns that block and has to
    // release it with LocalFree.
    length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, ERROR_ACCESS_DENIED,
                            0, reinterpret_cast<LPSTR>(&allocated), 0, nullptr);
    ASSERT_NE(allocated, nullptr);
    EXPECT_STREQ(allocated, "Access is denied.\r\n");
    EXPECT_EQ(LocalFree(allocated), nullptr);
    WCHAR wide[64];
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_INVALID_HANDLE, 0, wide, 64, nullptr);
    EXPECT_EQ(std::wstring(wide), L"The handle is invalid.\r\n");
}

}   // namespace
