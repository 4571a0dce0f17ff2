// Lines, curves and shapes in logical coordinates, drawn with the selected pen
// and brush at Windows' pixel rules: a one pixel line leaves out its last pixel;
// Rectangle, Ellipse and their kind cover the box less its right column and
// bottom row, the pen on the box's edge (inside it for PS_INSIDEFRAME) and the
// brush inside; a shape without a pen fills the box less that column and row
// (an ellipse its whole box). Arcs run counter-clockwise on the screen from the
// radial through the start point to the radial through the end point, unless
// SetArcDirection says clockwise.
#include "internal.h"

#include <algorithm>
#include <cmath>

namespace winx {

namespace {

const double PI = 3.14159265358979323846;

POINT ToDevice(DcRecord* dc, int x, int y) { return LogicalToDevice(dc->gdi, POINT{x, y}); }

// A box given by two logical corners, in device coordinates with left <= right, top <= bottom.
RECT DeviceBox(DcRecord* dc, int left, int top, int right, int bottom) {
    POINT a = ToDevice(dc, left, top), b = ToDevice(dc, right, bottom);
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// PS_INSIDEFRAME keeps a wide pen inside the box: the box the pen's middle runs on.
RECT FrameBox(const DevicePen& pen, RECT box) {
    if (!pen.insideFrame || pen.width <= 1) return box;
    int w = pen.width;
    box.left += w / 2;
    box.top += w / 2;
    box.right -= (w - 1) / 2;
    box.bottom -= (w - 1) / 2;
    if (box.right < box.left) box.right = box.left;
    if (box.bottom < box.top) box.bottom = box.top;
    return box;
}

std::vector<POINT> ToDevicePoints(DcRecord* dc, const POINT* points, size_t count) {
    std::vector<POINT> out(count);
    for (size_t i = 0; i < count; ++i) out[i] = LogicalToDevice(dc->gdi, points[i]);
    return out;
}

void Stroke(DcRecord* dc, const std::vector<POINT>& points, bool closed) {
    DevicePen pen = DevicePenOf(dc);
    if (pen.visible) StrokeDeviceLines(dc, pen, points.data(), int(points.size()), closed);
}

// The cubic Bezier curve from p0 to p3 as line points (p0 left out), each piece
// within a quarter pixel of the curve.
void Flatten(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, int depth,
             std::vector<POINT>& out) {
    double dx = x3 - x0, dy = y3 - y0;
    double length = std::hypot(dx, dy);
    auto distance = [&](double x, double y) {
        return length > 0 ? std::fabs((x - x0) * dy - (y - y0) * dx) / length : std::hypot(x - x0, y - y0);
    };
    if (depth >= 16 || (distance(x1, y1) <= 0.25 && distance(x2, y2) <= 0.25)) {
        out.push_back(POINT{LONG(std::lround(x3)), LONG(std::lround(y3))});
        return;
    }
    double ax = (x0 + x1) / 2, ay = (y0 + y1) / 2, bx = (x1 + x2) / 2, by = (y1 + y2) / 2;
    double cx = (x2 + x3) / 2, cy = (y2 + y3) / 2;
    double abx = (ax + bx) / 2, aby = (ay + by) / 2, bcx = (bx + cx) / 2, bcy = (by + cy) / 2;
    double mx = (abx + bcx) / 2, my = (aby + bcy) / 2;
    Flatten(x0, y0, ax, ay, abx, aby, mx, my, depth + 1, out);
    Flatten(mx, my, bcx, bcy, cx, cy, x3, y3, depth + 1, out);
}

// Device points of Bezier curves starting at `start`: the start, then the line
// points of each curve of three more points.
std::vector<POINT> BezierPoints(POINT start, const std::vector<POINT>& controls) {
    std::vector<POINT> out{start};
    POINT from = start;
    for (size_t i = 0; i + 2 < controls.size(); i += 3) {
        Flatten(from.x, from.y, controls[i].x, controls[i].y, controls[i + 1].x, controls[i + 1].y, controls[i + 2].x,
                controls[i + 2].y, 0, out);
        from = controls[i + 2];
    }
    return out;
}

// The arc of the ellipse drawn in `box` (the pen's path) between two radials, as
// X's angles (64ths of a degree, counter-clockwise from three o'clock, on the
// ellipse's own circle) and its two end points.
struct ArcSpan {
    int start, extent;
    POINT from, to;
};

ArcSpan SpanOf(DcRecord* dc, const RECT& box, POINT start, POINT end) {
    double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
    double a = (double(box.right) - box.left) / 2, b = (double(box.bottom) - box.top) / 2;
    auto angle = [&](POINT p) {
        double t = std::atan2(-(p.y - cy) * a, (p.x - cx) * b);
        return t < 0 ? t + 2 * PI : t;
    };
    double t0 = angle(start), t1 = angle(end);
    double sweep = dc->gdi.arcDirection == AD_CLOCKWISE ? -(t0 - t1) : t1 - t0;
    if (dc->gdi.arcDirection == AD_CLOCKWISE) {
        if (sweep >= 0) sweep -= 2 * PI;
    } else if (sweep <= 0) {
        sweep += 2 * PI;
    }
    auto on = [&](double t) {
        return POINT{LONG(std::lround(cx + a * std::cos(t))), LONG(std::lround(cy - b * std::sin(t)))};
    };
    ArcSpan span;
    span.start = int(std::lround(t0 * 180 / PI * 64));
    span.extent = int(std::lround(sweep * 180 / PI * 64));
    span.from = on(t0);
    span.to = on(t0 + sweep);
    return span;
}

// The path box of an ellipse shape: the box less its right column and bottom row.
RECT PathBox(const RECT& box) {
    return RECT{box.left, box.top, std::max(box.left, box.right - 1), std::max(box.top, box.bottom - 1)};
}

// The rows of pixels of the ellipse drawn in the pixel box [left, right] x
// [top, bottom] (inclusive), one rectangle a row, as Windows fills it: the pixel
// centres within an ellipse a little inside the box's outer edges.
// Only the rows from `firstRow` to `lastRow` are made.
std::vector<RECT> EllipseSpans(const RECT& box, LONG firstRow, LONG lastRow) {
    std::vector<RECT> spans;
    const double INSET = 0.2;   // of a pixel, on each axis
    double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
    double a = (double(box.right) - box.left + 1 - INSET) / 2, b = (double(box.bottom) - box.top + 1 - INSET) / 2;
    if (box.right < box.left || box.bottom < box.top || a <= 0 || b <= 0) return spans;
    for (LONG y = std::max(box.top, firstRow); y <= std::min(box.bottom, lastRow); ++y) {
        double dy = (y - cy) / b;
        if (dy * dy > 1) continue;
        double half = a * std::sqrt(1 - dy * dy);
        LONG from = LONG(std::clamp(std::ceil(cx - half - 1e-9), -2e9, 2e9));
        LONG to = LONG(std::clamp(std::floor(cx + half + 1e-9), -2e9, 2e9));
        if (from <= to) spans.push_back(RECT{from, y, to + 1, y + 1});
    }
    return spans;
}

// The pixels of rows of spans (one a row, top to bottom, rows next to each
// other) split into those with a side on the outside, and the rest.
void SplitEdge(const std::vector<RECT>& spans, std::vector<RECT>* inside, std::vector<POINT>* edge) {
    for (size_t i = 0; i < spans.size(); ++i) {
        const RECT& row = spans[i];
        bool hasAbove = i > 0 && spans[i - 1].top == row.top - 1;
        bool hasBelow = i + 1 < spans.size() && spans[i + 1].top == row.top + 1;
        LONG from = row.left + 1, to = row.right - 1;   // [from, to) may be inside
        if (hasAbove && hasBelow) {
            from = std::max({from, spans[i - 1].left, spans[i + 1].left});
            to = std::min({to, spans[i - 1].right, spans[i + 1].right});
        } else {
            to = from;
        }
        for (LONG x = row.left; x < row.right; ++x)
            if (x < from || x >= to) edge->push_back(POINT{x, row.top});
        if (from < to) inside->push_back(RECT{from, row.top, to, row.bottom});
    }
}

enum class ArcShape { Arc, Pie, Chord };

bool DrawArcShape(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
                  ArcShape shape, ArcSpan* drawn = nullptr) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return false;
    DevicePen pen = DevicePenOf(dc);
    RECT box = FrameBox(pen, DeviceBox(dc, left, top, right, bottom));
    RECT path = PathBox(box);
    ArcSpan span = SpanOf(dc, path, ToDevice(dc, xStart, yStart), ToDevice(dc, xEnd, yEnd));
    if (drawn) *drawn = span;
    if (shape != ArcShape::Arc) {
        const BrushRecord& brush = *SelectedBrush(dc);
        FillDeviceArc(dc, brush, pen.visible ? path : box, span.start, span.extent,
                      shape == ArcShape::Pie ? ArcFill::Pie : ArcFill::Chord);
    }
    if (!pen.visible) return true;
    StrokeDeviceArc(dc, pen, path, span.start, span.extent);
    if (shape == ArcShape::Pie) {
        POINT centre{LONG((int64_t(box.left) + box.right) / 2), LONG((int64_t(box.top) + box.bottom) / 2)};
        std::vector<POINT> radii{span.to, centre, span.from};
        StrokeDeviceLines(dc, pen, radii.data(), 3, false);
    } else if (shape == ArcShape::Chord) {
        std::vector<POINT> chord{span.to, span.from};
        StrokeDeviceLines(dc, pen, chord.data(), 2, false);
    }
    return true;
}

// The rectangle's interior for a pen of `width` pixels on its path box.
RECT InteriorOf(const RECT& path, int width) {
    int w = std::max(width, 1);
    return RECT{path.left + (w - w / 2), path.top + (w - w / 2), path.right - w / 2, path.bottom - w / 2};
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// ---- Lines ---------------------------------------------------------------------------
BOOL WINAPI MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    if (previous) *previous = dc->gdi.position;
    dc->gdi.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC handle, LPPOINT position) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !position) return FALSE;
    *position = dc->gdi.position;
    return TRUE;
}

