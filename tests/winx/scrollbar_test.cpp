// Scroll bars as a user meets them: a window's own bars take their place from
// the client area, appear and go with their range, and a click, a held button
// or a drag on them sends the WM_VSCROLL/WM_HSCROLL codes Windows sends; the
// scroll bar control does the same for its parent, with the keyboard too.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "internal.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

const char TITLE[] = "scroll test";
const char CLASS[] = "ScrollTest";

// A scroll message as the window procedure saw it, with the thumb's place as
// GetScrollInfo told it then.
struct Scroll {
    HWND window;
    UINT message;
    int code;
    int position;   // HIWORD(wParam)
    LPARAM control;
    int trackPos;   // GetScrollInfo's nTrackPos while handling it
};
std::vector<Scroll> scrolls;
std::vector<Received> messages;

// The mouse button goes up from a timer: while it is held, the bar's own loop
// runs and the test's loop waits for it.
void CALLBACK ReleaseButton(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    robot::setButton(robot::Left, false);
}

int ColourMessages = 0;
HBRUSH TrackBrush = nullptr;   // the parent's answer to WM_CTLCOLORSCROLLBAR, when set

// Moves the thumb as the textbook programs do: lines of 1, pages of 10, the
// thumb where it is dragged.
void MoveThumb(HWND window, int bar, int code, int position) {
    int pos = GetScrollPos(window, bar);
    switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= 10; break;
    case SB_PAGEDOWN: pos += 10; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = position; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = 100; break;
    default: return;
    }
    SetScrollPos(window, bar, pos, TRUE);
}

LRESULT CALLBACK ScrollProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    messages.push_back(Received{window, message, wParam, lParam});
    switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
        HWND control = reinterpret_cast<HWND>(lParam);
        HWND target = control ? control : window;
        int bar = control ? SB_CTL : message == WM_VSCROLL ? SB_VERT : SB_HORZ;
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(target, bar, &info);
        scrolls.push_back(Scroll{window, message, LOWORD(wParam), HIWORD(wParam), lParam, info.nTrackPos});
        MoveThumb(target, bar, LOWORD(wParam), HIWORD(wParam));
        return 0;
    }
    case WM_CTLCOLORSCROLLBAR:
        ++ColourMessages;
        if (TrackBrush) return LRESULT(TrackBrush);
        break;
    default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(DWORD style, int width = 400, int height = 300) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ScrollProc;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    windowClass.lpszClassName = CLASS;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, CLASS, TITLE, style, 100, 100, width, height, nullptr, nullptr, nullptr, nullptr);
}

std::vector<Scroll> ScrollsOf(UINT message) {
    std::vector<Scroll> found;
    for (const Scroll& s : scrolls)
        if (s.message == message) found.push_back(s);
    return found;
}

std::vector<int> CodesOf(UINT message) {
    std::vector<int> codes;
    for (const Scroll& s : ScrollsOf(message)) codes.push_back(s.code);
    return codes;
}

bool Ended(UINT message) {
    std::vector<int> codes = CodesOf(message);
    return !codes.empty() && codes.back() == SB_ENDSCROLL;
}

int SizeMessages(HWND window) {
    int count = 0;
    for (const Received& r : messages)
        if (r.window == window && r.message == WM_SIZE) ++count;
    return count;
}

LPARAM LastSize(HWND window) {
    LPARAM size = 0;
    for (const Received& r : messages)
        if (r.window == window && r.message == WM_SIZE) size = r.lParam;
    return size;
}

// ---- Without input: the numbers and the place in the window ----------------------------

class ScrollNumbersTest : public testing::Test {
protected:
    void SetUp() override {
        scrolls.clear();
        messages.clear();
    }
    void TearDown() override {
        if (window) DestroyWindow(window);
    }
    HWND window = nullptr;
};

TEST_F(ScrollNumbersTest, TheBarsTakeTheirWidthFromTheClientAreaButNotFromAdjustWindowRect) {
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 16);
    struct Case {
        DWORD bars;
        int width, height;   // of the client area of a 400 x 300 overlapped window (392 x 266 without bars)
    } cases[] = {
        {0, 392, 266},
        {WS_VSCROLL, 376, 266},
        {WS_HSCROLL, 392, 250},
        {WS_VSCROLL | WS_HSCROLL, 376, 250},
    };
    for (const Case& c : cases) {
        window = MakeWindow(WS_OVERLAPPEDWINDOW | c.bars);
        RECT client;
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, c.width) << std::hex << c.bars;
        EXPECT_EQ(client.bottom, c.height) << std::hex << c.bars;
        RECT rect{0, 0, 100, 100}, plain{0, 0, 100, 100};
        AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW | c.bars, FALSE);
        AdjustWindowRect(&plain, WS_OVERLAPPEDWINDOW, FALSE);
        EXPECT_TRUE(rect.left == plain.left && rect.top == plain.top && rect.right == plain.right &&
                    rect.bottom == plain.bottom)
            << "AdjustWindowRect counts no scroll bar";
        DestroyWindow(window);
        window = nullptr;
    }
}

