// What a game loop of a classic tutorial program calls: the cursor, key
// states, the clocks, window classes going and coming, bitmaps from BMP files,
// activation, and a window with its GL context made again and again.
#include "winx_test_support.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace winxtest;

namespace {

// A connection of the test's own, to ask X what the pointer shows and to hold keys.
Display* TestDisplay() {
    // The first call opens the connection and later calls hand back the same pointer. A null from
    // a failed open is kept as well, which is what the ASSERT_TRUE(TestDisplay()) checks catch.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// Whether the cursor X shows now has any pixel that is not transparent.
bool CursorVisible() {
    XFixesCursorImage* image = XFixesGetCursorImage(TestDisplay());
    // No image counts as visible, so a wait for a hidden pointer cannot succeed merely because X
    // gave no answer.
    if (!image) return true;
    bool visible = false;
    // Each pixel is ARGB with alpha in bits 24 to 31, so 0xFF000000 gives 0xFF and counts as
    // shown, while 0x00000000 does not. The loop stops at the first pixel that shows.
    for (int i = 0; i < image->width * image->height && !visible; ++i) visible = (image->pixels[i] >> 24) != 0;
    XFree(image);
    return visible;
}

// The cursor image X shows now, as its size and pixels.
std::vector<unsigned long> CursorPicture() {
    XFixesCursorImage* image = XFixesGetCursorImage(TestDisplay());
    if (!image) return {};
    // The size goes in front of the pixels so that pictures of different shape differ even when
    // their pixels agree: 2x8 and 4x4 both have 16.
    std::vector<unsigned long> picture{image->width, image->height};
    picture.insert(picture.end(), image->pixels, image->pixels + image->width * image->height);
    XFree(image);
    return picture;
}

// Every message goes to the default procedure, so WM_SETCURSOR is answered with the class's
// cursor. The cursor tests depend on that.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Answers 0 when registration fails, as it does for a name already registered. A null cursor makes
// a class without one, so the default procedure then has no cursor to set.
ATOM RegisterPlainClass(const char* name, HCURSOR cursor = nullptr) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = PlainProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    return RegisterClassA(&windowClass);
}

// Null comes back only when the window could not be created. The X window is looked up by its
// title, so windows open at the same time need different titles.
HWND ShowPlainWindow(const char* className, const char* title, int x, DWORD exStyle = 0) {
    HWND window = CreateWindowExA(exStyle, className, title, WS_OVERLAPPEDWINDOW, x, 60, 240, 180, nullptr, nullptr,
                                  GetModuleHandle(nullptr), nullptr);
    if (!window) return nullptr;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    robot::Window xwindow = robot::waitWindow(title);
    // The result of this wait is not passed on: a window that does not settle is still returned,
    // and the caller's own checks have to notice.
    PumpUntil([&] { return robot::isViewable(xwindow) && PlacedAsXShows(window, xwindow); });
    return window;
}

}   // namespace

TEST(CursorTest, ShowCursorHidesThePointerOverTheWindowWhileTheCountIsBelowZero) {
    ASSERT_TRUE(TestDisplay());
    RegisterPlainClass("CursorCounted", LoadCursor(nullptr, IDC_ARROW));
    HWND window = ShowPlainWindow("CursorCounted", "cursor counted", 80);
    ASSERT_TRUE(window);
    robot::moveTo(robot::waitWindow("cursor counted"), 100, 80);
    // The arrow must be seen first. Otherwise a pointer that never showed would pass for one
    // hidden by the count.
    ASSERT_TRUE(PumpUntil(CursorVisible)) << "the arrow never showed over the window";

    // The steps start from a count of 0. Two hides reach -2, so the first show only gets back to
    // -1 and the pointer must stay hidden; the second reaches 0 and shows it. The last step ends
    // at 0 again, which the ShowCursor(FALSE) after the loop relies on to answer -1.
    struct Step {
        BOOL show;
        int count;
    } const steps[] = {{FALSE, -1}, {FALSE, -2}, {TRUE, -1}, {TRUE, 0}, {TRUE, 1}, {FALSE, 0}};
    for (const Step& step : steps) {
        ASSERT_EQ(ShowCursor(step.show), step.count);
        bool expectVisible = step.count >= 0;
        // X may show the change a little after the call, so the picture is polled while messages
        // are pumped.
        EXPECT_TRUE(PumpUntil([&] { return CursorVisible() == expectVisible; }))
            << "at the count " << step.count << " the pointer should be " << (expectVisible ? "shown" : "hidden");
    }
    // Hidden over the program's windows only: outside them other programs' cursors show.
    ASSERT_EQ(ShowCursor(FALSE), -1);
    ASSERT_TRUE(PumpUntil([] { return !CursorVisible(); }));
    Display* display = TestDisplay();
    // With None as source and the root as destination, 600, 500 is a position on the screen. The
    // window begins at 80, 60 and is 240 by 180, so it ends well short of that point.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 600, 500);
    // Sends the warp now instead of leaving it in Xlib's buffer.
    XFlush(display);
    EXPECT_TRUE(PumpUntil(CursorVisible)) << "the pointer was hidden outside the program's windows";
    // The count outlives the window, so it is brought back to 0 for whatever runs next.
    ShowCursor(TRUE);
    DestroyWindow(window);
}

