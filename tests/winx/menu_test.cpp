// Menus from fixtures/resources.rc: the class menu's strip above the client area,
// SetMenu and DestroyMenu, and the commands the mouse and the keys choose, each
// arriving after the popup has closed; what ends a menu from outside the
// program.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "winx_test_support.h"
#include "fixtures/resource_ids.h"

namespace {

using namespace winxtest;

const char MENU_CLASS[] = "MenuTest";
const char TITLE[] = "Window with a menu";

struct Command {
    WPARAM wParam;
    LPARAM lParam;
    bool menuStillTracking;   // the pointer was still captured by the menu
};
std::vector<Command> commands;

struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

int wheelNotches = 0;                                 // WM_MOUSEWHEEL the window procedure saw
std::vector<std::pair<WPARAM, LPARAM>> selections;    // WM_MENUSELECT the window procedure saw
std::vector<UINT> menuLoop;                           // the menu loop's own messages, in order
std::vector<std::pair<UINT, WPARAM>> placeMessages;   // what the window heard of its place and size

LRESULT CALLBACK MenuTestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) commands.push_back(Command{wParam, lParam, GetCapture() != nullptr});
    if (message == WM_MOUSEWHEEL) ++wheelNotches;
    if (message == WM_MENUSELECT) selections.push_back({wParam, lParam});
    if (message == WM_WINDOWPOSCHANGING || message == WM_NCCALCSIZE || message == WM_WINDOWPOSCHANGED ||
        message == WM_MOVE || message == WM_SIZE)
        placeMessages.push_back({message, wParam});
    if (message == WM_ENTERMENULOOP || message == WM_INITMENU || message == WM_INITMENUPOPUP ||
        message == WM_UNINITMENUPOPUP || message == WM_EXITMENULOOP ||
        (message == WM_MENUSELECT && HIWORD(wParam) == 0xFFFF))
        menuLoop.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

// A plain X window of another client, right of the test window, that counts
// the presses it gets.
class ForeignWindow {
public:
    ForeignWindow() {
        display = XOpenDisplay(nullptr);
        if (!display) return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 600, 100, 200, 150, 0, 0, 0x3060C0);
        XStoreName(display, window, "Another client");
        XSizeHints hints{};
        hints.flags = USPosition;   // where it is asked to be, also under a window manager
        hints.x = 600;
        hints.y = 100;
        XSetWMNormalHints(display, window, &hints);
        XSelectInput(display, window, ButtonPressMask);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~ForeignWindow() {
        if (display) XCloseDisplay(display);
    }
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    int presses() {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ButtonPress) ++pressCount;
        }
        return pressCount;
    }

    Display* display = nullptr;
    ::Window window = 0;

private:
    int pressCount = 0;
};

// What a thread timer does once the menu is open (the pointer captured): the
// action from outside; and when the menu is still open seconds later, Esc
// twice, so that a failing case ends.
struct WhileOpen {
    std::function<void()> action;
    bool taken = false;
    DWORD takenAt = 0;
    bool stayedOpen = false;
    std::string failure;   // what the robot reported, if it failed
};
WhileOpen whileOpen;

void CALLBACK ActWhileMenuOpen(HWND, UINT, UINT_PTR, DWORD) {
    HWND owner = GetCapture();
    if (!owner) return;
    if (!whileOpen.taken) {
        whileOpen.taken = true;
        whileOpen.takenAt = GetTickCount();
        try {
            whileOpen.action();
        } catch (const std::exception& error) {
            whileOpen.failure = error.what();
        }
    } else if (!whileOpen.stayedOpen && GetTickCount() - whileOpen.takenAt > 3000) {
        whileOpen.stayedOpen = true;
        PostMessageA(owner, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageA(owner, WM_KEYDOWN, VK_ESCAPE, 1);
    }
}

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        commands.clear();
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = MenuTestProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszMenuName = "TestMenu";   // found without regard to case
        windowClass.lpszClassName = MENU_CLASS;
        RegisterClassExA(&windowClass);
        window = CreateWindowExA(0, MENU_CLASS, TITLE, WS_OVERLAPPEDWINDOW, 80, 80, 400, 300, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }

    Size clientSize() {
        RECT rect;
        GetClientRect(window, &rect);
        return {int(rect.right), int(rect.bottom)};
    }

    HWND window = nullptr;
};

