// The robot against a plain Xlib window whose colours and event log are known.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <X11/keysym.h>
#include <png.h>
#include <unistd.h>

#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

// The tests compare these exactly, without the tolerance of near(), so a capture must return each
// channel unchanged.
const Rgb BACKGROUND = {200, 40, 30};
const Rgb CHILD = {30, 200, 60};
const Rgb DRAWN = {20, 40, 220};

std::string uniqueTitle() {
    static int counter = 0;
    // The pid keeps test programs running side by side apart, the counter the tests within one
    // program.
    return "Robot test window " + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// Each test gets a new folder and title. The processes are locals of the test body, so they are
// killed before the fixture goes and removes the folder they run in.
class RobotTest : public EndToEndTest {
protected:
    Process start(const std::vector<std::string>& files = {}) {
        // Every program started in one test gets the same title, so windows of two of them can be
        // told apart only by their owner.
        return launch(ROBOT_TEST_WINDOW, folder.path(), files, {title});
    }

    // Waits until the window's event log holds `line`.
    void expectLine(const Process& process, const std::string& line) {
        waitUntil("\"" + line + "\" in the test window's log; it has:\n" + output(process), [&] {
            // The whole log is read again at each poll and compared line by line, in full. A line
            // written before the call counts too, so this shows that an event happened, not when
            // or in what order. It also works after the program has ended, as the log lives as
            // long as the Process object.
            std::istringstream log(output(process));
            for (std::string seen; std::getline(log, seen);)
                if (seen == line) return true;
            return false;
        });
    }

    TempFolder folder{"kx-robot-test"};
    std::string title = uniqueTitle();
};

TEST_F(RobotTest, FindsWindowByTitleOnlyAmongTheOwnersWindows) {
    Process first = start();
    Process second = start();
    // Both windows carry one title, so the owner alone decides which is found; a search that
    // ignored it could return the same window twice.
    Window firstWindow = waitWindow(title, &first);
    Window secondWindow = waitWindow(title, &second);
    EXPECT_NE(firstWindow, secondWindow);
    EXPECT_EQ(windowText(firstWindow), title);
    Window child = findChild(firstWindow, "Robot child");
    EXPECT_EQ(windowText(child), "Robot child");
    // The parentheses keep the macro from taking the comma inside the braces as one between its
    // arguments.
    EXPECT_EQ(clientSize(child), (Size{60, 40}));
}

TEST_F(RobotTest, CaptureShowsServerAndClientColours) {
    Process process = start();
    Window window = waitWindow(title, &process);
    ASSERT_EQ(clientSize(window), (Size{200, 150}));
    // The points sit just inside and just outside the edges: the child covers x 20 to 79 and y 20
    // to 59, the drawn rectangle x 120 to 159 and the same rows. A capture shifted by one pixel
    // would fail at one of them.
    const struct {
        int x, y;
        Rgb colour;
    } probes[] = {
        {0, 0, BACKGROUND},   {199, 149, BACKGROUND}, {19, 19, BACKGROUND}, {20, 20, CHILD},       {79, 59, CHILD},
        {80, 60, BACKGROUND}, {120, 20, DRAWN},       {159, 59, DRAWN},     {160, 60, BACKGROUND},
    };
    // A window can be viewable before its program has drawn in it, so the test waits for the
    // middle of the drawn rectangle before it compares anything.
    Image image = waitCapture(window, "the client's rectangle",
                              [](const Image& picture, std::string&) { return pixel(picture, 140, 40) == DRAWN; });
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 150);
    for (const auto& probe : probes)
        EXPECT_EQ(pixel(image, probe.x, probe.y), probe.colour) << "at (" << probe.x << ", " << probe.y << ")";
}

TEST_F(RobotTest, ClicksLandAtTheGivenPointOfTheGivenWindow) {
    Process process = start();
    Window window = waitWindow(title, &process);
    Window child = findChild(window, "Robot child");
    clickAt(window, 150, 100);
    expectLine(process, "press 1 150 100 main");
    expectLine(process, "release 1 150 100 main");
    // Coordinates count from the child's own corner, so the log must show 5 6 and not the place in
    // the main window.
    clickAt(child, 5, 6, Right);
    expectLine(process, "press 3 5 6 child");
    // The middle of the 60 x 40 child is 30 20.
    click(child, Middle);
    expectLine(process, "press 2 30 20 child");
}

TEST_F(RobotTest, DragHoldsTheButtonFromStartToEnd) {
    Process process = start();
    Window window = waitWindow(title, &process);
    // Eight steps move x by 10 each and y by 3.75, cut to whole pixels: 103, 107, 111 and so on.
    // The last step lands exactly on 180 130, whatever was cut before.
    drag(window, Middle, {100, 100}, {180, 130}, 8);
    expectLine(process, "press 2 100 100 main");
    expectLine(process, "motion 180 130");
    expectLine(process, "release 2 180 130 main");
}

