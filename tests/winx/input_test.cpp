// Pointer and keyboard input through the X server, as a user gives it: the
// messages, their coordinates and key-state flags, and where they go.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "internal.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// SetUp finds the X window by this title, so it has to be the one that CreateTestWindow gives its
// windows.
const char TITLE[] = "winx test";

// Opens a framed window and holds both of its names: the HWND that the program sees and the X
// window at which the robot aims. Robot input goes through the X server and reaches `received`
// only while messages are pumped, so the tests send input, pump until a sign of its arrival, and
// then look at what was recorded.
class InputTest : public testing::Test {
protected:
    void SetUp() override {
        received.clear();
        paintValidates = true;
        window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
        ShowAndSettle(window);
        xwindow = robot::waitWindow(TITLE);
        // Keys go to the window that has the X focus, so a test that typed before this point could
        // lose its strokes.
        ASSERT_TRUE(PumpUntil([&] { return robot::hasFocus(xwindow); })) << "the window never took the focus";
        // Converting between screen and client coordinates needs winx and X to agree on the
        // window's place; a window manager may still be moving it after it first appears.
        ASSERT_TRUE(PumpUntil([&] { return PlacedAsXShows(window, xwindow); }))
            << "winx never had the window where X shows it";
        // Drops what creating, showing and focusing the window produced, so that a test counts
        // only the messages of its own input.
        received.clear();
    }
    void TearDown() override { DestroyWindow(window); }

    // The messages of one kind the window received, in order.
    std::vector<Received> Of(UINT message) {
        // Copies the messages, so the result stays valid after `received` is cleared. Messages to
        // child windows are left out, which is why several tests can use an empty result as proof
        // that the parent was passed over.
        std::vector<Received> found;
        for (const Received& r : received)
            if (r.window == window && r.message == message) found.push_back(r);
        return found;
    }

    HWND window = nullptr;
    robot::Window xwindow = 0;
};

