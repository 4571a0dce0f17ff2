// kx10 end to end: the picture on every facet, the light-colour panel's values
// and bounds, navigation by the mouse button held (and kept after release), and
// the file buttons.
#include <sys/stat.h>

#include <X11/keysym.h>

#include "image_support.h"
#include "robot_gtest.h"
#include "viewer_support.h"

namespace {

using namespace robot;
using namespace image;

const char TITLE[] = "Unser OpenGL- Programm KX10";
const Rgb RED = {255, 0, 0}, GREEN = {0, 255, 0};
// glClearColor(0.83, 0.82, 0.78).
const Rgb BACKGROUND = {212, 209, 199};
// The panel's three lines in the top left corner of the drawing area.
const int TEXT_X = 8, TEXT_Y = AREA_TOP + 6, TEXT_WIDTH = 130, TEXT_HEIGHT = 56;
// Frame and text stay out of what is taken as the model.
const int MARGIN = 8;

struct ModelPixels {
    int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int notOfPicture = 0;   // model pixels whose colour is not a shade of the picture's
};

// The model's pixels below the panel lines, and how many of them are not a shade of `hue`.
ModelPixels ModelOf(const Image& image, Rgb hue) {
    ModelPixels m;
    for (int y = TEXT_Y + TEXT_HEIGHT; y < image.height - MARGIN; ++y)
        for (int x = MARGIN; x < image.width - MARGIN; ++x) {
            Rgb c = pixel(image, x, y);
            if (near(c, BACKGROUND, 12)) continue;
            ++m.count;
            m.left = std::min(m.left, x), m.right = std::max(m.right, x);
            m.top = std::min(m.top, y), m.bottom = std::max(m.bottom, y);
            // A shade of the hue: no channel the hue lacks.
            bool shade = (hue.r || c.r < 12) && (hue.g || c.g < 12) && (hue.b || c.b < 12) && c.r + c.g + c.b > 20;
            m.notOfPicture += !shade;
        }
    return m;
}

class Kx10Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        WriteBoxStl(folder.file("kx10.stl"), 100, 60, 40);
        WriteQuadrantBmp(folder.file("kx10.bmp"), {32, 32}, {RED, RED, RED, RED});
        process = launch(programPath("kx10"), folder.path());
        window = waitWindow(TITLE, &process);
    }
    Image WaitModel(const std::string& what, const std::function<bool(const ModelPixels&)>& condition, Rgb hue = RED) {
        return waitCapture(
            window, what,
            [&](const Image& image, std::string& why) {
                ModelPixels m = ModelOf(image, hue);
                why = std::to_string(m.count) + " model pixels in x " + std::to_string(m.left) + ".." +
                      std::to_string(m.right) + ", y " + std::to_string(m.top) + ".." + std::to_string(m.bottom) +
                      ", " + std::to_string(m.notOfPicture) + " not of the picture";
                return condition(m);
            },
            &process);
    }
    // The panel lines once the program has handled everything before.
    Image PanelAfter(const std::function<void()>& action) {
        if (action) action();
        ToggleAndWait(findChild(window, "Licht 3"));
        return capture(window);
    }
    void Press(const std::string& button) { click(findChild(window, button)); }
    // Presses a panel button `times` times, each once the one before shows in the panel.
    void PressEach(const std::string& button, int times) {
        Window control = findChild(window, button);
        Image shown = capture(window);
        for (int i = 0; i < times; ++i) {
            click(control);
            shown = waitCapture(
                window, "the panel after " + std::to_string(i + 1) + " presses of " + button,
                [&](const Image& image, std::string&) { return !SamePanel(image, shown); }, &process);
        }
    }
    bool SamePanel(const Image& a, const Image& b) { return SameRegion(a, b, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT); }

    TempFolder folder{"kx10-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx10Test, PictureLiesOnEveryFacetWhicheverWayTheModelTurns) {
    WaitModel("the red picture on the model",
              [](const ModelPixels& m) { return m.count > 20000 && m.notOfPicture == 0; });
    drag(window, Right, {300, 250}, {200, 330}, 10);
    WaitModel("the turned model, red on every side",
              [](const ModelPixels& m) { return m.count > 20000 && m.notOfPicture < m.count / 200; });
    mkdir(folder.file("green").c_str(), 0755);
    WriteQuadrantBmp(folder.file("green/green.bmp"), {32, 32}, {GREEN, GREEN, GREEN, GREEN});
    Press("BMP-Datei");
    TypeInDialog(process, folder.file("green/green.bmp"));
    WaitModel(
        "the green picture on the same view",
        [](const ModelPixels& m) { return m.count > 20000 && m.notOfPicture < m.count / 200; }, GREEN);
}

