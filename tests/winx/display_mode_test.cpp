// Display modes against a real X server. SeveralSizes runs on a server that
// offers 1024 x 768 (its start), 800 x 600 and 640 x 480 (display_mode_test.sh
// starts one); OneSize on any server whose screen has one size only (Xvfb).
// The screen's size is read back through a connection of the test's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "robot.h"

namespace {

// Used for both X and Windows sizes, so that one comparison serves all tests. It is an aggregate:
// the tests build it with braces or, as C++20 allows, with parentheses around converted DWORD or
// LONG values.
struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

// Lets a failed EXPECT_EQ print "800 x 600" instead of raw bytes; GoogleTest finds it because it
// stands in the namespace of Size.
std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.width << " x " << size.height; }

// The size the server shows now, asked of the server itself.
Size ServerSize() {
    // Opened on the first call and kept for the life of the process, so polling does not open a
    // connection each time.
    static Display* display = XOpenDisplay(nullptr);
    // Makes a request to the server on each call. DisplayWidth() would not do here: it returns
    // what the connection recorded earlier and can lag behind a switch.
    XRRScreenConfiguration* config = XRRGetScreenInfo(display, DefaultRootWindow(display));
    int count = 0;
    XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    Rotation rotation;
    SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
    // The current configuration is an index into `sizes`, and that array belongs to `config`, so
    // the numbers are copied out before it is freed.
    Size size{sizes[current].width, sizes[current].height};
    XRRFreeScreenConfigInfo(config);
    return size;
}

