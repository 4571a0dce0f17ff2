// The messages a window receives while it is created (or refused) and shown, paint
// synthesis, the order of retrieval, and the quit message.
#include <gtest/gtest.h>

#include <algorithm>

#include "internal.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// Records what window procedures receive and compares it, in order, with expected sequences. The
// procedures append to one shared list, received. A test empties that list just before the step
// under study, performs the step, pumps the message loop where delivery depends on it, and then
// filters and compares what was logged. Sequences are compared as text made of message names, so a
// mismatch prints as two readable lists. Some tests open a second X connection to play another
// program, and some look into the library's own window records.
std::string Names(const std::vector<UINT>& messages) {
    std::string text;
    for (UINT m : messages) text += (text.empty() ? "" : ", ") + Name(m);
    return text;
}

class MessageTest : public testing::Test {
protected:
    // Both globals outlive a test. PaintRepeatsAndStarvesTimersUntilValidated leaves
    // paintValidates false, and without this reset the tests after it would inherit that.
    void SetUp() override {
        received.clear();
        paintValidates = true;
    }
};

TEST_F(MessageTest, CreateSendsTheSequenceOfItsKind) {
    HWND parent = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    struct Case {
        const char* kind;
        DWORD style;
        bool child;
        std::vector<UINT> expected;
    } cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, false, {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE}},
        {"popup", WS_POPUP, false, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"child", WS_CHILD, true, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
    };
    for (const Case& c : cases) {
        // The log holds the parent's messages too. Emptying it per case limits the WM_PARENTNOTIFY
        // count below to the creation of this one child.
        received.clear();
        // None of the three styles has WS_VISIBLE, so no message of a first show mixes into the
        // sequence of the creation.
        HWND window = CreateTestWindow(c.style, 10, 20, 200, 100, c.child ? parent : nullptr);
        ASSERT_NE(window, nullptr) << c.kind;
        EXPECT_EQ(Names(MessagesOf(window)), Names(c.expected)) << c.kind;
        if (c.child) {
            EXPECT_EQ(CountOf(parent, WM_PARENTNOTIFY), 1) << "the parent hears of its new child";
        }
        DestroyWindow(window);
    }
    DestroyWindow(parent);
}

// A window procedure that refuses its creation: FALSE from WM_NCCREATE or -1
// from WM_CREATE, after making a child of its own there when asked to.
struct Refusal {
    UINT message;
    bool makesChild;
};
// A window procedure cannot be handed its case as an argument, so the current one is left here. It
// has to be set before CreateWindowExA, which calls the procedure before it returns.
Refusal refusal;
const char REFUSING_CLASS[] = "WinxRefusing";

// Records first and refuses afterwards, so the refused message itself appears in the sequence.
// Whatever is not refused goes to DefWindowProcA, including WM_NCCREATE in the cases that fail
// later, at WM_CREATE.
LRESULT CALLBACK RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    received.push_back(Received{window, message, wParam, lParam});
    // The child is made before -1 is returned, so a live child exists at the moment the creation
    // fails and has to be taken down with its parent.
    if (message == WM_CREATE && refusal.makesChild) CreateTestWindow(WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, window);
    // The two messages refuse with different values: 0 stops a creation at WM_NCCREATE, while
    // WM_CREATE needs -1, because 0 there means go on.
    if (message == refusal.message) return message == WM_NCCREATE ? FALSE : -1;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Sums used over the library's window table. A record still marked after a refused creation makes
// the total differ from the one taken before it.
size_t LiveWindows() {
    size_t count = 0;
    for (const winx::WindowRecord& record : winx::state.windows) count += record.used;
    return count;
}