TEST_F(ScrollNumbersTest, RangePagePositionAsSetScrollInfoKeepsThem) {
    window = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    int min = -1, max = -1;
    ASSERT_TRUE(GetScrollRange(window, SB_VERT, &min, &max));
    EXPECT_EQ(min, 0) << "a window made with a bar starts with 0 to 100";
    EXPECT_EQ(max, 100);
    struct Case {
        UINT mask;
        int nMin, nMax;
        UINT nPage;
        int nPos;
        int returned;   // SetScrollInfo's answer: the position now
        UINT page;      // what GetScrollInfo tells then
    } cases[] = {
        {SIF_RANGE | SIF_POS, 0, 50, 0, 20, 20, 0},
        {SIF_POS, 0, 0, 0, 80, 50, 0},     // beyond the range: its end
        {SIF_PAGE, 0, 0, 10, 0, 41, 10},   // a page: the end is max - page + 1
        {SIF_POS, 0, 0, 0, -5, 0, 10},     // before the range: its start
        {SIF_PAGE, 0, 0, 100, 0, 0, 51},   // a page longer than the range: the range's
        {SIF_RANGE | SIF_PAGE | SIF_POS, 10, 20, 0, 15, 15, 0},
    };
    for (const Case& c : cases) {
        SCROLLINFO info{sizeof info, c.mask, c.nMin, c.nMax, c.nPage, c.nPos, 0};
        EXPECT_EQ(SetScrollInfo(window, SB_VERT, &info, TRUE), c.returned) << c.mask << " " << c.nPos;
        SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &got));
        EXPECT_EQ(got.nPos, c.returned);
        EXPECT_EQ(got.nPage, c.page);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), c.returned);
    }
    EXPECT_EQ(SetScrollPos(window, SB_VERT, 12, TRUE), 15) << "SetScrollPos answers the previous position";
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 12);
}

TEST_F(ScrollNumbersTest, AWindowWithoutBarsHasNothingToTellUntilABarIsSet) {
    window = MakeWindow(WS_OVERLAPPEDWINDOW);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_FALSE(GetScrollInfo(window, SB_VERT, &info));
    int min = -1, max = -1;
    GetScrollRange(window, SB_VERT, &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 0);
    SetScrollRange(window, SB_HORZ, 0, 30, FALSE);
    EXPECT_TRUE(GetWindowLongPtrA(window, GWL_STYLE) & WS_HSCROLL) << "a range to scroll shows the bar";
    EXPECT_TRUE(GetScrollInfo(window, SB_HORZ, &info));
    EXPECT_EQ(info.nMax, 30);
}

TEST_F(ScrollNumbersTest, AnEmptyRangeHidesTheBarAndTheClientAreaTakesItsPlaceWithWmSize) {
    window = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    PumpFor(100);
    struct Case {
        const char* what;
        UINT mask;
        int nMin, nMax;
        bool shown;   // WS_VSCROLL afterwards
        int clientWidth;
    } cases[] = {
        {"an empty range", SIF_RANGE, 0, 0, false, 392},
        {"a range again", SIF_RANGE, 0, 10, true, 376},
        {"an empty range kept disabled", SIF_RANGE | SIF_DISABLENOSCROLL, 5, 5, true, 376},
        {"an empty range without the flag", SIF_RANGE, 5, 5, false, 392},
    };
    for (const Case& c : cases) {
        int sizes = SizeMessages(window);
        bool before = GetWindowLongPtrA(window, GWL_STYLE) & WS_VSCROLL;
        SCROLLINFO info{sizeof info, c.mask, c.nMin, c.nMax, 0, 0, 0};
        SetScrollInfo(window, SB_VERT, &info, TRUE);
        EXPECT_EQ((GetWindowLongPtrA(window, GWL_STYLE) & WS_VSCROLL) != 0, c.shown) << c.what;
        RECT client;
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, c.clientWidth) << c.what;
        if (before != c.shown) {
            EXPECT_EQ(SizeMessages(window), sizes + 1) << c.what << ": WM_SIZE tells the new client area";
            EXPECT_EQ(LOWORD(LastSize(window)), c.clientWidth) << c.what;
        } else {
            EXPECT_EQ(SizeMessages(window), sizes) << c.what << ": nothing changed";
        }
    }
    // ShowScrollBar does the same whatever the range.
    ShowScrollBar(window, SB_BOTH, TRUE);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 376);
    EXPECT_EQ(client.bottom, 250);
    ShowScrollBar(window, SB_HORZ, FALSE);
    GetClientRect(window, &client);
    EXPECT_EQ(client.bottom, 266);
}

