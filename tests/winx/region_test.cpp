// Regions: every combination of a table of shapes against a pixel-set oracle,
// the shapes themselves, and a window's update region kept as one.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "winx_test_support.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The low bound is included and the high one is not, so a scan visits 72 x 72 points from -12 to
// 59. A shape reaching past the grid would be cut in the pixel sets while GetRgnBox still told its
// real box, and the comparisons would fail.
const int GRID_LOW = -12, GRID_HIGH = 60;   // every shape of the table lies inside

// Asks the region point by point through PtInRegion, so the answer does not depend on how the
// region stores its shape.
Pixels PixelsOf(HRGN region) {
    Pixels pixels;
    for (int y = GRID_LOW; y < GRID_HIGH; ++y)
        for (int x = GRID_LOW; x < GRID_HIGH; ++x)
            if (PtInRegion(region, x, y)) pixels.insert({x, y});
    return pixels;
}

// Scans the same grid as PixelsOf, so a set made from a rule and a set read from a region can be
// compared with ==.
Pixels PixelsWhere(const std::function<bool(int, int)>& inside) {
    Pixels pixels;
    for (int y = GRID_LOW; y < GRID_HIGH; ++y)
        for (int x = GRID_LOW; x < GRID_HIGH; ++x)
            if (inside(x, y)) pixels.insert({x, y});
    return pixels;
}

// Right and bottom are excluded, as in a region: Rectangle(3, 4, 9, 7) holds 6 x 3 = 18 pixels.
// Edges that meet or are swapped give an empty set.
Pixels Rectangle(int left, int top, int right, int bottom) {
    return PixelsWhere([=](int x, int y) { return x >= left && x < right && y >= top && y < bottom; });
}

