// The smaller user32 calls on real windows: subclassing through GWLP_WNDPROC
// and CallWindowProc, class and window extra bytes, class longs and names,
// the window tree's enumeration and neighbours, thread messages and the
// queue's questions.
#include <gtest/gtest.h>

#include "winx_test_support.h"

#include <string>
#include <vector>

namespace {

using namespace winxtest;

// An edit field subclassed to refuse digits, as the classic programs filter input.
WNDPROC originalEditProc = nullptr;
// Counted by NoDigitsProc; the test sets it to zero before it types.
int digitsRefused = 0;

LRESULT CALLBACK NoDigitsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning here without calling the original procedure is what keeps the digit out of the
    // field.
    if (message == WM_CHAR && wParam >= '0' && wParam <= '9') {
        ++digitsRefused;
        return 0;
    }
    // The stored value may be a handle rather than a plain address on Windows, so it is called
    // through CallWindowProcA and not directly.
    return CallWindowProcA(originalEditProc, window, message, wParam, lParam);
}

class UserCallsTest : public testing::Test {
protected:
    // Each test starts with an empty record, so messages left by an earlier one cannot count.
    void SetUp() override { received.clear(); }
};

TEST_F(UserCallsTest, SubclassedControlSeesItsMessagesFirstAndPassesTheRestOn) {
    HWND parent = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    HWND edit =
        CreateWindowExA(0, "edit", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, parent, HMENU(5), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    WNDPROC before = WNDPROC(GetWindowLongPtrA(edit, GWLP_WNDPROC));
    ASSERT_NE(before, nullptr);
    // NoDigitsProc passes messages on through this variable, so it has to be filled before the
    // first message is sent to the field.
    originalEditProc = WNDPROC(SetWindowLongPtrA(edit, GWLP_WNDPROC, LONG_PTR(NoDigitsProc)));
    EXPECT_EQ(originalEditProc, before);   // the previous procedure comes back
    EXPECT_EQ(WNDPROC(GetWindowLongPtrA(edit, GWLP_WNDPROC)), NoDigitsProc);
    digitsRefused = 0;
    // The cast through unsigned char keeps a character above 127 from being sign-extended into
    // wParam. Of "kx4a7" the 4 and the 7 are refused, which leaves "kxa" and a count of 2.
    for (char c : std::string("kx4a7")) SendMessageA(edit, WM_CHAR, WPARAM((unsigned char)c), 1);
    char text[32];
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "kxa");
    EXPECT_EQ(digitsRefused, 2);
    // Put back, the control takes digits again.
    SetWindowLongPtrA(edit, GWLP_WNDPROC, LONG_PTR(originalEditProc));
    // This goes straight to the control's own procedure, so the 9 is appended.
    SendMessageA(edit, WM_CHAR, '9', 1);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "kxa9");
    // For a child window the menu argument of CreateWindowExA is its identifier, here HMENU(5).
    EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_ID), 5);
    EXPECT_EQ(HWND(GetWindowLongPtrA(edit, GWLP_HWNDPARENT)), parent);
    char name[16];
    // The class was asked for as "edit", but its name comes back as registered. The length 4
    // leaves out the terminating zero.
    EXPECT_EQ(GetClassNameA(edit, name, sizeof name), 4);
    EXPECT_STREQ(name, "Edit");
    EXPECT_EQ(GetClassNameA(edit, name, 3), 2);   // cut to the buffer, with its zero
    EXPECT_STREQ(name, "Ed");
    // Takes the edit field with it, as destroying a parent destroys its children.
    DestroyWindow(parent);
}