// ---- With the mouse and the keyboard -----------------------------------------------------

class ScrollInputTest : public testing::Test {
protected:
    void Show(DWORD style) {
        scrolls.clear();
        messages.clear();
        window = MakeWindow(style);
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        xwindow = robot::waitWindow(TITLE);
        ASSERT_TRUE(PumpUntil([&] { return robot::hasFocus(xwindow) || robot::isViewable(xwindow); }));
        ASSERT_TRUE(PumpUntil([&] { return PlacedAsXShows(window, xwindow); }))
            << "winx never had the window where X shows it";
        PumpFor(100);
        scrolls.clear();
    }
    void TearDown() override {
        if (window) DestroyWindow(window);
        PumpFor(50);
    }
    HWND window = nullptr;
    robot::Window xwindow = 0;
};

// A 400 x 300 window with WS_VSCROLL has a 376 x 266 client area; its bar lies
// at x 376 to 392 of the client X window's coordinates: the up arrow at y 0 to
// 16, the down arrow at 250 to 266, the track between, a 16-pixel thumb at the top.
TEST_F(ScrollInputTest, ClicksOnTheVerticalBarSendItsCodesAndEndScroll) {
    Show(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    struct Case {
        const char* what;
        int startPos;
        int y;
        int code;
    } cases[] = {
        {"the down arrow", 0, 258, SB_LINEDOWN},
        {"the up arrow", 5, 8, SB_LINEUP},
        {"the track below the thumb", 0, 200, SB_PAGEDOWN},
        {"the track above the thumb", 90, 40, SB_PAGEUP},
    };
    for (const Case& c : cases) {
        SetScrollPos(window, SB_VERT, c.startPos, TRUE);
        scrolls.clear();
        robot::clickAt(xwindow, 384, c.y);
        ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); })) << c.what;
        std::vector<int> codes = CodesOf(WM_VSCROLL);
        ASSERT_GE(codes.size(), 2u) << c.what;
        EXPECT_EQ(codes.front(), c.code) << c.what;
        for (size_t i = 0; i + 1 < codes.size(); ++i) EXPECT_EQ(codes[i], c.code) << c.what << ": repeated";
        for (const Scroll& s : scrolls) EXPECT_EQ(s.control, 0) << "a window's own bar: lParam 0";
        EXPECT_TRUE(ScrollsOf(WM_HSCROLL).empty());
    }
    // The window procedure moved the thumb: the last click paged up from 90.
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 80);
}

TEST_F(ScrollInputTest, ClicksOnTheHorizontalBarSendLeftAndRight) {
    Show(WS_OVERLAPPEDWINDOW | WS_HSCROLL);
    // Client 392 x 250: the bar at y 250 to 266, the arrows at x 0 to 16 and 376 to 392.
    struct Case {
        int x;
        int code;
    } cases[] = {{384, SB_LINERIGHT}, {8, SB_LINELEFT}, {300, SB_PAGERIGHT}};
    for (const Case& c : cases) {
        scrolls.clear();
        robot::clickAt(xwindow, c.x, 258);
        ASSERT_TRUE(PumpUntil([] { return Ended(WM_HSCROLL); })) << c.x;
        EXPECT_EQ(CodesOf(WM_HSCROLL).front(), c.code) << c.x;
    }
}

TEST_F(ScrollInputTest, AnArrowHeldDownRepeatsUntilReleased) {
    Show(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    robot::moveTo(xwindow, 384, 258);
    SetTimer(nullptr, 0, 1000, ReleaseButton);
    robot::setButton(robot::Left, true);
    ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); }));
    size_t after = CodesOf(WM_VSCROLL).size();
    EXPECT_GE(after, 5u) << "a line at once, then repeated for a second held";
    for (size_t i = 0; i + 1 < after; ++i) EXPECT_EQ(CodesOf(WM_VSCROLL)[i], SB_LINEDOWN);
    PumpFor(300);
    EXPECT_EQ(CodesOf(WM_VSCROLL).size(), after) << "no repeat after the release";
}