// Clicks each button once at the same client point. The position is packed with x in the low word
// and y in the high word, so (37, 51) must come back as MAKELPARAM(37, 51) in both messages.
TEST_F(InputTest, ButtonsArriveWithClientPositionAndKeyState) {
    struct Case {
        robot::Button button;
        UINT down, up;
        WPARAM flag;
    } cases[] = {
        {robot::Left, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
        {robot::Middle, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
        {robot::Right, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
    };
    for (const Case& c : cases) {
        received.clear();
        robot::clickAt(xwindow, 37, 51, c.button);
        // The release comes after the press, so once it has arrived the press must have been
        // recorded too and can be counted at once.
        ASSERT_TRUE(PumpUntil([&] { return !Of(c.up).empty(); })) << "no button-up message";
        ASSERT_EQ(Of(c.down).size(), 1u);
        Received down = Of(c.down)[0], up = Of(c.up)[0];
        EXPECT_EQ(down.lParam, MAKELPARAM(37, 51));
        EXPECT_EQ(down.wParam, c.flag) << "a press names its own button";
        EXPECT_EQ(up.lParam, MAKELPARAM(37, 51));
        EXPECT_EQ(up.wParam, WPARAM(0)) << "a release no longer names it";
    }
}

TEST_F(InputTest, DragMovesCarryTheHeldButtonAndEndAtTheTarget) {
    // The drag uses the right button, so a flag fixed to the usual left button would be noticed in
    // the moves.
    robot::drag(xwindow, robot::Right, {50, 50}, {250, 150}, 10);
    ASSERT_TRUE(PumpUntil([&] { return !Of(WM_RBUTTONUP).empty(); }));
    // The moves between the press and the release.
    std::vector<Received> moves;
    // The pointer first has to travel to the starting point, and those moves carry no button.
    // Collecting starts at the press and stops at the release, which leaves only the drag itself.
    bool pressed = false;
    for (const Received& r : received) {
        if (r.window != window) continue;
        if (r.message == WM_RBUTTONDOWN) pressed = true;
        if (r.message == WM_RBUTTONUP) break;
        if (pressed && r.message == WM_MOUSEMOVE) moves.push_back(r);
    }
    // Checked before moves.back() is used, which needs at least one element. The number of moves
    // is left open; only their flags and the final position matter.
    ASSERT_FALSE(moves.empty());
    bool allHeld = true;
    for (const Received& move : moves)
        if (move.wParam != MK_RBUTTON) allHeld = false;
    EXPECT_TRUE(allHeld) << "every move during the drag carries MK_RBUTTON";
    EXPECT_EQ(moves.back().lParam, MAKELPARAM(250, 150));
}

TEST_F(InputTest, MovesOverAChildGoToTheChildNotTheParent) {
    // The child covers x 200 to 299 and y 100 to 179 of the parent's client area, so both points
    // below lie inside it, and (260, 150) is (60, 50) to the child.
    HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 200, 100, 100, 80, window);
    PumpFor(100);
    received.clear();
    robot::moveTo(xwindow, 250, 140);
    robot::moveTo(xwindow, 260, 150);
    ASSERT_TRUE(PumpUntil([&] { return CountOf(child, WM_MOUSEMOVE) > 0; }));
    // The first move to arrive may be the one to (250, 140), so this goes on pumping until the
    // latest recorded move is the second position.
    ASSERT_TRUE(PumpUntil([&] {
        LPARAM last = -1;
        for (const Received& r : received)
            if (r.message == WM_MOUSEMOVE && r.window == child) last = r.lParam;
        return last == MAKELPARAM(60, 50);
    })) << "the child sees the pointer in its own client coordinates";
    EXPECT_TRUE(Of(WM_MOUSEMOVE).empty()) << "the parent sees no moves over its child";
}

// A child holds the pixels from its left and top edge up to, not including, its
// right and bottom edge; where two overlap, the one X shows on top takes the point,
// also after the lower one is raised.
TEST_F(InputTest, PointsOnChildEdgesAndOverlapsGoToTheChildShownThere) {
    // The first child covers x 10 to 69 and y 10 to 49, the second x 50 to 109 and y 30 to 69.
    // They share x 50 to 69 and y 30 to 49, and the cases below probe the pixels on either side of
    // these limits.
    HWND first = CreateTestWindow(WS_CHILD | WS_VISIBLE, 10, 10, 60, 40, window);
    HWND second = CreateTestWindow(WS_CHILD | WS_VISIBLE, 50, 30, 60, 40, window);
    PumpFor(100);
    // Which of two children X stacks higher among the client window's children.
    auto shownOnTop = [&](HWND a, HWND b) {
        ::Window root, parent, *children = nullptr;
        unsigned count = 0;
        // XQueryTree lists children from the bottom of the stack to the top, so the larger index
        // is the window shown above. The list belongs to the caller and is released with XFree.
        XQueryTree(winx::state.display, winx::LookUpWindow(window)->xwindow, &root, &parent, &children, &count);
        int indexA = -1, indexB = -1;
        for (unsigned i = 0; i < count; ++i) {
            if (children[i] == winx::LookUpWindow(a)->xwindow) indexA = int(i);
            if (children[i] == winx::LookUpWindow(b)->xwindow) indexB = int(i);
        }
        if (children) XFree(children);
        return indexA > indexB ? a : b;
    };
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // WindowAtPoint takes screen coordinates, so the client area's origin is added to each point.
    // It is asked directly, without moving the pointer, which allows many exact pixels to be
    // tested quickly.
    auto at = [&](int x, int y) {
        int hit = 0;
        return winx::WindowAtPoint(origin.x + x, origin.y + y, &hit);
    };
    for (bool raised : {false, true}) {
        // On the second round the child that is below at that moment is raised, whichever of the
        // two it is, so the stacking is sure to be reversed.
        if (raised)
            SetWindowPos(shownOnTop(second, first) == first ? second : first, HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE);
        // Asks X again after the raise and does not assume an order, because the rule under test
        // is that hits follow what X shows.
        HWND top = shownOnTop(first, second);
        const struct {
            int x, y;
            HWND expected;
            const char* what;
        } cases[] = {
            {10, 10, first, "the first child's top left pixel"},
            {9, 20, window, "left of the first child"},
            {20, 9, window, "above it"},
            {20, 49, first, "its last row"},
            {20, 50, window, "below its bottom edge"},
            {109, 69, second, "the second child's bottom right pixel"},
            {110, 60, window, "right of its right edge"},
            {80, 70, window, "below its bottom edge"},
            {50, 30, top, "the first pixel the two share"},
            {69, 49, top, "the last pixel the two share"},
            {70, 40, second, "right of the first child, inside the second"},
            {40, 49, first, "left of the second child, inside the first"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(at(c.x, c.y), c.expected) << c.what << (raised ? ", after raising the lower one" : "");
    }
}

// The list's items begin below its 2-pixel sunken edge: a press on the edge
// selects nothing, and each item's rows run from 2 + index * height.
TEST_F(InputTest, ListBoxItemsLieBelowItsEdge) {
    HWND list = CreateWindowExA(0, "listbox", "", WS_CHILD | WS_VISIBLE, 20, 20, 200, 150, window, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    for (const char* item : {"null", "eins", "zwei", "drei"}) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(item));
    // The height depends on the list's font, so the cases are computed from it.
    int height = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(height, 4);
    // With a height of 16, for example, item 0 covers y 2 to 17 and item 1 begins at 18, so 1 +
    // height still selects 0 and 2 + height selects 1. After the four items, y 66 lies below the
    // last one and selects nothing.
    const struct {
        int y;
        int selected;   // LB_ERR: the selection stays as it was
    } cases[] = {{0, LB_ERR},         {1, LB_ERR},         {2, 0},
                 {1 + height, 0},     {2 + height, 1},     {1 + 2 * height, 1},
                 {2 + 2 * height, 2}, {2 + 3 * height, 3}, {2 + 4 * height, LB_ERR}};
    for (const auto& c : cases) {
        // Clears the selection before each press; otherwise the item chosen by the previous case
        // would still be reported where a press selects nothing.
        SendMessageA(list, LB_SETCURSEL, WPARAM(-1), 0);
        // The messages are sent straight to the list and not through the pointer, so the y given
        // is exactly the y that the list sees.
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, c.y));
        SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(40, c.y));
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), c.selected) << "a press at y " << c.y;
    }
    DestroyWindow(list);
}