// Adds nothing to the default handling; the test below also compares its address with the one the
// class reports.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(UserCallsTest, ExtraBytesBelongToEachWindowAndTheClassToAll) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = PlainProc;
    // Room for one LONG_PTR in the class and 16 bytes in each window. In a window the last valid
    // offset is therefore 14 for a WORD, 12 for a LONG and 8 for a LONG_PTR.
    windowClass.cbClsExtra = 8;
    windowClass.cbWndExtra = 16;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpszClassName = "WinxExtraBytes";
    windowClass.lpszMenuName = "ExtraMenu";
    ATOM atom = RegisterClassExA(&windowClass);
    ASSERT_NE(atom, 0);
    HWND first = CreateWindowExA(0, "WinxExtraBytes", "first", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
    HWND second = CreateWindowExA(0, "WinxExtraBytes", "second", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_TRUE(first && second);

    // Zero at creation; each window its own.
    EXPECT_EQ(GetWindowLongA(first, 0), 0);
    // The result is the value stored before, so the first write returns the initial zero and the
    // next one 1234.
    EXPECT_EQ(SetWindowLongA(first, 0, 1234), 0);
    EXPECT_EQ(SetWindowLongA(first, 0, 99), 1234);   // the previous value
    EXPECT_EQ(SetWindowLongA(first, 12, -7), 0);
    // The value needs more than 32 bits, so it comes back whole only if all eight bytes at 8 to 15
    // are kept.
    EXPECT_EQ(SetWindowLongPtrA(second, 8, LONG_PTR(0x123456789ABLL)), 0);
    EXPECT_EQ(GetWindowLongA(first, 0), 99);
    EXPECT_EQ(GetWindowLongA(first, 12), -7);
    EXPECT_EQ(GetWindowLongA(second, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(second, 8), LONG_PTR(0x123456789ABLL));
    // Bytes are bytes: a WORD at 2 is the upper half of the LONG at 0.
    SetWindowLongA(first, 0, 0x00050003);
    EXPECT_EQ(GetWindowWord(first, 2), 5);
    // Replaces bytes 2 and 3 only: 0x00050003 becomes 0x00060003, and the lower half keeps its 3.
    EXPECT_EQ(SetWindowWord(first, 2, 6), 5);
    EXPECT_EQ(GetWindowLongA(first, 0), 0x00060003);
    // Past the end: nothing, and ERROR_INVALID_INDEX.
    struct OutOfRange {
        int index;
        size_t size;   // 2, 4 or 8: the call
    };
    // Offset plus size must not exceed 16. The first four cases end at 20, 17, 17 and 17, so even
    // one byte too many is refused. The last is a negative index that names no field.
    for (OutOfRange c :
         {OutOfRange{16, 4}, OutOfRange{13, 4}, OutOfRange{9, 8}, OutOfRange{15, 2}, OutOfRange{-99, 4}}) {
        SCOPED_TRACE(c.index);
        // Cleared for each case, so the error of the case before cannot pass for this one.
        SetLastError(0);
        // The three calls return different types, which the conditional brings to LONG_PTR. Zero
        // could also be a stored value, so the error code is checked as well.
        LONG_PTR got = c.size == 2   ? GetWindowWord(first, c.index)
                       : c.size == 4 ? GetWindowLongA(first, c.index)
                                     : GetWindowLongPtrA(first, c.index);
        EXPECT_EQ(got, 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_INDEX));
    }

    // The class's bytes are shared by its windows.
    EXPECT_EQ(SetClassLongPtrA(first, 0, 42), 0u);
    EXPECT_EQ(GetClassLongPtrA(second, 0), 42u);
    EXPECT_EQ(GetClassLongA(second, GCL_CBWNDEXTRA), 16u);
    EXPECT_EQ(GetClassLongA(second, GCL_CBCLSEXTRA), 8u);
    EXPECT_EQ(GetClassWord(first, GCW_ATOM), atom);
    EXPECT_EQ(GetClassLongA(first, GCL_STYLE), DWORD(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(HBRUSH(GetClassLongPtrA(first, GCLP_HBRBACKGROUND)), HBRUSH(COLOR_WINDOW + 1));
    // A background may be given as a system colour's index plus one, because a null brush means no
    // background. The old value comes back, and the change shows through the other window and in
    // GetClassInfoA below.
    EXPECT_EQ(SetClassLongPtrA(first, GCLP_HBRBACKGROUND, LONG_PTR(COLOR_BTNFACE + 1)), ULONG_PTR(COLOR_WINDOW + 1));
    EXPECT_EQ(HBRUSH(GetClassLongPtrA(second, GCLP_HBRBACKGROUND)), HBRUSH(COLOR_BTNFACE + 1));
    EXPECT_EQ(WNDPROC(GetClassLongPtrA(first, GCLP_WNDPROC)), PlainProc);
    EXPECT_STREQ(reinterpret_cast<const char*>(GetClassLongPtrA(first, GCLP_MENUNAME)), "ExtraMenu");
    EXPECT_EQ(HINSTANCE(GetWindowLongPtrA(first, GWLP_HINSTANCE)), windowClass.hInstance);

    WNDCLASSA described = {};
    // The lower-case name finds the class, as class names are compared without regard to case.
    ASSERT_TRUE(GetClassInfoA(windowClass.hInstance, "winxextrabytes", &described));
    EXPECT_EQ(described.cbWndExtra, 16);
    EXPECT_EQ(described.cbClsExtra, 8);
    EXPECT_EQ(described.lpfnWndProc, PlainProc);
    EXPECT_EQ(described.hbrBackground, HBRUSH(COLOR_BTNFACE + 1));
    WNDCLASSEXW wide = {};
    wide.cbSize = sizeof wide;
    // The success value is the class's atom, not just TRUE. The class was registered with ANSI
    // strings, so its menu name has to be converted for the wide record.
    EXPECT_EQ(GetClassInfoExW(nullptr, L"WinxExtraBytes", &wide), BOOL(atom));
    EXPECT_EQ(std::wstring(wide.lpszMenuName), L"ExtraMenu");
    SetLastError(0);
    EXPECT_FALSE(GetClassInfoA(nullptr, "WinxNoSuchClass", &described));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_DOES_NOT_EXIST));
    // The refusals say why.
    SetLastError(0);
    // The same record again: the name is taken as long as the class is registered.
    EXPECT_EQ(RegisterClassExA(&windowClass), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(CreateWindowExA(0, "WinxNoSuchClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
    // Refused because both windows still exist. For the same reason they are destroyed below
    // before the class is unregistered.
    EXPECT_FALSE(UnregisterClassA("WinxExtraBytes", nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_HAS_WINDOWS));

    DestroyWindow(first);
    DestroyWindow(second);
    UnregisterClassA("WinxExtraBytes", nullptr);
}

// Appends the window's text to the vector passed in lParam. It asks to go on while fewer than ten
// names are collected; from the tenth on, a window titled "stop" ends the enumeration.
BOOL CALLBACK Collect(HWND window, LPARAM lParam) {
    auto* names = reinterpret_cast<std::vector<std::string>*>(lParam);
    char text[32];
    GetWindowTextA(window, text, sizeof text);
    names->push_back(text);
    return names->size() < 10 || std::string(text) != "stop";
}

// Collects before it decides, so "B" itself is still in the list when the enumeration ends there.
BOOL CALLBACK StopAtB(HWND window, LPARAM lParam) {
    Collect(window, lParam);
    char text[8];
    GetWindowTextA(window, text, sizeof text);
    return std::string(text) != "B";
}

TEST_F(UserCallsTest, TheTreeIsWalkedInCreationOrderWithDescendants) {
    HWND parent = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    SetWindowTextA(parent, "parent");
    // The order of these calls matters, since the lists and neighbours below follow it. The tree
    // is A with A1 under it, then B, then C.
    auto child = [](HWND under, const char* name) {
        return CreateWindowExA(0, "static", name, WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, under, nullptr, nullptr,
                               nullptr);
    };
    HWND a = child(parent, "A");
    HWND a1 = child(a, "A1");
    HWND b = child(parent, "B");
    HWND c = child(parent, "C");
    std::vector<std::string> names;
    // Each child is followed by its own descendants before its next sibling, so A1 comes before B.
    EnumChildWindows(parent, Collect, LPARAM(&names));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B", "C"}));
    names.clear();
    EnumChildWindows(parent, StopAtB, LPARAM(&names));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));

    EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
    EXPECT_EQ(GetTopWindow(parent), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetNextWindow(b, GW_HWNDNEXT), c);
    // The row does not wrap round: there is nothing after the last sibling.
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
    EXPECT_EQ(GetWindow(a, GW_CHILD), a1);
    EXPECT_EQ(GetWindow(a1, GW_CHILD), nullptr);
    // GA_PARENT goes up one level and GA_ROOT to the top-level window. For a top-level window the
    // parent is the desktop.
    EXPECT_EQ(GetAncestor(a1, GA_PARENT), a);
    EXPECT_EQ(GetAncestor(a1, GA_ROOT), parent);
    EXPECT_EQ(GetAncestor(parent, GA_PARENT), GetDesktopWindow());
    EXPECT_TRUE(IsChild(parent, a1));

    EXPECT_EQ(FindWindowExA(parent, nullptr, "STATIC", nullptr), a);
    // The search starts after the given child, so A is passed over and B is the next static. A
    // null class or title matches anything, and titles are compared without regard to case.
    EXPECT_EQ(FindWindowExA(parent, a, "static", nullptr), b);
    EXPECT_EQ(FindWindowExA(parent, nullptr, nullptr, "c"), c);
    EXPECT_EQ(FindWindowExA(parent, nullptr, nullptr, "A1"), nullptr);   // children only, not grandchildren
    EXPECT_EQ(FindWindowA(TEST_CLASS, "parent"), parent);
    EXPECT_EQ(FindWindowW(nullptr, L"PARENT"), parent);
    EXPECT_EQ(FindWindowA("WinxNoSuchClass", nullptr), nullptr);

    // A top-level window is among EnumWindows' and the thread's windows.
    names.clear();
    EnumWindows(Collect, LPARAM(&names));
    // Other top-level windows may exist too, so only membership is checked, not the whole list. A
    // is a child and must not appear.
    EXPECT_NE(std::find(names.begin(), names.end(), "parent"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "A"), names.end());
    names.clear();
    EXPECT_TRUE(EnumThreadWindows(GetCurrentThreadId(), Collect, LPARAM(&names)));
    // FALSE because no window is found for that thread number, so the callback does not run.
    EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId() + 1, Collect, LPARAM(&names)));

    DWORD process = 0;
    EXPECT_EQ(GetWindowThreadProcessId(b, &process), GetCurrentThreadId());
    EXPECT_EQ(process, GetCurrentProcessId());
    POINT point{5, 6};
    MoveWindow(b, 40, 30, 20, 20, TRUE);
    // The point moves from B's client area to its parent's: 5 + 40 = 45 and 6 + 30 = 36. The
    // result packs the shift itself, 40 in the low word and 30 in the high word.
    EXPECT_EQ(MapWindowPoints(b, parent, &point, 1), MAKELONG(40, 30));
    EXPECT_EQ(point.x, 45);
    EXPECT_EQ(point.y, 36);

    // SetParent moves a child under another window, its descendants with it.
    HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW, 150, 150, 200, 150);
    // Returns the former parent. A1 was not moved itself but follows as A's child, so the old
    // parent's list shrinks to B and C.
    EXPECT_EQ(SetParent(a, other), parent);
    EXPECT_EQ(GetParent(a), other);
    EXPECT_TRUE(IsChild(other, a1));
    EXPECT_FALSE(IsChild(parent, a1));
    names.clear();
    EnumChildWindows(parent, Collect, LPARAM(&names));
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(SetParent(other, a1), nullptr);   // a top-level window stays one
    // A1 lies below A, so this would close the tree into a ring.
    EXPECT_EQ(SetParent(a, a1), nullptr);       // nor below itself
    // A and A1 now belong to this window and go with it; destroying the first parent would no
    // longer reach them.
    DestroyWindow(other);
    EXPECT_FALSE(IsWindow(a1));
    DestroyWindow(parent);
}

