// Memory DCs and the blits between DCs: BitBlt, StretchBlt, PatBlt, MaskBlt,
// SetDIBitsToDevice and StretchDIBits with any ternary raster operation.
//
// A raster operation's third byte is the truth table of its result over the
// pattern (P), source (S) and destination (D) bits: bit (P << 2 | S << 1 | D).
// The operations X has a logical function for (those of S and D alone, and a
// solid pattern with D) go to X as copies and fills; every other one is worked
// out here on 0xRRGGBB pixels read from the drawables, and written back through
// the DC's clip rectangles.
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace winx {

namespace {

// ---- Raster operations ----------------------------------------------------------------
uint8_t TableOf(DWORD rop) { return uint8_t((rop >> 16) & 0xFF); }
bool UsesSource(DWORD rop) { return ((TableOf(rop) >> 2) ^ TableOf(rop)) & 0x33; }
bool UsesPattern(DWORD rop) { return ((TableOf(rop) >> 4) ^ TableOf(rop)) & 0x0F; }
bool UsesDestination(DWORD rop) { return ((TableOf(rop) >> 1) ^ TableOf(rop)) & 0x55; }

uint32_t Apply(uint8_t table, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int i = 0; i < 8; ++i)
        if (table & (1 << i)) out |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return out & 0xFFFFFF;
}

// X's logical function for an operation of S and D alone (source as X's src), or -1.
int XFunctionOfSource(uint8_t table) {
    switch (table) {
    case 0xCC: return GXcopy;
    case 0xEE: return GXor;
    case 0x88: return GXand;
    case 0x66: return GXxor;
    case 0x44: return GXandReverse;   // S & ~D
    case 0x33: return GXcopyInverted;
    case 0x11: return GXnor;
    case 0xBB: return GXorInverted;    // ~S | D
    case 0x22: return GXandInverted;   // ~S & D
    case 0xDD: return GXorReverse;     // S | ~D
    case 0x99: return GXequiv;
    case 0x77: return GXnand;
    default: return -1;
    }
}

// X's logical function for an operation of P and D alone, P as X's source.
int XFunctionOfPattern(uint8_t table) {
    switch (table) {
    case 0xF0: return GXcopy;
    case 0x5A: return GXxor;
    case 0xFA: return GXor;
    case 0xA0: return GXand;
    case 0x0F: return GXcopyInverted;
    case 0xAF: return GXorInverted;
    case 0x0A: return GXandInverted;
    case 0x50: return GXandReverse;
    case 0xF5: return GXorReverse;
    case 0xA5: return GXequiv;
    case 0x05: return GXnor;
    case 0x5F: return GXnand;
    case 0x00: return GXclear;
    case 0xFF: return GXset;
    case 0x55: return GXinvert;
    case 0xAA: return GXnoop;
    default: return -1;
    }
}

// ---- Where a DC's pixels are ------------------------------------------------------------
BitmapRecord* SelectedBitmap(DcRecord* dc) {
    if (dc->kind != DcKind::Memory) return nullptr;
    return LookUpBitmap(dc->gdi.bitmap ? HGDIOBJ(dc->gdi.bitmap) : HGDIOBJ(DefaultBitmap()));
}

bool IsMonochrome(DcRecord* dc) {
    BitmapRecord* bitmap = SelectedBitmap(dc);
    return bitmap && bitmap->monochrome;
}

// The DC's clip rectangles in its drawable's coordinates.
std::vector<RECT> DrawableClip(DcRecord* dc, const DcTarget& target) {
    std::vector<RECT> clip = ClipOf(dc, nullptr);
    for (RECT& r : clip) OffsetRect(&r, target.x, target.y);
    return clip;
}

// Device pixels of a DC, black where it has none.
PixelImage ReadDevice(DcRecord* dc, int x, int y, int width, int height) {
    PixelImage image;
    if (BitmapRecord* bitmap = SelectedBitmap(dc)) {
        ReadBitmapPixels(*bitmap, x, y, width, height, &image);
        return image;
    }
    DcTarget target = TargetOf(dc);
    // Only the part inside the target can be read.
    RECT inside{std::max(x, 0), std::max(y, 0), std::min(x + width, target.width), std::min(y + height, target.height)};
    image.width = width;
    image.height = height;
    image.rgb.assign(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
    if (inside.left >= inside.right || inside.top >= inside.bottom) return image;
    PixelImage part;
    ReadDrawablePixels(target.drawable, target.x + inside.left, target.y + inside.top, inside.right - inside.left,
                       inside.bottom - inside.top, &part);
    for (int row = 0; row < part.height; ++row)
        for (int column = 0; column < part.width; ++column)
            image.At(inside.left - x + column, inside.top - y + row) = part.At(column, row);
    return image;
}

void WriteDevice(DcRecord* dc, int x, int y, const PixelImage& image) {
    DcTarget target = TargetOf(dc);
    std::vector<RECT> clip = DrawableClip(dc, target);
    if (IsMonochrome(dc)) {
        PixelImage plain = image;
        for (uint32_t& rgb : plain.rgb) {
            unsigned r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            rgb = (r * 30 + g * 59 + b * 11) / 100 >= 128 ? 0xFFFFFF : 0;
        }
        WriteDrawablePixels(target.drawable, target.x + x, target.y + y, plain, clip);
        return;
    }
    WriteDrawablePixels(target.drawable, target.x + x, target.y + y, image, clip);
}

// ---- Patterns -------------------------------------------------------------------------------
// The hatch patterns, one byte per row, the lowest bit leftmost (as the brush fills draw them).
const uint8_t HATCH_ROWS[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},   // HS_HORIZONTAL
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10},   // HS_VERTICAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},   // HS_FDIAGONAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},   // HS_BDIAGONAL
    {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10},   // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},   // HS_DIAGCROSS
};