TEST_F(MessageTest, RefusedCreationReturnsNullAndLeavesNoWindow) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = RefusingProc;
    windowClass.lpszClassName = REFUSING_CLASS;
    RegisterClassExA(&windowClass);
    HWND parent = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    // The style settles the parent (WS_CHILD gets one) and the start of the sequence, as the
    // overlapped cases begin with WM_GETMINMAXINFO. A refusal at WM_NCCREATE ends before
    // WM_NCCALCSIZE. All five cases end with WM_NCDESTROY and none expects WM_DESTROY.
    struct Case {
        const char* what;
        DWORD style;
        Refusal refusal;
        std::vector<UINT> expected;
    } cases[] = {
        {"overlapped, WM_NCCREATE FALSE",
         WS_OVERLAPPEDWINDOW,
         {WM_NCCREATE, false},
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCDESTROY}},
        {"overlapped, WM_CREATE -1",
         WS_OVERLAPPEDWINDOW,
         {WM_CREATE, false},
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_NCDESTROY}},
        {"visible popup, WM_CREATE -1",
         WS_POPUP | WS_VISIBLE,
         {WM_CREATE, false},
         {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_NCDESTROY}},
        {"child, WM_NCCREATE FALSE", WS_CHILD | WS_VISIBLE, {WM_NCCREATE, false}, {WM_NCCREATE, WM_NCDESTROY}},
        {"child, WM_CREATE -1 after making a child",
         WS_CHILD,
         {WM_CREATE, true},
         {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_PARENTNOTIFY, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        received.clear();
        refusal = c.refusal;
        // The parent is alive in this count and in the one after the call, so equal totals mean
        // that neither the refused window nor a child it made still holds a record.
        size_t before = LiveWindows();
        HWND window = CreateWindowExA(0, REFUSING_CLASS, "refused", c.style, 10, 20, 200, 100,
                                      (c.style & WS_CHILD) ? parent : nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(window, nullptr) << c.what;
        std::vector<UINT> seen;
        HWND refused = nullptr;
        for (const Received& r : received) {
            if (r.window == parent) continue;
            // The call returned null, so the handle is learned from the log: the first message of
            // a window other than the parent. That is the refused window and not its inner child,
            // because the child is made during WM_CREATE, when WM_NCCREATE has already been
            // logged.
            if (!refused) refused = r.window;
            if (r.window == refused) seen.push_back(r.message);
            EXPECT_FALSE(IsWindow(r.window)) << c.what << ": a window it saw is still alive";
        }
        EXPECT_EQ(Names(seen), Names(c.expected)) << c.what;
        // WM_PARENTNOTIFY carries the new child's handle in lParam, which tells whose creation is
        // reported. The cases without a parent pass this loop unchallenged.
        for (const Received& r : received)
            EXPECT_FALSE(r.window == parent && r.message == WM_PARENTNOTIFY && HWND(r.lParam) == refused)
                << c.what << ": the parent heard of a child never made";
        EXPECT_EQ(LiveWindows(), before) << c.what;
        if (c.refusal.makesChild) {
            EXPECT_EQ(CountOf(refused, WM_NCDESTROY), 1);
            size_t children = 0;
            // The parent is destroyed after the loop over the cases, so a WM_NCDESTROY from a
            // window other than refused belongs to the inner child.
            for (const Received& r : received) children += r.window != refused && r.message == WM_NCDESTROY;
            EXPECT_EQ(children, 1u) << c.what << ": the child made in WM_CREATE goes with it";
        }
    }
    DestroyWindow(parent);
}

// A change of place the default procedure reports: the move, then the size;
// maximising reports SIZE_MAXIMIZED.
TEST_F(MessageTest, PlaceChangesReportTheMoveBeforeTheSize) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowWindow(window, SW_SHOW);
    // The cases run in order on one window and build on each other: the first leaves it at 50, 60
    // with 300 x 200, the second maximises it and the third has to bring that place back.
    // Reordering them would break the rectangle check at the end.
    struct Case {
        const char* what;
        std::function<void()> change;
        WPARAM sizeType;
    } cases[] = {
        {"SetWindowPos", [&] { SetWindowPos(window, nullptr, 50, 60, 300, 200, SWP_NOZORDER); }, SIZE_RESTORED},
        {"SW_MAXIMIZE", [&] { ShowWindow(window, SW_MAXIMIZE); }, SIZE_MAXIMIZED},
        {"SW_RESTORE", [&] { ShowWindow(window, SW_RESTORE); }, SIZE_RESTORED},
    };
    for (const Case& c : cases) {
        received.clear();
        c.change();
        std::vector<UINT> order;
        for (const Received& r : received)
            if (r.window == window &&
                (r.message == WM_WINDOWPOSCHANGED || r.message == WM_MOVE || r.message == WM_SIZE))
                order.push_back(r.message);
        EXPECT_EQ(Names(order), Names({WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE})) << c.what;
        // A missing WM_SIZE would slip through this loop, but the order check above already
        // demands exactly one.
        for (const Received& r : received) {
            if (r.window == window && r.message == WM_SIZE) {
                EXPECT_EQ(r.wParam, c.sizeType) << c.what;
            }
        }
    }
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 50) << "restored to where it was before maximising";
    EXPECT_EQ(rect.right - rect.left, 300);
    DestroyWindow(window);
}

