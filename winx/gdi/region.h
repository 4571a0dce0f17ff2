// Regions as GDI keeps them: a union of non-overlapping rectangles in bands.
// A band is a stretch of rows [top, bottom) and the x spans [left, right) that
// the region covers on every one of those rows; bands are sorted from the top,
// never overlap, and two touching bands never have the same spans (they are one
// band then). So a region has exactly one form, and two regions are equal when
// their bands are.
#pragma once

#include <windows.h>

#include <vector>

namespace winx {

struct RegionBand {
    LONG top, bottom;
    std::vector<LONG> edges;   // left, right, left, right, ... increasing
    bool operator==(const RegionBand&) const = default;
};

struct Area {
    std::vector<RegionBand> bands;
    bool operator==(const Area&) const = default;
    bool Empty() const { return bands.empty(); }
    RECT Bounds() const;   // all zero when empty
    // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
    int Complexity() const;
    std::vector<RECT> Rectangles() const;   // band by band, left to right
};

Area RectRegion(const RECT& rect);   // empty when the rectangle is
Area RectRegion(LONG left, LONG top, LONG right, LONG bottom);
// The ellipse inscribed in the rectangle [left, right) x [top, bottom).
Area EllipseRegion(LONG left, LONG top, LONG right, LONG bottom);
// A rectangle with its corners rounded by ellipses of the given size.
Area RoundRectRegion(LONG left, LONG top, LONG right, LONG bottom, LONG ellipseWidth, LONG ellipseHeight);
// The pixels whose centres lie inside the polygon, by the fill mode (ALTERNATE or WINDING).
Area PolygonRegion(const POINT* points, int count, int fillMode);
// Several polygons, one after another in `points`, whose edges count together.
Area PolyPolygonRegion(const POINT* points, const INT* counts, int polygons, int fillMode);
// RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF; RGN_COPY gives `a`.
Area CombineRegions(const Area& a, const Area& b, int mode);
void OffsetRegion(Area& region, LONG dx, LONG dy);
bool RegionHasPoint(const Area& region, LONG x, LONG y);
bool RegionMeetsRect(const Area& region, const RECT& rect);

}   // namespace winx
