// Menus built and changed at run time: what the building calls make of a menu,
// item by item, as the same calls give under Wine (the expected listings are
// Wine's), and the answers of the questions about items.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Each item as "position id state length 'text' submenu", one line each.
std::string Listing(HMENU menu) {
    // Writes a menu as text so that one comparison covers order, ids, states, texts and submenus,
    // and a failure shows the whole menu. It goes by position and does not enter submenus; those
    // need a call of their own.
    std::string out;
    char line[200];
    // An invalid menu has count -1, so the loop does not run and the listing is empty.
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // The text starts out empty for each item, so an item without text prints '' and not what
        // the item before it left.
        char text[100] = "";
        int length = GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        // The cast to int prints the id of a popup item as -1. For such an item the state holds
        // the number of its items in the high byte.
        snprintf(line, sizeof line, "%d id %d state %04x len %d '%s' sub %d\n", i, int(GetMenuItemID(menu, i)),
                 GetMenuState(menu, UINT(i), MF_BYPOSITION), length, text, GetSubMenu(menu, i) != nullptr);
        out += line;
    }
    return out;
}

// Once Build has run, the bar owns file and file owns sub, so destroying the bar destroys all
// three. A test that detaches one of them has to destroy it itself.
struct Built {
    HMENU bar, file, sub;
};