TEST_F(InputTest, DragsGoToTheWindowUnderThePointerUnlessCaptured) {
    // A child over the right half of the client area; the window lies at
    // (100, 100) on the screen, so a point left of its client area is still on it.
    HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 200, 100, 100, 80, window);
    PumpFor(100);
    // Each case drags from (30, 30) in the parent to `to`. Without capture the release belongs to
    // the window under the pointer, or to nobody outside the program; with capture it belongs to
    // the parent, in the parent's coordinates even when these are negative.
    struct Case {
        const char* what;
        robot::Point to;
        bool capture;
        HWND upTo;   // who gets the button-up (null: nobody)
        LPARAM upPosition;
    } cases[] = {
        {"from the parent over the child", {250, 140}, false, child, MAKELPARAM(50, 40)},
        {"from the parent out of the window", {-60, 30}, false, nullptr, 0},
        {"captured, out of the window", {-60, 30}, true, window, MAKELPARAM(-60, 30)},
    };
    for (const Case& c : cases) {
        received.clear();
        // Capture is taken before the press, so it already holds for the whole drag.
        if (c.capture) SetCapture(window);
        robot::drag(xwindow, robot::Left, {30, 30}, c.to, 10);
        // A key marks the end; it leaves the pointer where the drag ended, in
        // case a window manager holds the pointer events back for a while.
        robot::key(XK_F2);
        const WPARAM F2 = VK_F1 + 1;
        // The drag is over once the key's release has arrived and, where a window should get the
        // button-up, that has arrived too. For the case without a receiver the key is the only
        // sign that nothing more is to come.
        auto over = [&] {
            for (const Received& r : received)
                if (r.message == WM_KEYUP && r.wParam == F2) return !c.upTo || CountOf(c.upTo, WM_LBUTTONUP) > 0;
            return false;
        };
        ASSERT_TRUE(PumpUntil(over)) << c.what;
        if (c.capture) ReleaseCapture();
        EXPECT_EQ(Of(WM_LBUTTONDOWN).size(), 1u) << c.what;
        for (const Received& move : Of(WM_MOUSEMOVE)) {
            // The words have to be read as signed numbers: an x of -60 is stored as 65476, and
            // without the cast to short a point left of the window would look like one far to the
            // right.
            int x = short(LOWORD(move.lParam)), y = short(HIWORD(move.lParam));
            // With capture, positions outside the client area are what the parent should see, so
            // the two limits below apply only to the other cases.
            if (c.capture) continue;
            // The client area of the 400 by 300 window is 392 by 266; the frame and the caption
            // take the rest.
            EXPECT_TRUE(x >= 0 && y >= 0 && x < 392 && y < 266)
                << c.what << ": the parent sees a move at " << x << ", " << y << ", outside its client area";
            EXPECT_FALSE(x >= 200 && x < 300 && y >= 100 && y < 180)
                << c.what << ": the parent sees a move at " << x << ", " << y << ", over its child";
        }
        // Collects releases from every window, not just the expected one, so a second button-up
        // delivered elsewhere would be noticed as well.
        std::vector<Received> ups;
        for (const Received& r : received)
            if (r.message == WM_LBUTTONUP) ups.push_back(r);
        if (!c.upTo) {
            EXPECT_TRUE(ups.empty()) << c.what << ": a release outside the program's windows reaches nobody";
        } else {
            ASSERT_EQ(ups.size(), 1u) << c.what;
            EXPECT_EQ(ups[0].window, c.upTo) << c.what;
            EXPECT_EQ(ups[0].lParam, c.upPosition) << c.what;
        }
        if (c.upTo == child) {
            EXPECT_GT(CountOf(child, WM_MOUSEMOVE), 0) << c.what << ": the child sees the moves over it";
        }
    }
}

// Uses two classes side by side: the child's has CS_DBLCLKS, the parent's has not. The same three
// quick clicks on each must differ only in the second press.
TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem) {
    WNDCLASSEXA doubleClass = {};
    doubleClass.cbSize = sizeof(doubleClass);
    doubleClass.style = CS_DBLCLKS;
    // A lambda that captures nothing converts to a window procedure. It records each message in
    // `received` as the tests expect and leaves the rest to the default procedure.
    doubleClass.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        received.push_back(Received{w, m, wp, lp});
        return DefWindowProcA(w, m, wp, lp);
    };
    doubleClass.lpszClassName = "WinxDoubleClicks";
    RegisterClassExA(&doubleClass);
    HWND child = CreateWindowExA(0, "WinxDoubleClicks", "", WS_CHILD | WS_VISIBLE, 200, 100, 100, 80, window, nullptr,
                                 nullptr, nullptr);
    PumpFor(100);
    struct Case {
        const char* what;
        HWND target;
        robot::Point at;
        // The third click is a plain press again: a double-click uses up the two clicks it is made
        // of, so the next one starts a new count.
        std::vector<UINT> expected;   // the presses of three quick clicks
    } cases[] = {
        {"a class with CS_DBLCLKS", child, {250, 140}, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}},
        {"a class without", window, {50, 50}, {WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
    };
    for (const Case& c : cases) {
        received.clear();
        for (int i = 0; i < 3; ++i) robot::clickAt(xwindow, c.at.x, c.at.y);
        // Waits for three releases because the presses come under two different messages, while
        // each click ends in the same one.
        ASSERT_TRUE(PumpUntil([&] { return CountOf(c.target, WM_LBUTTONUP) == 3; })) << c.what;
        std::vector<UINT> presses;
        for (const Received& r : received)
            if (r.window == c.target && (r.message == WM_LBUTTONDOWN || r.message == WM_LBUTTONDBLCLK))
                presses.push_back(r.message);
        EXPECT_EQ(presses, c.expected) << c.what;
    }
    DestroyWindow(child);
}

// A double-click on a plain radio button (or one with BS_NOTIFY) is
// BN_DOUBLECLICKED; other buttons take it for a second click.
TEST_F(InputTest, ButtonsReportDoubleClicksAsWindowsButtonsDo) {
    struct Case {
        const char* what;
        DWORD style;
        std::vector<WORD> notifications;
    } cases[] = {
        {"a radio button", BS_RADIOBUTTON, {BN_CLICKED, BN_DOUBLECLICKED}},
        {"a push button with BS_NOTIFY", BS_PUSHBUTTON | BS_NOTIFY, {BN_CLICKED, BN_DOUBLECLICKED}},
        {"a push button", BS_PUSHBUTTON, {BN_CLICKED, BN_CLICKED}},
        {"an auto check box", BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}},
    };
    for (const Case& c : cases) {
        // For a child window the menu argument is its identifier, here 7, by which the
        // notifications are told apart below.
        HWND button = CreateWindowExA(0, "button", "knob", WS_CHILD | WS_VISIBLE | c.style, 200, 100, 100, 30, window,
                                      HMENU(7), nullptr, nullptr);
        PumpFor(50);
        received.clear();
        // (250, 115) is the middle of the button, which covers x 200 to 299 and y 100 to 129 of
        // the parent.
        for (int i = 0; i < 2; ++i) robot::clickAt(xwindow, 250, 115);
        // The result is not checked here: if too few notifications come, the comparison below
        // fails and shows which ones did. The extra 100 milliseconds afterwards let a surplus one
        // show itself.
        PumpUntil([&] { return Of(WM_COMMAND).size() >= c.notifications.size(); });
        PumpFor(100);
        std::vector<WORD> notifications;
        // WM_COMMAND carries the control's identifier in the low word and the notification code in
        // the high word.
        for (const Received& r : Of(WM_COMMAND))
            if (LOWORD(r.wParam) == 7) notifications.push_back(HIWORD(r.wParam));
        EXPECT_EQ(notifications, c.notifications) << c.what;
        DestroyWindow(button);
    }
}