TEST_F(MenuTest, TheMenuBarTakesItsStripFromTheClientArea) {
    EXPECT_NE(GetMenu(window), nullptr);
    EXPECT_EQ(clientSize(), (Size{392, 246})) << "300 less caption, frame and the 20-pixel bar";
    ShowWindow(window, SW_SHOW);
    PumpFor(200);
    placeMessages.clear();
    SetMenu(window, nullptr);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(clientSize(), (Size{392, 266}));
    // As a frame change: the client area asked for again, moved and sized.
    EXPECT_EQ(placeMessages, (std::vector<std::pair<UINT, WPARAM>>{{WM_WINDOWPOSCHANGING, 0},
                                                                   {WM_NCCALCSIZE, TRUE},
                                                                   {WM_WINDOWPOSCHANGED, 0},
                                                                   {WM_MOVE, 0},
                                                                   {WM_SIZE, SIZE_RESTORED}}));
    HMENU other = LoadMenuA(GetModuleHandleA(nullptr), "OTHER");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(SetMenu(window, other));
    EXPECT_EQ(clientSize(), (Size{392, 246}));
    EXPECT_TRUE(DestroyMenu(other));
    EXPECT_EQ(GetMenu(window), nullptr) << "a destroyed menu leaves its window";
    EXPECT_EQ(clientSize(), (Size{392, 266}));
    EXPECT_FALSE(DestroyMenu(other)) << "twice";

    EXPECT_EQ(LoadMenuA(GetModuleHandleA(nullptr), "NOSUCHMENU"), nullptr);
    EXPECT_EQ(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCE(10)), nullptr) << "an icon is not a menu";
    EXPECT_FALSE(SetMenu(window, HMENU(intptr_t(0x1234))));
    HWND child = CreateWindowExA(0, "button", "child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window, HMENU(intptr_t(7)),
                                 nullptr, nullptr);
    EXPECT_EQ(GetMenu(child), nullptr) << "a child's hMenu is its identifier";
}

// DestroyWindow destroys the window's menu; a menu taken off the window first
// is the program's to destroy.
TEST_F(MenuTest, AWindowsMenuGoesWithTheWindow) {
    const struct {
        const char* what;
        bool detached;
    } cases[] = {{"the window's menu", false}, {"a menu taken off the window", true}};
    for (const auto& c : cases) {
        HWND other = CreateWindowExA(0, MENU_CLASS, "another", WS_OVERLAPPEDWINDOW, 80, 80, 400, 300, nullptr, nullptr,
                                     nullptr, nullptr);
        ASSERT_NE(other, nullptr);
        HMENU menu = GetMenu(other);
        ASSERT_NE(menu, nullptr);
        EXPECT_NE(menu, GetMenu(window)) << "each window loads its class menu";
        if (c.detached) SetMenu(other, nullptr);
        DestroyWindow(other);
        EXPECT_EQ(DestroyMenu(menu), BOOL(c.detached)) << c.what;
    }
    EXPECT_NE(GetMenu(window), nullptr) << "the other window keeps its own";
}