TEST_F(ScrollInputTest, AHeldTrackPagesUntilTheThumbReachesThePointer) {
    Show(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    // Pages of 10 from 0: the thumb (16 of 218 pixels of room for 0 to 100) passes y 130 near 50.
    robot::moveTo(xwindow, 384, 130);
    SetTimer(nullptr, 0, 1500, ReleaseButton);
    robot::setButton(robot::Left, true);
    ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); }));
    std::vector<int> codes = CodesOf(WM_VSCROLL);
    ASSERT_GE(codes.size(), 3u);
    for (size_t i = 0; i + 1 < codes.size(); ++i) EXPECT_EQ(codes[i], SB_PAGEDOWN);
    int pos = GetScrollPos(window, SB_VERT);
    EXPECT_GE(pos, 40) << "paged to the pointer";
    EXPECT_LE(pos, 60) << "and no further";
}

TEST_F(ScrollInputTest, DraggingTheThumbTracksThenSetsThePosition) {
    Show(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    // From the thumb's middle (y 24) down 109 pixels: half of the 218 it can travel.
    robot::drag(xwindow, robot::Left, {384, 24}, {384, 133}, 8);
    ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); }));
    std::vector<Scroll> all = ScrollsOf(WM_VSCROLL);
    ASSERT_GE(all.size(), 3u);
    int last = -1;
    for (size_t i = 0; i + 2 < all.size(); ++i) {
        EXPECT_EQ(all[i].code, SB_THUMBTRACK);
        EXPECT_GT(all[i].position, last) << "the thumb moves down";
        EXPECT_EQ(all[i].trackPos, all[i].position) << "GetScrollInfo's nTrackPos follows the drag";
        last = all[i].position;
    }
    const Scroll& position = all[all.size() - 2];
    EXPECT_EQ(position.code, SB_THUMBPOSITION);
    EXPECT_EQ(position.position, 50);
    EXPECT_EQ(all.back().code, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 50);
}

TEST_F(ScrollInputTest, ADisabledBarSendsNothing) {
    Show(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    EXPECT_TRUE(EnableScrollBar(window, SB_VERT, ESB_DISABLE_DOWN));
    EXPECT_FALSE(EnableScrollBar(window, SB_VERT, ESB_DISABLE_DOWN)) << "already so";
    robot::clickAt(xwindow, 384, 258);
    PumpFor(300);
    EXPECT_TRUE(CodesOf(WM_VSCROLL).empty()) << "the disabled arrow";
    robot::clickAt(xwindow, 384, 8);
    ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); })) << "the other arrow still works";
    EXPECT_EQ(CodesOf(WM_VSCROLL).front(), SB_LINEUP);
}

// The bar as Windows' classic look draws it: raised arrow boxes with black
// arrows, grey ones when disabled, a checkered track and a raised thumb.
TEST_F(ScrollInputTest, TheBarIsDrawnWithArrowsTrackAndThumb) {
    Show(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    SetScrollPos(window, SB_VERT, 50, TRUE);
    PumpFor(100);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, xwindow, &root, &parent, &children, &count);
    if (children) XFree(children);
    XCloseDisplay(display);
    // The whole X window holds the bar; the client X window lies in it.
    robot::Point clientAt = robot::screenPosition(xwindow), wholeAt = robot::screenPosition(parent);
    int dx = clientAt.x - wholeAt.x, dy = clientAt.y - wholeAt.y;
    robot::Image image = robot::capture(parent);
    auto at = [&](int x, int y) { return robot::pixel(image, x + dx, y + dy); };
    const robot::Rgb face{212, 208, 200}, black{0, 0, 0};
    EXPECT_TRUE(robot::near(at(380, 12), face)) << robot::toString(at(380, 12));
    EXPECT_TRUE(robot::near(at(384, 8), black)) << "the up arrow's glyph " << robot::toString(at(384, 8));
    EXPECT_TRUE(robot::near(at(384, 258), black)) << "the down arrow's glyph " << robot::toString(at(384, 258));
    // The thumb at 50: its middle at 16 + 109 + 8.
    EXPECT_TRUE(robot::near(at(384, 133), face)) << "the thumb " << robot::toString(at(384, 133));
    // The track: white and face, every other pixel.
    robot::Rgb a = at(384, 60), b = at(385, 60);
    EXPECT_FALSE(robot::near(a, b)) << "checkered " << robot::toString(a) << " " << robot::toString(b);
    EnableScrollBar(window, SB_VERT, ESB_DISABLE_BOTH);
    PumpFor(100);
    image = robot::capture(parent);
    EXPECT_TRUE(robot::near(at(384, 258), robot::Rgb{128, 128, 128}))
        << "grey when disabled " << robot::toString(at(384, 258));
    EXPECT_FALSE(robot::near(at(384, 133), at(385, 133))) << "no thumb: the track's pattern";
}

