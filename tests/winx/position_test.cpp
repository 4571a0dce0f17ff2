// Window and client rectangles against where X really shows the windows, with
// or without a window manager, and sizes set by the program.
#include <gtest/gtest.h>

#include "internal.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

class PositionTest : public testing::Test {
protected:
    void SetUp() override {
        // The log is shared by all tests of the file, so sizes left by an earlier window must go.
        received.clear();
        paintValidates = true;
    }
    // The client size the last WM_SIZE of the window reported.
    static LPARAM LastSize(HWND window) {
        // Stays -1 when no WM_SIZE was logged, which equals none of the sizes the tests expect.
        // The loop runs to the end, so a later message replaces an earlier one.
        LPARAM size = -1;
        for (const Received& r : received)
            if (r.window == window && r.message == WM_SIZE) size = r.lParam;
        return size;
    }
};

TEST_F(PositionTest, WindowRectanglesAreClientRectanglesWithTheFixedMetrics) {
    struct Case {
        const char* what;
        DWORD style;
        BOOL menu;
        RECT expected;   // of the client rectangle {0, 0, 100, 50}
        // Last and defaulted, so rows without an extended style can leave it out.
        DWORD exStyle = 0;
    } cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, FALSE, {-4, -30, 104, 54}},
        {"overlapped with a menu bar", WS_OVERLAPPEDWINDOW, TRUE, {-4, -50, 104, 54}},
        {"caption without a sizing frame: the dialog frame",
         WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
         FALSE,
         {-3, -29, 103, 53}},
        {"popup", WS_POPUP, FALSE, {0, 0, 100, 50}},
        {"popup with a border", WS_POPUPWINDOW, FALSE, {-1, -1, 101, 51}},
        {"popup with a sizing frame: no caption", WS_POPUP | WS_THICKFRAME, FALSE, {-4, -4, 104, 54}},
        {"popup with a dialog frame", WS_POPUP | WS_DLGFRAME, FALSE, {-3, -3, 103, 53}},
        {"popup with a caption", WS_POPUP | WS_CAPTION, FALSE, {-3, -29, 103, 53}},
        {"overlapped, client edge", WS_OVERLAPPEDWINDOW, FALSE, {-6, -32, 106, 56}, WS_EX_CLIENTEDGE},
        {"popup, modal dialog frame", WS_POPUP, FALSE, {-3, -3, 103, 53}, WS_EX_DLGMODALFRAME},
        {"popup with a border, static edge", WS_POPUPWINDOW, FALSE, {-2, -2, 102, 52}, WS_EX_STATICEDGE},
        {"child with a border: never a menu bar", WS_CHILD | WS_BORDER, TRUE, {-1, -1, 101, 51}},
    };
    for (const Case& c : cases) {
        // Made afresh for each row, as AdjustWindowRectEx grows the rectangle in place. For the
        // overlapped window the top goes to -(4 + 26) = -30 for frame and caption, a menu bar
        // makes it -50, and a client edge adds 2 on all sides. The child row passes TRUE for the
        // menu and still gets just its 1-pixel border.
        RECT rect{0, 0, 100, 50};
        ASSERT_TRUE(AdjustWindowRectEx(&rect, c.style, c.menu, c.exStyle));
        EXPECT_EQ(rect.left, c.expected.left) << c.what;
        EXPECT_EQ(rect.top, c.expected.top) << c.what;
        EXPECT_EQ(rect.right, c.expected.right) << c.what;
        EXPECT_EQ(rect.bottom, c.expected.bottom) << c.what;
    }
}

TEST_F(PositionTest, ScreenCoordinatesAreWhereXShowsTheWindows) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    // The title is what robot::findChild looks for, so the two must stay the same.
    HWND child =
        CreateWindowExA(0, "static", "Probe", WS_CHILD | WS_VISIBLE, 20, 30, 50, 40, window, nullptr, nullptr, nullptr);
    ShowAndSettle(window);
    robot::Window client = robot::waitWindow("winx test");
    robot::Window probe = robot::findChild(client, "Probe");
    // A window manager may place the window elsewhere; winx follows it.
    robot::Point clientCorner{};
    ASSERT_TRUE(PumpUntil([&] {
        // Assigned outside the lambda's scope on purpose of the later checks: after the wait it
        // holds the corner on which X and winx agreed.
        clientCorner = robot::screenPosition(client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        return origin.x == clientCorner.x && origin.y == clientCorner.y;
    })) << "ClientToScreen gives where X shows the client area";

    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, clientCorner.x - 4) << "the window rectangle holds the frame left of the client area";
    EXPECT_EQ(rect.top, clientCorner.y - 30) << "and the caption above it";
    EXPECT_EQ(rect.right - rect.left, 400);
    EXPECT_EQ(rect.bottom - rect.top, 300);

    robot::Point probeCorner = robot::screenPosition(probe);
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, probeCorner.x) << "a child's window rectangle is where X shows it";
    EXPECT_EQ(rect.top, probeCorner.y);
    EXPECT_EQ(rect.right - rect.left, 50);
    // The child has no border, so its client origin is its window corner and the offset (5, 7)
    // must come back unchanged.
    POINT point{probeCorner.x + 5, probeCorner.y + 7};
    ScreenToClient(child, &point);
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 7);
    DestroyWindow(window);
}

