// Programs in the textbook style whose subject is the menu and the other
// resources: a menu built at run time with checked, grayed and nested items and
// a popup menu on the right button; a menu, accelerators and strings from the
// resource script; the clipboard from an Edit menu; an icon of the program's own. Each winx build and its Windows build under
// Wine, played through the same steps (the menus opened and chosen by their
// keys, the popup by the mouse and the keys), must agree in the commands the
// window gets and the pictures it shows.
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
    {"menudemo",
     {"menudemo",
      "Menu Demo",
      {380, 240},
      {},
      {PICTURE,
       // Colour, Green; Colour, the grayed Gray (nothing), Esc twice; Options, Frame.
       press(XK_c, Alt), press(XK_g), PICTURE, press(XK_c, Alt), press(XK_a), press(XK_Escape), press(XK_Escape),
       press(XK_o, Alt), press(XK_f), PICTURE,
       // Options, Shape (the submenu), Tall; then Left back out of a submenu and Esc.
       press(XK_o, Alt), press(XK_s), press(XK_t), PICTURE, press(XK_o, Alt), press(XK_Down), press(XK_Down),
       press(XK_Right), press(XK_Left), press(XK_Escape), press(XK_Escape),
       // The popup on the right button: down twice to Green... then Blue by its key.
       dragWith(Right, {100, 100}, {100, 100}), press(XK_Down), press(XK_Down), press(XK_Return), PICTURE,
       dragWith(Right, {200, 60}, {200, 60}), press(XK_b), PICTURE,
       // Options, Exit by the arrow keys past the separator.
       press(XK_o, Alt), press(XK_Up), press(XK_Return)}}},
    {"resdemo",
     {"resdemo",
      "Resource Demo",
      {380, 240},
      {},
      {PICTURE,
       // Ctrl+N twice, the character n, the grayed Save's F2 (nothing), F1; Shift+Del; the menu's Count.
       press(XK_n, robot::Control), press(XK_n, robot::Control), PICTURE, press(XK_n), box("ResDemo", "OK"),
       press(XK_F2), press(XK_F1), box("ResDemo", "OK"), press(XK_Delete, Shift), PICTURE, press(XK_f, Alt),
       press(XK_c), box("ResDemo", "OK"), press(XK_f, Alt), press(XK_x)}}},
    {"clipdemo",
     {"clipdemo",
      "Clipboard Demo",
      {380, 240},
      {},
      {// Copy, Clear: Paste is grayed and does nothing; Copy, then Paste: the text comes back.
       press(XK_e, Alt), press(XK_c), press(XK_e, Alt), press(XK_l), press(XK_e, Alt), press(XK_p), press(XK_Escape),
       press(XK_Escape), press(XK_e, Alt), press(XK_c), press(XK_e, Alt), press(XK_p), box("ClipDemo", "OK"), CLOSE}}},
    {"icondemo", {"icondemo", "Icon Demo", {380, 240}, {}, {PICTURE, resizeTo({300, 200}), PICTURE, CLOSE}}},
};

class MenuProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(MenuProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
