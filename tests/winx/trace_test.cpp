// WINX_TRACE=1 on a real program: kx4a's start-up in the order Windows sends it,
// nested calls indented below the call that made them, and a button's command.
#include <cstdlib>
#include <regex>
#include <sstream>

#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

// Both tests find the window by this text, and the patterns of the first test repeat it, so the
// two must change together.
const char TITLE[] = "Unser OpenGL- Programm KX4";

// Checks that the patterns match lines of `trace` in this order (other lines
// may come between); returns what is missing ("" when nothing).
std::string missingInOrder(const std::string& trace, const std::vector<std::string>& patterns) {
    std::istringstream lines(trace);
    std::string line;
    // Index of the first pattern still unmatched. It moves at most one step per line, so two equal
    // patterns need two lines.
    size_t next = 0;
    // The count is tested first, so no pattern past the last is read. regex_match must cover the
    // whole line, which makes the indentation part of the check.
    while (next < patterns.size() && std::getline(lines, line))
        if (std::regex_match(line, std::regex(patterns[next]))) ++next;
    // Only the first pattern that failed is named; those after it were never tried.
    return next == patterns.size() ? "" : "no line matching /" + patterns[next] + "/ after the lines before it";
}

class TraceTest : public EndToEndTest {
protected:
    Process start(bool traced) {
        // The variable is set in the test's own environment for the launch to pass on, and removed
        // right after so that it does not reach a later untraced start.
        if (traced) setenv("WINX_TRACE", "1", 1);
        Process process = launch(programPath("kx4a"), folder.path());
        unsetenv("WINX_TRACE");
        return process;
    }
    TempFolder folder{"trace-test"};
};

TEST_F(TraceTest, ShowsTheStartUpNestedAndTheCommandsOfButtons) {
    Process process = start(true);
    Window window = waitWindow(TITLE, &process);
    click(findChild(window, "Guess who"));
    // The click must have reached the trace before the window is asked to close, or the command
    // could be missing from it.
    waitUntil("the command in the trace", [&] { return errors(process).find("WM_COMMAND") != std::string::npos; });
    requestClose(window);
    // Waiting for the exit first means the trace is complete when it is read below.
    EXPECT_EQ(waitExit(process), 0);

    const std::string main = "KX4 \"Unser OpenGL- Programm KX4\" ";
    // Addresses differ from run to run, so only their form is checked.
    const std::string pointer = "0x[0-9a-f]+";
    // Two leading spaces stand for one level of nesting, and " +" accepts any depth. A call with
    // nested calls has its result on a later line of its own, such as "-> 0x0 (WM_CREATE)".
    std::string missing = missingInOrder(
        errors(process), {
                             main + "WM_GETMINMAXINFO wParam 0x0 lParam " + pointer + " -> 0x0",
                             main + "WM_NCCREATE wParam 0x0 lParam " + pointer + " -> 0x1",
                             main + "WM_CREATE wParam 0x0 lParam " + pointer,   // its result waits for the nested calls
                             "  static \"Jetzt ist Schluss mit lustig\" WM_CREATE .* -> 0x0",
                             "  button \"Info\" WM_CREATE .* -> 0x0",
                             "  button \"Guess who\" WM_CREATE .* -> 0x0",
                             "-> 0x0 \\(WM_CREATE\\)",
                             main + "WM_SHOWWINDOW wParam 0x1 lParam 0x0 -> 0x0",
                             main + "WM_WINDOWPOSCHANGED wParam 0x0 lParam " + pointer + " -> 0x0",
                             main + "WM_SIZE wParam 0x0 lParam 0x1d201ec",   // 492 x 466, after the show
                             "  button \"Guess who\" WM_WINDOWPOSCHANGING .*",
                             "  button \"Guess who\" WM_WINDOWPOSCHANGED .*",
                             "    button \"Guess who\" WM_MOVE .*",
                             "-> 0x0 \\(WM_SIZE\\)",
                             main + "WM_PAINT wParam 0x0 lParam 0x0 -> 0x0",
                             "button \"Guess who\" WM_LBUTTONUP wParam 0x0 lParam 0x[0-9a-f]+",
                             " +" + main + "WM_COMMAND wParam 0x78 lParam " + pointer + " -> 0x0",   // 120, BN_CLICKED
                             main + "WM_SYSCOMMAND wParam 0xf060 lParam 0x0",   // the close request
                             " +" + main + "WM_DESTROY wParam 0x0 lParam 0x0 -> 0x0",
                         });
    EXPECT_EQ(missing, "") << "the trace:\n" << errors(process);
}

TEST_F(TraceTest, WithoutTheVariableNothingIsWritten) {
    Process process = start(false);
    Window window = waitWindow(TITLE, &process);
    click(findChild(window, "Guess who"));
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0);
    // Any output at all on this stream fails the test, not just trace lines.
    EXPECT_EQ(errors(process), "");
}

}   // namespace