// The pattern of the DC's brush, device pixel by device pixel.
struct Pattern {
    bool solid = true;
    uint32_t colour = 0;
    PixelImage tile;   // hatch and bitmap brushes
    POINT origin{0, 0};
    uint32_t At(int x, int y) const {
        if (solid) return colour;
        int tx = ((x - origin.x) % tile.width + tile.width) % tile.width;
        int ty = ((y - origin.y) % tile.height + tile.height) % tile.height;
        return tile.At(tx, ty);
    }
};

Pattern PatternOf(DcRecord* dc) {
    Pattern pattern;
    BrushRecord* brush = SelectedBrush(dc);
    pattern.origin = dc->gdi.brushOrigin;
    if (!brush) return pattern;
    uint32_t foreground = RgbOf(PlainColour(BrushColour(dc, *brush)));
    uint32_t text = RgbOf(PlainColour(dc->gdi.textColour)), background = RgbOf(PlainColour(dc->gdi.backgroundColour));
    if (brush->style == BS_HATCHED) {
        pattern.solid = false;
        pattern.tile.width = pattern.tile.height = 8;
        pattern.tile.rgb.resize(64);
        const uint8_t* rows = HATCH_ROWS[std::clamp(brush->hatch, 0, 5)];
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) pattern.tile.At(x, y) = (rows[y] >> x) & 1 ? foreground : background;
        return pattern;
    }
    if (brush->style == BS_PATTERN) {
        if (BitmapRecord* bitmap = LookUpBitmap(brush->pattern)) {
            pattern.solid = false;
            ReadBitmapPixels(*bitmap, 0, 0, bitmap->width, bitmap->height, &pattern.tile);
            // A monochrome pattern takes the DC's text and background colours.
            if (bitmap->monochrome)
                for (uint32_t& rgb : pattern.tile.rgb) rgb = rgb ? background : text;
            if (pattern.tile.width > 0 && pattern.tile.height > 0) return pattern;
            pattern.solid = true;
        }
    }
    pattern.colour = foreground;
    return pattern;
}