// A press on a child: the parents hear of it first (WM_PARENTNOTIFY, in their
// own coordinates) unless the child has WS_EX_NOPARENTNOTIFY; a static
// without SS_NOTIFY lets the mouse through to what lies below; the right
// button's release asks for the shortcut menu, which a child passes on.
TEST_F(InputTest, PressesOnChildrenAsWindowsRoutesThem) {
    HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 200, 100, 100, 80, window);
    // This child is of the recording test class, so its press is seen and appears as "other" in
    // the list of names.
    HWND quiet = CreateWindowExA(WS_EX_NOPARENTNOTIFY, TEST_CLASS, "quiet", WS_CHILD | WS_VISIBLE, 20, 150, 60, 60,
                                 window, nullptr, nullptr, nullptr);
    HWND label = CreateWindowExA(0, "static", "label", WS_CHILD | WS_VISIBLE, 20, 20, 100, 20, window, nullptr, nullptr,
                                 nullptr);
    HWND notifying = CreateWindowExA(0, "static", "notify", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 20, 60, 100, 20, window,
                                     nullptr, nullptr, nullptr);
    PumpFor(100);
    // Clicks, then taps F12 and pumps until its release is recorded. The key follows the click
    // through the X server, so by then the click's messages are in `received`, and one that is
    // absent was not sent.
    auto clickAndWait = [&](int x, int y, robot::Button button = robot::Left) {
        received.clear();
        robot::clickAt(xwindow, x, y, button);
        robot::key(XK_F12);
        EXPECT_TRUE(PumpUntil([&] {
            for (const Received& r : received)
                if (r.message == WM_KEYUP && r.wParam == VK_F12) return true;
            return false;
        }));
    };
    // Reduces the record to the four kinds of message that matter here, each with the window that
    // received it. Comparing the whole list tests the order and the absence of extra messages at
    // once.
    auto names = [&] {
        std::vector<std::string> seen;
        for (const Received& r : received)
            if (r.message == WM_PARENTNOTIFY || r.message == WM_LBUTTONDOWN || r.message == WM_RBUTTONUP ||
                r.message == WM_CONTEXTMENU)
                seen.push_back(std::string(r.window == window  ? "parent "
                                           : r.window == child ? "child "
                                                               : "other ") +
                               Name(r.message));
        return seen;
    };

    clickAndWait(250, 140);
    EXPECT_EQ(names(), (std::vector<std::string>{"parent " + Name(WM_PARENTNOTIFY), "child " + Name(WM_LBUTTONDOWN)}));
    for (const Received& r : received)
        if (r.message == WM_PARENTNOTIFY) {
            EXPECT_EQ(r.wParam, WPARAM(WM_LBUTTONDOWN));
            EXPECT_EQ(r.lParam, MAKELPARAM(250, 140)) << "the point in the parent's client coordinates";
        }
    clickAndWait(40, 170);
    EXPECT_EQ(names(), (std::vector<std::string>{"other " + Name(WM_LBUTTONDOWN)})) << "WS_EX_NOPARENTNOTIFY";
    // The point lies on the plain static, yet the parent gets an ordinary press and no
    // WM_PARENTNOTIFY: for the mouse the static is not there at all. The position is therefore in
    // the parent's own coordinates.
    clickAndWait(40, 30);
    EXPECT_EQ(names(), (std::vector<std::string>{"parent " + Name(WM_LBUTTONDOWN)})) << "a static without SS_NOTIFY";
    for (const Received& r : received) {
        if (r.message == WM_LBUTTONDOWN) {
            EXPECT_EQ(r.lParam, MAKELPARAM(40, 30));
        }
    }
    // Now the static takes the press itself. The control's own messages are not among those
    // recorded, so the notice to the parent is the only trace of it.
    clickAndWait(40, 70);
    EXPECT_EQ(names(), (std::vector<std::string>{"parent " + Name(WM_PARENTNOTIFY)}))
        << "a static with SS_NOTIFY takes it";

    clickAndWait(250, 140, robot::Right);
    // The child does not handle WM_CONTEXTMENU, so its default procedure sends it on to the
    // parent, and it appears twice. Both copies must still name the child as the window clicked
    // and give the point in screen coordinates.
    EXPECT_EQ(names(), (std::vector<std::string>{"parent " + Name(WM_PARENTNOTIFY), "child " + Name(WM_RBUTTONUP),
                                                 "child " + Name(WM_CONTEXTMENU), "parent " + Name(WM_CONTEXTMENU)}));
    POINT screen{250, 140};
    ClientToScreen(window, &screen);
    for (const Received& r : received)
        if (r.message == WM_CONTEXTMENU) {
            EXPECT_EQ(r.wParam, WPARAM(child)) << "the window clicked";
            EXPECT_EQ(r.lParam, MAKELPARAM(screen.x, screen.y)) << "the point on the screen";
        }
    for (HWND made : {child, quiet, label, notifying}) DestroyWindow(made);
}

