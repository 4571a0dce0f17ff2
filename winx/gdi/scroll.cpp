// Scrolling a window's client area or a DC's pixels: what lies inside the
// scroll rectangle moves by (dx, dy) where the clip rectangle lets it; what
// the move uncovers is the update region, and a window's pending update region
// moves with its pixels.
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>

namespace winx {

namespace {

struct ScrollAreas {
    Area moved;       // where pixels land
    Area uncovered;   // inside the scroll and clip rectangles, but not landed on
    Area affected;    // the scroll rectangle within the clip rectangle
};

// `surface` is all there is; the scroll and clip rectangles are cut to it.
ScrollAreas AreasOf(const RECT& surface, const RECT* scroll, const RECT* clip, int dx, int dy) {
    Area whole = RectRegion(surface);
    Area s = scroll ? CombineRegions(whole, RectRegion(*scroll), RGN_AND) : whole;
    Area c = clip ? CombineRegions(whole, RectRegion(*clip), RGN_AND) : whole;
    ScrollAreas areas;
    areas.affected = CombineRegions(s, c, RGN_AND);
    Area shifted = s;
    OffsetRegion(shifted, dx, dy);
    areas.moved = CombineRegions(areas.affected, shifted, RGN_AND);
    areas.uncovered = CombineRegions(areas.affected, areas.moved, RGN_DIFF);
    return areas;
}

// Copies the pixels that land in `moved` from where they were, in a drawable
// whose (0, 0) lies at `origin`.
void MovePixels(::Drawable drawable, POINT origin, const Area& moved, int dx, int dy,
                const std::vector<RECT>* limit = nullptr) {
    if (moved.Empty()) return;
    std::vector<RECT> clip = moved.Rectangles();
    if (limit) {
        Area allowed;
        for (const RECT& r : *limit) allowed = CombineRegions(allowed, RectRegion(r), RGN_OR);
        clip = CombineRegions(moved, allowed, RGN_AND).Rectangles();
    }
    for (RECT& r : clip) OffsetRect(&r, origin.x, origin.y);
    RECT box = moved.Bounds();
    CopyDrawableArea(drawable, origin.x + box.left - dx, origin.y + box.top - dy, box.right - box.left,
                     box.bottom - box.top, drawable, origin.x + box.left, origin.y + box.top, GXcopy, clip);
}

void Report(const Area& uncovered, HRGN update, LPRECT updateRect) {
    if (RegionRecord* record = LookUpRegion(update)) record->region = uncovered;
    if (updateRect) *updateRect = uncovered.Bounds();
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                          LPRECT updateRect, UINT flags) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return ERROR;
    RECT client{0, 0, record->clientWidth, record->clientHeight};
    ScrollAreas areas = AreasOf(client, scroll, clip, dx, dy);
    if (record->visible && record->xwindow) {
        MovePixels(record->xwindow, POINT{0, 0}, areas.moved, dx, dy);
        FlushDrawing();
    }
    // The part of the update region inside the scroll rectangle moves with its pixels.
    Area pending = CombineRegions(record->updateRegion, areas.affected, RGN_AND);
    if (!pending.Empty()) {
        Area kept = CombineRegions(record->updateRegion, areas.affected, RGN_DIFF);
        OffsetRegion(pending, dx, dy);
        pending = CombineRegions(pending, areas.affected, RGN_AND);
        ValidateArea(record, nullptr);
        InvalidateArea(record, CombineRegions(kept, pending, RGN_OR), false);
    }
    if (flags & SW_INVALIDATE) InvalidateArea(record, areas.uncovered, (flags & SW_ERASE) != 0);
    if (flags & SW_SCROLLCHILDREN) {
        // The children inside the scroll rectangle (all of them without one) move along.
        std::vector<HWND> children;
        for (WindowRecord& child : state.windows)
            if (child.used && child.parent == window) children.push_back(child.handle);
        for (HWND child : children) {
            WindowRecord* c = LookUpWindow(child);
            if (!c) continue;
            bool meets = !scroll || (c->rect.left < scroll->right && scroll->left < c->rect.right &&
                                     c->rect.top < scroll->bottom && scroll->top < c->rect.bottom);
            if (!meets) continue;
            SetWindowPos(child, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    Report(areas.uncovered, update, updateRect);
    return areas.uncovered.Complexity();
}

BOOL WINAPI ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip) {
    UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN);
    return ScrollWindowEx(window, dx, dy, scroll, clip, nullptr, nullptr, flags) != ERROR;
}

BOOL WINAPI ScrollDC(HDC handle, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, LPRECT updateRect) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    DcTarget target = TargetOf(dc);
    // Logical coordinates to device ones (an offset and a scale).
    auto toDevice = [&](const RECT& r) {
        POINT a = LogicalToDevice(dc->gdi, POINT{r.left, r.top}),
              b = LogicalToDevice(dc->gdi, POINT{r.right, r.bottom});
        return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    POINT zero = LogicalToDevice(dc->gdi, POINT{0, 0}), shift = LogicalToDevice(dc->gdi, POINT{dx, dy});
    int ddx = shift.x - zero.x, ddy = shift.y - zero.y;
    RECT deviceScroll = scroll ? toDevice(*scroll) : RECT{}, deviceClip = clip ? toDevice(*clip) : RECT{};
    RECT surface{0, 0, target.width, target.height};
    ScrollAreas areas = AreasOf(surface, scroll ? &deviceScroll : nullptr, clip ? &deviceClip : nullptr, ddx, ddy);
    std::vector<RECT> visible = ClipOf(dc, nullptr);
    MovePixels(target.drawable, POINT{target.x, target.y}, areas.moved, ddx, ddy, &visible);
    // The uncovered area, back in logical coordinates.
    Area uncovered;
    for (RECT r : areas.uncovered.Rectangles()) {
        POINT a = DeviceToLogical(dc->gdi, POINT{r.left, r.top}),
              b = DeviceToLogical(dc->gdi, POINT{r.right, r.bottom});
        uncovered = CombineRegions(uncovered, RectRegion(a.x, a.y, b.x, b.y), RGN_OR);
    }
    Report(uncovered, update, updateRect);
    return TRUE;
}

}   // extern "C"