// Compares the edges themselves, so two empty rectangles at different places differ. BoxOf
// therefore has to give the exact zeros expected of an empty region.
bool SameRect(const RECT* a, const RECT* b) {
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// What CombineRgn must answer for a set of pixels.
int ComplexityOf(const Pixels& pixels) {
    // Must come first: with no pixels the bounds below would stay turned inside out, their
    // Rectangle would be empty too, and the comparison at the end would answer SIMPLEREGION.
    if (pixels.empty()) return NULLREGION;
    // The bounds start inside out, so the first pixel replaces all four of them.
    int left = GRID_HIGH, top = GRID_HIGH, right = GRID_LOW, bottom = GRID_LOW;
    for (auto [x, y] : pixels) {
        left = std::min(left, x);
        top = std::min(top, y);
        // The edge lies one past the last pixel: columns 0 to 19 give a right edge of 20.
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    // A set that fills its bounding box is one rectangle; a hole, a notch or a gap makes it
    // complex. The shape "two apart" has 25 + 100 = 125 pixels in a box of 1600, so it is complex.
    return pixels == Rectangle(left, top, right, bottom) ? SIMPLEREGION : COMPLEXREGION;
}

// Finds the same bounds as ComplexityOf, but as the RECT that GetRgnBox must report, all zeros for
// an empty region.
RECT BoxOf(const Pixels& pixels) {
    if (pixels.empty()) return RECT{0, 0, 0, 0};
    RECT box{GRID_HIGH, GRID_HIGH, GRID_LOW, GRID_LOW};
    for (auto [x, y] : pixels) {
        // The template argument is named because the fields are LONG and the pixels int, and
        // std::min cannot deduce one type from two different ones.
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box;
}

// A shape of the table: the region the API makes, and (for those with an
// obvious pixel set) what it must hold.
struct Shape {
    const char* name;
    // Makes a fresh region at each call, which the caller owns and deletes. A stored handle would
    // be gone after the first combination that used it.
    std::function<HRGN()> make;
};

// Takes over both sources and deletes them, so a and b must be two different handles; the result
// belongs to the caller. CombineRgn writes into a region that already exists, hence the empty one
// made first.
HRGN Union(HRGN a, HRGN b) {
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(out, a, b, RGN_OR);
    DeleteObject(a);
    DeleteObject(b);
    return out;
}

// The table is built at the first call and then shared. It holds functions and no region handles,
// so nothing in it has to be deleted.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"empty", [] { return CreateRectRgn(5, 5, 5, 20); }},
        {"square", [] { return CreateRectRgn(0, 0, 20, 20); }},
        {"overlapping square", [] { return CreateRectRgn(10, 10, 30, 30); }},
        {"touching square", [] { return CreateRectRgn(20, 0, 40, 20); }},
        {"inner square", [] { return CreateRectRgn(5, 5, 15, 15); }},
        {"upside-down corners", [] { return CreateRectRgn(20, 20, 0, 0); }},
        {"negative place", [] { return CreateRectRgn(-10, -8, 4, 3); }},
        {"wide bar", [] { return CreateRectRgn(-5, 8, 50, 12); }},
        {"tall bar", [] { return CreateRectRgn(8, -5, 12, 50); }},
        {"two apart", [] { return Union(CreateRectRgn(0, 0, 5, 5), CreateRectRgn(30, 30, 40, 40)); }},
        {"ring",
         [] {
             // A square of 26 x 26 with a hole of 14 x 14: 676 - 196 = 480 pixels, and rows that
             // fall into two separate spans.
             HRGN out = CreateRectRgn(0, 0, 0, 0);
             HRGN outer = CreateRectRgn(2, 2, 28, 28), inner = CreateRectRgn(8, 8, 22, 22);
             CombineRgn(out, outer, inner, RGN_DIFF);
             DeleteObject(outer);
             DeleteObject(inner);
             return out;
         }},
        {"ellipse", [] { return CreateEllipticRgn(0, 0, 31, 21); }},
        {"round rectangle", [] { return CreateRoundRectRgn(4, 4, 44, 30, 12, 10); }},
        {"triangle",
         [] {
             POINT corners[] = {{0, 0}, {40, 10}, {5, 35}};
             return CreatePolygonRgn(corners, 3, ALTERNATE);
         }},
        {"star, alternate",
         [] {
             // The corners are joined in an order that makes the edges cross. The outline runs
             // round the middle twice, so ALTERNATE leaves the middle out.
             POINT star[] = {{25, 0}, {40, 45}, {2, 17}, {48, 17}, {10, 45}};
             return CreatePolygonRgn(star, 5, ALTERNATE);
         }},
        {"star, winding",
         [] {
             // The same points as the star before; with WINDING the middle, enclosed twice in the
             // same direction, belongs to the region.
             POINT star[] = {{25, 0}, {40, 45}, {2, 17}, {48, 17}, {10, 45}};
             return CreatePolygonRgn(star, 5, WINDING);
         }},
    };
    return shapes;
}

struct Mode {
    int mode;
    const char* name;
    // The operation's truth table for one pixel: whether it stays, given its presence in the first
    // and in the second source. Being a plain function pointer, it takes lambdas without captures
    // only.
    bool (*keeps)(bool, bool);
};

// DIFF and COPY give different results when the sources are swapped, so the test below has to run
// each pair of shapes in both orders.
const Mode MODES[] = {
    {RGN_AND, "AND", [](bool a, bool b) { return a && b; }}, {RGN_OR, "OR", [](bool a, bool b) { return a || b; }},
    {RGN_XOR, "XOR", [](bool a, bool b) { return a != b; }}, {RGN_DIFF, "DIFF", [](bool a, bool b) { return a && !b; }},
    {RGN_COPY, "COPY", [](bool a, bool) { return a; }},
};

// Sixteen shapes against sixteen in five modes make 1280 combinations. The sources' pixels are
// read back from the regions themselves, so this test judges the combining and not how an ellipse
// or a polygon is drawn.
TEST(Regions, EveryCombinationOfTheShapesHoldsThePixelsOfTheOperation) {
    for (const Shape& first : Shapes())
        for (const Shape& second : Shapes())
            for (const Mode& mode : MODES) {
                SCOPED_TRACE(std::string(first.name) + " " + mode.name + " " + second.name);
                HRGN a = first.make(), b = second.make();
                Pixels pa = PixelsOf(a), pb = PixelsOf(b);
                // The oracle applies the operation to one pixel at a time. "square" AND
                // "overlapping square" keeps columns and rows 10 to 19, which is 100 pixels.
                Pixels expected = PixelsWhere([&](int x, int y) {
                    return mode.keeps(pa.count({x, y}) > 0, pb.count({x, y}) > 0);
                });
                // The destination starts with one pixel in it, so a result that should be empty
                // but leaves the old contents in place is noticed.
                HRGN out = CreateRectRgn(0, 0, 1, 1);
                EXPECT_EQ(CombineRgn(out, a, b, mode.mode), ComplexityOf(expected));
                EXPECT_EQ(PixelsOf(out), expected);
                RECT box{}, want = BoxOf(expected);
                EXPECT_EQ(GetRgnBox(out, &box), ComplexityOf(expected));
                EXPECT_TRUE(SameRect(&box, &want))
                    << box.left << "," << box.top << "," << box.right << "," << box.bottom;
                // The result may also be one of its own sources.
                HRGN inPlace = CreateRectRgn(0, 0, 0, 0);
                // Works on a copy, because a is needed unchanged for the result it is compared
                // with. RGN_COPY reads one source, so the second may be null.
                CombineRgn(inPlace, a, nullptr, RGN_COPY);
                // Destination and first source are the same handle here: the source must be read
                // in full before it is overwritten.
                CombineRgn(inPlace, inPlace, b, mode.mode);
                EXPECT_TRUE(EqualRgn(inPlace, out));
                // Four regions are made in each round and must be deleted in it, or 5120 of them
                // would pile up by the end.
                for (HRGN r : {a, b, out, inPlace}) EXPECT_TRUE(DeleteObject(r));
            }
}

// Regions of the same pixels are equal however they were made.
TEST(Regions, TheSamePixelsMadeTwoWaysAreEqual) {
    // The two share the edge x = 10: the left one ends with column 9 and the right one begins with
    // column 10, so they neither overlap nor leave a gap.
    HRGN left = CreateRectRgn(0, 0, 10, 10), right = CreateRectRgn(10, 0, 20, 10);
    HRGN joined = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(joined, left, right, RGN_OR), SIMPLEREGION);
    HRGN whole = CreateRectRgn(0, 0, 20, 10);
    EXPECT_TRUE(EqualRgn(joined, whole));
    // The same area cut across instead of down, at y = 4. The bands have to be joined vertically
    // for the answer to be SIMPLEREGION.
    HRGN top = CreateRectRgn(0, 0, 20, 4), bottom = CreateRectRgn(0, 4, 20, 10);
    HRGN stacked = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(stacked, top, bottom, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(stacked, whole));
    // One row taller than the whole, to show that EqualRgn does tell regions apart.
    HRGN other = CreateRectRgn(0, 0, 20, 11);
    EXPECT_FALSE(EqualRgn(whole, other));
    for (HRGN r : {left, right, joined, whole, top, bottom, stacked, other}) DeleteObject(r);
}