TEST_F(InputTest, KeysGiveVirtualKeysAndTranslatedCharacters) {
    struct Case {
        const char* what;
        robot::KeySym keysym;
        unsigned modifiers;
        UINT downMessage;
        WPARAM virtualKey;
        // The code that the character message must carry. It depends on Shift while the virtual
        // key does not: the A key gives 'A' as its virtual key both times, but the character 'a'
        // or 'A'.
        int character;   // -1: no character message
    } cases[] = {
        {"a letter", XK_a, robot::NoModifier, WM_KEYDOWN, 'A', 'a'},
        {"a capital", XK_a, robot::Shift, WM_KEYDOWN, 'A', 'A'},
        {"a digit", XK_7, robot::NoModifier, WM_KEYDOWN, '7', '7'},
        {"Escape", XK_Escape, robot::NoModifier, WM_KEYDOWN, VK_ESCAPE, 27},
        {"Enter", XK_Return, robot::NoModifier, WM_KEYDOWN, VK_RETURN, 13},
        {"an arrow", XK_Left, robot::NoModifier, WM_KEYDOWN, VK_LEFT, -1},
        {"F4 without Alt", XK_F4, robot::NoModifier, WM_KEYDOWN, VK_F4, -1},
        {"Alt with a letter", XK_x, robot::Alt, WM_SYSKEYDOWN, 'X', 'x'},
    };
    for (const Case& c : cases) {
        received.clear();
        robot::key(c.keysym, c.modifiers);
        // With Alt held the key arrives through the WM_SYS messages, so the release and the
        // character have to be looked for under those names too.
        UINT upMessage = c.downMessage == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP;
        // The wait is for the release of this very key, as a modifier pressed along with it has a
        // release of its own.
        ASSERT_TRUE(PumpUntil([&] {
            for (const Received& r : Of(upMessage))
                if (r.wParam == c.virtualKey) return true;
            return false;
        })) << c.what
            << ": no key-up";
        bool down = false;
        for (const Received& r : Of(c.downMessage))
            if (r.wParam == c.virtualKey) {
                down = true;
                // Bit 31 of lParam is 0 for a press and 1 for a release; bit 29 tells whether Alt
                // was down.
                EXPECT_EQ((r.lParam >> 31) & 1, 0) << c.what << ": a press is a transition down";
                EXPECT_EQ((r.lParam >> 29) & 1, c.modifiers & robot::Alt ? 1 : 0) << c.what << ": the Alt bit";
            }
        EXPECT_TRUE(down) << c.what;
        UINT charMessage = c.downMessage == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        std::vector<Received> chars = Of(charMessage);
        if (c.character < 0) {
            EXPECT_TRUE(chars.empty()) << c.what;
        } else {
            ASSERT_EQ(chars.size(), 1u) << c.what;
            EXPECT_EQ(chars[0].wParam, WPARAM(c.character)) << c.what;
        }
    }
    // The cases include Escape and F4 without Alt, which must reach the window as ordinary keys.
    EXPECT_TRUE(IsWindow(window)) << "none of these keys closes the window";
}

// What typing the keys gave: the virtual keys that went down (WM_KEYDOWN or
// WM_SYSKEYDOWN) and the characters (WM_CHAR, WM_SYSCHAR; a dead key's
// WM_DEADCHAR as "dead " and the character), one string each.
struct Typed {
    // keys and keyParams are filled together, one entry for each press, so their last entries
    // describe the same key.
    std::vector<WPARAM> keys;
    std::vector<LPARAM> keyParams;
    std::string characters;
};

// Types the strokes and then F12 as an end mark, pumps until F12 is released, and sorts the record
// into keys and characters. F12 is left out of the result, so it cannot be used as one of the
// strokes under test.
Typed TypeKeys(const std::vector<std::pair<robot::KeySym, unsigned>>& strokes) {
    received.clear();
    for (const auto& [keysym, modifiers] : strokes) robot::key(keysym, modifiers);
    robot::key(XK_F12);
    EXPECT_TRUE(PumpUntil([&] {
        for (const Received& r : received)
            if (r.message == WM_KEYUP && r.wParam == VK_F12) return true;
        return false;
    })) << "no release of F12";
    Typed typed;
    for (const Received& r : received) {
        if ((r.message == WM_KEYDOWN || r.message == WM_SYSKEYDOWN) && r.wParam != VK_F12) {
            typed.keys.push_back(r.wParam);
            typed.keyParams.push_back(r.lParam);
        }
        // Each character is a single byte in the ANSI code page, so the narrow string holds one
        // byte for it.
        if (r.message == WM_CHAR || r.message == WM_SYSCHAR) typed.characters += char(r.wParam);
        if (r.message == WM_DEADCHAR) typed.characters += std::string("dead ") + char(r.wParam);
    }
    return typed;
}

TEST_F(InputTest, KeyMessagesCarryWindowsScanCodesAndCharacters) {
    struct Case {
        const char* what;
        robot::KeySym keysym;
        unsigned modifiers;
        // The keys expected to go down, modifiers first, since the robot has to press Ctrl or Alt
        // before the key that they modify.
        std::vector<WPARAM> keys;
        unsigned scan;   // of the last key, with 0x100 for the extended ones
        std::string characters;
    } cases[] = {
        {"a letter", XK_q, robot::NoModifier, {'Q'}, 0x10, "q"},
        {"Delete, which types nothing", XK_Delete, robot::NoModifier, {VK_DELETE}, 0x153, ""},
        {"an arrow", XK_Left, robot::NoModifier, {VK_LEFT}, 0x14B, ""},
        {"Page Down", XK_Next, robot::NoModifier, {VK_NEXT}, 0x151, ""},
        {"Ctrl+Enter, a line feed", XK_Return, robot::Control, {VK_CONTROL, VK_RETURN}, 0x1C, "\n"},
        {"Ctrl+letter", XK_c, robot::Control, {VK_CONTROL, 'C'}, 0x2E, "\x03"},
        {"Ctrl+Alt+letter, no character", XK_c, robot::Control | robot::Alt, {VK_CONTROL, VK_MENU, 'C'}, 0x2E, ""},
        {"right Ctrl", XK_Control_R, robot::NoModifier, {VK_CONTROL}, 0x11D, ""},
        {"keypad Enter", XK_KP_Enter, robot::NoModifier, {VK_RETURN}, 0x11C, "\r"},
        {"keypad / ", XK_KP_Divide, robot::NoModifier, {VK_DIVIDE}, 0x135, "/"},
        {"keypad 1 without NumLock", XK_KP_End, robot::NoModifier, {VK_END}, 0x4F, ""},
        {"a punctuation key", XK_bracketleft, robot::NoModifier, {VK_OEM_4}, 0x1A, "["},
        {"the key beside left Shift", XK_less, robot::NoModifier, {VK_OEM_102}, 0x56, "<"},
    };
    for (const Case& c : cases) {
        Typed typed = TypeKeys({{c.keysym, c.modifiers}});
        EXPECT_EQ(typed.keys, c.keys) << c.what;
        // back() on an empty vector is undefined, and with no key at all the comparison above has
        // already failed for this case.
        if (typed.keyParams.empty()) continue;
        LPARAM last = typed.keyParams.back();
        // Bits 16 to 23 hold the scan code and bit 24 the extended flag, which is moved to bit 8
        // to fit the table. Delete has the scan code 0x53 and the flag set, which gives 0x153;
        // keypad 1 without NumLock has no flag and stays 0x4F.
        EXPECT_EQ(unsigned((last >> 16) & 0xFF) | unsigned((last >> 24) & 1) << 8, c.scan) << c.what;
        EXPECT_EQ(typed.characters, c.characters) << c.what;
    }
}