TEST_F(MessageTest, FirstShowActivatesAndSendsTheClientSize) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 700, 500);
    // Drops the messages of the creation, so the comparison starts at WM_SHOWWINDOW. Here WM_SIZE
    // comes before WM_MOVE, the reverse of the order expected when a window already shown changes
    // its place.
    received.clear();
    ShowWindow(window, SW_SHOWNORMAL);
    EXPECT_EQ(Names(MessagesOf(window)),
              Names({WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS,
                     WM_ERASEBKGND, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}))
        << "the background is erased before the window hears of its place";
    for (const Received& r : received)
        if (r.message == WM_SIZE) {
            // lParam packs the client width into its low word and the height into its high word:
            // 700 - 2 * 4 = 692, and 500 - 34 = 466, where caption and frame take 34 rows
            // together.
            EXPECT_EQ(LOWORD(r.lParam), 692) << "700 wide less the 4-pixel frame on both sides";
            EXPECT_EQ(HIWORD(r.lParam), 466) << "500 high less the caption and the frame";
        }
    EXPECT_EQ(GetFocus(), window);

    received.clear();
    // The show left the window in need of painting without sending WM_PAINT. No loop runs between
    // this call and the check, so the message has to come from UpdateWindow itself.
    UpdateWindow(window);
    EXPECT_EQ(Names(MessagesOf(window)), Names({WM_PAINT})) << "UpdateWindow paints at once, erased already";
    DestroyWindow(window);
}

TEST_F(MessageTest, ShowAndUpdateGiveOnePaintAndAnUncoveredWindowAnother) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    received.clear();
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    // Half a second gives the X server's exposure of the newly mapped window time to arrive. Taken
    // as a fresh invalidation, it would cause a second WM_PAINT.
    PumpFor(500);
    EXPECT_EQ(CountOf(window, WM_PAINT), 1) << "the exposure of the first map is the invalidation of the show";

    // A window over it goes away: X exposes what it covered, and that repaints.
    HWND cover = CreateTestWindow(WS_POPUP, 150, 150, 100, 80);
    // Shown without activation, so the window below stays the active one. The cover spans 150, 150
    // to 250, 230, well inside the 400 x 300 window at 100, 100, so its removal uncovers client
    // area.
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    UpdateWindow(cover);
    PumpFor(100);
    received.clear();
    DestroyWindow(cover);
    EXPECT_TRUE(PumpUntil([&] { return CountOf(window, WM_PAINT) > 0; }, 2000)) << "the uncovered part is repainted";
    // PumpUntil stops at the first WM_PAINT. Pumping on lets a second one show up before the count
    // is checked.
    PumpFor(200);
    EXPECT_EQ(CountOf(window, WM_PAINT), 1);
    DestroyWindow(window);
}

