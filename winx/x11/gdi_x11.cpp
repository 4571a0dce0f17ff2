// The driver's part of GDI drawing: Xlib calls on the DC's target (a window's
// client or whole X window, the root window, a memory DC's pixmap), in device
// coordinates, with the DC's ROP2 as the GC function, its clip as the GC's
// clip rectangles, hatch brushes as 8 x 8 stipples aligned to the brush origin
// and dashed pens as X dashes (in the background colour between the dashes
// when the background mode is OPAQUE).
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>
#include <cmath>

namespace winx {

namespace {

// The hatch patterns, one byte per row, the lowest bit leftmost.
const unsigned char HATCHES[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},   // HS_HORIZONTAL
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10},   // HS_VERTICAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},   // HS_FDIAGONAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},   // HS_BDIAGONAL
    {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10},   // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},   // HS_DIAGCROSS
};

// Dash and gap lengths of the cosmetic pen styles, in pixels.
const char DASH[] = {18, 6};
const char DOT[] = {3, 3};
const char DASH_DOT[] = {9, 6, 3, 6};
const char DASH_DOT_DOT[] = {9, 3, 3, 3, 3, 3};
const char ALTERNATE_DOTS[] = {1, 1};

// The X function of each R2_ code (R2_BLACK is 1).
const int FUNCTIONS[16] = {
    GXclear, GXnor,   GXandInverted, GXcopyInverted, GXandReverse, GXinvert,    GXxor, GXnand,
    GXand,   GXequiv, GXnoop,        GXorInverted,   GXcopy,       GXorReverse, GXor,  GXset,
};

struct Drawing {
    DcTarget target;
    GC gc = nullptr;
    bool ok = false;
    RECT bounds{};   // the clip's bounding box, device coordinates
};

unsigned long PixelOfColour(COLORREF colour) {
    return PixelOf(Colour{GetRValue(colour), GetGValue(colour), GetBValue(colour)});
}

Pixmap HatchStipple(int hatch) {
    ::Pixmap& stipple = state.gdi.hatchStipples[hatch];
    if (!stipple)
        stipple = XCreateBitmapFromData(state.display, state.root, reinterpret_cast<const char*>(HATCHES[hatch]), 8, 8);
    return stipple;
}

const char* DashesOf(int style, int* count) {
    switch (style) {
    case PS_DASH: *count = 2; return DASH;
    case PS_DOT: *count = 2; return DOT;
    case PS_DASHDOT: *count = 4; return DASH_DOT;
    case PS_DASHDOTDOT: *count = 6; return DASH_DOT_DOT;
    case PS_ALTERNATE: *count = 2; return ALTERNATE_DOTS;
    default: *count = 0; return nullptr;
    }
}

short Clamp16(long value) { return short(std::clamp<long>(value, -32768, 32767)); }

// The GC set up for the DC: function, plane mask and clip; `ok` false when
// there is nothing to draw into or everything is clipped away.
Drawing Begin(DcRecord* dc, int rop2) {
    Drawing drawing;
    drawing.target = TargetOf(dc);
    if (!drawing.target.drawable || !state.display) return drawing;
    if (!state.gdi.gc) {
        Pixmap scratch = XCreatePixmap(state.display, state.root, 1, 1, unsigned(state.visual->depth));
        state.gdi.gc = XCreateGC(state.display, scratch, 0, nullptr);
        XFreePixmap(state.display, scratch);
    }
    GC gc = drawing.gc = state.gdi.gc;
    // The root window may have another depth than winx's windows: not drawn into then.
    if (drawing.target.drawable == state.root && DefaultDepth(state.display, state.screen) != state.visual->depth)
        return drawing;
    XSetFunction(state.display, gc, FUNCTIONS[std::clamp(rop2, 1, 16) - 1]);
    const Visual* visual = state.visual->visual;
    XSetPlaneMask(state.display, gc, visual->red_mask | visual->green_mask | visual->blue_mask);
    std::vector<RECT> clip = ClipOf(dc, nullptr);
    if (clip.empty()) return drawing;
    drawing.bounds = clip.front();
    for (const RECT& r : clip) {
        drawing.bounds.left = std::min(drawing.bounds.left, r.left);
        drawing.bounds.top = std::min(drawing.bounds.top, r.top);
        drawing.bounds.right = std::max(drawing.bounds.right, r.right);
        drawing.bounds.bottom = std::max(drawing.bounds.bottom, r.bottom);
    }
    std::vector<XRectangle> rects;
    for (const RECT& r : clip)
        rects.push_back(XRectangle{Clamp16(r.left), Clamp16(r.top),
                                   (unsigned short)std::min<long>(long(r.right) - r.left, 65535),
                                   (unsigned short)std::min<long>(long(r.bottom) - r.top, 65535)});
    XSetClipRectangles(state.display, gc, drawing.target.x, drawing.target.y, rects.data(), int(rects.size()),
                       Unsorted);
    XSetFillStyle(state.display, gc, FillSolid);
    XSetSubwindowMode(state.display, gc, drawing.target.overChildren ? IncludeInferiors : ClipByChildren);
    drawing.ok = true;
    return drawing;
}