// A bar with a File popup holding checked, grayed, separator items, an item
// without text and a submenu, and a Help item.
Built Build() {
    Built m{CreateMenu(), CreatePopupMenu(), CreatePopupMenu()};
    AppendMenuA(m.file, MF_STRING, 100, "&New");
    AppendMenuA(m.file, MF_STRING | MF_CHECKED, 101, "&Checked");
    AppendMenuA(m.file, MF_STRING | MF_GRAYED, 102, "&Grayed");
    AppendMenuA(m.file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(m.file, MF_STRING, 103, nullptr);
    AppendMenuA(m.sub, MF_STRING, 200, "Sub &one");
    AppendMenuA(m.sub, MF_STRING | MF_DISABLED, 201, "Sub &two");
    // With MF_POPUP the id parameter carries the submenu's handle, hence the cast; such an item
    // has no command id.
    AppendMenuA(m.file, MF_POPUP, UINT_PTR(m.sub), "&More");
    AppendMenuA(m.bar, MF_POPUP, UINT_PTR(m.file), "&File");
    AppendMenuA(m.bar, MF_STRING | MF_HELP, 300, "&Help");
    return m;
}

TEST(MenuBuilding, AppendedItemsReadBackAsUnderWine) {
    Built m = Build();
    // 0610 is six items in the high byte and MF_POPUP (0x10) in the low one. The length counts the
    // ampersand, so '&File' has 5.
    EXPECT_EQ(Listing(m.bar),
              "0 id -1 state 0610 len 5 '&File' sub 1\n"
              "1 id 300 state 4000 len 5 '&Help' sub 0\n");
    // A separator is grayed and disabled; a string item without text becomes one, keeping its id.
    EXPECT_EQ(Listing(m.file),
              "0 id 100 state 0000 len 4 '&New' sub 0\n"
              "1 id 101 state 0008 len 8 '&Checked' sub 0\n"
              "2 id 102 state 0001 len 7 '&Grayed' sub 0\n"
              "3 id 0 state 0803 len 0 '' sub 0\n"
              "4 id 103 state 0803 len 0 '' sub 0\n"
              "5 id -1 state 0210 len 5 '&More' sub 1\n");
    // MF_DISABLED alone is 2, without the 1 for grayed; the separators above have both, 0803 being
    // 0x800 + 2 + 1.
    EXPECT_EQ(Listing(m.sub),
              "0 id 200 state 0000 len 8 'Sub &one' sub 0\n"
              "1 id 201 state 0002 len 8 'Sub &two' sub 0\n");
    EXPECT_TRUE(DestroyMenu(m.bar));
}

TEST(MenuBuilding, QuestionsByCommandSearchThePopupsAndTellPreviousStates) {
    Built m = Build();
    // The entries of a braced list are evaluated in order, and some of them change the menu, so
    // the order of the rows matters. The first CheckMenuItem returns 0 and sets the mark, and the
    // second returns MF_CHECKED and clears it. In the same way EnableMenuItem first reports
    // MF_GRAYED for item 102, then 0.
    const struct {
        const char* what;
        // Both sides are converted to long. Where a call returns an unsigned -1, the row either
        // expects long(0xFFFFFFFF) or casts through int first, since with an eight-byte long the
        // two are different numbers.
        long got, expected;
    } cases[] = {
        {"state of 201, in the submenu of the bar's popup", long(GetMenuState(m.bar, 201, MF_BYCOMMAND)), 0x0002},
        {"state of a popup item: its item count above its flags", long(GetMenuState(m.bar, 0, MF_BYPOSITION)), 0x0610},
        {"state of a missing item", long(GetMenuState(m.bar, 999, MF_BYCOMMAND)), long(0xFFFFFFFF)},
        {"CheckMenuItem: the previous state", long(CheckMenuItem(m.bar, 100, MF_BYCOMMAND | MF_CHECKED)), 0},
        {"CheckMenuItem again", long(CheckMenuItem(m.bar, 100, MF_BYCOMMAND | MF_UNCHECKED)), MF_CHECKED},
        {"CheckMenuItem of a missing item", long(CheckMenuItem(m.bar, 999, MF_BYCOMMAND | MF_CHECKED)),
         long(0xFFFFFFFF)},
        {"EnableMenuItem: the previous state", EnableMenuItem(m.bar, 102, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED},
        {"EnableMenuItem again", EnableMenuItem(m.bar, 102, MF_BYCOMMAND | MF_DISABLED), 0},
        {"EnableMenuItem of a missing item", EnableMenuItem(m.bar, 999, MF_BYCOMMAND | MF_GRAYED), -1},
        {"the length of a text without a buffer", GetMenuStringA(m.file, 0, nullptr, 0, MF_BYPOSITION), 4},
        {"RemoveMenu of a missing item", RemoveMenu(m.bar, 999, MF_BYCOMMAND), FALSE},
        {"the count of a made-up menu", GetMenuItemCount(reinterpret_cast<HMENU>(0x1234)), -1},
        {"the id past the end", long(int(GetMenuItemID(m.file, 99))), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // Four bytes hold "&Ch" and the terminator, and the returned 3 counts the characters copied,
    // not the full length 8.
    char small[4];
    EXPECT_EQ(GetMenuStringA(m.file, 1, small, sizeof small, MF_BYPOSITION), 3) << "a text cut to the buffer";
    EXPECT_EQ(std::string(small, 3), "&Ch");
    // An item that opens no popup has a null submenu.
    EXPECT_EQ(GetSubMenu(m.file, 0), nullptr);
    DestroyMenu(m.bar);
}

TEST(MenuBuilding, InsertModifyDeleteAndRadioItemsAsUnderWine) {
    Built m = Build();
    // By command, the new item goes in front of the item that has the id, here 102.
    EXPECT_TRUE(InsertMenuA(m.file, 102, MF_BYCOMMAND | MF_STRING, 150, "&Inserted"));
    // Position -1 appends, and so does the next call with 99, a position past the end.
    EXPECT_TRUE(InsertMenuA(m.file, UINT(-1), MF_BYPOSITION | MF_STRING, 151, "&Last"));
    EXPECT_TRUE(InsertMenuA(m.file, 99, MF_BYPOSITION | MF_STRING, 152, "&Past"));
    EXPECT_TRUE(InsertMenuA(m.file, 999, MF_BYCOMMAND | MF_STRING, 153, "&X")) << "a missing command: at the end";
    // Called on the bar, it finds 101 in the File popup. The new flags replace the old ones, so
    // the check mark is gone and the state is 0001, and the id becomes 111.
    EXPECT_TRUE(ModifyMenuA(m.bar, 101, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 111, "&Modified"));
    EXPECT_TRUE(DeleteMenu(m.bar, 200, MF_BYCOMMAND)) << "found in the submenu";
    // &More now shows 0110 instead of 0210, because deleting 200 left its submenu with one item.
    EXPECT_EQ(Listing(m.file),
              "0 id 100 state 0000 len 4 '&New' sub 0\n"
              "1 id 111 state 0001 len 9 '&Modified' sub 0\n"
              "2 id 150 state 0000 len 9 '&Inserted' sub 0\n"
              "3 id 102 state 0001 len 7 '&Grayed' sub 0\n"
              "4 id 0 state 0803 len 0 '' sub 0\n"
              "5 id 103 state 0803 len 0 '' sub 0\n"
              "6 id -1 state 0110 len 5 '&More' sub 1\n"
              "7 id 151 state 0000 len 5 '&Last' sub 0\n"
              "8 id 152 state 0000 len 5 '&Past' sub 0\n"
              "9 id 153 state 0000 len 2 '&X' sub 0\n");
    EXPECT_EQ(Listing(m.sub), "0 id 201 state 0002 len 8 'Sub &two' sub 0\n");

    // Of positions 0 to 2 only 1 gets the mark, and any mark on the other two is cleared.
    EXPECT_TRUE(CheckMenuRadioItem(m.file, 0, 2, 1, MF_BYPOSITION));
    // The gray from ModifyMenuA above survives next to the new radio mark.
    EXPECT_EQ(GetMenuState(m.file, 1, MF_BYPOSITION), UINT(MFT_RADIOCHECK | MF_CHECKED | MF_GRAYED));
    EXPECT_EQ(GetMenuState(m.file, 0, MF_BYPOSITION), 0u);

    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    // The mask says which members count; a member that is filled in but not named here is not
    // used.
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
    // The member is not const because the same record also receives texts; on insertion the text
    // is only read.
    info.dwTypeData = const_cast<char*>("&Via info");
    info.wID = 160;
    info.fState = MFS_CHECKED;
    // TRUE means that 0 is a position, so the item becomes the first. In the call below FALSE
    // makes 160 a command id.
    EXPECT_TRUE(InsertMenuItemA(m.file, 0, TRUE, &info));
    MENUITEMINFOA state{};
    state.cbSize = sizeof state;
    state.fMask = MIIM_STATE;
    // MFS_GRAYED is 3, grayed and disabled together, which is why the listing shows 0003. With
    // only MIIM_STATE in the mask the text and id stay.
    state.fState = MFS_GRAYED;
    EXPECT_TRUE(SetMenuItemInfoA(m.file, 160, FALSE, &state)) << "the state replaced: no longer checked";
    // The default item carries 0x1000. Item 100 is second by now, since 160 was put in front of
    // it.
    EXPECT_TRUE(SetMenuDefaultItem(m.file, 100, FALSE));
    const std::string firstTwo =
        "0 id 160 state 0003 len 9 '&Via info' sub 0\n"
        "1 id 100 state 1000 len 4 '&New' sub 0\n";
    // Only the two lines touched since the full listing are compared.
    EXPECT_EQ(Listing(m.file).substr(0, firstTwo.size()), firstTwo);
    DestroyMenu(m.bar);
}

TEST(MenuBuilding, ItemInfoGivesTextsLengthsTypesAndSubmenus) {
    Built m = Build();
    char buffer[50];
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU | MIIM_DATA;
    info.dwTypeData = buffer;
    // cch works both ways: going in it is the size of the buffer, coming out the length of the
    // text. It has to be set again before each call that reads a text.
    info.cch = sizeof buffer;
    ASSERT_TRUE(GetMenuItemInfoA(m.file, 1, TRUE, &info));
    EXPECT_STREQ(buffer, "&Checked");
    EXPECT_EQ(info.cch, 8u);
    EXPECT_EQ(info.fState, UINT(MFS_CHECKED));
    EXPECT_EQ(info.wID, 101u);
    info.dwTypeData = nullptr;
    info.cch = 0;
    ASSERT_TRUE(GetMenuItemInfoA(m.file, 1, TRUE, &info));
    EXPECT_EQ(info.cch, 8u) << "without a buffer: the length";

    MENUITEMINFOA separator{};
    separator.cbSize = sizeof separator;
    separator.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfoA(m.file, 3, TRUE, &separator));
    // Here type and state come apart: MFT_SEPARATOR in one member and 3 in the other, where
    // GetMenuState gives 0803 in one number.
    EXPECT_EQ(separator.fType, UINT(MFT_SEPARATOR));
    EXPECT_EQ(separator.fState, UINT(MFS_GRAYED));

    MENUITEMINFOA popup{};
    popup.cbSize = sizeof popup;
    popup.fMask = MIIM_SUBMENU;
    ASSERT_TRUE(GetMenuItemInfoA(m.bar, 0, TRUE, &popup));
    EXPECT_EQ(popup.hSubMenu, m.file);

    // A copy of the record that just worked, so the wrong cbSize alone accounts for the refusal.
    MENUITEMINFOA wrongSize = popup;
    wrongSize.cbSize = 12;
    EXPECT_FALSE(GetMenuItemInfoA(m.bar, 0, TRUE, &wrongSize));

    MENUITEMINFOW wide{};
    WCHAR wideText[20];
    wide.cbSize = sizeof wide;
    wide.fMask = MIIM_STRING;
    wide.dwTypeData = wideText;
    // In characters, not bytes, as the W call counts them.
    wide.cch = 20;
    ASSERT_TRUE(GetMenuItemInfoW(m.file, 0, TRUE, &wide));
    EXPECT_EQ(std::wstring(wideText), L"&New");
    // The id is passed again as 100, because ModifyMenu replaces the whole item.
    EXPECT_TRUE(ModifyMenuW(m.file, 0, MF_BYPOSITION | MF_STRING, 100, L"&Neu \u00e4"));
    char ansi[20];
    GetMenuStringA(m.file, 0, ansi, sizeof ansi, MF_BYPOSITION);
    EXPECT_STREQ(ansi, "&Neu \xe4") << "a W text kept in the ANSI code page";
    DestroyMenu(m.bar);
}

TEST(MenuBuilding, DestroyingAMenuTakesItsPopupsAndRemoveMenuKeepsThem) {
    Built m = Build();
    // Position 5 is &More. Taking it out separates sub from the File popup, so destroying the bar
    // below no longer reaches it.
    EXPECT_TRUE(RemoveMenu(m.file, 5, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(m.sub)) << "RemoveMenu leaves the submenu";
    EXPECT_TRUE(DestroyMenu(m.bar));
    EXPECT_FALSE(IsMenu(m.file)) << "the bar's popup went with it";
    // The handle is dead after the first call, so a second one fails.
    EXPECT_FALSE(DestroyMenu(m.bar));
    EXPECT_TRUE(IsMenu(m.sub));
    // sub still works as a menu of its own: one of its two items goes and one is left, so the
    // popup appended next is at position 1.
    EXPECT_TRUE(DeleteMenu(m.sub, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(m.sub), 1);
    HMENU popup = CreatePopupMenu();
    AppendMenuA(m.sub, MF_POPUP, UINT_PTR(popup), "&Deeper");
    EXPECT_TRUE(DeleteMenu(m.sub, 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(popup)) << "DeleteMenu destroys the popup it removes";
    // sub has no parent any more and has to be destroyed here.
    DestroyMenu(m.sub);
}

// GetSystemMenu gives the window its own copy of the menu when asked with FALSE and drops that
// copy when asked with TRUE. The ids are the SC_ commands, such as 61536 (0xF060) for SC_CLOSE.
// Some expected texts are split in two after \xdf because the 'e' that follows would be read as
// another hex digit.
TEST(SystemMenu, ItemsTextsAndIdsAsOnTheGermanSystemAndRevertDropsTheCopy) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "SystemMenuTest";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("SystemMenuTest", "System menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    // If each call made a new copy, changes made through one handle would be missing from the
    // next.
    EXPECT_EQ(GetSystemMenu(window, FALSE), menu) << "the window's own copy, kept";
    // Wine's listing, without its own last item ("About Wine") and the separator before it.
    EXPECT_EQ(Listing(menu),
              "0 id 61728 state 0000 len 17 '&Wiederherstellen' sub 0\n"
              "1 id 61456 state 0000 len 12 '&Verschieben' sub 0\n"
              "2 id 61440 state 0000 len 6 '&Gr\xf6\xdf"
              "e' sub 0\n"
              "3 id 61472 state 0000 len 11 'Mi&nimieren' sub 0\n"
              "4 id 61488 state 0000 len 11 'Ma&ximieren' sub 0\n"
              "5 id 0 state 0803 len 0 '' sub 0\n"
              "6 id 61536 state 1000 len 17 '&Schlie\xdf"
              "en\tAlt+F4' sub 0\n");
    // The new item must show up when the menu is asked for again: 7 items become 8.
    EXPECT_TRUE(AppendMenuA(menu, MF_STRING, 0x100, "&Eigenes"));
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window, FALSE)), 8);
    // Reverting returns no handle, and the old one must not be used afterwards.
    EXPECT_EQ(GetSystemMenu(window, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(menu)) << "reverting destroys the copy";
    // The next FALSE makes a fresh copy with the 7 standard items, without the appended one.
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window, FALSE)), 7);
    DestroyWindow(window);
}

}   // namespace