TEST_F(MessageTest, SetWindowPosSendsTheNewClientSize) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 700, 500);
    HWND child = CreateTestWindow(WS_CHILD, 10, 10, 50, 20, window);
    ShowAndSettle(window);
    // The child has no frame, so its client area is as large as the window, 80 x 30. The top-level
    // window loses 8 columns and 34 rows: 300 x 200 leaves 292 x 166.
    struct Case {
        const char* what;
        HWND target;
        int x, y, width, height;
        UINT flags;
        int clientWidth, clientHeight;
    } cases[] = {
        {"child moved, sized and shown", child, 600, 250, 80, 30, SWP_SHOWWINDOW, 80, 30},
        {"top-level sized", window, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER, 292, 166},
    };
    for (const Case& c : cases) {
        received.clear();
        SetWindowPos(c.target, nullptr, c.x, c.y, c.width, c.height, c.flags);
        // Starts at a value that matches neither expected size, so a WM_SIZE that fails to come is
        // noticed. With several, the last one counts.
        LPARAM size = -1;
        for (const Received& r : received)
            if (r.window == c.target && r.message == WM_SIZE) size = r.lParam;
        EXPECT_EQ(size, MAKELPARAM(c.clientWidth, c.clientHeight)) << c.what;
        RECT client;
        GetClientRect(c.target, &client);
        EXPECT_EQ(client.right, c.clientWidth) << c.what;
        EXPECT_EQ(client.bottom, c.clientHeight) << c.what;
        // A visible window's size change repaints it whole (CS_HREDRAW |
        // CS_VREDRAW), and erases it before the window hears of its new place.
        if (c.target != window) continue;
        std::vector<UINT> heard;
        for (UINT message : MessagesOf(c.target))
            if (message == WM_WINDOWPOSCHANGING || message == WM_ERASEBKGND || message == WM_WINDOWPOSCHANGED ||
                message == WM_SIZE)
                heard.push_back(message);
        EXPECT_EQ(Names(heard), Names({WM_WINDOWPOSCHANGING, WM_ERASEBKGND, WM_WINDOWPOSCHANGED, WM_SIZE})) << c.what;
    }
    // The child was created hidden. SWP_SHOWWINDOW in the first case made it visible, and sizing
    // its parent afterwards must not change that.
    EXPECT_TRUE(IsWindowVisible(child));
    DestroyWindow(window);
}

TEST_F(MessageTest, SeveralInvalidationsGiveOnePaintOfTheirUnion) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(window);
    RECT update{};
    received.clear();
    RECT a{10, 10, 20, 20}, b{100, 50, 120, 80};
    InvalidateRect(window, &a, FALSE);
    InvalidateRect(window, &b, FALSE);
    // Invalidating the same rectangle again adds nothing. The box around a and b runs from 10, 10
    // to 120, 80, and one paint answers all three calls.
    InvalidateRect(window, &a, FALSE);
    // Has to be read before the pump, since handling WM_PAINT validates the window and would leave
    // no update rectangle to look at.
    GetUpdateRect(window, &update, FALSE);
    PumpFor(200);
    EXPECT_EQ(CountOf(window, WM_PAINT), 1);
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 10);
    EXPECT_EQ(update.right, 120);
    EXPECT_EQ(update.bottom, 80);
    DestroyWindow(window);
}

