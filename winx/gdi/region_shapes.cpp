// The region record's arithmetic: combining band lists, moving them, asking
// them about points and rectangles, and the shapes GDI makes regions of.
#include "gdi/region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace winx {

// Top and bottom come straight from the first and last band because bands are sorted, but left and
// right need a pass over every band. Calling front() and back() on the edges relies on no stored
// band having an empty edge list.
RECT Area::Bounds() const {
    if (bands.empty()) return RECT{0, 0, 0, 0};
    RECT box{bands.front().edges.front(), bands.front().top, bands.front().edges.back(), bands.back().bottom};
    for (const RegionBand& band : bands) {
        box.left = std::min(box.left, band.edges.front());
        box.right = std::max(box.right, band.edges.back());
    }
    return box;
}

int Area::Complexity() const {
    if (bands.empty()) return NULLREGION;
    // A rectangle built row by row still counts as SIMPLEREGION, because equal touching rows have
    // been joined into one band by then.
    return bands.size() == 1 && bands[0].edges.size() == 2 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> Area::Rectangles() const {
    std::vector<RECT> rects;
    for (const RegionBand& band : bands)
        for (size_t i = 0; i + 1 < band.edges.size(); i += 2)
            rects.push_back(RECT{band.edges[i], band.top, band.edges[i + 1], band.bottom});
    return rects;
}

namespace {

// Appends a band, joined with the band before it when they touch and cover the same spans.
void AppendBand(Area& region, LONG top, LONG bottom, std::vector<LONG>&& edges) {
    // A row range that covers nothing is stored as no band at all, so a gap shows only as a jump
    // between one band's bottom and the next one's top.
    if (top >= bottom || edges.empty()) return;
    if (!region.bands.empty()) {
        RegionBand& last = region.bands.back();
        // Only the last band is compared, so callers must append from top to bottom. Rows [3, 4)
        // and [4, 5) that both have spans {2, 8} become one band [3, 5).
        if (last.bottom == top && last.edges == edges) {
            last.bottom = bottom;
            return;
        }
    }
    region.bands.push_back(RegionBand{top, bottom, std::move(edges)});
}

// Every mode gives false when both sides are outside, so a span opened in CombineSpans is closed
// by the last edge and the edge count stays even.
bool Keeps(int mode, bool inA, bool inB) {
    switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_XOR: return inA != inB;
    case RGN_DIFF: return inA && !inB;
    default: return inA;
    }
}

// The spans of one row kept by the operation, from the two rows' spans.
std::vector<LONG> CombineSpans(const std::vector<LONG>* a, const std::vector<LONG>* b, int mode) {
    static const std::vector<LONG> none;
    const std::vector<LONG>& ea = a ? *a : none;
    const std::vector<LONG>& eb = b ? *b : none;
    std::vector<LONG> out;
    size_t i = 0, j = 0;
    bool inA = false, inB = false, kept = false;
    // Walk both edge lists in order; at each x the insideness of one side flips.
    while (i < ea.size() || j < eb.size()) {
        LONG x;
        if (j >= eb.size() || (i < ea.size() && ea[i] <= eb[j]))
            x = ea[i];
        else
            x = eb[j];
        // All edges at x are consumed from both lists before the result is judged. For RGN_OR of
        // {0, 5} and {5, 9}, one side ends and the other begins at 5, the state stays kept, and
        // the result is {0, 9} with no seam.
        while (i < ea.size() && ea[i] == x) {
            inA = !inA;
            ++i;
        }
        while (j < eb.size() && eb[j] == x) {
            inB = !inB;
            ++j;
        }
        bool now = Keeps(mode, inA, inB);
        // An edge is written only where the result changes. {0, 10} less {3, 6} by RGN_DIFF
        // changes at each x and gives {0, 3, 6, 10}.
        if (now != kept) {
            out.push_back(x);
            kept = now;
        }
    }
    return out;
}

}   // namespace