// ---- Stretching -----------------------------------------------------------------------
// The pixel (x, y) of the source scaled to width x height by the DC's stretch
// mode: growing repeats pixels; shrinking keeps one of each run (COLORONCOLOR),
// ANDs them (BLACKONWHITE), ORs them (WHITEONBLACK), or averages them (HALFTONE).
uint32_t StretchedPixel(const PixelImage& source, int width, int height, int x, int y, int mode) {
    if (source.width == width && source.height == height) return source.At(x, y);
    int y0 = int(int64_t(y) * source.height / height);
    int y1 = std::max(y0 + 1, int(int64_t(y + 1) * source.height / height));
    int x0 = int(int64_t(x) * source.width / width);
    int x1 = std::max(x0 + 1, int(int64_t(x + 1) * source.width / width));
    if (mode == COLORONCOLOR || (x1 - x0 == 1 && y1 - y0 == 1)) return source.At(x0, y0);
    uint32_t all = mode == BLACKONWHITE ? 0xFFFFFF : 0;
    uint64_t sum[3] = {};
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            uint32_t rgb = source.At(sx, sy);
            if (mode == BLACKONWHITE)
                all &= rgb;
            else
                all |= rgb;
            for (int c = 0; c < 3; ++c) sum[c] += (rgb >> (16 - 8 * c)) & 0xFF;
        }
    if (mode != HALFTONE) return all;
    uint64_t n = uint64_t(x1 - x0) * uint64_t(y1 - y0);
    return uint32_t(sum[0] / n) << 16 | uint32_t(sum[1] / n) << 8 | uint32_t(sum[2] / n);
}

void MirrorImage(PixelImage& image, bool horizontally, bool vertically) {
    if (horizontally)
        for (int y = 0; y < image.height; ++y)
            std::reverse(image.rgb.begin() + ptrdiff_t(y) * image.width,
                         image.rgb.begin() + ptrdiff_t(y + 1) * image.width);
    if (vertically)
        for (int y = 0; y < image.height / 2; ++y)
            std::swap_ranges(image.rgb.begin() + ptrdiff_t(y) * image.width,
                             image.rgb.begin() + ptrdiff_t(y + 1) * image.width,
                             image.rgb.begin() + ptrdiff_t(image.height - 1 - y) * image.width);
}

// ---- The blit itself ------------------------------------------------------------------------
// A device rectangle given by a corner and a signed size: normalised, with the
// mirroring the signs ask for.
struct Span {
    RECT rect;
    bool mirrorX, mirrorY;
};

Span SpanOf(int x, int y, int width, int height) {
    Span span{RECT{x, y, x + width, y + height}, width < 0, height < 0};
    if (span.rect.left > span.rect.right) std::swap(span.rect.left, span.rect.right);
    if (span.rect.top > span.rect.bottom) std::swap(span.rect.top, span.rect.bottom);
    return span;
}

// Logical corner and size to device, as the DC's mapping gives them.
Span DeviceSpan(DcRecord* dc, int x, int y, int width, int height) {
    POINT a = LogicalToDevice(dc->gdi, POINT{x, y});
    POINT b = LogicalToDevice(dc->gdi, POINT{x + width, y + height});
    return SpanOf(a.x, a.y, b.x - a.x, b.y - a.y);
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// A source area winx reads into memory: at most MOST_DIB_BYTES of pixels.
bool Readable(const RECT& r) { return int64_t(Width(r)) * int64_t(Height(r)) <= int64_t(MOST_DIB_BYTES / 4); }

// Draws `source` (already the destination's colours, not yet stretched; null
// when the operation has none) into the destination's device span through
// `rop`, or through `mask`'s two operations (MaskBlt). Only the part of the
// span inside the DC's surface is worked out.
void Compose(DcRecord* destination, const Span& to, const PixelImage* source, DWORD rop,
             const PixelImage* mask = nullptr, DWORD backRop = 0) {
    int width = Width(to.rect), height = Height(to.rect);
    if (width <= 0 || height <= 0) return;
    DcTarget target = TargetOf(destination);
    RECT shown{std::max(to.rect.left, LONG(0)), std::max(to.rect.top, LONG(0)),
               std::min(to.rect.right, LONG(target.width)), std::min(to.rect.bottom, LONG(target.height))};
    int shownWidth = Width(shown), shownHeight = Height(shown);
    if (shownWidth <= 0 || shownHeight <= 0) return;
    if (source && (source->width <= 0 || source->height <= 0)) return;
    bool needsDestination = UsesDestination(rop) || (mask && UsesDestination(backRop));
    PixelImage d =
        needsDestination ? ReadDevice(destination, shown.left, shown.top, shownWidth, shownHeight) : PixelImage{};
    Pattern pattern;
    if (UsesPattern(rop) || (mask && UsesPattern(backRop))) pattern = PatternOf(destination);
    int mode = destination->gdi.stretchMode;
    PixelImage out;
    out.width = shownWidth;
    out.height = shownHeight;
    out.rgb.resize(size_t(shownWidth) * size_t(shownHeight));
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x) {
            // (sx, sy) in the whole span, mirrored as its signs ask.
            int sx = int(shown.left - to.rect.left) + x, sy = int(shown.top - to.rect.top) + y;
            uint32_t p = pattern.At(int(shown.left) + x, int(shown.top) + y);
            uint32_t sv = 0;
            if (source) {
                int fx = to.mirrorX ? width - 1 - sx : sx, fy = to.mirrorY ? height - 1 - sy : sy;
                sv = StretchedPixel(*source, width, height, fx, fy, mode);
            }
            uint32_t dv = needsDestination ? d.At(x, y) : 0;
            bool fore = !mask || (sx < mask->width && sy < mask->height && mask->At(sx, sy) != 0);
            out.At(x, y) = Apply(TableOf(fore ? rop : backRop), p, sv, dv);
        }
    WriteDevice(destination, int(shown.left), int(shown.top), out);
}

