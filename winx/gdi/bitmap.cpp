// Bitmaps a program makes: device-dependent ones in X pixmaps, DIB sections in
// the program's memory mirrored in pixmaps; their bits set and read through
// BITMAPINFO descriptions; bitmaps from the program's resources.
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace winx {

// The caller's record carries no valid generation, so the slot's own is copied in before the move.
// Without that step the move would overwrite the count ReleaseBitmap raised, and handles to the
// slot's former bitmap could match again.
HBITMAP AddBitmap(BitmapRecord&& bitmap) {
    size_t slot = FreeSlot(state.bitmaps);
    BitmapRecord& record = state.bitmaps[slot];
    bitmap.used = true;
    bitmap.generation = record.generation;
    record = std::move(bitmap);
    return MakeHandle<HBITMAP>(KIND_BITMAP, slot, record.generation);
}

namespace {

std::vector<RECT> Whole(const BitmapRecord& bitmap) { return {RECT{0, 0, bitmap.width, bitmap.height}}; }

// The DIB's pixels (rows from the top) as 0xRRGGBB values.
PixelImage PixelsOfBits(const BitmapRecord& bitmap, const std::vector<BYTE>& bits) {
    PixelImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    // One 32-bit value per pixel whatever the DIB's depth, so images of different formats can be
    // compared and copied alike.
    image.rgb.resize(size_t(image.width) * size_t(image.height));
    for (LONG y = 0; y < bitmap.height; ++y) {
        // DibRowOffset hides whether the DIB is stored bottom-up or top-down; y counts from the
        // top here.
        const BYTE* row = bits.data() + DibRowOffset(bitmap.format, y);
        for (LONG x = 0; x < bitmap.width; ++x) image.At(x, y) = ReadDibPixel(bitmap.format, row, x);
    }
    return image;
}

// Copies the bits into the pixmap and takes the two snapshots SyncDib compares with later:
// `synced`, the bits as uploaded, and `mirrored`, the pixels the pixmap then held. The pixmap must
// exist already.
void Upload(BitmapRecord& bitmap) {
    PixelImage image = PixelsOfBits(bitmap, bitmap.bits);
    WriteDrawablePixels(bitmap.pixmap, 0, 0, image, Whole(bitmap));
    bitmap.synced = bitmap.bits;
    // What the pixmap holds may differ from the bits where the screen has fewer colours.
    if (!ReadDrawablePixels(bitmap.pixmap, 0, 0, bitmap.width, bitmap.height, &bitmap.mirrored))
        bitmap.mirrored = image;
}

// Turns a colour into black or white by weighted brightness, with white from 128 up. Pure green
// gives 255 * 59 / 100 = 150 and becomes white; pure red gives 255 * 30 / 100 = 76 and becomes
// black.
uint32_t MonochromeOf(uint32_t rgb) {
    unsigned r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return (r * 30 + g * 59 + b * 11) / 100 >= 128 ? 0xFFFFFF : 0;
}

}   // namespace

::Pixmap PixmapOf(BitmapRecord& bitmap) {
    // The pixmap is made on first need, so a bitmap that is not drawn or read through X costs no
    // pixmap. A DIB's bits must go in at once, since they may have been written long before.
    if (!bitmap.pixmap) {
        bitmap.pixmap = CreateBitmapPixmap(bitmap.width, bitmap.height);
        if (bitmap.dib) Upload(bitmap);
    }
    return bitmap.pixmap;
}

// Brings a DIB's bits and its pixmap into step. With `drawing` set the caller is about to draw
// into the pixmap; without it the caller wants both sides equal. Changes are merged pixel by
// pixel, and where both the program and GDI changed a pixel, the program's value wins.
void SyncDib(BitmapRecord& bitmap, bool drawing) {
    if (!bitmap.dib) return;
    // Before more drawing, while the program has not written the bits, what GDI
    // drew before can stay in the pixmap: the next sync brings it all over.
    if (drawing && bitmap.pixmap && bitmap.drawnInto && bitmap.bits == bitmap.synced) return;
    if (!bitmap.pixmap) {
        // Making the pixmap uploads the current bits, so there is nothing to merge on this path.
        PixmapOf(bitmap);
    } else {
        if (bitmap.drawnInto) {
            // What GDI drew goes into the bits, where the program left them as they were.
            PixelImage drawn;
            // The loop reads both images at the same positions, so the merge runs only if the read
            // worked and the sizes agree.
            if (ReadDrawablePixels(bitmap.pixmap, 0, 0, bitmap.width, bitmap.height, &drawn) &&
                drawn.rgb.size() == bitmap.mirrored.rgb.size()) {
                const DibFormat& format = bitmap.format;
                // Bytes per pixel for the memcmp below: 3 at 24 bits. Depths under 8 would give 0
                // and are raised to 1, but they take the other comparison.
                size_t pixelBytes = size_t(std::max(format.bitsPerPixel / 8, 1));
                for (LONG y = 0; y < bitmap.height; ++y) {
                    size_t offset = DibRowOffset(format, y);
                    BYTE* row = bitmap.bits.data() + offset;
                    const BYTE* before = bitmap.synced.data() + offset;
                    for (LONG x = 0; x < bitmap.width; ++x) {
                        // The comparison is with what the pixmap held after the upload, not with
                        // the bits. On a screen with fewer colours the two differ by rounding
                        // alone, and comparing with the bits would take that for drawing and
                        // coarsen the program's colours.
                        if (drawn.At(x, y) == bitmap.mirrored.At(x, y)) continue;
                        // Below 8 bits several pixels share a byte, so a neighbour's change would
                        // show up in a byte comparison; the decoded colours are compared instead.
                        // From 8 bits up the raw bytes are compared, which also notices a change
                        // between two table entries of the same colour.
                        bool untouched = format.bitsPerPixel < 8
                                             ? ReadDibPixel(format, row, x) == ReadDibPixel(format, before, x)
                                             : memcmp(row + x * pixelBytes, before + x * pixelBytes, pixelBytes) == 0;
                        if (untouched) WriteDibPixel(format, row, x, drawn.At(x, y));
                    }
                }
            }
            bitmap.drawnInto = false;
        }
        // What the program (or the merge) changed goes into the pixmap.
        if (bitmap.bits != bitmap.synced) Upload(bitmap);
    }
    // Set before the drawing happens, so that the next sync knows to read the pixmap back.
    if (drawing) bitmap.drawnInto = true;
}

// Handles the DIBs GDI has drawn into. One that only the program wrote to is left until its own
// next SyncDib, which finds the bits differing from `synced`.
void SyncAllDibs() {
    for (BitmapRecord& bitmap : state.bitmaps)
        if (bitmap.used && bitmap.dib && bitmap.drawnInto) SyncDib(bitmap, false);
}

// The 1 by 1 monochrome bitmap, made at the first call and again if its handle no longer resolves.
HBITMAP DefaultBitmap() {
    if (!LookUpBitmap(state.defaultBitmap)) {
        BitmapRecord bitmap;
        bitmap.width = bitmap.height = 1;
        bitmap.bitsPerPixel = 1;
        // Rows are padded to 16 bits, so one pixel of one bit still takes 2 bytes.
        bitmap.stride = 2;
        bitmap.monochrome = true;
        // SetDIBits and SetBitmapBits refuse stock bitmaps, which keeps this shared one from being
        // changed through them.
        bitmap.stock = true;
        state.defaultBitmap = AddBitmap(std::move(bitmap));
    }
    return state.defaultBitmap;
}

// Reads a rectangle as 0xRRGGBB values. A DIB is read from its memory, which keeps its full
// colours, and a device-dependent bitmap from its pixmap.
bool ReadBitmapPixels(BitmapRecord& bitmap, int x, int y, int width, int height, PixelImage* image) {
    if (bitmap.dib) {
        // What GDI drew may still be in the pixmap alone, so it has to reach the bits before they
        // are read.
        SyncDib(bitmap, false);
        image->width = width;
        image->height = height;
        // Negative sizes give an empty image. Pixels of the rectangle outside the DIB keep this 0,
        // which is black.
        image->rgb.assign(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
        for (int row = 0; row < height; ++row) {
            if (y + row < 0 || y + row >= bitmap.height) continue;
            const BYTE* bits = bitmap.bits.data() + DibRowOffset(bitmap.format, y + row);
            for (int column = 0; column < width; ++column)
                if (x + column >= 0 && x + column < bitmap.width)
                    image->At(column, row) = ReadDibPixel(bitmap.format, bits, x + column);
        }
        return true;
    }
    bool read = ReadDrawablePixels(PixmapOf(bitmap), x, y, width, height, image);
    // The pixels read are reduced to pure black or white, so callers see two colours from a
    // monochrome bitmap.
    if (bitmap.monochrome)
        for (uint32_t& rgb : image->rgb) rgb = MonochromeOf(rgb);
    return read;
}

void WriteBitmapPixels(BitmapRecord& bitmap, int x, int y, const PixelImage& image) {
    if (bitmap.dib) {
        // GDI's drawing must be merged before the bits change. Suppose GDI turned a black pixel
        // red and this call writes black: the bits would equal `synced`, the pixel would pass as
        // untouched, and the later merge would bring the red back.
        SyncDib(bitmap, false);
        for (int row = 0; row < image.height; ++row) {
            if (y + row < 0 || y + row >= bitmap.height) continue;
            BYTE* bits = bitmap.bits.data() + DibRowOffset(bitmap.format, y + row);
            for (int column = 0; column < image.width; ++column)
                if (x + column >= 0 && x + column < bitmap.width)
                    WriteDibPixel(bitmap.format, bits, x + column, image.At(column, row));
        }
        // Now the new bits differ from `synced`, and this second call uploads them to the pixmap.
        SyncDib(bitmap, false);
        return;
    }
    if (bitmap.monochrome) {
        // The caller's image is const, so the reduction to black and white is done on a copy.
        PixelImage plain = image;
        for (uint32_t& rgb : plain.rgb) rgb = MonochromeOf(rgb);
        WriteDrawablePixels(PixmapOf(bitmap), x, y, plain, Whole(bitmap));
        return;
    }
    WriteDrawablePixels(PixmapOf(bitmap), x, y, image, Whole(bitmap));
}

// Empties the slot for reuse. The raised generation is saved across the reset, because it is what
// makes old handles fail their lookup. The DIB's memory goes too, so an address handed out by
// CreateDIBSection ends here.
void ReleaseBitmap(BitmapRecord& bitmap) {
    FreeBitmapPixmap(bitmap.pixmap);
    uint32_t generation = bitmap.generation + 1;
    bitmap = BitmapRecord{};
    bitmap.generation = generation;
}

namespace {

// A device-dependent bitmap of the screen's format (or monochrome), black.
HBITMAP MakeDeviceBitmap(int width, int height, bool monochrome) {
    BitmapRecord bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.monochrome = monochrome;
    bitmap.bitsPerPixel = monochrome ? 1 : 32;
    // Monochrome rows are padded to 2 bytes: a width of 17 gives (17 + 15) / 16 * 2 = 4. Rows of
    // 32-bit pixels need no padding.
    bitmap.stride = monochrome ? LONG((width + 15) / 16 * 2) : LONG(width) * 4;
    return AddBitmap(std::move(bitmap));
}

// Refuses empty and negative sizes and limits the memory a bitmap may take. Depths below 8 count
// as a full byte per pixel, so 100 by 10 at 1 bit counts as 1000 bytes.
bool SizeAllowed(int width, int height, int bitsPerPixel) {
    return width > 0 && height > 0 &&
           uint64_t(width) * uint64_t(height) * uint64_t(std::max(bitsPerPixel, 8)) / 8 <= MOST_DIB_BYTES;
}

// The layout of a device-dependent bitmap's bits as CreateBitmap and
// SetBitmapBits take them: rows from the top, each padded to 2 bytes.
DibFormat DeviceBitsFormat(const BitmapRecord& bitmap, int bitsPerPixel) {
    DibFormat format = PlainDibFormat(bitmap.width, bitmap.height, bitsPerPixel);
    format.topDown = true;
    // DIB rows are padded to 4 bytes, these to 2. Three pixels of 24 bits take 9 bytes, which
    // makes (72 + 15) / 16 * 2 = 10 here but 12 in a DIB.
    format.stride = (size_t(bitmap.width) * size_t(bitsPerPixel) + 15) / 16 * 2;
    // 16-bit device bits hold 5 bits of red, 6 of green and 5 of blue, where a plain 16-bit DIB
    // holds 5 of each.
    if (bitsPerPixel == 16) {
        format.masks[0] = 0xF800;
        format.masks[1] = 0x07E0;
        format.masks[2] = 0x001F;
    }
    return format;
}

void SetDeviceBits(BitmapRecord& bitmap, const void* bits, size_t size) {
    int depth = bitmap.monochrome ? 1 : 32;
    DibFormat format = DeviceBitsFormat(bitmap, depth);
    PixelImage image;
    image.width = bitmap.width;
    // Whole rows are taken and a partial last one is dropped: with a stride of 40, 100 bytes set 2
    // rows. Rows past the data keep their contents, and data past the bitmap's height is ignored.
    image.height = int(std::min<size_t>(size / format.stride, size_t(bitmap.height)));
    image.rgb.resize(size_t(image.width) * size_t(image.height));
    const BYTE* p = static_cast<const BYTE*>(bits);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.At(x, y) = ReadDibPixel(format, p + size_t(y) * format.stride, x);
    WriteBitmapPixels(bitmap, 0, 0, image);
}

// The colour table GetDIBits reports for a depth: black and white at 1 bit, the
// 16 VGA colours at 4, a colour cube at 8.
std::vector<RGBQUAD> DefaultTable(int bitsPerPixel) {
    // Stays empty for depths above 8, whose pixels hold their colours themselves.
    std::vector<RGBQUAD> table;
    if (bitsPerPixel == 1) return {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    if (bitsPerPixel == 4) {
        static const BYTE VGA[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        // The list above is in red, green, blue order, while RGBQUAD begins with blue.
        for (const auto& c : VGA) table.push_back(RGBQUAD{c[2], c[1], c[0], 0});
        return table;
    }
    if (bitsPerPixel == 8) {
        for (int i = 0; i < 256; ++i) {
            // The index is split into 3 bits of red, 3 of green and 2 of blue, each stretched to
            // 0..255. Index 37 is 001 001 01 and gives red 36, green 36 and blue 85; index 255
            // gives white.
            BYTE r = BYTE((i >> 5) * 255 / 7), g = BYTE(((i >> 2) & 7) * 255 / 7), b = BYTE((i & 3) * 255 / 3);
            table.push_back(RGBQUAD{b, g, r, 0});
        }
    }
    return table;
}

// Rows start .. start + lines of a DIB (counted from its bottom row, as
// SetDIBits counts them) into the bitmap; the number of rows set.
int PutDibRows(BitmapRecord& bitmap, UINT start, UINT lines, const void* bits, const DibFormat& format) {
    if (!bits || format.width <= 0) return 0;
    // A start past the last row is cut to the height, so the subtraction on the next line can't go
    // below zero and the count becomes 0.
    LONG first = LONG(std::min<UINT>(start, UINT(format.height)));
    LONG count = LONG(std::min<UINT>(lines, UINT(format.height - first)));
    if (count <= 0) return 0;
    // Row r counted from the bottom of the DIB lies at bitmap row height - 1 - r (a
    // top-down DIB counts from its top); the rows set lie together in the bitmap.
    LONG firstY = format.topDown ? first : format.height - first - count;
    PixelImage image;
    // Columns beyond the bitmap's width are cut here; rows beyond its height are cut when the
    // image is written, yet still count in the result.
    image.width = std::min<LONG>(format.width, bitmap.width);
    image.height = int(count);
    image.rgb.resize(size_t(image.width) * size_t(count));
    const BYTE* p = static_cast<const BYTE*>(bits);
    for (LONG r = first; r < first + count; ++r) {
        // `bits` begins with row `first`, not with row 0 of the DIB. For a bottom-up DIB of height
        // 10 with start 2 and 3 lines, firstY is 5, and rows 2, 3 and 4 land at y 7, 6 and 5.
        const BYTE* row = p + size_t(r - first) * format.stride;
        LONG y = format.topDown ? r : format.height - 1 - r;
        for (LONG x = 0; x < image.width; ++x) image.At(int(x), int(y - firstY)) = ReadDibPixel(format, row, x);
    }
    WriteBitmapPixels(bitmap, 0, int(firstY), image);
    return int(count);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0 || planes > 32 || bitsPerPixel > 32) return nullptr;
    // A bitmap of no size is the default one.
    if (width == 0 || height == 0) return DefaultBitmap();
    // Planes and bits per pixel are multiplied into one depth. Only a depth of 1 makes a
    // monochrome bitmap; the others are kept in the screen's format.
    UINT depth = planes * bitsPerPixel;
    if (!SizeAllowed(width, height, int(depth))) return nullptr;
    HBITMAP handle = MakeDeviceBitmap(width, height, depth == 1);
    BitmapRecord* bitmap = LookUpBitmap(handle);
    // Records the depth the program asked for in place of the 32 MakeDeviceBitmap set.
    if (depth != 1) bitmap->bitsPerPixel = WORD(depth);
    if (bits) {
        // The rows as the program laid them out for its depth.
        DibFormat format = DeviceBitsFormat(*bitmap, int(depth));
        bool known = depth == 1 || depth == 16 || depth == 24 || depth == 32;
        // For other depths, such as 8, the bits are not read and the new bitmap is returned as it
        // is.
        if (known) {
            PixelImage image;
            image.width = width;
            image.height = height;
            image.rgb.resize(size_t(width) * size_t(height));
            const BYTE* p = static_cast<const BYTE*>(bits);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) image.At(x, y) = ReadDibPixel(format, p + size_t(y) * format.stride, x);
            WriteBitmapPixels(*bitmap, 0, 0, image);
        }
    }
    return handle;
}

// bmWidthBytes is not consulted: CreateBitmap works out the row length from the width and depth,
// padded to 2 bytes.
HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* description) {
    if (!description) return nullptr;
    return CreateBitmap(description->bmWidth, description->bmHeight, description->bmPlanes, description->bmBitsPixel,
                        description->bmBits);
}

HBITMAP WINAPI CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
    // Cleared before anything can fail, so the program finds null there when no bitmap is made.
    if (bits) *bits = nullptr;
    DibFormat format;
    // The caller passes a bare pointer with no length, so the size given is merely a bound too
    // large to matter.
    if (!ReadDibFormat(info, SIZE_MAX / 2, usage, &format)) return nullptr;
    BitmapRecord bitmap;
    bitmap.width = format.width;
    bitmap.height = format.height;
    bitmap.bitsPerPixel = WORD(format.bitsPerPixel);
    bitmap.stride = LONG(format.stride);
    bitmap.dib = true;
    bitmap.dibSection = true;
    bitmap.bits.assign(format.ImageSize(), 0);
    bitmap.synced = bitmap.bits;
    // Moved last, since the lines above still read the format.
    bitmap.format = std::move(format);
    HBITMAP handle = AddBitmap(std::move(bitmap));
    // The address is taken from the stored record, after the move. The program keeps it and writes
    // through it, so `bits` must not be resized or replaced while the bitmap lives; SyncDib and
    // WriteBitmapPixels change it in place.
    if (bits) *bits = LookUpBitmap(handle)->bits.data();
    return handle;
}

HBITMAP WINAPI CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                              const BITMAPINFO* info, UINT usage) {
    if (!header) return nullptr;
    // A negative height marks a top-down DIB; the bitmap's size is its absolute value.
    LONG width = header->biWidth, height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // A 12-byte header is the old core form, whose width and height are 16-bit fields at other
    // offsets, so the values just read are replaced.
    if (header->biSize == 12) {
        const BITMAPCOREHEADER* core = reinterpret_cast<const BITMAPCOREHEADER*>(header);
        width = core->bcWidth;
        height = core->bcHeight;
    }
    if (!SizeAllowed(width, height, 32)) return nullptr;
    // A monochrome header makes a monochrome bitmap, anything else one of the screen's colours.
    bool monochrome = header->biSize != 12 && header->biBitCount == 1 && header->biPlanes == 1;
    (void)dc;
    HBITMAP handle = MakeDeviceBitmap(width, height, monochrome);
    // Without CBM_INIT the bits are ignored. The handle is returned even if SetDIBits sets no
    // rows.
    if ((init & CBM_INIT) && bits && info) SetDIBits(nullptr, handle, 0, UINT(height), bits, info, usage);
    return handle;
}