TEST_F(InputTest, KeypadTypesDigitsWithNumLockOn) {
    // NumLock is pressed once more at the end, which undoes the first press, so the keyboard's
    // state does not leak into later tests.
    Typed typed = TypeKeys({{XK_Num_Lock, 0}, {XK_KP_1, 0}, {XK_KP_5, 0}, {XK_KP_Decimal, 0}, {XK_Num_Lock, 0}});
    EXPECT_EQ(typed.keys, (std::vector<WPARAM>{VK_NUMLOCK, VK_NUMPAD0 + 1, VK_NUMPAD0 + 5, VK_DECIMAL, VK_NUMLOCK}));
    EXPECT_EQ(typed.characters, "15.");
}

// The German layout as Windows' own German layout gives it: its virtual keys,
// characters in Windows-1252, dead keys, and AltGr as Ctrl+Alt.
TEST_F(InputTest, GermanLayoutGivesWindowsGermanKeys) {
    robot::KeyboardLayout german("de");
    struct Case {
        const char* what;
        // The strokes name the character wanted and no modifiers. Those that the layout needs are
        // pressed along with it and show up in the keys: the capital umlaut brings VK_SHIFT, and a
        // character on AltGr brings VK_CONTROL and VK_MENU.
        std::vector<std::pair<robot::KeySym, unsigned>> strokes;
        std::vector<WPARAM> keys;
        // A dead key appears first as "dead " with its accent, then with what the next key made of
        // it. Circumflex and a become the one byte \xE2, whereas acute and x do not combine, so
        // the accent and the x follow one after the other.
        std::string characters;
    } cases[] = {
        {"u umlaut", {{XK_udiaeresis, 0}}, {VK_OEM_1}, "\xFC"},
        {"capital O umlaut", {{XK_Odiaeresis, 0}}, {VK_SHIFT, VK_OEM_3}, "\xD6"},
        {"a umlaut", {{XK_adiaeresis, 0}}, {VK_OEM_7}, "\xE4"},
        {"sharp s", {{XK_ssharp, 0}}, {VK_OEM_4}, "\xDF"},
        {"plus", {{XK_plus, 0}}, {VK_OEM_PLUS}, "+"},
        {"number sign", {{XK_numbersign, 0}}, {VK_OEM_2}, "#"},
        {"minus", {{XK_minus, 0}}, {VK_OEM_MINUS}, "-"},
        {"less than", {{XK_less, 0}}, {VK_OEM_102}, "<"},
        {"z and y where German keyboards have them", {{XK_z, 0}, {XK_y, 0}}, {'Z', 'Y'}, "zy"},
        {"AltGr+Q, the at sign", {{XK_at, 0}}, {VK_CONTROL, VK_MENU, 'Q'}, "@"},
        {"AltGr+E, the euro sign", {{XK_EuroSign, 0}}, {VK_CONTROL, VK_MENU, 'E'}, "\x80"},
        {"AltGr+7 and AltGr+0, braces",
         {{XK_braceleft, 0}, {XK_braceright, 0}},
         {VK_CONTROL, VK_MENU, '7', VK_CONTROL, VK_MENU, '0'},
         "{}"},
        {"circumflex, then a", {{XK_dead_circumflex, 0}, {XK_a, 0}}, {VK_OEM_5, 'A'}, "dead ^\xE2"},
        {"acute accent, then e", {{XK_dead_acute, 0}, {XK_e, 0}}, {VK_OEM_6, 'E'}, "dead \xB4\xE9"},
        {"circumflex, then space", {{XK_dead_circumflex, 0}, {XK_space, 0}}, {VK_OEM_5, VK_SPACE}, "dead ^^"},
        {"acute accent, then x", {{XK_dead_acute, 0}, {XK_x, 0}}, {VK_OEM_6, 'X'}, "dead \xB4\xB4x"},
    };
    for (const Case& c : cases) {
        Typed typed = TypeKeys(c.strokes);
        EXPECT_EQ(typed.keys, c.keys) << c.what;
        EXPECT_EQ(typed.characters, c.characters) << c.what;
    }
}

TEST_F(InputTest, ShiftCountsAsOfTheKeyMessagesTakenNotOfKeysTypedAhead) {
    // Shift goes down and up again before the program takes Home: the edit
    // still sees Shift held with Home, so End, Shift+Home selects the text.
    HWND edit =
        CreateWindowExA(0, "edit", "abcdef", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, window, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit);
    SetFocus(edit);
    // Both strokes are sent before any message is pumped, so Shift is already up on the keyboard
    // when the edit control comes to handle Home.
    robot::key(XK_End);
    robot::key(XK_Home, robot::Shift);
    PumpFor(300);
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    // End puts the caret after the sixth character and Shift+Home extends from there to 0. Had
    // Home been handled with the keyboard's present state, Shift would count as released and both
    // ends would be 0.
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 6u) << "Shift+Home selects from the end back to the start";
    DestroyWindow(edit);
}

