// Message boxes answered through the keyboard and the pointer, as a user would:
// Enter and Esc results, the owner disabled only while an owned box is open,
// and an unowned box that leaves the main window working behind it.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "internal.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// Drives message boxes from inside their own modal loop. RunBox stores a script of steps, starts a
// thread timer and calls MessageBoxA; the box's loop delivers the ticks to RunSteps, which
// inspects or answers the box through the robot. A step waits by returning false and is asked
// again at the next tick, and a deadline turns a stuck script into a recorded failure that ends
// the loop. Script, position and failure are globals, so one script runs at a time, even when a
// step opens a second box. Text wrapping is checked without a box.
const char CAPTION[] = "Box under test";

// Steps run one per tick of a thread timer while MessageBoxA's loop runs; each
// returns true when it is done. Nothing here may block, or the box's own loop
// could not show it.
std::vector<std::function<bool()>> steps;
// Index of the step to run next. It equals steps.size() once the script is used up or has failed.
size_t nextStep = 0;
std::string stepFailure;
// A tick count in milliseconds. It covers the script as a whole and is not renewed from step to
// step.
DWORD stepDeadline = 0;

void CALLBACK RunSteps(HWND, UINT, UINT_PTR, DWORD) {
    // An exception must not travel out through the message loop that called this procedure, so it
    // is kept as text for RunBox to check once the box has closed.
    try {
        // The difference taken as a signed number stays right when the tick count wraps. With a
        // deadline of 0xFFFFFFFB and a count of 5 it is 10, so the script is late, where a plain
        // comparison would say it is not.
        if (nextStep < steps.size() && int(GetTickCount() - stepDeadline) > 0)
            throw robot::Failure("timed out after " + std::to_string(robot::deadline().count() / 1000) +
                                 " s waiting for step " + std::to_string(nextStep) + " of the box's script");
        // A step may open a box of its own: the steps after it then run from
        // that box's loop, so a step counts as taken while it runs.
        while (nextStep < steps.size()) {
            size_t current = nextStep++;
            if (!steps[current]()) {
                // Puts the step back for the next tick. A step that opened a box has to return
                // true: the inner loop may have moved nextStep on by then, and this would make
                // those steps run again.
                nextStep = current;
                break;
            }
        }
    } catch (const std::exception& failure) {
        stepFailure = failure.what();
        // Marks the script as used up, so later ticks neither run a step nor raise the timeout
        // again.
        nextStep = steps.size();
        // Nobody will answer the open boxes now: the quit message ends their loops.
        PostQuitMessage(0);
    }
}

// Steps ask this before they press a key, which would otherwise go to whatever window has the
// focus. The title is compared, so a box with another caption does not count.
bool BoxHasKeyboard() { return robot::windowText(robot::focusedWindow()) == CAPTION; }

// Makes a step and presses nothing yet. The keysym is copied into the lambda, because the step
// runs after this function has returned.
std::function<bool()> Key(robot::KeySym keysym) {
    return [keysym] {
        if (!BoxHasKeyboard()) return false;
        robot::key(keysym);
        return true;
    };
}

// Returns when the box has closed. Script, position, failure text and deadline are set before the
// timer starts, since the first tick reads them all.
int RunBox(HWND owner, UINT type, std::vector<std::function<bool()>> script, const char* text = "Is this the text?") {
    steps = std::move(script);
    nextStep = 0;
    stepFailure.clear();
    stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
    // The timer belongs to no window, so whichever loop is running dispatches its ticks, be it the
    // box's or that of a box inside a step. KillTimer needs the id returned here, not the 0 passed
    // in.
    UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
    int result = MessageBoxA(owner, text, CAPTION, type);
    KillTimer(nullptr, timer);
    MSG quit;
    // A failed script leaves a quit request that could end the next box at once. The filter takes
    // out WM_QUIT and leaves other messages in the queue.
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
    EXPECT_EQ(stepFailure, "");
    return result;
}

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override {
        received.clear();
        paintValidates = true;
    }
};

