// Takes a whole file at once, so that the text readers can parse from memory.
#pragma once

#include <cstddef>
#include <cstdio>

// Opens `path` for reading (`binary`: without text translation) when it names a
// regular file, and sets *size to the file's length. Anything else (a folder, a
// pipe, a device) counts as a file that cannot be opened: null. On Linux the file
// is opened without blocking and checked before anything is read, so a pipe
// without a writer never stops the program.
FILE* OpenRegularFile(const char* path, bool binary, long long* size);

// Reads from the current position of `file` to its end, but never more than the
// file's length when it was opened (a file that grows meanwhile is cut there).
// Returns a heap block holding *size bytes followed by one zero byte (release it
// with free), or null when the file cannot tell its length or the memory cannot
// be had.
char* ReadWholeFile(FILE* file, size_t* size);

// The whole content of a file, copied into one heap block of its own: the readers
// then work on memory that nobody else can change or cut short under them.
struct FileTextRecord {
    char* data;   // size bytes and one zero byte after them
    size_t size;
};

// Opens `path` with OpenRegularFile and reads its content with ReadWholeFile,
// straight into the block (no stdio buffer in between). Returns false when the
// file cannot be opened (also when it is no regular file) or the memory cannot be
// had.
bool LoadFileText(const char* path, FileTextRecord* text);
void ReleaseFileText(FileTextRecord* text);

// A block for `bytes` bytes that free releases. Blocks of 4 MB and more start on a
// 2 MB boundary and ask for huge pages: a 25 MB block then costs a dozen page
// faults instead of six thousand when it is first filled.
char* AllocateBlock(size_t bytes);

// The bytes from the current position of `file` to its end, or -1 when the file
// cannot tell (a pipe). Only meaningful for a regular file.
long long RemainingLength(FILE* file);

// Asks the system to back the whole 2 MB pages inside [begin, begin + size) with
// huge pages when they are first touched: far fewer page faults for large arrays.
// A hint only; does nothing where the system has no such pages.
void AdviseHugePages(void* begin, size_t size);
