// Takes an open file in one read, so that the text readers can parse from memory.
#pragma once

#include <cstddef>
#include <cstdio>

// Reads everything from the current position of `file` to its end. Returns a heap
// block holding *size bytes followed by one zero byte (release it with free), or
// null when the memory cannot be had. One read when the file can tell its size;
// further reads only when it cannot (a pipe) or has grown meanwhile.
char* ReadWholeFile(FILE* file, size_t* size);
