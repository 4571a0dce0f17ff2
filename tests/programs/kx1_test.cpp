// kx1 end to end: a yellow rectangle over the middle half of a cyan window,
// whatever its size, and the two ways a user closes it.
#include <algorithm>
#include <chrono>
#include <thread>

#include <X11/keysym.h>

#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

const char TITLE[] = "Unser OpenGL- Programm KX1";
const Rgb YELLOW = {255, 255, 0};
const Rgb CYAN = {0, 255, 255};
const int COLOUR_TOLERANCE = 8;
// Pixels this close to a border of the rectangle may go either way.
const double EDGE_TOLERANCE = 2.0;

enum class Expect { Yellow, Cyan, Either };

// Where the pixel's centre lies against the span [w/4, 3w/4] of one axis.
Expect againstMiddleHalf(int position, int extent) {
    double centre = position + 0.5;
    double low = extent / 4.0, high = 3.0 * extent / 4.0;
    if (centre > low + EDGE_TOLERANCE && centre < high - EDGE_TOLERANCE) return Expect::Yellow;
    if (centre < low - EDGE_TOLERANCE || centre > high + EDGE_TOLERANCE) return Expect::Cyan;
    return Expect::Either;
}

// Checks every pixel: yellow inside the middle half of both width and height,
// cyan outside it, either colour within EDGE_TOLERANCE of the border. Returns
// what is wrong ("" when nothing), naming the first few wrong pixels.
std::string middleHalfProblems(const Image& image, Size expected) {
    if (image.width != expected.width || image.height != expected.height)
        return "the capture is " + std::to_string(image.width) + " x " + std::to_string(image.height) + ", not " +
               std::to_string(expected.width) + " x " + std::to_string(expected.height);
    std::string problems;
    int wrong = 0;
    int left = image.width, right = -1, top = image.height, bottom = -1;   // yellow seen
    for (int y = 0; y < image.height; ++y) {
        Expect row = againstMiddleHalf(y, image.height);
        for (int x = 0; x < image.width; ++x) {
            Expect column = againstMiddleHalf(x, image.width);
            Rgb colour = pixel(image, x, y);
            bool yellow = near(colour, YELLOW, COLOUR_TOLERANCE);
            bool cyan = near(colour, CYAN, COLOUR_TOLERANCE);
            if (yellow) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            bool fine;
            if (row == Expect::Cyan || column == Expect::Cyan)
                fine = cyan;
            else if (row == Expect::Yellow && column == Expect::Yellow)
                fine = yellow;
            else
                fine = yellow || cyan;
            if (fine) continue;
            if (++wrong <= 5)
                problems += " (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + toString(colour) + ";";
        }
    }
    if (wrong == 0) return "";
    std::string yellowSeen = right < 0 ? "no yellow at all"
                                       : "yellow spans x " + std::to_string(left) + ".." + std::to_string(right) +
                                             ", y " + std::to_string(top) + ".." + std::to_string(bottom);
    return std::to_string(wrong) + " pixels of the " + std::to_string(image.width) + " x " +
           std::to_string(image.height) + " client area are not yellow over the middle half on cyan (" + yellowSeen +
           ", expected x " + std::to_string(image.width / 4) + ".." + std::to_string(3 * image.width / 4 - 1) + ", y " +
           std::to_string(image.height / 4) + ".." + std::to_string(3 * image.height / 4 - 1) + "):" + problems;
}

class Kx1Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        process = launch(programPath("kx1"), folder.path());
        window = waitWindow(TITLE, &process);
    }

    // Waits until the client area has the given size and shows the picture.
    void expectPicture(Size size, const std::string& when) {
        waitCapture(
            window,
            "the yellow rectangle over the middle half of the cyan " + std::to_string(size.width) + " x " +
                std::to_string(size.height) + " client area " + when,
            [&](const Image& image, std::string& why) {
                why = middleHalfProblems(image, size);
                return why.empty();
            },
            &process);
    }

    TempFolder folder{"kx1-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx1Test, ClientAreaIsTheOuterSizeLessTheFrame) {
    // 700 x 500 outer, less 4 at the left, right and bottom and 30 at the top.
    EXPECT_EQ(clientSize(window), (Size{692, 466}));
    EXPECT_EQ(windowText(window), TITLE);
}

