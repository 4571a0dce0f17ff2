// The driver's part of bitmaps, blits and scrolling: pixmaps of the screen's
// depth, pixels read from and written to drawables as 0xRRGGBB values, and
// copies and fills with X's logical functions, each clipped to rectangles of
// the drawable.
#include "internal.h"

#include "gdi/bitmap.h"

#include <X11/Xutil.h>

namespace winx {

namespace {

// The colour bits of a pixel: what the logical functions may change (a
// visual of depth 32 keeps alpha beside them).
unsigned long ColourPlanes() {
    const Visual* visual = state.visual->visual;
    return visual->red_mask | visual->green_mask | visual->blue_mask;
}

// The GC of bitmap drawing, made for a drawable of the screen's depth.
GC BitmapGc(::Drawable drawable) {
    // One GC in the shared state serves the drawing functions here, so settings left by one call
    // are still there at the next. X accepts it only for drawables of the same screen and depth as
    // the one it was made for.
    if (!state.bitmapGc) {
        XGCValues values{};
        // With exposures on, XCopyArea would queue GraphicsExpose or NoExpose events for its
        // copies.
        values.graphics_exposures = False;
        values.plane_mask = ColourPlanes();
        state.bitmapGc = XCreateGC(state.display, drawable, GCGraphicsExposures | GCPlaneMask, &values);
    }
    return state.bitmapGc;
}

// The GC clipped to the rectangles (drawable coordinates); false when nothing is left.
bool ClipGc(GC gc, const std::vector<RECT>& clip) {
    std::vector<XRectangle> rects;
    for (const RECT& r : clip) {
        // Skipping these also keeps a negative size out of the unsigned casts below, where a width
        // of -1 would become 65535.
        if (r.right <= r.left || r.bottom <= r.top) continue;
        rects.push_back(XRectangle{short(r.left), short(r.top), (unsigned short)(r.right - r.left),
                                   (unsigned short)(r.bottom - r.top)});
    }
    // An empty list therefore means draw nothing, not draw unclipped, and the GC keeps its earlier
    // clip.
    if (rects.empty()) return false;
    XSetClipRectangles(state.display, gc, 0, 0, rects.data(), int(rects.size()), Unsorted);
    return true;
}

// Where a channel sits in a pixel and its largest value: a mask of 0x7E0 with a shift of 5 gives a
// max of 63.
struct ChannelShape {
    int shift;
    unsigned long max;
};

ChannelShape ShapeOf(unsigned long mask) {
    int shift = MaskShift(mask);
    return ChannelShape{shift, mask >> shift};
}

// Scales each channel to 0..255, rounding down, and packs red first. With a red mask of 0xF800,
// pixel 0x8000 holds red 16 of 31, and 16 * 255 / 31 = 131, so the result is 0x830000. Bits
// outside the three masks are dropped.
uint32_t RgbOfPixel(unsigned long pixel) {
    const Visual* visual = state.visual->visual;
    uint32_t rgb = 0;
    for (unsigned long mask : {visual->red_mask, visual->green_mask, visual->blue_mask}) {
        ChannelShape shape = ShapeOf(mask);
        // A visual with an empty mask would otherwise divide by zero; that channel reads as 0.
        unsigned long value = shape.max ? ((pixel & mask) >> shape.shift) * 255 / shape.max : 0;
        rgb = rgb << 8 | uint32_t(value);
    }
    return rgb;
}

}   // namespace

unsigned long PixelOfRgb(uint32_t rgb) {
    return PixelOf(Colour{(unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb});
}

::Pixmap CreateBitmapPixmap(int width, int height) {
    ::Pixmap pixmap = XCreatePixmap(state.display, state.root, unsigned(std::max(width, 1)),
                                    unsigned(std::max(height, 1)), unsigned(state.visual->depth));
    // The shared GC may still carry the clip of an earlier drawing, which would leave parts of the
    // new pixmap unfilled.
    GC gc = BitmapGc(pixmap);
    XSetClipMask(state.display, gc, None);
    XSetFunction(state.display, gc, GXcopy);
    XSetForeground(state.display, gc, 0);
    // A new pixmap is black in every plane.
    XSetPlaneMask(state.display, gc, AllPlanes);
    XFillRectangle(state.display, pixmap, gc, 0, 0, unsigned(std::max(width, 1)), unsigned(std::max(height, 1)));
    // Later logical functions rely on this narrower mask to leave the alpha bits alone.
    XSetPlaneMask(state.display, gc, ColourPlanes());
    return pixmap;
}

void FreeBitmapPixmap(::Pixmap pixmap) {
    if (pixmap && state.display) XFreePixmap(state.display, pixmap);
}

// The image is sized and zeroed before anything can fail, so on false the caller still holds a
// black image of the requested size, with negative sizes taken as 0.
bool ReadDrawablePixels(::Drawable drawable, int x, int y, int width, int height, PixelImage* image) {
    image->width = std::max(width, 0);
    image->height = std::max(height, 0);
    image->rgb.assign(size_t(image->width) * size_t(image->height), 0);
    if (!drawable || width <= 0 || height <= 0) return false;
    // A window's part off the screen cannot be read: X refuses the request.
    TrapXErrors();
    XImage* got = XGetImage(state.display, drawable, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    int error = UntrapXErrors();
    if (!got || error) {
        if (got) XDestroyImage(got);
        return false;
    }
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) image->At(column, row) = RgbOfPixel(XGetPixel(got, column, row));
    XDestroyImage(got);
    return true;
}

void WriteDrawablePixels(::Drawable drawable, int x, int y, const PixelImage& image, const std::vector<RECT>& clip) {
    if (!drawable || image.width <= 0 || image.height <= 0) return;
    GC gc = BitmapGc(drawable);
    if (!ClipGc(gc, clip)) return;
    XSetFunction(state.display, gc, GXcopy);
    // With no data and a line length of 0, Xlib works out bytes_per_line itself, and the buffer is
    // then allocated to match.
    XImage* put = XCreateImage(state.display, state.visual->visual, unsigned(state.visual->depth), ZPixmap, 0, nullptr,
                               unsigned(image.width), unsigned(image.height), 32, 0);
    if (!put) return;
    // The buffer must come from malloc, because XDestroyImage releases it with free.
    put->data = static_cast<char*>(malloc(size_t(put->bytes_per_line) * size_t(image.height)));
    if (!put->data) {
        XDestroyImage(put);
        return;
    }
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            XPutPixel(put, column, row, PixelOfRgb(image.At(column, row)));
    XPutImage(state.display, drawable, gc, put, 0, 0, x, y, unsigned(image.width), unsigned(image.height));
    XDestroyImage(put);   // frees the data too
}

// The clip limits only the destination. Both drawables may be the same, as in scrolling, since
// XCopyArea handles overlapping areas.
void CopyDrawableArea(::Drawable from, int fromX, int fromY, int width, int height, ::Drawable to, int toX, int toY,
                      int function, const std::vector<RECT>& clip) {
    if (!from || !to || width <= 0 || height <= 0) return;
    GC gc = BitmapGc(to);
    if (!ClipGc(gc, clip)) return;
    XSetFunction(state.display, gc, function);
    XCopyArea(state.display, from, to, gc, fromX, fromY, unsigned(width), unsigned(height), toX, toY);
    // Back to plain copying, so that the function doesn't carry over to the GC's next user.
    XSetFunction(state.display, gc, GXcopy);
}

void FillDrawableArea(::Drawable to, const RECT& area, uint32_t rgb, int function, const std::vector<RECT>& clip) {
    if (!to || area.right <= area.left || area.bottom <= area.top) return;
    GC gc = BitmapGc(to);
    if (!ClipGc(gc, clip)) return;
    XSetFunction(state.display, gc, function);
    XSetForeground(state.display, gc, PixelOfRgb(rgb));
    XFillRectangle(state.display, to, gc, area.left, area.top, unsigned(area.right - area.left),
                   unsigned(area.bottom - area.top));
    XSetFunction(state.display, gc, GXcopy);
}

// GXinvert ignores the foreground and flips the colour bits already there, so a second call with
// the same points and clip restores the picture.
void InvertDrawablePoints(::Drawable to, const std::vector<POINT>& points, const std::vector<RECT>& clip) {
    if (!to || points.empty()) return;
    GC gc = BitmapGc(to);
    if (!ClipGc(gc, clip)) return;
    std::vector<XPoint> xpoints;
    for (const POINT& p : points) xpoints.push_back(XPoint{short(p.x), short(p.y)});
    XSetFunction(state.display, gc, GXinvert);
    XDrawPoints(state.display, to, gc, xpoints.data(), int(xpoints.size()), CoordModeOrigin);
    XSetFunction(state.display, gc, GXcopy);
}

// Sends the requests Xlib has buffered, without waiting for the server to carry them out.
void FlushDrawing() {
    if (state.display) XFlush(state.display);
}

}   // namespace winx