BOOL WINAPI LineTo(HDC handle, int x, int y) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    Stroke(dc, {LogicalToDevice(dc->gdi, dc->gdi.position), ToDevice(dc, x, y)}, false);
    dc->gdi.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC handle, const POINT* points, int count) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || count < 2) return FALSE;
    Stroke(dc, ToDevicePoints(dc, points, size_t(count)), false);
    return TRUE;
}

BOOL WINAPI PolylineTo(HDC handle, const POINT* points, DWORD count) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || count < 1) return FALSE;
    std::vector<POINT> line{LogicalToDevice(dc->gdi, dc->gdi.position)};
    for (DWORD i = 0; i < count; ++i) line.push_back(LogicalToDevice(dc->gdi, points[i]));
    Stroke(dc, line, false);
    dc->gdi.position = points[count - 1];
    return TRUE;
}

BOOL WINAPI PolyPolyline(HDC handle, const POINT* points, const DWORD* counts, DWORD polylines) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || !counts) return FALSE;
    for (DWORD i = 0; i < polylines; ++i)
        if (counts[i] < 2) return FALSE;
    const POINT* at = points;
    for (DWORD i = 0; i < polylines; ++i) {
        Stroke(dc, ToDevicePoints(dc, at, counts[i]), false);
        at += counts[i];
    }
    return TRUE;
}