TEST(CursorTest, TheSystemCursorsComeFromTheCursorFont) {
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), LoadCursorA(nullptr, IDC_ARROW)) << "a system cursor is shared";
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_FALSE(LoadCursorA(nullptr, MAKEINTRESOURCE(1))) << "no such system cursor";
    // The module argument picks where to look: null means the system's cursors, a module handle
    // that module's own resources. The same IDC_ARROW therefore succeeds above and fails here.
    EXPECT_FALSE(LoadCursorA(GetModuleHandle(nullptr), IDC_ARROW)) << "the program has no cursor resources";

    // Over a window of a class with the cross, X shows another picture than over the arrow's.
    RegisterPlainClass("CursorArrow", LoadCursor(nullptr, IDC_ARROW));
    RegisterPlainClass("CursorCross", LoadCursor(nullptr, IDC_CROSS));
    // This window covers x from 20 to 260 and the next one starts at 400, so neither lies over the
    // other and each shows its own class's cursor.
    HWND arrow = ShowPlainWindow("CursorArrow", "arrow cursor", 20);
    HWND cross = ShowPlainWindow("CursorCross", "cross cursor", 400);
    robot::moveTo(robot::waitWindow("arrow cursor"), 100, 80);
    ASSERT_TRUE(PumpUntil(CursorVisible));
    std::vector<unsigned long> arrowPicture = CursorPicture();
    robot::moveTo(robot::waitWindow("cross cursor"), 100, 80);
    // Both conditions are needed: a fully transparent image would also differ from the arrow's
    // picture.
    EXPECT_TRUE(PumpUntil([&] { return CursorVisible() && CursorPicture() != arrowPicture; }))
        << "the cross never showed over its window";

    // SetCursor answers the cursor before; NULL takes the pointer away over a window of a class without one.
    RegisterPlainClass("CursorNone");
    HWND none = ShowPlainWindow("CursorNone", "no class cursor", 200);
    robot::moveTo(robot::waitWindow("no class cursor"), 100, 80);
    // The moves still waiting set their windows' class cursors as they are taken.
    PumpFor(200);
    // The class under the pointer has no cursor, so the default procedure does not put one back
    // after this call. Over either of the other two windows, the next mouse move would.
    HCURSOR before = SetCursor(nullptr);
    EXPECT_TRUE(before);
    EXPECT_TRUE(PumpUntil([] { return !CursorVisible(); })) << "SetCursor(NULL) left the pointer shown";
    // The null answer shows that the cursor set above was still in force after all the pumping in
    // between.
    EXPECT_EQ(SetCursor(LoadCursor(nullptr, IDC_CROSS)), nullptr);
    EXPECT_TRUE(PumpUntil(CursorVisible));
    SetCursor(before);
    for (HWND window : {arrow, cross, none}) DestroyWindow(window);
}

