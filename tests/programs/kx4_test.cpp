// kx4a, kx4b, kx4c end to end: the star beside the buttons in both looks, the
// same in all three variants; "Guess who" keeping to the right edge; the two
// boxes; a client area smaller than the strips.
#include <X11/keysym.h>

#include "program_test_support.h"
#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;
using programtest::countWindows;
using programtest::positionIn;
using programtest::sizeOf;

const char TITLE[] = "Unser OpenGL- Programm KX4";
// The floats scaled to bytes: 0.83 * 255 = 211.65, 0.82 * 255 = 209.1 and 0.78 * 255 = 198.9 round
// to these three values.
const Rgb GREY = {212, 209, 199};   // the clear colour (0.83, 0.82, 0.78)
const Rgb RED = {255, 0, 0};
const Rgb BLUE = {0, 0, 255};
const Rgb BLACK = {0, 0, 0};
const int STRIP = 100;

struct StarPoint {
    double x, y;   // in the star's 27 x 27 box, y downwards
    const char* where;
};
const StarPoint ARMS[] = {
    {7.5, 12.5, "left arm"},         {13.4, 8.4, "top arm"},        {19.1, 12.5, "right arm"},
    {16.8, 19.4, "lower right arm"}, {9.7, 19.4, "lower left arm"},
};
const StarPoint CENTRE = {13.5, 15.0, "centre"};
const StarPoint OUTSIDE[] = {
    {3, 3, "upper left of the star"}, {13.5, 24, "between the lower arms"}, {24, 20, "right of the lower right arm"}};

// Where a point of the star's box lies in a client area of the given size: the
// viewport is the lower-left (width - 100) x (height - 100) pixels.
Point onScreen(StarPoint p, Size client) {
    // In a 492 x 466 client area the viewport is 392 x 366, so the centre (13.5, 15) lands at x =
    // 196 and y = 100 + 203 = 303. The strip is added to y only, because the viewport touches the
    // left and bottom edges.
    double width = client.width - STRIP, height = client.height - STRIP;
    return {int(p.x / 27 * width), STRIP + int(p.y / 27 * height)};
}

// What is wrong with the picture of the star ("" when nothing).
std::string starProblems(const Image& image, Size client, bool full) {
    // The sample points are computed from `client`, so in a capture of another size they would hit
    // the wrong pixels or lie outside it.
    if (image.width != client.width || image.height != client.height)
        return "the capture is " + std::to_string(image.width) + " x " + std::to_string(image.height);
    std::string problems;
    // Appends instead of returning, so one message names every point that is off.
    auto expect = [&](StarPoint p, Rgb colour, const char* name) {
        Point at = onScreen(p, client);
        Rgb seen = pixel(image, at.x, at.y);
        if (!near(seen, colour))
            problems += std::string(" the ") + p.where + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                        ") is " + toString(seen) + ", not " + name + ";";
    };
    for (const StarPoint& arm : ARMS) expect(arm, full ? BLUE : RED, full ? "blue" : "red");
    expect(CENTRE, full ? BLUE : GREY, full ? "blue" : "grey (the empty centre)");
    for (const StarPoint& p : OUTSIDE) expect(p, GREY, "grey");
    // The thin black frame just inside the viewport's left edge, at half its height.
    int frameX = int(0.01 * (client.width - STRIP)), y = STRIP + (client.height - STRIP) / 2;
    bool frame = false;
    // At a width of 492, frameX is int(3.92) = 3 and columns 2 to 5 are searched, which leaves
    // room for rounding of the line's position. The max keeps the search inside the image when
    // frameX is 0.
    for (int x = std::max(0, frameX - 1); x <= frameX + 2; ++x) frame = frame || near(pixel(image, x, y), BLACK);
    if (!frame) problems += " no black frame line near x = " + std::to_string(frameX) + ";";
    return problems;
}

class Kx4Test : public EndToEndTest {
protected:
    void start(const std::string& program) {
        process = launch(programPath(program), folder.path());
        window = waitWindow(TITLE, &process);
    }

    Image expectStar(bool full, const std::string& when) {
        Size client = clientSize(window);
        return waitCapture(
            window, std::string(full ? "the solid blue star" : "the red arms") + " " + when,
            [&](const Image& image, std::string& why) {
                why = starProblems(image, client, full);
                return why.empty();
            },
            &process);
    }

    // The viewport's part of a capture, for comparing the variants.
    static std::vector<uint8_t> viewportOf(const Image& image) {
        // Three bytes a pixel: at 492 x 466 this skips 100 * 492 * 3 = 147600 bytes of top strip,
        // then the loop keeps the first 392 * 3 = 1176 bytes of each of the 366 rows left. The
        // buttons' strips thus stay out of the comparison.
        auto first = image.rgb.begin() + std::ptrdiff_t(STRIP) * image.width * 3;
        std::vector<uint8_t> rows;
        for (int y = STRIP; y < image.height; ++y, first += image.width * 3)
            rows.insert(rows.end(), first, first + (image.width - STRIP) * 3);
        return rows;
    }