// Polls until the server shows `size`; false at the deadline.
bool AwaitServerSize(Size size) {
    // The steady clock keeps the ten seconds right even when the wall clock is set. The size is
    // compared before the time is looked at, so a size that already matches returns without
    // sleeping.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ServerSize() != size) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Builds a request in which dmFields names the members that count. With `bits` 0 the depth is left
// out of the request altogether, rather than asked for as zero: ModeOf(800, 600) sets two flags,
// ModeOf(800, 600, 16) three.
DEVMODEA ModeOf(DWORD width, DWORD height, DWORD bits = 0) {
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmBitsPerPel = bits;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | (bits ? DM_BITSPERPEL : 0);
    return mode;
}

// Returns the DISP_CHANGE_ code unchecked, since the tests expect refusals as well as successes.
LONG Change(DWORD width, DWORD height, DWORD flags, DWORD bits = 0) {
    DEVMODEA mode = ModeOf(width, height, bits);
    return ChangeDisplaySettingsA(&mode, flags);
}

// Uses EXPECT_TRUE because the ASSERT_ macros return without a value and so cannot stand in a
// function that returns one. After a failure the caller still gets a structure, and its own checks
// go on.
DEVMODEA Enumerated(DWORD number) {
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    EXPECT_TRUE(EnumDisplaySettingsA(nullptr, number, &mode)) << "mode " << number;
    return mode;
}

// Counts up from 0 until the first number that is refused, which marks the end of the list. One
// structure is reused for all calls; push_back stores a copy of each result.
std::vector<DEVMODEA> AllModes() {
    std::vector<DEVMODEA> all;
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    for (DWORD n = 0; EnumDisplaySettingsA(nullptr, n, &mode); ++n) all.push_back(mode);
    return all;
}

// All three values must match in the same entry, so a size listed only at another depth does not
// count.
bool Listed(const std::vector<DEVMODEA>& all, DWORD width, DWORD height, DWORD bits) {
    for (const DEVMODEA& mode : all)
        if (mode.dmPelsWidth == width && mode.dmPelsHeight == height && mode.dmBitsPerPel == bits) return true;
    return false;
}

// Whether the top-level X window holding `shown` (a client X window) has
// _NET_WM_STATE_FULLSCREEN in its state.
bool InFullScreenState(Display* display, ::Window shown) {
    ::Window parent = 0, rootReturn = 0, *children = nullptr;
    unsigned count = 0;
    // Only the parent is wanted, but Xlib allocates the list of children as well, and it must be
    // freed here.
    XQueryTree(display, shown, &rootReturn, &parent, &children, &count);
    if (children) XFree(children);
    Atom type;
    int format;
    unsigned long items = 0, after;
    unsigned char* data = nullptr;
    // Reads at most 16 atoms from the parent, the window that carries the state. If the property
    // is absent the call reports no items, so the loop below does not run and the answer is false.
    XGetWindowProperty(display, parent, XInternAtom(display, "_NET_WM_STATE", False), 0, 16, False, XA_ATOM, &type,
                       &format, &items, &after, &data);
    bool fullScreen = false;
    // Xlib hands out items of format 32 as an array of long, also where long has 64 bits; reading
    // them as 32-bit integers would give wrong atoms there.
    for (unsigned long i = 0; i < items; ++i)
        fullScreen |= reinterpret_cast<long*>(data)[i] == long(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    if (data) XFree(data);
    return fullScreen;
}

// Polls until `holds` is true; false at the deadline.
bool Await(const std::function<bool()>& holds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // `holds` runs at least once and again on every round, so a condition may also do work, such
    // as dispatching messages.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Each SeveralSizes test expects the server at this size when it begins, and those that switch go
// back to it at their end.
const Size START{1024, 768};

TEST(SeveralSizes, ListsTheServersSizesAtEachDepthAndTheCurrentOne) {
    std::vector<DEVMODEA> all = AllModes();
    for (Size size : {Size{1024, 768}, Size{800, 600}, Size{640, 480}})
        for (DWORD bits : {8, 16, 32}) EXPECT_TRUE(Listed(all, size.width, size.height, bits)) << size << " " << bits;
    // A size the server does not offer must not appear, which shows that the list comes from the
    // server and not from a fixed table.
    EXPECT_FALSE(Listed(all, 1000, 700, 32));
    // Nothing has been switched yet, so the current mode and the registry mode must agree.
    for (DWORD number : {ENUM_CURRENT_SETTINGS, ENUM_REGISTRY_SETTINGS}) {
        DEVMODEA mode = Enumerated(number);
        EXPECT_EQ(Size(int(mode.dmPelsWidth), int(mode.dmPelsHeight)), START);
        EXPECT_EQ(mode.dmBitsPerPel, 32u);
        // The mask picks out the three flags that matter here; others may be set too.
        EXPECT_EQ(mode.dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL),
                  DWORD(DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL));
    }
}

// The steps build on each other: 1024 x 768, then 800 x 600 at 16 bits, then 640 x 480, then back.
// Each expectation holds only for the size the step before has left.
TEST(SeveralSizes, SwitchesTestsRefusesAndGoesBack) {
    ASSERT_EQ(ServerSize(), START);
    EXPECT_EQ(Change(800, 600, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), START) << "a test changes nothing";

    EXPECT_EQ(Change(800, 600, CDS_FULLSCREEN, 16), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), (Size{800, 600}));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    // The 16 bits show up only here, in what is reported to the program; ServerSize() reads no
    // depth.
    DEVMODEA current = Enumerated(ENUM_CURRENT_SETTINGS);
    EXPECT_EQ(Size(int(current.dmPelsWidth), int(current.dmPelsHeight)), (Size{800, 600}));
    EXPECT_EQ(current.dmBitsPerPel, 16u);
    DEVMODEA registry = Enumerated(ENUM_REGISTRY_SETTINGS);
    EXPECT_EQ(Size(int(registry.dmPelsWidth), int(registry.dmPelsHeight)), START) << "the mode of the start stays";

    // Refused, and nothing changes.
    struct {
        // Zero bits leave the depth out of the request. The first two entries fail for their size;
        // the third has a size on offer but a depth, 24, that is not among 8, 16 and 32.
        DWORD width, height, bits;
    } const refused[] = {{1000, 700, 0}, {2048, 1536, 0}, {640, 480, 24}};
    for (const auto& mode : refused) {
        EXPECT_EQ(Change(mode.width, mode.height, CDS_FULLSCREEN, mode.bits), DISP_CHANGE_BADMODE)
            << mode.width << " x " << mode.height << " at " << mode.bits;
        // CDS_TEST must give the same answer as the real call, so that a program can rely on
        // asking first.
        EXPECT_EQ(Change(mode.width, mode.height, CDS_TEST, mode.bits), DISP_CHANGE_BADMODE);
    }
    // The refused calls must leave the screen at the switched size, not send it back to the start.
    EXPECT_EQ(ServerSize(), (Size{800, 600}));

    // The current size again succeeds at once; CDS_RESET sets it all the same.
    EXPECT_EQ(Change(800, 600, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(Change(800, 600, CDS_FULLSCREEN | CDS_RESET), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), (Size{800, 600}));

    // Without CDS_FULLSCREEN the size is switched as well.
    EXPECT_EQ(Change(640, 480, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), (Size{640, 480}));
    // A null mode asks for the registry mode, which has stayed at 1024 x 768 and 32 bits; the
    // depth therefore comes back along with the size.
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), START);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), START.width);
    EXPECT_EQ(Enumerated(ENUM_CURRENT_SETTINGS).dmBitsPerPel, 32u);
}