int WINAPI SetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                     UINT usage) {
    BitmapRecord* bitmap = LookUpBitmap(handle);
    DibFormat format;
    if (!bitmap || bitmap->stock || !ReadDibFormat(info, SIZE_MAX / 2, usage, &format)) return 0;
    return PutDibRows(*bitmap, start, lines, bits, format);
}

// Answers three kinds of request: a biBitCount of 0 fills in the header alone, null `bits` fills
// in the header and colour table for the depth asked, and otherwise the rows are copied as well.
int WINAPI GetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    BitmapRecord* bitmap = LookUpBitmap(handle);
    if (!bitmap || !info) return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    // The older, shorter core header is refused, as the fields written below would not fit in it.
    if (header.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    if (header.biBitCount == 0) {
        // Only the description is asked for.
        header.biWidth = bitmap->width;
        header.biHeight = bitmap->height;
        header.biPlanes = 1;
        header.biBitCount = bitmap->dib ? WORD(bitmap->format.bitsPerPixel) : bitmap->monochrome ? 1 : 32;
        header.biCompression = BI_RGB;
        header.biSizeImage = DWORD(PlainDibFormat(bitmap->width, bitmap->height, header.biBitCount).ImageSize());
        header.biClrUsed = 0;
        return bitmap->height;
    }
    DibFormat format;
    // Rows are written out uncompressed, so a request for any other compression is changed to
    // BI_RGB.
    header.biCompression = header.biCompression == BI_BITFIELDS ? BI_BITFIELDS : BI_RGB;
    // Zero stands for a full table, which matches the 2, 16 or 256 entries written below.
    if (header.biBitCount <= 8) header.biClrUsed = 0;
    if (!ReadDibFormat(info, SIZE_MAX / 2, DIB_RGB_COLORS, &format)) return 0;
    // The colour table is the bitmap's own, or the default one of the depth.
    std::vector<RGBQUAD> table = bitmap->dib && bitmap->format.bitsPerPixel == format.bitsPerPixel
                                     ? bitmap->format.colours
                                     : DefaultTable(format.bitsPerPixel);
    if (format.bitsPerPixel <= 8) {
        // Fills the table up to 2, 16 or 256 entries, the added ones black. The format gets the
        // same table, so the pixel indices written match the colours reported. The caller's
        // BITMAPINFO must have room for them all.
        table.resize(size_t(1) << format.bitsPerPixel);
        format.colours = table;
        if (usage == DIB_RGB_COLORS)
            for (size_t i = 0; i < table.size(); ++i) info->bmiColors[i] = table[i];
    }
    header.biSizeImage = DWORD(format.ImageSize());
    if (!bits) return bitmap->height;
    LONG first = LONG(std::min<UINT>(start, UINT(format.height)));
    LONG count = LONG(std::min<UINT>(lines, UINT(std::min(format.height, bitmap->height) - first)));
    if (count <= 0) return 0;
    PixelImage image;
    ReadBitmapPixels(*bitmap, 0, 0, bitmap->width, bitmap->height, &image);
    BYTE* out = static_cast<BYTE*>(bits);
    for (LONG r = first; r < first + count; ++r) {
        BYTE* row = out + size_t(r - first) * format.stride;
        // Clears the padding and the columns beyond the bitmap's width, which the pixel loop does
        // not reach.
        memset(row, 0, format.stride);
        LONG y = format.topDown ? r : format.height - 1 - r;
        // A row of the DIB with no counterpart in the bitmap stays zero but is still counted.
        if (y < 0 || y >= bitmap->height) continue;
        for (LONG x = 0; x < std::min(bitmap->width, format.width); ++x) WriteDibPixel(format, row, x, image.At(x, y));
    }
    return int(count);
}

