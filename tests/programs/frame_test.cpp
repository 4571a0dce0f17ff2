// The frame, through a program built on it: the size it keeps while minimised,
// the repaint its window class asks for, and its message boxes with their
// texts, owners, icons, answers and exit statuses.
#include <fstream>
#include <sstream>

#include <X11/keysym.h>

#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

const char TITLE[] = "Unser OpenGL- Programm PROBE";
const char CAPTION[] = "PROBE";

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FrameTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        process = launch(programPath("frame_probe"), folder.path());
        window = waitWindow(TITLE, &process);
        waitFocus(window);   // a shown window takes the focus by itself
    }

    // Waits for the next line of the program's stdout, after those already
    // taken, that starts with `start`, and returns it whole.
    std::string nextTold(const std::string& start) {
        std::string found;
        auto told = [&] {
            std::istringstream out(output(process));
            size_t number = 0;
            for (std::string line; std::getline(out, line) && out.good(); ++number)
                if (number >= taken && line.compare(0, start.size(), start) == 0) {
                    found = line;
                    taken = number + 1;
                    return true;
                }
            return false;
        };
        try {
            waitUntil("frame_probe to tell a line starting \"" + start + "\"", told);
        } catch (const Failure& failure) {
            throw Failure(std::string(failure.what()) + "; it told:\n" + output(process) + errorsForMessage(process));
        }
        return found;
    }

    TempFolder folder{"frame-test"};
    Process process;
    Window window = 0;
    size_t taken = 0;   // lines of its stdout already taken by nextTold
};

TEST_F(FrameTest, MinimisingStoresZeroByZeroAndRestoringTheClientSize) {
    EXPECT_EQ(nextTold("size"), "size 0: 692 x 466");
    minimise(window);
    EXPECT_EQ(nextTold("size"), "size 1: 0 x 0");
    restore(window);
    EXPECT_EQ(nextTold("size"), "size 0: 692 x 466");
}

// The class asks for a repaint of the whole client area on every change of
// size, also when the window only shrinks.
TEST_F(FrameTest, ShrinkingRepaintsTheWholeClientArea) {
    key('s');
    EXPECT_EQ(nextTold("shrunk"), "shrunk to 592 x 366, to repaint 0 0 592 366");
}

struct BoxCase {
    const char* name;
    KeySym key;
    const char* text;
    const char* owner;    // as the probe tells it
    const char* type;     // buttons and icon, MB_... values
    const char* button;   // what the user clicks
    int answer;
    int status;          // exit status, or -1 when the program runs on
    const char* after;   // what the probe tells after the box, when it runs on
};

// Names the case in test names and messages.
void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

class FrameBoxTest : public FrameTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(FrameBoxTest, ShowsTheBoxAndActsOnTheAnswer) {
    const BoxCase& c = GetParam();
    key(c.key);
    EXPECT_EQ(nextTold("box"),
              std::string("box \"") + CAPTION + "\" \"" + c.text + "\" " + c.owner + " type " + c.type);
    // The user sees the caption, the text and the button.
    Window box = waitWindow(CAPTION, &process);
    findChild(box, c.text);
    click(findChild(box, c.button));
    EXPECT_EQ(nextTold("answer"), "answer " + std::to_string(c.answer));
    if (c.status >= 0) {
        EXPECT_EQ(waitExit(process), c.status) << errorsForMessage(process);
        EXPECT_EQ(errors(process), "") << "frame_probe wrote to stderr";
        return;
    }
    EXPECT_EQ(nextTold(c.after), c.after);
    EXPECT_TRUE(isRunning(process)) << "frame_probe ended after the box";
    EXPECT_TRUE(isViewable(window)) << "the main window went away";
}

INSTANTIATE_TEST_SUITE_P(
    , FrameBoxTest,
    testing::Values(
        BoxCase{"FatalStopUnownedError", 'f', "Datei probe.dat nicht gefunden - Stop", "no owner", "0x10", "OK", 1, 1,
                ""},
        BoxCase{"FatalStopOwnedInformation", 'o', "Bild nicht geladen - Stop", "main window", "0x40", "OK", 1, 1, ""},
        BoxCase{"ConfirmQuitCancelled", 'q', "PROBE beenden ?", "no owner", "0x21", "Abbrechen", 2, -1, "asked"},
        BoxCase{"ConfirmQuitConfirmed", 'q', "PROBE beenden ?", "no owner", "0x21", "OK", 1, 0, ""},
        BoxCase{"ProgramInfo", 'i', "Windows- Programm PROBE", "no owner", "0x40", "OK", 1, -1, "informed"}));

// The stop ends the process through the normal exit, which flushes the files
// the program still has open.
TEST_F(FrameTest, FatalStopFlushesOpenFiles) {
    key('f');
    click(findChild(waitWindow(CAPTION, &process), "OK"));
    EXPECT_EQ(waitExit(process), 1) << errorsForMessage(process);
    EXPECT_EQ(contents(folder.file("probe.log")), "written before the stop\n");
}

// A main window that cannot be created: the frame's box and status 0, with
// nothing shown before it (no WM_SIZE told) and no message loop after it.
TEST(FrameCreationTest, NoMainWindowShowsTheBoxAndEndsWithStatusZero) {
    TempFolder folder{"frame-test"};
    std::ofstream(folder.file("refuse-window")) << "";
    Process process = launch(programPath("frame_probe"), folder.path());
    Window box = waitWindow(CAPTION, &process);
    findChild(box, "Hauptfenster kann nicht erzeugt werden!");
    click(findChild(box, "OK"));
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    EXPECT_EQ(output(process), std::string("box \"") + CAPTION +
                                   "\" \"Hauptfenster kann nicht erzeugt werden!\" no owner type 0x40\nanswer 1\n");
}

}   // namespace