TEST_F(InputTest, AltF4ClosesTheWindowThroughTheDefaultProcedure) {
    robot::key(XK_F4, robot::Alt);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    std::vector<UINT> order;
    for (const Received& r : received)
        if (r.message == WM_SYSCOMMAND || r.message == WM_CLOSE || r.message == WM_DESTROY) order.push_back(r.message);
    // Alt+F4 first becomes the system command to close, which becomes WM_CLOSE, and only then is
    // the window destroyed. A program can step in at each of these stages, so their order matters.
    EXPECT_EQ(order, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
}

TEST_F(InputTest, DisabledWindowGetsNoInput) {
    EnableWindow(window, FALSE);
    received.clear();
    robot::clickAt(xwindow, 30, 30);
    robot::key(XK_a);
    // That nothing arrives cannot be waited for, so the test pumps for a fixed time, long enough
    // for input to come through if it were let in.
    PumpFor(300);
    EXPECT_TRUE(Of(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Of(WM_KEYDOWN).empty());
    EnableWindow(window, TRUE);
}

}   // namespace

namespace {

TEST(PopupTest, ScreenCoveringPopupHasNoFrameAndTakesTheKeyboard) {
    using namespace winxtest;
    received.clear();
    HDC screen = GetDC(GetDesktopWindow());
    // The screen's size as a DC reports it; GetSystemMetrics must give the same width, as programs
    // use either of them to size a full-screen window.
    int width = GetDeviceCaps(screen, HORZRES), height = GetDeviceCaps(screen, VERTRES);
    ReleaseDC(GetDesktopWindow(), screen);
    EXPECT_EQ(width, GetSystemMetrics(SM_CXSCREEN));
    HWND popup = CreateTestWindow(WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, width, height);
    ShowAndSettle(popup);
    robot::Window xwindow = robot::waitWindow("winx test");
    // A WS_POPUP has neither caption nor border, so no pixel of the requested size may be lost to
    // a frame.
    EXPECT_EQ(robot::clientSize(xwindow), (robot::Size{width, height})) << "the client area is the whole screen";
    // The focus must have arrived before Escape is sent, as the X server gives the key to
    // whichever window holds it.
    EXPECT_TRUE(PumpUntil([&] { return robot::hasFocus(xwindow); })) << "the popup has the keyboard";
    received.clear();
    robot::key(XK_Escape);
    EXPECT_TRUE(PumpUntil([&] {
        for (const Received& r : received)
            if (r.window == popup && r.message == WM_KEYDOWN && r.wParam == VK_ESCAPE) return true;
        return false;
    }));
    DestroyWindow(popup);
}

}   // namespace

namespace {

// The child of the root that holds an X window (a manager's frame, or the window).
::Window RootChildOf(Display* display, ::Window window) {
    // Climbs from parent to parent until the next one up is the root. A window manager may put any
    // number of frames around a window, and only direct children of the root can be compared in
    // the root's stacking order.
    for (;;) {
        ::Window root, parent, *children = nullptr;
        unsigned count = 0;
        // Returns 0 when the window can no longer be queried, for instance because it has been
        // destroyed on the way.
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root) return window;
        window = parent;
    }
}

// Whether X shows the top-level window holding `a` above the one holding `b`.
bool ShownAbove(Display* display, ::Window a, ::Window b) {
    ::Window topA = RootChildOf(display, a), topB = RootChildOf(display, b);
    ::Window root, parent, *stack = nullptr;
    unsigned count = 0;
    // The root's children come from the bottom of the stack to the top, so a larger index means
    // shown higher.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &stack, &count);
    int indexA = -1, indexB = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (stack[i] == topA) indexA = int(i);
        if (stack[i] == topB) indexB = int(i);
    }
    if (stack) XFree(stack);
    // Requiring indexB >= 0 also covers `a`, whose index has to be larger still. If either window
    // is not in the list, the answer is false.
    return indexA > indexB && indexB >= 0;
}

// Another client (a user's pager, the manager) raises the lower of two
// overlapping windows; winx hears nothing of it but the stacking itself.
TEST(StackingTest, AClickWhereWindowsOverlapGoesToTheOneXShowsOnTop) {
    using namespace winxtest;
    received.clear();
    paintValidates = true;
    HWND lower = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    // Each window gets a title of its own, so that waitWindow can tell apart two windows that
    // would otherwise share one.
    SetWindowTextA(lower, "winx lower");
    ShowAndSettle(lower);
    HWND upper = CreateTestWindow(WS_OVERLAPPEDWINDOW, 250, 150, 300, 200);
    SetWindowTextA(upper, "winx upper");
    ShowAndSettle(upper);
    robot::Window lowerClient = robot::waitWindow("winx lower"), upperClient = robot::waitWindow("winx upper");

    // A second connection to the X server acts as the other client: what it does does not pass
    // through winx's own calls, so winx can learn of the raise only from the server.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ShownAbove(display, upperClient, lowerClient); }));
    ::Window root, whole, *children = nullptr;
    unsigned count = 0;
    // Only the parent is wanted from this query. The client window sits inside an outer window,
    // and it is that one which has to be raised to bring the whole of it to the front.
    XQueryTree(display, lowerClient, &root, &whole, &children, &count);
    if (children) XFree(children);
    XRaiseWindow(display, whole);
    XSync(display, False);
    EXPECT_TRUE(PumpUntil([&] { return ShownAbove(display, lowerClient, upperClient); }, 3000))
        << "the lower window was never raised";
    XCloseDisplay(display);

    // (200, 100) in the lower window's client area lies inside the upper window too.
    received.clear();
    // The lower window begins at (100, 100), so the point is at least (300, 200) on the screen,
    // and the upper window covers it from (250, 150) on. The click can therefore tell which of the
    // two winx believes to be on top.
    robot::clickAt(lowerClient, 200, 100);
    // Waits for a release in either window, so that a click that went to the wrong one is reported
    // as such and not as a timeout.
    ASSERT_TRUE(PumpUntil([&] { return CountOf(lower, WM_LBUTTONUP) + CountOf(upper, WM_LBUTTONUP) > 0; }));
    EXPECT_EQ(CountOf(lower, WM_LBUTTONDOWN), 1) << "the window shown on top takes the click";
    EXPECT_EQ(CountOf(upper, WM_LBUTTONDOWN), 0);
    DestroyWindow(upper);
    DestroyWindow(lower);
}

}   // namespace