LONG WINAPI SetBitmapBits(HBITMAP handle, DWORD size, const void* bits) {
    BitmapRecord* bitmap = LookUpBitmap(handle);
    // DIBs are refused here; their pixels are set through SetDIBits or directly in memory.
    if (!bitmap || bitmap->stock || !bits || bitmap->dib) return 0;
    SetDeviceBits(*bitmap, bits, size);
    return LONG(size);
}

LONG WINAPI GetBitmapBits(HBITMAP handle, LONG size, LPVOID bits) {
    BitmapRecord* bitmap = LookUpBitmap(handle);
    if (!bitmap || size < 0) return 0;
    // Other than for monochrome bitmaps the rows come out as 32-bit pixels, for DIBs too, whatever
    // their own depth.
    DibFormat format = DeviceBitsFormat(*bitmap, bitmap->monochrome ? 1 : 32);
    size_t total = format.stride * size_t(bitmap->height);
    // A null buffer asks for the size needed.
    if (!bits) return LONG(total);
    // Only whole rows are copied: with a stride of 40 and a size of 100, 2 rows are written and 80
    // is returned.
    size_t rows = std::min(size_t(size) / format.stride, size_t(bitmap->height));
    PixelImage image;
    ReadBitmapPixels(*bitmap, 0, 0, bitmap->width, bitmap->height, &image);
    BYTE* out = static_cast<BYTE*>(bits);
    for (size_t y = 0; y < rows; ++y) {
        BYTE* row = out + y * format.stride;
        memset(row, 0, format.stride);
        for (LONG x = 0; x < bitmap->width; ++x) WriteDibPixel(format, row, x, image.At(x, int(y)));
    }
    return LONG(rows * format.stride);
}

