// Programs in the textbook style whose subject is text in both builds: typed
// characters on the German layout reach an ANSI window as Windows-1252 bytes and
// a Unicode window as code points, an edit field's text is read back in the
// build's form, and texts made with wsprintf and TEXT() show alike. (Wine's X
// keyboard gives neither WM_DEADCHAR nor AltGr's characters here, so the keys
// typed are those of the German layout's own keys.) Each winx
// build and its Windows build under Wine, played through the same steps, must agree.
#include <X11/keysym.h>

#include "classic_support.h"
#include "robot_gtest.h"

namespace {

using namespace winetest;

struct Row {
    const char* program;   // tests/classic/<program>/
    const char* layout;    // the keyboard layout the keys are typed on
    Program steps;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.steps.name; }

const Row ROWS[] = {
    {"typing",
     "de",
     {"typing",
      "Tippen 1",
      {380, 160},
      {},
      {CONTROLS,
       // The window's own characters: umlauts and ß, with and without Shift.
       press(XK_adiaeresis), press(XK_ssharp), press(XK_adiaeresis, robot::Shift), press(XK_udiaeresis), CONTROLS,
       // Into the edit field, then read back into a message box (Wine's inspector
       // shows no edit field's text, so the box tells it).
       clickPoint({100, 52}), press(XK_odiaeresis), press(XK_G, robot::Shift), press(XK_ssharp), click("Lesen"),
       box("Gelesen", "OK"), CLOSE}}},
    {"textbox",
     "us",
     {"textbox",
      "Fertig",
      {280, 160},
      {},
      {CLOSE},
      {},
      {},
      {box("Zahlen", "OK"), box("Texte", "OK"), box("Bildschirm", "OK")}}},
};

class TextProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(TextProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    robot::KeyboardLayout layout(row.layout);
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