// The input is posted as the queue would deliver it (the pointer captured by the
// window while the menu is open), so the menu's geometry and keys are what is
// checked here; kx2's tests drive a menu through the X server.
TEST_F(MenuTest, MouseAndKeysChooseCommandsThatComeAfterThePopupClosed) {
    ShowWindow(window, SW_SHOW);
    PumpFor(200);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // "&Datei" is the bar's first item, just above the client area; its popup
    // opens right below it: a 3-pixel edge, 20-pixel items, an 8-pixel separator.
    auto barClick = [&] {
        PostMessageA(window, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(client.x + 10, client.y - 10));
        PostMessageA(window, WM_NCLBUTTONUP, HTMENU, MAKELPARAM(client.x + 10, client.y - 10));
    };
    auto click = [&](int x, int y) {
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    };
    auto key = [&](UINT vk) { PostMessageA(window, WM_KEYDOWN, vk, 1); };
    auto altKey = [&](UINT vk, bool up = false) {
        PostMessageA(window, up ? WM_SYSKEYUP : WM_SYSKEYDOWN, vk,
                     LPARAM(1) | LPARAM(1) << 29 | (up ? LPARAM(3) << 30 : 0));
    };
    // F10 enters the bar when it is released.
    auto f10 = [&] {
        PostMessageA(window, WM_SYSKEYDOWN, VK_F10, 1);
        PostMessageA(window, WM_SYSKEYUP, VK_F10, LPARAM(1) | LPARAM(3) << 30);
    };
    auto altLetter = [&](char letter) { PostMessageA(window, WM_SYSCHAR, WPARAM(letter), LPARAM(1) << 29); };
    const struct {
        const char* what;
        std::function<void()> input;
        std::vector<WPARAM> expected;
    } cases[] = {
        {"a click on the bar, a click on the first item",
         [&] {
             barClick();
             click(30, 13);
         },
         {IDM_OPEN}},
        {"a click on the third item, past the separator",
         [&] {
             barClick();
             click(30, 41);
         },
         {IDM_END}},
        {"a click on the separator chooses nothing",
         [&] {
             barClick();
             click(30, 27);
             key(VK_ESCAPE);
             key(VK_ESCAPE);
         },
         {}},
        {"Alt+D, then E",
         [&] {
             altLetter('d');
             key('E');
         },
         {IDM_END}},
        {"F10, Down, Down over the separator, Enter",
         [&] {
             f10();
             key(VK_DOWN);
             key(VK_DOWN);
             key(VK_RETURN);
         },
         {IDM_END}},
        {"Alt alone, Right to the second popup and back, Enter",
         [&] {
             altKey(VK_MENU);
             altKey(VK_MENU, true);
             key(VK_RIGHT);
             key(VK_DOWN);
             key(VK_LEFT);
             key(VK_RETURN);
         },
         {IDM_OPEN}},
        {"a grayed item chooses nothing",
         [&] {
             altLetter('h');
             key('I');
             key(VK_RETURN);
             key(VK_ESCAPE);
             key(VK_ESCAPE);
         },
         {}},
        {"Esc twice after a click",
         [&] {
             barClick();
             key(VK_ESCAPE);
             key(VK_ESCAPE);
         },
         {}},
        // One Esc closes the popup only: the bar item stays selected, and Down opens it again.
        {"a click on the bar, Esc, Down, Enter",
         [&] {
             barClick();
             key(VK_ESCAPE);
             key(VK_DOWN);
             key(VK_RETURN);
         },
         {IDM_OPEN}},
        {"Alt+D, Esc, Right to the second popup, Left, Down, Enter",
         [&] {
             altLetter('d');
             key(VK_ESCAPE);
             key(VK_RIGHT);
             key(VK_LEFT);
             key(VK_DOWN);
             key(VK_RETURN);
         },
         {IDM_OPEN}},
        // Up opens a popup on its last item, Down on its first.
        {"F10, Up, Enter",
         [&] {
             f10();
             key(VK_UP);
             key(VK_RETURN);
         },
         {IDM_END}},
        {"F10, Down, Enter",
         [&] {
             f10();
             key(VK_DOWN);
             key(VK_RETURN);
         },
         {IDM_OPEN}},
        {"a click into the client area",
         [&] {
             barClick();
             click(200, 150);
         },
         {}},
        {"Alt with a letter no item has", [&] { altLetter('q'); }, {}},
    };
    for (const auto& c : cases) {
        commands.clear();
        c.input();
        PumpUntil([] { return !commands.empty(); }, 300);
        EXPECT_EQ(GetCapture(), nullptr) << c.what << ": the menu is still open";
        std::vector<WPARAM> seen;
        for (const Command& command : commands) {
            seen.push_back(command.wParam);
            EXPECT_EQ(command.lParam, 0) << c.what;
            EXPECT_FALSE(command.menuStillTracking) << c.what << ": the command came before the menu closed";
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

// A popup opened from the keyboard under the resting pointer hears of the
// pointer where it rests: that is no move, and the keyboard's selection stays.
// A move to the same item from elsewhere selects it.
// The keys stop on a grayed item, as on Windows, without choosing it; the
// owner hears of the menu loop, of every item highlighted and of the menu closing.
TEST_F(MenuTest, KeysStopOnGrayedItemsAndTheOwnerHearsOfEachSelection) {
    ShowWindow(window, SW_SHOW);
    PumpFor(200);
    selections.clear();
    menuLoop.clear();
    PostMessageA(window, WM_SYSKEYDOWN, VK_F10, 1);
    PostMessageA(window, WM_SYSKEYUP, VK_F10, LPARAM(1) | LPARAM(3) << 30);
    for (UINT vk : {VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_ESCAPE}) PostMessageA(window, WM_KEYDOWN, vk, 1);
    PumpUntil([] { return !selections.empty() && HIWORD(selections.back().first) == 0xFFFF; });
    EXPECT_TRUE(commands.empty()) << "Enter on a grayed item chooses nothing";
    LPARAM bar = LPARAM(GetMenu(window));
    auto menuOf = [&](WPARAM wParam) {
        for (const auto& [w, l] : selections)
            if (w == wParam) return l;
        return LPARAM(-1);
    };
    EXPECT_EQ(menuOf(MAKEWPARAM(1, MF_POPUP | MF_HILITE)), bar) << "the bar's second item, with the bar";
    LPARAM popup = menuOf(MAKEWPARAM(IDM_INFO, MF_HILITE | MF_GRAYED));
    EXPECT_NE(popup, LPARAM(-1)) << "the grayed item, highlighted";
    EXPECT_TRUE(popup != 0 && popup != bar) << "with its popup menu";
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), std::make_pair(WPARAM(MAKEWPARAM(0, 0xFFFF)), LPARAM(0))) << "the menu closing";
    EXPECT_EQ(menuLoop, (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP,
                                           WM_MENUSELECT, WM_EXITMENULOOP}));
}

