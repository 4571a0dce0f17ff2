// The mouse beyond its messages and the caret: DefWindowProc's hit codes, the
// router asking WM_NCHITTEST and WM_SETCURSOR before each mouse message, a
// client area answering HTCAPTION dragging its window, TrackMouseEvent's
// leaving and hovering, the pointer placed and confined, the caret blinking.
#include <gtest/gtest.h>

#include <cstdlib>

#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

const char TITLE[] = "pointer test";
const char CLASS[] = "PointerTest";

// PointerProc fills this log for any window of the class, a child included, so tests read it
// through Of, which filters by window. Show empties it just before a test acts.
std::vector<Received> got;
bool captionForClient = false;   // the window procedure answers HTCAPTION for the client area

LRESULT CALLBACK PointerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before it is handled, so messages that DefWindowProcA sends in turn stand after the
    // one that caused them. The test of the order before a mouse message relies on this.
    got.push_back(Received{window, message, wParam, lParam});
    if (message == WM_NCHITTEST && captionForClient) {
        // The default answer comes first and only HTCLIENT is replaced, so frame, caption and
        // scroll bars keep their own codes even while the flag is set.
        LRESULT hit = DefWindowProcA(window, message, wParam, lParam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(DWORD style, HWND parent = nullptr, int x = 100, int y = 100, int width = 400, int height = 300) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = PointerProc;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    windowClass.lpszClassName = CLASS;
    // Runs again for each window made. The result is ignored, as one successful registration of
    // the class in the process is enough for all later calls.
    RegisterClassA(&windowClass);
    // For a child the menu argument carries its identifier, here 5; a top-level window gets no
    // menu.
    return CreateWindowExA(0, CLASS, TITLE, style, x, y, width, height, parent, parent ? HMENU(intptr_t(5)) : nullptr,
                           nullptr, nullptr);
}

std::vector<Received> Of(HWND window, UINT message) {
    std::vector<Received> found;
    for (const Received& r : got)
        if (r.window == window && r.message == message) found.push_back(r);
    return found;
}

// Takes screen coordinates, as WM_NCHITTEST does, and sends the message directly, so neither the
// pointer nor a shown window is needed.
int Hit(HWND window, int x, int y) { return int(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y))); }