BOOL WINAPI PolyBezier(HDC handle, const POINT* points, DWORD count) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || count < 4 || (count - 1) % 3 != 0) return FALSE;
    std::vector<POINT> device = ToDevicePoints(dc, points, count);
    POINT start = device.front();
    device.erase(device.begin());
    Stroke(dc, BezierPoints(start, device), false);
    return TRUE;
}

BOOL WINAPI PolyBezierTo(HDC handle, const POINT* points, DWORD count) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || count < 3 || count % 3 != 0) return FALSE;
    Stroke(dc, BezierPoints(LogicalToDevice(dc->gdi, dc->gdi.position), ToDevicePoints(dc, points, count)), false);
    dc->gdi.position = points[count - 1];
    return TRUE;
}

// ---- Arcs -----------------------------------------------------------------------------
BOOL WINAPI Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return DrawArcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcShape::Arc);
}

BOOL WINAPI Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return DrawArcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcShape::Pie);
}

BOOL WINAPI Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return DrawArcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcShape::Chord);
}

// A line from the current position to the arc's start, the arc, and the current
// position at the arc's end.
BOOL WINAPI ArcTo(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    DevicePen pen = DevicePenOf(dc);
    RECT path = PathBox(FrameBox(pen, DeviceBox(dc, left, top, right, bottom)));
    ArcSpan span = SpanOf(dc, path, ToDevice(dc, xStart, yStart), ToDevice(dc, xEnd, yEnd));
    Stroke(dc, {LogicalToDevice(dc->gdi, dc->gdi.position), span.from}, false);
    DrawArcShape(handle, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcShape::Arc);
    dc->gdi.position = DeviceToLogical(dc->gdi, span.to);
    return TRUE;
}