TEST_F(MenuTest, APopupOpenedUnderTheRestingPointerKeepsTheKeyboardsSelection) {
    ShowWindow(window, SW_SHOW);
    PumpFor(200);   // X maps the window while its messages are pumped
    robot::Window xwindow = robot::waitWindow(TITLE);
    ASSERT_TRUE(PumpUntil([&] { return PlacedAsXShows(window, xwindow); }))
        << "winx never had the window where X shows it";
    const struct {
        const char* what;
        POINT resting;
        WPARAM expected;
    } cases[] = {
        {"the pointer resting on the third item", {30, 41}, IDM_OPEN},
        {"the pointer resting in the client area", {200, 150}, IDM_END},
    };
    for (const auto& c : cases) {
        robot::moveTo(xwindow, c.resting.x, c.resting.y);
        commands.clear();
        // F10 and Down open the first popup with its first item selected; then
        // a move onto the third item, as the server reports it, and Enter.
        PostMessageA(window, WM_SYSKEYDOWN, VK_F10, 1);
        PostMessageA(window, WM_SYSKEYUP, VK_F10, LPARAM(1) | LPARAM(3) << 30);
        PostMessageA(window, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(30, 41));
        PostMessageA(window, WM_KEYDOWN, VK_RETURN, 1);
        PumpUntil([] { return !commands.empty(); });
        std::vector<WPARAM> seen;
        for (const Command& command : commands) seen.push_back(command.wParam);
        EXPECT_EQ(seen, std::vector<WPARAM>{c.expected}) << c.what;
    }
}

// A press anywhere outside the program's windows (another client's window, the
// root window) ends an open menu without a command, and so does the focus
// going to another client; the wheel meanwhile is the menu's too. Afterwards the
// pointer belongs to the others again.
TEST_F(MenuTest, APressOutsideTheProgramOrLosingTheFocusEndsTheMenu) {
    ForeignWindow other;   // before the test window: a window manager focuses a new window
    ASSERT_NE(other.display, nullptr);
    ASSERT_NO_THROW(robot::waitUntil("the other client's window", [&] { return robot::isViewable(other.window); }));
    // The root window shows between it and the test window (at 80 ... 480).
    robot::Point placed = robot::screenPosition(other.window);
    ASSERT_TRUE(placed.x >= 600 && placed.x < 640) << "the other client's window is at x " << placed.x;
    ShowWindow(window, SW_SHOW);
    PumpFor(200);
    robot::Window xwindow = robot::waitWindow(TITLE);
    const struct {
        const char* what;
        std::function<void()> action;
    } cases[] = {
        {"a press on another client's window", [&] { robot::clickAt(other.window, 50, 50); }},
        {"a press on the root window", [&] { robot::clickAt(other.window, -60, 200); }},
        {"a wheel notch over another client's window, then a press there",
         [&] {
             robot::clickAt(other.window, 50, 50, robot::WheelUp);
             robot::clickAt(other.window, 50, 50);
         }},
        {"the focus given to another client", [&] { robot::focus(other.window); }},
    };
    for (const auto& c : cases) {
        robot::focus(xwindow);
        ASSERT_TRUE(PumpUntil([&] { return PlacedAsXShows(window, xwindow) && GetActiveWindow() == window; }))
            << c.what << ": the window never was where X shows it, active";
        commands.clear();
        wheelNotches = 0;
        whileOpen = WhileOpen{};
        whileOpen.action = c.action;
        UINT_PTR timer = SetTimer(nullptr, 0, 50, ActWhileMenuOpen);
        robot::clickAt(xwindow, 10, -10);   // "&Datei", in the bar above the client area
        bool ended = PumpUntil([] { return whileOpen.taken && !GetCapture(); }, 15000);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(ended && whileOpen.taken) << c.what << ": the menu never opened";
        EXPECT_EQ(whileOpen.failure, "") << c.what;
        EXPECT_FALSE(whileOpen.stayedOpen) << c.what << ": the menu stayed open";
        PumpFor(100);
        EXPECT_TRUE(commands.empty()) << c.what << ": a command came";
        EXPECT_EQ(wheelNotches, 0) << c.what << ": the wheel went past the menu to the window";
        int before = other.presses();
        robot::clickAt(other.window, 100, 100);
        EXPECT_NO_THROW(
            robot::waitUntil("a press on the other client's window", [&] { return other.presses() > before; }))
            << c.what << ": the pointer stayed grabbed";
    }
}