// The update region is a region: validating part of it leaves the rest to
// paint, and GetUpdateRect asked to erase erases once, so BeginPaint does not.
TEST_F(MessageTest, ValidatingPartOfTheUpdateRegionLeavesTheRest) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(window);
    // A case adds the rectangles of invalid, then takes away those of valid. 392 x 266 is the
    // client area of a 400 x 300 window. With the hole, the box stays 0, 0, 100, 100, because what
    // remains still touches all four sides.
    struct Case {
        const char* what;
        std::vector<RECT> invalid, valid;
        RECT left;   // the bounding box of what is left; empty: nothing
    } cases[] = {
        {"the left half of the whole", {{0, 0, 392, 266}}, {{0, 0, 196, 266}}, {196, 0, 392, 266}},
        {"one of two rectangles", {{10, 10, 20, 20}, {100, 50, 120, 80}}, {{0, 0, 50, 50}}, {100, 50, 120, 80}},
        {"a hole in the middle", {{0, 0, 100, 100}}, {{40, 40, 60, 60}}, {0, 0, 100, 100}},
        {"both halves one after the other", {{0, 0, 100, 100}}, {{0, 0, 50, 100}, {50, 0, 100, 100}}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Drops what the previous case left pending, such as the ring around the hole, which would
        // otherwise join the region of the next case.
        ValidateRect(window, nullptr);
        for (const RECT& r : c.invalid) InvalidateRect(window, &r, FALSE);
        for (const RECT& r : c.valid) ValidateRect(window, &r);
        RECT update{};
        BOOL pending = GetUpdateRect(window, &update, FALSE);
        // The result of GetUpdateRect tells whether there is anything to paint. In the last case
        // left is empty, 0 > 0 is false, and so FALSE and a rectangle of zeros are expected.
        EXPECT_EQ(pending, c.left.right > c.left.left) << c.what;
        EXPECT_EQ(std::vector<LONG>({update.left, update.top, update.right, update.bottom}),
                  std::vector<LONG>({c.left.left, c.left.top, c.left.right, c.left.bottom}))
            << c.what;
    }
    ValidateRect(window, nullptr);
    received.clear();
    // TRUE asks for the background to be erased as well. That stays due until GetUpdateRect with
    // TRUE or BeginPaint does it, whichever comes first.
    InvalidateRect(window, nullptr, TRUE);
    RECT update;
    GetUpdateRect(window, &update, TRUE);
    EXPECT_EQ(CountOf(window, WM_ERASEBKGND), 1) << "GetUpdateRect(TRUE) erases at once";
    PumpUntil([&] { return CountOf(window, WM_PAINT) > 0; });
    EXPECT_EQ(CountOf(window, WM_ERASEBKGND), 1) << "and the paint does not erase again";
    DestroyWindow(window);
}

TEST_F(MessageTest, PaintRepeatsAndStarvesTimersUntilValidated) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(window);
    SetTimer(window, 1, 10, nullptr);
    received.clear();
    // While this is false, handling WM_PAINT leaves the update region as it is. The 10 ms timer
    // falls due many times during the 200 ms pump, yet it has to wait as long as a paint is
    // pending.
    paintValidates = false;
    InvalidateRect(window, nullptr, FALSE);
    PumpFor(200);
    EXPECT_GE(CountOf(window, WM_PAINT), 20) << "an unvalidated window keeps receiving WM_PAINT";
    EXPECT_EQ(CountOf(window, WM_TIMER), 0) << "paint outranks the timer";

    // Validating from outside empties the region although paintValidates is still false. The log
    // is cleared after that, so a WM_PAINT counted below would be a new one.
    ValidateRect(window, nullptr);
    received.clear();
    EXPECT_TRUE(PumpUntil([&] { return CountOf(window, WM_TIMER) > 0; }, 2000));
    EXPECT_EQ(CountOf(window, WM_PAINT), 0);
    DestroyWindow(window);
}

TEST_F(MessageTest, PostedComeBeforePaintAndPaintBeforeTimer) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(window);
    SetTimer(window, 1, 10, nullptr);
    Sleep(30);   // the timer is due
    // The work is requested in the reverse of the expected order: the timer is due first, then
    // comes the invalidation, then the posts. Order of arrival alone would give a different
    // result.
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER, 1, 0);
    PostMessageA(window, WM_USER, 2, 0);
    MSG msg;
    std::vector<std::pair<UINT, WPARAM>> order;
    // Stops after four messages, because the timer keeps firing and the loop would not end by
    // itself.
    for (int i = 0; i < 4 && GetMessageA(&msg, nullptr, 0, 0) > 0; ++i) {
        order.push_back({msg.message, msg.wParam});
        // The paint has to be dispatched so that it is handled and validated. Otherwise the fourth
        // retrieval would give WM_PAINT again in place of WM_TIMER.
        DispatchMessageA(&msg);
    }
    std::vector<std::pair<UINT, WPARAM>> expected = {{WM_USER, 1}, {WM_USER, 2}, {WM_PAINT, 0}, {WM_TIMER, 1}};
    EXPECT_EQ(order, expected);
    DestroyWindow(window);
}

