// kx11 end to end: the textured tube seen along its axis and turned, the panel's
// start values (those kx10 reaches after fifty presses of "Rot +"), and a new
// picture on the same view.
#include "image_support.h"
#include "robot_gtest.h"
#include "viewer_support.h"

namespace {

using namespace robot;
using namespace image;
using viewer::SettledCapture;

// Drives the real program in an X window and judges it from screen captures alone. Start puts the
// picture and the box model into a temporary folder, launches the program there and waits for its
// window. WaitColours then captures repeatedly, ColoursOf reduces each capture to counts and
// horizontal limits, and the test's condition decides whether to go on waiting. Conditions copy
// those counts out by reference, so a test can compare a later view with an earlier one. The panel
// is compared pixel by pixel instead, as a region of two captures.
const char TITLE[] = "Unser OpenGL- Programm KX11";
const Rgb RED = {255, 0, 0}, GREEN = {0, 255, 0}, BLUE = {0, 0, 255};
const Rgb BACKGROUND = {212, 209, 199};
const int TEXT_X = 8, TEXT_Y = AREA_TOP + 6, TEXT_WIDTH = 130, TEXT_HEIGHT = 56;
const int MARGIN = 8;

struct Colours {
    int solid = 0;   // pixels of the solid
    int reddish = 0, greenish = 0, bluish = 0;
    // Start values that the first solid pixel replaces. With no solid pixel, right - left + 1 is
    // hugely negative, so a lower bound on the width fails.
    int left = 1 << 30, right = -1;
};

Colours ColoursOf(const Image& image) {
    Colours c;
    // Starts below the panel's lines, whose text would otherwise count as part of the solid.
    for (int y = TEXT_Y + TEXT_HEIGHT; y < image.height - MARGIN; ++y)
        for (int x = MARGIN; x < image.width - MARGIN; ++x) {
            Rgb p = pixel(image, x, y);
            if (near(p, BACKGROUND, 12)) continue;
            ++c.solid;
            c.left = std::min(c.left, x), c.right = std::max(c.right, x);
            // A lit shade keeps its hue, so (90, 0, 0) is red. A nearly black (15, 0, 0) or a
            // blend of red and green counts only in solid, so the three colours may add up to less
            // than solid.
            c.reddish += p.r > 20 && p.g < 12 && p.b < 12;
            c.greenish += p.g > 20 && p.r < 12 && p.b < 12;
            c.bluish += p.b > 20 && p.r < 12 && p.g < 12;
        }
    return c;
}

std::string Describe(const Colours& c) {
    return std::to_string(c.solid) + " pixels of the solid in x " + std::to_string(c.left) + ".." +
           std::to_string(c.right) + ": " + std::to_string(c.reddish) + " red, " + std::to_string(c.greenish) +
           " green, " + std::to_string(c.bluish) + " blue";
}

class Kx11Test : public EndToEndTest {
protected:
    // The files are written before the launch so that they are there when the program starts. A
    // second call replaces process and window, so the earlier program should have ended by then.
    void Start(const std::string& program, const std::string& picture) {
        // Left half red, right half green: wrapped once around the tube.
        WriteBmp(folder.file(picture), {32, 16}, [](int x, int) { return x < 16 ? RED : GREEN; });
        WriteBoxStl(folder.file("kx10.stl"), 100, 60, 40);
        process = launch(programPath(program), folder.path());
        window = waitWindow(program == "kx11" ? TITLE : "Unser OpenGL- Programm KX10", &process);
    }
    Image WaitColours(const std::string& what, const std::function<bool(const Colours&)>& condition) {
        return waitCapture(
            window, what,
            [&](const Image& image, std::string& why) {
                Colours c = ColoursOf(image);
                why = Describe(c);
                return condition(c);
            },
            &process);
    }
    TempFolder folder{"kx11-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx11Test, TurningBringsTheTexturedOutsideIntoView) {
    Start("kx11", "KX11.bmp");
    // Along the axis: the disk fills a circle of radius 40 units, about 140 pixels.
    Colours axis;
    WaitColours("the disk seen along the axis", [&](const Colours& c) {
        axis = c;
        int width = c.right - c.left + 1;
        // A radius of 140 pixels gives a width near 280, the middle of the accepted range; a full
        // circle would hold about 61,600 pixels.
        return c.solid > 40000 && width > 260 && width < 300;
    });
    EXPECT_FALSE(axis.reddish > 1000 && axis.greenish > 1000) << "only one colour of the picture shows along the axis";
    drag(window, Right, {300, 300}, {250, 400}, 10);
    WaitColours("both halves of the picture around the turned tube",
                [](const Colours& c) { return c.reddish > 2000 && c.greenish > 2000; });
}

TEST_F(Kx11Test, NewPictureShowsOnTheSameView) {
    Start("kx11", "KX11.bmp");
    drag(window, Right, {300, 300}, {250, 400}, 10);
    WaitColours("the turned tube", [&](const Colours& c) { return c.reddish > 2000 && c.greenish > 2000; });
    // The wait above can already succeed on a picture from the middle of the drag, so the
    // reference is taken only after the view has settled.
    Colours turned = ColoursOf(SettledCapture(window, process));
    WriteBmp(folder.file("blue.bmp"), {8, 8}, [](int, int) { return BLUE; });
    click(findChild(window, "BMP-Datei"));
    TypeInDialog(process, "blue");
    WaitColours("the blue picture on the same view", [&](const Colours& c) {
        // With 50,000 solid pixels the count may differ by 500, but the left and right limits must
        // match exactly.
        return c.bluish > c.solid / 2 && std::abs(c.solid - turned.solid) <= turned.solid / 100 &&
               c.left == turned.left && c.right == turned.right;
    });
}

TEST_F(Kx11Test, PanelStartsWhereKx10IsAfterFiftyPressesOfRotPlus) {
    Start("kx11", "KX11.bmp");
    ToggleAndWait(findChild(window, "Licht 3"));
    Image kx11 = capture(window);
    click(findChild(window, "Exit"));
    ASSERT_EQ(waitExit(process), 0) << errorsForMessage(process);

    Start("kx10", "kx10.bmp");
    ToggleAndWait(findChild(window, "Licht 3"));
    Image kx10Start = capture(window);
    EXPECT_FALSE(SameRegion(kx10Start, kx11, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT)) << "kx10 starts with red 0.00";
    // Each press once the one before shows in the panel.
    Window redPlus = findChild(window, "Rot +");
    Image shown = kx10Start;
    for (int i = 0; i < 50; ++i) {
        click(redPlus);
        // The condition still sees the capture from the press before, because shown is assigned
        // only when the wait returns. Fifty steps of 0.01 take red from 0.00 to 0.50.
        shown = waitCapture(
            window, "the panel after " + std::to_string(i + 1) + " presses of Rot +",
            [&](const Image& image, std::string&) {
                return !SameRegion(image, shown, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT);
            },
            &process);
    }
    ToggleAndWait(findChild(window, "Licht 3"));
    EXPECT_TRUE(SameRegion(capture(window), kx11, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT))
        << "red 0.50, green 0.50, blue 0.90";
}

}   // namespace