TEST(ClassTest, UnregisterClassFailsWhileWindowsOfTheClassExist) {
    ASSERT_TRUE(RegisterPlainClass("Comes and goes"));
    HWND window = CreateWindowExA(0, "Comes and goes", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandle(nullptr), nullptr);
    ASSERT_TRUE(window);
    // The other spelling is deliberate: class names are compared without regard to case, so this
    // refusal comes from the living window and not from an unknown name. The same call succeeds
    // once the window is destroyed.
    EXPECT_FALSE(UnregisterClass("comes AND goes", GetModuleHandle(nullptr))) << "a window of the class exists";
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClass("comes AND goes", GetModuleHandle(nullptr)));
    EXPECT_FALSE(UnregisterClass("Comes and goes", GetModuleHandle(nullptr))) << "it is gone already";
    EXPECT_FALSE(CreateWindowExA(0, "Comes and goes", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandle(nullptr), nullptr))
        << "a window of an unregistered class";
    EXPECT_FALSE(UnregisterClass("button", nullptr)) << "the system's classes stay";
    EXPECT_FALSE(UnregisterClass("Never registered", nullptr));

    // Registered again, by name or by its atom it makes windows.
    ATOM atom = RegisterPlainClass("Comes and goes");
    ASSERT_TRUE(atom);
    // MAKEINTRESOURCE puts the atom in the low word of an otherwise zero pointer, which is how the
    // call tells an atom from a pointer to a name.
    window = CreateWindowExA(0, MAKEINTRESOURCE(atom), "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandle(nullptr), nullptr);
    EXPECT_TRUE(window) << "a window of the class named by its atom";
    DestroyWindow(window);
    // Here a null instance has to find a class that was registered with the program's own module
    // handle.
    EXPECT_TRUE(UnregisterClass(MAKEINTRESOURCE(atom), nullptr));
}

TEST(KeyStateTest, AsyncStateFollowsTheKeyboardAndKeyStateTheMessagesTaken) {
    Display* display = TestDisplay();
    ASSERT_TRUE(display);
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 40, 40, 300, 200);
    ShowAndSettle(window);
    // Faked keys go to the window with the keyboard focus, so without this wait the press could
    // land elsewhere.
    ASSERT_TRUE(PumpUntil([] { return robot::hasFocus(robot::waitWindow("winx test")); }));
    KeyCode f5 = XKeysymToKeycode(display, XK_F5);
    MSG msg;
    // Peeking makes the queue read its input, but the filter lets only WM_USER through and
    // PM_NOREMOVE takes nothing. Key messages stay waiting, so GetKeyState must not change yet.
    auto readInput = [&] { PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE); };
    // Bit 0x8000 says the key is down now. Each call also clears the low pressed-since bit, which
    // the last check of this test relies on.
    auto asyncDown = [&] {
        readInput();
        return (GetAsyncKeyState(VK_F5) & 0x8000) != 0;
    };
    // The low bit flips with each press, and earlier presses decide where it starts, so the test
    // compares with this value instead of expecting 0 or 1.
    SHORT toggleBefore = GetKeyState(VK_F5) & 1;

    // The last argument is a delay in milliseconds. CurrentTime is 0, so the press happens at
    // once.
    XTestFakeKeyEvent(display, f5, True, CurrentTime);
    XFlush(display);
    // This wait uses asyncDown and not PumpUntil, because pumping would take the WM_KEYDOWN and
    // spoil the next check.
    robot::waitUntil("F5 down for GetAsyncKeyState", asyncDown);
    EXPECT_FALSE(GetKeyState(VK_F5) & 0x8000) << "no key message has been taken yet";
    // Cleared so that the count below can only find a WM_KEYDOWN that arrives from here on.
    received.clear();
    ASSERT_TRUE(PumpUntil([&] { return CountOf(window, WM_KEYDOWN) > 0; }));
    EXPECT_TRUE(GetKeyState(VK_F5) & 0x8000) << "its WM_KEYDOWN has been taken";
    EXPECT_NE(GetKeyState(VK_F5) & 1, toggleBefore) << "a press toggles the low bit";

    XTestFakeKeyEvent(display, f5, False, CurrentTime);
    XFlush(display);
    robot::waitUntil("F5 up for GetAsyncKeyState", [&] { return !asyncDown(); });
    EXPECT_TRUE(GetKeyState(VK_F5) & 0x8000) << "its WM_KEYUP has not been taken yet";
    ASSERT_TRUE(PumpUntil([&] { return CountOf(window, WM_KEYUP) > 0; }));
    EXPECT_FALSE(GetKeyState(VK_F5) & 0x8000);
    EXPECT_FALSE(GetAsyncKeyState(VK_F5) & 1) << "the pressed-since bit was read by the earlier calls";
    DestroyWindow(window);
}