TEST_F(MessageTest, SendCallsTheProcedureAtOncePostWaitsForTheLoop) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    received.clear();
    SendMessageA(window, WM_USER, 5, 0);
    EXPECT_EQ(CountOf(window, WM_USER), 1);
    PostMessageA(window, WM_USER, 6, 0);
    // Still one, since the posted message lies in the queue until a loop retrieves and dispatches
    // it.
    EXPECT_EQ(CountOf(window, WM_USER), 1);
    EXPECT_TRUE(PumpUntil([&] { return CountOf(window, WM_USER) == 2; }));
    DestroyWindow(window);
}

TEST_F(MessageTest, QuitComesAfterPostedMessagesWithItsStatus) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    // The quit is requested before the post and is still retrieved after it: WM_QUIT is held back
    // while posted messages are waiting.
    PostQuitMessage(7);
    PostMessageA(window, WM_USER, 0, 0);
    MSG msg;
    EXPECT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, UINT(WM_USER));
    // GetMessageA returns 0 for WM_QUIT, which is what ends an ordinary message loop, and still
    // fills in msg, whose wParam holds the 7 given above.
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, WPARAM(7));
    DestroyWindow(window);
}

TEST_F(MessageTest, DestroyingMovesTheFocusAndTheActivation) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, window);
    ShowAndSettle(window);
    SetFocus(child);
    received.clear();
    DestroyWindow(child);
    EXPECT_EQ(GetFocus(), window) << "the focused child's parent takes the focus";
    EXPECT_EQ(CountOf(child, WM_KILLFOCUS), 1);
    EXPECT_EQ(CountOf(window, WM_SETFOCUS), 1);

    received.clear();
    DestroyWindow(window);
    // The child is gone by now, so the filter does not need to compare handles.
    std::vector<UINT> order;
    for (const Received& r : received)
        if (r.message == WM_KILLFOCUS || r.message == WM_ACTIVATEAPP || r.message == WM_DESTROY)
            order.push_back(r.message);
    EXPECT_EQ(Names(order), Names({WM_ACTIVATEAPP, WM_KILLFOCUS, WM_DESTROY}))
        << "the active window is deactivated and loses the focus before it goes";
    for (const Received& r : received) {
        if (r.message == WM_ACTIVATEAPP) {
            EXPECT_EQ(r.wParam, WPARAM(FALSE));
        }
    }
    // No other window of the program is there to take over, so activation and focus both end at
    // null.
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(MessageTest, CloseDestroysAndStaleHandlesAreRefused) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, window);
    // Gives the last check something to find: a timer that outlived its window would fall due
    // about ten times during the closing 100 ms pump.
    SetTimer(window, 1, 10, nullptr);
    received.clear();
    // Sent and not posted, so the destruction is complete when the call returns and the handles
    // can be checked without pumping.
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Names(MessagesOf(window)), Names({WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(CountOf(child, WM_DESTROY), 1) << "children go with their parent";
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0));
    EXPECT_FALSE(IsWindow(HWND(uintptr_t(0x12345))));
    received.clear();
    PumpFor(100);
    EXPECT_TRUE(received.empty()) << "a destroyed window's timer stops";
}

// A desktop tool or an ending session destroys the program's X window from
// another connection: the window goes as DestroyWindow takes it down.
TEST_F(MessageTest, WindowDestroyedByAnotherClientGoesAsDestroyWindowTakesItDown) {
    const struct {
        const char* which;
        bool whole;
    } cases[] = {{"the whole X window", true}, {"the client X window", false}};
    for (const auto& c : cases) {
        HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
        HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, window);
        ShowAndSettle(window);
        SetFocus(child);
        // The X window ids are read while the record still exists. Once the window is gone, its
        // handle no longer leads there.
        winx::WindowRecord* record = winx::LookUpWindow(window);
        ::Window target = c.whole ? record->xwhole : record->xwindow;
        received.clear();
        // Captures what the program writes to stderr from here on, such as an X error report for a
        // request on the vanished window. The text has to come out empty.
        testing::internal::CaptureStderr();
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        XDestroyWindow(other, target);
        // XDestroyWindow merely buffers its request. Closing the connection sends it to the
        // server, whose notice then reaches the program.
        XCloseDisplay(other);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); })) << c.which << ": the window stays";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.which;
        // Adding 0x1000 marks the messages of the child, so one flat list shows both windows. The
        // parent's WM_DESTROY opens it, the child's two messages follow, and the parent's
        // WM_NCDESTROY closes it.
        std::vector<UINT> order;
        for (const Received& r : received)
            if (r.message == WM_DESTROY || r.message == WM_NCDESTROY)
                order.push_back(r.window == window ? r.message : r.message + 0x1000);
        EXPECT_EQ(order, (std::vector<UINT>{WM_DESTROY, WM_DESTROY + 0x1000, WM_NCDESTROY + 0x1000, WM_NCDESTROY}))
            << c.which << ": the window, then its child, hear what DestroyWindow tells them";
        EXPECT_FALSE(IsWindow(child)) << c.which;
        EXPECT_EQ(GetActiveWindow(), nullptr) << c.which;
        EXPECT_EQ(GetFocus(), nullptr) << c.which;
    }
}

