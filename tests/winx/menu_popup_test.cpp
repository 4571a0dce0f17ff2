// Popup menus at a point (TrackPopupMenu): a submenu opened and left by the
// keys, the owner told of every popup and highlight in the order Wine tells it
// for the same keys, TPM_RETURNCMD and TPM_NONOTIFY, a letter no item has asked of the owner
// (WM_MENUCHAR), and a press outside that ends the menu taking its release too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

std::vector<std::string> heard;
LRESULT menuCharAnswer = 0;
int buttonUps = 0;
int paints = 0;   // WM_PAINT the owner got

std::string Hex(unsigned long value) {
    char text[20];
    snprintf(text, sizeof text, "%lx", value);
    return text;
}

LRESULT CALLBACK PopupOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENTERMENULOOP: heard.push_back("enter " + Hex(wParam)); break;
    case WM_EXITMENULOOP: heard.push_back("exit " + Hex(wParam)); break;
    case WM_INITMENU: heard.push_back("initmenu"); break;
    case WM_INITMENUPOPUP:
        heard.push_back("initpopup " + Hex(LOWORD(lParam)) + (HIWORD(lParam) ? " system" : ""));
        break;
    case WM_UNINITMENUPOPUP: heard.push_back("uninit"); break;
    case WM_MENUSELECT: heard.push_back("select " + Hex(wParam)); break;
    case WM_COMMAND: heard.push_back("command " + Hex(wParam)); break;
    case WM_MENUCHAR: heard.push_back("menuchar " + Hex(wParam)); return menuCharAnswer;
    case WM_LBUTTONUP: ++buttonUps; break;
    case WM_PAINT: ++paints; break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != SC_KEYMENU) heard.push_back("syscommand " + Hex(wParam));
        break;
    default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class PopupMenuTest : public testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        menuCharAnswer = 0;
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = PopupOwnerProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "PopupMenuTest";
        RegisterClassA(&windowClass);
        window = CreateWindowA("PopupMenuTest", "Popup menu owner", WS_OVERLAPPEDWINDOW, 80, 80, 400, 300, nullptr,
                               nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
        PumpFor(200);
        popup = CreatePopupMenu();
        sub = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 1, "&Eins");
        AppendMenuA(sub, MF_STRING, 2, "&Zwei");
        AppendMenuA(sub, MF_STRING | MF_GRAYED, 3, "&Drei");
        AppendMenuA(popup, MF_POPUP, UINT_PTR(sub), "&Mehr");
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(popup, MF_STRING, 4, "&Vier");
        heard.clear();
    }
    void TearDown() override {
        DestroyMenu(popup);
        DestroyWindow(window);
    }
    void Keys(std::initializer_list<UINT> keys) {
        for (UINT key : keys) PostMessageA(window, WM_KEYDOWN, key, 1);
    }

    HWND window = nullptr;
    HMENU popup = nullptr, sub = nullptr;
};

TEST_F(PopupMenuTest, ASubmenuOpensAndClosesByTheKeysAndTheOwnerHearsOfEachStep) {
    // Down to Mehr, Right opens its submenu on its first item, Down stops on the
    // grayed Drei, Enter chooses nothing, Left closes the submenu, Z opens it by
    // the access key... of its item, chosen at once.
    Keys({VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN, VK_LEFT, 'M', 'Z'});
    BOOL chosen = TrackPopupMenu(popup, TPM_RETURNCMD, 150, 150, 0, window, nullptr);
    EXPECT_EQ(chosen, 2);
    PumpFor(100);
    const std::vector<std::string> expected = {
        "enter 1",       "initmenu",      "initpopup 0",     "select 800001",
        "select 900001",                    // Eins, Mehr (by its place, a popup)
        "initpopup 1",   "select 800002",   // the submenu, from place 1, on Zwei
        "select 810003",                    // Drei, grayed
        "uninit",                           // Left: back on Mehr, still highlighted
        "initpopup 1",   "select 800002",   // M opens it again, on Zwei; Z chooses Zwei
        "uninit",        "uninit",        "select ffff0000", "exit 1",
    };
    EXPECT_EQ(heard, expected);
    for (const std::string& line : heard) EXPECT_EQ(line.rfind("command", 0), std::string::npos) << "TPM_RETURNCMD";
}

