// Icons drawn into a DC (DrawIcon, DrawIconEx), the focus rectangle, and
// brushes of bitmaps (CreatePatternBrush).
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>
#include <cmath>

namespace winx {

namespace {

const int ICON_SIZE = 32;   // SM_CXICON, SM_CYICON

// The system's icons (IDI_*), drawn by winx: a window for the application, a
// red disc with a cross, a blue disc, a yellow triangle.
IconImage SystemIcon(uintptr_t id) {
    IconImage image;
    image.width = image.height = ICON_SIZE;
    // Alpha 0 everywhere: the pixels a shape below does not cover let the background through when
    // DrawIconEx blends.
    image.argb.assign(ICON_SIZE * ICON_SIZE, 0);
    auto put = [&](int x, int y, uint32_t argb) { image.argb[size_t(y) * ICON_SIZE + size_t(x)] = argb; };
    for (int y = 0; y < ICON_SIZE; ++y)
        for (int x = 0; x < ICON_SIZE; ++x) {
            // Distances run from the centre of the pixel to the middle of the icon, so columns 15
            // and 16 lie at -0.5 and 0.5 and the shapes come out symmetrical.
            double cx = x + 0.5 - 16, cy = y + 0.5 - 16, r = std::sqrt(cx * cx + cy * cy);
            switch (id) {
            case 32513:   // IDI_HAND
                // The cross is the band where |cx| and |cy| differ by less than 2.5, which follows
                // both diagonals, cut off at radius 9 inside the disc of 14. Pixel (20, 20) has cx
                // = cy = 4.5 and is white; (26, 16) has 10.5 and 0.5 and is red.
                if (r < 14) put(x, y, std::abs(std::abs(cx) - std::abs(cy)) < 2.5 && r < 9 ? 0xFFFFFFFF : 0xFFE00000);
                break;
            case 32515:   // IDI_EXCLAMATION
                // The half width grows by 0.6 a row from the tip: nothing at y = 3, and 15 at y =
                // 28, which covers columns 1 to 30.
                if (y >= 3 && y < 29 && std::abs(cx) < (y - 3) * 0.6) put(x, y, 0xFFF8D800);
                break;
            case 32514:   // IDI_QUESTION
            case 32516:   // IDI_ASTERISK
                if (r < 14) put(x, y, 0xFF2060D0);
                break;
            default:   // IDI_APPLICATION, IDI_WINLOGO
                // The title bar's rows are tested first, so the black frame runs only down the
                // sides below the bar and along the bottom.
                if (x >= 2 && x < 30 && y >= 4 && y < 28)
                    put(x, y, y < 9 ? 0xFF000080 : (x == 2 || x == 29 || y == 27) ? 0xFF000000 : 0xFFFFFFFF);
                break;
            }
        }
    return image;
}

bool IconImageOf(HICON icon, IconImage* image) {
    uintptr_t value = reinterpret_cast<uintptr_t>(icon);
    // The top 16 bits of such a handle are the kind and the low 24 the IDI_ number, so the picture
    // is drawn from the handle alone. A number SystemIcon does not know gives the application's
    // window.
    if ((value >> 48) == KIND_ICON) {
        *image = SystemIcon(value & 0xFFFFFF);
        return true;
    }
    // Other handles are looked up among the program's icons, with 32 pixels as the size wanted;
    // the image is copied, so that the caller can scale its own.
    const IconImage* found = ProgramIconImage(icon, ICON_SIZE);
    if (!found) return false;
    *image = *found;
    return true;
}

// The image scaled to width x height, nearest pixel.
IconImage Scaled(const IconImage& image, int width, int height) {
    // Otherwise each pixel takes the source pixel at x * source width / width, rounded down: from
    // 32 to 16 pixels, x = 5 reads column 10; from 32 to 48, x = 47 reads column 31, still inside
    // the source.
    if (image.width == width && image.height == height) return image;
    IconImage out;
    out.width = width;
    out.height = height;
    out.argb.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.argb[size_t(y) * size_t(width) + size_t(x)] =
                image.argb[size_t(y * image.height / height) * size_t(image.width) + size_t(x * image.width / width)];
    return out;
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// Builds the finished picture in memory: the icon is scaled, the pixels under it are fetched or
// filled in, the two are blended, and the result is written back through the DC's clipping. The
// animation step is not used.
BOOL WINAPI DrawIconEx(HDC handle, int x, int y, HICON icon, int width, int height, UINT, HBRUSH flickerFree,
                       UINT flags) {
    DcRecord* dc = LookUpDc(handle);
    IconImage image;
    if (!dc || !IconImageOf(icon, &image) || image.width <= 0) return FALSE;
    // A zero size means the system's 32 pixels with DI_DEFAULTSIZE, else the image's own size;
    // each direction is decided by itself.
    if (width == 0) width = (flags & DI_DEFAULTSIZE) ? ICON_SIZE : image.width;
    if (height == 0) height = (flags & DI_DEFAULTSIZE) ? ICON_SIZE : image.height;
    if (width < 0 || height < 0) return FALSE;
    // DI_NORMAL is DI_MASK and DI_IMAGE together. Flags with neither bit draw the whole icon, and
    // DI_IMAGE alone is blended below like DI_NORMAL.
    if (!(flags & DI_NORMAL)) flags |= DI_NORMAL;
    image = Scaled(image, width, height);
    POINT at = LogicalToDevice(dc->gdi, POINT{x, y});
    DcTarget target = TargetOf(dc);
    PixelImage pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.assign(size_t(width) * size_t(height), 0);
    // With a flicker-free brush the icon is drawn over that brush's colour, else over what is there.
    BrushRecord* brush = flickerFree ? BrushOf(flickerFree) : nullptr;
    if (brush) {
        std::fill(pixels.rgb.begin(), pixels.rgb.end(), RgbOf(PlainColour(BrushColour(dc, *brush))));
    } else {
        // The drawable's coordinates are the device point plus the target's origin, here and in
        // the write below.
        ReadDrawablePixels(target.drawable, target.x + at.x, target.y + at.y, width, height, &pixels);
    }
    for (size_t i = 0; i < pixels.rgb.size(); ++i) {
        uint32_t argb = image.argb[i], under = pixels.rgb[i];
        unsigned alpha = argb >> 24;
        if ((flags & DI_NORMAL) == DI_MASK) {
            // The mask alone: black where the icon covers, the background kept elsewhere.
            if (alpha >= 128) pixels.rgb[i] = 0;
            continue;
        }
        uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            unsigned top = (argb >> shift) & 0xFF, bottom = (under >> shift) & 0xFF;
            // Rounded to the nearest step by the 127: colour 200 over 100 at alpha 128 gives 38427
            // / 255 = 150. Alpha 255 gives the icon's colour exactly and alpha 0 the one under it.
            out |= uint32_t((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
        }
        pixels.rgb[i] = out;
    }
    std::vector<RECT> clip = ClipOf(dc, nullptr);
    // ClipOf answers in device coordinates while the pixels are written in the drawable's, so the
    // rectangles move by the target's origin.
    for (RECT& r : clip) OffsetRect(&r, target.x, target.y);
    WriteDrawablePixels(target.drawable, target.x + at.x, target.y + at.y, pixels, clip);
    return TRUE;
}

// The zero sizes together with DI_DEFAULTSIZE make this 32 by 32, whatever size the icon's image
// has.
BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

// A dotted rectangle: the pixels of its edge where x + y is even are inverted,
// as a checkered brush inverts them, so that drawing it twice takes it away.
BOOL WINAPI DrawFocusRect(HDC handle, const RECT* rect) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !rect) return FALSE;
    POINT a = LogicalToDevice(dc->gdi, POINT{rect->left, rect->top});
    POINT b = LogicalToDevice(dc->gdi, POINT{rect->right, rect->bottom});
    // A mapping mode whose y grows upwards turns the corners round on the device, so they are put
    // in order before the loops, which count upwards.
    RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
    std::vector<POINT> dots;
    auto dot = [&](LONG x, LONG y) {
        // The parity is taken from device coordinates, before the target's origin is added, so the
        // pattern does not depend on where the window lies in its drawable.
        if (((x + y) & 1) == 0) dots.push_back(POINT{x, y});
    };
    for (LONG x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        // Each edge pixel may be listed only once, since a second inversion would undo the first.
        // In a rectangle one row high the bottom row is the top row and is left out here.
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    // The corners were done with the rows, so the columns leave them out. A 3 by 3 rectangle at
    // (0, 0) ends up with just its four corners as dots.
    for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
    DcTarget target = TargetOf(dc);
    for (POINT& p : dots) {
        p.x += target.x;
        p.y += target.y;
    }
    std::vector<RECT> clip = ClipOf(dc, nullptr);
    for (RECT& c : clip) OffsetRect(&c, target.x, target.y);
    InvertDrawablePoints(target.drawable, dots, clip);
    return TRUE;
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap) {
    BitmapRecord* source = LookUpBitmap(bitmap);
    if (!source) return nullptr;
    // The brush keeps a copy, so that the program may delete its bitmap.
    PixelImage pixels;
    ReadBitmapPixels(*source, 0, 0, source->width, source->height, &pixels);
    bool monochrome = source->monochrome;
    // A monochrome pattern stays one bit deep, as GDI paints such a pattern in the DC's text and
    // background colours; other depths are kept at 32 bits.
    HBITMAP copy = CreateBitmap(source->width, source->height, 1, monochrome ? 1 : 32, nullptr);
    BitmapRecord* record = LookUpBitmap(copy);
    if (!record) return nullptr;
    WriteBitmapPixels(*record, 0, 0, pixels);
    BrushRecord brush;
    brush.style = BS_PATTERN;
    // From here the copy belongs to the brush, and the program's bitmap is no longer needed.
    brush.pattern = copy;
    return AddBrush(brush);
}

HBRUSH WINAPI CreateDIBPatternBrushPt(const void* packedDib, UINT usage) {
    DibFormat format;
    size_t header = 0;
    // In a packed DIB the bits follow the header and its colour table directly; `header` receives
    // that distance, and the bits are found with it below.
    if (!ReadDibFormat(packedDib, SIZE_MAX / 2, usage, &format, &header)) return nullptr;
    const BITMAPINFO* info = static_cast<const BITMAPINFO*>(packedDib);
    HBITMAP bitmap = CreateBitmap(format.width, format.height, 1, 32, nullptr);
    // All rows are converted into the 32 bit bitmap at once, whatever the depth of the DIB, so the
    // brush does not refer to the program's memory afterwards.
    SetDIBits(nullptr, bitmap, 0, UINT(format.height), static_cast<const BYTE*>(packedDib) + header, info, usage);
    BrushRecord brush;
    brush.style = BS_PATTERN;
    brush.pattern = bitmap;
    return AddBrush(brush);
}

}   // extern "C"
