// Takes a whole file at once, so that the text readers can parse from memory.
#pragma once

#include <cstddef>
#include <cstdio>

// Reads everything from the current position of `file` to its end. Returns a heap
// block holding *size bytes followed by one zero byte (release it with free), or
// null when the memory cannot be had. One read when the file can tell its size;
// further reads only when it cannot (a pipe) or has grown meanwhile.
char* ReadWholeFile(FILE* file, size_t* size);

// The whole content of a file: mapped into memory where the system allows that
// (no copy, no zero byte after it), otherwise read in one go with ReadWholeFile.
struct FileTextRecord {
    const char* data;
    size_t size;
    void* mapping;   // the mapped view, or null
    char* copy;      // the heap block, or null
};

// Opens `path` for reading and takes its content. Returns false when the file
// cannot be opened or its content cannot be had.
bool LoadFileText(const char* path, FileTextRecord* text);
void ReleaseFileText(FileTextRecord* text);
