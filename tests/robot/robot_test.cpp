// The robot against a plain Xlib window whose colours and event log are known.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <X11/keysym.h>
#include <unistd.h>

#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

const Rgb BACKGROUND = {200, 40, 30};
const Rgb CHILD = {30, 200, 60};
const Rgb DRAWN = {20, 40, 220};

std::string uniqueTitle() {
    static int counter = 0;
    return "Robot test window " + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

class RobotTest : public EndToEndTest {
protected:
    Process start(const std::vector<std::string>& files = {}) {
        return launch(ROBOT_TEST_WINDOW, folder.path(), files, {title});
    }

    // Waits until the window's event log holds `line`.
    void expectLine(const Process& process, const std::string& line) {
        waitUntil("\"" + line + "\" in the test window's log; it has:\n" + output(process), [&] {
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
    Window firstWindow = waitWindow(title, &first);
    Window secondWindow = waitWindow(title, &second);
    EXPECT_NE(firstWindow, secondWindow);
    EXPECT_EQ(windowText(firstWindow), title);
    Window child = findChild(firstWindow, "Robot child");
    EXPECT_EQ(windowText(child), "Robot child");
    EXPECT_EQ(clientSize(child), (Size{60, 40}));
}

TEST_F(RobotTest, CaptureShowsServerAndClientColours) {
    Process process = start();
    Window window = waitWindow(title, &process);
    ASSERT_EQ(clientSize(window), (Size{200, 150}));
    const struct {
        int x, y;
        Rgb colour;
    } probes[] = {
        {0, 0, BACKGROUND},  {199, 149, BACKGROUND}, {19, 19, BACKGROUND}, {20, 20, CHILD},
        {79, 59, CHILD},     {80, 60, BACKGROUND},   {120, 20, DRAWN},     {159, 59, DRAWN},
        {160, 60, BACKGROUND},
    };
    Image image = waitCapture(window, "the client's rectangle", [](const Image& picture, std::string&) {
        return pixel(picture, 140, 40) == DRAWN;
    });
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 150);
    for (const auto& probe : probes)
        EXPECT_EQ(pixel(image, probe.x, probe.y), probe.colour)
            << "at (" << probe.x << ", " << probe.y << ")";
}

TEST_F(RobotTest, ClicksLandAtTheGivenPointOfTheGivenWindow) {
    Process process = start();
    Window window = waitWindow(title, &process);
    Window child = findChild(window, "Robot child");
    clickAt(window, 150, 100);
    expectLine(process, "press 1 150 100 main");
    expectLine(process, "release 1 150 100 main");
    clickAt(child, 5, 6, Right);
    expectLine(process, "press 3 5 6 child");
    click(child, Middle);
    expectLine(process, "press 2 30 20 child");
}

TEST_F(RobotTest, DragHoldsTheButtonFromStartToEnd) {
    Process process = start();
    Window window = waitWindow(title, &process);
    drag(window, Middle, {100, 100}, {180, 130}, 8);
    expectLine(process, "press 2 100 100 main");
    expectLine(process, "motion 180 130");
    expectLine(process, "release 2 180 130 main");
}

TEST_F(RobotTest, KeysWithModifiersReachTheFocusedWindow) {
    Process process = start();
    Window window = waitWindow(title, &process);
    focus(window);
    EXPECT_EQ(focusedWindow(), window);
    key('a');
    expectLine(process, "key a 0");
    key(XK_F4, Alt);
    expectLine(process, "key F4 8");   // Mod1Mask
    typeText("Z!");
    expectLine(process, "key Z 1");    // ShiftMask
    expectLine(process, "key exclam 1");
    key('q');
    EXPECT_EQ(waitExit(process), 5) << errorsForMessage(process);
}

TEST_F(RobotTest, ResizeTakesEffectAndTheProgramSeesIt) {
    const Size sizes[] = {{120, 400}, {600, 80}, {900, 700}, {200, 150}};
    Process process = start();
    Window window = waitWindow(title, &process);
    for (Size size : sizes) {
        resize(window, size.width, size.height);
        EXPECT_EQ(clientSize(window), size);
        expectLine(process, "size " + std::to_string(size.width) + " " + std::to_string(size.height));
        Image image = capture(window);
        EXPECT_EQ(image.width, size.width);
        EXPECT_EQ(image.height, size.height);
        EXPECT_EQ(pixel(image, size.width - 1, size.height - 1), BACKGROUND);
    }
}

TEST_F(RobotTest, MinimiseUnmapsAndRestoreMapsAgain) {
    Process process = start();
    Window window = waitWindow(title, &process);
    minimise(window);
    expectLine(process, "unmap");
    EXPECT_FALSE(isViewable(window));
    EXPECT_THROW(capture(window), Failure);
    restore(window);
    EXPECT_TRUE(isViewable(window));
    Image image = waitCapture(window, "the redrawn rectangle", [](const Image& picture, std::string&) {
        return pixel(picture, 140, 40) == DRAWN;
    });
    EXPECT_EQ(pixel(image, 30, 30), CHILD);
}

TEST_F(RobotTest, CloseRequestReachesTheProgram) {
    Process process = start();
    Window window = waitWindow(title, &process);
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    EXPECT_FALSE(isRunning(process));
    expectLine(process, "close");
}

TEST_F(RobotTest, ProgramRunsInItsFolderWithTheFilesGiven) {
    std::string source = folder.file("../kx-robot-source-" + std::to_string(getpid()) + ".txt");
    std::ofstream(source) << "sample";
    // A program path relative to the test's folder still finds the program.
    std::string relative = std::filesystem::relative(ROBOT_TEST_WINDOW).string();
    Process process = launch(relative, folder.path(), {source}, {title});
    Window window = waitWindow(title, &process);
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
    std::ofstream(folder.file("exit-early")) << "";
    Process process = start();
    auto started = std::chrono::steady_clock::now();
    try {
        waitWindow(title, &process);
        FAIL() << "waitWindow found a window of a program that never showed one";
    } catch (const Failure& failure) {
        std::string message = failure.what();
        EXPECT_NE(message.find("exited with status 1"), std::string::npos) << message;
        EXPECT_NE(message.find("told to exit early"), std::string::npos) << message;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, deadline());
}

TEST_F(RobotTest, WaitsThatRunOutNameWhatTheyWaitedFor) {
    Process process = start();
    Window window = waitWindow(title, &process);
    setenv("KX_ROBOT_DEADLINE", "0.2", 1);
    std::string message;
    try {
        waitCapture(window, "a white corner", [](const Image& picture, std::string& why) {
            why = "the corner is " + toString(pixel(picture, 0, 0));
            return pixel(picture, 0, 0) == Rgb{255, 255, 255};
        });
    } catch (const Failure& failure) {
        message = failure.what();
    }
    unsetenv("KX_ROBOT_DEADLINE");
    EXPECT_NE(message.find("waiting for a white corner"), std::string::npos) << message;
    EXPECT_NE(message.find("the corner is (200,40,30)"), std::string::npos) << message;
    EXPECT_THROW(launch(folder.file("no-such-program"), folder.path()), Failure);
}

// ---- PNG output, read back by an independent decoder ---------------------------

uint32_t bigEndian(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

uint32_t bitwiseCrc(const std::string& bytes, size_t at, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = at; i < at + size; ++i) {
        crc ^= uint8_t(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

Image gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgb.insert(image.rgb.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
    return image;
}

TEST(RobotPng, ChunksHaveValidLengthsAndCrcs) {
    TempFolder folder("kx-robot-png");
    for (Size size : {Size{1, 1}, Size{3, 2}, Size{300, 200}}) {   // 300x200 needs several blocks
        std::string path = folder.file("image.png");
        ASSERT_TRUE(savePng(gradient(size.width, size.height), path));
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        std::vector<std::string> types;
        size_t at = 8;
        while (at + 12 <= bytes.size()) {
            uint32_t length = bigEndian(bytes, at);
            ASSERT_LE(at + 12 + length, bytes.size());
            types.push_back(bytes.substr(at + 4, 4));
            EXPECT_EQ(bigEndian(bytes, at + 8 + length), bitwiseCrc(bytes, at + 4, length + 4))
                << types.back() << " chunk of the " << size.width << " x " << size.height << " image";
            at += 12 + length;
        }
        EXPECT_EQ(at, bytes.size());
        EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(bigEndian(bytes, 16), uint32_t(size.width));
        EXPECT_EQ(bigEndian(bytes, 20), uint32_t(size.height));
    }
}

TEST(RobotPng, PixelsSurviveAnIndependentZlibDecoder) {
    if (std::system("python3 -c 'import zlib' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 with zlib is not available";
    TempFolder folder("kx-robot-png");
    Image image = gradient(300, 200);
    ASSERT_TRUE(savePng(image, folder.file("image.png")));
    // Decode the IDAT stream, drop the filter byte of each row, write raw RGB.
    std::string script =
        "import struct,sys,zlib\n"
        "d=open(sys.argv[1],'rb').read()\n"
        "i=8;idat=b''\n"
        "while i<len(d):\n"
        "  n,=struct.unpack('>I',d[i:i+4]);t=d[i+4:i+8]\n"
        "  if t==b'IDAT': idat+=d[i+8:i+8+n]\n"
        "  if t==b'IHDR': w,h=struct.unpack('>II',d[i+8:i+16])\n"
        "  i+=12+n\n"
        "raw=zlib.decompress(idat);s=w*3+1\n"
        "assert all(raw[r*s]==0 for r in range(h))\n"
        "open(sys.argv[2],'wb').write(b''.join(raw[r*s+1:(r+1)*s] for r in range(h)))\n";
    std::ofstream(folder.file("decode.py")) << script;
    std::string command = "python3 " + folder.file("decode.py") + " " + folder.file("image.png") +
                          " " + folder.file("image.rgb");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(folder.file("image.rgb"), std::ios::binary);
    std::vector<uint8_t> decoded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(decoded, image.rgb);
}

}  // namespace