TEST_F(UserCallsTest, ThreadMessagesComeWithoutAWindowAndTheQueueTellsWhatWaits) {
    // Lies in the range from WM_APP on that is left to applications, so no system message has this
    // number.
    const UINT PING = WM_APP + 7;
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), PING, 7, 8));
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageA(GetCurrentThreadId() + 1, PING, 0, 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_THREAD_ID));
    // The high word tells which kinds of message are in the queue now, the low word which were
    // added since the last question.
    EXPECT_EQ(HIWORD(GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE, UINT(QS_POSTMESSAGE));
    // Waiting input is reported as WAIT_OBJECT_0 plus the number of handles, which is 0 here.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_POSTMESSAGE), DWORD(WAIT_OBJECT_0));
    MSG msg;
    bool seen = false;
    // Runs until the queue is empty, dispatching whatever else was posted, since the status
    // checked afterwards must show nothing left.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != PING) {
            DispatchMessageA(&msg);
            continue;
        }
        seen = true;
        EXPECT_EQ(msg.hwnd, nullptr);
        EXPECT_EQ(msg.wParam, 7u);
        EXPECT_EQ(msg.lParam, 8);
        EXPECT_EQ(DispatchMessageA(&msg), 0);   // nobody to call
        // Time and position belong to the message retrieved last, so they are compared before the
        // next PeekMessageA.
        EXPECT_EQ(GetMessageTime(), LONG(msg.time));
        EXPECT_EQ(GetMessagePos(), DWORD(MAKELONG(msg.pt.x, msg.pt.y)));
    }
    // Without this the test would pass even if the message never came, because the checks in the
    // loop would not run.
    EXPECT_TRUE(seen);
    EXPECT_EQ(HIWORD(GetQueueStatus(QS_POSTMESSAGE)), 0);
    // Nothing comes: the wait ends when its time is over.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_POSTMESSAGE), DWORD(WAIT_TIMEOUT));
    EXPECT_FALSE(InSendMessage());
}