TEST(HitTest, DefWindowProcAnswersTheCodesOfEachPartOfTheWindow) {
    // 400 x 300 at (100, 100): a 4-pixel frame, a 26-pixel caption, bars of 16
    // at the right and the bottom inside the frame.
    HWND window = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    ASSERT_TRUE(window);
    struct Case {
        int x, y;
        int hit;
    } cases[] = {
        {300, 250, HTCLIENT},   {250, 117, HTCAPTION},     {110, 115, HTSYSMENU},     {101, 250, HTLEFT},
        {498, 250, HTRIGHT},    {250, 101, HTTOP},         {250, 398, HTBOTTOM},      {101, 101, HTTOPLEFT},
        {498, 101, HTTOPRIGHT}, {101, 398, HTBOTTOMLEFT},  {498, 398, HTBOTTOMRIGHT}, {487, 250, HTVSCROLL},
        {300, 387, HTHSCROLL},  {487, 387, HTBOTTOMRIGHT},   // the box between the bars
        {50, 50, HTNOWHERE},    {600, 250, HTNOWHERE},
    };
    // The window spans x 100 to 499 and y 100 to 399. The right bar thus covers x 480 to 495 and
    // the bottom bar y 380 to 395, so (487, 387) falls in both strips, and x = 498 lies in the
    // 4-pixel frame beyond them.
    for (const Case& c : cases) EXPECT_EQ(Hit(window, c.x, c.y), c.hit) << c.x << ", " << c.y;
    DestroyWindow(window);

    // Without a sizing frame the edges are border.
    window = MakeWindow(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    // This style has a 3-pixel frame: x = 101 lies within 100 to 102, and y = 398 within 397 to
    // 399.
    EXPECT_EQ(Hit(window, 101, 250), HTBORDER);
    EXPECT_EQ(Hit(window, 250, 398), HTBORDER);
    EXPECT_EQ(Hit(window, 250, 117), HTCAPTION);
    // A child's border.
    HWND child = MakeWindow(WS_CHILD | WS_VISIBLE | WS_BORDER, window, 10, 10, 100, 80);
    // The child's place is given in its parent's client coordinates, so mapping (10, 10) through
    // the parent yields the child's outer corner, a pixel of its border. Adding (50, 40) lands
    // well inside its 100 x 80.
    POINT corner{10, 10};
    ClientToScreen(window, &corner);
    EXPECT_EQ(Hit(child, corner.x, corner.y), HTBORDER);
    EXPECT_EQ(Hit(child, corner.x + 50, corner.y + 40), HTCLIENT);
    DestroyWindow(window);
}

class PointerTest : public testing::Test {
protected:
    void Show(DWORD style = WS_OVERLAPPEDWINDOW) {
        got.clear();
        window = MakeWindow(style);
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        xwindow = robot::waitWindow(TITLE);
        // The robot aims relative to the X window while winx reports screen positions, so a test
        // may start only once both agree on where the window is.
        ASSERT_TRUE(PumpUntil([&] { return robot::isViewable(xwindow) && PlacedAsXShows(window, xwindow); }));
        // Late messages from showing the window get time to arrive and are then dropped, so the
        // log holds what the test itself provokes.
        PumpFor(100);
        got.clear();
    }
    // The flag and the clip rectangle outlive the fixture object, so they are put back here even
    // when an ASSERT ended the test early. Otherwise the next test would start with a confined
    // pointer or a client area that answers HTCAPTION.
    void TearDown() override {
        captionForClient = false;
        ClipCursor(nullptr);
        if (window) DestroyWindow(window);
        PumpFor(50);
    }
    HWND window = nullptr;
    robot::Window xwindow = 0;
};

TEST_F(PointerTest, EachMouseMessageComesAfterTheHitTestAndTheCursorsQuestion) {
    Show();
    robot::moveTo(xwindow, 50, 60);
    ASSERT_TRUE(PumpUntil([&] { return !Of(window, WM_MOUSEMOVE).empty(); }));
    robot::clickAt(xwindow, 50, 60);
    // The release is the last of the three messages looked up below, so once it is logged the
    // others are there too.
    ASSERT_TRUE(PumpUntil([&] { return !Of(window, WM_LBUTTONUP).empty(); }));
    // Each mouse message: WM_NCHITTEST, then WM_SETCURSOR naming the hit and the message.
    for (UINT mouse : {UINT(WM_MOUSEMOVE), UINT(WM_LBUTTONDOWN), UINT(WM_LBUTTONUP)}) {
        size_t at = 0;
        while (at < got.size() && !(got[at].window == window && got[at].message == mouse)) ++at;
        ASSERT_LT(at, got.size()) << mouse;
        // Guards the two look-backs: at is unsigned, and at - 2 would wrap round for a message
        // among the first two entries.
        ASSERT_GE(at, 2u) << mouse;
        const Received& setCursor = got[at - 1];
        EXPECT_EQ(got[at - 2].message, UINT(WM_NCHITTEST)) << mouse;
        EXPECT_EQ(setCursor.message, UINT(WM_SETCURSOR)) << mouse;
        EXPECT_EQ(setCursor.wParam, WPARAM(window));
        EXPECT_EQ(LOWORD(setCursor.lParam), HTCLIENT);
        EXPECT_EQ(HIWORD(setCursor.lParam), mouse);
    }
}

TEST_F(PointerTest, AClientAreaThatAnswersCaptionDragsItsWindow) {
    Show();
    captionForClient = true;
    RECT before;
    // Measured after Show, since the window may not stand at the 100, 100 it asked for; the drag
    // is judged by the difference, 60 across and 40 down.
    GetWindowRect(window, &before);
    robot::drag(xwindow, robot::Left, {100, 100}, {160, 140}, 12);
    ASSERT_TRUE(PumpUntil([&] {
        RECT now;
        GetWindowRect(window, &now);
        // A window manager may place it a pixel or two off.
        return std::abs(now.left - (before.left + 60)) <= 2 && std::abs(now.top - (before.top + 40)) <= 2;
    })) << "the window did not follow the drag";
    // PointerProc turned the hit into HTCAPTION, so the press must arrive as a non-client message
    // with that code in wParam, and no client press may be logged beside it.
    auto presses = Of(window, WM_NCLBUTTONDOWN);
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.front().wParam, WPARAM(HTCAPTION));
    EXPECT_TRUE(Of(window, WM_LBUTTONDOWN).empty()) << "no client-area press";
}

