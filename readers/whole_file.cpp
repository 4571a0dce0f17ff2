/*
 * Loads a file into one heap block that ends in a zero byte. LoadFileText opens the path and hands
 * the stream to ReadWholeFile, which sizes its block from RemainingLength, gets it from
 * AllocateBlock and doubles it while data keeps coming. The block then belongs to the caller until
 * ReleaseFileText.
 */
#include "whole_file.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void AdviseHugePages(void* begin, size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const uintptr_t HUGE_PAGE = uintptr_t(2) << 20;
    // Rounds the start up and the end down, so no page shared with other memory is advised: 4 MB
    // starting at 3 MB gives only 4 to 6 MB.
    uintptr_t first = (uintptr_t(begin) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    uintptr_t last = (uintptr_t(begin) + size) & ~(HUGE_PAGE - 1);
    if (last > first) {
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);   // a hint only
    }
#else
    (void)begin;
    (void)size;
#endif
}

char* AllocateBlock(size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const size_t HUGE_PAGE = size_t(2) << 20;
    if (bytes >= 2 * HUGE_PAGE) {
        void* block = nullptr;
        if (posix_memalign(&block, HUGE_PAGE, bytes) != 0) {
            return nullptr;
        }
        AdviseHugePages(block, bytes);
        return static_cast<char*>(block);
    }
#endif
    return static_cast<char*>(malloc(bytes));
}

long long RemainingLength(FILE* file)
{
    long start = ftell(file);
    if (start < 0 || fseek(file, 0, SEEK_END) != 0) {
        return -1;
    }
    long end = ftell(file);
    // Puts the position back, since the caller reads on from there.
    fseek(file, start, SEEK_SET);
    return end >= start ? (long long)(end - start) : -1;
}

char* ReadWholeFile(FILE* file, size_t* size)
{
    const long long remaining = RemainingLength(file);
    size_t capacity = remaining > 0 ? size_t(remaining) : 0;
    if (capacity == 0) {
        capacity = 64 * 1024;
    }
    char* data = AllocateBlock(capacity + 1);
    size_t used = 0;
    while (data != nullptr) {
        used += fread(data + used, 1, capacity - used, file);
        if (used < capacity) {
            break;
        }
        // A full block may be exactly the whole file, so one byte is probed before growing. From
        // 65536 bytes, the next fread then asks for 65535.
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

bool LoadFileText(const char* path, FileTextRecord* text)
{
    *text = FileTextRecord{nullptr, 0};
    FILE* file = fopen(path, "r");
    if (file == nullptr) {
        return false;
    }
    // Unbuffered, fread hands the whole request to one system read into the block.
    setvbuf(file, nullptr, _IONBF, 0);
    // On failure the size stays 0, as it is written only on success.
    text->data = ReadWholeFile(file, &text->size);
    fclose(file);
    return text->data != nullptr;
}

void ReleaseFileText(FileTextRecord* text)
{
    // Harmless after a failed load or a second call, since free accepts null.
    free(text->data);
    *text = FileTextRecord{nullptr, 0};
}
