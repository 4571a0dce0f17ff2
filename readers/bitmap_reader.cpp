#include "bitmap_reader.h"

#include "whole_file.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

BitmapImageRecord BitmapImage;
char bitmapPath[BITMAP_PATH_LENGTH] = BITMAP_DEFAULT_PATH;
FILE* infoLog;

static const int FILE_HEADER_LENGTH = 14;
// The info area must hold the fields read: width, height, bits, compression, size.
static const int INFO_FIELDS_LENGTH = 24;

static void LogLine(const char* format, ...) {
    if (infoLog == nullptr) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    vfprintf(infoLog, format, arguments);
    va_end(arguments);
}

static void FlushLog() {
    if (infoLog != nullptr) {
        fflush(infoLog);
    }
}

// Every failure: its reason to the log, the log closed, the image file closed.
static unsigned char* FailRead(FILE* image, const char* reason) {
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

static unsigned ReadUnsigned16(const unsigned char* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

static int32_t ReadSigned32(const unsigned char* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

static void ReleaseImage() {
    free(BitmapImage.pixels);
    free(BitmapImage.infoArea);
    BitmapImage = BitmapImageRecord{};
}

// (|height| * bits * width + 7) / 8 in 64 bits; a product beyond them is held at
// the largest value, which no allocation accepts.
static long long ComputedSize(int width, int height, unsigned bitsPerPixel) {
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
static long long DrawnLength(int width, int height) {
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
static long long BufferLength(long long size, int width, int height, long long fileLength) {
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
static void ArrangeRows(unsigned char* pixels, long long length, int width, int height) {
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

static void LogCompression(uint32_t compression) {
    switch (compression) {
    case 0: LogLine("keine Kompression\n"); break;
    case 1: LogLine("Kompression RLE mit 8 Bits pro Pixel\n"); break;
    case 2: LogLine("Kompression RLE mit 4 Bits pro Pixel\n"); break;
    case 3: LogLine("keine Kompression, 16 oder 32 Bits pro Pixel\n"); break;
    default: break;   // others are read unchanged, without a line
    }
}

// ---- Pictures in other forms than 24 bits per pixel -------------------------------

// How the file's pixels become the 24-bit rows the programs draw.
enum class PixelForm { Direct, Palette, Rle8, Rle4, Masks, Undrawable };

static PixelForm FormOf(unsigned bitsPerPixel, uint32_t compression) {
    if (compression == 0 && bitsPerPixel == 24) return PixelForm::Direct;
    if (compression == 0 && (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8)) return PixelForm::Palette;
    if (compression == 1 && bitsPerPixel == 8) return PixelForm::Rle8;
    if (compression == 2 && bitsPerPixel == 4) return PixelForm::Rle4;
    if ((compression == 0 || compression == 3) && (bitsPerPixel == 16 || bitsPerPixel == 32)) return PixelForm::Masks;
    return PixelForm::Undrawable;
}

// A decoded picture at most this many times the bytes it is made from (plus the
// slack below): more than RLE's longest runs give, and a few bytes of a hostile
// file never ask for a large block.
static const long long MOST_BYTES_PER_DATA_BYTE = 800;
static const long long SLACK_BYTES = 1 << 20;

struct Conversion {
    const unsigned char* data;   // the pixel data as read
    long long dataLength;
    unsigned char* rows;   // 24-bit rows padded to 4, in the file's row order
    long long stride;
    long long rowCount;
    int width;
    uint32_t palette[256];   // 0x00RRGGBB as the file's table has them; the rest black
};

static void PutColour(Conversion* c, long long x, long long y, uint32_t bgr) {
    if (x < c->width && y < c->rowCount) {
        unsigned char* p = c->rows + y * c->stride + 3 * x;
        p[0] = (unsigned char)bgr;           // blue
        p[1] = (unsigned char)(bgr >> 8);    // green
        p[2] = (unsigned char)(bgr >> 16);   // red
    }
}

// Uncompressed rows of 1, 4 or 8 bits, each padded to 4 bytes in the file.
static void ConvertPalette(Conversion* c, unsigned bits) {
    const long long fileStride = ((long long)c->width * bits + 31) / 32 * 4;
    for (long long y = 0; y < c->rowCount; ++y) {
        for (long long x = 0; x < c->width; ++x) {
            const long long bit = x * bits;
            const long long at = y * fileStride + bit / 8;
            if (at >= c->dataLength) return;
            const unsigned index = c->data[at] >> (8 - bits - bit % 8) & ((1u << bits) - 1);
            PutColour(c, x, y, c->palette[index]);
        }
    }
}

// RLE8 and RLE4: runs of one index (RLE4: two alternating), literal runs padded
// to 2 bytes, end of line, end of picture, and a jump right and up. Rows go from
// the bottom; what no code reaches stays black.
static void ConvertRle(Conversion* c, bool fourBits) {
    const unsigned char* p = c->data;
    const unsigned char* const end = c->data + c->dataLength;
    long long x = 0, y = 0;
    while (end - p >= 2 && y < c->rowCount) {
        const unsigned count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i, ++x) {
                PutColour(c, x, y, c->palette[fourBits ? (i % 2 ? value & 15 : value >> 4) : value]);
            }
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (end - p < 2) break;
            x += p[0];
            y += p[1];
            p += 2;
        } else {
            const long long bytes = fourBits ? (value + 1) / 2 : value;
            if (end - p < bytes) break;
            for (unsigned i = 0; i < value; ++i, ++x) {
                PutColour(c, x, y, c->palette[fourBits ? (i % 2 ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i]]);
            }
            p += bytes + (bytes & 1);
        }
    }
}

struct Channel {
    uint32_t mask;
    unsigned shift;
    uint32_t top;   // mask >> shift: the channel's largest value
};

static Channel MakeChannel(uint32_t mask) {
    Channel channel = {mask, 0, 0};
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++channel.shift;
    }
    channel.top = mask;
    return channel;
}

static unsigned Scaled(const Channel& channel, uint32_t pixel) {
    return channel.top == 0
               ? 0
               : unsigned(((unsigned long long)((pixel & channel.mask) >> channel.shift) * 255 + channel.top / 2) /
                          channel.top);
}

// 16 or 32 bits a pixel, each colour where its mask says, scaled to 8 bits.
static void ConvertMasks(Conversion* c, unsigned bits, const uint32_t masks[3]) {
    const Channel red = MakeChannel(masks[0]), green = MakeChannel(masks[1]), blue = MakeChannel(masks[2]);
    const long long bytes = bits / 8;
    const long long fileStride = ((long long)c->width * bits + 31) / 32 * 4;
    for (long long y = 0; y < c->rowCount; ++y) {
        for (long long x = 0; x < c->width; ++x) {
            const long long at = y * fileStride + x * bytes;
            if (at + bytes > c->dataLength) return;
            const uint32_t pixel = bytes == 2 ? ReadUnsigned16(c->data + at) : uint32_t(ReadSigned32(c->data + at));
            PutColour(c, x, y, Scaled(red, pixel) << 16 | Scaled(green, pixel) << 8 | Scaled(blue, pixel));
        }
    }
}

// The colour table after the info header: as many entries as the header says
// (all 2^bits when it says 0) and the info area holds. False when it holds none.
static bool TakePalette(const unsigned char* info, int infoLength, unsigned bits, uint32_t palette[256]) {
    const long long headerSize = (uint32_t)ReadSigned32(info);
    if (headerSize < 40 || headerSize > infoLength) return false;   // the count lies at 32
    const uint32_t used = uint32_t(ReadSigned32(info + 32));
    long long count = used == 0 || used > (1u << bits) ? (1u << bits) : used;
    count = std::min<long long>(count, (infoLength - headerSize) / 4);
    for (long long i = 0; i < count; ++i) {
        palette[i] = uint32_t(ReadSigned32(info + headerSize + 4 * i)) & 0xFFFFFF;
    }
    return count > 0;
}

// Turns BitmapImage's pixels, read in `form`, into 24-bit rows and logs what was
// converted; null after the reason, when the picture cannot be drawn.
static const char* ConvertToRgb(PixelForm form, unsigned bits, uint32_t compression, long long dataLength) {
    static char reason[128];
    const int width = BitmapImage.imageWidth, height = BitmapImage.imageHeight;
    const bool rle = form == PixelForm::Rle8 || form == PixelForm::Rle4;
    if (form == PixelForm::Undrawable || width <= 0 || height == 0 || (rle && height < 0)) {
        snprintf(reason, sizeof reason, "Kann %u Bits pro Pixel mit Kompression %u nicht darstellen - Stop\n", bits,
                 unsigned(compression));
        return reason;
    }
    const long long drawn = DrawnLength(width, height);
    if (drawn == 0 || drawn > MOST_BYTES_PER_DATA_BYTE * dataLength + SLACK_BYTES) {
        return "Kann keinen Bitmap-Speicher anlegen - Stop\n";
    }
    Conversion c = {BitmapImage.pixels,
                    dataLength,
                    nullptr,
                    (3LL * width + 3) & ~3LL,
                    height < 0 ? -(long long)height : height,
                    width,
                    {}};
    const unsigned char* info = BitmapImage.infoArea;
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};   // 16 bits without masks: 5 bits each
    if (form == PixelForm::Masks && bits == 32) {
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }
    if (form == PixelForm::Masks && compression == 3) {
        // After a 40-byte header, or inside a longer one at the same place.
        if (BitmapImage.infoAreaLength < 52) return "Keine Bitmasken fuer die Farben - Stop\n";
        for (int i = 0; i < 3; ++i) masks[i] = uint32_t(ReadSigned32(info + 40 + 4 * i));
    }
    if (form != PixelForm::Masks && !TakePalette(info, BitmapImage.infoAreaLength, bits, c.palette)) {
        return "Keine Farbtabelle - Stop\n";
    }
    c.rows = static_cast<unsigned char*>(calloc(size_t(drawn) + 1, 1));
    if (c.rows == nullptr) {
        return "Kann keinen Bitmap-Speicher anlegen - Stop\n";
    }
    const char* what = "";
    switch (form) {
    case PixelForm::Palette:
        ConvertPalette(&c, bits);
        what = " mit Farbtabelle";
        break;
    case PixelForm::Rle8:
        ConvertRle(&c, false);
        what = " mit Farbtabelle, RLE-komprimiert";
        break;
    case PixelForm::Rle4:
        ConvertRle(&c, true);
        what = " mit Farbtabelle, RLE-komprimiert";
        break;
    default:
        ConvertMasks(&c, bits, masks);
        what = compression == 3 ? " mit Bitmasken" : "";
        break;
    }
    free(BitmapImage.pixels);
    BitmapImage.pixels = c.rows;
    BitmapImage.pixelBufferLength = int(drawn);
    LogLine("Umgewandelt in 24 Bits pro Pixel: %u Bits pro Pixel%s\n", bits, what);
    return nullptr;
}

unsigned char* ReadBitmapFile() {
    long long length = 0;
    FILE* image = OpenRegularFile(bitmapPath, true, &length);
    if (image == nullptr) {
        return FailRead(nullptr, "Kann Bitmap-Datei nicht oeffnen - Stop\n");
    }
    return ReadBitmapStream(image);
}

unsigned char* ReadBitmapStream(FILE* image) {
    LogLine("Filename = %s\n", bitmapPath);
    FlushLog();
    ReleaseImage();
    const long long fileLength = RemainingLength(image);   // the stream stands at its start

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
    LogLine("Groesse der Bitmap (Filelaenge - Fileoffset) = %lld\n", (long long)lengthField - offsetField);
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
    // Other forms than 24 bits are read as they are (uncompressed rows up to their
    // fill bytes, as far as the file has them) and converted afterwards.
    const PixelForm form = FormOf(bitsPerPixel, compression);
    long long bufferLength = BufferLength(size, width, height, fileLength);
    if (form != PixelForm::Direct) {
        bufferLength = size;
        const long long rows = height < 0 ? -(long long)height : height;
        const long long stride = width > 0 ? ((long long)width * bitsPerPixel + 31) / 32 * 4 : 0;
        const long long held = std::min<long long>(fileLength - offsetField, INT_MAX - 1);
        if (compression == 0 && fileLength >= 0 && stride > 0 && rows > 0) {
            bufferLength = std::max(size, stride > held / rows ? held : std::min(held, stride * rows));
        }
    }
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
    BitmapImage.pixelCount = pixelCount > INT_MAX ? INT_MAX : pixelCount < INT_MIN ? INT_MIN : int(pixelCount);
    if (form != PixelForm::Direct) {
        const char* refusal = ConvertToRgb(form, bitsPerPixel, compression, bufferLength);
        if (refusal != nullptr) {
            return FailRead(image, refusal);
        }
    }
    ArrangeRows(BitmapImage.pixels, BitmapImage.pixelBufferLength, width, height);

    LogLine("Das hat geklappt - %d Bytes gelesen - Return\n", int(bytesRead));
    FlushLog();
    fclose(image);
    return BitmapImage.pixels;
}