// A window covering the switched screen is told of the change and covers it.
TEST(SeveralSizes, PopupCoveringTheSwitchedScreenGetsItAll) {
    // Static, so that the window procedure can reach it without a capture: only a lambda that
    // captures nothing converts to a function pointer.
    static std::vector<LPARAM> changes;
    WNDCLASSA cls;
    memset(&cls, 0, sizeof cls);
    cls.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DISPLAYCHANGE) changes.push_back(lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    };
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "FullScreenTest";
    ASSERT_TRUE(RegisterClassA(&cls));
    // Has to exist before the switch, or there would be no window to receive WM_DISPLAYCHANGE.
    HWND before = CreateWindowExA(0, "FullScreenTest", "Before", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                  cls.hInstance, nullptr);
    ASSERT_EQ(Change(800, 600, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    // No messages are pumped between the switch and this check, so the message must have been
    // delivered during the call itself. The assertion also guards the indexing below.
    ASSERT_EQ(changes.size(), 1u);
    // The new size is packed into lParam, width in the low word and height in the high one: 600 *
    // 65536 + 800 = 39322400 gives 800 and 600.
    EXPECT_EQ(LOWORD(changes[0]), 800);
    EXPECT_EQ(HIWORD(changes[0]), 600);
    DestroyWindow(before);

    HWND window = CreateWindowExA(0, "FullScreenTest", "Full screen", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                  cls.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    robot::Window shown = robot::waitWindow("Full screen");
    RECT rect;
    // A WS_POPUP window without a border has a client area as large as itself, so 800 x 600 is
    // expected here and, below, from the X side too.
    GetClientRect(window, &rect);
    EXPECT_EQ(Size(int(rect.right), int(rect.bottom)), (Size{800, 600}));
    robot::Size size = robot::clientSize(shown);
    EXPECT_EQ(Size(size.width, size.height), (Size{800, 600}));
    robot::Point corner = robot::screenPosition(shown);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    Display* display = XOpenDisplay(nullptr);
    EXPECT_TRUE(InFullScreenState(display, shown));
    XCloseDisplay(display);
    DestroyWindow(window);
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), START);
}

