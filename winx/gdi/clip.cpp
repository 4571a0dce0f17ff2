// A DC's clip region (SelectClipRgn and its relatives, in device coordinates,
// as Windows keeps it) and the drawing of regions with brushes.
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>

namespace winx {

namespace {

// Keeps a DC's clip region as device rectangles in dc->gdi, and fills, frames and inverts regions.
// The calls that change the clip combine the stored rectangles, or the whole surface when there is
// no clip, with a new area, store the result through SetClip and return the complexity of what is
// then visible. The visibility queries go through ClipOf, which also applies the surface's bounds
// and the paint's region. Regions selected as a clip are taken in device coordinates, while
// rectangles, points and drawn regions are logical and are mapped first.
Area AreaOfRects(const std::vector<RECT>& rects) {
    Area area;
    for (const RECT& r : rects) area = CombineRegions(area, RectRegion(r), RGN_OR);
    return area;
}

Area DeviceArea(DcRecord* dc) {
    DcTarget target = TargetOf(dc);
    return RectRegion(0, 0, target.width, target.height);
}

// What the DC may draw into now: its surface, the paint's update region and the clip region.
Area VisibleArea(DcRecord* dc) { return AreaOfRects(ClipOf(dc, nullptr)); }

// A null area removes the clip, but an empty one stays a clip with no rectangles: ClipOf then
// intersects with nothing and the DC shows nothing. The clipped flag alone tells the two apart.
void SetClip(DcRecord* dc, const Area* area) {
    dc->gdi.clipped = area != nullptr;
    dc->gdi.clipRects = area ? area->Rectangles() : std::vector<RECT>{};
}

// Measures the visible area, not the stored clip, so a one-rectangle clip can still report a
// complex result while the paint's region cuts it up.
int Complexity(DcRecord* dc) {
    int complexity = VisibleArea(dc).Complexity();
    return complexity;
}

// A logical rectangle in device coordinates, corners put in order.
RECT DeviceRect(DcRecord* dc, int left, int top, int right, int bottom) {
    POINT a = LogicalToDevice(dc->gdi, POINT{left, top}), b = LogicalToDevice(dc->gdi, POINT{right, bottom});
    // A mapping whose y axis points up, or that mirrors x, swaps the corners, so the smaller
    // coordinate is picked on each axis.
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A region given in logical coordinates, in device coordinates: its rectangles' corners mapped.
Area DeviceAreaOf(DcRecord* dc, const Area& logical) {
    std::vector<RECT> rects;
    for (const RECT& r : logical.Rectangles()) rects.push_back(DeviceRect(dc, r.left, r.top, r.right, r.bottom));
    // Uniting the mapped rectangles again merges any that came to overlap or touch through the
    // mapping.
    return AreaOfRects(rects);
}

bool FillArea(DcRecord* dc, const Area& logical, BrushRecord* brush) {
    // Only a missing brush is a failure. An empty region or a null brush draws nothing and still
    // counts as success.
    if (!brush) return false;
    std::vector<RECT> rects = DeviceAreaOf(dc, logical).Rectangles();
    if (!rects.empty() && !IsNullBrush(*brush))
        FillDeviceRects(dc, *brush, rects.data(), int(rects.size()), dc->gdi.rop2);
    return true;
}

}   // namespace

int SelectRegionInto(DcRecord* dc, HGDIOBJ region) {
    RegionRecord* record = LookUpRegion(region);
    if (!record) return ERROR;
    // SetClip stores the region's rectangles, so a later change to the region object leaves the
    // DC's clip as it is.
    SetClip(dc, &record->region);
    return Complexity(dc);
}

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int WINAPI ExtSelectClipRgn(HDC handle, HRGN region, int mode) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    if (!region) {
        // Only RGN_COPY takes no region: the clip region goes.
        if (mode != RGN_COPY) return ERROR;
        SetClip(dc, nullptr);
        return Complexity(dc);
    }
    RegionRecord* record = LookUpRegion(region);
    if (!record) return ERROR;
    // Without a clip region the DC's whole surface is the one combined with.
    Area current = dc->gdi.clipped ? AreaOfRects(dc->gdi.clipRects) : DeviceArea(dc);
    Area combined = mode == RGN_COPY ? record->region : CombineRegions(current, record->region, mode);
    SetClip(dc, &combined);
    return Complexity(dc);
}

int WINAPI IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return ERROR;
    Area rect = RectRegion(DeviceRect(dc, left, top, right, bottom));
    // The clip so far in device coordinates. On an unclipped 100 x 80 surface with a one-to-one
    // mapping, the rectangle (10, 10, 50, 200) leaves the clip (10, 10, 50, 80).
    Area current = dc->gdi.clipped ? AreaOfRects(dc->gdi.clipRects) : DeviceArea(dc);
    Area combined = CombineRegions(current, rect, RGN_AND);
    SetClip(dc, &combined);
    return Complexity(dc);
}