TEST(ClockTest, TheClocksAgreeAcrossASleep) {
    LARGE_INTEGER frequency, counterBefore, counterAfter;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    // One count is 100 nanoseconds.
    EXPECT_EQ(frequency.QuadPart, 10000000);
    DWORD ticksBefore = GetTickCount(), timeBefore = timeGetTime();
    QueryPerformanceCounter(&counterBefore);
    Sleep(120);
    QueryPerformanceCounter(&counterAfter);
    // Unsigned subtraction stays right when a clock wraps during the sleep: from 0xFFFFFFF0 to
    // 0x00000068 gives 0x78, which is 120.
    DWORD ticks = GetTickCount() - ticksBefore, time = timeGetTime() - timeBefore;
    // Counts to milliseconds: 1200000 counts at 10000000 a second are 0.12 seconds, so 120.
    double counted = double(counterAfter.QuadPart - counterBefore.QuadPart) / double(frequency.QuadPart) * 1000;
    for (double elapsed : {double(ticks), double(time), counted}) {
        // One millisecond of slack allows for rounding. The upper limit is wide because a busy
        // machine may wake the thread late, yet it still catches a clock in the wrong unit: 120 ms
        // told in microseconds would be 120000.
        EXPECT_GE(elapsed, 119) << "Sleep(120) ended early by one of the clocks";
        EXPECT_LT(elapsed, 10000);
    }
    EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
}

namespace {

// A BMP file: the file header, a 40-byte info header, then `pixels` as they lie in the file.
std::string BmpFile(int width, int height, int bitCount, const std::vector<unsigned char>& pixels,
                    uint32_t compression = 0, uint32_t colours = 0) {
    // Writes the lowest byte first, as BMP wants, whatever the machine's own byte order: 2835 is
    // 0x0B13 and becomes 13 0B 00 00.
    auto put = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    };
    std::string file = "BM";
    // The pixels follow both headers and a palette of four bytes a colour: at 54 without a
    // palette, at 62 with two colours.
    uint32_t offset = 14 + 40 + colours * 4;
    put(file, uint32_t(offset + pixels.size()), 4);
    put(file, 0, 4);
    put(file, offset, 4);
    put(file, 40, 4);
    put(file, uint32_t(width), 4);
    // A negative height wraps to its two's complement, so -2 is stored as 0xFFFFFFFE and reads
    // back as -2, the mark of a top-down file.
    put(file, uint32_t(height), 4);
    put(file, 1, 2);
    put(file, uint32_t(bitCount), 2);
    put(file, compression, 4);
    // The size fields follow the bytes really given, not width and height, so a test can pass
    // dimensions that do not fit its pixels.
    put(file, uint32_t(pixels.size()), 4);
    put(file, 2835, 4);
    put(file, 2835, 4);
    put(file, colours, 4);
    put(file, 0, 4);
    // All palette entries are alike, so a test can tell pixels of such a file apart by index but
    // not by colour.
    file.append(colours * 4, '\x40');
    file.append(pixels.begin(), pixels.end());
    return file;
}

// Mode "wb" empties an existing file first, so a name can be used again without old bytes left at
// the end. The path is returned so that the call can stand inside LoadBitmapFile.
std::string WriteFixture(const std::string& name, const std::string& contents) {
    std::string path = robot::outputFile(name);
    FILE* file = fopen(path.c_str(), "wb");
    if (file) {
        fwrite(contents.data(), 1, contents.size(), file);
        fclose(file);
    }
    return path;
}

// Zero for both sizes, without LR_DEFAULTSIZE, keeps the size the file states. The caller owns the
// bitmap and ends it with DeleteObject.
HBITMAP LoadBitmapFile(const std::string& path, UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION) {
    return (HBITMAP)LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, flags);
}

// Two bottom-up rows of three BGR pixels, each row padded from 9 to 12 bytes.
const std::vector<unsigned char> ROWS_3X2 = {
    0, 0, 255, 0,   255, 0,   255, 0,   0,   0xAA, 0xAA, 0xAA,   // bottom: red, green, blue
    0, 0, 0,   128, 128, 128, 255, 255, 255, 0xAA, 0xAA, 0xAA,   // top: black, grey, white
};

}   // namespace