TEST_F(UserCallsTest, NonClientMetricsAreWinxsOwnWithTheGuiFont) {
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    // The record's caption and menu heights leave out one border line that the system metrics
    // include.
    EXPECT_EQ(metrics.iCaptionHeight + GetSystemMetrics(SM_CYBORDER), GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(metrics.iMenuHeight + GetSystemMetrics(SM_CYBORDER), GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(metrics.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
    LOGFONTA gui;
    ASSERT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui), int(sizeof gui));
    EXPECT_STREQ(metrics.lfMessageFont.lfFaceName, gui.lfFaceName);
    EXPECT_EQ(metrics.lfMessageFont.lfHeight, gui.lfHeight);
    EXPECT_EQ(metrics.lfCaptionFont.lfWeight, FW_BOLD);
    // The record of the older size is taken too; a wrong size is refused.
    NONCLIENTMETRICSW older = {};
    // The current record ends with one more int than the older one, so the older size is the full
    // size less that int.
    older.cbSize = sizeof older - sizeof(int);
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, older.cbSize, &older, 0));
    // The ANSI name is widened character by character, which is enough for a face name in plain
    // ASCII.
    EXPECT_EQ(std::wstring(older.lfMenuFont.lfFaceName),
              std::wstring(gui.lfFaceName, gui.lfFaceName + strlen(gui.lfFaceName)));
    metrics.cbSize = 12;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 12, &metrics, 0));
}

}   // namespace

