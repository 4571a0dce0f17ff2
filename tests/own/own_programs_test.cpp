// Programs of one's own, each built the three ways the README shows (./run,
// CMake and pkg-config against an installed winx) and as its MinGW build for
// Windows, played through the same steps under winx and under Wine: all four
// must agree in title, client size, boxes and their answers, pictures and exit
// status. One row of the table per way of ending a program.
#include <X11/keysym.h>

#include "robot_gtest.h"
#include "wine_harness.h"

namespace {

using namespace winetest;
using winetest::Control;   // not the modifier key

struct Row {
    const char* program;   // its binaries' name
    const char* folder;    // of its first source, <program>.cpp, below the source root
    Program steps;         // named after the row
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.steps.name; }

// The question all the tutorial-style programs start with.
const Step WINDOWED = box("Start full screen?", "Nein");
const Step FULL_SCREEN = box("Start full screen?", "Ja");

const Row ROWS[] = {
    // The README's example: a menu from its .rc, which ends it.
    {"triangle", "examples/triangle",
     {"triangle", "A triangle", {440, 300}, {},
      {PICTURE, resizeTo({300, 360}), PICTURE, press('d', Alt), press('b')}}},
    // A window of 640 x 480 client pixels; F1 asks for full screen at that size,
    // which a screen of another size refuses, and the program offers a window
    // again; Esc held ends it with the last message's wParam, the Esc key's
    // character.
    {"shapes", "tests/own/shapes",
     {"shapes", "Shapes in OpenGL", {0, 0}, {},
      {PICTURE, hold(XK_F1), box("Shapes", "Ja"), NEW_WINDOW, PICTURE, hold(XK_Escape)},
      {}, {}, {WINDOWED}, 0x1B}},
    {"shapes", "tests/own/shapes",
     {"shapes_closed", "Shapes in OpenGL", {0, 0}, {}, {PICTURE, CLOSE}, {}, {}, {WINDOWED}}},
    // Full screen at the screen's own size; F1 makes it a window, whose close
    // box ends it.
    {"spin_clock", "tests/own/spin_clock",
     {"spin_clock", "Spin clock", {0, 0}, {}, {PICTURE, hold(XK_F1), NEW_WINDOW, PICTURE, CLOSE},
      {}, {}, {FULL_SCREEN}}},
    // A texture from the BMP file beside it, read by a relative path.
    {"bitmap_texture", "tests/own/bitmap_texture",
     {"bitmap_texture", "Bitmap texture", {0, 0}, {}, {PICTURE, hold(XK_Escape)},
      {}, {KX_SOURCE_ROOT "/tests/own/bitmap_texture/checker.bmp"}, {}, 0x1B}},
    // Bitmap and outline text, whose glyphs differ between the systems' fonts.
    {"font_text", "tests/own/font_text",
     {"font_text", "Font text", {0, 0}, {}, {PICTURE, INK, CLOSE},
      {{"bitmap text", 80, 30, 270, 50}, {"outline text", 110, 120, 420, 135}}, {}, {WINDOWED}}},
};

class OwnProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(OwnProgramTest, EveryBuildAgreesWithTheWindowsBuildUnderWine) {
    const Row& row = GetParam();
    const Program& program = row.steps;
    std::string source = std::string(KX_SOURCE_ROOT) + "/" + row.folder + "/" + row.program + ".cpp";
    ScopedVariable buildRoot("KX_BUILD_ROOT", KX_OWN_RUN_ROOT);
    Winx viaRun({std::string(KX_SOURCE_ROOT) + "/run", source}, "winx (./run)");
    Winx viaCMake({std::string(KX_OWN_CMAKE_DIR) + "/" + row.program}, "winx (CMake)");
    Winx viaPkgConfig({std::string(KX_OWN_PKG_CONFIG_DIR) + "/" + row.program}, "winx (pkg-config)");
    Wine wine(std::string(KX_OWN_WINDOWS_DIR) + "/" + row.program + ".exe");

    Record first = play(viaRun, program);
    Record windows = play(wine, program, &first);
    {
        SCOPED_TRACE("built by ./run");
        expectAgreement(program, first, windows);
    }
    for (Winx* build : {&viaCMake, &viaPkgConfig}) {
        SCOPED_TRACE("built by " + build->name());
        expectAgreement(program, play(*build, program, &windows), windows);
    }
}

INSTANTIATE_TEST_SUITE_P(, OwnProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.steps.name); });

}  // namespace
