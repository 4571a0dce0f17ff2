// The font dialog in a program of the textbook style: each winx build and its
// Windows build under Wine, played through the same steps, must agree in what
// the dialog answers. The systems' fonts differ (the Wine prefix's dialog does
// not keep the caller's face, and with it neither its size nor its style), so
// the steps keep to what does not depend on them: the dialog opened twice and
// left with Esc, the answer and CommDlgExtendedError after it.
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
    {"fontpick",
     {"fontpick",
      "Font Picker",
      {380, 240},
      {},
      {CONTROLS, click("Font"), CANCEL_DIALOG, CONTROLS, click("Font"), CANCEL_DIALOG, CONTROLS, CLOSE}}},
};

class FontDialogProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(FontDialogProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FontDialogProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