TEST(Regions, ShapesHoldThePixelsTheirOutlinesEnclose) {
    struct Case {
        const char* name;
        HRGN region;
        Pixels expected;
    };
    POINT square[] = {{2, 2}, {12, 2}, {12, 8}, {2, 8}};
    // Two squares drawn over each other: once inside for WINDING, twice (= out) for ALTERNATE.
    POINT twice[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    POINT twoSquares[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {10, 10}, {14, 10}, {14, 14}, {10, 14}};
    // Splits the flat list of points: the first four are one polygon, the next four another. They
    // are closed separately, with no edge between them.
    INT counts[] = {4, 4};
    RECT box{3, 4, 9, 7};
    Case cases[] = {
        {"rectangle", CreateRectRgn(3, 4, 9, 7), Rectangle(3, 4, 9, 7)},
        {"rectangle from a RECT", CreateRectRgnIndirect(&box), Rectangle(3, 4, 9, 7)},
        {"polygon square", CreatePolygonRgn(square, 4, ALTERNATE), Rectangle(2, 2, 12, 8)},
        {"square twice, alternate", CreatePolygonRgn(twice, 8, ALTERNATE), Pixels{}},
        {"square twice, winding", CreatePolygonRgn(twice, 8, WINDING), Rectangle(0, 0, 10, 10)},
        {"two polygons", CreatePolyPolygonRgn(twoSquares, counts, 2, ALTERNATE),
         [] {
             Pixels p = Rectangle(0, 0, 4, 4), q = Rectangle(10, 10, 14, 14);
             p.insert(q.begin(), q.end());
             return p;
         }()},
        {"round rectangle without rounding", CreateRoundRectRgn(1, 1, 9, 9, 0, 0), Rectangle(1, 1, 9, 9)},
        {"empty ellipse", CreateEllipticRgn(4, 4, 4, 10), Pixels{}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.region, nullptr);
        EXPECT_EQ(PixelsOf(c.region), c.expected);
        DeleteObject(c.region);
    }
}

TEST(Regions, AnEllipseIsSymmetricAndInsideItsRectangle) {
    // An even size, 40 x 20, then the odd sizes 21 x 25 and 21 x 21, the last one lying across the
    // origin. Rounding at the middle differs between even and odd sizes.
    for (RECT r : {RECT{0, 0, 40, 20}, RECT{3, 5, 24, 30}, RECT{-10, -10, 11, 11}}) {
        SCOPED_TRACE(std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top));
        HRGN ellipse = CreateEllipticRgnIndirect(&r);
        Pixels pixels = PixelsOf(ellipse);
        for (auto [x, y] : pixels) {
            EXPECT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            // Mirrored left to right and top to bottom.
            EXPECT_TRUE(pixels.count({r.left + r.right - 1 - x, y}));
            // The 1 is taken off because the bottom edge is excluded: with top 0 and bottom 20,
            // row 0 is paired with row 19.
            EXPECT_TRUE(pixels.count({x, r.top + r.bottom - 1 - y}));
        }
        // It touches all four sides and leaves the corners out.
        RECT box{};
        // An empty region would pass the loop above without a single check, so the box, the
        // corners and the centre are asked for as well.
        EXPECT_EQ(GetRgnBox(ellipse, &box), COMPLEXREGION);
        EXPECT_TRUE(SameRect(&box, &r));
        EXPECT_FALSE(PtInRegion(ellipse, r.left, r.top));
        EXPECT_FALSE(PtInRegion(ellipse, r.right - 1, r.bottom - 1));
        EXPECT_TRUE(PtInRegion(ellipse, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
        DeleteObject(ellipse);
    }
}

TEST(Regions, MovingAskingAndSettingARegion) {
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(OffsetRgn(region, 5, -3), SIMPLEREGION);
    RECT box{};
    GetRgnBox(region, &box);
    RECT moved{5, -3, 15, 7};
    EXPECT_TRUE(SameRect(&box, &moved));
    // The region now ends before x = 15 and y = 7. The first rectangle shares just its last pixel,
    // (14, 6); the second begins on the excluded edges and shares none.
    RECT meets{14, 6, 30, 30}, misses{15, 7, 30, 30};
    EXPECT_TRUE(RectInRegion(region, &meets));
    EXPECT_FALSE(RectInRegion(region, &misses));
    // Replaces the contents and keeps the handle; an empty rectangle is accepted too and leaves a
    // null region.
    EXPECT_TRUE(SetRectRgn(region, 1, 1, 2, 2));
    EXPECT_EQ(PixelsOf(region), Rectangle(1, 1, 2, 2));
    EXPECT_TRUE(SetRectRgn(region, 0, 0, 0, 0));
    EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
    EXPECT_TRUE(DeleteObject(region));
    // A deleted region is gone: its handle is refused.
    EXPECT_EQ(OffsetRgn(region, 1, 1), ERROR);
    EXPECT_FALSE(DeleteObject(region));
    EXPECT_EQ(CombineRgn(nullptr, nullptr, nullptr, RGN_OR), ERROR);
    HRGN a = CreateRectRgn(0, 0, 1, 1);
    // 0 is none of the combine modes, and RGN_AND on the next line lacks the second source it
    // needs.
    EXPECT_EQ(CombineRgn(a, a, a, 0), ERROR);
    EXPECT_EQ(CombineRgn(a, a, nullptr, RGN_AND), ERROR);
    DeleteObject(a);
}

// ---- The update region ----------------------------------------------------------------
TEST(UpdateRegion, InvalidatedAndValidatedRegionsAreWhatGetUpdateRgnTells) {
    using namespace winxtest;
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 40, 40, 300, 240);
    ShowAndSettle(window);
    // Showing the window may leave parts of it to be painted. Validating everything gives the test
    // an empty update region to start from.
    ValidateRect(window, nullptr);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(window, update, FALSE), NULLREGION);

    HRGN ellipse = CreateEllipticRgn(10, 10, 60, 40), square = CreateRectRgn(100, 100, 120, 130);
    EXPECT_TRUE(InvalidateRgn(window, ellipse, FALSE));
    EXPECT_TRUE(InvalidateRgn(window, square, FALSE));
    HRGN expected = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(expected, ellipse, square, RGN_OR);
    EXPECT_EQ(GetUpdateRgn(window, update, FALSE), COMPLEXREGION);
    EXPECT_TRUE(EqualRgn(update, expected));
    RECT bounds{};
    EXPECT_TRUE(GetUpdateRect(window, &bounds, FALSE));
    // The box round both parts: left and top come from the ellipse, right and bottom from the
    // square.
    RECT box{10, 10, 120, 130};
    EXPECT_TRUE(SameRect(&bounds, &box));

    // Validating the ellipse leaves the square; validating a rectangle across it leaves its rest.
    EXPECT_TRUE(ValidateRgn(window, ellipse));
    EXPECT_EQ(GetUpdateRgn(window, update, FALSE), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(update, square));
    // Reaches down to row 109, so the square, which covers rows 100 to 129, keeps rows 110 to 129.
    RECT top{0, 0, 300, 110};
    ValidateRect(window, &top);
    HRGN rest = CreateRectRgn(100, 110, 120, 130);
    // The comma operator makes GetUpdateRgn fill the region first and then hands that region to
    // EqualRgn.
    EXPECT_TRUE(EqualRgn((GetUpdateRgn(window, update, FALSE), update), rest));

    // What lies outside the client area is no part of it.
    HRGN outside = CreateRectRgn(-50, -50, 5, 5);
    // The region runs from -50 to 5 on both axes; its part in the client area, 0 to 5, is what
    // gets added to the rest of the square.
    InvalidateRgn(window, outside, FALSE);
    HRGN corner = CreateRectRgn(0, 0, 5, 5);
    CombineRgn(expected, rest, corner, RGN_OR);
    GetUpdateRgn(window, update, FALSE);
    EXPECT_TRUE(EqualRgn(update, expected));

    // The paint validates all of it.
    EXPECT_TRUE(PumpUntil([&] { return GetUpdateRgn(window, update, FALSE) == NULLREGION; }));
    // The window did not take these regions over when they were invalidated or validated, so they
    // are still the test's to delete.
    for (HRGN r : {update, ellipse, square, expected, rest, outside, corner}) DeleteObject(r);
    DestroyWindow(window);
}

}   // namespace
