/*
 * Loads a regular file into one heap block with a zero byte after the content. LoadFileText opens
 * the file, has the length from the current position measured, gets a block one byte larger and
 * fills it with fread until that length or the end is reached. Large blocks on Linux are aligned
 * for huge pages, yet free releases them like the small ones. The functions share no state, and
 * the caller owns the block.
 */
#include "whole_file.h"

#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

void AdviseHugePages(void* begin, size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const uintptr_t HUGE_PAGE = uintptr_t(2) << 20;
    // The start is rounded up and the end down, so just the whole pages inside the range are
    // named. A range from 3 MB to 9 MB gives 4 MB to 8 MB, two pages; one from 1 MB to 3 MB gives
    // 2 MB for both ends and no call.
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

char* AllocateBlock(size_t bytes) {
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

long long RemainingLength(FILE* file) {
    long start = ftell(file);
    if (start < 0 || fseek(file, 0, SEEK_END) != 0) {
        return -1;
    }
    long end = ftell(file);
    // Puts the position back, since ReadWholeFile reads from it right after measuring.
    fseek(file, start, SEEK_SET);
    return end >= start ? (long long)(end - start) : -1;
}

FILE* OpenRegularFile(const char* path, bool binary, long long* size) {
#if defined(_WIN32)
    // Windows' fopen refuses folders; devices and pipes open, and are refused here.
    FILE* file = fopen(path, binary ? "rb" : "r");
    struct _stat64 status;
    if (file != nullptr && (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)) {
        fclose(file);
        file = nullptr;
    }
#else
    (void)binary;   // no text translation here
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status;
    FILE* file = nullptr;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        // O_NONBLOCK mattered for open alone; the other status flags are kept.
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        file = fdopen(descriptor, "r");
    }
    // Reached after a failed check or a failed fdopen; otherwise the stream owns the descriptor
    // and fclose closes it.
    if (file == nullptr) {
        close(descriptor);
    }
#endif
    if (file != nullptr) {
        *size = (long long)status.st_size;
    }
    return file;
}

char* ReadWholeFile(FILE* file, size_t* size) {
    const long long remaining = RemainingLength(file);
    // A length of SIZE_MAX would wrap to 0 when the byte for the closing zero is added.
    if (remaining < 0 || (unsigned long long)remaining >= SIZE_MAX) {
        return nullptr;
    }
    char* data = AllocateBlock(size_t(remaining) + 1);
    if (data == nullptr) {
        return nullptr;
    }
    // A file cut short meanwhile gives less; one that grew is read to its old end.
    size_t used = 0;
    while (used < size_t(remaining)) {
        const size_t got = fread(data + used, 1, size_t(remaining) - used, file);
        if (got == 0) {
            break;
        }
        used += got;
    }
    data[used] = 0;
    *size = used;
    return data;
}

bool LoadFileText(const char* path, FileTextRecord* text) {
    *text = FileTextRecord{nullptr, 0};
    long long length = 0;
    FILE* file = OpenRegularFile(path, false, &length);
    if (file == nullptr) {
        return false;
    }
    // Unbuffered, fread hands the whole request to one system read into the block.
    setvbuf(file, nullptr, _IONBF, 0);
    text->data = ReadWholeFile(file, &text->size);
    fclose(file);
    // An empty file still gets a one-byte block, so it loads as true with size 0.
    return text->data != nullptr;
}

void ReleaseFileText(FileTextRecord* text) {
    free(text->data);
    *text = FileTextRecord{nullptr, 0};
}