XPoint ToX(const Drawing& drawing, POINT point) {
    return XPoint{Clamp16(long(point.x) + drawing.target.x), Clamp16(long(point.y) + drawing.target.y)};
}

// The GC's fill for a brush; false for the null brush.
bool SetBrush(DcRecord* dc, const Drawing& drawing, const BrushRecord& brush) {
    if (IsNullBrush(brush)) return false;
    XSetForeground(state.display, drawing.gc, PixelOfColour(BrushColour(dc, brush)));
    if (brush.style == BS_HATCHED) {
        XSetStipple(state.display, drawing.gc, HatchStipple(std::clamp(brush.hatch, 0, 5)));
        XSetTSOrigin(state.display, drawing.gc, drawing.target.x + dc->gdi.brushOrigin.x,
                     drawing.target.y + dc->gdi.brushOrigin.y);
        if (dc->gdi.backgroundMode == OPAQUE) {
            XSetBackground(state.display, drawing.gc, PixelOfColour(PlainColour(dc->gdi.backgroundColour)));
            XSetFillStyle(state.display, drawing.gc, FillOpaqueStippled);
        } else {
            XSetFillStyle(state.display, drawing.gc, FillStippled);
        }
    } else if (::Pixmap tile = brush.style == BS_PATTERN ? PatternTile(dc, brush) : 0) {
        XSetTile(state.display, drawing.gc, tile);
        XSetTSOrigin(state.display, drawing.gc, drawing.target.x + dc->gdi.brushOrigin.x,
                     drawing.target.y + dc->gdi.brushOrigin.y);
        XSetFillStyle(state.display, drawing.gc, FillTiled);
    } else {
        XSetFillStyle(state.display, drawing.gc, FillSolid);
    }
    return true;
}

// The GC's line for a pen; false for the null pen.
bool SetPen(DcRecord* dc, const Drawing& drawing, const DevicePen& pen, bool openLine) {
    if (!pen.visible) return false;
    XSetForeground(state.display, drawing.gc, PixelOfColour(pen.colour));
    XSetFillStyle(state.display, drawing.gc, FillSolid);
    int count = 0;
    const char* dashes = DashesOf(pen.style, &count);
    int lineStyle = LineSolid;
    if (dashes) {
        XSetDashes(state.display, drawing.gc, 0, dashes, count);
        if (dc->gdi.backgroundMode == OPAQUE) {
            XSetBackground(state.display, drawing.gc, PixelOfColour(PlainColour(dc->gdi.backgroundColour)));
            lineStyle = LineDoubleDash;
        } else {
            lineStyle = LineOnOffDash;
        }
    }
    int cap = pen.width == 0   ? (openLine ? CapNotLast : CapButt)
              : pen.squareCaps ? CapProjecting
              : pen.flatCaps   ? CapButt
                               : CapRound;
    int join = pen.bevelJoin ? JoinBevel : pen.miterJoin ? JoinMiter : JoinRound;
    XSetLineAttributes(state.display, drawing.gc, unsigned(pen.width), lineStyle, cap, join);
    return true;
}

void End(const Drawing& drawing) {
    if (!drawing.gc) return;
    XSetClipMask(state.display, drawing.gc, None);
    XSetFunction(state.display, drawing.gc, GXcopy);
    XSetFillStyle(state.display, drawing.gc, FillSolid);
}

}   // namespace