TEST_F(PositionTest, SetWindowPosResizesAWindowTheUserCannotResize) {
    struct Case {
        const char* what;
        DWORD style;
        int width, height;   // asked of SetWindowPos
        int clientWidth, clientHeight;
        bool fixed;   // the user may not resize it
    } cases[] = {
        {"fixed frame, larger", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 500, 400, 494, 368, true},
        {"fixed frame, smaller", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 250, 150, 244, 118, true},
        {"sizing frame", WS_OVERLAPPEDWINDOW, 450, 350, 442, 316, false},
    };
    for (const Case& c : cases) {
        received.clear();
        HWND window = CreateTestWindow(c.style, 100, 100, 300, 200);
        ShowAndSettle(window);
        robot::Window client = robot::waitWindow("winx test");
        // SWP_NOMOVE makes the two zeros meaningless; only the size is applied. It is the outer
        // size: 500 x 400 less the 3-pixel frame and 26-pixel caption leaves 494 x 368, and 450 x
        // 350 less the 4-pixel sizing frame and caption leaves 442 x 316.
        SetWindowPos(window, nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER);
        robot::Size expected{c.clientWidth, c.clientHeight};
        // EXPECT rather than ASSERT, so a failing row still destroys its window; the next row
        // looks its own up by the same title.
        EXPECT_TRUE(PumpUntil([&] { return robot::clientSize(client) == expected; }, 3000))
            << c.what << ": X shows the client area at " << robot::clientSize(client).width << " x "
            << robot::clientSize(client).height;
        // Whatever a window manager made of it has arrived by the next round trip.
        PumpFor(200);
        // Checked after the pause, so a size that a window manager forced afterwards would show up
        // here as the last WM_SIZE.
        EXPECT_EQ(LastSize(window), MAKELPARAM(c.clientWidth, c.clientHeight)) << c.what;
        RECT rect;
        GetClientRect(window, &rect);
        EXPECT_EQ(rect.right, c.clientWidth) << c.what;
        EXPECT_EQ(rect.bottom, c.clientHeight) << c.what;
        robot::SizeLimits limits = robot::sizeLimits(client);
        // Equal smallest and largest sizes are how X hints tell a window manager that a window is
        // fixed. They must move along with SetWindowPos, or the old size would still be the one
        // allowed.
        if (c.fixed) {
            EXPECT_EQ(limits.smallest, limits.current) << c.what << ": the size hints follow the new size";
            EXPECT_EQ(limits.largest, limits.current) << c.what << ": the user still cannot resize it";
        } else {
            EXPECT_EQ(limits.largest, (robot::Size{0, 0})) << c.what << ": no fixed size";
        }
        DestroyWindow(window);
    }
}

TEST_F(PositionTest, AMenuBarTakesItsStripFromTheClientArea) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(window);
    robot::Window client = robot::waitWindow("winx test");
    // The strip is judged by how far the client area moves from here, so it does not matter where
    // the window was placed.
    robot::Point before = robot::screenPosition(client);
    // Drops the sizes logged while showing, so that LastSize can only report what the menu bar
    // caused.
    received.clear();
    winx::SetMenuBarPresent(winx::LookUpWindow(window), true);
    // Read without pumping, so WM_SIZE must be delivered before SetMenuBarPresent returns. The
    // client area was 400 - 8 = 392 by 300 - 34 = 266, and the strip leaves 246.
    EXPECT_EQ(LastSize(window), MAKELPARAM(392, 246)) << "the strip is 20 pixels high";
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.bottom - rect.top, 300) << "the window keeps its size";
    // The X side may lag behind the call, hence a wait here where the message above needs none.
    EXPECT_TRUE(PumpUntil([&] { return robot::clientSize(client) == robot::Size{392, 246}; }));
    robot::Point after = robot::screenPosition(client);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y + 20) << "the client area starts below the strip";
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.y, after.y);

    winx::SetMenuBarPresent(winx::LookUpWindow(window), false);
    // Taking the bar away gives the 20 pixels back, 246 + 20 = 266, and the client area moves up
    // to where it began.
    EXPECT_EQ(LastSize(window), MAKELPARAM(392, 266));
    EXPECT_TRUE(PumpUntil([&] { return robot::screenPosition(client).y == before.y; }));
    DestroyWindow(window);
}

}   // namespace
