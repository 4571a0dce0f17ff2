// The find and replace dialogs driven as a user drives them: text typed into
// their fields, options clicked, buttons pressed and Esc, while the program's
// own loop passes their messages to IsDialogMessage; what the owner hears
// through FINDMSGSTRING, and the records the calls refuse.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstring>

#include "internal.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// The tests find controls by passing these ids to GetDlgItem, so they have to match the ids the
// dialogs give their controls. The find button and the cancel button answer to IDOK and IDCANCEL.
const int ID_FIND_WHAT = 0x480, ID_REPLACE_WITH = 0x481, ID_WHOLE_WORD = 0x410, ID_MATCH_CASE = 0x411;
const int ID_UP = 0x420, ID_DOWN = 0x421, ID_REPLACE = 0x400, ID_REPLACE_ALL = 0x401;

// What the owner heard: the record's flags and texts at each message.
struct Heard {
    DWORD flags;
    // Copies, not pointers: the record's buffers belong to the fixture and are overwritten by the
    // next SetUp.
    std::string findWhat, replaceWith;
};
std::vector<Heard> heard;
// Zero means the owner does not listen, and OwnerProc then leaves every message to DefWindowProcA.
UINT findMessage = 0;
// The dialog whose messages Pump offers to IsDialogMessageA. OwnerProc clears it on FR_DIALOGTERM,
// so a test that waits for the window to go keeps its own copy of the handle.
HWND dialogOpen = nullptr;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The number is only known at run time, so it cannot be a case label. Without the check for
    // zero, an unset findMessage would match WM_NULL and lParam would be read as a record.
    if (findMessage && message == findMessage) {
        const FINDREPLACEA* request = reinterpret_cast<const FINDREPLACEA*>(lParam);
        heard.push_back(
            {request->Flags, request->lpstrFindWhat, request->lpstrReplaceWith ? request->lpstrReplaceWith : ""});
        if (request->Flags & FR_DIALOGTERM) dialogOpen = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The program's loop, as on Windows: the dialog's messages go to IsDialogMessage.
bool Pump(const std::function<bool()>& done, int milliseconds = 5000) {
    DWORD end = GetTickCount() + DWORD(milliseconds);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // taking a message, and one met by the last batch still counts.
    while (!done()) {
        // The signed difference survives the wrap of the tick count: with end at 0x10 after the
        // wrap and the clock at 0xFFFFFFF0, it is -32, so the wait goes on.
        if (int(GetTickCount() - end) > 0) return false;
        MSG msg;
        // The queue is emptied before the condition is looked at again. dialogOpen is read anew
        // for each message, because handling one may clear it.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message IsDialogMessageA accepts has been dealt with, Tab and Esc included;
            // dispatching it as well would handle it twice.
            if (dialogOpen && IsDialogMessageA(dialogOpen, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        usleep(5000);
    }
    return true;
}

robot::Window XWindowOf(HWND window) { return winx::LookUpWindow(window)->xwindow; }

std::string TextOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class FindDialogTest : public testing::Test {
protected:
    // Also called by hand between the cases of the first test, so it has to reset everything a
    // case can change, the globals included.
    void SetUp() override {
        heard.clear();
        dialogOpen = nullptr;
        // Registering the same string again gives the same number, and this also undoes a test
        // that set findMessage to 0.
        findMessage = RegisterWindowMessageA(FINDMSGSTRINGA);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = OwnerProc;
        windowClass.lpszClassName = "find owner";
        windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        // Later rounds register the same class name again, so the result is not checked; a missing
        // class shows in the owner check below.
        RegisterClassA(&windowClass);
        owner = CreateWindowExA(0, "find owner", "Owner", WS_OVERLAPPEDWINDOW, 50, 50, 500, 400, nullptr, nullptr,
                                nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
        ShowWindow(owner, SW_SHOW);
        Pump([this] { return GetActiveWindow() == owner; });
        memset(findWhat, 0, sizeof findWhat);
        memset(replaceWith, 0, sizeof replaceWith);
        request = FINDREPLACEA{};
        request.lStructSize = sizeof request;
        request.hwndOwner = owner;
        request.lpstrFindWhat = findWhat;
        request.wFindWhatLen = sizeof findWhat;
        request.lpstrReplaceWith = replaceWith;
        request.wReplaceWithLen = sizeof replaceWith;
    }
    void TearDown() override {
        // The dialog goes before its owner. A test that calls this by hand has to call SetUp next,
        // which resets dialogOpen.
        if (dialogOpen) DestroyWindow(dialogOpen);
        DestroyWindow(owner);
        PumpFor(50);
    }

    // Opens the dialog on the fixture's record, which has to outlive it because the dialog is
    // modeless and reports through that record later. A refused call returns null without waiting.
    HWND Open(bool replace) {
        dialogOpen = replace ? ReplaceTextA(&request) : FindTextA(&request);
        if (dialogOpen) {
            // Robot keys go to whatever has the focus, so typing has to wait for the find field.
            // EXPECT is used because ASSERT cannot return from a function with a result.
            EXPECT_TRUE(Pump(
                [] { return GetActiveWindow() == dialogOpen && GetFocus() == GetDlgItem(dialogOpen, ID_FIND_WHAT); }));
        }
        return dialogOpen;
    }
    // Only sends the click; the caller has to pump until its effect shows. A failed ASSERT here
    // leaves this method, not the test.
    void Click(int id) {
        HWND control = GetDlgItem(dialogOpen, id);
        ASSERT_NE(control, nullptr) << id;
        robot::click(XWindowOf(control));
    }

    HWND owner = nullptr;
    // Room for 15 characters and the terminator: of the 19 typed in "held to the buffer", the
    // owner hears the first 15, "0123456789abcde".
    char findWhat[16];
    char replaceWith[16];
    FINDREPLACEA request;
};

TEST_F(FindDialogTest, OwnerHearsTheButtonPressedWithTheTextAndTheOptionsAsTheyStand) {
    struct Case {
        const char* name;
        bool replace;
        DWORD startFlags;
        const char* startText;
        // Null leaves the start text alone. The replacement below is dereferenced without a check,
        // so there an empty string means nothing is typed.
        const char* typed;   // into the find field, after its text is selected
        const char* typedReplacement;
        std::vector<int> clicked;   // options, then the button
        DWORD expectedFlags;        // of the message, the caller's other flags left as they were
        const char* expectedFind;
        const char* expectedReplace;
    };
    const Case cases[] = {
        {"find next, upwards", false, 0, "", "Wort", "", {IDOK}, FR_FINDNEXT, "Wort", ""},
        {"down preset", false, FR_DOWN, "", "abc", "", {IDOK}, FR_FINDNEXT | FR_DOWN, "abc", ""},
        {"options clicked",
         false,
         0,
         "",
         "x",
         "",
         {ID_WHOLE_WORD, ID_MATCH_CASE, ID_DOWN, IDOK},
         FR_FINDNEXT | FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE,
         "x",
         ""},
        {"presets unclicked",
         false,
         FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE,
         "",
         "y",
         "",
         {ID_WHOLE_WORD, ID_MATCH_CASE, ID_UP, IDOK},
         FR_FINDNEXT,
         "y",
         ""},
        {"start text kept", false, FR_DOWN, "alt", nullptr, "", {IDOK}, FR_FINDNEXT | FR_DOWN, "alt", ""},
        {"held to the buffer", false, 0, "", "0123456789abcdefXYZ", "", {IDOK}, FR_FINDNEXT, "0123456789abcde", ""},
        {"caller's own flags stay",
         false,
         FR_NOUPDOWN | FR_HIDEWHOLEWORD | FR_DOWN,
         "",
         "q",
         "",
         {IDOK},
         FR_FINDNEXT | FR_DOWN | FR_NOUPDOWN | FR_HIDEWHOLEWORD,
         "q",
         ""},
        {"replace", true, 0, "", "alt", "neu", {ID_REPLACE}, FR_REPLACE, "alt", "neu"},
        {"replace all, case",
         true,
         0,
         "",
         "a",
         "b",
         {ID_MATCH_CASE, ID_REPLACE_ALL},
         FR_REPLACEALL | FR_MATCHCASE,
         "a",
         "b"},
        {"replace's find next", true, FR_WHOLEWORD, "", "w", "", {IDOK}, FR_FINDNEXT | FR_WHOLEWORD, "w", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each round first takes that state down. The
        // last round's state is left to the framework's own TearDown.
        TearDown();
        SetUp();
        request.Flags = c.startFlags;
        // Has to come after SetUp, which zeroes the buffer, and before Open; the start text must
        // fit into 16 bytes.
        strcpy(findWhat, c.startText);
        ASSERT_NE(Open(c.replace), nullptr);
        EXPECT_EQ(TextOf(dialogOpen), c.replace ? "Ersetzen" : "Suchen");
        EXPECT_EQ(GetWindow(dialogOpen, GW_OWNER), owner);
        if (c.typed) {
            robot::typeText(c.typed);
            std::string shown = c.typed;
            // The field has to show all that was typed, even when it is longer than the caller's
            // buffer; the cut is seen only in the message.
            ASSERT_TRUE(Pump([&] { return TextOf(GetDlgItem(dialogOpen, ID_FIND_WHAT)) == shown; }));
        }
        if (*c.typedReplacement) {
            // Tab moves the focus through IsDialogMessageA in Pump. Typing before the focus
            // arrives could put the replacement into the find field.
            robot::key(XK_Tab);
            ASSERT_TRUE(Pump([] { return GetFocus() == GetDlgItem(dialogOpen, ID_REPLACE_WITH); }));
            robot::typeText(c.typedReplacement);
            std::string shown = c.typedReplacement;
            ASSERT_TRUE(Pump([&] { return TextOf(GetDlgItem(dialogOpen, ID_REPLACE_WITH)) == shown; }));
        }
        for (int id : c.clicked) {
            size_t before = heard.size();
            HWND control = GetDlgItem(dialogOpen, id);
            // A button is done when the owner hears a message, an option when its check state
            // changes. A case may therefore click only options that the click changes, or the wait
            // runs out.
            LRESULT state = SendMessageA(control, BM_GETCHECK, 0, 0);
            Click(id);
            ASSERT_TRUE(Pump([&] {
                return heard.size() > before || SendMessageA(control, BM_GETCHECK, 0, 0) != state;
            })) << "click on "
                << id;
        }
        // Exactly one message, so clicking options alone must tell the owner nothing.
        ASSERT_EQ(heard.size(), 1u);
        // Compared whole, so stray bits fail too. "presets unclicked" starts with FR_DOWN,
        // FR_WHOLEWORD and FR_MATCHCASE, clicks both boxes and Up, and must end with FR_FINDNEXT
        // alone.
        EXPECT_EQ(heard[0].flags, c.expectedFlags) << std::hex << heard[0].flags;
        EXPECT_EQ(heard[0].findWhat, c.expectedFind);
        if (c.replace) {
            EXPECT_EQ(heard[0].replaceWith, c.expectedReplace);
        }
        EXPECT_TRUE(IsWindow(dialogOpen)) << "the dialog stays after a search";

        // Esc ends it: the owner hears FR_DIALOGTERM, and the dialog goes.
        HWND dialog = dialogOpen;
        robot::key(XK_Escape);
        ASSERT_TRUE(Pump([&] { return !IsWindow(dialog); }));
        ASSERT_EQ(heard.size(), 2u);
        // The same record carried the search flag a moment ago; the mask checks that it is gone
        // and ignores the options.
        EXPECT_EQ(heard[1].flags & (FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM), DWORD(FR_DIALOGTERM));
    }
}

TEST_F(FindDialogTest, AbbrechenEndsTheDialogAndEmptyTextDisablesTheSearch) {
    ASSERT_NE(Open(false), nullptr);
    HWND find = GetDlgItem(dialogOpen, IDOK);
    EXPECT_EQ(TextOf(find), "&Weitersuchen");
    EXPECT_FALSE(IsWindowEnabled(find)) << "nothing to find yet";
    robot::typeText("a");
    ASSERT_TRUE(Pump([&] { return IsWindowEnabled(find) != FALSE; }));
    // Each key is pumped separately, so the button is seen to be enabled and then disabled again.
    robot::key(XK_BackSpace);
    ASSERT_TRUE(Pump([&] { return !IsWindowEnabled(find); }));
    HWND dialog = dialogOpen;
    Click(IDCANCEL);
    ASSERT_TRUE(Pump([&] { return !IsWindow(dialog); }));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].flags & FR_DIALOGTERM);
}

TEST_F(FindDialogTest, FlagsHideOrDisableTheOptions) {
    struct Case {
        DWORD flags;
        int id;
        bool visible, enabled;
    };
    const Case cases[] = {
        {0, ID_WHOLE_WORD, true, true},
        {FR_HIDEWHOLEWORD, ID_WHOLE_WORD, false, true},
        {FR_NOWHOLEWORD, ID_WHOLE_WORD, true, false},
        {FR_HIDEMATCHCASE, ID_MATCH_CASE, false, true},
        {FR_NOMATCHCASE, ID_MATCH_CASE, true, false},
        {FR_HIDEUPDOWN, ID_UP, false, true},
        {FR_HIDEUPDOWN, ID_DOWN, false, true},
        {FR_NOUPDOWN, ID_DOWN, true, false},
        {FR_NOUPDOWN, ID_WHOLE_WORD, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << " " << c.id);
        request.Flags = c.flags;
        ASSERT_NE(Open(false), nullptr);
        HWND control = GetDlgItem(dialogOpen, c.id);
        EXPECT_EQ(IsWindowVisible(control) != FALSE, c.visible);
        EXPECT_EQ(IsWindowEnabled(control) != FALSE, c.enabled);
        // The rounds share one owner and record, so each dialog is destroyed and forgotten here;
        // otherwise Pump and TearDown would use a dead handle.
        DestroyWindow(dialogOpen);
        dialogOpen = nullptr;
    }
}

TEST_F(FindDialogTest, BadRecordsAreRefusedWithTheirCode) {
    struct Case {
        const char* name;
        std::function<void(FINDREPLACEA&)> spoil;
        DWORD error;
    };
    const Case cases[] = {
        {"size", [](FINDREPLACEA& r) { r.lStructSize = sizeof r - 4; }, CDERR_STRUCTSIZE},
        {"no find buffer", [](FINDREPLACEA& r) { r.lpstrFindWhat = nullptr; }, FRERR_BUFFERLENGTHZERO},
        {"find buffer of 0", [](FINDREPLACEA& r) { r.wFindWhatLen = 0; }, FRERR_BUFFERLENGTHZERO},
        {"owner no window", [](FINDREPLACEA& r) { r.hwndOwner = HWND(intptr_t(0x7777)); }, CDERR_DIALOGFAILURE},
        {"no owner", [](FINDREPLACEA& r) { r.hwndOwner = nullptr; }, CDERR_DIALOGFAILURE},
    };
    for (const Case& c : cases) {
        for (bool replace : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replace ? " replace" : " find"));
            // A fresh copy each time, so the one spoilt field is the only cause of the refusal.
            FINDREPLACEA spoilt = request;
            c.spoil(spoilt);
            HWND dialog = replace ? ReplaceTextA(&spoilt) : FindTextA(&spoilt);
            EXPECT_EQ(dialog, nullptr);
            EXPECT_EQ(CommDlgExtendedError(), c.error);
            // A dialog that opened after all would point to spoilt, which ends with this round.
            if (dialog) DestroyWindow(dialog);
        }
    }
}

TEST_F(FindDialogTest, WideFormFillsTheWideRecord) {
    WCHAR wideFind[8] = L"gr\u00fc\u00df";
    FINDREPLACEW wide{};
    wide.lStructSize = sizeof wide;
    wide.hwndOwner = owner;
    wide.Flags = FR_DOWN;
    wide.lpstrFindWhat = wideFind;
    // Counted in characters, not bytes: four letters and the terminator fit into the eight.
    wide.wFindWhatLen = 8;
    // Open works on the narrow record, so the call is made directly; dialogOpen is still set for
    // Click and TearDown.
    dialogOpen = FindTextW(&wide);
    ASSERT_NE(dialogOpen, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialogOpen, ID_DOWN), UINT(BST_CHECKED));
    // The owner's handler is narrow; the wide record is read here instead.
    findMessage = 0;
    Click(IDOK);
    // With the owner not listening there is no message to wait for, so the loop runs for a fixed
    // time.
    PumpFor(300);
    EXPECT_EQ(wide.Flags & (FR_FINDNEXT | FR_DOWN), DWORD(FR_FINDNEXT | FR_DOWN));
    EXPECT_EQ(std::wstring(wideFind), L"gr\u00fc\u00df");
}

}   // namespace