DevicePen DevicePenOf(DcRecord* dc) {
    const PenRecord& record = *SelectedPen(dc);
    DevicePen pen{};
    int style = int(record.style & PS_STYLE_MASK);
    bool geometric = (record.style & PS_TYPE_MASK) == PS_GEOMETRIC;
    pen.visible = style != PS_NULL;
    pen.colour = PenColour(dc, record);
    // Widths are logical units; a cosmetic pen is always one pixel.
    int width = record.extended && !geometric ? 1 : LogicalWidthToDevice(dc->gdi, record.width);
    pen.width = width <= 1 ? 0 : width;
    // Dashes are a one pixel pen's; wider pens draw solid. A cosmetic pen's own
    // style counts in units of three pixels, as Windows draws them.
    bool dashed = (style >= PS_DASH && style <= PS_DASHDOTDOT) || style == PS_ALTERNATE ||
                  (style == PS_USERSTYLE && !record.userStyle.empty());
    pen.style = pen.width == 0 && dashed ? style : PS_SOLID;
    if (pen.style == PS_USERSTYLE) {
        for (DWORD length : record.userStyle) pen.dashes.push_back(int(std::min<DWORD>(length, 1 << 20)) * 3);
    } else {
        int count = 0;
        const char* dashes = DashesOf(pen.style, &count);
        pen.dashes.assign(dashes, dashes + count);
    }
    // An odd number of lengths takes turns: a dash's length is a gap's the next time round.
    if (pen.dashes.size() % 2) pen.dashes.insert(pen.dashes.end(), pen.dashes.begin(), pen.dashes.end());
    // A style of no length at all is solid.
    int period = 0;
    for (int length : pen.dashes) period += length;
    if (period == 0) pen.dashes.clear();
    pen.insideFrame = style == PS_INSIDEFRAME;
    if (record.extended && geometric) {
        pen.squareCaps = (record.style & PS_ENDCAP_MASK) == PS_ENDCAP_SQUARE;
        pen.flatCaps = (record.style & PS_ENDCAP_MASK) == PS_ENDCAP_FLAT;
        pen.bevelJoin = (record.style & PS_JOIN_MASK) == PS_JOIN_BEVEL;
        pen.miterJoin = (record.style & PS_JOIN_MASK) == PS_JOIN_MITER;
    }
    return pen;
}

void FillDeviceRects(DcRecord* dc, const BrushRecord& brush, const RECT* rects, int count, int rop2) {
    Drawing drawing = Begin(dc, rop2);
    if (drawing.ok && SetBrush(dc, drawing, brush)) {
        std::vector<XRectangle> xrects;
        for (int i = 0; i < count; ++i) {
            const RECT& r = rects[i];
            if (r.right <= r.left || r.bottom <= r.top) continue;
            XPoint at = ToX(drawing, POINT{r.left, r.top});
            xrects.push_back(XRectangle{at.x, at.y, (unsigned short)std::min<long>(long(r.right) - r.left, 65535),
                                        (unsigned short)std::min<long>(long(r.bottom) - r.top, 65535)});
        }
        if (!xrects.empty())
            XFillRectangles(state.display, drawing.target.drawable, drawing.gc, xrects.data(), int(xrects.size()));
    }
    End(drawing);
}

void FillDevicePolygon(DcRecord* dc, const BrushRecord& brush, const POINT* points, int count, int fillMode) {
    FillDevicePolyPolygon(dc, brush, points, &count, 1, fillMode);
}

// Several polygons filled as one: each is reached from the first point and left
// back to it along the same edge, so the connecting edges cancel out.
void FillDevicePolyPolygon(DcRecord* dc, const BrushRecord& brush, const POINT* points, const INT* counts, int polygons,
                           int fillMode) {
    Drawing drawing = Begin(dc, dc->gdi.rop2);
    if (drawing.ok && SetBrush(dc, drawing, brush)) {
        std::vector<XPoint> xpoints;
        const POINT* at = points;
        XPoint anchor = ToX(drawing, points[0]);
        for (int p = 0; p < polygons; ++p) {
            int n = counts[p];
            if (n >= 2) {
                if (p > 0) xpoints.push_back(anchor);
                for (int i = 0; i < n; ++i) xpoints.push_back(ToX(drawing, at[i]));
                xpoints.push_back(ToX(drawing, at[0]));
                if (p > 0) xpoints.push_back(anchor);
            }
            at += std::max(n, 0);
        }
        XSetFillRule(state.display, drawing.gc, fillMode == WINDING ? WindingRule : EvenOddRule);
        if (xpoints.size() >= 3)
            XFillPolygon(state.display, drawing.target.drawable, drawing.gc, xpoints.data(), int(xpoints.size()),
                         Complex, CoordModeOrigin);
        XSetFillRule(state.display, drawing.gc, EvenOddRule);
    }
    End(drawing);
}