// Another program takes the keyboard focus: the active window hears that it is
// no longer active and its focused child that the focus left, as on Windows.
TEST_F(MessageTest, AnotherClientTakingTheFocusDeactivatesTheProgram) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, window);
    ShowAndSettle(window);
    // The window has to be active first. Otherwise it has nothing to lose and the deactivation
    // messages would not come.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));
    SetFocus(child);
    received.clear();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    ::Window mine = XCreateSimpleWindow(other, DefaultRootWindow(other), 600, 100, 100, 100, 0, 0, 0);
    XMapRaised(other, mine);
    XSync(other, False);
    // Mapped windows take the focus once viewable: wait for it.
    for (int tries = 0; tries < 100; ++tries) {
        XWindowAttributes attributes;
        XGetWindowAttributes(other, mine, &attributes);
        if (attributes.map_state == IsViewable) break;
        usleep(20000);
    }
    // Focusing a window that is not viewable is a BadMatch error in X, hence the wait above of up
    // to 100 polls of 20 ms, about two seconds.
    XSetInputFocus(other, mine, RevertToParent, CurrentTime);
    XSync(other, False);
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == nullptr && GetFocus() == nullptr; }));
    std::vector<std::string> seen;
    // The low word of wParam holds the state, 0 for inactive. For WM_ACTIVATE the high word
    // carries the minimised flag, so the whole value is not compared.
    for (const Received& r : received) {
        if (r.window == window &&
            (r.message == WM_NCACTIVATE || r.message == WM_ACTIVATE || r.message == WM_ACTIVATEAPP))
            seen.push_back(Name(r.message) + " " + std::to_string(LOWORD(r.wParam)));
        if (r.window == child && r.message == WM_KILLFOCUS) seen.push_back("child WM_KILLFOCUS");
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"WM_NCACTIVATE 0", "WM_ACTIVATE 0", "WM_ACTIVATEAPP 0", "child WM_KILLFOCUS"}));
    XDestroyWindow(other, mine);
    XCloseDisplay(other);
    DestroyWindow(window);
}

// Sizes asked for in quick succession: each reaches the program once, from
// SetWindowPos, and the X server's reports of the earlier ones, read later, are
// not replayed as old sizes.
TEST_F(MessageTest, QuickResizesReachTheProgramOnceEachAndEndAtTheLast) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(window);
    received.clear();
    // All four sizes differ, so an old one replayed later would show up as an extra entry in the
    // list.
    const struct { int cx, cy; } sizes[] = {{420, 320}, {440, 340}, {460, 360}, {480, 380}};
    std::vector<std::pair<int, int>> asked;
    for (const auto& size : sizes) {
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The client size is read back straight after the call, so the expectation does not depend
        // on the measures of the frame.
        RECT client;
        GetClientRect(window, &client);
        asked.push_back({client.right, client.bottom});
    }
    // SetWindowPos has sent its WM_SIZE by now. This pump is for the X server's reports of the
    // four sizes, which must add nothing.
    PumpFor(700);
    std::vector<std::pair<int, int>> seen;
    for (const Received& r : received)
        if (r.window == window && r.message == WM_SIZE) seen.push_back({LOWORD(r.lParam), HIWORD(r.lParam)});
    EXPECT_EQ(seen, asked);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(std::make_pair(int(client.right), int(client.bottom)), asked.back());
    DestroyWindow(window);
}

