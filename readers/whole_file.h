// Takes a whole file at once, so that the text readers can parse from memory.
#pragma once

#include <cstddef>
#include <cstdio>

// Reads everything from the current position of `file` to its end. Returns a heap
// block holding *size bytes followed by one zero byte (release it with free), or
// null when the memory cannot be had. One read when the file can tell its size;
// further reads only when it cannot (a pipe) or has grown meanwhile.
char* ReadWholeFile(FILE* file, size_t* size);

// The whole content of a file, copied into one heap block of its own: the readers
// then work on memory that nobody else can change or cut short under them.
struct FileTextRecord {
    char* data;      // size bytes and one zero byte after them
    size_t size;
};

// Opens `path` for reading and reads its content with ReadWholeFile, straight into
// the block (no stdio buffer in between). Returns false when the file cannot be
// opened or the memory cannot be had.
bool LoadFileText(const char* path, FileTextRecord* text);
void ReleaseFileText(FileTextRecord* text);

// A block for `bytes` bytes that free releases. Blocks of 4 MB and more start on a
// 2 MB boundary and ask for huge pages: a 25 MB block then costs a dozen page
// faults instead of six thousand when it is first filled.
char* AllocateBlock(size_t bytes);

// The bytes from the current position of `file` to its end, or -1 when the file
// cannot tell (a pipe).
long long RemainingLength(FILE* file);

// Asks the system to back the whole 2 MB pages inside [begin, begin + size) with
// huge pages when they are first touched: far fewer page faults for large arrays.
// A hint only; does nothing where the system has no such pages.
void AdviseHugePages(void* begin, size_t size);
