// Bitmaps loaded from BMP files (LoadImageA with LR_LOADFROMFILE): the file's
// pixels kept as a DIB section keeps them, bottom-up rows of the file's depth,
// each padded to 4 bytes; GetObjectA describes them in a BITMAP. A BMP file is
// hostile input: every field is checked against what the file holds.
#include "internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace winx {

namespace {

const size_t FILE_HEADER_SIZE = 14;

uint32_t ReadLittle(const std::vector<BYTE>& data, size_t offset, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[offset + size_t(i)];
    return value;
}

// The whole of a regular file, or false.
bool ReadWholeFile(const char* path, std::vector<BYTE>& data) {
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    FILE* file = fopen(path, "rb");
    if (!file) return false;
    data.resize(size_t(info.st_size));
    size_t read = data.empty() ? 0 : fread(data.data(), 1, data.size(), file);
    fclose(file);
    data.resize(read);
    return true;
}

// The pixels of an uncompressed BMP file (BI_RGB, or BI_BITFIELDS at 16 and 32
// bits), bottom-up; false for anything else or a file that does not hold them.
bool DecodeBmp(const std::vector<BYTE>& file, BitmapRecord& bitmap) {
    if (file.size() < FILE_HEADER_SIZE + 40 || file[0] != 'B' || file[1] != 'M') return false;
    uint32_t pixelOffset = ReadLittle(file, 10, 4);
    uint32_t infoSize = ReadLittle(file, 14, 4);
    if (infoSize < 40 || infoSize > file.size() - FILE_HEADER_SIZE) return false;
    int32_t width = int32_t(ReadLittle(file, 18, 4));
    int32_t height = int32_t(ReadLittle(file, 22, 4));
    uint32_t planes = ReadLittle(file, 26, 2);
    uint32_t bitCount = ReadLittle(file, 28, 2);
    uint32_t compression = ReadLittle(file, 30, 4);
    bool depthKnown =
        bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    bool plain = compression == BI_RGB || (compression == BI_BITFIELDS && (bitCount == 16 || bitCount == 32));
    if (planes != 1 || !depthKnown || !plain || width <= 0 || height == 0 || height == INT32_MIN) return false;
    uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : height);
    uint64_t stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
    if (pixelOffset > file.size() || stride * rows > file.size() - pixelOffset) return false;
    bitmap.width = width;
    bitmap.height = LONG(rows);
    bitmap.bitsPerPixel = WORD(bitCount);
    bitmap.stride = LONG(stride);
    // The colour table and masks as the info area has them; without them the
    // pixels read as black (the rows are still kept).
    size_t infoArea = pixelOffset >= FILE_HEADER_SIZE ? pixelOffset - FILE_HEADER_SIZE : 0;
    if (!ReadDibFormat(file.data() + FILE_HEADER_SIZE, infoArea, DIB_RGB_COLORS, &bitmap.format))
        bitmap.format = PlainDibFormat(width, LONG(rows), int(bitCount));
    bitmap.format.topDown = false;
    bitmap.dib = true;
    bitmap.bits.resize(size_t(stride * rows));
    for (uint64_t row = 0; row < rows; ++row) {
        // A negative height means top-down rows: they are turned bottom-up.
        uint64_t from = height < 0 ? rows - 1 - row : row;
        memcpy(bitmap.bits.data() + row * stride, file.data() + pixelOffset + from * stride, size_t(stride));
    }
    return true;
}

}   // namespace

BitmapRecord* LookUpBitmap(HGDIOBJ object) { return LookUpRecord(state.bitmaps, object, KIND_BITMAP); }

bool DeleteBitmap(HGDIOBJ object) {
    BitmapRecord* bitmap = LookUpBitmap(object);
    if (!bitmap) return false;
    // A bitmap selected into a DC stays, as on Windows.
    if (bitmap->stock || bitmap->selections > 0) return false;
    ReleaseBitmap(*bitmap);
    return true;
}