// A box a timer opens while the menu is open disables the menu's window, and
// WM_CANCELMODE ends the menu there and then: the popup, the grab and the
// capture go, and the box takes clicks.
struct BoxDuringMenu {
    bool opened = false;       // the box was asked for, from within the menu
    HWND owner = nullptr;      // the menu's window, the box's owner
    robot::Window popup = 0;   // the menu's popup, as X shows it then
    bool capturedDuringBox = true, popupDuringBox = true;
    bool clicked = false, stuck = false, menuOutlivedBox = false;
    DWORD clickedAt = 0;
    int answer = 0;
    std::string failure;
};
BoxDuringMenu boxDuringMenu;
const char BOX_CAPTION[] = "Mitten im Menue";

void CALLBACK BoxFromTimer(HWND, UINT, UINT_PTR, DWORD) {
    BoxDuringMenu& b = boxDuringMenu;
    try {
        if (!b.opened) {
            if (!GetCapture()) return;   // the menu is not open yet
            b.opened = true;
            b.owner = GetCapture();
            b.popup = robot::waitWindow("Datei");
            b.answer = MessageBoxA(b.owner, "Ein Kasten", BOX_CAPTION, MB_OK);
        } else if (!b.clicked) {
            robot::Window box = robot::waitWindow(BOX_CAPTION);
            b.capturedDuringBox = GetCapture() != nullptr;
            b.popupDuringBox = robot::isViewable(b.popup);
            b.clicked = true;
            b.clickedAt = GetTickCount();
            robot::click(robot::findChild(box, "OK"));
        } else if (!b.stuck && b.answer == 0 && GetTickCount() - b.clickedAt > 3000) {
            b.stuck = true;   // the click never reached the box: Enter closes it
            robot::key(XK_Return);
        } else if (b.answer != 0 && !b.menuOutlivedBox) {
            // Only the menu's loop, still running, dispatches a timer after the
            // box: Esc twice ends it.
            b.menuOutlivedBox = true;
            PostMessageA(b.owner, WM_KEYDOWN, VK_ESCAPE, 1);
            PostMessageA(b.owner, WM_KEYDOWN, VK_ESCAPE, 1);
        }
    } catch (const std::exception& error) {
        b.failure = error.what();
    }
}

TEST_F(MenuTest, ABoxOpenedWhileTheMenuIsOpenEndsTheMenuAndTakesClicks) {
    ShowWindow(window, SW_SHOW);
    PumpFor(200);
    robot::Window xwindow = robot::waitWindow(TITLE);
    robot::focus(xwindow);
    ASSERT_TRUE(PumpUntil([&] { return PlacedAsXShows(window, xwindow) && GetActiveWindow() == window; }));
    boxDuringMenu = BoxDuringMenu{};
    UINT_PTR timer = SetTimer(nullptr, 0, 50, BoxFromTimer);
    robot::clickAt(xwindow, 10, -10);   // "&Datei"
    bool over = PumpUntil([] { return boxDuringMenu.answer != 0; }, 20000);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(over && boxDuringMenu.opened) << "the box never opened, or the menu never ended";
    EXPECT_EQ(boxDuringMenu.failure, "");
    EXPECT_FALSE(boxDuringMenu.capturedDuringBox) << "the menu's capture outlived its end";
    EXPECT_FALSE(boxDuringMenu.popupDuringBox) << "the popup stayed open over the box";
    EXPECT_FALSE(boxDuringMenu.stuck) << "the click on OK did not reach the box";
    EXPECT_EQ(boxDuringMenu.answer, IDOK);
    EXPECT_FALSE(boxDuringMenu.menuOutlivedBox) << "the menu was still open after the box";
    EXPECT_EQ(GetCapture(), nullptr);
    PumpFor(100);
    EXPECT_TRUE(commands.empty());
}

}   // namespace
