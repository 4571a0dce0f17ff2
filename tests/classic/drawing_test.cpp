// Programs in the textbook style that draw with GDI: figures with pens and
// brushes of several kinds, a figure scaled with mapping modes, a grid clicked
// with the mouse. Each winx build and its Windows build under Wine, played
// through the same steps, must agree in their pictures at the probe points.
#include "classic_support.h"
#include "robot_gtest.h"

namespace {

using namespace winetest;

struct Row {
    const char* program;   // tests/classic/<program>/
    Program steps;
};

// A click as a hand makes it: the pointer there first, the button held a moment.
Step click(Point at) { return dragWith(Left, at, at); }

void PrintTo(const Row& row, std::ostream* out) { *out << row.steps.name; }

const Row ROWS[] = {
    {"figures", {"figures", "GDI Figures", {600, 420}, {}, {PICTURE, resizeTo({440, 330}), PICTURE, CLOSE}}},
    // Wider, then taller than high: the square figure keeps its shape in the middle.
    {"isotropic", {"isotropic", "Isotropic Scaling", {420, 300}, {}, {PICTURE, resizeTo({300, 420}), PICTURE, CLOSE}}},
    // Two cells marked, then one of them again: its cross and inverted inside go.
    {"checker",
     {"checker",
      "Checker Grid",
      {350, 300},
      {},
      {PICTURE, click({35, 30}), PICTURE, click({175, 150}), PICTURE, click({35, 30}), PICTURE, CLOSE}}},
};

class DrawingProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(DrawingProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawingProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