TEST_F(Kx1Test, ShowsYellowRectangleOverMiddleHalfOnCyan) { expectPicture({692, 466}, "after start"); }

// Once its picture is shown kx1 waits for messages. A paint handler that left
// the window invalid would be called again at once, for ever, at full speed.
TEST_F(Kx1Test, GoesIdleOnceThePictureIsShown) {
    expectPicture({692, 466}, "after start");
    std::chrono::milliseconds before = cpuTime(process);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::chrono::milliseconds used = cpuTime(process) - before;
    EXPECT_LE(used.count(), 50) << "kx1 kept the processor busy for " << used.count()
                                << " ms of the half second after its first picture";
}

TEST_F(Kx1Test, ResizeKeepsRectangleInMiddleHalf) {
    const Size sizes[] = {
        {120, 400},    // narrow
        {600, 80},     // flat
        {1100, 850},   // large
        {301, 199},    // odd sizes: the middle half falls between pixels
        {692, 466},    // back to the start size
    };
    expectPicture({692, 466}, "after start");
    for (Size size : sizes) {
        resize(window, size.width, size.height);
        expectPicture(size, "after resizing");
    }
}

TEST_F(Kx1Test, MinimiseAndRestoreBringThePictureBack) {
    expectPicture({692, 466}, "after start");
    for (int cycle = 1; cycle <= 2; ++cycle) {
        minimise(window);
        EXPECT_TRUE(isRunning(process)) << "kx1 ended when minimised";
        restore(window);
        expectPicture({692, 466}, "after minimising and restoring " + std::to_string(cycle) + " time(s)");
    }
    // Resizing still works after a minimise.
    resize(window, 400, 300);
    expectPicture({400, 300}, "after restoring and resizing");
}

// The two ways a user closes the window; neither asks a question.
struct CloseWay {
    const char* name;
    void (*close)(Window window);
};

// Names the case in test names and messages.
void PrintTo(const CloseWay& way, std::ostream* out) { *out << way.name; }

class Kx1CloseTest : public Kx1Test, public testing::WithParamInterface<CloseWay> {};

TEST_P(Kx1CloseTest, EndsWithStatusZeroAndLeavesNothingBehind) {
    expectPicture({692, 466}, "before closing");
    GetParam().close(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    EXPECT_EQ(errors(process), "") << "kx1 wrote to stderr";
    waitUntil("the kx1 window to go away", [&] { return !windowExists(window); });
}

INSTANTIATE_TEST_SUITE_P(, Kx1CloseTest,
                         testing::Values(CloseWay{"CloseRequest", [](Window window) { requestClose(window); }},
                                         CloseWay{"AltF4", [](Window window) {
                                                      waitFocus(window);   // a shown window takes the focus by itself
                                                      key(XK_F4, Alt);
                                                  }}));

TEST_F(Kx1Test, OtherKeysLeaveItRunning) {
    const struct {
        KeySym keysym;
        unsigned modifiers;
        const char* name;
    } keys[] = {
        {XK_F4, NoModifier, "F4"},        {XK_F4, Control, "Ctrl+F4"}, {XK_Escape, NoModifier, "Esc"},
        {XK_Return, NoModifier, "Enter"}, {'q', NoModifier, "q"},      {XK_F5, Alt, "Alt+F5"},
    };
    expectPicture({692, 466}, "after start");
    waitFocus(window);
    int width = 500;
    for (const auto& press : keys) {
        key(press.keysym, press.modifiers);
        // The program handles its input in order: once it has drawn the next
        // size, it has seen the key and is still there.
        resize(window, width, 300);
        expectPicture({width, 300}, std::string("after the key ") + press.name);
        ASSERT_TRUE(isRunning(process)) << "kx1 ended after the key " << press.name;
        width += 10;
    }
}

}   // namespace