int WINAPI ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return ERROR;
    Area rect = RectRegion(DeviceRect(dc, left, top, right, bottom));
    Area current = dc->gdi.clipped ? AreaOfRects(dc->gdi.clipRects) : DeviceArea(dc);
    Area combined = CombineRegions(current, rect, RGN_DIFF);
    SetClip(dc, &combined);
    return Complexity(dc);
}

int WINAPI OffsetClipRgn(HDC handle, int dx, int dy) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return ERROR;
    if (dc->gdi.clipped) {
        // Logical units, as the mapping scales them.
        POINT origin = LogicalToDevice(dc->gdi, POINT{0, 0}), moved = LogicalToDevice(dc->gdi, POINT{dx, dy});
        Area area = AreaOfRects(dc->gdi.clipRects);
        // The distance is the difference of two mapped points, which cancels the mapping's origin.
        // At two device pixels per unit and an origin of 10, dx = 5 maps to 20 and 0 to 10, so the
        // clip moves by 10.
        OffsetRegion(area, moved.x - origin.x, moved.y - origin.y);
        SetClip(dc, &area);
    }
    return Complexity(dc);
}

int WINAPI GetClipBox(HDC handle, LPRECT box) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !box) return ERROR;
    Area visible = VisibleArea(dc);
    RECT bounds = visible.Bounds();
    // In logical coordinates.
    POINT a = DeviceToLogical(dc->gdi, POINT{bounds.left, bounds.top});
    // Mapping back can swap the corners just as DeviceRect's mapping can, hence the ordering that
    // follows.
    POINT b = DeviceToLogical(dc->gdi, POINT{bounds.right, bounds.bottom});
    *box = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return visible.Complexity();
}

int WINAPI GetClipRgn(HDC handle, HRGN region) {
    DcRecord* dc = LookUpDc(handle);
    RegionRecord* record = LookUpRegion(region);
    if (!dc || !record) return -1;
    // Zero means no clip is set, and the caller's region is left untouched. An empty clip still
    // gives 1 and empties that region. The paint's region is not part of the answer.
    if (!dc->gdi.clipped) return 0;
    record->region = AreaOfRects(dc->gdi.clipRects);
    return 1;
}

BOOL WINAPI PtVisible(HDC handle, int x, int y) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return -1;
    POINT at = LogicalToDevice(dc->gdi, POINT{x, y});
    return RegionHasPoint(VisibleArea(dc), at.x, at.y);
}

BOOL WINAPI RectVisible(HDC handle, const RECT* rect) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !rect) return FALSE;
    return RegionMeetsRect(VisibleArea(dc), DeviceRect(dc, rect->left, rect->top, rect->right, rect->bottom));
}

// ---- Regions drawn -----------------------------------------------------------------------
BOOL WINAPI FillRgn(HDC handle, HRGN region, HBRUSH brush) {
    DcRecord* dc = LookUpDc(handle);
    RegionRecord* record = LookUpRegion(region);
    if (!dc || !record) return FALSE;
    return FillArea(dc, record->region, BrushOf(brush));
}

BOOL WINAPI PaintRgn(HDC handle, HRGN region) {
    DcRecord* dc = LookUpDc(handle);
    RegionRecord* record = LookUpRegion(region);
    if (!dc || !record) return FALSE;
    return FillArea(dc, record->region, SelectedBrush(dc));
}

BOOL WINAPI FrameRgn(HDC handle, HRGN region, HBRUSH brush, int width, int height) {
    DcRecord* dc = LookUpDc(handle);
    RegionRecord* record = LookUpRegion(region);
    if (!dc || !record || width <= 0 || height <= 0) return FALSE;
    // The frame is what the region loses when it shrinks by the width on the
    // left and right and by the height at the top and bottom.
    const Area& area = record->region;
    // Intersecting the region with four shifted copies of itself leaves the inside. For (0, 0, 10,
    // 10) with width 2 and height 1 the copies cut it to (2, 1, 8, 9), and the difference is the
    // frame. A width of 5 leaves no inside, so the whole region is filled. All this is in logical
    // units; FillArea maps the result.
    Area inner = area;
    for (POINT shift : {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}}) {
        Area moved = area;
        OffsetRegion(moved, shift.x, shift.y);
        inner = CombineRegions(inner, moved, RGN_AND);
    }
    return FillArea(dc, CombineRegions(area, inner, RGN_DIFF), BrushOf(brush));
}

BOOL WINAPI InvertRgn(HDC handle, HRGN region) {
    DcRecord* dc = LookUpDc(handle);
    RegionRecord* record = LookUpRegion(region);
    if (!dc || !record) return FALSE;
    // DeviceAreaOf unites the mapped rectangles before they are inverted, since inverting a pixel
    // twice would restore it.
    for (const RECT& r : DeviceAreaOf(dc, record->region).Rectangles()) InvertDeviceRect(dc, r);
    return TRUE;
}

}   // extern "C"
