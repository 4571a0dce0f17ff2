#include "whole_file.h"

#include <cstdlib>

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

bool LoadFileText(const char* path, FileTextRecord* text)
{
    *text = FileTextRecord{nullptr, 0};
    FILE* file = fopen(path, "r");
    if (file == nullptr) {
        return false;
    }
    // Unbuffered, fread hands the whole request to one system read into the block.
    setvbuf(file, nullptr, _IONBF, 0);
    text->data = ReadWholeFile(file, &text->size);
    fclose(file);
    return text->data != nullptr;
}

void ReleaseFileText(FileTextRecord* text)
{
    free(text->data);
    *text = FileTextRecord{nullptr, 0};
}
