// Window procedures get the messages that carry text in their own form, whoever
// sends them: an ANSI procedure Windows-1252, a Unicode one wide text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <X11/keysym.h>

#include "winx_test_support.h"

namespace {

// What the procedures saw: the text or character of each message, as a wide string.
struct Seen {
    UINT message;
    std::wstring text;
};
// Filled by both procedures in order of arrival. Only the messages named in their switches are
// recorded, and a test clears the list before the part it counts.
std::vector<Seen> seen;

// Converts one byte at a time, so each byte gives exactly one wide character: "\x80" becomes
// U+20AC. That holds for a code page of single bytes such as 1252. A null pointer gives an empty
// string.
std::wstring WideOfAnsi(const char* text) {
    std::wstring wide;
    for (; text && *text; ++text) {
        WCHAR c;
        MultiByteToWideChar(CP_ACP, 0, text, 1, &c, 1);
        wide.push_back(c);
    }
    return wide;
}

// WM_CREATE and WM_SETTEXT go on to DefWindowProcW after being recorded, so the window really
// keeps its text and GetWindowText can read it back later. The character messages end here.
LRESULT CALLBACK WideProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The wide string is built straight from the pointer, so the window must be created with a
    // title that is not null.
    case WM_CREATE: seen.push_back({message, reinterpret_cast<CREATESTRUCTW*>(lParam)->lpszName}); break;
    case WM_SETTEXT: seen.push_back({message, reinterpret_cast<LPCWSTR>(lParam)}); break;
    case WM_CHAR: seen.push_back({message, std::wstring(1, WCHAR(wParam))}); return 0;
    case WM_MENUCHAR:
        // The "p" shows that the high word came through unchanged while the low word was
        // converted: MAKEWPARAM(0x80, MF_POPUP) sent by the A form is recorded as U+20AC followed
        // by "p".
        seen.push_back({message, std::wstring(1, WCHAR(LOWORD(wParam))) + (HIWORD(wParam) == MF_POPUP ? L"p" : L"")});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK AnsiProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: seen.push_back({message, WideOfAnsi(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpszName)}); break;
    case WM_SETTEXT: seen.push_back({message, WideOfAnsi(reinterpret_cast<LPCSTR>(lParam))}); break;
    case WM_CHAR: {
        // The cut to a byte would hide a character that was not converted, so the "!" below marks
        // it: a raw 0x20AC would be recorded as U+00AC and "!", not as the euro sign.
        char c = char(wParam);
        seen.push_back({message, WideOfAnsi(std::string(1, c).c_str())});
        seen.back().text += wParam > 0xFF ? L"!" : L"";   // never more than a byte
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Registers both classes on the first call only, as a class name can be registered just once in
// the process. WM_CREATE is sent during creation, so one entry is already in `seen` when this
// returns. The caller destroys the window.
HWND MakeWindow(bool wide) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW w{};
        w.lpfnWndProc = WideProc;
        w.lpszClassName = L"WideTestClass";
        EXPECT_NE(RegisterClassW(&w), 0);
        WNDCLASSA a{};
        a.lpfnWndProc = AnsiProc;
        a.lpszClassName = "AnsiTestClass";
        RegisterClassA(&a);
        registered = true;
    }
    // Both titles are the same text in the two forms. The ANSI literal is split after \xDF because
    // a hex escape takes every hex digit that follows, and "e" is one.
    return wide ? CreateWindowW(L"WideTestClass", L"Gr\u00FC\u00DFe \u20AC", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                                nullptr, nullptr, nullptr, nullptr)
                : CreateWindowA("AnsiTestClass",
                                "Gr\xFC\xDF"
                                "e \x80",
                                WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr);
}

