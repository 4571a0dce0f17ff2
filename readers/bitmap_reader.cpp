#include "bitmap_reader.h"

#include "whole_file.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

BitmapImageRecord BitmapImage;
char bitmapPath[260] = BITMAP_DEFAULT_PATH;
FILE* infoLog;

static const int FILE_HEADER_LENGTH = 14;
// The info area must hold the fields read: width, height, bits, compression, size.
static const int INFO_FIELDS_LENGTH = 24;

static void LogLine(const char* format, ...)
{
    if (infoLog == nullptr) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    vfprintf(infoLog, format, arguments);
    va_end(arguments);
}

static void FlushLog()
{
    if (infoLog != nullptr) {
        fflush(infoLog);
    }
}

// Every failure: its reason to the log, the log closed, the image file closed.
static unsigned char* FailRead(FILE* image, const char* reason)
{
    LogLine("%s", reason);
    FlushLog();
    if (infoLog != nullptr) {
        fclose(infoLog);
        infoLog = nullptr;
    }
    if (image != nullptr) {
        fclose(image);
    }
    return nullptr;
}

static unsigned ReadUnsigned16(const unsigned char* p)
{
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

static int32_t ReadSigned32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}

// Length of the whole file, or -1 when the stream cannot tell it.
static long long StreamLength(FILE* image)
{
    if (fseek(image, 0, SEEK_END) != 0) {
        return -1;
    }
    long length = ftell(image);
    rewind(image);
    return length;
}

static void ReleaseImage()
{
    free(BitmapImage.pixels);
    free(BitmapImage.infoArea);
    BitmapImage = BitmapImageRecord{};
}

// (|height| * bits * width + 7) / 8 in 64 bits; a product beyond them is held at
// the largest value, which no allocation accepts.
static long long ComputedSize(int width, int height, unsigned bitsPerPixel)
{
    long long rowsTimesBits = (height < 0 ? -(long long)height : height) * (long long)bitsPerPixel;
    long long w = width;
    const long long LIMIT = LLONG_MAX - 7;
    if (rowsTimesBits != 0 && (w > LIMIT / rowsTimesBits || w < -LIMIT / rowsTimesBits)) {
        return (w < 0 ? -LIMIT : LIMIT) / 8;
    }
    return (rowsTimesBits * w + 7) / 8;
}

// The bytes OpenGL reads with its default alignment: |height| rows of 3 * width
// bytes padded to 4; 0 when that is beyond the int range of pixelBufferLength.
static long long DrawnLength(int width, int height)
{
    if (width <= 0) {
        return 0;
    }
    const long long stride = (3LL * width + 3) & ~3LL;
    const long long rows = height < 0 ? -(long long)height : height;
    return rows > INT_MAX / stride ? 0 : rows * stride;
}

// How long the pixel buffer is made for `size` bytes read: the rows OpenGL reads
// (filled from the file as far as it has them, zero beyond) when the file itself is
// that long or the rows hold at most 24 times the bytes read plus 3 fill bytes per
// row. That takes every computed size (one bit per pixel or more, fill bytes not
// counted) and every size entry short only by the fill bytes or a lower bit depth,
// while a few bytes of a hostile file never make a large block.
static long long BufferLength(long long size, int width, int height, long long fileLength)
{
    const long long drawn = DrawnLength(width, height);
    const long long rows = height < 0 ? -(long long)height : height;
    if (drawn > size && (drawn <= fileLength || drawn <= 24 * size + 3 * rows)) {
        return drawn;
    }
    return size;
}

// BGR to RGB in every row of `width` pixels, each row padded to 4 bytes as in the
// file, as far as the buffer goes; the fill bytes at row ends are left alone. A
// top-down file's rows are put bottom row first, so that every buffer is in the
// order glDrawPixels and glTexImage2D take.
static void ArrangeRows(unsigned char* pixels, long long length, int width, int height)
{
    if (width <= 0 || height == 0) {
        return;
    }
    const long long stride = (3LL * width + 3) & ~3LL;
    const long long rows = height < 0 ? -(long long)height : height;
    for (long long start = 0, row = 0; row < rows && start < length; ++row, start += stride) {
        const long long groups = std::min<long long>(width, (length - start) / 3);
        for (unsigned char* p = pixels + start; p < pixels + start + 3 * groups; p += 3) {
            std::swap(p[0], p[2]);
        }
    }
    if (height < 0) {
        const long long whole = std::min(rows, length / stride);
        for (long long low = 0, high = whole - 1; low < high; ++low, --high) {
            std::swap_ranges(pixels + low * stride, pixels + (low + 1) * stride, pixels + high * stride);
        }
    }
}

static void LogCompression(uint32_t compression)
{
    switch (compression) {
    case 0: LogLine("keine Kompression\n"); break;
    case 1: LogLine("Kompression RLE mit 8 Bits pro Pixel\n"); break;
    case 2: LogLine("Kompression RLE mit 4 Bits pro Pixel\n"); break;
    case 3: LogLine("keine Kompression, 16 oder 32 Bits pro Pixel\n"); break;
    default: break;    // others are read unchanged, without a line
    }
}

unsigned char* ReadBitmapFile()
{
    long long length = 0;
    FILE* image = OpenRegularFile(bitmapPath, true, &length);
    if (image == nullptr) {
        return FailRead(nullptr, "Kann Bitmap-Datei nicht oeffnen - Stop\n");
    }
    return ReadBitmapStream(image);
}