#include "internal.h"

namespace {

// Without a window manager winx draws the caption itself, with the boxes
// Windows draws: a click on one sends its system command, a box the style
// lacks is there but disabled, and a press dragged off a box chooses nothing.
TEST(CaptionTest, BoxesOfTheCaptionWinxDrawsWorkAsWindowsDo) {
    using namespace winxtest;
    if (winx::state.windowManager) GTEST_SKIP() << "the window manager draws the caption";
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* what;
        DWORD style;
        int hit;
        bool dragOff;
        std::vector<WPARAM> commands;   // the WM_SYSCOMMANDs that follow
    } cases[] = {
        {"minimise", WS_OVERLAPPEDWINDOW, HTMINBUTTON, false, {SC_MINIMIZE}},
        {"maximise", WS_OVERLAPPEDWINDOW, HTMAXBUTTON, false, {SC_MAXIMIZE}},
        {"maximise without WS_MAXIMIZEBOX", WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, HTMAXBUTTON, false, {}},
        {"close, dragged off before the release", WS_OVERLAPPEDWINDOW, HTCLOSE, true, {}},
        {"close", WS_OVERLAPPEDWINDOW, HTCLOSE, false, {SC_CLOSE}},
    };
    for (const Case& c : cases) {
        received.clear();
        HWND window = CreateTestWindow(c.style, 100, 100, 400, 300);
        ShowAndSettle(window);
        robot::Window xwindow = robot::waitWindow("winx test");
        ASSERT_TRUE(PumpUntil([&] { return PlacedAsXShows(window, xwindow); })) << c.what;
        winx::WindowRecord* record = winx::LookUpWindow(window);
        // The box is relative to the top left of the whole window, caption included, whereas the
        // robot aims in client coordinates; the lines below convert from one to the other.
        RECT box = winx::CaptionBoxOf(record, c.hit);
        ASSERT_LT(box.left, box.right) << c.what << ": no box there";
        // Client coordinates of the box's middle: the client area starts below the caption.
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        RECT rect;
        GetWindowRect(window, &rect);
        // Takes the offset of the client area off the middle of the box. If the client area began
        // 30 pixels below the window's top, a box middle at 14 would become -16, a point above the
        // client area.
        int x = (box.left + box.right) / 2 - (origin.x - rect.left),
            y = (box.top + box.bottom) / 2 - (origin.y - rect.top);
        // The caption lies outside the client window, so the picture is taken of the outer X
        // window, in which the box's coordinates can be used as they are.
        robot::Image whole = robot::capture(record->xwhole);
        // Three pixels in from the corner is past the box's raised edge but still before the
        // symbol in its middle, so the colour there is that of its face.
        EXPECT_TRUE(robot::near(robot::pixel(whole, box.left + 3, box.top + 3), {212, 208, 200}))
            << c.what << ": the box's face is drawn";
        if (c.dragOff) {
            // The release happens well away from the box, 100 pixels to the left and 100 down, so
            // the press alone must not trigger the command.
            robot::drag(xwindow, robot::Left, {x, y}, {x - 100, y + 100}, 4);
        } else {
            robot::clickAt(xwindow, x, y);
        }
        // Also needed where no command should follow: it proves that the press did reach the box,
        // so that the silence afterwards comes from the box and not from a click that missed.
        ASSERT_TRUE(PumpUntil([&] {
            for (const Received& r : received)
                if (r.message == WM_NCLBUTTONDOWN && r.wParam == WPARAM(c.hit)) return true;
            return false;
        })) << c.what
            << ": no press on the box";
        // A box that sends nothing is given a moment to show it sends nothing.
        PumpUntil([&] { return !c.commands.empty() && (CountOf(window, WM_SYSCOMMAND) > 0 || !IsWindow(window)); },
                  c.commands.empty() ? 300 : 10000);
        std::vector<WPARAM> commands;
        // Windows uses the low four bits of a system command's wParam for itself, so they are
        // masked off before the comparison with the SC_ values.
        for (const Received& r : received)
            if (r.message == WM_SYSCOMMAND) commands.push_back(r.wParam & 0xFFF0);
        EXPECT_EQ(commands, c.commands) << c.what;
        if (c.hit == HTCLOSE && !c.commands.empty()) {
            EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); })) << "the close box closes the window";
            std::vector<UINT> order;
            for (const Received& r : received)
                if (r.message == WM_SYSCOMMAND || r.message == WM_CLOSE || r.message == WM_DESTROY)
                    order.push_back(r.message);
            EXPECT_EQ(order, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
            // The window is already gone here, so the DestroyWindow at the end of the loop is
            // passed over.
            continue;
        }
        if (c.hit == HTMINBUTTON && !c.commands.empty()) {
            EXPECT_TRUE(PumpUntil([&] { return IsIconic(window) != 0; })) << "the minimise box iconifies";
        }
        if (c.hit == HTMAXBUTTON && !c.commands.empty()) {
            RECT client;
            GetClientRect(window, &client);
            EXPECT_EQ(client.right, screenWidth) << "a maximised window's client area is as wide as the screen";
            bool maximisedSize = false;
            // A maximised window keeps its caption, so the client area is as wide as the screen
            // but less high; both are read from the sizes packed into WM_SIZE.
            for (const Received& r : received)
                if (r.message == WM_SIZE && r.wParam == SIZE_MAXIMIZED && LOWORD(r.lParam) == screenWidth &&
                    HIWORD(r.lParam) < screenHeight)
                    maximisedSize = true;
            EXPECT_TRUE(maximisedSize) << "WM_SIZE(SIZE_MAXIMIZED) with the screen's width";
        }
        DestroyWindow(window);
        // Lets the destruction be carried out before the next case looks for its window, which has
        // the same title as this one.
        PumpFor(50);
    }
}

}   // namespace