namespace {

// The pixels of a one pixel line from `from` to `to`, without `to`: one per step
// along the longer axis, the other coordinate rounded to the nearest pixel and a
// tie to the smaller one. Only the steps that land inside `bounds` (and a pixel
// around) are made; each comes with its step's number, counted on from `first`.
struct LinePixel {
    POINT at;
    int64_t step;
};

void LinePixels(POINT from, POINT to, const RECT& bounds, int64_t first, std::vector<LinePixel>& out) {
    int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
    int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) return;
    // The steps whose pixel can lie inside the bounds, from each axis in turn.
    double low = 0, high = double(steps);
    auto limit = [&](int64_t start, int64_t delta, LONG lo, LONG hi) {
        if (delta == 0) {
            if (start < lo - 1 || start > hi + 1) high = -1;
            return;
        }
        double a = double(lo - 1 - start) * double(steps) / double(delta);
        double b = double(hi + 1 - start) * double(steps) / double(delta);
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
    };
    limit(from.x, dx, bounds.left, bounds.right);
    limit(from.y, dy, bounds.top, bounds.bottom);
    if (high < low) return;
    int64_t begin = std::max<int64_t>(0, int64_t(std::floor(low)) - 1);
    int64_t end = std::min<int64_t>(steps, int64_t(std::ceil(high)) + 1);
    auto ceilDiv = [](__int128 num, __int128 den) {
        return int64_t(num >= 0 ? (num + den - 1) / den : -((-num) / den));
    };
    for (int64_t i = begin; i < end; ++i) {
        // from + delta * i / steps, rounded half down: ceil(delta * i / steps - 1/2).
        int64_t x = from.x + ceilDiv(__int128(2) * dx * i - steps, __int128(2) * steps);
        int64_t y = from.y + ceilDiv(__int128(2) * dy * i - steps, __int128(2) * steps);
        out.push_back(LinePixel{POINT{LONG(x), LONG(y)}, first + i});
    }
}

// Whether the pixel at `step` along a dashed line is in a dash (not a gap).
bool InDash(const std::vector<int>& dashes, int64_t step) {
    int64_t period = 0;
    for (int length : dashes) period += length;
    int64_t at = step % period;
    for (size_t i = 0; i < dashes.size(); ++i) {
        if (at < dashes[i]) return i % 2 == 0;
        at -= dashes[i];
    }
    return true;
}

}   // namespace

void StrokeDeviceLines(DcRecord* dc, const DevicePen& pen, const POINT* points, int count, bool closed) {
    if (count < 1) return;
    Drawing drawing = Begin(dc, dc->gdi.rop2);
    if (drawing.ok && pen.visible && pen.width == 0) {
        // One pixel pens are drawn pixel by pixel, as Windows places them; the
        // dashes run on over the corners of one call.
        std::vector<LinePixel> pixels;
        int64_t step = 0;
        int segments = closed && count > 1 ? count : count - 1;
        for (int i = 0; i < segments; ++i) {
            POINT from = points[i], to = points[(i + 1) % count];
            LinePixels(from, to, drawing.bounds, step, pixels);
            step += std::max(std::llabs(int64_t(to.x) - from.x), std::llabs(int64_t(to.y) - from.y));
        }
        std::vector<XPoint> on, off;
        for (const LinePixel& p : pixels)
            (pen.dashes.empty() || InDash(pen.dashes, p.step) ? on : off).push_back(ToX(drawing, p.at));
        XSetFillStyle(state.display, drawing.gc, FillSolid);
        XSetForeground(state.display, drawing.gc, PixelOfColour(pen.colour));
        if (!on.empty())
            XDrawPoints(state.display, drawing.target.drawable, drawing.gc, on.data(), int(on.size()), CoordModeOrigin);
        if (!off.empty() && dc->gdi.backgroundMode == OPAQUE) {
            XSetForeground(state.display, drawing.gc, PixelOfColour(PlainColour(dc->gdi.backgroundColour)));
            XDrawPoints(state.display, drawing.target.drawable, drawing.gc, off.data(), int(off.size()),
                        CoordModeOrigin);
        }
    } else if (drawing.ok && SetPen(dc, drawing, pen, !closed)) {
        std::vector<XPoint> xpoints;
        for (int i = 0; i < count; ++i) xpoints.push_back(ToX(drawing, points[i]));
        if (closed) xpoints.push_back(xpoints.front());
        if (xpoints.size() >= 2)
            XDrawLines(state.display, drawing.target.drawable, drawing.gc, xpoints.data(), int(xpoints.size()),
                       CoordModeOrigin);
    }
    End(drawing);
}