unsigned char* ReadBitmapStream(FILE* image)
{
    LogLine("Filename = %s\n", bitmapPath);
    FlushLog();
    ReleaseImage();
    const long long fileLength = StreamLength(image);

    unsigned char header[FILE_HEADER_LENGTH];
    if (fread(header, 1, sizeof header, image) != sizeof header) {
        return FailRead(image, "Kann File-Header nicht lesen - Stop\n");
    }
    const unsigned fileId = ReadUnsigned16(header);
    const int32_t lengthField = ReadSigned32(header + 2);
    const int32_t offsetField = ReadSigned32(header + 10);
    LogLine("File ID = %X\n", fileId);
    LogLine("Groesse des Headers = %d\n", FILE_HEADER_LENGTH);
    LogLine("Filelaenge = %d\n", lengthField);
    LogLine("Fileoffset = %d\n", offsetField);
    FlushLog();
    if (fileId != 0x4D42) {
        return FailRead(image, "Keine Bitmap-Datei - Stop\n");
    }

    const long long infoLength = (long long)offsetField - FILE_HEADER_LENGTH;
    LogLine("Groesse des Info-Bereichs = %lld\n", infoLength);
    if (infoLength < 0) {
        return FailRead(image, "Kein Speicher fuer Bitmap-Info - Stop\n");
    }
    if (fileLength >= 0 && infoLength > fileLength - FILE_HEADER_LENGTH) {
        return FailRead(image, "Kann Info-Bereich nicht lesen - Stop\n");
    }
    BitmapImage.infoArea = static_cast<unsigned char*>(malloc(size_t(infoLength) + 1));
    if (BitmapImage.infoArea == nullptr) {
        return FailRead(image, "Kein Speicher fuer Bitmap-Info - Stop\n");
    }
    BitmapImage.infoAreaLength = int(infoLength);
    if (fread(BitmapImage.infoArea, 1, size_t(infoLength), image) != size_t(infoLength)) {
        return FailRead(image, "Kann Info-Bereich nicht lesen - Stop\n");
    }
    if (infoLength < INFO_FIELDS_LENGTH) {
        return FailRead(image, "Info-Bereich zu kurz - Stop\n");
    }

    const unsigned char* info = BitmapImage.infoArea;
    const int width = ReadSigned32(info + 4);
    const int height = ReadSigned32(info + 8);
    const unsigned bitsPerPixel = ReadUnsigned16(info + 14);
    const uint32_t compression = uint32_t(ReadSigned32(info + 16));
    const int32_t sizeEntry = ReadSigned32(info + 20);
    BitmapImage.imageWidth = width;
    BitmapImage.imageHeight = height;
    LogLine("Bitmap-Breite = %d\n", width);
    LogLine("Bitmap-Hoehe  = %d\n", height);
    LogCompression(compression);
    LogLine("Groesse der Bitmap (Filelaenge - Fileoffset) = %lld\n",
            (long long)lengthField - offsetField);
    LogLine("Groesse der Bitmap (aus Dateieintrag) = %d\n", sizeEntry);
    long long size = sizeEntry;
    if (sizeEntry == 0) {
        size = ComputedSize(width, height, bitsPerPixel);
        LogLine("Groesse Bitmap (berechnet aus Hoehe x Breite x Bits) = %lld\n", size);
    }

    if (size < 0 || size > INT_MAX) {
        return FailRead(image, "Kann keinen Bitmap-Speicher anlegen - Stop\n");
    }
    // Never allocate what the file cannot deliver: that read would fail anyway.
    if (fileLength >= 0 && size > fileLength - offsetField) {
        return FailRead(image, "Etwas faul -kann Bitmap nicht einlesen - Stop\n");
    }
    const long long bufferLength = BufferLength(size, width, height, fileLength);
    BitmapImage.pixels = static_cast<unsigned char*>(malloc(size_t(bufferLength) + 1));
    if (BitmapImage.pixels == nullptr) {
        return FailRead(image, "Kann keinen Bitmap-Speicher anlegen - Stop\n");
    }
    BitmapImage.pixelBufferLength = int(bufferLength);
    const size_t bytesRead = fread(BitmapImage.pixels, 1, size_t(size), image);
    if (bytesRead != size_t(size)) {
        return FailRead(image, "Etwas faul -kann Bitmap nicht einlesen - Stop\n");
    }
    // A size without the rows' fill bytes leaves the last rows short: take the rest
    // of the rows from the file where it has them (the log keeps the size read as
    // the size rule gives it), zero beyond.
    const size_t rest = fread(BitmapImage.pixels + size, 1, size_t(bufferLength - size), image);
    memset(BitmapImage.pixels + size + rest, 0, size_t(bufferLength - size) - rest);

    const long long pixelCount = (long long)width * height;
    BitmapImage.pixelCount = pixelCount > INT_MAX ? INT_MAX
                             : pixelCount < INT_MIN ? INT_MIN
                                                    : int(pixelCount);
    ArrangeRows(BitmapImage.pixels, bufferLength, width, height);

    LogLine("Das hat geklappt - %d Bytes gelesen - Return\n", int(bytesRead));
    FlushLog();
    fclose(image);
    return BitmapImage.pixels;
}