TEST(WideMessageTest, EachProcedureGetsTextsInItsOwnForm) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "Unicode window" : "ANSI window");
        // Cleared before the window is made, since the WM_CREATE sent during creation is the first
        // entry expected.
        seen.clear();
        HWND window = MakeWindow(wide);
        ASSERT_TRUE(window);
        EXPECT_EQ(!!IsWindowUnicode(window), wide);
        SendMessageA(window, WM_SETTEXT, 0, LPARAM("\xC4rger"));
        SendMessageW(window, WM_SETTEXT, 0, LPARAM(L"\u00D6l \u0416"));
        SendMessageA(window, WM_CHAR, 0xE4, 0);
        SendMessageW(window, WM_CHAR, 0x20AC, 0);
        SendMessageW(window, WM_CHAR, 0x0416, 0);   // beyond 1252: '?' for an ANSI procedure
        // Sent to the Unicode window only: AnsiProc has no case for WM_MENUCHAR and would record
        // nothing.
        if (wide) SendMessageA(window, WM_MENUCHAR, MAKEWPARAM(0x80, MF_POPUP), 0);   // the low word only
        std::vector<Seen> expected = {{WM_CREATE, L"Gr\u00FC\u00DFe \u20AC"},
                                      {WM_SETTEXT, L"\u00C4rger"},
                                      {WM_SETTEXT, wide ? L"\u00D6l \u0416" : L"\u00D6l ?"},
                                      {WM_CHAR, L"\u00E4"},
                                      {WM_CHAR, L"\u20AC"},
                                      {WM_CHAR, wide ? L"\u0416" : L"?"}};
        if (wide) expected.push_back({WM_MENUCHAR, L"\u20ACp"});
        // Must stop the test on a mismatch, as the loop below uses one index for both lists.
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].message, expected[i].message) << i;
            EXPECT_EQ(seen[i].text, expected[i].text) << i;
        }
        // The text is kept in 1252: both forms read it back, the character 1252 lacks as '?'.
        WCHAR wideText[32];
        char ansiText[32];
        // The second WM_SETTEXT replaced the first. Its four characters are U+00D6, "l", a blank
        // and "?", in the Unicode window too, although WideProc itself was given U+0416.
        EXPECT_EQ(GetWindowTextW(window, wideText, 32), 4);
        EXPECT_STREQ(wideText, L"\u00D6l ?");
        EXPECT_EQ(GetWindowTextA(window, ansiText, 32), 4);
        EXPECT_STREQ(ansiText, "\xD6l ?");
        EXPECT_EQ(GetWindowTextLengthW(window), 4);
        EXPECT_EQ(GetWindowTextW(window, wideText, 3), 2);   // cut to the buffer, with its zero
        EXPECT_STREQ(wideText, L"\u00D6l");
        DestroyWindow(window);
    }
}

// The parent is needed only to hold the two child controls. Each string goes in by one form and is
// read by the W or A form, which shows that the sender's form and the reader's form are
// independent.
TEST(WideMessageTest, ControlsMadeByTheWFormsTakeAndGiveWideStrings) {
    HWND parent = MakeWindow(true);
    HWND list = CreateWindowW(L"listbox", L"", WS_CHILD | LBS_NOTIFY, 0, 0, 100, 80, parent, nullptr, nullptr, nullptr);
    HWND edit = CreateWindowW(L"edit", L"\u00E9t\u00E9", WS_CHILD, 0, 90, 100, 20, parent, nullptr, nullptr, nullptr);
    ASSERT_TRUE(list && edit);
    EXPECT_TRUE(IsWindowUnicode(list));
    // Without LBS_SORT the items stay in the order added, so the two calls return the indexes 0
    // and 1 that the later messages use.
    EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, LPARAM(L"\u00C4pfel")), 0);
    EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, LPARAM("Birnen \x80")), 1);
    // Lengths count characters without the closing zero: six letters, a blank and the euro sign
    // make 8.
    EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 1, 0), 8);
    WCHAR item[16];
    EXPECT_EQ(SendMessageW(list, LB_GETTEXT, 1, LPARAM(item)), 8);
    EXPECT_STREQ(item, L"Birnen \u20AC");
    char ansiItem[16];
    // Five bytes, one for each character, as 1252 holds U+00C4 in the single byte 0xC4.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 0, LPARAM(ansiItem)), 5);
    EXPECT_STREQ(ansiItem, "\xC4pfel");
    // A start index of -1 searches from the first item. The match ignores case, so "PFEL" finds
    // "pfel".
    EXPECT_EQ(SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(L"\u00C4PFEL")), 0);
    WCHAR text[16];
    EXPECT_EQ(GetWindowTextW(edit, text, 16), 3);
    EXPECT_STREQ(text, L"\u00E9t\u00E9");
    DestroyWindow(parent);
}