// Every facet carries the lower-left half of the picture, so one picture gives one
// look of the model whichever order and padding its file has.
TEST(Kx10Pictures, RowOrderAndRowFillOfTheFileDoNotChangeTheTexture) {
    const Quadrants colours = {RED, GREEN, {0, 0, 255}, {255, 255, 0}};
    const BmpLayout layouts[] = {{10, 6, false, InfoHeader::Classic}, {10, 6, true, InfoHeader::Version5}};
    Image seen[2];
    for (int i = 0; i < 2; ++i) {
        TempFolder folder("kx10-pictures");
        WriteBoxStl(folder.file("kx10.stl"), 100, 60, 40);
        WriteQuadrantBmp(folder.file("kx10.bmp"), layouts[i], colours);
        Process process = launch(programPath("kx10"), folder.path());
        Window window = waitWindow(TITLE, &process);
        ToggleAndWait(findChild(window, "Licht 0"));
        seen[i] = capture(window);
        click(findChild(window, "Exit"));
        EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    }
    ModelPixels model = ModelOf(seen[0], RED);
    EXPECT_GT(model.count, 20000);
    EXPECT_GT(model.notOfPicture, 0) << "more than the red quadrant shows";
    EXPECT_TRUE(SameRegion(seen[0], seen[1], 0, AREA_TOP, seen[0].width, seen[0].height - AREA_TOP))
        << "the top-down file gives the same picture on the facets";
}

TEST_F(Kx10Test, PanelLevelsMoveByOneStepAndHoldAtTheirBounds) {
    Image start = PanelAfter(nullptr);
    Image redUp = PanelAfter([&] { Press("Rot +"); });
    EXPECT_FALSE(SamePanel(start, redUp)) << "red 0.01 shows";
    Image redBack = PanelAfter([&] { Press("Rot -"); });
    EXPECT_TRUE(SamePanel(start, redBack)) << "red 0.00 again";
    Image redHeld = PanelAfter([&] { Press("Rot -"); });
    EXPECT_TRUE(SamePanel(start, redHeld)) << "red stays at 0.00";
    Image blueTop = PanelAfter([&] { PressEach("Blau +", 10); });
    EXPECT_FALSE(SamePanel(start, blueTop));
    Image blueHeld = PanelAfter([&] { Press("Blau +"); });
    EXPECT_TRUE(SamePanel(blueTop, blueHeld)) << "blue stays at 1.00";
    Image blueDown = PanelAfter([&] { PressEach("Blau -", 10); });
    EXPECT_TRUE(SamePanel(start, blueDown)) << "blue 0.90 again";
}

TEST_F(Kx10Test, ButtonHeldChoosesZoomPanOrTurnAndTheModeStaysAfterRelease) {
    ModelPixels first;
    WaitModel("the model", [&](const ModelPixels& m) { return (first = m).count > 20000; });
    // Left: zoom to a third at the left edge.
    drag(window, Left, {300, 300}, {2, 300}, 8);
    ModelPixels small;
    WaitModel("the model zoomed out", [&](const ModelPixels& m) {
        small = m;
        return m.count > 0 && m.count < first.count / 6;
    });
    // Middle: pan; the model leaves the middle of the drawing area.
    drag(window, Middle, {300, 300}, {200, 200}, 8);
    ModelPixels panned;
    WaitModel("the model shifted", [&](const ModelPixels& m) {
        panned = m;
        return m.count > 0 && std::abs((m.left + m.right) / 2 - (small.left + small.right) / 2) > 20;
    });
    // Right: turn; the outline changes, the size stays about the same.
    drag(window, Right, {300, 300}, {250, 420}, 8);
    WaitModel("the model turned", [&](const ModelPixels& m) {
        return m.count > 0 && std::abs(m.count - panned.count) > panned.count / 20;
    });
    // The picture of the drag's last move (the release repaints nothing).
    ModelPixels turned = ModelOf(viewer::SettledCapture(window, process), RED);
    // A repaint for another reason computes the same turn again: the mode stayed.
    ToggleAndWait(findChild(window, "Licht 0"));
    ModelPixels lit = ModelOf(capture(window), RED);
    EXPECT_NEAR(lit.count, turned.count, 20);
    EXPECT_EQ(lit.left, turned.left);
    EXPECT_EQ(lit.right, turned.right);
}

TEST_F(Kx10Test, NewModelResetsTheViewAndCancelSaysSo) {
    WaitModel("the model", [](const ModelPixels& m) { return m.count > 20000; });
    WriteBoxStl(folder.file("bar.stl"), 100, 10, 10);
    Press("STL-Datei");
    TypeInDialog(process, "bar");
    // In zoom mode the pointer at x 0 gives a third of the 346 pixels.
    WaitModel("the bar at a third of its size", [](const ModelPixels& m) {
        int width = m.right - m.left + 1;
        return m.count > 0 && width >= 110 && width <= 122;
    });
    Press("BMP-Datei");
    WaitDialog(process);
    key(XK_Escape);
    AnswerBox(process, "KX10", "keine BMP-Datei ausgewaehlt", "OK");
    Press("Exit");
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

}   // namespace