TEST_F(PopupMenuTest, WithoutReturnCmdTheCommandIsPostedAndNoNotifyTellsNothing) {
    Keys({'V'});
    EXPECT_TRUE(TrackPopupMenu(popup, 0, 150, 150, 0, window, nullptr));
    PumpFor(100);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "command 4") << "after the menu closed";
    heard.clear();
    Keys({'E'});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 150, 150, 0, window, nullptr), 1);
    PumpFor(100);
    // TPM_NONOTIFY: no opening, no popups' messages; the highlights and the end still, as under Wine.
    EXPECT_EQ(heard, (std::vector<std::string>{"select 800001", "select ffff0000", "exit 1"}));
}

TEST_F(PopupMenuTest, ALetterNoItemHasIsAskedOfTheOwner) {
    menuCharAnswer = MAKELRESULT(0, MNC_CLOSE);
    Keys({'Q'});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 150, 150, 0, window, nullptr), 0);
    std::vector<std::string> menuChars;
    for (const std::string& line : heard)
        if (line.rfind("menuchar", 0) == 0) menuChars.push_back(line);
    EXPECT_EQ(menuChars, std::vector<std::string>{"menuchar 100071"}) << "'q' with MF_POPUP";
    menuCharAnswer = MAKELRESULT(3, MNC_EXECUTE);
    Keys({'Q'});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 150, 150, 0, window, nullptr), 4) << "the item at place 3";
}

TEST_F(PopupMenuTest, APressOutsideEndsTheMenuAndItsReleaseIsTakenToo) {
    robot::Window xwindow = robot::waitWindow("Popup menu owner");
    buttonUps = 0;
    // The popup opens at the window's top-left; the click lands in its client area far right of it.
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    SetTimer(window, 1, 300, [](HWND owner, UINT, UINT_PTR id, DWORD) {
        KillTimer(owner, id);
        robot::Window x = robot::waitWindow("Popup menu owner");
        robot::moveTo(x, 350, 200);
        robot::setButton(robot::Left, true);
        robot::setButton(robot::Left, false);
    });
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, corner.x, corner.y, 0, window, nullptr), 0);
    PumpFor(300);
    EXPECT_EQ(buttonUps, 0) << "the release went with the press";
    (void)xwindow;
}

TEST_F(PopupMenuTest, ThePointerOpensASubmenuAtItsItemsRightAndAClickThereChooses) {
    // The popup at (150, 150): its second item, Mehr, lies about 30 pixels down.
    // The submenu opens while the menu's loop runs: the click is a second timer's.
    SetTimer(window, 1, 300, [](HWND owner, UINT, UINT_PTR id, DWORD) {
        KillTimer(owner, id);
        robot::Window root = robot::waitWindow("Popup menu owner");
        robot::Point origin = robot::screenPosition(root);
        robot::moveTo(root, 150 + 20 - origin.x, 150 + 30 - origin.y);
        SetTimer(owner, 2, 300, [](HWND owner, UINT, UINT_PTR id, DWORD) {
            KillTimer(owner, id);
            robot::Window root = robot::waitWindow("Popup menu owner");
            robot::Point origin = robot::screenPosition(root);
            // The submenu's window has the caption of the item that opens it.
            robot::Point at = robot::screenPosition(robot::waitWindow("Mehr"));
            robot::moveTo(root, at.x + 20 - origin.x, at.y + 12 - origin.y);
            robot::setButton(robot::Left, true);
            robot::setButton(robot::Left, false);
        });
    });
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 150, 150, 0, window, nullptr), 2);
    std::vector<std::string> popups;
    for (const std::string& line : heard)
        if (line.rfind("initpopup", 0) == 0) popups.push_back(line);
    EXPECT_EQ(popups, (std::vector<std::string>{"initpopup 0", "initpopup 1"}));
}