TEST_F(PointerTest, TrackMouseEventTellsOfLeavingAndHovering) {
    Show();
    robot::moveTo(xwindow, 50, 50);
    ASSERT_TRUE(PumpUntil([&] { return !Of(window, WM_MOUSEMOVE).empty(); }));
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, window, 100};
    ASSERT_TRUE(TrackMouseEvent(&track));
    // TME_QUERY asks nothing new: the call overwrites the structure with the request in force.
    // That is why dwFlags must be set to TME_QUERY again before the second query.
    TRACKMOUSEEVENT query{sizeof query, TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags, DWORD(TME_LEAVE | TME_HOVER));
    EXPECT_EQ(query.hwndTrack, window);
    EXPECT_EQ(query.dwHoverTime, 100u);

    ASSERT_TRUE(PumpUntil([&] { return !Of(window, WM_MOUSEHOVER).empty(); })) << "no hover after resting";
    Received hover = Of(window, WM_MOUSEHOVER).front();
    // The coordinates are packed as signed 16-bit halves, hence the cast to short.
    EXPECT_EQ(short(LOWORD(hover.lParam)), 50);
    EXPECT_EQ(short(HIWORD(hover.lParam)), 50);
    query.dwFlags = TME_QUERY;
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags, DWORD(TME_LEAVE)) << "hovering is asked for once";

    // The client area of a 400-pixel window is 392 wide, so x = 500 is past its right frame as
    // well.
    robot::moveTo(xwindow, 500, 50);   // beyond the window
    ASSERT_TRUE(PumpUntil([&] { return !Of(window, WM_MOUSELEAVE).empty(); })) << "no WM_MOUSELEAVE";
    robot::moveTo(xwindow, 60, 60);
    // That a message does not come cannot be waited for, so the pointer goes in and out again with
    // fixed pauses and the count must stay at 1.
    PumpFor(200);
    robot::moveTo(xwindow, 500, 60);
    PumpFor(200);
    EXPECT_EQ(Of(window, WM_MOUSELEAVE).size(), 1u) << "told once, until asked again";

    // Cancelled, nothing comes.
    robot::moveTo(xwindow, 60, 60);
    ASSERT_TRUE(PumpUntil([&] { return Of(window, WM_MOUSEMOVE).size() >= 2; }));
    // Leaving is asked for anew first, so that the cancel has a request to remove; TME_LEAVE
    // beside TME_CANCEL names which one.
    track.dwFlags = TME_LEAVE;
    ASSERT_TRUE(TrackMouseEvent(&track));
    track.dwFlags = TME_LEAVE | TME_CANCEL;
    ASSERT_TRUE(TrackMouseEvent(&track));
    robot::moveTo(xwindow, 500, 60);
    PumpFor(200);
    EXPECT_EQ(Of(window, WM_MOUSELEAVE).size(), 1u);
}

