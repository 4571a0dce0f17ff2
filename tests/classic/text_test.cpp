// Programs in the textbook style whose subject is GDI text: each winx build and
// its Windows build under Wine, played through the same steps, must agree in
// their pictures away from the glyphs, in where the ink of each text lands
// (glyphs differ between the systems, places and background cells not) and in
// their exit status.
#include "classic_support.h"
#include "robot_gtest.h"

namespace {

using namespace winetest;

struct Row {
    const char* program;   // tests/classic/<program>/
    Program steps;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.steps.name; }

const Row ROWS[] = {
    // Three columns: names from the left edge, meanings from 22 capital widths,
    // numbers right-aligned 40 average widths further, one line per metric.
    {"metrics_table",
     {"metrics_table",
      "System Metrics",
      {600, 240},
      {},
      {PICTURE, INK_BOX, CLOSE},
      {{"names", 0, 0, 215, 200}, {"meanings", 216, 0, 244, 200}, {"numbers", 462, 0, 60, 200}}}},
    // An opaque and a transparent line, three texts aligned to x = 250, one on
    // its base line, a clipped text in a filled rectangle, a wrapped paragraph.
    {"text_modes",
     {"text_modes",
      "Text Colours and Modes",
      {500, 360},
      {},
      {PICTURE, INK_BOX, CLOSE},
      {{"opaque line", 10, 10, 300, 35},
       {"transparent line", 10, 46, 300, 28},
       {"left-aligned text", 150, 118, 200, 19},
       {"centred text", 150, 137, 200, 16},
       {"right-aligned text", 150, 153, 200, 16},
       {"text on its base line", 10, 198, 260, 30},
       {"filled rectangle", 290, 190, 200, 60},
       {"paragraph", 10, 255, 300, 95}}}},
    // Twelve spokes of words turned 30 degrees apart about a point above the middle.
    {"text_rotate",
     {"text_rotate", "Rotated Text", {460, 440}, {}, {PICTURE, INK_BOX, CLOSE}, {{"wheel", 30, 20, 400, 370}}}},
};

class TextProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(TextProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TextProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