// A window that asks to be no smaller than MIN_SIZE through WM_GETMINMAXINFO.
const char LIMITED_CLASS[] = "WinxLimited";
const POINT MIN_SIZE{300, 200};

LRESULT CALLBACK LimitedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    received.push_back(Received{window, message, wParam, lParam});
    // The minimum is written into the structure lParam points at, and the same message then goes
    // to DefWindowProcA, so the limit also has to survive the default handling.
    if (message == WM_GETMINMAXINFO) reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = MIN_SIZE;
    return DefWindowProcA(window, message, wParam, lParam);
}

// A new size, asked by the program or made by the user with the frame (another
// client sizing the X window, as a window manager does), comes with the
// messages of SetWindowPos, and the window's limits hold.
TEST_F(MessageTest, ResizeAsksForTheLimitsAndTheFrameAndReportsTheChange) {
    WNDCLASSA limited{};
    limited.lpfnWndProc = LimitedProc;
    limited.lpszClassName = LIMITED_CLASS;
    limited.style = CS_HREDRAW | CS_VREDRAW;
    RegisterClassA(&limited);
    HWND window = CreateWindowExA(0, LIMITED_CLASS, "limited", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ShowAndSettle(window);
    // Serves as the expected order and as the filter. Messages outside the list are ignored, while
    // a repeated or misplaced one of the five changes the text.
    const std::vector<UINT> SEQUENCE = {WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED,
                                        WM_SIZE};
    auto sequence = [&] {
        std::vector<UINT> seen;
        for (const Received& r : received)
            if (r.window == window && std::find(SEQUENCE.begin(), SEQUENCE.end(), r.message) != SEQUENCE.end())
                seen.push_back(r.message);
        return Names(seen);
    };
    auto windowSize = [&] {
        RECT rect;
        GetWindowRect(window, &rect);
        return std::make_pair(int(rect.right - rect.left), int(rect.bottom - rect.top));
    };
    // The size goes from 400 x 300 to 500 x 350, 300 x 200 and 460 x 330, so each case is a real
    // change that has to be reported. The second asks for 100 x 100 and is held at the minimum.
    const struct {
        const char* how;
        int width, height;            // asked
        std::pair<int, int> result;   // the window's size then
        bool byX;
    } cases[] = {
        {"SetWindowPos", 500, 350, {500, 350}, false},
        {"SetWindowPos below the limits", 100, 100, {MIN_SIZE.x, MIN_SIZE.y}, false},
        {"the frame", 460, 330, {460, 330}, true},
    };
    for (const auto& c : cases) {
        if (c.byX) {
            // The program's own requests reach the X server first, as they do
            // long before a user takes the frame.
            XSync(winx::state.display, False);
            PumpFor(100);
        }
        received.clear();
        if (c.byX) {
            winx::WindowRecord* record = winx::LookUpWindow(window);
            // The other client sizes the outer X window, whose measures may differ from the
            // window's own rectangle, so the wanted size is translated first.
            RECT whole = winx::WholeRectOf(record, RECT{0, 0, c.width, c.height});
            Display* other = XOpenDisplay(nullptr);
            ASSERT_NE(other, nullptr);
            XResizeWindow(other, record->xwhole, unsigned(whole.right - whole.left),
                          unsigned(whole.bottom - whole.top));
            XCloseDisplay(other);
            EXPECT_TRUE(PumpUntil([&] { return windowSize() == c.result; })) << c.how;
            // PumpUntil ends as soon as the size is right. Messages that come after that still
            // have to get into the log before the sequence is compared.
            PumpFor(100);
        } else {
            SetWindowPos(window, nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        EXPECT_EQ(windowSize(), c.result) << c.how;
        EXPECT_EQ(sequence(), Names(SEQUENCE)) << c.how;
    }
    DestroyWindow(window);
    // Has to follow DestroyWindow, as a class cannot be unregistered while a window of it exists.
    UnregisterClassA(LIMITED_CLASS, nullptr);
}

}   // namespace