Area CombineRegions(const Area& a, const Area& b, int mode) {
    if (mode == RGN_COPY) return a;
    // The rows where either region changes, and between each two of them one
    // band of each side (or none).
    std::vector<LONG> ys;
    for (const Area* r : {&a, &b})
        for (const RegionBand& band : r->bands) {
            ys.push_back(band.top);
            ys.push_back(band.bottom);
        }
    std::sort(ys.begin(), ys.end());
    // Duplicates would make strips of no height. Bands [0, 10) and [4, 6) leave 0, 4, 6, 10, hence
    // three strips.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Area out;
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        LONG top = ys[k], bottom = ys[k + 1];
        while (ia < a.bands.size() && a.bands[ia].bottom <= top) ++ia;
        while (ib < b.bands.size() && b.bands[ib].bottom <= top) ++ib;
        // The skipped bands all end at or above this strip. A remaining band that starts at or
        // above it covers the whole strip, since its own bottom is among the ys; otherwise the
        // strip lies in a gap and the side is null.
        const std::vector<LONG>* ea = ia < a.bands.size() && a.bands[ia].top <= top ? &a.bands[ia].edges : nullptr;
        const std::vector<LONG>* eb = ib < b.bands.size() && b.bands[ib].top <= top ? &b.bands[ib].edges : nullptr;
        if (!ea && !eb) continue;
        // Cutting into strips can split a band needlessly; AppendBand joins such pieces again,
        // which keeps the form unique.
        AppendBand(out, top, bottom, CombineSpans(ea, eb, mode));
    }
    return out;
}

Area RectRegion(LONG left, LONG top, LONG right, LONG bottom) {
    Area region;
    // Windows orders the corners itself.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left < right && top < bottom) region.bands.push_back(RegionBand{top, bottom, {left, right}});
    return region;
}

Area RectRegion(const RECT& rect) { return RectRegion(rect.left, rect.top, rect.right, rect.bottom); }

// Moving every coordinate by the same amount keeps order, gaps and span widths, so no bands need
// joining again. The sums must fit in a LONG.
void OffsetRegion(Area& region, LONG dx, LONG dy) {
    for (RegionBand& band : region.bands) {
        band.top += dy;
        band.bottom += dy;
        for (LONG& x : band.edges) x += dx;
    }
}

bool RegionHasPoint(const Area& region, LONG x, LONG y) {
    for (const RegionBand& band : region.bands) {
        // Bands are sorted, so a row above this band lies in a gap or above the whole region.
        if (y < band.top) return false;
        if (y >= band.bottom) continue;
        for (size_t i = 0; i + 1 < band.edges.size(); i += 2)
            if (x >= band.edges[i] && x < band.edges[i + 1]) return true;
        // Bands never overlap, so no later band can hold this row.
        return false;
    }
    return false;
}

// Spans are half open, so a rectangle that only touches the region's side shares no pixel with it
// and does not meet it.
bool RegionMeetsRect(const Area& region, const RECT& rect) {
    Area both = CombineRegions(region, RectRegion(rect), RGN_AND);
    return !both.Empty();
}

namespace {

// One band per row from a function giving each row's spans.
template <typename RowSpans>
Area RegionOfRows(LONG top, LONG bottom, RowSpans spans) {
    Area region;
    for (LONG y = top; y < bottom; ++y) AppendBand(region, y, y + 1, spans(y));
    return region;
}

// The half width of an ellipse of radii (rx, ry) at the row whose centre lies dy from its centre.
double HalfWidthAt(double rx, double ry, double dy) {
    // A flat ellipse has no width, and this also avoids dividing by zero below.
    if (ry <= 0) return 0;
    double t = 1.0 - (dy * dy) / (ry * ry);
    return t <= 0 ? 0 : rx * std::sqrt(t);
}

}   // namespace

Area EllipseRegion(LONG left, LONG top, LONG right, LONG bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1) return Area{};
    double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    return RegionOfRows(top, bottom, [&](LONG y) {
        // The row is measured at its centre line. For the box (0, 0, 4, 4), row 0 has dy -1.5 and
        // half about 1.32, giving {1, 3}; row 1 has half about 1.94, giving {0, 4}.
        double half = HalfWidthAt(rx, ry, y + 0.5 - cy);
        LONG from = LONG(std::lround(cx - half)), to = LONG(std::lround(cx + half));
        return from < to ? std::vector<LONG>{from, to} : std::vector<LONG>{};
    });
}

