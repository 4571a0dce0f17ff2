// Programs in the textbook style whose subject is the window itself: each
// winx build and its Windows build under Wine, played through the same steps,
// must agree in title, client size, pictures and exit status.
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
    // Its line of text drawn in the middle of the client area.
    {"hello", {"hello", "The Hello Program", {380, 240}, {}, {PICTURE, INK_BOX, CLOSE}, {{"middle", 40, 90, 300, 60}}}},
    // Two timers, one told by WM_TIMER and one by its timer procedure, each
    // killed after its last step: the bars at rest.
    {"ticker", {"ticker", "Two Timers", {380, 160}, {}, {PICTURE, CLOSE}}},
    // A button of each style; the static control tells the last command and
    // the check state the button reports: the auto kinds change their own.
    {"buttons",
     {"buttons",
      "Button Styles",
      {400, 320},
      {},
      {CONTROLS, click("PUSHBUTTON"), CONTROLS, click("AUTOCHECKBOX"), CONTROLS, click("CHECKBOX"), CONTROLS,
       click("AUTO3STATE"), click("AUTO3STATE"), CONTROLS, click("AUTORADIOBUTTON"), CONTROLS, CLOSE}}},
};

class WindowProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(WindowProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