TEST_F(PopupMenuTest, AClosedPopupLeavesThePictureUnderItWithoutAPaint) {
    PumpFor(300);
    paints = 0;
    POINT corner{20, 20};
    ClientToScreen(window, &corner);
    SetTimer(window, 1, 300, [](HWND owner, UINT, UINT_PTR id, DWORD) {
        KillTimer(owner, id);
        PostMessageA(owner, WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, corner.x, corner.y, 0, window, nullptr), 0);
    PumpFor(400);
    EXPECT_EQ(paints, 0) << "the program drew nothing there: nothing to paint again";
}

TEST_F(PopupMenuTest, ACommandInTheMenuBarIsChosenByItsKeyAndByEnter) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, UINT_PTR(popup), "&Datei");
    AppendMenuA(bar, MF_STRING, 77, "&Ende");
    popup = CreatePopupMenu();   // the old one belongs to the bar now
    ASSERT_TRUE(SetMenu(window, bar));
    PumpFor(100);
    heard.clear();
    PostMessageA(window, WM_SYSCHAR, 'e', LPARAM(1) << 29);
    PumpUntil([] { return !heard.empty() && heard.back() == "command 4d"; }, 3000);
    EXPECT_EQ(heard.back(), "command 4d") << "Alt+E: the bar's own command";
    heard.clear();
    // F10, Right to Ende, Enter.
    PostMessageA(window, WM_SYSKEYDOWN, VK_F10, 1);
    PostMessageA(window, WM_SYSKEYUP, VK_F10, LPARAM(1) | LPARAM(3) << 30);
    Keys({VK_RIGHT, VK_RETURN});
    PumpUntil([] { return !heard.empty() && heard.back() == "command 4d"; }, 3000);
    EXPECT_EQ(heard.back(), "command 4d");
}

TEST_F(PopupMenuTest, ARightJustifiedBarItemStandsAtTheBarsRightEndAndAClickChoosesIt) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, UINT_PTR(popup), "&Datei");
    AppendMenuA(bar, MF_STRING | MF_HELP, 78, "&Hilfe");
    popup = CreatePopupMenu();
    ASSERT_TRUE(SetMenu(window, bar));
    PumpFor(200);
    heard.clear();
    robot::Window xwindow = robot::waitWindow("Popup menu owner");
    POINT client{0, 0};
    ClientToScreen(window, &client);
    RECT rect;
    GetClientRect(window, &rect);
    robot::Point origin = robot::screenPosition(xwindow);
    // Just inside the bar's right end, above the client area's right edge.
    robot::moveTo(xwindow, client.x + rect.right - 10 - origin.x, client.y - 10 - origin.y);
    robot::setButton(robot::Left, true);
    robot::setButton(robot::Left, false);
    PumpUntil([] { return !heard.empty() && heard.back() == "command 4e"; }, 3000);
    EXPECT_EQ(heard.back(), "command 4e");
}

TEST_F(PopupMenuTest, AltSpaceOpensTheSystemMenuWithTheItemsAddedAndItsCommandsComeAsSysCommands) {
    HMENU system = GetSystemMenu(window, FALSE);
    ASSERT_NE(system, nullptr);
    AppendMenuA(system, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(system, MF_STRING, 0x100, "&Info...");
    PostMessageA(window, WM_SYSCHAR, ' ', LPARAM(1) << 29);
    Keys({'I'});
    PumpUntil([] { return !heard.empty() && heard.back().rfind("syscommand", 0) == 0; }, 3000);
    std::vector<std::string> popups, commands;
    for (const std::string& line : heard) {
        if (line.rfind("initpopup", 0) == 0) popups.push_back(line);
        if (line.rfind("syscommand", 0) == 0) commands.push_back(line);
    }
    EXPECT_EQ(popups, std::vector<std::string>{"initpopup 0 system"});
    EXPECT_EQ(commands, std::vector<std::string>{"syscommand 100"});
    // Shown for a window that is neither minimized nor maximized: Restore was grayed.
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // S: Schließen, the window closes.
    heard.clear();
    PostMessageA(window, WM_SYSCHAR, ' ', LPARAM(1) << 29);
    Keys({'S'});
    PumpUntil([&] { return !IsWindow(window); }, 3000);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(heard.back(), "syscommand f060");
}

}   // namespace
