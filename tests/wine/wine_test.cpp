// Each program's Windows build (from the cross build) under Wine beside its
// winx build, on the same X server, played through the same steps: the two
// must agree in what a user sees and gets. One row of the table per program.
#include <X11/keysym.h>

#include "robot_gtest.h"
#include "wine_harness.h"

namespace {

using namespace winetest;
using winetest::Control;   // not the modifier key

const std::vector<Step> KX4_STEPS = {
    CONTROLS,         PICTURE,          click("Guess who"),      PICTURE, click("Guess who"),   PICTURE,  click("Info"),
    box("KX4", "OK"), click("Exit"),    box("KX4", "Abbrechen"), PICTURE, resizeTo({700, 380}), CONTROLS, PICTURE,
    click("Exit"),    box("KX4", "OK"),
};

// The model viewers at a client size both systems can give a window of theirs:
// the button strip, then the drawing area from y = 100.
const Size VIEWER_CLIENT{680, 540};
const Point MIDDLE{340, 320};

// Zoom by a drag to the right, then three light set-ups, then a turn.
std::vector<Step> kx7Steps(bool moveSwitch) {
    std::vector<Step> steps = {
        CONTROLS,
        PICTURE,
        dragWith(Left, MIDDLE, {520, 330}),
        PICTURE,
        click("Lichter 0+1+2"),
        PICTURE,
        click("Lichter 0 + 1"),
        click("Lichter 0 + 2"),
        PICTURE,
        click("Rotieren"),
        dragWith(Left, MIDDLE, {400, 380}),
        PICTURE,
    };
    if (moveSwitch)   // the lights turn instead of the model
        steps.insert(steps.end(), {click("Bewege Teil "), dragWith(Left, MIDDLE, {280, 250}), PICTURE});
    steps.push_back(click("Exit"));
    return steps;
}

// The light-colour panel's three lines in the top left corner of the drawing area.
const Control COLOUR_PANEL{"panel", 0, 100, 190, 70};

// Points inside the first title of a menu bar, just above the client area, and
// inside the first item of the menu it opens, just below.
const Point MENU_TITLE{12, -9}, FIRST_MENU_ITEM{24, 9};

const Program PROGRAMS[] = {
    {"kx1", "Unser OpenGL- Programm KX1", {640, 440}, {}, {PICTURE, CLOSE}},
    {"kx2",
     "Unser OpenGL- Programm KX2",
     {600, 400},
     {},
     {press('w', Alt), press('i'), box("KX2", "OK"), press('w', Alt), press('b'), box("KX2", "Abbrechen"),
      // The menu by the mouse: its title at the left end of the bar, then the
      // first item, right below the bar.
      clickPoint(MENU_TITLE), clickPoint(FIRST_MENU_ITEM), box("KX2", "OK"), CLOSE}},
    {"kx3", "Unser OpenGL- Programm KX3", {0, 0}, std::chrono::milliseconds(3500), {PICTURE, press(XK_Escape)}},
    {"kx4a", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx4b", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx4c", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx5",
     "Unser OpenGL- Programm KX5",
     {600, 500},
     {},
     {CONTROLS, PICTURE, click("Linienart"), PICTURE, click("Breite"), PICTURE, click("Linienart"), PICTURE,
      resizeTo({640, 420}), CONTROLS, click("Exit")},
     {{"Hi Fans", 175, 100, 160, 45}, {"X= 3.141593", 150, 435, 240, 55}}},
    {"kx6",
     "Unser OpenGL- Programm KX6",
     VIEWER_CLIENT,
     {},
     {CONTROLS, PICTURE, dragWith(Left, MIDDLE, {170, 330}), PICTURE, click("Grafikmode 1"), PICTURE,
      click("Grafikmode 2"), PICTURE, click("Rotieren"), dragWith(Left, MIDDLE, {370, 350}), PICTURE, click("Schieben"),
      dragWith(Left, MIDDLE, {320, 300}), PICTURE, click("Exit")},
     {},
     {"q47i1.txt"}},
    {"kx7a", "Unser OpenGL- Programm KX7", VIEWER_CLIENT, {}, kx7Steps(false), {}, {"kx7.stl"}},
    {"kx7b", "Unser OpenGL- Programm KX7", VIEWER_CLIENT, {}, kx7Steps(true), {}, {"kx7.stl"}},
    {"kx7c", "Unser OpenGL- Programm KX7", VIEWER_CLIENT, {}, kx7Steps(true), {}, {"kx7.stl"}},
    // A new model through the dialog: kx7.stl, typed into its file-name field.
    {"kx9",
     "Unser OpenGL- Programm KX9",
     VIEWER_CLIENT,
     {},
     {CONTROLS, PICTURE, click("Licht 0"), click("Licht 3"), PICTURE, click("Rotieren"),
      dragWith(Left, MIDDLE, {400, 370}), PICTURE, click("STL-Datei"), CANCEL_DIALOG, box("KX9", "OK"),
      click("STL-Datei"), chooseFile("kx7.stl"), PICTURE, click("Exit")},
     {},
     {"kx9.stl", "kx9.bmp", "kx7.stl"}},
    {"kx10",
     "Unser OpenGL- Programm KX10",
     VIEWER_CLIENT,
     {},
     {CONTROLS, PICTURE, click("Licht 0"), click("Rot +"), click("Blau -"), PICTURE,
      dragWith(Right, MIDDLE, {400, 380}), PICTURE, click("BMP-Datei"), CANCEL_DIALOG, box("KX10", "OK"),
      click("BMP-Datei"), chooseFile("KX11.bmp"), PICTURE, click("Exit")},
     {COLOUR_PANEL},
     {"kx10.stl", "kx10.bmp", "KX11.bmp"}},
    {"kx11",
     "Unser OpenGL- Programm KX11",
     VIEWER_CLIENT,
     {},
     {CONTROLS, PICTURE, click("Licht 1"), click("Gruen -"), PICTURE, dragWith(Right, MIDDLE, {420, 260}), PICTURE,
      dragWith(Middle, MIDDLE, {380, 350}), PICTURE, click("Exit")},
     {COLOUR_PANEL},
     {"KX11.bmp"}},
};

class WineTest : public EndToEndTest, public testing::WithParamInterface<Program> {};

TEST_P(WineTest, WindowsBuildUnderWineAgreesWithTheWinxBuild) {
    const Program& program = GetParam();
    Winx winx;
    Wine wine;
    Record winxRecord = play(winx, program);
    Record wineRecord = play(wine, program, &winxRecord);
    expectAgreement(program, winxRecord, wineRecord);
}

INSTANTIATE_TEST_SUITE_P(, WineTest, testing::ValuesIn(PROGRAMS),
                         [](const testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}   // namespace