TEST(BitmapFileTest, LoadImageKeepsTheFilesRowsAsADibSection) {
    HBITMAP bitmap = LoadBitmapFile(WriteFixture("three_by_two.bmp", BmpFile(3, 2, 24, ROWS_3X2)));
    ASSERT_TRUE(bitmap);
    // Without a buffer, GetObject answers the size it would need.
    EXPECT_EQ(GetObject(bitmap, 0, nullptr), int(sizeof(BITMAP)));
    BITMAP small;
    EXPECT_EQ(GetObject(bitmap, sizeof small - 1, &small), 0) << "a buffer too small for a BITMAP";
    BITMAP description{};
    ASSERT_EQ(GetObject(bitmap, sizeof description, &description), int(sizeof(BITMAP)));
    EXPECT_EQ(description.bmType, 0);
    EXPECT_EQ(description.bmWidth, 3);
    EXPECT_EQ(description.bmHeight, 2);
    // Three pixels of 3 bytes make 9, rounded up to a multiple of four.
    EXPECT_EQ(description.bmWidthBytes, 12);
    EXPECT_EQ(description.bmPlanes, 1);
    EXPECT_EQ(description.bmBitsPixel, 24);
    ASSERT_TRUE(description.bmBits);
    const unsigned char* bits = static_cast<const unsigned char*>(description.bmBits);
    // Only the 9 pixel bytes of each row are compared: bytes 0 to 8, then 12 to 20. The padding
    // may hold anything here.
    for (size_t row = 0; row < 2; ++row)
        EXPECT_EQ(std::vector<unsigned char>(bits + row * 12, bits + row * 12 + 9),
                  std::vector<unsigned char>(ROWS_3X2.begin() + long(row * 12), ROWS_3X2.begin() + long(row * 12 + 9)))
            << "row " << row << " from the bottom";
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap)) << "deleted already";
    EXPECT_EQ(GetObject(bitmap, sizeof description, &description), 0) << "a deleted bitmap";
}

TEST(BitmapFileTest, TopDownFilesAndDeviceBitmaps) {
    // The same picture stored top-down (negative height) gives the same bottom-up rows.
    std::vector<unsigned char> topDown(ROWS_3X2.begin() + 12, ROWS_3X2.end());
    // The top row, bytes 12 to 23, now comes first and the bottom row after it.
    topDown.insert(topDown.end(), ROWS_3X2.begin(), ROWS_3X2.begin() + 12);
    HBITMAP bitmap = LoadBitmapFile(WriteFixture("top_down.bmp", BmpFile(3, -2, 24, topDown)));
    ASSERT_TRUE(bitmap);
    BITMAP description{};
    GetObject(bitmap, sizeof description, &description);
    // The height is reported as positive although the file says -2; only the order of the rows in
    // the file differed.
    EXPECT_EQ(description.bmHeight, 2);
    ASSERT_TRUE(description.bmBits);
    EXPECT_EQ(0, memcmp(description.bmBits, ROWS_3X2.data(), ROWS_3X2.size()));
    DeleteObject(bitmap);

    // Without LR_CREATEDIBSECTION the bitmap has the screen's format and shows no bits.
    bitmap = LoadBitmapFile(robot::outputFile("three_by_two.bmp"), LR_LOADFROMFILE);
    // The file loaded here is the one LoadImageKeepsTheFilesRowsAsADibSection writes, so that test
    // has to run before this one.
    ASSERT_TRUE(bitmap);
    GetObject(bitmap, sizeof description, &description);
    EXPECT_EQ(description.bmWidth, 3);
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(description.bmBits, nullptr);
    DeleteObject(bitmap);
}

TEST(BitmapFileTest, FilesThatDoNotHoldTheirPixelsAreRefused) {
    std::string good = BmpFile(3, 2, 24, ROWS_3X2);
    std::string badSignature = good;
    badSignature[0] = 'X';
    // At 24 bits a pixel this width makes 3221225448 bits a row, more than a signed 32-bit integer
    // holds, so the case also tries the arithmetic of the row size.
    std::string hugeWidth = BmpFile(0x7FFFFFF, 2, 24, ROWS_3X2);
    std::string offsetPastEnd = good;
    // Bytes 10 to 13 hold the pixel offset, lowest byte first. It becomes 0xFFFF, or 65535, in a
    // file of 78 bytes.
    offsetPastEnd[10] = char(0xFF), offsetPastEnd[11] = char(0xFF);
    // Most cases spoil a single thing in the good file. Its first 30 bytes end inside the info
    // header, which runs to byte 54. Cutting 4 from the end removes the three padding bytes and
    // one byte of the last pixel, so real picture data is lacking.
    struct Case {
        const char* what;
        std::string contents;
    } const cases[] = {
        {"an empty file", ""},
        {"the headers cut short", good.substr(0, 30)},
        {"the last row cut short", good.substr(0, good.size() - 4)},
        {"another signature", badSignature},
        {"a width beyond the file", hugeWidth},
        {"a pixel offset beyond the file", offsetPastEnd},
        {"no width", BmpFile(0, 2, 24, ROWS_3X2)},
        {"no height", BmpFile(3, 0, 24, ROWS_3X2)},
        {"an unknown depth", BmpFile(3, 2, 13, ROWS_3X2)},
        {"run-length compression", BmpFile(3, 2, 8, ROWS_3X2, 1, 2)},
    };
    for (const Case& c : cases) EXPECT_FALSE(LoadBitmapFile(WriteFixture("refused.bmp", c.contents))) << c.what;
    EXPECT_FALSE(LoadBitmapFile(robot::outputFile("no such file.bmp")));
    EXPECT_FALSE(LoadBitmapFile(robot::outputFile("")));   // a folder
    // A palette file keeps its indexes.
    HBITMAP indexed = LoadBitmapFile(WriteFixture("indexed.bmp", BmpFile(3, 1, 8, {0, 1, 1, 0}, 0, 2)));
    ASSERT_TRUE(indexed);
    BITMAP description{};
    GetObject(indexed, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 8);
    EXPECT_EQ(description.bmWidthBytes, 4);
    DeleteObject(indexed);
}

