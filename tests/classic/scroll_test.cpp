// Programs in the textbook style whose subject is scrolling and input: scroll
// bar controls mixing a colour, a window scrolling its lines with its own
// scroll bar, a grid the mouse and the keys check, a caret the keys move, a
// viewer of the key messages. Each winx build and its Windows build under Wine, played through
// the same clicks and keys, must agree in what they show.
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

// The mixer's three bars (20 x 200 at x 20, 60, 100, y 20): their arrows and
// thumbs are each system's own drawing; the panel beside them shows the colour.
const std::vector<winetest::Control> MIXER_BARS = {{"bars", 20, 20, 100, 200}};

const Row ROWS[] = {
    // A click on a track below its thumb adds a page (16), on the down arrow 1.
    {"colormix",
     {"colormix",
      "Colour Mixer",
      {400, 240},
      {},
      {PICTURE, clickPoint({30, 180}), clickPoint({30, 180}), clickPoint({70, 180}), clickPoint({110, 212}),
       clickPoint({110, 212}), PICTURE, clickPoint({70, 28}), PICTURE, press(XK_End), PICTURE, press(XK_Prior), PICTURE,
       CLOSE},
      MIXER_BARS}},
    // A 360 x 256 client area shows 16 of the 40 lines; the bar's arrows are at
    // its right, 16 pixels square.
    {"scrolllines",
     {"scrolllines",
      "Scrolling Lines",
      {360, 256},
      {},
      {PICTURE, clickPoint({368, 248}), clickPoint({368, 248}), PICTURE, press(XK_Next), PICTURE, clickPoint({368, 8}),
       PICTURE, press(XK_End), PICTURE, press(XK_Home), PICTURE, CLOSE}}},
    // Clicks cross cells out; the arrow keys move the pointer a cell, Space clicks there.
    {"checkkeys",
     {"checkkeys",
      "Checker Keys",
      {400, 250},
      {},
      {clickPoint({40, 25}), clickPoint({200, 125}), PICTURE, press(XK_Right), press(XK_space), press(XK_Down),
       press(XK_Return), PICTURE, clickPoint({200, 125}), PICTURE, CLOSE}}},
    // The caret blinks where the arrow keys put it; Space marks the cell under it.
    // Wine leaves the caret's first picture in the top-left cell behind (it
    // draws the caret at WM_SETFOCUS, then erases the background under it):
    // the probes keep clear of that cell, and the caret starts elsewhere.
    {"caretgrid",
     {"caretgrid",
      "Caret Grid",
      {320, 200},
      std::chrono::milliseconds(1600),
      {PICTURE, press(XK_Right), press(XK_Right), press(XK_Down), press(XK_space), PICTURE, press(XK_Left),
       press(XK_space), press(XK_Down), PICTURE, press(XK_Up), press(XK_Up), press(XK_Left), PICTURE, CLOSE},
      {{"the caret's first place", 0, 0, 10, 20}}}},
    // Every key message in its line: letters, Shift, a function key, Ctrl with a letter.
    {"keyview",
     {"keyview",
      "Keyboard Viewer",
      {540, 250},
      {},
      {press(XK_a), CONTROLS, press(XK_b, Shift), CONTROLS, press(XK_F5), CONTROLS, press(XK_c, robot::Control),
       CONTROLS, CLOSE}}},
};

class ScrollProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(ScrollProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
