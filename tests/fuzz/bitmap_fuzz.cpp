// libFuzzer target: the BMP reader on any bytes, through a memory stream. Reads
// every byte of the buffers it returns, so that a length it claims but does not
// hold shows as an overflow.
#include "readers/bitmap_reader.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

static volatile unsigned sink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static unsigned char empty[1];
    if (infoLog == nullptr) {
        infoLog = fopen("/dev/null", "w");
    }
    FILE* image = size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : fmemopen(empty, 0, "rb");
    if (image == nullptr) {
        return 0;
    }
    unsigned char* pixels = ReadBitmapStream(image);
    if (pixels == nullptr) {
        return 0;
    }
    unsigned sum = 0;
    for (int i = 0; i < BitmapImage.pixelBufferLength; ++i) {
        sum += pixels[i];
    }
    for (int i = 0; i < BitmapImage.infoAreaLength; ++i) {
        sum += BitmapImage.infoArea[i];
    }
    // What OpenGL reads with its default alignment must lie inside the buffer
    // whenever the file was long enough to hold it, and always when the size was
    // computed from 24 bits per pixel or more (the fill bytes are never more than 3
    // per row then).
    long long width = BitmapImage.imageWidth;
    long long rows = BitmapImage.imageHeight < 0 ? -(long long)BitmapImage.imageHeight : BitmapImage.imageHeight;
    long long stride = (3 * width + 3) & ~3LL;
    const unsigned char* info = BitmapImage.infoArea;
    const bool computed = (info[20] | info[21] | info[22] | info[23]) == 0 && (info[14] | info[15] << 8) >= 24;
    if (width > 0 && rows <= INT_MAX / stride && rows * stride > BitmapImage.pixelBufferLength &&
        (rows <= (long long)size / stride || computed)) {
        abort();
    }
    sink = sum;
    return 0;
}
