// kx2 end to end: the menu bar with the mouse and the keyboard, the two boxes
// that leave the animation running, and the square circling the centre.
#include <X11/keysym.h>

#include <cmath>
#include <set>
#include <sstream>

#include "program_test_support.h"
#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;
using programtest::countWindows;

const char TITLE[] = "Unser OpenGL- Programm KX2";
const Rgb ORANGE = {255, 128, 0};
const int SQUARE_RED_BLUE = 204;   // 0.8 of the square's red and blue; its green runs 0..0.99
// The bar strip lies just above the client area; "&Was_tun" is its first item.
const Point WAS_TUN = {20, -10};
// Popup items, in the popup's client area: a 3-pixel edge, then 20-pixel items
// and an 8-pixel separator.
const Point INFO = {30, 13};
const Point BYE = {30, 41};

struct Square {
    bool found = false;
    double x = 0, y = 0;   // centre, client pixels
    Rgb colour{};
};

Square findSquare(const Image& image) {
    Square square;
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Rgb colour = pixel(image, x, y);
                std::abs(colour.r - SQUARE_RED_BLUE) <= 3 && std::abs(colour.b - SQUARE_RED_BLUE) <= 3) {
                sumX += x, sumY += y, ++count;
                square.colour = colour;
            }
    if (count < 50) return square;
    square.found = true;
    square.x = double(sumX) / count + 0.5;
    square.y = double(sumY) / count + 0.5;
    return square;
}

class Kx2Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        process = launch(programPath("kx2"), folder.path());
        window = waitWindow(TITLE, &process);
    }

    // The next picture that shows the square somewhere else than `before`.
    Square nextSquare(const Square& before) {
        Square now;
        waitCapture(
            window, "the square to move on",
            [&](const Image& image, std::string& why) {
                now = findSquare(image);
                why = now.found ? "it stays at (" + std::to_string(now.x) + ", " + std::to_string(now.y) + ")"
                                : "no square";
                return now.found && (!before.found || std::hypot(now.x - before.x, now.y - before.y) > 2);
            },
            &process);
        return now;
    }

    Window openMenuWithMouse() {
        clickAt(window, WAS_TUN.x, WAS_TUN.y);
        return waitWindow("Was_tun", &process);
    }

    Window box(const std::string& text) {
        Window found = waitWindow("KX2", &process);
        findChild(found, text);
        return found;
    }

    void expectAnimating(const std::string& when) {
        Square first = nextSquare(Square{});
        Square second = nextSquare(first);
        EXPECT_TRUE(isRunning(process)) << when;
        EXPECT_FALSE(first.colour == second.colour) << "the colour stands still " << when;
    }

    TempFolder folder{"kx2-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx2Test, TheMenuBarTakesTwentyPixelsOfTheClientArea) {
    // 700 x 500 outer, less the frame (4 + 4, 30 + 4) and the 20-pixel menu bar.
    EXPECT_EQ(clientSize(window), (Size{692, 446}));
}

TEST_F(Kx2Test, TheSquareCirclesTheCentreOnAnEllipse) {
    Size client = clientSize(window);
    Square square = nextSquare(Square{});
    double firstAngle = 0, turned = 0;
    ASSERT_TRUE(square.found);
    for (int frame = 0; frame < 12; ++frame) {
        // The corner-free centre of the square at (0.5, 0.5) turns about the
        // origin: on the screen an ellipse through half the width and height.
        double nx = (square.x - client.width / 2.0) / (client.width / 2.0);
        double ny = (client.height / 2.0 - square.y) / (client.height / 2.0);
        EXPECT_NEAR(nx * nx + ny * ny, 0.5, 0.06)
            << "frame " << frame << " at (" << square.x << ", " << square.y << ")";
        double angle = std::atan2(ny, nx);
        if (frame == 0) firstAngle = angle;
        turned = std::max(turned, std::abs(std::remainder(angle - firstAngle, 2 * M_PI)));
        square = nextSquare(square);
    }
    EXPECT_GT(turned, 0.5) << "the square went round by no more than " << turned << " radians";
}

TEST_F(Kx2Test, TheMenuOpensWithTheMouseAndInfoShowsTheBox) {
    Window popup = openMenuWithMouse();
    EXPECT_TRUE(isViewable(popup));
    clickAt(popup, INFO.x, INFO.y);
    Window info = box("Windows- Programm KX2");
    waitUntil("the popup to close", [&] { return !windowExists(popup) || !isViewable(popup); });
    click(findChild(info, "OK"));
    waitUntil("the box to close", [&] { return countWindows("KX2", process) == 0; });
    expectAnimating("after the info box");
}