Area RoundRectRegion(LONG left, LONG top, LONG right, LONG bottom, LONG ellipseWidth, LONG ellipseHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    LONG width = right - left, height = bottom - top;
    if (width < 1 || height < 1) return Area{};
    // Negative sizes count by magnitude, and the cap at the rectangle's size keeps opposite
    // corners from overlapping, so cornerTop never passes cornerBottom.
    ellipseWidth = std::clamp(std::abs(ellipseWidth), LONG(0), width);
    ellipseHeight = std::clamp(std::abs(ellipseHeight), LONG(0), height);
    if (ellipseWidth < 2 || ellipseHeight < 2) return RectRegion(left, top, right, bottom);
    double rx = ellipseWidth / 2.0, ry = ellipseHeight / 2.0;
    double cornerTop = top + ry, cornerBottom = bottom - ry;
    return RegionOfRows(top, bottom, [&](LONG y) {
        double centre = y + 0.5;
        // Rows between the corners keep an inset of 0. For a 10 x 10 rectangle with 4 x 4
        // ellipses, row 0 gets about 0.68, rounded to 1, so {1, 9}; row 1 rounds to 0, so {0, 10}.
        double inset = 0;
        if (centre < cornerTop)
            inset = rx - HalfWidthAt(rx, ry, cornerTop - centre);
        else if (centre > cornerBottom)
            inset = rx - HalfWidthAt(rx, ry, centre - cornerBottom);
        LONG from = left + LONG(std::lround(inset)), to = right - LONG(std::lround(inset));
        return from < to ? std::vector<LONG>{from, to} : std::vector<LONG>{};
    });
}

Area PolyPolygonRegion(const POINT* points, const INT* counts, int polygons, int fillMode) {
    struct Edge {
        POINT p, q;
    };
    // Horizontal edges are left out: no row's centre line crosses them, and the slope below would
    // divide by zero.
    std::vector<Edge> edges;
    const POINT* at = points;
    for (int k = 0; k < polygons; ++k) {
        int count = counts[k];
        // Each polygon closes by itself; one of fewer than three corners has no inside.
        if (count >= 3)
            for (int i = 0; i < count; ++i)
                if (at[i].y != at[(i + 1) % count].y) edges.push_back(Edge{at[i], at[(i + 1) % count]});
        // Skipped polygons still take up their points, so the position advances for them too.
        at += count;
    }
    if (edges.empty()) return Area{};
    LONG top = edges[0].p.y, bottom = edges[0].p.y;
    for (const Edge& e : edges) {
        top = std::min({top, e.p.y, e.q.y});
        bottom = std::max({bottom, e.p.y, e.q.y});
    }
    struct Crossing {
        double x;
        int direction;
    };
    std::vector<Crossing> crossings;
    return RegionOfRows(top, bottom, [&](LONG y) {
        // Where the row's centre line crosses the edges, and which way each edge goes.
        double line = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges) {
            double y0 = e.p.y, y1 = e.q.y;
            // Corners are whole numbers and the line lies at a half, so it never passes through a
            // corner and no crossing is counted twice.
            if (line < std::min(y0, y1) || line >= std::max(y0, y1)) continue;
            double x = e.p.x + (line - y0) * double(e.q.x - e.p.x) / (y1 - y0);
            crossings.push_back(Crossing{x, e.q.y > e.p.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        // A pixel belongs when its centre lies inside: spans from ceil(x - 0.5).
        std::vector<LONG> spans;
        auto add = [&](double from, double to) {
            // Both ends round alike: from 2.5 to 6.5 gives [2, 6), taking the centre at 2.5 and
            // leaving the one at 6.5. Shapes sharing an edge thus do not both claim a pixel.
            LONG l = LONG(std::ceil(from - 0.5)), r = LONG(std::ceil(to - 0.5));
            if (l >= r) return;
            // Touching spans are joined so that edges strictly increase, as comparing regions
            // requires.
            if (!spans.empty() && spans.back() >= l)
                spans.back() = std::max(spans.back(), r);
            else {
                spans.push_back(l);
                spans.push_back(r);
            }
        };
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].direction;
            // For nested squares drawn in the same direction with crossings at 0, 3, 6 and 9,
            // WINDING stays nonzero throughout and gives {0, 9}; ALTERNATE takes every other gap
            // and gives {0, 3, 6, 9}.
            bool inside = fillMode == WINDING ? winding != 0 : (i % 2) == 0;
            if (inside) add(crossings[i].x, crossings[i + 1].x);
        }
        return spans;
    });
}

Area PolygonRegion(const POINT* points, int count, int fillMode) {
    // PolyPolygonRegion reads the points unchecked, so null is stopped here; the address of count
    // then serves as a list of one.
    if (!points || count < 3) return Area{};
    return PolyPolygonRegion(points, &count, 1, fillMode);
}

}   // namespace winx