// A line from the current position to the circle's point at `start` degrees
// (counter-clockwise from three o'clock), the arc over `sweep` degrees, the
// current position at its end.
BOOL WINAPI AngleArc(HDC handle, int x, int y, DWORD radius, FLOAT start, FLOAT sweep) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || radius > 0x7FFFFFFF) return FALSE;
    double t0 = start * PI / 180, t1 = (start + sweep) * PI / 180;
    auto at = [&](double t) {
        return POINT{LONG(std::lround(x + double(radius) * std::cos(t))),
                     LONG(std::lround(y - double(radius) * std::sin(t)))};
    };
    POINT from = at(t0), to = at(t1);
    Stroke(dc, {LogicalToDevice(dc->gdi, dc->gdi.position), LogicalToDevice(dc->gdi, from)}, false);
    DevicePen pen = DevicePenOf(dc);
    if (pen.visible) {
        POINT centre = ToDevice(dc, x, y);
        int rx = LogicalWidthToDevice(dc->gdi, int(radius)), ry = LogicalHeightToDevice(dc->gdi, int(radius));
        StrokeDeviceArc(dc, pen, RECT{centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry},
                        int(std::lround(start * 64)), int(std::lround(sweep * 64)));
    }
    dc->gdi.position = to;
    return TRUE;
}

// ---- Shapes ----------------------------------------------------------------------------
BOOL WINAPI Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    DevicePen pen = DevicePenOf(dc);
    RECT box = FrameBox(pen, DeviceBox(dc, left, top, right, bottom));
    RECT path = PathBox(box);
    const BrushRecord& brush = *SelectedBrush(dc);
    RECT interior = pen.visible ? InteriorOf(path, pen.width) : path;
    FillDeviceRects(dc, brush, &interior, 1, dc->gdi.rop2);
    if (pen.visible && box.right > box.left && box.bottom > box.top) {
        std::vector<POINT> edge{
            {path.left, path.top}, {path.right, path.top}, {path.right, path.bottom}, {path.left, path.bottom}};
        StrokeDeviceLines(dc, pen, edge.data(), 4, true);
    }
    return TRUE;
}

BOOL WINAPI Ellipse(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    DevicePen pen = DevicePenOf(dc);
    RECT box = FrameBox(pen, DeviceBox(dc, left, top, right, bottom));
    if (pen.visible && pen.width > 0) {
        // A wide pen: its line centred on the box less its right column and bottom row.
        RECT path = PathBox(box);
        FillDeviceArc(dc, *SelectedBrush(dc), path, 0, 360 * 64, ArcFill::Pie);
        StrokeDeviceArc(dc, pen, path, 0, 360 * 64);
        return TRUE;
    }
    // The ellipse's pixels less their right column and bottom row; a one pixel
    // pen takes its edge pixels, the brush the others.
    // The rows the target shows, and one beyond on either side to tell the edge.
    DcTarget target = TargetOf(dc);
    std::vector<RECT> spans = EllipseSpans(RECT{box.left, box.top, box.right - 1, box.bottom - 1}, -1, target.height);
    for (RECT& row : spans) {
        row.left = std::max(row.left, LONG(-1));
        row.right = std::min(row.right, LONG(target.width + 1));
    }
    const BrushRecord& brush = *SelectedBrush(dc);
    if (!pen.visible) {
        FillDeviceRects(dc, brush, spans.data(), int(spans.size()), dc->gdi.rop2);
        return TRUE;
    }
    std::vector<RECT> inside;
    std::vector<POINT> edge;
    SplitEdge(spans, &inside, &edge);
    FillDeviceRects(dc, brush, inside.data(), int(inside.size()), dc->gdi.rop2);
    SetDevicePixels(dc, pen.colour, edge);
    return TRUE;
}

// Corners of quarter ellipses `width` x `height` (logical units), straight edges between.
BOOL WINAPI RoundRect(HDC handle, int left, int top, int right, int bottom, int width, int height) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    DevicePen pen = DevicePenOf(dc);
    RECT box = FrameBox(pen, DeviceBox(dc, left, top, right, bottom));
    RECT path = PathBox(box);
    int ew = int(std::min<int64_t>(LogicalWidthToDevice(dc->gdi, width), int64_t(path.right) - path.left));
    int eh = int(std::min<int64_t>(LogicalHeightToDevice(dc->gdi, height), int64_t(path.bottom) - path.top));
    if (ew <= 1 || eh <= 1) return Rectangle(handle, left, top, right, bottom);
    const BrushRecord& brush = *SelectedBrush(dc);
    RECT fill = pen.visible ? path : box;
    int l = fill.left, t = fill.top, r = fill.right, b = fill.bottom;
    RECT corners[4] = {{l, t, l + ew, t + eh}, {r - ew, t, r, t + eh}, {l, b - eh, l + ew, b}, {r - ew, b - eh, r, b}};
    const int angles[4] = {90, 0, 180, 270};
    if (!IsNullBrush(brush)) {
        RECT bands[2] = {{l + ew / 2, t, r - ew / 2, b}, {l, t + eh / 2, r, b - eh / 2}};
        FillDeviceRects(dc, brush, bands, 2, dc->gdi.rop2);
        for (int i = 0; i < 4; ++i) FillDeviceArc(dc, brush, corners[i], angles[i] * 64, 90 * 64, ArcFill::Pie);
    }
    if (!pen.visible) return TRUE;
    l = path.left, t = path.top, r = path.right, b = path.bottom;
    RECT arcs[4] = {{l, t, l + ew, t + eh}, {r - ew, t, r, t + eh}, {l, b - eh, l + ew, b}, {r - ew, b - eh, r, b}};
    for (int i = 0; i < 4; ++i) StrokeDeviceArc(dc, pen, arcs[i], angles[i] * 64, 90 * 64);
    int hx = ew / 2, hy = eh / 2;
    POINT edges[4][2] = {
        {{l + hx, t}, {r - hx, t}}, {{l + hx, b}, {r - hx, b}}, {{l, t + hy}, {l, b - hy}}, {{r, t + hy}, {r, b - hy}}};
    for (auto& edge : edges) StrokeDeviceLines(dc, pen, edge, 2, false);
    return TRUE;
}