    Window box(const std::string& text) {
        Window found = waitWindow("KX4", &process);
        // The result is dropped; the call is there to check that the box holds this text.
        findChild(found, text);
        return found;
    }

    // Declared before `process`, so it is destroyed after it.
    TempFolder folder{"kx4-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx4Test, AllThreeVariantsDrawTheSameStarInBothLooks) {
    std::vector<uint8_t> first[2];
    for (const char* variant : {"kx4a", "kx4b", "kx4c"}) {
        SCOPED_TRACE(variant);
        start(variant);
        EXPECT_EQ(clientSize(window), (Size{492, 466}));
        std::vector<uint8_t> pictures[2];
        pictures[0] = viewportOf(expectStar(false, std::string("of ") + variant + " after start"));
        click(findChild(window, "Guess who"));
        pictures[1] = viewportOf(expectStar(true, "after the first press of \"Guess who\""));
        click(findChild(window, "Guess who"));
        expectStar(false, "after the second press of \"Guess who\"");
        for (int look = 0; look < 2; ++look) {
            if (first[look].empty())
                first[look] = pictures[look];
            else
                EXPECT_TRUE(pictures[look] == first[look])
                    << "the " << (look ? "blue star" : "red arms") << " differ from kx4a's";
        }
        requestClose(window);
        EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    }
}

TEST_F(Kx4Test, GuessWhoKeepsToTheRightEdgeAndTheStarGrowsWithTheWindow) {
    start("kx4a");
    Window guess = findChild(window, "Guess who");
    // The first entry is the size at start, which needs no resize. The others are one wide and one
    // tall viewport; the odd 555 also pins the rounding, 555 / 2 = 277.
    const Size sizes[] = {{492, 466}, {700, 400}, {301, 555}};
    for (Size size : sizes) {
        if (!(size == clientSize(window))) resize(window, size.width, size.height);
        // Comes before the position checks, which do not wait themselves: once the star fits the
        // new size, the program has dealt with the resize.
        expectStar(false, "in a " + std::to_string(size.width) + " x " + std::to_string(size.height) + " client area");
        Point at = positionIn(guess, window);
        EXPECT_EQ(at.x, size.width - 90) << "\"Guess who\" 90 pixels from the right edge";
        EXPECT_EQ(at.y, size.height / 2) << "\"Guess who\" at half the height";
        EXPECT_EQ(sizeOf(guess), (Size{80, 30}));
    }
    // Its look survives the resizing.
    click(guess);
    expectStar(true, "after \"Guess who\"");
    resize(window, 500, 500);
    expectStar(true, "after resizing the blue star");
}

TEST_F(Kx4Test, ExitAsksAndOnlyOkEnds) {
    start("kx4a");
    expectStar(false, "after start");
    click(findChild(window, "Exit"));
    click(findChild(box("KX4 beenden ?"), "Abbrechen"));
    waitUntil("the question to close", [&] { return countWindows("KX4", process) == 0; });
    // No boxes would be counted after an exit either, so the wait above does not show that the
    // program lives on.
    ASSERT_TRUE(isRunning(process)) << "Abbrechen ended kx4";
    click(findChild(window, "Guess who"));
    expectStar(true, "after Abbrechen: the program still works");

    // The box has no owner: "Exit" still works behind it and opens a second one.
    click(findChild(window, "Exit"));
    // Waits for the first box before the next click, so the two boxes counted below come from two
    // separate clicks.
    box("KX4 beenden ?");
    click(findChild(window, "Exit"));
    waitUntil("a second question", [&] { return countWindows("KX4", process) == 2; });
    // Both boxes carry the same title and text, so it does not matter which one is found: OK in
    // one ends the program while the other is still open.
    click(findChild(box("KX4 beenden ?"), "OK"));
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_F(Kx4Test, InfoShowsTheProgramsBox) {
    start("kx4a");
    expectStar(false, "after start");
    click(findChild(window, "Info"));
    click(findChild(box("Windows- Programm KX4"), "OK"));
    waitUntil("the info box to close", [&] { return countWindows("KX4", process) == 0; });
    EXPECT_TRUE(isRunning(process));
    expectStar(false, "after the info box");
}

TEST_F(Kx4Test, ClientAreaSmallerThanTheStripsBreaksNothing) {
    start("kx4c");
    expectStar(false, "after start");
    // 104 x 90 (the narrowest client area the frame allows) gives a negative
    // viewport height, which OpenGL refuses.
    resize(window, 104, 90);
    waitUntil("\"Guess who\" at (14, 45)", [&] {
        Point at = positionIn(findChild(window, "Guess who"), window);
        return at.x == 14 && at.y == 45;
    });
    EXPECT_TRUE(isRunning(process));
    // Left of "Info" (at 50, 50), which overlaps the button's middle at this size.
    clickAt(findChild(window, "Guess who"), 15, 15);
    resize(window, 640, 480);
    expectStar(true, "in 640 x 480 after 104 x 90");
    EXPECT_EQ(errors(process), "");
}

TEST_F(Kx4Test, CloseBoxEndsWithoutAQuestion) {
    start("kx4b");
    expectStar(false, "after start");
    // No box is answered here, so a question would keep the program from exiting.
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

}   // namespace