BOOL WINAPI SetBitmapDimensionEx(HBITMAP handle, int width, int height, LPSIZE previous) {
    BitmapRecord* bitmap = LookUpBitmap(handle);
    if (!bitmap) return FALSE;
    // The old pair must be handed back before it is overwritten. These are numbers kept for the
    // program; the bitmap's size in pixels does not change.
    if (previous) *previous = SIZE{bitmap->dimensionWidth, bitmap->dimensionHeight};
    bitmap->dimensionWidth = width;
    bitmap->dimensionHeight = height;
    return TRUE;
}

BOOL WINAPI GetBitmapDimensionEx(HBITMAP handle, LPSIZE dimension) {
    BitmapRecord* bitmap = LookUpBitmap(handle);
    if (!bitmap || !dimension) return FALSE;
    *dimension = SIZE{bitmap->dimensionWidth, bitmap->dimensionHeight};
    return TRUE;
}

BOOL WINAPI GdiFlush(void) {
    // Brings GDI's drawing into the DIBs' memory, where the program may read it next. The sync can
    // itself write to pixmaps, so the flush comes after it.
    SyncAllDibs();
    FlushDrawing();
    return TRUE;
}

// A BITMAP resource holds a packed DIB: the header, its colour table, the rows.
HBITMAP WINAPI LoadBitmapA(HINSTANCE, LPCSTR name) {
    if (!name) return nullptr;
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_BITMAP, name);
    if (!resource || !resource->data) return nullptr;
    DibFormat format;
    size_t header = 0;
    // `header` receives the offset at which the rows begin, after the header and colour table.
    if (!ReadDibFormat(resource->data, resource->size, DIB_RGB_COLORS, &format, &header)) return nullptr;
    // Rows the resource does not hold are left black.
    size_t held = resource->size - header;
    BitmapRecord bitmap;
    bitmap.width = format.width;
    bitmap.height = format.height;
    bitmap.bitsPerPixel = WORD(format.bitsPerPixel);
    bitmap.stride = LONG(format.stride);
    // `synced` is left empty here. SyncDib compares with it only once a pixmap exists, and making
    // the pixmap fills it.
    bitmap.dib = true;
    bitmap.bits.assign(format.ImageSize(), 0);
    // The smaller size bounds the copy, so neither a short resource nor one with extra bytes at
    // the end runs past a buffer.
    memcpy(bitmap.bits.data(), resource->data + header, std::min(held, bitmap.bits.size()));
    bitmap.format = std::move(format);
    return AddBitmap(std::move(bitmap));
}

HBITMAP WINAPI LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    // An integer resource name is a number in place of a pointer. It must be passed on as it is,
    // since converting it as text would read from that number as an address.
    if (!name || IS_INTRESOURCE(name)) return LoadBitmapA(instance, reinterpret_cast<LPCSTR>(name));
    std::string ansi = AnsiOf(name);
    return LoadBitmapA(instance, ansi.c_str());
}

}   // extern "C"