// However the program ends, the screen gets its size back.
TEST(SeveralSizes, ModeIsUndoneWhenTheProgramEnds) {
    struct Ending {
        const char* name;
        const char* argument;
        int signal;        // sent once the program shows its window; 0: it ends by itself
        bool killClient;   // the server closes the program's connection (an X IO error)
        // A program ended by a signal is expected as 128 plus its number: SIGTERM, 15, gives 143,
        // SIGINT, 2, gives 130 and SIGKILL, 9, gives 137.
        int status;
    } const endings[] = {
        {"returning from WinMain", "return", 0, false, 0},  {"exit() in the message loop", "exit", 0, false, 0},
        {"SIGTERM", "wait", SIGTERM, false, 128 + SIGTERM}, {"SIGINT", "wait", SIGINT, false, 128 + SIGINT},
        {"SIGKILL", "wait", SIGKILL, false, 128 + SIGKILL}, {"the lost X connection", "wait", 0, true, 1},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Also proves that the ending before this one gave the size back; if not, the remaining
        // ones would start from a wrong screen.
        ASSERT_EQ(ServerSize(), START);
        robot::Process probe = robot::launch(WINX_MODE_PROBE, testing::TempDir(), {}, {ending.argument});
        // Only a probe that waits can be watched; one that ends by itself may have closed its
        // window before it is found.
        if (ending.signal || ending.killClient) {
            robot::Window window = robot::waitWindow("Mode probe", &probe);
            // The probe must have switched before it is ended. Otherwise the size would still be
            // START and the check at the end of the loop would prove nothing.
            ASSERT_TRUE(AwaitServerSize(Size{640, 480})) << "the probe switched: " << robot::errorsForMessage(probe);
            if (ending.signal) kill(probe.pid, ending.signal);
            if (ending.killClient) {
                Display* display = XOpenDisplay(nullptr);
                // Any resource of a client names it to XKillClient, here its window. The request
                // may sit in Xlib's buffer until XCloseDisplay sends it.
                XKillClient(display, window);
                XCloseDisplay(display);
            }
        }
        EXPECT_EQ(robot::waitExit(probe), ending.status) << robot::errorsForMessage(probe);
        // Polled, not read once: after SIGKILL the program can run no code of its own, so the size
        // may come back a little later than the exit.
        EXPECT_TRUE(AwaitServerSize(START)) << "now " << ServerSize();
    }
}

TEST(OneSize, TheCurrentSizeSucceedsAndOthersAreRefused) {
    // Taken from the server, so the test fits a screen of whatever single size, except 640 x 480,
    // which is used below as a size to be refused.
    Size start = ServerSize();
    std::vector<DEVMODEA> all = AllModes();
    ASSERT_FALSE(all.empty());
    // The list may hold several depths, but all with the same width and height.
    for (const DEVMODEA& mode : all)
        EXPECT_EQ(Size(int(mode.dmPelsWidth), int(mode.dmPelsHeight)), start) << "one size only";
    EXPECT_EQ(Change(start.width, start.height, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(Change(start.width, start.height, CDS_FULLSCREEN, 32), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(Change(start.width, start.height, CDS_FULLSCREEN, 16), DISP_CHANGE_SUCCESSFUL);
    // The second size differs in width only: on a 1280 x 1024 screen it is 640 x 1024. A matching
    // height must not be enough.
    for (Size other : {Size{640, 480}, Size{start.width / 2, start.height}}) {
        EXPECT_EQ(Change(other.width, other.height, CDS_FULLSCREEN), DISP_CHANGE_BADMODE) << other;
        EXPECT_EQ(Change(other.width, other.height, CDS_TEST), DISP_CHANGE_BADMODE) << other;
    }
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ServerSize(), start);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), start.width);
}

// A popup covering the screen is full screen, under a window manager too:
// it asks for it and lies above a panel that holds the top of the screen.
TEST(OneSize, PopupCoveringTheScreenIsFullScreenAbovePanels) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    ::Window root = DefaultRootWindow(display);
    Size screen = ServerSize();
    auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
    ::Window panel = XCreateSimpleWindow(display, root, 0, 0, unsigned(screen.width), 30, 0, 0, 0);
    // Held in a long because Xlib expects format 32 data as an array of long, whatever the size of
    // long.
    long dock = long(atom("_NET_WM_WINDOW_TYPE_DOCK"));
    XChangeProperty(display, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dock), 1);
    // The order is left, right, top, bottom, so this reserves 30 pixels at the top, the height of
    // the panel.
    long strut[4] = {0, 0, 30, 0};
    XChangeProperty(display, panel, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(strut), 4);
    XStoreName(display, panel, "Panel");
    // Mapped only after type and strut are set, so that a window manager finds them when it first
    // handles the window.
    XMapWindow(display, panel);
    // Requests are buffered; this sends them and waits until the server has handled them, before
    // the panel is looked for.
    XSync(display, False);
    robot::waitWindow("Panel");

    WNDCLASSA cls;
    memset(&cls, 0, sizeof cls);
    cls.lpfnWndProc = DefWindowProcA;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "CoveringTest";
    ASSERT_TRUE(RegisterClassA(&cls));
    HWND window = CreateWindowExA(0, "CoveringTest", "Covering", WS_POPUP, 0, 0, screen.width, screen.height, nullptr,
                                  nullptr, cls.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    robot::Window shown = robot::waitWindow("Covering");
    robot::Size size = robot::clientSize(shown);
    EXPECT_EQ(Size(size.width, size.height), screen);
    robot::Point corner = robot::screenPosition(shown);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);

    EXPECT_TRUE(InFullScreenState(display, shown));

    // Above the panel: among the root's children (bottom to top), its frame comes later.
    auto frameOf = [&](::Window w) {
        // Climbs from the client window to the ancestor directly below the root. A window manager
        // may have put the window in a frame, and only the root's children can be compared in
        // stacking order.
        for (;;) {
            ::Window up = 0, r = 0, *kids = nullptr;
            unsigned n = 0;
            XQueryTree(display, w, &r, &up, &kids, &n);
            if (kids) XFree(kids);
            if (up == root || up == 0) return w;
            w = up;
        }
    };
    ::Window ours = frameOf(shown), theirs = frameOf(panel);
    ::Window parent = 0, rootReturn = 0, *children = nullptr;
    unsigned count = 0;
    // Asks for the root's children in a single call, so both places come from the same moment:
    // with the panel at 3 and our frame at 5, ours lies above.
    XQueryTree(display, root, &rootReturn, &parent, &children, &count);
    int ourPlace = -1, panelPlace = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == ours) ourPlace = int(i);
        if (children[i] == theirs) panelPlace = int(i);
    }
    if (children) XFree(children);
    EXPECT_GT(ourPlace, panelPlace);
    DestroyWindow(window);
    XDestroyWindow(display, panel);
    XCloseDisplay(display);
}

