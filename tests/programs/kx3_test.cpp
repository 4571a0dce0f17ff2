// kx3 end to end: the flag covers the screen, turns by 30 degrees at every tick
// of its 500 ms timer, and only Esc (or closing the window) ends it.
#include <X11/keysym.h>

#include <cmath>
#include <set>

#include "program_test_support.h"
#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

const char TITLE[] = "Unser OpenGL- Programm KX3";
const Rgb WHITE = {255, 255, 255};
const Rgb BLACK = {0, 0, 0};
const Rgb RED = {255, 0, 0};
const Rgb YELLOW = {255, 255, 0};

// The flag's width on a row: the span of pixels that are not white.
int flagWidth(const Image& row) {
    int left = -1, right = -1;
    for (int x = 0; x < row.width; ++x)
        if (!near(pixel(row, x, 0), WHITE)) {
            if (left < 0) left = x;
            right = x;
        }
    return left < 0 ? 0 : right - left + 1;
}

// The turn seen, as the step k of |cos(30 degrees * k)| (0: full width, 1: cos 30,
// 2: half, 3: nothing), or -1 for a width the flag never has.
int stepOf(int width, int screenWidth) {
    for (int k = 0; k <= 3; ++k)
        if (std::abs(width - std::abs(std::cos(k * M_PI / 6)) * screenWidth) <= 3) return k;
    return -1;
}

class Kx3Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        process = launch(programPath("kx3"), folder.path());
        window = waitWindow(TITLE, &process);
    }

    // Waits for the next picture that shows another turn than `step`, looking at
    // the middle row only; `column` then holds the middle column of that picture.
    int nextStep(int step) {
        Size screen = clientSize(window);
        int next = -1;
        waitUntil("the flag to turn on from step " + std::to_string(step), [&] {
            if (!isRunning(process)) throw Failure("kx3 ended: " + errorsForMessage(process));
            Image row = programtest::captureArea(window, 0, screen.height / 2, screen.width, 1);
            int width = flagWidth(row);
            next = stepOf(width, screen.width);
            if (next < 0)
                throw Failure("a flag " + std::to_string(width) + " pixels wide on a screen " +
                              std::to_string(screen.width) + " pixels wide");
            if (next == step) return false;
            column = programtest::captureArea(window, screen.width / 2, 0, 1, screen.height);
            return true;
        });
        return next;
    }

    Image column;
    TempFolder folder{"kx3-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx3Test, CoversTheScreen) {
    Size screen = programtest::screenSize();
    EXPECT_EQ(clientSize(window), screen);
    Point corner = robot::screenPosition(window);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    waitFocus(window);   // and it has the keyboard
}

TEST_F(Kx3Test, FirstPictureIsTurnedThirtyDegrees) {
    // Showing the window paints it once: the first picture with the flag's red
    // band (before it the window shows what the screen held) is one turn on.
    Size screen = clientSize(window);
    int step = -1;
    waitUntil("the first picture of the flag", [&] {
        if (!isRunning(process)) throw Failure("kx3 ended: " + errorsForMessage(process));
        Image centre = programtest::captureArea(window, screen.width / 2, screen.height / 2, 1, 1);
        if (!near(pixel(centre, 0, 0), RED)) return false;
        step = stepOf(flagWidth(programtest::captureArea(window, 0, screen.height / 2, screen.width, 1)), screen.width);
        return true;
    });
    EXPECT_EQ(step, 1) << "the first picture shows |cos 30 degrees| of the screen's width";
}

TEST_F(Kx3Test, FlagTurnsThirtyDegreesAPaintWithBandsAtAThird) {
    // |cos 30n| runs 1, cos 30, 1/2, 0, 1/2, cos 30, 1, ...: each picture is one
    // step from the one before, and all four widths come round.
    // The start-up is left out: until the first paint the window shows what the
    // screen held, and the first pictures may follow each other quickly.
    int step = nextStep(nextStep(nextStep(-1)));
    std::set<int> seen = {step};
    for (int paint = 0; paint < 8; ++paint) {
        int next = nextStep(step);
        EXPECT_EQ(std::abs(next - step), 1) << "from step " << step << " to " << next << ": a paint was skipped";
        step = next;
        seen.insert(step);
        if (step == 3) continue;   // no flag to look at
        int h = column.height;
        const struct {
            double y;
            Rgb colour;
        } bands[] = {{0.5 - 0.333 / 2 - 0.005, BLACK},
                     {0.5 - 0.333 / 2 + 0.005, RED},
                     {0.5 + 0.333 / 2 - 0.005, RED},
                     {0.5 + 0.333 / 2 + 0.005, YELLOW}};
        for (const auto& band : bands)
            EXPECT_TRUE(near(pixel(column, 0, int(band.y * h)), band.colour))
                << "at y = " << int(band.y * h) << ": " << toString(pixel(column, 0, int(band.y * h)));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "all four widths in eight paints";
}

TEST_F(Kx3Test, EscEndsWithStatusZero) {
    waitFocus(window);
    key(XK_Escape);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_F(Kx3Test, OtherKeysChangeNothing) {
    waitFocus(window);
    int step = nextStep(-1);
    for (KeySym keysym : {KeySym('a'), KeySym(XK_Return), KeySym(XK_space), KeySym(XK_F4), KeySym(XK_Tab)}) {
        key(keysym);
        step = nextStep(step);   // still turning
        ASSERT_TRUE(isRunning(process)) << "kx3 ended on key " << keysym;
    }
}

TEST_F(Kx3Test, AltF4EndsWithStatusZero) {
    waitFocus(window);
    key(XK_F4, Alt);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

}   // namespace