TEST_F(MessageBoxTest, EnterAndEscAnswerAsOnWindows) {
    struct Case {
        const char* what;
        UINT type;
        std::vector<robot::KeySym> keys;
        int expected;
    } cases[] = {
        {"Enter on OK/Cancel", MB_OKCANCEL | MB_ICONQUESTION, {XK_Return}, IDOK},
        {"Esc on OK/Cancel", MB_OKCANCEL | MB_ICONQUESTION, {XK_Escape}, IDCANCEL},
        {"Enter on a lone OK", MB_ICONINFORMATION, {XK_Return}, IDOK},
        {"Esc on a lone OK", MB_ICONERROR, {XK_Escape}, IDOK},
        {"Enter with the second button as default", MB_OKCANCEL | MB_DEFBUTTON2, {XK_Return}, IDCANCEL},
        {"Esc ignored without Cancel, then Enter", MB_YESNO, {XK_Escape, XK_Return}, IDYES},
        {"Tab to the next button, then Enter", MB_OKCANCEL, {XK_Tab, XK_Return}, IDCANCEL},
        {"Right arrow to the next button, then Enter", MB_YESNOCANCEL, {XK_Right, XK_Return}, IDNO},
        {"Left arrow from the first button wraps to the last", MB_YESNOCANCEL, {XK_Left, XK_Return}, IDCANCEL},
        // Enter after the letter would give another answer, had the letter not ended the box.
        {"j answers Ja", MB_YESNO | MB_DEFBUTTON2, {XK_j, XK_Return}, IDYES},
        {"n answers Nein", MB_YESNOCANCEL, {XK_n, XK_Return}, IDNO},
        {"w answers Wiederholen", MB_RETRYCANCEL | MB_DEFBUTTON2, {XK_w, XK_Return}, IDRETRY},
        {"a answers the Abbrechen of abort", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {XK_a, XK_Return}, IDABORT},
        {"i answers Ignorieren", MB_ABORTRETRYIGNORE, {XK_i, XK_Return}, IDIGNORE},
        {"a letter no button has changes nothing", MB_YESNO, {XK_x, XK_Return}, IDYES},
        {"Cancel has no access key", MB_OKCANCEL, {XK_a, XK_Return}, IDOK},
    };
    for (const Case& c : cases) {
        std::vector<std::function<bool()>> script;
        // Steps that succeed run on within one tick, so a second key may be sent before the box
        // has handled the first. A box that closes early leaves the rest of the script unrun,
        // which does not count as a failure.
        for (robot::KeySym keysym : c.keys) script.push_back(Key(keysym));
        EXPECT_EQ(RunBox(nullptr, c.type, script), c.expected) << c.what;
    }
}

TEST_F(MessageBoxTest, OwnedBoxDisablesItsOwnerUntilAnswered) {
    HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 500, 400);
    ShowAndSettle(owner);
    // Starts at the value that fails the check below, so a step that did not run cannot pass for a
    // disabled owner.
    bool enabledWhileOpen = true;
    RECT box{}, under{};
    int result = RunBox(owner, MB_OK,
                        {[&] {
                             if (!BoxHasKeyboard()) return false;
                             enabledWhileOpen = IsWindowEnabled(owner);
                             GetWindowRect(GetActiveWindow(), &box);
                             GetWindowRect(owner, &under);
                             return true;
                         },
                         Key(XK_Return)});
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(enabledWhileOpen);
    // Halving whole numbers drops a half, so two equal centres may come out 1 apart.
    EXPECT_NEAR((box.left + box.right) / 2, (under.left + under.right) / 2, 1) << "the box is centred on its owner";
    EXPECT_NEAR((box.top + box.bottom) / 2, (under.top + under.bottom) / 2, 1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner) << "the owner is active again";
    DestroyWindow(owner);
}