// The source's pixels in the destination's colours: a monochrome source's
// black takes the destination's text colour and white its background colour;
// into a monochrome destination, the source's background colour becomes white
// and every other colour black.
void ToDestinationColours(PixelImage& image, DcRecord* source, bool sourceMonochrome, DcRecord* destination) {
    bool destinationMonochrome = IsMonochrome(destination);
    if (sourceMonochrome && !destinationMonochrome) {
        uint32_t text = RgbOf(PlainColour(destination->gdi.textColour));
        uint32_t background = RgbOf(PlainColour(destination->gdi.backgroundColour));
        for (uint32_t& rgb : image.rgb) rgb = rgb ? background : text;
    } else if (!sourceMonochrome && destinationMonochrome) {
        uint32_t background = RgbOf(PlainColour(source ? source->gdi.backgroundColour : RGB(255, 255, 255)));
        for (uint32_t& rgb : image.rgb) rgb = rgb == background ? 0xFFFFFF : 0;
    }
}

bool PatternBlit(DcRecord* dc, const Span& to, DWORD rop) {
    uint8_t table = TableOf(rop);
    DcTarget target = TargetOf(dc);
    if (table == 0xAA) return true;
    if (table == 0xF0) {
        // A plain fill with the brush, as FillRect draws it.
        BrushRecord* brush = SelectedBrush(dc);
        if (brush && !IsNullBrush(*brush)) FillDeviceRects(dc, *brush, &to.rect, 1, R2_COPYPEN);
        return true;
    }
    Pattern pattern = PatternOf(dc);
    int function = XFunctionOfPattern(table);
    if (function >= 0 && (pattern.solid || table == 0x00 || table == 0xFF || table == 0x55) && !IsMonochrome(dc)) {
        RECT area = to.rect;
        OffsetRect(&area, target.x, target.y);
        uint32_t colour = table == 0xFF ? 0xFFFFFF : pattern.colour;
        FillDrawableArea(target.drawable, area, colour, function == GXset ? GXcopy : function,
                         DrawableClip(dc, target));
        return true;
    }
    Compose(dc, to, nullptr, rop);
    return true;
}

// The general blit from device span to device span.
bool DeviceBlit(DcRecord* destination, Span to, DcRecord* source, Span from, DWORD rop) {
    rop &= 0x00FFFFFF;
    if (!UsesSource(rop)) return PatternBlit(destination, to, rop);
    if (!source) return false;
    bool sourceMonochrome = IsMonochrome(source);
    bool sameSize = Width(to.rect) == Width(from.rect) && Height(to.rect) == Height(from.rect);
    bool mirrored = to.mirrorX != from.mirrorX || to.mirrorY != from.mirrorY;
    int function = UsesPattern(rop) ? -1 : XFunctionOfSource(TableOf(rop));
    if (function >= 0 && sameSize && !mirrored && sourceMonochrome == IsMonochrome(destination)) {
        // X copies it: the source read where it lies, the destination clipped.
        DcTarget sourceTarget = TargetOf(source), target = TargetOf(destination);
        if (BitmapRecord* bitmap = SelectedBitmap(source)) SyncDib(*bitmap, true);
        CopyDrawableArea(sourceTarget.drawable, sourceTarget.x + from.rect.left, sourceTarget.y + from.rect.top,
                         Width(to.rect), Height(to.rect), target.drawable, target.x + to.rect.left,
                         target.y + to.rect.top, function, DrawableClip(destination, target));
        return true;
    }
    if (!Readable(from.rect)) return false;
    PixelImage pixels = ReadDevice(source, from.rect.left, from.rect.top, Width(from.rect), Height(from.rect));
    MirrorImage(pixels, from.mirrorX, from.mirrorY);
    ToDestinationColours(pixels, source, sourceMonochrome, destination);
    Compose(destination, to, &pixels, rop);
    return true;
}