extern "C" {
// Set by CrackerProc, which is declared here with C linkage. SendMessageA to a window of the same
// thread returns only after the procedure has run, so the tests can read these at once.
extern char crackerLog[256];
extern UINT forwardedMessage;
extern WPARAM forwardedWParam;
extern LPARAM forwardedLParam;
extern BOOL crackerCreateAnswer;
LRESULT CALLBACK CrackerProc(HWND, UINT, WPARAM, LPARAM);
}

namespace {

TEST_F(UserCallsTest, MessageCrackersUnpackAndForwardAsTheHeaderDocuments) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CrackerProc;
    windowClass.lpszClassName = "WinxCrackers";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    // Has to be set before the window is created, because WM_CREATE arrives inside
    // CreateWindowExA.
    crackerCreateAnswer = FALSE;   // a handler's FALSE from WM_CREATE refuses the window
    EXPECT_EQ(
        CreateWindowExA(0, "WinxCrackers", "", WS_OVERLAPPEDWINDOW, 0, 0, 123, 100, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    // The handler ran and saw the width 123 even though no window came of it.
    EXPECT_STREQ(crackerLog, "create 123");
    crackerCreateAnswer = TRUE;
    HWND window =
        CreateWindowExA(0, "WinxCrackers", "", WS_OVERLAPPEDWINDOW, 0, 0, 123, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* log;
        bool forwards;   // the handler sends the same message on
    };
    // Coordinates must come back signed: -5 is packed as 0xFFFB and logged as -5 again. The
    // button's last number, 5, is MK_LBUTTON 1 plus MK_SHIFT 4. For VK_LEFT the low word of lParam
    // is the repeat count 3 and the high word 0x14B is logged as 331; for the released A, 0xC01E
    // gives 49182.
    const Case cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), "size 2 640 480", true},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 7), "lbutton 0 -5 7 5", true},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, -2), "lbutton 1 3 -2 1", true},
        {WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1), "move -1 -1 0", true},
        {WM_COMMAND, MAKEWPARAM(42, BN_CLICKED), 0, "command 42 0 0", true},
        {WM_KEYDOWN, VK_LEFT, MAKELPARAM(3, 0x14B), "key 37 1 3 331", true},
        {WM_KEYUP, 'A', LPARAM(0xC01E0001), "key 65 0 1 49182", true},
        {WM_CHAR, 'z', MAKELPARAM(2, 0), "char 122 2", true},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), 0, "vscroll 1 5 300", true},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-120)), MAKELPARAM(100, 200), "wheel 100 200 -120 8", true},
        {WM_TIMER, 9, 0, "timer 9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Log and forwarded message are cleared, so a message that reaches no handler cannot pass
        // on the results of the case before.
        crackerLog[0] = 0;
        forwardedMessage = 0;
        SendMessageA(window, c.message, c.wParam, c.lParam);
        EXPECT_STREQ(crackerLog, c.log);
        if (!c.forwards) continue;
        EXPECT_EQ(forwardedMessage, c.message);
        // wParam must be rebuilt in full, with both halves where it carries two values, such as
        // the wheel's keys and its signed distance.
        EXPECT_EQ(forwardedWParam, c.wParam);
        // Key flags, repeat counts and positions are the low 32 bits of lParam.
        EXPECT_EQ(DWORD(forwardedLParam), DWORD(c.lParam));
    }
    // Kept out of the table because it needs a real device context and its result counts: 1 says
    // that the background has been erased.
    EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, WPARAM(GetDC(window)), 0), 1);
    EXPECT_STREQ(crackerLog, "erase 1");
    DestroyWindow(window);
    // Possible only now that the last window of the class is gone.
    UnregisterClassA("WinxCrackers", nullptr);
}

}   // namespace