TEST_F(MessageBoxTest, BoxDestroyedByAnotherClientEndsItsLoopAndFreesItsOwner) {
    HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 500, 400);
    ShowAndSettle(owner);
    int result = RunBox(owner, MB_OKCANCEL, {[&] {
                            if (!BoxHasKeyboard()) return false;
                            // The check before it makes sure that the focused window is the box.
                            // Without it this could destroy the owner instead.
                            robot::destroyWindow(robot::focusedWindow());
                            return true;
                        }});
    EXPECT_EQ(result, 0) << "nobody answered";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner) << "the owner is active again";
    DestroyWindow(owner);
}

TEST_F(MessageBoxTest, UnownedBoxLeavesMainWindowWorkingAndTicking) {
    HWND main = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 500, 400);
    ShowAndSettle(main);
    SetTimer(main, 1, 10, nullptr);
    int ticksAtOpen = -1;
    bool enabledWhileOpen = false;
    robot::Window mainX = robot::waitWindow("winx test");
    int result = RunBox(nullptr, MB_OK | MB_ICONINFORMATION,
                        {[&] {
                             if (!BoxHasKeyboard()) return false;
                             // The baseline for the next step, which waits for ten more ticks: if
                             // the box opened after 3, that step is done from 13 on.
                             ticksAtOpen = CountOf(main, WM_TIMER);
                             enabledWhileOpen = IsWindowEnabled(main);
                             return true;
                         },
                         [&] { return CountOf(main, WM_TIMER) >= ticksAtOpen + 10; },
                         [&] {
                             robot::clickAt(mainX, 20, 20);
                             return true;
                         },
                         [&] { return CountOf(main, WM_LBUTTONUP) > 0; },
                         [&] {
                             // Found by its caption, not through BoxHasKeyboard, because the click
                             // on the main window may have taken the keyboard from the box.
                             robot::click(robot::findChild(robot::waitWindow(CAPTION), "OK"));
                             return true;
                         }});
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(enabledWhileOpen);
    EXPECT_GE(CountOf(main, WM_TIMER), ticksAtOpen + 10) << "the main window's timer ticks behind the box";
    EXPECT_EQ(CountOf(main, WM_LBUTTONDOWN), 1) << "a click reaches the main window while the box is open";
    DestroyWindow(main);
}

TEST_F(MessageBoxTest, ClosingTheInnerOfTwoBoxesActivatesTheOuterOne) {
    // The main window was made before the boxes: activation must follow the
    // Z-order (the outer box lies above it), not the order windows were made.
    HWND main = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 500, 400);
    ShowAndSettle(main);
    HWND outer = nullptr, activeAfterInner = nullptr;
    // -1 stands for an inner box not yet answered. The third step waits for it to change.
    int inner = -1;
    DWORD innerClosed = 0;
    int result = RunBox(nullptr, MB_OKCANCEL,
                        {[&] {
                             if (!BoxHasKeyboard()) return false;
                             outer = GetActiveWindow();
                             // Runs a second loop inside this step. The ticks go on, so the next
                             // step presses Enter from there and the one after it waits, as inner
                             // is not assigned until this call returns.
                             inner = MessageBoxA(nullptr, "Inner text", "Inner box", MB_OK);
                             activeAfterInner = GetActiveWindow();
                             innerClosed = GetTickCount();
                             return true;
                         },
                         [&] {   // from the inner box's loop
                             if (robot::windowText(robot::focusedWindow()) != "Inner box") return false;
                             robot::key(XK_Return);
                             return true;
                         },
                         [&] { return inner != -1; },
                         [&] {
                             if (BoxHasKeyboard()) {
                                 robot::key(XK_Escape);
                                 return true;
                             }
                             // Without the keyboard the box is ended by a click, so the test can go on.
                             if (GetTickCount() - innerClosed < 3000) return false;
                             // This way out gives IDOK, so the check for IDCANCEL still reports
                             // that Esc did not get through.
                             robot::click(robot::findChild(robot::waitWindow(CAPTION), "OK"));
                             return true;
                         }});
    EXPECT_EQ(inner, IDOK);
    EXPECT_EQ(activeAfterInner, outer) << "the box whose loop runs is active again";
    EXPECT_EQ(result, IDCANCEL) << "Esc reaches the outer box";
    DestroyWindow(main);
}

