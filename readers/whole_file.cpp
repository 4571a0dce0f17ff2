#include "whole_file.h"

#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KX_MAP_FILES 1
#endif

static size_t RemainingLength(FILE* file)
{
    long start = ftell(file);
    if (start < 0 || fseek(file, 0, SEEK_END) != 0) {
        return 0;
    }
    long end = ftell(file);
    fseek(file, start, SEEK_SET);
    return end > start ? size_t(end - start) : 0;
}

char* ReadWholeFile(FILE* file, size_t* size)
{
    size_t capacity = RemainingLength(file);
    if (capacity == 0) {
        capacity = 64 * 1024;
    }
    char* data = static_cast<char*>(malloc(capacity + 1));
    size_t used = 0;
    while (data != nullptr) {
        used += fread(data + used, 1, capacity - used, file);
        if (used < capacity) {
            break;
        }
        int next = fgetc(file);
        if (next == EOF) {
            break;
        }
        // The file holds more than it said: double the block and go on.
        capacity *= 2;
        char* larger = static_cast<char*>(realloc(data, capacity + 1));
        if (larger == nullptr) {
            free(data);
            return nullptr;
        }
        data = larger;
        data[used++] = char(next);
    }
    if (data == nullptr) {
        return nullptr;
    }
    data[used] = 0;
    *size = used;
    return data;
}

#if KX_MAP_FILES
// Maps a non-empty regular file read-only. Returns false for anything else (and
// when mapping fails), so that the caller reads the file instead.
static bool MapFile(const char* path, FileTextRecord* text)
{
    int descriptor = open(path, O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    struct stat status;
    void* view = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
        flags |= MAP_POPULATE;   // the pages are in the page cache: take them in one go
#endif
        view = mmap(nullptr, size_t(status.st_size), PROT_READ, flags, descriptor, 0);
    }
    close(descriptor);
    if (view == MAP_FAILED) {
        return false;
    }
    text->data = static_cast<const char*>(view);
    text->size = size_t(status.st_size);
    text->mapping = view;
    return true;
}
#endif

bool LoadFileText(const char* path, FileTextRecord* text)
{
    *text = FileTextRecord{nullptr, 0, nullptr, nullptr};
#if KX_MAP_FILES
    if (MapFile(path, text)) {
        return true;
    }
#endif
    FILE* file = fopen(path, "r");
    if (file == nullptr) {
        return false;
    }
    text->copy = ReadWholeFile(file, &text->size);
    fclose(file);
    text->data = text->copy;
    return text->copy != nullptr;
}

void ReleaseFileText(FileTextRecord* text)
{
#if KX_MAP_FILES
    if (text->mapping != nullptr) {
        munmap(text->mapping, text->size);
    }
#endif
    free(text->copy);
    *text = FileTextRecord{nullptr, 0, nullptr, nullptr};
}
