// Area objects: made, combined, moved and asked; a window's update region
// through them.
#include "internal.h"

#include <algorithm>

namespace winx {

// Keeps areas in slots of the shared state and lets the program make, combine, move and query them
// by handle. The calls look the handle up first and fail if it has no record; the geometry itself
// is done by the Area functions. Most of those that change a region answer with its complexity,
// where ERROR stands for failure. The last three calls join regions to a window's update region,
// for invalidating, validating and reading it.
RegionRecord* LookUpRegion(HGDIOBJ object) { return LookUpRecord(state.regions, object, KIND_REGION); }

// Takes the area by value and moves it in, so a temporary is not copied. Fields are set one by
// one, which leaves the slot's generation as DeleteRegion raised it.
HRGN MakeRegion(Area region) {
    size_t slot = FreeSlot(state.regions);
    RegionRecord& record = state.regions[slot];
    record.used = true;
    record.region = std::move(region);
    return MakeHandle<HRGN>(KIND_REGION, slot, record.generation);
}

// Frees at once, without the wait that pens and brushes have: selecting a region into a DC copies
// it, so no DC depends on the handle.
bool DeleteRegion(HGDIOBJ object) {
    RegionRecord* record = LookUpRegion(object);
    if (!record) return false;
    record->used = false;
    record->generation++;
    // An empty area replaces the old one, so the unused slot doesn't keep the old contents.
    record->region = Area{};
    return true;
}

}   // namespace winx

using namespace winx;

extern "C" {

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
    return MakeRegion(RectRegion(left, top, right, bottom));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* rect) { return rect ? MakeRegion(RectRegion(*rect)) : nullptr; }

HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom) {
    return MakeRegion(EllipseRegion(left, top, right, bottom));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* rect) {
    return rect ? MakeRegion(EllipseRegion(rect->left, rect->top, rect->right, rect->bottom)) : nullptr;
}

HRGN WINAPI CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    return MakeRegion(RoundRectRegion(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

// A count of 0 is let through to PolygonRegion; a negative count or an unknown fill mode makes no
// region.
HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (!points || count < 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
    return MakeRegion(PolygonRegion(points, count, fillMode));
}

HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode) {
    if (!points || !counts || polygons < 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
    // Every count is checked before any region is built, as together they say how far the points
    // array is read.
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < 0) return nullptr;
    return MakeRegion(PolyPolygonRegion(points, counts, polygons, fillMode));
}

// The destination must be an existing region, whose contents are replaced while its handle stays
// the same. It may also be one of the sources, since the result is assigned after it has been
// worked out.
int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    RegionRecord* out = LookUpRegion(destination);
    RegionRecord* a = LookUpRegion(source1);
    if (!out || !a || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    // A copy uses the first source alone, so it is handled before the second is looked up, and
    // source2 may be null.
    if (mode == RGN_COPY) {
        out->region = a->region;
        return out->region.Complexity();
    }
    RegionRecord* b = LookUpRegion(source2);
    if (!b) return ERROR;
    out->region = CombineRegions(a->region, b->region, mode);
    return out->region.Complexity();
}

int WINAPI OffsetRgn(HRGN region, int dx, int dy) {
    RegionRecord* record = LookUpRegion(region);
    if (!record) return ERROR;
    OffsetRegion(record->region, dx, dy);
    return record->region.Complexity();
}

BOOL WINAPI PtInRegion(HRGN region, int x, int y) {
    RegionRecord* record = LookUpRegion(region);
    return record && RegionHasPoint(record->region, x, y);
}

BOOL WINAPI RectInRegion(HRGN region, const RECT* rect) {
    RegionRecord* record = LookUpRegion(region);
    if (!record || !rect) return FALSE;
    return RegionMeetsRect(record->region, *rect);
}

// On failure the box is left untouched, so the caller has to check the result before using it.
int WINAPI GetRgnBox(HRGN region, LPRECT box) {
    RegionRecord* record = LookUpRegion(region);
    if (!record || !box) return ERROR;
    *box = record->region.Bounds();
    return record->region.Complexity();
}

BOOL WINAPI EqualRgn(HRGN region1, HRGN region2) {
    RegionRecord* a = LookUpRegion(region1);
    RegionRecord* b = LookUpRegion(region2);
    // ERROR is 0, so to the caller a bad handle looks the same as two different regions.
    if (!a || !b) return ERROR;
    return a->region == b->region;
}

// Reuses the region instead of making a new one: its handle stays valid and the former area is
// replaced.
BOOL WINAPI SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    RegionRecord* record = LookUpRegion(region);
    if (!record) return FALSE;
    record->region = RectRegion(left, top, right, bottom);
    return TRUE;
}

// ---- The update region --------------------------------------------------------------
BOOL WINAPI InvalidateRgn(HWND window, HRGN region, BOOL erase) {
    // A null region means the whole window, which InvalidateRect takes as a null rectangle. It is
    // sorted out first, because a handle that is given but finds no region must fail instead.
    if (!region) return InvalidateRect(window, nullptr, erase);
    WindowRecord* record = LookUpWindow(window);
    RegionRecord* area = LookUpRegion(region);
    if (!record || !area) return FALSE;
    InvalidateArea(record, area->region, erase);
    return TRUE;
}

BOOL WINAPI ValidateRgn(HWND window, HRGN region) {
    // Null again stands for everything, here to be validated.
    if (!region) return ValidateRect(window, nullptr);
    WindowRecord* record = LookUpWindow(window);
    RegionRecord* area = LookUpRegion(region);
    if (!record || !area) return FALSE;
    ValidateArea(record, &area->region);
    return TRUE;
}

// Copies the window's update region into a region the program already has. The window's own stays
// as it is, so reading it validates nothing.
int WINAPI GetUpdateRgn(HWND window, HRGN region, BOOL erase) {
    WindowRecord* record = LookUpWindow(window);
    RegionRecord* out = LookUpRegion(region);
    if (!record || !out) return ERROR;
    // Asked to, the background is erased now, and BeginPaint erases it no more.
    if (erase && record->updatePending) EraseNow(record);
    // Both records are looked up anew, since the window or the region may be gone after the erase
    // and the earlier pointers can't be relied on. The region is looked up only if the window
    // still exists.
    if (!(record = LookUpWindow(window)) || !(out = LookUpRegion(region))) return ERROR;
    out->region = record->updateRegion;
    return out->region.Complexity();
}

}   // extern "C"
