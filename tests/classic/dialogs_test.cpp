// Programs in the textbook style whose subject is the dialog box: a modal
// about box from a template and a modeless dialog driven from the program's
// own loop. Each winx build and its Windows build under Wine, played through
// the same steps, must agree in the dialogs' texts, their controls' places in
// dialog units, what the keys do in them and what the dialogs return.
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
    {"about",
     {"about",
      "About Box Demo",
      {380, 240},
      {},
      {CONTROLS, press(XK_h, Alt), press(XK_a), dialogUnits("About", {180, 100}), box("About", "OK"), CONTROLS,
       press(XK_h, Alt), press(XK_a), keyIn("About", XK_Escape), CONTROLS, press(XK_h, Alt), press(XK_a),
       keyIn("About", XK_Return), CONTROLS, CLOSE}}},
    {"modeless",
     {"modeless",
      "Modeless Dialog Demo",
      {380, 240},
      {},
      {CONTROLS, dialogUnits("Colours", {124, 84}), keyIn("Colours", XK_Down), CONTROLS, keyIn("Colours", XK_d, Alt),
       CONTROLS, keyIn("Colours", XK_b, Alt), keyIn("Colours", XK_Up), keyIn("Colours", XK_Up), CONTROLS,
       keyIn("Colours", XK_Tab), keyIn("Colours", XK_space), CONTROLS, keyIn("Colours", XK_b), CONTROLS,
       keyIn("Colours", XK_Escape), CONTROLS, CLOSE}}},
    {"controls",
     {"controls",
      "Every Control",
      {380, 240},
      {},
      {press(XK_d, Alt),
       press(XK_o),
       dialogUnits("Options", {236, 176}),
       keyIn("Options", XK_x),
       keyIn("Options", XK_b, Alt),
       keyIn("Options", XK_i, Alt),
       keyIn("Options", XK_i, Alt),
       keyIn("Options", XK_u, Alt),
       keyIn("Options", XK_l, Alt),
       keyIn("Options", XK_c, Alt),
       keyIn("Options", XK_Down),
       keyIn("Options", XK_f, Alt),
       keyIn("Options", XK_Down),
       keyIn("Options", XK_w, Alt),
       keyIn("Options", XK_Return),
       box("Values", "OK"),
       press(XK_d, Alt),
       press(XK_o),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_space),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_Down),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_End),
       keyIn("Options", XK_Tab),
       keyIn("Options", XK_Up),
       keyIn("Options", XK_Return),
       box("Values", "OK"),
       CLOSE}}},
    {"savecolour",
     {"savecolour",
      "Save and Colour",
      {380, 240},
      {},
      {CONTROLS, press(XK_f, Alt), press(XK_a), chooseFile("drawing"), CONTROLS, press(XK_f, Alt), press(XK_a),
       CANCEL_DIALOG, CONTROLS, press(XK_f, Alt), press(XK_c), CANCEL_DIALOG, CONTROLS, CLOSE}}},
};

class DialogProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(DialogProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DialogProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