// Lines as a static control wraps its text at a width: between words, and
// with SS_EDITCONTROL inside a word longer than a line.
TEST_F(MessageBoxTest, TextWrapsBetweenWordsAndInsideAWordLongerThanALine) {
    // Widths are measured from sample text and not given in pixels, so the expected breaks do not
    // depend on the font.
    auto width = [](const std::string& text) {
        int w, h;
        winx::TextExtent(text, &w, &h);
        return w;
    };
    using Lines = std::vector<std::string>;
    // Ten letters at a width of four break into 4, 4 and 2, but stay whole when breakWords is
    // false. A newline breaks even where the whole text would fit, and an overlong word starts on
    // a line of its own, not behind "ab".
    const struct {
        const char* text;
        const char* fits;   // the longest line that fits
        bool breakWords;
        Lines lines;
    } cases[] = {
        {"aaa bbb ccc", "aaa bbb", false, {"aaa bbb", "ccc"}},
        {"aaa bbb\nccc", "aaa bbb ccc", false, {"aaa bbb", "ccc"}},
        {"xxxxxxxxxx", "xxxx", false, {"xxxxxxxxxx"}},
        {"xxxxxxxxxx", "xxxx", true, {"xxxx", "xxxx", "xx"}},
        {"ab xxxxxxxxxx cd", "xxxx", true, {"ab", "xxxx", "xxxx", "xx", "cd"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(winx::WrapText(c.text, width(c.fits), true, c.breakWords), c.lines) << c.text << " in " << c.fits;
}

// A question about a name of a thousand characters, with and without spaces.
TEST_F(MessageBoxTest, BoxWithALongTextStaysWithinTheScreen) {
    std::string words;
    while (words.size() < 1000) words += "Dateiname ";
    // Three ways to outgrow the screen: one word of a thousand letters, a hundred words with
    // spaces between them, and two hundred line breaks.
    const std::string texts[] = {std::string(1000, 'x') + "\nDiese Datei existiert nicht.", words,
                                 std::string(200, '\n') + "so many lines"};
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    for (const std::string& text : texts) {
        RECT box{}, button{};
        int result = RunBox(nullptr, MB_YESNO,
                            {[&] {
                                 if (!BoxHasKeyboard()) return false;
                                 HWND active = GetActiveWindow();
                                 GetWindowRect(active, &box);
                                 // No stands to the right of Yes, so its right edge is the one
                                 // that would leave the box first.
                                 GetWindowRect(GetDlgItem(active, IDNO), &button);
                                 return true;
                             },
                             Key(XK_Return)},
                            text.c_str());
        EXPECT_EQ(result, IDYES);
        EXPECT_GE(box.left, 0) << text.substr(0, 20);
        EXPECT_GE(box.top, 0) << text.substr(0, 20);
        EXPECT_LE(box.right, screenWidth) << text.substr(0, 20);
        EXPECT_LE(box.bottom, screenHeight) << text.substr(0, 20);
        EXPECT_LE(button.right, box.right) << "the buttons lie inside the box";
        EXPECT_LE(button.bottom, box.bottom);
    }
}

// What a window manager reads of a top-level window: its type, the window it
// is transient for, and the frame's functions and buttons (_MOTIF_WM_HINTS).
struct ManagerHints {
    std::string type;
    ::Window transientFor = 0;
    // -1 means not stated: the property is absent or too short, or its flag bit is not set.
    long functions = -1, decorations = -1;
};

ManagerHints HintsOf(HWND window) {
    Display* display = winx::state.display;
    ::Window xwindow = winx::LookUpWindow(window)->xwhole;
    ManagerHints hints;
    // Reads up to 8 items of a property. Xlib returns format 32 data as an array of long, even
    // where long has 64 bits, hence the cast. An absent property leaves values untouched, so the
    // caller empties it before using it again.
    auto longs = [&](const char* name, std::vector<long>* values) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, xwindow, XInternAtom(display, name, False), 0, 8, False, AnyPropertyType, &type,
                           &format, &count, &after, &data);
        if (data && format == 32) values->assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        if (data) XFree(data);
    };
    std::vector<long> values;
    longs("_NET_WM_WINDOW_TYPE", &values);
    if (!values.empty()) {
        char* name = XGetAtomName(display, Atom(values[0]));
        hints.type = name;
        XFree(name);
    }
    // Without the property the field comes back as 0, which is what a box without an owner is
    // expected to have.
    XGetTransientForHint(display, xwindow, &hints.transientFor);
    values.clear();
    longs("_MOTIF_WM_HINTS", &values);
    // The first item is a set of flags: bit 0 says that the functions in the second item count,
    // bit 1 says the same of the decorations in the third.
    if (values.size() >= 3) {
        hints.functions = values[0] & 1 ? values[1] : -1;
        hints.decorations = values[0] & 2 ? values[2] : -1;
    }
    return hints;
}

TEST_F(MessageBoxTest, BoxIsADialogThatCannotBeResizedMinimisedOrMaximised) {
    // Bits of the Motif hints. The checks are for equality, 36 for the functions and 26 for the
    // decorations, so an extra bit that allows resizing fails as well.
    const long MOVE = 4, CLOSE = 32, BORDER = 2, TITLE = 8, MENU = 16;
    HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 500, 400);
    ShowAndSettle(owner);
    for (HWND boxOwner : {owner, HWND(nullptr)}) {
        ManagerHints hints;
        RunBox(boxOwner, MB_OK,
               {[&] {
                    if (!BoxHasKeyboard()) return false;
                    // Has to be read while the box is open, since its window record is needed to
                    // find the X window.
                    hints = HintsOf(GetActiveWindow());
                    return true;
                },
                Key(XK_Return)});
        const char* which = boxOwner ? "an owned box" : "a box without owner";
        EXPECT_EQ(hints.type, "_NET_WM_WINDOW_TYPE_DIALOG") << which;
        EXPECT_EQ(hints.transientFor, boxOwner ? winx::LookUpWindow(owner)->xwhole : 0) << which;
        EXPECT_EQ(hints.functions, MOVE | CLOSE) << which;
        EXPECT_EQ(hints.decorations, BORDER | TITLE | MENU) << which;
    }
    ManagerHints main = HintsOf(owner);
    // 0x3E is 2 + 4 + 8 + 16 + 32: the move and close bits of the box, with resize, minimise and
    // maximise added.
    EXPECT_EQ(main.functions, 0x3E) << "a main window can be resized, minimised and maximised";
    DestroyWindow(owner);
}

// The box is found by its caption and each control by its text: a missing or
// different one leaves the search to time out, which fails the step.
TEST_F(MessageBoxTest, BoxCarriesCaptionTextAndGermanButtons) {
    int result = RunBox(nullptr, MB_OKCANCEL, {[&] {
                            if (!BoxHasKeyboard()) return false;
                            robot::Window box = robot::waitWindow(CAPTION);
                            robot::findChild(box, "Is this the text?");
                            robot::findChild(box, "OK");
                            robot::click(robot::findChild(box, "Abbrechen"));
                            return true;
                        }});
    // Ties the German label to its answer: the button found as "Abbrechen" has to give the cancel
    // result.
    EXPECT_EQ(result, IDCANCEL);
}

}   // namespace