TEST_F(RobotTest, KeysWithModifiersReachTheFocusedWindow) {
    Process process = start();
    Window window = waitWindow(title, &process);
    // XTest keys go to whichever window has the focus, so without this they could end up
    // elsewhere.
    focus(window);
    EXPECT_EQ(focusedWindow(), window);
    // The number at the end of a logged key line is the modifier state, 0 for none.
    key('a');
    expectLine(process, "key a 0");
    key('x', Alt);                    // not Alt+F4: a window manager takes that one
    expectLine(process, "key x 8");   // Mod1Mask
    // No modifiers are passed here: key() finds both characters at the shifted level of their keys
    // and holds Shift by itself.
    typeText("Z!");
    expectLine(process, "key Z 1");   // ShiftMask
    expectLine(process, "key exclam 1");
    key('q');
    // The status 5 shows that the program got the key and ended because of it, rather than by a
    // crash or a kill.
    EXPECT_EQ(waitExit(process), 5) << errorsForMessage(process);
}

TEST_F(RobotTest, ResizeTakesEffectAndTheProgramSeesIt) {
    // Narrow and tall, wide and flat, larger both ways, then back to the 200 x 150 it started
    // with.
    const Size sizes[] = {{120, 400}, {600, 80}, {900, 700}, {200, 150}};
    Process process = start();
    Window window = waitWindow(title, &process);
    for (Size size : sizes) {
        resize(window, size.width, size.height);
        // The size is checked from both sides: here as the X server has it, below as the program
        // logged it.
        EXPECT_EQ(clientSize(window), size);
        expectLine(process, "size " + std::to_string(size.width) + " " + std::to_string(size.height));
        Image image = capture(window);
        EXPECT_EQ(image.width, size.width);
        EXPECT_EQ(image.height, size.height);
        // The last pixel of the last row shows that the capture reaches the new corner and that
        // the background covers it.
        EXPECT_EQ(pixel(image, size.width - 1, size.height - 1), BACKGROUND);
    }
}

TEST_F(RobotTest, MinimiseUnmapsAndRestoreMapsAgain) {
    Process process = start();
    Window window = waitWindow(title, &process);
    minimise(window);
    expectLine(process, "unmap");
    EXPECT_FALSE(isViewable(window));
    // The contents of an unmapped window cannot be read, so capture() must throw instead of
    // returning an empty picture.
    EXPECT_THROW(capture(window), Failure);
    restore(window);
    EXPECT_TRUE(isViewable(window));
    // Mapping the window again does not bring the drawing back at once; the program has to repaint
    // it first.
    Image image = waitCapture(window, "the redrawn rectangle",
                              [](const Image& picture, std::string&) { return pixel(picture, 140, 40) == DRAWN; });
    EXPECT_EQ(pixel(image, 30, 30), CHILD);
}

TEST_F(RobotTest, CloseRequestReachesTheProgram) {
    Process process = start();
    Window window = waitWindow(title, &process);
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    // Uses the result waitExit() kept; the process has been reaped and cannot be waited for again.
    EXPECT_FALSE(isRunning(process));
    expectLine(process, "close");
}

