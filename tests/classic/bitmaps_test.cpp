// Programs in the textbook style whose subject is bitmaps, memory DCs, blits,
// clipping regions and scrolling: each winx build and its Windows build under
// Wine, played through the same steps, must show the same pictures.
#include "classic_support.h"
#include "robot_gtest.h"

#include <X11/keysym.h>

namespace {

using namespace winetest;

struct Row {
    const char* program;   // tests/classic/<program>/
    Program steps;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.steps.name; }

const Row ROWS[] = {
    // A memory DC's bitmap copied to the window, made anew at another size.
    {"membuf", {"membuf", "Memory DC Drawing", {380, 240}, {}, {PICTURE, resizeTo({300, 200}), PICTURE, CLOSE}}},
    // A monochrome pattern brush as the class background; hatched PatBlt, DSTINVERT, PATINVERT.
    {"bricks", {"bricks", "Bitmap Brushes", {380, 240}, {}, {PICTURE, resizeTo({333, 211}), PICTURE, CLOSE}}},
    // An elliptic clip region: filled and lined inside, untouched outside.
    {"clipell", {"clipell", "Elliptic Clipping", {380, 240}, {}, {PICTURE, resizeTo({250, 300}), PICTURE, CLOSE}}},
    // A DIB section written by the program, stretched; an 8-bit DIB through StretchDIBits.
    {"stretch", {"stretch", "Stretching DIBs", {380, 240}, {}, {PICTURE, CLOSE}}},
    // Polygon regions in both fill modes, round and elliptic ones combined, framed, inverted, clipped.
    {"regions", {"regions", "Regions Drawn", {380, 240}, {}, {PICTURE, CLOSE}}},
    // Every common raster operation, and a monochrome bitmap in the DC's colours.
    {"rops", {"rops", "Raster Operations", {380, 240}, {}, {PICTURE, CLOSE}}},
    // The program's icon through DrawIcon and DrawIconEx, a focus rectangle, InvertRect.
    {"icons", {"icons", "Icons and Focus", {380, 240}, {}, {PICTURE, CLOSE}}},
    // ScrollWindow: whole client area down and up, part of it sideways.
    {"scroller",
     {"scroller",
      "Scrolling Bands",
      {380, 240},
      {},
      {PICTURE, press(XK_Down), press(XK_Down), PICTURE, press(XK_Right), PICTURE, press(XK_Up), PICTURE, CLOSE}}},
};

class BitmapProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(BitmapProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BitmapProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