// GetObject's answer for a bitmap (objects.cpp dispatches by the kind of handle).
int GetBitmapObject(HANDLE object, int size, LPVOID buffer) {
    BitmapRecord* bitmap = LookUpBitmap(object);
    if (!bitmap) return 0;
    // A DIB section answers a DIBSECTION when the buffer holds one.
    bool section = bitmap->dibSection && size >= int(sizeof(DIBSECTION));
    if (!buffer) return int(sizeof(BITMAP));
    if (size < int(sizeof(BITMAP))) return 0;
    BITMAP description{};
    description.bmWidth = bitmap->width;
    description.bmHeight = bitmap->height;
    description.bmPlanes = 1;
    if (bitmap->dibSection) {
        description.bmWidthBytes = bitmap->stride;
        description.bmBitsPixel = bitmap->bitsPerPixel;
        description.bmBits = bitmap->bits.data();
    } else if (bitmap->monochrome) {
        description.bmWidthBytes = (bitmap->width + 15) / 16 * 2;
        description.bmBitsPixel = 1;
    } else {
        // A device-dependent bitmap has the screen's format and no bits of its own to show.
        description.bmWidthBytes = bitmap->width * 4;
        description.bmBitsPixel = 32;
    }
    if (!section) {
        memcpy(buffer, &description, sizeof description);
        return int(sizeof(BITMAP));
    }
    DIBSECTION dib{};
    dib.dsBm = description;
    dib.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
    dib.dsBmih.biWidth = bitmap->width;
    dib.dsBmih.biHeight = bitmap->format.topDown ? -bitmap->height : bitmap->height;
    dib.dsBmih.biPlanes = 1;
    dib.dsBmih.biBitCount = bitmap->bitsPerPixel;
    bool fields = bitmap->bitsPerPixel == 16 || bitmap->bitsPerPixel == 32;
    dib.dsBmih.biCompression = fields ? BI_BITFIELDS : BI_RGB;
    dib.dsBmih.biSizeImage = DWORD(bitmap->bits.size());
    dib.dsBmih.biClrUsed = DWORD(bitmap->format.colours.size());
    if (fields)
        for (int i = 0; i < 3; ++i) dib.dsBitfields[i] = bitmap->format.masks[i];
    memcpy(buffer, &dib, sizeof dib);
    return int(sizeof(DIBSECTION));
}

}   // namespace winx

using namespace winx;

extern "C" {

HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
    // The program's resources (or, without an instance, the system's icons and
    // cursors) at their own sizes.
    if (!(flags & LR_LOADFROMFILE)) {
        switch (type) {
        case IMAGE_BITMAP: {
            HBITMAP bitmap = instance ? LoadBitmapA(instance, name) : nullptr;
            BitmapRecord* record = LookUpBitmap(bitmap);
            if (record && ((width && width != record->width) || (height && height != record->height))) {
                DeleteObject(bitmap);
                return nullptr;
            }
            if (record) record->dibSection = flags & LR_CREATEDIBSECTION;
            return bitmap;
        }
        case IMAGE_ICON: return LoadIconA(instance, name);
        case IMAGE_CURSOR: return LoadCursorA(instance, name);
        default: return nullptr;
        }
    }
    // Files: bitmaps only.
    if (type != IMAGE_BITMAP || !name || IS_INTRESOURCE(name)) return nullptr;
    std::vector<BYTE> file;
    BitmapRecord loaded;
    if (!ReadWholeFile(name, file) || !DecodeBmp(file, loaded)) return nullptr;
    // Stretching to another size is not done.
    if ((width && width != loaded.width) || (height && height != loaded.height)) return nullptr;
    loaded.dibSection = flags & LR_CREATEDIBSECTION;
    size_t slot = FreeSlot(state.bitmaps);
    BitmapRecord& bitmap = state.bitmaps[slot];
    loaded.used = true;
    loaded.generation = bitmap.generation;
    bitmap = std::move(loaded);
    return MakeHandle<HBITMAP>(KIND_BITMAP, slot, bitmap.generation);
}

}   // extern "C"