TEST_F(RobotTest, ProgramRunsInItsFolderWithTheFilesGiven) {
    // The ".." puts the source beside the test's folder, so that a copy found inside can only come
    // from launch(). TempFolder does not remove it, hence the std::remove below.
    std::string source = folder.file("../kx-robot-source-" + std::to_string(getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // launch() copies it.
    std::ofstream(source) << "sample";
    // A program path relative to the test's folder still finds the program.
    std::string relative = std::filesystem::relative(ROBOT_TEST_WINDOW).string();
    Process process = launch(relative, folder.path(), {source}, {title});
    Window window = waitWindow(title, &process);
    // launch() has finished copying when it returns, so the source can go while the program runs.
    std::remove(source.c_str());
    expectLine(process, "cwd " + folder.path());
    std::ifstream copied(folder.file("kx-robot-source-" + std::to_string(getpid()) + ".txt"));
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "sample");
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_F(RobotTest, WaitingForTheWindowOfAProgramThatEndsFailsAtOnceWithItsMessage) {
    // Must exist before the start, since the program runs in this folder and ends early because of
    // it.
    std::ofstream(folder.file("exit-early")) << "";
    Process process = start();
    auto started = std::chrono::steady_clock::now();
    try {
        waitWindow(title, &process);
        // FAIL() records the failure and returns from the test; it throws nothing the handler
        // below could catch.
        FAIL() << "waitWindow found a window of a program that never showed one";
    } catch (const Failure& failure) {
        std::string message = failure.what();
        EXPECT_NE(message.find("exited with status 1"), std::string::npos) << message;
        EXPECT_NE(message.find("told to exit early"), std::string::npos) << message;
    }
    // Tells an early failure from a wait that merely ran out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, deadline());
}

TEST_F(RobotTest, WaitsThatRunOutNameWhatTheyWaitedFor) {
    Process process = start();
    Window window = waitWindow(title, &process);
    // Set only once the window is found, so that the start still has the full time. It is unset
    // again below, as it would shorten the waits of later tests in this program as well.
    setenv("KX_ROBOT_DEADLINE", "0.2", 1);
    std::string message;
    try {
        waitCapture(window, "a white corner", [](const Image& picture, std::string& why) {
            // The corner keeps the background colour, so the condition never holds and the reason
            // from the last capture ends up in the message.
            why = "the corner is " + toString(pixel(picture, 0, 0));
            return pixel(picture, 0, 0) == Rgb{255, 255, 255};
        });
    } catch (const Failure& failure) {
        message = failure.what();
    }
    unsetenv("KX_ROBOT_DEADLINE");
    EXPECT_NE(message.find("waiting for a white corner"), std::string::npos) << message;
    EXPECT_NE(message.find("the corner is (200,40,30)"), std::string::npos) << message;
    // launch() notices the missing program before it forks, so this throws here and no child is
    // started.
    EXPECT_THROW(launch(folder.file("no-such-program"), folder.path()), Failure);
}

// ---- PNG output, read back by libpng's reader ------------------------------------

Image gradient(int width, int height) {
    Image image{width, height, {}};
    // Values wrap at 256, so column 299 has red 43. The third channel mixes both coordinates: the
    // pixel at (2, 1) is 2, 1, 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.rgb.insert(image.rgb.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
    return image;
}

Image readPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    // A file that cannot be read gives a 0 x 0 image, which the callers' size checks then report.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it; libpng converts to this format while reading.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
        image = Image{int(png.width), int(png.height), pixels};
    png_image_free(&png);
    return image;
}

TEST(RobotPng, PixelsSurviveTheRoundTrip) {
    TempFolder folder("kx-robot-png");
    // A row 3 pixels wide takes 9 bytes, so padding rows to a multiple of four would show up here.
    for (Size size : {Size{1, 1}, Size{3, 2}, Size{300, 200}}) {   // odd row lengths, many rows
        Image image = gradient(size.width, size.height);
        ASSERT_TRUE(savePng(image, folder.file("image.png")));
        Image back = readPng(folder.file("image.png"));
        EXPECT_EQ(back.width, size.width);
        EXPECT_EQ(back.height, size.height);
        // Compared as a plain truth value, so that a failure does not print the bytes of both
        // pictures, 180000 each for the largest.
        EXPECT_TRUE(back.rgb == image.rgb) << size.width << " x " << size.height;
    }
}

TEST(RobotPng, PlainPicturesGiveSmallFiles) {
    // A two-colour window picture, as the programs show: compressed, not stored.
    Image image{692, 466, {}};
    // Columns 174 to 518 are yellow, the rest cyan, and every row is the same, which compresses
    // very well: the limit below is about 2% of the 967416 raw bytes.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.rgb.insert(image.rgb.end(), x > 173 && x < 519 ? std::initializer_list<uint8_t>{255, 255, 0}
                                                                 : std::initializer_list<uint8_t>{0, 255, 255});
    TempFolder folder("kx-robot-png");
    ASSERT_TRUE(savePng(image, folder.file("image.png")));
    // Opened at its end, so the read position is the file's size.
    std::ifstream in(folder.file("image.png"), std::ios::binary | std::ios::ate);
    EXPECT_LT(int(in.tellg()), 20000) << "raw, the picture has " << image.rgb.size() << " bytes";
}

TEST(RobotPng, FailuresAreReported) {
    TempFolder folder("kx-robot-png");
    // savePng() does not create folders, so the write itself fails.
    EXPECT_FALSE(savePng(gradient(4, 4), folder.file("no-such-folder/image.png")));
    EXPECT_FALSE(savePng(Image{}, folder.file("empty.png")));
    // A 4 x 4 picture needs 48 bytes. The size check must refuse these 5 before libpng reads
    // beyond them.
    EXPECT_FALSE(savePng(Image{4, 4, std::vector<uint8_t>(5)}, folder.file("short.png")));
}

}   // namespace