TEST(WideMessageTest, TheQueueGivesCharactersInTheRetrieversForm) {
    HWND window = MakeWindow(true);
    ASSERT_TRUE(window);
    // Posted in either form, a character comes out in the form asked for: the
    // code point, or the 1252 byte ('?' where 1252 has none).
    struct Case {
        bool postWide;
        WPARAM posted;
        bool takeWide;
        WPARAM taken;
    } cases[] = {
        {true, 0x20AC, false, 0x80},  {false, 0xE4, true, 0xE4},  {false, 0x80, true, 0x20AC},
        {true, 0x0416, true, 0x0416}, {true, 0x0416, false, '?'}, {true, 0x1F600, true, 0x1F600},
    };
    MSG msg;
    for (const Case& c : cases) {
        if (c.postWide)
            PostMessageW(window, WM_CHAR, c.posted, 0);
        else
            PostMessageA(window, WM_CHAR, c.posted, 0);
        // The filter takes only WM_CHAR for this window, so other queued messages cannot be
        // mistaken for the posted one. PM_REMOVE leaves the queue without it for the next case.
        ASSERT_TRUE(c.takeWide ? PeekMessageW(&msg, window, WM_CHAR, WM_CHAR, PM_REMOVE)
                               : PeekMessageA(&msg, window, WM_CHAR, WM_CHAR, PM_REMOVE));
        EXPECT_EQ(msg.wParam, c.taken) << std::hex << c.posted;
    }
    seen.clear();
    // The rest of `msg` is still that of the last case, so window and message are already right
    // and only the character is replaced.
    msg.wParam = 0x0416;
    DispatchMessageW(&msg);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, L"\u0416");
    // A text pointer cannot be posted.
    EXPECT_FALSE(PostMessageW(window, WM_SETTEXT, 0, LPARAM(L"x")));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MESSAGE_SYNC_ONLY));
    // Reset so that the next check cannot pass on the error left by the call before.
    SetLastError(0);
    EXPECT_FALSE(PostMessageA(window, LB_ADDSTRING, 0, LPARAM("x")));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MESSAGE_SYNC_ONLY));
    DestroyWindow(window);
}

// Typed on the German layout, with AltGr too: the code point for the W forms, the 1252 byte for the A forms.
TEST(WideMessageTest, TypedCharactersComeInTheRetrieversForm) {
    robot::KeyboardLayout layout("de");
    HWND window = MakeWindow(true);
    ASSERT_TRUE(window);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    robot::Window xwindow = robot::waitWindow(
        "Gr\xFC\xDF"
        "e \x80");
    // The focus has to arrive before keys are sent, and messages must be dispatched while waiting
    // for it.
    ASSERT_TRUE(winxtest::PumpUntil([&] { return robot::hasFocus(xwindow); }));
    struct Case {
        unsigned long keysym;
        bool wide;
        WPARAM expected;
    } cases[] = {
        {XK_EuroSign, true, 0x20AC},  {XK_EuroSign, false, 0x80},  {XK_mu, true, 0xB5},
        {XK_adiaeresis, false, 0xE4}, {XK_adiaeresis, true, 0xE4},
    };
    for (const Case& c : cases) {
        robot::key(c.keysym);
        MSG msg{};
        bool found = false;
        // The unsigned difference gives the time passed even when the tick count wraps to 0.
        for (DWORD start = GetTickCount(); !found && GetTickCount() - start < 3000;) {
            while (!found && (c.wide ? PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)
                                     : PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))) {
                // WM_CHAR ends both loops without being dispatched, so `msg` still holds it for
                // the check below.
                found = msg.message == WM_CHAR;
                // A key-down puts its WM_CHAR into the queue here, and a later round of the loop
                // takes it out in the form under test.
                if (!found) TranslateMessage(&msg);
                if (!found) c.wide ? DispatchMessageW(&msg) : DispatchMessageA(&msg);
            }
            if (!found) Sleep(5);
        }
        ASSERT_TRUE(found) << std::hex << c.keysym;
        EXPECT_EQ(msg.wParam, c.expected) << std::hex << c.keysym;
    }
    DestroyWindow(window);
}

TEST(WideMessageTest, CallWindowProcConvertsForAProcedureOfTheOtherForm) {
    HWND window = MakeWindow(false);
    // Drops the WM_CREATE entry, so that only the two direct calls are counted.
    seen.clear();
    CallWindowProcW(AnsiProc, window, WM_SETTEXT, 0, LPARAM(L"\u00FCber"));
    // The window is an ANSI one, yet WideProc must get wide text: the form of the procedure
    // decides, not that of the window.
    CallWindowProcA(WideProc, window, WM_SETTEXT, 0,
                    LPARAM("\xFC"
                           "ber"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, L"\u00FCber");
    EXPECT_EQ(seen[1].text, L"\u00FCber");
    DestroyWindow(window);
}

}   // namespace