TEST_F(Kx2Test, AltWThenBAsksAndAbbrechenKeepsItAnimating) {
    waitFocus(window);
    key('w', Alt);
    waitWindow("Was_tun", &process);
    key('b');
    Window question = box("KX2 beenden ?");
    expectAnimating("behind the question");
    click(findChild(question, "Abbrechen"));
    waitUntil("the question to close", [&] { return countWindows("KX2", process) == 0; });
    expectAnimating("after Abbrechen");
}

// Waits until the popup shows the selection (white on dark blue) on the item at `item`.
void waitSelected(Window popup, Point item, Process& process) {
    waitCapture(
        popup, "the selection on the item at y = " + std::to_string(item.y),
        [&](const Image& image, std::string& why) {
            why = "the item's face is " + toString(pixel(image, 8, item.y));
            return near(pixel(image, 8, item.y), Rgb{10, 36, 106});
        },
        &process);
}

TEST_F(Kx2Test, ArrowKeysAndEnterChooseFromTheMenuModeOfAltAlone) {
    // Wherever the pointer rests, in the client area or where the popup opens
    // (on "&Bye", on the separator), the keys alone choose.
    const Point resting[] = {{300, 300}, BYE, {BYE.x, BYE.y - 14}};
    for (size_t at = 0; at < std::size(resting); ++at) {
        SCOPED_TRACE("the pointer at (" + std::to_string(resting[at].x) + ", " + std::to_string(resting[at].y) + ")");
        if (at > 0) {
            process = launch(programPath("kx2"), folder.path());
            window = waitWindow(TITLE, &process);
        }
        moveTo(window, resting[at].x, resting[at].y);
        waitFocus(window);
        key(XK_Alt_L);   // the menu mode: "&Was_tun" selected
        key(XK_Down);    // opens it, "&Info" selected
        Window popup = waitWindow("Was_tun", &process);
        waitSelected(popup, INFO, process);
        key(XK_Down);   // over the separator to "&Bye"
        waitSelected(popup, BYE, process);
        key(XK_Return);
        click(findChild(box("KX2 beenden ?"), "OK"));
        EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    }
}

TEST_F(Kx2Test, EscAndAClickElsewhereCloseThePopupWithoutACommand) {
    for (int way = 0; way < 2; ++way) {
        Window popup = openMenuWithMouse();
        if (way == 0) {
            key(XK_Escape);   // the popup closes, the bar item stays selected
            key(XK_Escape);   // and the menu mode ends
        } else {
            clickAt(window, 300, 300);
        }
        waitUntil("the popup to close", [&] { return !windowExists(popup) || !isViewable(popup); });
        // Some frames later still no box: no command came.
        expectAnimating(way == 0 ? "after Esc" : "after a click elsewhere");
        EXPECT_EQ(countWindows("KX2", process), 0) << (way == 0 ? "Esc" : "the click") << " chose a command";
    }
}

TEST_F(Kx2Test, TheMenuWorksBehindAnOpenBox) {
    clickAt(openMenuWithMouse(), INFO.x, INFO.y);
    box("Windows- Programm KX2");
    // The box has no owner: the menu still opens, and "&Bye" asks behind it.
    clickAt(openMenuWithMouse(), BYE.x, BYE.y);
    waitUntil("a second box", [&] { return countWindows("KX2", process) == 2; });
    Window question = box("KX2 beenden ?");
    expectAnimating("behind both boxes");
    click(findChild(question, "OK"));
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_F(Kx2Test, TheCloseBoxEndsWithoutAQuestion) {
    nextSquare(Square{});
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

// A desktop tool or an ending session destroys the window without asking.
TEST_F(Kx2Test, AWindowDestroyedByAnotherClientEndsTheProgramAsAClose) {
    nextSquare(Square{});
    destroyWindow(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    // A frame drawn before the program heard of it may fail: said once, not every frame.
    std::istringstream told(errors(process));
    std::set<std::string> lines;
    for (std::string line; std::getline(told, line);) EXPECT_TRUE(lines.insert(line).second) << "repeated: " << line;
}

}   // namespace