void FillDeviceArc(DcRecord* dc, const BrushRecord& brush, const RECT& box, int start, int extent, ArcFill fill) {
    Drawing drawing = Begin(dc, dc->gdi.rop2);
    if (drawing.ok && SetBrush(dc, drawing, brush) && box.right > box.left && box.bottom > box.top) {
        XSetArcMode(state.display, drawing.gc, fill == ArcFill::Chord ? ArcChord : ArcPieSlice);
        XPoint at = ToX(drawing, POINT{box.left, box.top});
        XFillArc(state.display, drawing.target.drawable, drawing.gc, at.x, at.y,
                 unsigned(std::min<long>(long(box.right) - box.left, 65535)),
                 unsigned(std::min<long>(long(box.bottom) - box.top, 65535)), start, extent);
        XSetArcMode(state.display, drawing.gc, ArcPieSlice);
    }
    End(drawing);
}

void StrokeDeviceArc(DcRecord* dc, const DevicePen& pen, const RECT& box, int start, int extent) {
    Drawing drawing = Begin(dc, dc->gdi.rop2);
    if (drawing.ok && SetPen(dc, drawing, pen, false) && box.right >= box.left && box.bottom >= box.top) {
        XPoint at = ToX(drawing, POINT{box.left, box.top});
        XDrawArc(state.display, drawing.target.drawable, drawing.gc, at.x, at.y,
                 unsigned(std::min<long>(long(box.right) - box.left, 65535)),
                 unsigned(std::min<long>(long(box.bottom) - box.top, 65535)), start, extent);
    }
    End(drawing);
}

void InvertDeviceRect(DcRecord* dc, const RECT& rect) {
    Drawing drawing = Begin(dc, R2_NOT);
    if (drawing.ok && rect.right > rect.left && rect.bottom > rect.top) {
        XPoint at = ToX(drawing, POINT{rect.left, rect.top});
        XFillRectangle(state.display, drawing.target.drawable, drawing.gc, at.x, at.y,
                       unsigned(std::min<long>(long(rect.right) - rect.left, 65535)),
                       unsigned(std::min<long>(long(rect.bottom) - rect.top, 65535)));
    }
    End(drawing);
}

void SetDevicePixel(DcRecord* dc, int x, int y, COLORREF colour) {
    Drawing drawing = Begin(dc, R2_COPYPEN);
    if (drawing.ok) {
        XSetForeground(state.display, drawing.gc, PixelOfColour(colour));
        XPoint at = ToX(drawing, POINT{x, y});
        XDrawPoint(state.display, drawing.target.drawable, drawing.gc, at.x, at.y);
    }
    End(drawing);
}

void SetDevicePixels(DcRecord* dc, COLORREF colour, const std::vector<POINT>& pixels) {
    Drawing drawing = Begin(dc, dc->gdi.rop2);
    if (drawing.ok && !pixels.empty()) {
        std::vector<XPoint> points;
        for (const POINT& p : pixels) points.push_back(ToX(drawing, p));
        XSetForeground(state.display, drawing.gc, PixelOfColour(colour));
        XDrawPoints(state.display, drawing.target.drawable, drawing.gc, points.data(), int(points.size()),
                    CoordModeOrigin);
    }
    End(drawing);
}

COLORREF GetDevicePixel(DcRecord* dc, int x, int y) {
    DcTarget target = TargetOf(dc);
    if (!target.drawable || x < 0 || y < 0 || x >= target.width || y >= target.height) return CLR_INVALID;
    bool unclipped = true;
    std::vector<RECT> clip = ClipOf(dc, &unclipped);
    bool inside = std::any_of(clip.begin(), clip.end(),
                              [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
    if (!inside) return CLR_INVALID;
    // Reading a part of a window that is not on the screen is an X error: no colour then.
    TrapXErrors();
    XImage* image = XGetImage(state.display, target.drawable, target.x + x, target.y + y, 1, 1, AllPlanes, ZPixmap);
    int error = UntrapXErrors();
    if (!image || error) {
        if (image) XDestroyImage(image);
        return CLR_INVALID;
    }
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    const Visual* visual = state.visual->visual;
    auto channel = [&](unsigned long mask) -> unsigned {
        if (!mask) return 0;
        unsigned long max = mask >> MaskShift(mask);
        return unsigned(((pixel & mask) >> MaskShift(mask)) * 255 / max);
    };
    return RGB(channel(visual->red_mask), channel(visual->green_mask), channel(visual->blue_mask));
}

int DisplayBitsPerPixel() {
    int depth = state.visual->depth;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(state.display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    if (formats) XFree(formats);
    return bits;
}

}   // namespace winx