TEST(ActivationTest, MinimisingDeactivatesWithTheMinimisedFlagAndForegroundAndFocusActivate) {
    HWND first = CreateTestWindow(WS_OVERLAPPEDWINDOW, 30, 30, 240, 160);
    HWND second = CreateTestWindow(WS_OVERLAPPEDWINDOW, 320, 30, 240, 160);
    ShowAndSettle(first);
    ShowAndSettle(second);
    // The window shown last is the active one; the steps below start from there.
    ASSERT_EQ(GetActiveWindow(), second);

    EXPECT_TRUE(SetForegroundWindow(first));
    EXPECT_EQ(GetForegroundWindow(), first);
    EXPECT_EQ(SetFocus(second), first) << "SetFocus of a top-level window answers the focus before";
    EXPECT_EQ(GetActiveWindow(), second) << "and activates it";
    EXPECT_EQ(GetFocus(), second);

    // Leaves out the activations caused by the focus changes above.
    received.clear();
    ShowWindow(second, SW_MINIMIZE);
    // Collects the wParam of each WM_ACTIVATE in order of arrival, so comparing with a vector of
    // one element checks that there was exactly one as well as its value.
    auto activations = [](HWND window) {
        std::vector<WPARAM> wParams;
        for (const Received& r : received)
            if (r.window == window && r.message == WM_ACTIVATE) wParams.push_back(r.wParam);
        return wParams;
    };
    // The low word is the activation state and the high word the minimised flag, so the expected
    // value is 0x00010000. On restoring it is WA_ACTIVE with a clear high word, 1.
    EXPECT_EQ(activations(second), std::vector<WPARAM>{MAKEWPARAM(WA_INACTIVE, 1)})
        << "a minimised window is deactivated, its WM_ACTIVATE's high word set";
    EXPECT_NE(GetActiveWindow(), second);
    received.clear();
    ShowWindow(second, SW_RESTORE);
    EXPECT_EQ(activations(second), std::vector<WPARAM>{MAKEWPARAM(WA_ACTIVE, 0)}) << "restoring activates it";
    DestroyWindow(first);
    DestroyWindow(second);
}

TEST(ActivationTest, TopmostWindowsAskToStayAbove) {
    RegisterTestClass();
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, TEST_CLASS, "topmost",
                                  WS_OVERLAPPEDWINDOW, 40, 40, 200, 150, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    ShowAndSettle(window);
    Display* display = TestDisplay();
    ::Window client = robot::waitWindow("topmost"), root, parent, *children = nullptr;
    unsigned count = 0;
    // Only the parent is wanted, since the state is read from it and not from the window
    // waitWindow found. Xlib allocates the list of children all the same, so it has to be freed.
    ASSERT_TRUE(XQueryTree(display, client, &root, &parent, &children, &count));
    if (children) XFree(children);
    Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    Atom type;
    int format;
    unsigned long items = 0, after;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, parent, XInternAtom(display, "_NET_WM_STATE", False), 0, 32, False, XA_ATOM, &type,
                           &format, &items, &after, &data) == Success &&
        data) {
        // Xlib returns items of format 32 as an array of long, even where long has 64 bits.
        // Reading them as 32-bit values would go wrong there.
        for (unsigned long i = 0; i < items; ++i) found |= reinterpret_cast<long*>(data)[i] == long(above);
        XFree(data);
    }
    EXPECT_TRUE(found) << "_NET_WM_STATE_ABOVE on the window";
    DestroyWindow(window);
}