// ---- The scroll bar control ---------------------------------------------------------------
TEST_F(ScrollInputTest, TheControlTellsItsParentWithItsHandleAndAnswersItsMessages) {
    Show(WS_OVERLAPPEDWINDOW);
    HWND bar = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT, 20, 20, 20, 200,
                               window, HMENU(intptr_t(7)), nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SendMessageA(bar, SBM_SETRANGE, 0, 255), 0);
    EXPECT_EQ(SendMessageA(bar, SBM_SETPOS, 100, TRUE), 0) << "the previous position";
    EXPECT_EQ(SendMessageA(bar, SBM_GETPOS, 0, 0), 100);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 100);
    int min = -1, max = -1;
    SendMessageA(bar, SBM_GETRANGE, WPARAM(&min), LPARAM(&max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 255);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 300, TRUE), 100);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 255) << "clamped to the range";
    SetScrollPos(bar, SB_CTL, 100, TRUE);
    ColourMessages = 0;
    ASSERT_TRUE(PumpUntil([] { return ColourMessages > 0; })) << "the parent is asked for the track's colour";

    // The control is 20 wide and 200 high: its arrows are 20 x 20.
    robot::clickAt(xwindow, 30, 30);
    ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); }));
    EXPECT_EQ(CodesOf(WM_VSCROLL).front(), SB_LINEUP);
    for (const Scroll& s : scrolls) {
        EXPECT_EQ(s.window, window) << "the parent hears it";
        EXPECT_EQ(s.control, LPARAM(bar));
    }
    EXPECT_EQ(GetFocus(), bar) << "a control with WS_TABSTOP takes the focus on a click";

    struct Key {
        robot::KeySym key;
        int code;
    } keys[] = {{XK_Down, SB_LINEDOWN}, {XK_Up, SB_LINEUP},  {XK_Next, SB_PAGEDOWN},  {XK_Prior, SB_PAGEUP},
                {XK_Home, SB_TOP},      {XK_End, SB_BOTTOM}, {XK_Right, SB_LINEDOWN}, {XK_Left, SB_LINEUP}};
    for (const Key& k : keys) {
        scrolls.clear();
        robot::key(k.key);
        ASSERT_TRUE(PumpUntil([] { return Ended(WM_VSCROLL); })) << k.key;
        EXPECT_EQ(CodesOf(WM_VSCROLL), (std::vector<int>{k.code, SB_ENDSCROLL})) << k.key;
    }
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 100) << "the parent moved the thumb with each key";
}

TEST_F(ScrollInputTest, TheControlsTrackTakesTheBrushItsParentGives) {
    Show(WS_OVERLAPPEDWINDOW);
    TrackBrush = CreateSolidBrush(RGB(200, 0, 0));
    HWND bar = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 20, 20, 20, 200, window,
                               HMENU(intptr_t(9)), nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    SetScrollRange(bar, SB_CTL, 0, 255, TRUE);
    ColourMessages = 0;
    ASSERT_TRUE(PumpUntil([] { return ColourMessages > 0; }));
    PumpFor(100);
    robot::Image image = robot::capture(xwindow);
    // Below the thumb (at the top, 20 pixels under the up arrow).
    EXPECT_TRUE(robot::near(robot::pixel(image, 30, 120), robot::Rgb{200, 0, 0}))
        << robot::toString(robot::pixel(image, 30, 120));
    DestroyWindow(bar);
    TrackBrush = nullptr;
    PumpFor(50);
}

TEST_F(ScrollInputTest, AHorizontalControlSendsWmHScroll) {
    Show(WS_OVERLAPPEDWINDOW);
    HWND bar = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 20, 100, 200, 20, window,
                               HMENU(intptr_t(8)), nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    PumpFor(100);
    robot::clickAt(xwindow, 20 + 190, 110);
    ASSERT_TRUE(PumpUntil([] { return Ended(WM_HSCROLL); }));
    EXPECT_EQ(CodesOf(WM_HSCROLL).front(), SB_LINERIGHT);
    EXPECT_EQ(ScrollsOf(WM_HSCROLL).front().control, LPARAM(bar));
}

}   // namespace