// The rows of a DIB in the program's memory, as an image (rows from the top).
bool DibImage(const void* bits, const BITMAPINFO* info, UINT usage, PixelImage* image, DibFormat* format) {
    if (!bits || !ReadDibFormat(info, SIZE_MAX / 2, usage, format)) return false;
    image->width = format->width;
    image->height = format->height;
    image->rgb.resize(size_t(image->width) * size_t(image->height));
    const BYTE* p = static_cast<const BYTE*>(bits);
    for (LONG y = 0; y < format->height; ++y) {
        const BYTE* row = p + DibRowOffset(*format, y);
        for (LONG x = 0; x < format->width; ++x) image->At(int(x), int(y)) = ReadDibPixel(*format, row, x);
    }
    return true;
}

// Part of an image; what lies outside it stays black.
PixelImage Cut(const PixelImage& image, const RECT& part) {
    PixelImage out;
    out.width = Width(part);
    out.height = Height(part);
    out.rgb.assign(size_t(std::max(out.width, 0)) * size_t(std::max(out.height, 0)), 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sx = part.left + x, sy = part.top + y;
            if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height) out.At(x, y) = image.At(sx, sy);
        }
    return out;
}

}   // namespace

// ---- Memory DCs ---------------------------------------------------------------------------
HGDIOBJ SelectBitmapInto(DcRecord* dc, HGDIOBJ object) {
    if (dc->kind != DcKind::Memory) return nullptr;
    BitmapRecord* bitmap = LookUpBitmap(object);
    if (!bitmap) return nullptr;
    HBITMAP previous = dc->gdi.bitmap ? dc->gdi.bitmap : DefaultBitmap();
    if (previous == object) return previous;
    // A bitmap is in one DC at a time (the default one in every new memory DC).
    if (bitmap->selections > 0 && !bitmap->stock) return nullptr;
    if (BitmapRecord* old = LookUpBitmap(previous)) {
        SyncDib(*old, false);
        if (old->selections > 0) old->selections--;
    }
    bitmap = LookUpBitmap(object);
    bitmap->selections++;
    dc->gdi.bitmap = static_cast<HBITMAP>(object);
    dc->target.drawable = PixmapOf(*bitmap);
    dc->target.x = dc->target.y = 0;
    dc->target.width = bitmap->width;
    dc->target.height = bitmap->height;
    return previous;
}

void DeselectBitmap(DcRecord* dc) {
    if (dc->kind != DcKind::Memory) return;
    if (BitmapRecord* bitmap = LookUpBitmap(dc->gdi.bitmap)) {
        SyncDib(*bitmap, false);
        if (bitmap->selections > 0) bitmap->selections--;
    }
    dc->gdi.bitmap = nullptr;
    dc->target = DcTarget{};
}

::Pixmap PatternTile(DcRecord* dc, const BrushRecord& brush) {
    BitmapRecord* bitmap = LookUpBitmap(brush.pattern);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return 0;
    if (!bitmap->monochrome && !bitmap->dib) return PixmapOf(*bitmap);
    PixelImage pixels;
    ReadBitmapPixels(*bitmap, 0, 0, bitmap->width, bitmap->height, &pixels);
    if (bitmap->monochrome) {
        uint32_t text = RgbOf(PlainColour(dc->gdi.textColour));
        uint32_t background = RgbOf(PlainColour(dc->gdi.backgroundColour));
        for (uint32_t& rgb : pixels.rgb) rgb = rgb ? background : text;
    }
    FreeBitmapPixmap(state.patternTile);
    state.patternTile = CreateBitmapPixmap(bitmap->width, bitmap->height);
    WriteDrawablePixels(state.patternTile, 0, 0, pixels, {RECT{0, 0, bitmap->width, bitmap->height}});
    return state.patternTile;
}