TEST_F(PointerTest, SetCursorPosPlacesThePointerAndClipCursorHoldsIt) {
    Show();
    ASSERT_TRUE(SetCursorPos(300, 250));
    POINT at{};
    ASSERT_TRUE(GetCursorPos(&at));
    EXPECT_EQ(at.x, 300);
    EXPECT_EQ(at.y, 250);

    RECT clip{200, 200, 400, 350};
    ASSERT_TRUE(ClipCursor(&clip));
    RECT told{};
    GetClipCursor(&told);
    EXPECT_EQ(told.left, 200);
    EXPECT_EQ(told.bottom, 350);
    SetCursorPos(700, 50);
    GetCursorPos(&at);
    // Right and bottom are exclusive: 700 is pulled back to 400 - 1 = 399, while 50 is raised to
    // the top edge, 200, which is inclusive.
    EXPECT_EQ(at.x, 399) << "kept inside the rectangle";
    EXPECT_EQ(at.y, 200);
    // The user's own move is held too.
    robot::moveTo(xwindow, 600, 500);
    PumpFor(50);
    GetCursorPos(&at);
    EXPECT_TRUE(at.x >= 200 && at.x < 400 && at.y >= 200 && at.y < 350) << at.x << ", " << at.y;

    ClipCursor(nullptr);
    // The same point that was held at (399, 200) above, so the difference comes from the lifted
    // clip alone.
    SetCursorPos(700, 50);
    GetCursorPos(&at);
    EXPECT_EQ(at.x, 700) << "free again";
}

TEST_F(PointerTest, TheCaretBlinksWhereItIsPutWhileShown) {
    Show();
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    // Shortened so the blinking shows well within the 3-second waits. It is put back to 530 at the
    // end, because TearDown does not do it and the check above expects the default.
    ASSERT_TRUE(SetCaretBlinkTime(150));
    ASSERT_TRUE(CreateCaret(window, nullptr, 3, 20));
    ASSERT_TRUE(SetCaretPos(40, 30));
    POINT at{};
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, 40);
    EXPECT_EQ(at.y, 30);
    // The caret covers x 40 to 42 and y 30 to 49, so pixel (41, 40) is in its middle: black while
    // the caret is drawn, the white window background otherwise.
    auto caretShows = [&] {
        robot::Image image = robot::capture(xwindow);
        return robot::near(robot::pixel(image, 41, 40), robot::Rgb{0, 0, 0});
    };
    auto background = [&] {
        robot::Image image = robot::capture(xwindow);
        return robot::near(robot::pixel(image, 41, 40), robot::Rgb{255, 255, 255});
    };
    InvalidateRect(window, nullptr, TRUE);
    ASSERT_TRUE(PumpUntil(background)) << "the window never painted its background";
    // Longer than two blink intervals of 150 ms, time enough for a caret wrongly shown to appear.
    PumpFor(400);
    EXPECT_TRUE(background()) << "a new caret is hidden";
    ASSERT_TRUE(ShowCaret(window));
    EXPECT_TRUE(PumpUntil(caretShows, 3000)) << "the caret never showed";
    EXPECT_TRUE(PumpUntil(background, 3000)) << "the caret does not blink";
    EXPECT_TRUE(PumpUntil(caretShows, 3000)) << "the caret does not blink back";
    // Hidden twice, shown once: still hidden.
    HideCaret(window);
    HideCaret(window);
    ShowCaret(window);
    // Hides add up: two hides and one show leave one outstanding. The pixel is checked at once and
    // again after several blink intervals, as the off phase of a blinking caret looks the same as
    // a hidden one. The next ShowCaret brings the count to zero.
    EXPECT_TRUE(background());
    PumpFor(500);
    EXPECT_TRUE(background()) << "HideCaret counts";
    ShowCaret(window);
    EXPECT_TRUE(PumpUntil(caretShows, 3000));
    ASSERT_TRUE(DestroyCaret());
    EXPECT_TRUE(background()) << "DestroyCaret takes it off";
    // Without a caret there is no position to tell, so the call must fail.
    EXPECT_FALSE(GetCaretPos(&at));
    SetCaretBlinkTime(530);
}

}   // namespace