BOOL WINAPI Polygon(HDC handle, const POINT* points, int count) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || count < 2) return FALSE;
    std::vector<POINT> device = ToDevicePoints(dc, points, size_t(count));
    FillDevicePolygon(dc, *SelectedBrush(dc), device.data(), count, dc->gdi.polyFillMode);
    Stroke(dc, device, true);
    return TRUE;
}

BOOL WINAPI PolyPolygon(HDC handle, const POINT* points, const INT* counts, int polygons) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !points || !counts || polygons < 1) return FALSE;
    size_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2) return FALSE;
        total += size_t(counts[i]);
    }
    std::vector<POINT> device = ToDevicePoints(dc, points, total);
    FillDevicePolyPolygon(dc, *SelectedBrush(dc), device.data(), counts, polygons, dc->gdi.polyFillMode);
    size_t at = 0;
    for (int i = 0; i < polygons; ++i) {
        Stroke(dc, std::vector<POINT>(device.begin() + long(at), device.begin() + long(at) + counts[i]), true);
        at += size_t(counts[i]);
    }
    return TRUE;
}

// ---- Rectangles with a brush (as PatBlt copies the brush: ROP2 plays no part) ----------------
int WINAPI FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
    DcRecord* dc = LookUpDc(handle);
    BrushRecord* record = BrushOf(brush);
    if (!dc || !rect || !record) return 0;
    RECT box = DeviceBox(dc, rect->left, rect->top, rect->right, rect->bottom);
    FillDeviceRects(dc, *record, &box, 1, R2_COPYPEN);
    return 1;
}

// A frame one device pixel wide just inside the rectangle.
int WINAPI FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
    DcRecord* dc = LookUpDc(handle);
    BrushRecord* record = BrushOf(brush);
    if (!dc || !rect || !record) return 0;
    RECT b = DeviceBox(dc, rect->left, rect->top, rect->right, rect->bottom);
    if (b.right <= b.left || b.bottom <= b.top) return 1;
    RECT sides[4] = {{b.left, b.top, b.right, b.top + 1},
                     {b.left, b.bottom - 1, b.right, b.bottom},
                     {b.left, b.top + 1, b.left + 1, b.bottom - 1},
                     {b.right - 1, b.top + 1, b.right, b.bottom - 1}};
    FillDeviceRects(dc, *record, sides, 4, R2_COPYPEN);
    return 1;
}

BOOL WINAPI InvertRect(HDC handle, const RECT* rect) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !rect) return FALSE;
    InvertDeviceRect(dc, DeviceBox(dc, rect->left, rect->top, rect->right, rect->bottom));
    return TRUE;
}

// ---- Pixels --------------------------------------------------------------------------------
COLORREF WINAPI SetPixel(HDC handle, int x, int y, COLORREF colour) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return CLR_INVALID;
    POINT at = ToDevice(dc, x, y);
    bool unclipped;
    std::vector<RECT> clip = ClipOf(dc, &unclipped);
    bool inside = std::any_of(clip.begin(), clip.end(), [&](const RECT& r) {
        return at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom;
    });
    if (!inside) return CLR_INVALID;
    COLORREF shown = PlainColour(colour);
    SetDevicePixel(dc, at.x, at.y, shown);
    return shown;
}

BOOL WINAPI SetPixelV(HDC dc, int x, int y, COLORREF colour) { return SetPixel(dc, x, y, colour) != CLR_INVALID; }

COLORREF WINAPI GetPixel(HDC handle, int x, int y) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return CLR_INVALID;
    POINT at = ToDevice(dc, x, y);
    return GetDevicePixel(dc, at.x, at.y);
}

}   // extern "C"