void PrepareMemoryTarget(DcRecord* dc) {
    if (BitmapRecord* bitmap = SelectedBitmap(dc)) {
        if (bitmap->dib) SyncDib(*bitmap, true);
        // The selected bitmap's pixmap, which a new DIB or a deleted-and-remade slot may have changed.
        dc->target.drawable = PixmapOf(*bitmap);
        dc->target.width = bitmap->width;
        dc->target.height = bitmap->height;
    }
}

}   // namespace winx

using namespace winx;

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC dc) {
    if (dc && !LookUpDc(dc)) return nullptr;
    HDC memory = AllocateDc(nullptr, DcKind::Memory);
    DcRecord* record = LookUpDc(memory);
    if (record) SelectBitmapInto(record, DefaultBitmap());
    return memory;
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height) {
    DcRecord* record = LookUpDc(dc);
    if (!record || width < 0 || height < 0) return nullptr;
    if (width == 0 || height == 0) return DefaultBitmap();
    // Compatible with a memory DC is of its bitmap's kind: monochrome with the default one.
    bool monochrome = IsMonochrome(record);
    return CreateBitmap(width, height, 1, monochrome ? 1 : 32, nullptr);
}

HBITMAP WINAPI CreateDiscardableBitmap(HDC dc, int width, int height) {
    return CreateCompatibleBitmap(dc, width, height);
}

BOOL WINAPI BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                   DWORD rop) {
    DcRecord* to = LookUpDc(destination);
    if (!to) return FALSE;
    DcRecord* from = source ? LookUpDc(source) : nullptr;
    if (UsesSource(rop) && !from) return FALSE;
    Span target = DeviceSpan(to, x, y, width, height);
    // The source has the same logical size, in its own mapping.
    Span origin = from ? DeviceSpan(from, sourceX, sourceY, width, height) : target;
    return DeviceBlit(to, target, from, origin, rop);
}

BOOL WINAPI StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                       int sourceWidth, int sourceHeight, DWORD rop) {
    DcRecord* to = LookUpDc(destination);
    if (!to) return FALSE;
    DcRecord* from = source ? LookUpDc(source) : nullptr;
    if (UsesSource(rop) && !from) return FALSE;
    Span target = DeviceSpan(to, x, y, width, height);
    Span origin = from ? DeviceSpan(from, sourceX, sourceY, sourceWidth, sourceHeight) : target;
    return DeviceBlit(to, target, from, origin, rop);
}

BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    DcRecord* record = LookUpDc(dc);
    if (!record) return FALSE;
    // An operation that needs a source is refused here.
    if (UsesSource(rop)) return FALSE;
    return PatternBlit(record, DeviceSpan(record, x, y, width, height), rop & 0x00FFFFFF);
}

BOOL WINAPI MaskBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    HBITMAP mask, int maskX, int maskY, DWORD rop) {
    DWORD fore = rop & 0x00FFFFFF, back = ((rop >> 8) & 0x00FF0000) | (fore & 0xFFFF);
    if (!mask) return BitBlt(destination, x, y, width, height, source, sourceX, sourceY, fore);
    DcRecord* to = LookUpDc(destination);
    BitmapRecord* maskBitmap = LookUpBitmap(mask);
    if (!to || !maskBitmap || !maskBitmap->monochrome) return FALSE;
    DcRecord* from = source ? LookUpDc(source) : nullptr;
    if ((UsesSource(fore) || UsesSource(back)) && !from) return FALSE;
    Span target = DeviceSpan(to, x, y, width, height);
    PixelImage maskPixels;
    if (!Readable(target.rect)) return FALSE;
    ReadBitmapPixels(*maskBitmap, maskX, maskY, Width(target.rect), Height(target.rect), &maskPixels);
    PixelImage pixels;
    if (from) {
        Span origin = DeviceSpan(from, sourceX, sourceY, width, height);
        if (!Readable(origin.rect)) return FALSE;
        pixels = ReadDevice(from, origin.rect.left, origin.rect.top, Width(origin.rect), Height(origin.rect));
        ToDestinationColours(pixels, from, IsMonochrome(from), to);
    }
    Compose(to, target, from ? &pixels : nullptr, fore, &maskPixels, back);
    return TRUE;
}

