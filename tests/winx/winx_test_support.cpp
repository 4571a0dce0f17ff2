/*
 * Records the messages that reach windows of one test class, runs the message loop for the tests
 * and starts GoogleTest. The window procedure appends to one shared list, which the query
 * functions filter by window. PumpUntil is the loop under the other waiting functions: its
 * dispatching fills the list that a condition such as a paint count then reads. Nothing here
 * empties the list, so counts run on until a test clears it.
 */
#include "winx_test_support.h"

#include <gtest/gtest.h>

namespace winxtest {

std::vector<Received> received;
bool paintValidates = true;
const char TEST_CLASS[] = "WinxTest";

static LRESULT CALLBACK TestWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    received.push_back(Received{window, message, wParam, lParam});
    // Leaving the window unvalidated means that WM_PAINT keeps coming.
    if (message == WM_PAINT && !paintValidates) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Called for each window made; once the class exists, registering it again fails without effect,
// so the result is not looked at.
void RegisterTestClass() {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = TestWndProc;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = TEST_CLASS;
    RegisterClassExA(&windowClass);
}

HWND CreateTestWindow(DWORD style, int x, int y, int width, int height, HWND parent) {
    RegisterTestClass();
    return CreateWindowExA(0, TEST_CLASS, "winx test", style, x, y, width, height, parent,
                           (style & WS_CHILD) ? HMENU(intptr_t(42)) : nullptr, GetModuleHandleA(nullptr), nullptr);
}

std::vector<UINT> MessagesOf(HWND window) {
    std::vector<UINT> messages;
    for (const Received& r : received)
        if (r.window == window) messages.push_back(r.message);
    return messages;
}

int CountOf(HWND window, UINT message) {
    int count = 0;
    for (const Received& r : received)
        if (r.window == window && r.message == message) ++count;
    return count;
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
    DWORD end = GetTickCount() + DWORD(milliseconds);
    // A thread timer wakes the loop so that the deadline is looked at.
    UINT_PTR wake = SetTimer(nullptr, 0, 10, nullptr);
    MSG msg;
    // The signed difference survives a wrap of the tick count: with `end` at 5 and the clock at
    // 0xFFFFFFFB, 10 ms remain.
    while (!done() && int(end - GetTickCount()) > 0) {
        // WM_QUIT gives 0 and an error -1; both end the wait early.
        if (GetMessageA(&msg, nullptr, 0, 0) <= 0) break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    KillTimer(nullptr, wake);
    return done();
}

void PumpFor(int milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

void ShowAndSettle(HWND window) {
    // ShowWindow returns once X has shown and exposed the window; UpdateWindow paints it.
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(PumpUntil([&] { return CountOf(window, WM_PAINT) >= 1; })) << "the window never painted";
    PumpFor(100);
}

bool PlacedAsXShows(HWND window, robot::Window xwindow) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    robot::Point shown = robot::screenPosition(xwindow);
    return origin.x == shown.x && origin.y == shown.y;
}

std::string Name(UINT message) {
    switch (message) {
// #m takes the argument as written, so the result is the constant's name and not its number.
#define NAME(m) \
    case m: return #m
        NAME(WM_CREATE);
        NAME(WM_DESTROY);
        NAME(WM_MOVE);
        NAME(WM_SIZE);
        NAME(WM_ACTIVATE);
        NAME(WM_SETFOCUS);
        NAME(WM_KILLFOCUS);
        NAME(WM_ENABLE);
        NAME(WM_PAINT);
        NAME(WM_CLOSE);
        NAME(WM_ERASEBKGND);
        NAME(WM_SHOWWINDOW);
        NAME(WM_ACTIVATEAPP);
        NAME(WM_GETMINMAXINFO);
        NAME(WM_WINDOWPOSCHANGING);
        NAME(WM_WINDOWPOSCHANGED);
        NAME(WM_NCCREATE);
        NAME(WM_NCDESTROY);
        NAME(WM_NCCALCSIZE);
        NAME(WM_NCACTIVATE);
        NAME(WM_PARENTNOTIFY);
        NAME(WM_TIMER);
        NAME(WM_USER);
#undef NAME
    // WM_CHAR, which is not listed, gives "258".
    default: return std::to_string(message);
    }
}

}   // namespace winxtest

// WinMain gets no argument array, so GoogleTest reads its flags from the runtime's __argc and
// __argv.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    testing::InitGoogleTest(&__argc, __argv);
    return RUN_ALL_TESTS();
}