// A popup that is moved to cover the screen becomes full screen, and stops
// being so when it is made smaller again.
TEST(OneSize, PopupSizedToCoverTheScreenTurnsFullScreenAndBack) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    Size screen = ServerSize();
    WNDCLASSA cls;
    memset(&cls, 0, sizeof cls);
    cls.lpfnWndProc = DefWindowProcA;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "ResizedTest";
    ASSERT_TRUE(RegisterClassA(&cls));
    HWND window = CreateWindowExA(0, "ResizedTest", "Resized", WS_POPUP, 100, 100, 300, 200, nullptr, nullptr,
                                  cls.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    robot::Window shown = robot::waitWindow("Resized");
    // The test has no message loop, so it dispatches what is queued and returns once the queue is
    // empty.
    auto pump = [] {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    };
    // Asks the X side, not GetClientRect, so it turns true only when the shown window really has
    // the size.
    auto sizeIs = [&](Size size) {
        robot::Size now = robot::clientSize(shown);
        return Size(now.width, now.height) == size;
    };
    // At 300 x 200 the popup does not cover the screen; being a popup alone must not make it full
    // screen.
    EXPECT_FALSE(InFullScreenState(display, shown));

    // SWP_NOZORDER makes the null insert-after window be ignored, so only position and size
    // change.
    SetWindowPos(window, nullptr, 0, 0, screen.width, screen.height, SWP_NOZORDER);
    // The comma runs pump() first in each round and then yields the && expression. State and size
    // can arrive at different times, so both are awaited together.
    EXPECT_TRUE(Await([&] { return pump(), InFullScreenState(display, shown) && sizeIs(screen); }))
        << "full screen, " << screen;
    robot::Point corner = robot::screenPosition(shown);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);

    SetWindowPos(window, nullptr, 100, 100, 300, 200, SWP_NOZORDER);
    EXPECT_TRUE(Await([&] {
        return pump(), !InFullScreenState(display, shown) && sizeIs(Size{300, 200});
    })) << "no longer full screen, 300 x 200";
    RECT rect;
    // Screen coordinates, so the right edge should be 400 and the width 400 - 100 = 300: the
    // Windows side must agree with what X shows.
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.right - rect.left, 300);
    DestroyWindow(window);
    XCloseDisplay(display);
}

}   // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // WinMain gets its command line as one string, so the split arguments come from __argc and
    // __argv. GoogleTest removes its own flags from them, hence the address. The two suites need
    // different servers, so a run has to select one with --gtest_filter.
    testing::InitGoogleTest(&__argc, __argv);
    return RUN_ALL_TESTS();
}