int WINAPI SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY, UINT start,
                             UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DcRecord* record = LookUpDc(dc);
    DibFormat format;
    if (!record || !bits || !ReadDibFormat(info, SIZE_MAX / 2, usage, &format)) return 0;
    // The bits hold `lines` rows from row `start` (counted from the bottom of a
    // bottom-up DIB); the source rectangle counts its y from the DIB's bottom too.
    UINT held = std::min<UINT>(lines, UINT(format.height) > start ? UINT(format.height) - start : 0);
    if (held == 0) return 0;
    DibFormat band = format;
    band.height = LONG(held);
    PixelImage rows;
    rows.width = format.width;
    rows.height = int(held);
    rows.rgb.resize(size_t(rows.width) * held);
    const BYTE* p = static_cast<const BYTE*>(bits);
    for (LONG r = 0; r < LONG(held); ++r)
        for (LONG column = 0; column < format.width; ++column)
            rows.At(int(column), int(r)) = ReadDibPixel(band, p + DibRowOffset(band, r), column);
    // rows.At(., r) is DIB row start + (held - 1 - r) from the bottom (bottom-up), or start + r from the top.
    PixelImage image;
    image.width = int(width);
    image.height = int(height);
    if (int64_t(width) * int64_t(height) > int64_t(MOST_DIB_BYTES / 4)) return 0;
    image.rgb.assign(size_t(width) * size_t(height), 0);
    std::vector<bool> present(image.rgb.size(), false);
    for (int j = 0; j < int(height); ++j) {
        // The destination row j shows the source row at DIB coordinate sourceY + (height - 1 - j)
        // from the bottom, or sourceY + j from the top of a top-down DIB.
        int64_t row = format.topDown ? int64_t(sourceY) + j - start
                                     : int64_t(held) - 1 - (int64_t(sourceY) + (int64_t(height) - 1 - j) - start);
        if (row < 0 || row >= int64_t(held)) continue;
        for (int i = 0; i < int(width); ++i) {
            int64_t column = int64_t(sourceX) + i;
            if (column < 0 || column >= format.width) continue;
            image.At(i, j) = rows.At(int(column), int(row));
            present[size_t(j) * width + size_t(i)] = true;
        }
    }
    POINT at = LogicalToDevice(record->gdi, POINT{x, y});
    // Only the rows the bits hold are drawn: the rest of the destination stays.
    int first = 0;
    while (first < image.height) {
        while (first < image.height && !present[size_t(first) * width]) ++first;
        int last = first;
        while (last < image.height && present[size_t(last) * width]) ++last;
        if (last > first) {
            PixelImage part = Cut(image, RECT{0, first, image.width, last});
            WriteDevice(record, at.x, at.y + first, part);
        }
        first = last;
    }
    return int(held);
}

int WINAPI StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                         int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DcRecord* record = LookUpDc(dc);
    if (!record) return 0;
    PixelImage image;
    DibFormat format;
    if (UsesSource(rop & 0x00FFFFFF)) {
        if (!DibImage(bits, info, usage, &image, &format)) return 0;
        // The source rectangle's y counts from the bottom of a bottom-up DIB.
        Span from = SpanOf(sourceX, sourceY, sourceWidth, sourceHeight);
        RECT part = from.rect;
        if (!Readable(part)) return 0;
        if (!format.topDown)
            part = RECT{part.left, format.height - from.rect.bottom, part.right, format.height - from.rect.top};
        PixelImage cut = Cut(image, part);
        // A bottom-up DIB's source rectangle runs upwards: a negative height there mirrors too.
        MirrorImage(cut, from.mirrorX, from.mirrorY);
        if (format.bitsPerPixel == 1 && IsMonochrome(record)) {
            for (uint32_t& rgb : cut.rgb) rgb = rgb == 0xFFFFFF ? 0xFFFFFF : 0;
        }
        Compose(record, DeviceSpan(record, x, y, width, height), &cut, rop & 0x00FFFFFF);
    } else {
        PatternBlit(record, DeviceSpan(record, x, y, width, height), rop & 0x00FFFFFF);
    }
    return std::abs(sourceHeight);
}

}   // extern "C"