namespace {

LRESULT CALLBACK TutorialProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked
        // off before comparing: 0xF142 becomes 0xF140, SC_SCREENSAVE. Other commands go on to the
        // default procedure.
        switch (wParam & 0xFFF0) {
        case SC_SCREENSAVE:
        case SC_MONITORPOWER: return 0;
        }
        break;
    // Returning here keeps the default procedure from destroying the window; closing only posts
    // WM_QUIT.
    case WM_CLOSE: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}   // namespace

// A tutorial's full-screen toggle: window, GL context and class are destroyed
// and made again, and each time the new window draws.
TEST(RecreateTest, WindowContextAndClassMadeAgainDrawEachTime) {
    // Each round's colour differs from the one before, so a picture left from the previous window
    // cannot pass for the new one.
    const struct {
        float r, g, b;
        robot::Rgb expected;
    } colours[] = {{1, 0, 0, {255, 0, 0}},
                   {0, 1, 0, {0, 255, 0}},
                   {0, 0, 1, {0, 0, 255}},
                   {1, 1, 0, {255, 255, 0}},
                   {0, 1, 1, {0, 255, 255}}};
    for (const auto& colour : colours) {
        WNDCLASS windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
        windowClass.lpfnWndProc = TutorialProc;
        windowClass.hInstance = GetModuleHandle(nullptr);
        windowClass.hIcon = LoadIcon(nullptr, IDI_WINLOGO);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = "OpenGL";
        // This fails if the round before left the class registered, so it also checks that round's
        // cleanup.
        ASSERT_TRUE(RegisterClass(&windowClass));
        RECT rect{0, 0, 320, 240};
        DWORD exStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, style = WS_OVERLAPPEDWINDOW;
        // Grows the rectangle from the wanted 320 by 240 client area to the whole window. Left and
        // top may turn negative, so the size is taken as right minus left and bottom minus top.
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
        HWND window = CreateWindowEx(exStyle, "OpenGL", "made again", style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 50, 50,
                                     rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                     GetModuleHandle(nullptr), nullptr);
        ASSERT_TRUE(window);
        HDC dc = GetDC(window);
        PIXELFORMATDESCRIPTOR format{};
        format.nSize = sizeof format;
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.iPixelType = PFD_TYPE_RGBA;
        format.cColorBits = 24;
        format.cDepthBits = 16;
        // The pixel format has to be set before wglCreateContext, and a window takes it only once.
        // Each round has a new window and sets it anew.
        ASSERT_TRUE(SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format));
        HGLRC context = wglCreateContext(dc);
        ASSERT_TRUE(context && wglMakeCurrent(dc, context));
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        SetFocus(window);
        ShowCursor(FALSE);

        robot::Window xwindow = robot::waitWindow("made again");
        // The image handed in was taken before this call draws, so a frame drawn here is judged in
        // a later call at the earliest. Returning false asks for another round.
        robot::waitCapture(xwindow, "the colour of this round", [&](const robot::Image& image, std::string&) {
            // The game loop: messages when there are any, a frame otherwise.
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
            glClearColor(colour.r, colour.g, colour.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            SwapBuffers(dc);
            // The centre and a point near the corner must both match, so a frame that covers only
            // part of the 320 by 240 area does not pass.
            return robot::near(robot::pixel(image, 160, 120), colour.expected) &&
                   robot::near(robot::pixel(image, 5, 5), colour.expected);
        });

        ShowCursor(TRUE);
        // The order matters: the context is let go before it is deleted, the DC is released while
        // its window exists, and the class can go only after its last window.
        EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
        EXPECT_TRUE(wglDeleteContext(context));
        EXPECT_EQ(ReleaseDC(window, dc), 1);
        EXPECT_TRUE(DestroyWindow(window));
        EXPECT_TRUE(UnregisterClass("OpenGL", GetModuleHandle(nullptr)));
        // The next round uses the same title, so its waitWindow could find the old window if that
        // were still there.
        EXPECT_TRUE(PumpUntil([&] { return !robot::windowExists(xwindow); })) << "the old window stayed";
    }
}
