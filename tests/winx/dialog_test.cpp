// Dialog boxes from the templates of fixtures/dialogs.rc, driven through the
// keyboard as a user would: Tab and the arrows over WS_TABSTOP and WS_GROUP,
// access keys with and without Alt, Enter and Esc; the dialog procedure's
// return rules, the item calls, and templates that lie about their size.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "fixtures/dialog_ids.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// Steps run one per tick of a thread timer while the dialog's loop runs; each
// returns true when it is done. None may block, or the loop could not go on.
std::vector<std::function<bool()>> steps;
// Index of the step to run next; equal to steps.size() when all are done or one has failed.
// Whoever fills `steps` resets this, stepFailure and stepDeadline before starting the timer.
size_t nextStep = 0;
// What the failing step threw, empty while all goes well. It is kept here because the test can
// look at it only after the dialog's loop has returned.
std::string stepFailure;
// A GetTickCount value in milliseconds, one for the whole script and not for each step.
DWORD stepDeadline = 0;

// Runs as many steps as are ready in one tick and stops at the first that returns false, which is
// tried again at the next tick. Exceptions end here, since they must not travel through the
// message loop that called the timer procedure.
void CALLBACK RunSteps(HWND, UINT, UINT_PTR, DWORD) {
    try {
        // The difference is taken as a signed number, so the comparison still holds when the tick
        // count wraps past zero.
        if (nextStep < steps.size() && int(GetTickCount() - stepDeadline) > 0)
            throw robot::Failure("timed out waiting for step " + std::to_string(nextStep));
        while (nextStep < steps.size()) {
            // The index moves on before the step runs. A step that pumps messages can bring
            // RunSteps in again, and the nested call must not start the same step a second time;
            // if the step turns out not to be ready, the index is put back.
            size_t current = nextStep++;
            if (!steps[current]()) {
                nextStep = current;
                break;
            }
        }
    } catch (const std::exception& failure) {
        stepFailure = failure.what();
        // No further step runs after a failure, and the quit message ends the modal loop, which
        // would otherwise wait for an EndDialog that no step will call.
        nextStep = steps.size();
        PostQuitMessage(0);
    }
}

// What NavigationProc saw during one dialog. It is replaced by a fresh one before a run, so the
// commands of an earlier dialog do not mix in.
struct DialogRun {
    HWND dialog = nullptr;
    LPARAM initParam = 0;
    int initFocusId = 0;         // the id of WM_INITDIALOG's wParam
    std::vector<int> commands;   // WM_COMMAND ids, in order
};
DialogRun run;

// Records what the dialog manager sends and ends the dialog only on IDOK and IDCANCEL. ID_APPLY is
// recorded and leaves the dialog open, which is why key scripts that press it go on to Esc.
INT_PTR CALLBACK NavigationProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        run.dialog = dialog;
        run.initParam = lParam;
        // wParam is the control about to get the focus. Returning TRUE lets the dialog manager go
        // on and set it.
        run.initFocusId = GetDlgCtrlID(HWND(wParam));
        return TRUE;
    case WM_COMMAND:
        // Keeps the edit field's notifications out of the list. The commands made by Enter and Esc
        // carry 0 in the high word, which equals BN_CLICKED, and so pass.
        if (HIWORD(wParam) != BN_CLICKED) return FALSE;
        run.commands.push_back(LOWORD(wParam));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    case WM_USER + 100:
        // Answered through DWLP_MSGRESULT: the procedure's TRUE only says it was handled.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 4711);
        return TRUE;
    case WM_CTLCOLORDLG:
        // Answered by the procedure's own return value.
        return INT_PTR(COLOR_3DFACE + 1);
    default: return FALSE;
    }
}

// Runs the NAV dialog modally with a script of steps and returns what EndDialog was given. The
// timer belongs to the thread and has no window, so its ticks are delivered by the dialog's own
// loop, after WM_INITDIALOG has filled `run`.
INT_PTR RunNavigation(std::vector<std::function<bool()>> script, LPARAM param = 0) {
    run = DialogRun{};
    steps = std::move(script);
    nextStep = 0;
    stepFailure.clear();
    stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
    UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "NAV", nullptr, NavigationProc, param);
    KillTimer(nullptr, timer);
    MSG quit;
    // A failed step posts WM_QUIT. One left in the queue would end the loop of the next dialog as
    // soon as it started.
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
    EXPECT_EQ(stepFailure, "");
    return result;
}

// Asks the X server's side and not GetFocus: keys sent before the X focus is on the dialog would
// go to another window.
bool DialogHasKeyboard() { return robot::windowText(robot::focusedWindow()) == "Navigation"; }

// Makes one step that waits for the keyboard and then sends all the keys together. The list is
// captured by value because the step runs long after this call has returned.
std::function<bool()> Keys(std::vector<std::pair<robot::KeySym, unsigned>> keys) {
    return [keys] {
        if (!DialogHasKeyboard()) return false;
        for (const auto& [keysym, modifiers] : keys) robot::key(keysym, modifiers);
        return true;
    };
}

// The focus as this thread sees it. A key that was sent shows here only after the dialog's loop
// has handled it, so callers ask repeatedly.
int FocusedId() { return GetDlgCtrlID(GetFocus()); }

// The first checked button in the order red, green, blue, or 0 when none is checked, as when the
// dialog opens.
int CheckedRadio() {
    for (int id : {ID_RED, ID_GREEN, ID_BLUE})
        if (IsDlgButtonChecked(run.dialog, id) == BST_CHECKED) return id;
    return 0;
}

// Only the type bits are kept, so the result compares directly with BS_PUSHBUTTON (0) or
// BS_DEFPUSHBUTTON (1). It looks in run.dialog, so NavigationProc must have seen WM_INITDIALOG
// first.
DWORD ButtonType(int id) { return DWORD(GetWindowLongPtrA(GetDlgItem(run.dialog, id), GWL_STYLE)) & BS_TYPEMASK; }

const unsigned N = robot::NoModifier, SHIFT = robot::Shift, ALT = robot::Alt;

// Each case opens a new dialog, sends its keys and polls until focus, check, text and default
// button are as expected. Passing over the disabled field, for example, takes three Tabs: from the
// name to ID_RED, to ID_LOUD, then to IDOK.
TEST(DialogNavigation, KeysMoveTheFocusCheckRadioButtonsAndPressButtons) {
    struct Case {
        const char* what;
        std::vector<std::pair<robot::KeySym, unsigned>> keys;
        int focused;        // the control with the focus afterwards
        int checked;        // the radio button checked, 0 for none
        const char* name;   // the edit field's text
        int defaultId;      // the push button drawn as the default
    } cases[] = {
        {"the focus starts at the first tab stop", {}, ID_NAME, 0, "", IDOK},
        {"Tab goes to the radio group's tab stop", {{XK_Tab, N}}, ID_RED, 0, "", IDOK},
        {"Down moves within the group and checks", {{XK_Tab, N}, {XK_Down, N}}, ID_GREEN, ID_GREEN, "", IDOK},
        {"Down wraps within the group",
         {{XK_Tab, N}, {XK_Down, N}, {XK_Down, N}, {XK_Down, N}},
         ID_RED,
         ID_RED,
         "",
         IDOK},
        {"Up wraps backwards", {{XK_Tab, N}, {XK_Up, N}}, ID_BLUE, ID_BLUE, "", IDOK},
        {"Right moves as Down", {{XK_Tab, N}, {XK_Right, N}}, ID_GREEN, ID_GREEN, "", IDOK},
        {"Tab leaves the group at its tab stop", {{XK_Tab, N}, {XK_Down, N}, {XK_Tab, N}}, ID_LOUD, ID_GREEN, "", IDOK},
        {"the disabled field is passed over", {{XK_Tab, N}, {XK_Tab, N}, {XK_Tab, N}}, IDOK, 0, "", IDOK},
        {"Shift+Tab wraps to the last tab stop, which shows as the default",
         {{XK_Tab, SHIFT}},
         ID_APPLY,
         0,
         "",
         ID_APPLY},
        {"the default goes back once the focus leaves the push buttons",
         {{XK_Tab, SHIFT}, {XK_Tab, N}},
         ID_NAME,
         0,
         "",
         IDOK},
        {"Alt+letter of a radio button focuses and checks it", {{XK_g, ALT}}, ID_GREEN, ID_GREEN, "", IDOK},
        {"a letter goes into the field that wants characters", {{XK_g, N}}, ID_NAME, 0, "g", IDOK},
        {"a bare letter is an access key where the focus takes no characters",
         {{XK_Tab, N}, {XK_b, N}},
         ID_BLUE,
         ID_BLUE,
         "",
         IDOK},
        {"a label's access key focuses the control after it", {{XK_Tab, N}, {XK_n, ALT}}, ID_NAME, 0, "", IDOK},
    };
    for (const Case& c : cases) {
        std::string seen;
        INT_PTR result = RunNavigation({Keys(c.keys), [&] {
                                            // Keys has just returned when this step first runs,
                                            // and the keys are still to be handled by the loop, so
                                            // the first looks usually find the old state.
                                            char name[32] = "";
                                            GetDlgItemTextA(run.dialog, ID_NAME, name, sizeof name);
                                            bool settled = FocusedId() == c.focused && CheckedRadio() == c.checked &&
                                                           std::string(name) == c.name &&
                                                           ButtonType(c.defaultId) == BS_DEFPUSHBUTTON;
                                            // An unsettled dialog is tried again until three
                                            // seconds before the deadline. Then the step goes on
                                            // with what it sees, so a failing case shows the
                                            // actual state beside the expected one instead of only
                                            // a timeout.
                                            if (!settled && GetTickCount() + 3000 < stepDeadline) return false;
                                            seen = "focus " + std::to_string(FocusedId()) + ", checked " +
                                                   std::to_string(CheckedRadio()) + ", name '" + name + "', OK type " +
                                                   std::to_string(ButtonType(IDOK)) + ", Apply type " +
                                                   std::to_string(ButtonType(ID_APPLY));
                                            // 99 is neither IDOK nor IDCANCEL, so the result tells
                                            // this end from one caused by a key.
                                            EndDialog(run.dialog, 99);
                                            return true;
                                        }});
        EXPECT_EQ(result, 99) << c.what;
        char expected[160];
        // The two button types are spelled out for both buttons, which also proves that the old
        // default was taken back. After Shift+Tab the line must end in "OK type 0, Apply type 1".
        snprintf(expected, sizeof expected, "focus %d, checked %d, name '%s', OK type %d, Apply type %d", c.focused,
                 c.checked, c.name, c.defaultId == IDOK ? 1 : 0, c.defaultId == ID_APPLY ? 1 : 0);
        EXPECT_EQ(seen, expected) << c.what;
    }
}

// Here the keys themselves end the dialog, so no checking step follows: every script closes with
// an Enter or Esc that leads to IDOK or IDCANCEL. Shift+Tab, Enter, Esc gives the commands
// ID_APPLY and IDCANCEL and the result IDCANCEL.
TEST(DialogNavigation, EnterEscAndAccessKeysSendTheCommandsOfWindows) {
    struct Case {
        const char* what;
        std::vector<std::pair<robot::KeySym, unsigned>> keys;
        INT_PTR result;
        std::vector<int> commands;
    } cases[] = {
        {"Enter in the field presses the default button", {{XK_Return, N}}, IDOK, {IDOK}},
        {"Esc sends IDCANCEL", {{XK_Escape, N}}, IDCANCEL, {IDCANCEL}},
        {"Enter on a push button presses that one",
         {{XK_Tab, SHIFT}, {XK_Return, N}, {XK_Escape, N}},
         IDCANCEL,
         {ID_APPLY, IDCANCEL}},
        {"Alt+letter presses a push button", {{XK_a, ALT}, {XK_Escape, N}}, IDCANCEL, {ID_APPLY, IDCANCEL}},
        {"Space presses the check box",
         {{XK_Tab, N}, {XK_Tab, N}, {XK_space, N}, {XK_Escape, N}},
         IDCANCEL,
         {ID_LOUD, IDCANCEL}},
        {"Enter on the check box presses the default button", {{XK_Tab, N}, {XK_Tab, N}, {XK_Return, N}}, IDOK, {IDOK}},
    };
    for (const Case& c : cases) {
        INT_PTR result = RunNavigation({Keys(c.keys)});
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(run.commands, c.commands) << c.what;
    }
}

// WM_INITDIALOG's parameter, the dialog procedure's answers, the owner disabled
// while the dialog is open, and the item calls.
TEST(DialogManager, ModalDialogAnswersAsWindowsDoes) {
    // RunNavigation passes no owner, so this test starts the dialog itself with the same resets
    // and timer.
    HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    ShowAndSettle(owner);
    bool ownerDisabled = false;
    LRESULT viaMessageResult = 0, viaReturn = 0;
    INT_PTR result = 0;
    {
        run = DialogRun{};
        steps = {[&] {
            // The owner's state has to be read while the dialog is open, for it is enabled again
            // by the time DialogBoxParamA returns.
            ownerDisabled = !IsWindowEnabled(owner);
            // The answer must be 4711 and not the procedure's TRUE. WM_CTLCOLORDLG is one of the
            // few messages whose answer is taken from the return value itself.
            viaMessageResult = SendMessageA(run.dialog, WM_USER + 100, 0, 0);
            viaReturn = SendMessageA(run.dialog, WM_CTLCOLORDLG, 0, 0);
            EndDialog(run.dialog, 1234);
            return true;
        }};
        nextStep = 0;
        stepFailure.clear();
        stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
        UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
        result = DialogBoxParamA(nullptr, "NAV", owner, NavigationProc, 0x5150);
        KillTimer(nullptr, timer);
    }
    EXPECT_EQ(result, 1234);
    // The parameter given to DialogBoxParamA arrives unchanged as lParam of WM_INITDIALOG.
    EXPECT_EQ(run.initParam, 0x5150);
    EXPECT_EQ(run.initFocusId, ID_NAME) << "WM_INITDIALOG names the first tab stop";
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner)) << "enabled again afterwards";
    EXPECT_FALSE(IsWindow(run.dialog)) << "destroyed when it ended";
    EXPECT_EQ(viaMessageResult, 4711);
    EXPECT_EQ(viaReturn, COLOR_3DFACE + 1);
    // A template that cannot be found answers -1, and no dialog procedure is called.
    EXPECT_EQ(DialogBoxParamA(nullptr, "NO SUCH DIALOG", owner, NavigationProc, 0), -1);
    DestroyWindow(owner);
}

TEST(DialogManager, ItemCallsReadAndWriteTheControls) {
    // Modeless, so no loop is needed: the calls reach the controls directly. WM_INITDIALOG puts
    // the handle into `run`, which ButtonType relies on below.
    HWND dialog = CreateDialogParamA(nullptr, "NAV", nullptr, NavigationProc, 0);
    ASSERT_NE(dialog, nullptr);
    struct IntCase {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        // The limits follow from 32 bits: 4294967295 is the largest unsigned value and one more
        // fails. Signed, 2147483648 fails while -2147483648 just fits and comes back as
        // 0x80000000. Blanks around the number are accepted, letters after it are not.
        UINT value;
    } ints[] = {
        {"12", TRUE, TRUE, 12},
        {"  -5 ", TRUE, TRUE, UINT(-5)},
        {"-5", FALSE, FALSE, 0},
        {"4294967295", FALSE, TRUE, 4294967295u},
        {"4294967296", FALSE, FALSE, 0},
        {"2147483648", TRUE, FALSE, 0},
        {"-2147483648", TRUE, TRUE, 0x80000000u},
        {"12abc", TRUE, FALSE, 0},
        {"", TRUE, FALSE, 0},
        {"+7", TRUE, TRUE, 7},
    };
    for (const IntCase& c : ints) {
        SetDlgItemTextA(dialog, ID_NAME, c.text);
        // Starts as 2, neither TRUE nor FALSE, so a call that leaves the flag unwritten is
        // noticed.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, ID_NAME, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    SetDlgItemInt(dialog, ID_NAME, UINT(-42), TRUE);
    char text[16];
    EXPECT_EQ(GetDlgItemTextA(dialog, ID_NAME, text, sizeof text), 3u);
    EXPECT_STREQ(text, "-42");
    // The same 32 bits written without a sign: 4294967296 - 42 = 4294967254.
    SetDlgItemInt(dialog, ID_NAME, UINT(-42), FALSE);
    GetDlgItemTextA(dialog, ID_NAME, text, sizeof text);
    EXPECT_STREQ(text, "4294967254");

    // The first two numbers give the range of the group and the third the button to check. The
    // second call must clear ID_BLUE as well as check ID_RED.
    CheckRadioButton(dialog, ID_RED, ID_BLUE, ID_BLUE);
    EXPECT_EQ(IsDlgButtonChecked(dialog, ID_BLUE), UINT(BST_CHECKED));
    CheckRadioButton(dialog, ID_RED, ID_BLUE, ID_RED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, ID_BLUE), UINT(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, ID_RED), UINT(BST_CHECKED));
    CheckDlgButton(dialog, ID_LOUD, BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageA(dialog, ID_LOUD, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    // Changing the default changes the styles too: the new button gets the default look and the
    // old one loses it.
    SendMessageA(dialog, DM_SETDEFID, ID_APPLY, 0);
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELONG(ID_APPLY, DC_HASDEFID));
    EXPECT_EQ(ButtonType(ID_APPLY), DWORD(BS_DEFPUSHBUTTON));
    EXPECT_EQ(ButtonType(IDOK), DWORD(BS_PUSHBUTTON));

    // Tab order and groups as GetNextDlgTabItem and GetNextDlgGroupItem tell them.
    HWND name = GetDlgItem(dialog, ID_NAME);
    EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), name);
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dialog, name, FALSE)), ID_RED);
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dialog, name, TRUE)), ID_APPLY);
    // Groups wrap round: the item after the last radio button is the first, and the one before the
    // first is the last.
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, ID_BLUE), FALSE)), ID_RED);
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, ID_RED), TRUE)), ID_BLUE);
    DestroyWindow(dialog);
}

// Controls sit where their dialog units put them, with the dialog's base units.
TEST(DialogManager, ControlsSitWhereTheirDialogUnitsPutThem) {
    for (const char* name : {"NAV", "PLAIN"}) {
        HWND dialog = CreateDialogParamA(nullptr, name, nullptr, NavigationProc, 0);
        ASSERT_NE(dialog, nullptr) << name;
        // Four horizontal units and eight vertical ones make one base unit each, so after mapping,
        // right and bottom are the base width and height in pixels.
        RECT units{0, 0, 4, 8};
        ASSERT_TRUE(MapDialogRect(dialog, &units));
        EXPECT_GT(units.right, 3) << name;
        EXPECT_GT(units.bottom, 7) << name;
        if (std::string(name) == "PLAIN") {
            EXPECT_EQ(MAKELONG(units.right, units.bottom), GetDialogBaseUnits()) << "no font: the system's units";
        }
        HWND ok = GetDlgItem(dialog, IDOK);
        // Left, top, right and bottom in dialog units: the NAV button stands at (40, 95) and is 50
        // by 14. With a base width of 8 pixels its left edge would be 40 * 8 / 4 = 80.
        RECT expected = std::string(name) == "NAV" ? RECT{40, 95, 90, 109} : RECT{10, 10, 50, 24};
        MapDialogRect(dialog, &expected);
        RECT actual;
        GetWindowRect(ok, &actual);
        POINT corner{actual.left, actual.top};
        // GetWindowRect answers in screen coordinates, while the mapped rectangle is relative to
        // the dialog's client area.
        ScreenToClient(dialog, &corner);
        EXPECT_EQ(corner.x, expected.left) << name;
        EXPECT_EQ(corner.y, expected.top) << name;
        EXPECT_EQ(actual.right - actual.left, expected.right - expected.left) << name;
        EXPECT_EQ(actual.bottom - actual.top, expected.bottom - expected.top) << name;
        RECT client;
        GetClientRect(dialog, &client);
        // The size in a template is that of the client area; the caption and border come on top,
        // so the client rectangle is compared and not the window's.
        RECT size = std::string(name) == "NAV" ? RECT{0, 0, 200, 120} : RECT{0, 0, 100, 40};
        MapDialogRect(dialog, &size);
        EXPECT_EQ(client.right, size.right) << name;
        EXPECT_EQ(client.bottom, size.bottom) << name;
        DestroyWindow(dialog);
    }
}

// A template as a program builds it in memory: the header, no menu, class or
// title, then items, each DWORD-aligned.
struct TemplateBytes {
    std::vector<BYTE> bytes;
    // Low byte first, as templates are laid out: 0x0080 becomes 80 00. DWord follows the same
    // order with its low word first.
    void Word(unsigned value) {
        bytes.push_back(BYTE(value));
        bytes.push_back(BYTE(value >> 8));
    }
    void DWord(unsigned value) {
        Word(value & 0xFFFF);
        Word(value >> 16);
    }
    void Text(const char* text) {
        // Each character becomes one 16-bit unit. The cast keeps a byte above 0x7F from being
        // sign-extended to 0xFFxx.
        for (; *text; ++text) Word((unsigned char)*text);
        Word(0);
    }
    // The padding counts from the template's start and not from its address, because
    // GuardedTemplate places the buffer wherever its length requires.
    void Align() {
        while (bytes.size() % 4) bytes.push_back(0);
    }
};

// The fixed part of a plain template in its required order: style, extended style, item count,
// position and size, then menu, class and title. DS_SETFONT is not set, so no font fields follow
// the title. `count` is written as given, whether or not that many items are added.
TemplateBytes DialogHeader(unsigned count, const char* title) {
    TemplateBytes t;
    t.DWord(WS_POPUP | WS_CAPTION);
    t.DWord(0);
    t.Word(count);
    for (int value : {0, 0, 100, 50}) t.Word(unsigned(value));
    t.Word(0);   // no menu
    t.Word(0);   // the dialog class
    t.Text(title);
    return t;
}

void ButtonItem(TemplateBytes& t, unsigned id, const char* text) {
    // Every item begins on a DWORD boundary, so the padding comes before it and not after the one
    // before.
    t.Align();
    t.DWord(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
    t.DWord(0);
    for (int value : {5, 5, 40, 14}) t.Word(unsigned(value));
    t.Word(id);
    // 0xFFFF says that the class is given by number and not by name; 0x0080 is the number of the
    // button class.
    t.Word(0xFFFF);
    t.Word(0x0080);
    t.Text(text);
    // The length of the creation data: none. This is the last word of the item, which one of the
    // cases below cuts off and replaces.
    t.Word(0);
}

// The template's bytes at the very end of a readable page, the page after it
// not readable: a read past the template's end faults.
class GuardedTemplate {
public:
    explicit GuardedTemplate(const std::vector<BYTE>& bytes) {
        page = size_t(sysconf(_SC_PAGESIZE));
        // Rounds the length up to whole pages and adds one for the guard. With 4096-byte pages, 66
        // bytes take 4096 + 4096 = 8192.
        size = (bytes.size() + page - 1) / page * page + page;
        memory = static_cast<BYTE*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(memory + size - page, page, PROT_NONE);
        // Places the last byte of the template directly before the guard page. For the 66 bytes
        // above the start is 8192 - 4096 - 66 = 4030 into the mapping.
        start = memory + size - page - bytes.size();
        memcpy(start, bytes.data(), bytes.size());
    }
    // Releases the whole mapping with its guard page, so the pointer from get() is valid only as
    // long as the object.
    ~GuardedTemplate() { munmap(memory, size); }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(start); }

private:
    size_t page = 0, size = 0;
    BYTE* memory = nullptr;
    BYTE* start = nullptr;
};

// Ends the dialog at the first chance with 77, a result that cannot be confused with the -1 of a
// refused template. If a bad template were accepted, the test would fail instead of waiting for
// input.
INT_PTR CALLBACK EndAtOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) EndDialog(dialog, 77);
    return message == WM_INITDIALOG;
}

TEST(DialogTemplate, TemplatesThatLieAboutTheirSizeAreRefusedWithoutReadingPastThem) {
    struct Case {
        const char* what;
        std::function<TemplateBytes()> make;
    } cases[] = {
        {"more items counted than given",
         [] {
             // The header promises five items and one follows, so looking for the second runs
             // straight into the guard.
             TemplateBytes t = DialogHeader(5, "Lies");
             ButtonItem(t, 1, "OK");
             return t;
         }},
        {"a title without its terminating zero",
         [] {
             TemplateBytes t = DialogHeader(0, "");
             // Takes away the title's zero, the last word of the header, and puts two letters in
             // its place.
             t.bytes.resize(t.bytes.size() - 2);
             t.Word('A');
             t.Word('B');
             return t;
         }},
        {"an item's class name running off the end",
         [] {
             TemplateBytes t = DialogHeader(1, "Class");
             t.Align();
             t.DWord(WS_CHILD);
             t.DWord(0);
             for (int value : {0, 0, 1, 1}) t.Word(unsigned(value));
             t.Word(1);
             // A class name is text when it does not begin with 0xFFFF. Here it stops after two
             // letters, with no zero.
             t.Word('b');
             t.Word('u');
             return t;
         }},
        {"creation data longer than what is left",
         [] {
             TemplateBytes t = DialogHeader(1, "Data");
             ButtonItem(t, 1, "OK");
             // Replaces the zero length at the end of the item by 200, although only one more word
             // follows.
             t.bytes.resize(t.bytes.size() - 2);
             t.Word(200);
             t.Word(0);
             return t;
         }},
        {"an extended header cut short",
         [] {
             TemplateBytes t;
             // Version 1 and the mark 0xFFFF introduce an extended template, whose header is far
             // longer than the eight bytes given here.
             t.Word(1);
             t.Word(0xFFFF);
             t.DWord(0);
             return t;
         }},
        {"a font face without its zero",
         [] {
             TemplateBytes t;
             // DS_SETFONT announces a point size and a face after the title. The size 8 is there,
             // but the face ends after one letter without its zero.
             t.DWord(WS_POPUP | DS_SETFONT);
             t.DWord(0);
             t.Word(0);
             for (int value : {0, 0, 10, 10}) t.Word(unsigned(value));
             t.Word(0);
             t.Word(0);
             t.Word(0);
             t.Word(8);
             t.Word('A');
             return t;
         }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, built by `make` and placed against its own guard page. Both
        // ways of creating a dialog have to refuse it, each with its own sign: -1 and null.
        GuardedTemplate guarded(c.make().bytes);
        EXPECT_EQ(DialogBoxIndirectParamA(nullptr, guarded.get(), nullptr, EndAtOnce, 0), -1) << c.what;
        EXPECT_EQ(CreateDialogIndirectParamA(nullptr, guarded.get(), nullptr, EndAtOnce, 0), nullptr) << c.what;
    }
    // The same guard around a template that tells the truth: it ends exactly at the page's end.
    TemplateBytes honest = DialogHeader(1, "Honest");
    // Without this case, a reader that refused every template would pass the test.
    ButtonItem(honest, 1, "OK");
    GuardedTemplate guarded(honest.bytes);
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, guarded.get(), nullptr, EndAtOnce, 0), 77);
}

// A modeless dialog beside the program's window, its keys handled by the
// program's own loop through IsDialogMessage.
TEST(DialogManager, ModelessDialogRunsInTheProgramsLoop) {
    run = DialogRun{};
    HWND dialog = CreateDialogParamA(nullptr, "NAV", nullptr, NavigationProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowVisible(dialog)) << "without WS_VISIBLE it waits to be shown";
    ShowWindow(dialog, SW_SHOW);
    robot::Window x = robot::waitWindow("Navigation");
    // The keys are sent at once and not from a timer step, so the X focus has to be on the dialog
    // beforehand.
    robot::waitFocus(x);
    robot::key(XK_Tab);
    robot::key(XK_Down);
    MSG msg;
    DWORD until = GetTickCount() + DWORD(robot::deadline().count());
    // Ends as soon as Down has checked ID_GREEN, or at the deadline. The expectations after the
    // loop tell which it was.
    while (IsDlgButtonChecked(dialog, ID_GREEN) != BST_CHECKED && int(GetTickCount() - until) < 0) {
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            usleep(2000);
            continue;
        }
        // IsDialogMessageA handles the message itself when it answers TRUE, so it must not be
        // dispatched a second time.
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    EXPECT_EQ(IsDlgButtonChecked(dialog, ID_GREEN), UINT(BST_CHECKED));
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), ID_GREEN);
    DestroyWindow(dialog);
}

}   // namespace

namespace {

// ---- Combo boxes ---------------------------------------------------------------
std::vector<std::pair<int, int>> comboNotes;   // (id, CBN_ code) in order
// Set by CombosProc when the dialog starts, so that steps can reach the combo boxes without being
// handed the dialog.
HWND combos = nullptr;

// Fills the boxes and records their notifications. The fruits are added out of order, so that the
// sorting of the box shows.
INT_PTR CALLBACK CombosProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        combos = dialog;
        for (const char* fruit : {"Pear", "Apple", "Cherry"})
            SendDlgItemMessageA(dialog, ID_FRUIT, CB_ADDSTRING, 0, LPARAM(fruit));
        for (const char* word : {"one", "two"}) SendDlgItemMessageA(dialog, ID_SIMPLE, CB_ADDSTRING, 0, LPARAM(word));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_FRUIT || LOWORD(wParam) == ID_DROP || LOWORD(wParam) == ID_SIMPLE) {
            int code = HIWORD(wParam);
            // Focus changes and CBN_EDITUPDATE are left out, so the lists in the tests hold only
            // choosing, dropping and editing.
            if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS && code != CBN_EDITUPDATE)
                comboNotes.push_back({LOWORD(wParam), code});
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    default: return FALSE;
    }
}

TEST(ComboBox, MessagesKeepItemsTextsAndData) {
    HWND dialog = CreateDialogParamA(nullptr, "COMBOS", nullptr, CombosProc, 0);
    ASSERT_NE(dialog, nullptr);
    auto send = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        return SendDlgItemMessageA(dialog, ID_FRUIT, message, wParam, lParam);
    };
    // Sorted: Apple, Cherry, Pear.
    struct Case {
        // The cases run in order on one box and build on each other: CB_SELECTSTRING leaves index
        // 2 for the CB_GETCURSEL after it. CB_INSERTSTRING puts Banana at 0 without sorting, and
        // deleting index 0 restores Apple, Cherry, Pear.
        const char* what;
        UINT message;
        WPARAM wParam;
        const char* text;
        LRESULT expected;
    } cases[] = {
        {"count", CB_GETCOUNT, 0, nullptr, 3},
        {"nothing chosen at first", CB_GETCURSEL, 0, nullptr, CB_ERR},
        {"prefix search from the start", CB_FINDSTRING, WPARAM(-1), "ch", 1},
        {"prefix search without regard to case", CB_FINDSTRING, WPARAM(-1), "PE", 2},
        {"exact search", CB_FINDSTRINGEXACT, WPARAM(-1), "apple", 0},
        {"exact search of a prefix fails", CB_FINDSTRINGEXACT, WPARAM(-1), "app", CB_ERR},
        {"length of an item", CB_GETLBTEXTLEN, 2, nullptr, 4},
        {"length of no item", CB_GETLBTEXTLEN, 7, nullptr, CB_ERR},
        {"selecting by a prefix", CB_SELECTSTRING, WPARAM(-1), "pe", 2},
        {"the selection", CB_GETCURSEL, 0, nullptr, 2},
        {"setting no selection answers CB_ERR", CB_SETCURSEL, WPARAM(-1), nullptr, CB_ERR},
        {"inserting at an index", CB_INSERTSTRING, 0, "Banana", 0},
        {"deleting answers the count left", CB_DELETESTRING, 0, nullptr, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(send(c.message, c.wParam, LPARAM(c.text)), c.expected) << c.what;
    // The data belongs to the item: index 1 gets a value, and index 0 must still answer 0.
    EXPECT_EQ(send(CB_SETITEMDATA, 1, 4711), CB_OKAY);
    EXPECT_EQ(send(CB_GETITEMDATA, 1, 0), 4711);
    EXPECT_EQ(send(CB_GETITEMDATA, 0, 0), 0);
    char text[32] = "";
    EXPECT_EQ(send(CB_GETLBTEXT, 1, LPARAM(text)), 6);
    EXPECT_STREQ(text, "Cherry");
    send(CB_SETCURSEL, 1, 0);
    GetDlgItemTextA(dialog, ID_FRUIT, text, sizeof text);
    EXPECT_STREQ(text, "Cherry") << "a drop-down list's text is its chosen item";
    // The text need not be an item of the list: nothing named "typed" was added.
    SetDlgItemTextA(dialog, ID_DROP, "typed");
    GetDlgItemTextA(dialog, ID_DROP, text, sizeof text);
    EXPECT_STREQ(text, "typed") << "a drop-down's text is its edit field's";
    EXPECT_EQ(send(CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(send(CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLengthA(GetDlgItem(dialog, ID_FRUIT)), 0);
    DestroyWindow(dialog);
}

TEST(ComboBox, KeysChooseDropAndCloseTheList) {
    struct Case {
        const char* what;
        std::vector<std::pair<robot::KeySym, unsigned>> keys;
        // Read from ID_FRUIT in every case, also where the keys go to another box; there it stays
        // CB_ERR and the notes tell which box answered. With Esc, Down chooses index 0, F4 drops
        // the list, Down moves to 1, and Esc returns to 0.
        int chosen;   // ID_FRUIT's selection afterwards
        bool dropped;
        std::vector<std::pair<int, int>> notes;   // notifications, in order
    } cases[] = {
        {"arrows choose in the closed list",
         {{XK_Down, N}, {XK_Down, N}},
         1,
         false,
         {{ID_FRUIT, CBN_SELCHANGE}, {ID_FRUIT, CBN_SELCHANGE}}},
        {"F4 drops the list", {{XK_F4, N}}, CB_ERR, true, {{ID_FRUIT, CBN_DROPDOWN}}},
        {"Alt+Down drops it, Enter takes the choice and closes it",
         {{XK_Down, ALT}, {XK_Down, N}, {XK_Down, N}, {XK_Return, N}},
         1,
         false,
         {{ID_FRUIT, CBN_DROPDOWN},
          {ID_FRUIT, CBN_SELCHANGE},
          {ID_FRUIT, CBN_SELCHANGE},
          {ID_FRUIT, CBN_SELENDOK},
          {ID_FRUIT, CBN_CLOSEUP}}},
        {"Esc in the dropped list goes back to the choice before",
         {{XK_Down, N}, {XK_F4, N}, {XK_Down, N}, {XK_Escape, N}},
         0,
         false,
         {{ID_FRUIT, CBN_SELCHANGE},
          {ID_FRUIT, CBN_DROPDOWN},
          {ID_FRUIT, CBN_SELCHANGE},
          {ID_FRUIT, CBN_SELENDCANCEL},
          {ID_FRUIT, CBN_CLOSEUP}}},
        {"a letter chooses the item it starts", {{XK_p, N}}, 2, false, {{ID_FRUIT, CBN_SELCHANGE}}},
        {"typing into a drop-down's field", {{XK_Tab, N}, {XK_k, N}}, CB_ERR, false, {{ID_DROP, CBN_EDITCHANGE}}},
        {"arrows in a simple box's field choose its items",
         {{XK_Tab, N}, {XK_Tab, N}, {XK_Down, N}},
         CB_ERR,
         false,
         {{ID_SIMPLE, CBN_SELCHANGE}}},
    };
    for (const Case& c : cases) {
        comboNotes.clear();
        combos = nullptr;
        std::string seen;
        steps = {[&] {
                     // The X focus must be on the dialog before the keys are sent, or they would
                     // reach another window.
                     if (robot::windowText(robot::focusedWindow()) != "Combos") return false;
                     for (const auto& [keysym, modifiers] : c.keys) robot::key(keysym, modifiers);
                     return true;
                 },
                 [&] {
                     int chosen = int(SendDlgItemMessageA(combos, ID_FRUIT, CB_GETCURSEL, 0, 0));
                     bool dropped = SendDlgItemMessageA(combos, ID_FRUIT, CB_GETDROPPEDSTATE, 0, 0) != 0;
                     bool settled = chosen == c.chosen && dropped == c.dropped && comboNotes == c.notes;
                     // As in the navigation test: keep looking until three seconds before the
                     // deadline, then let the expectations report what is there.
                     if (!settled && GetTickCount() + 3000 < stepDeadline) return false;
                     EXPECT_EQ(chosen, c.chosen) << c.what;
                     EXPECT_EQ(dropped, c.dropped) << c.what;
                     EXPECT_EQ(comboNotes, c.notes) << c.what;
                     // The expectations come first because they read the boxes and the dialog is
                     // gone once the modal call returns.
                     EndDialog(combos, 99);
                     return true;
                 }};
        nextStep = 0;
        stepFailure.clear();
        stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
        UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
        EXPECT_EQ(DialogBoxParamA(nullptr, "COMBOS", nullptr, CombosProc, 0), 99) << c.what;
        KillTimer(nullptr, timer);
        EXPECT_EQ(stepFailure, "") << c.what;
    }
}

}   // namespace

namespace {

// ---- The colour dialog ----------------------------------------------------------
HWND ColourDialog() {
    HWND active = GetActiveWindow();
    return active && robot::windowText(robot::focusedWindow()) == "Farbe" ? active : nullptr;
}

TEST(ColourDialog, AnswersWithTheColourChosen) {
    // The swatches' places in the dialog's client area: 18 pixels wide, 6 apart, from (10, 28).
    auto swatchCentre = [](int index) { return robot::Point{10 + (index % 8) * 24 + 9, 28 + (index / 8) * 24 + 9}; };
    struct Case {
        const char* what;
        DWORD flags;
        // Put into rgbResult before the call. It serves as the starting colour only with
        // CC_RGBINIT, and after Esc it must still stand there.
        COLORREF initial;
        std::function<void(HWND)> act;
        BOOL result;
        COLORREF chosen;
        COLORREF firstCustom;
    } cases[] = {
        {"Enter takes the colour given", CC_RGBINIT, RGB(255, 0, 0), [](HWND) { robot::key(XK_Return); }, TRUE,
         RGB(255, 0, 0), RGB(1, 2, 3)},
        {"Esc changes nothing", CC_RGBINIT, RGB(255, 0, 0), [](HWND) { robot::key(XK_Escape); }, FALSE, RGB(255, 0, 0),
         RGB(1, 2, 3)},
        {"a click on a basic colour, then OK", 0, RGB(9, 9, 9),
         [&](HWND dialog) {
             robot::Window x = robot::waitWindow("Farbe");
             robot::Point at = swatchCentre(12);
             robot::clickAt(x, at.x, at.y);
             robot::click(robot::findChild(x, "OK"));
             (void)dialog;
         },
         TRUE, RGB(0, 255, 255), RGB(1, 2, 3)},
        {"a double-click on a basic colour", 0, RGB(9, 9, 9),
         [&](HWND) {
             robot::Window x = robot::waitWindow("Farbe");
             robot::Point at = swatchCentre(40);
             robot::clickAt(x, at.x, at.y);
             robot::clickAt(x, at.x, at.y);
         },
         TRUE, RGB(0, 0, 0), RGB(1, 2, 3)},
        {"numbers typed in the full dialog, added to the custom colours", CC_FULLOPEN, RGB(0, 0, 0),
         [](HWND dialog) {
             SetDlgItemTextA(dialog, 706, "10");
             SetDlgItemTextA(dialog, 707, "20");
             // Above the range of a colour part: 300 has to come back as 255.
             SetDlgItemTextA(dialog, 708, "300");
             robot::Window x = robot::waitWindow("Farbe");
             robot::click(robot::findChild(x, "Farbe hinzufuegen"));
             robot::click(robot::findChild(x, "OK"));
         },
         TRUE, RGB(10, 20, 255), RGB(10, 20, 255)},
    };
    for (const Case& c : cases) {
        COLORREF custom[16];
        // All sixteen entries get the same colour, so a single changed one stands out. Adding a
        // colour may fill the first entry but must leave the second alone.
        for (COLORREF& colour : custom) colour = RGB(1, 2, 3);
        CHOOSECOLORA request{};
        request.lStructSize = sizeof request;
        request.rgbResult = c.initial;
        request.lpCustColors = custom;
        request.Flags = c.flags;
        // `c` and `act` are used by reference. That holds because the timer is killed before the
        // loop moves on to the next case.
        steps = {[&] {
            HWND dialog = ColourDialog();
            if (!dialog) return false;
            c.act(dialog);
            return true;
        }};
        nextStep = 0;
        stepFailure.clear();
        stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
        UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
        EXPECT_EQ(ChooseColorA(&request), c.result) << c.what;
        KillTimer(nullptr, timer);
        EXPECT_EQ(stepFailure, "") << c.what;
        EXPECT_EQ(request.rgbResult, c.chosen) << c.what;
        EXPECT_EQ(custom[0], c.firstCustom) << c.what;
        EXPECT_EQ(custom[1], RGB(1, 2, 3)) << c.what;
    }
    CHOOSECOLORA wrong{};
    // A wrong structure size is refused before any dialog appears, so no timer or step is needed
    // here.
    wrong.lStructSize = sizeof wrong - 1;
    EXPECT_FALSE(ChooseColorA(&wrong));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
}

}   // namespace

namespace {

// ---- The font dialog ------------------------------------------------------------
HWND FontDialog() {
    HWND active = GetActiveWindow();
    return active && robot::windowText(robot::focusedWindow()) == "Schriftart" ? active : nullptr;
}

int CALLBACK FirstFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
    *reinterpret_cast<std::string*>(data) = font->lfFaceName;
    // Zero stops the enumeration after the first face, which is all the test needs: a face that
    // surely exists on this machine.
    return 0;
}

// Clicks item `index` of the dialog's list `id` where it shows on the screen.
void ClickListItem(HWND dialog, int id, int index) {
    HWND list = GetDlgItem(dialog, id);
    RECT client{};
    GetClientRect(list, &client);
    int height = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(height, 0);
    POINT centre{client.right / 2, index * height + height / 2};
    // The click is given relative to the dialog's X window, so the point is moved from the list's
    // coordinates to the dialog's.
    MapWindowPoints(list, dialog, &centre, 1);
    robot::clickAt(robot::waitWindow("Schriftart"), centre.x, centre.y);
}

TEST(FontDialog, AnswersWithTheFontChosen) {
    std::string face;
    HDC screen = GetDC(nullptr);
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen, &all, FirstFace, LPARAM(&face), 0);
    // Sizes are compared as font heights, which depend on the resolution. At 96 dpi, 14 points are
    // 14 * 96 / 72, rounded to 19, and the height is -19.
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_FALSE(face.empty());
    struct Case {
        const char* what;
        DWORD flags;
        LONG height, weight;   // the font given with CF_INITTOLOGFONTSTRUCT, face `face`
        BYTE italic;
        std::function<void(HWND)> act;
        BOOL result;
        LONG points, chosenWeight;   // the answer when result holds
        BYTE chosenItalic, underline;
        COLORREF colour;
        WORD fontType;
    } cases[] = {
        {"a face typed, Fett clicked, a size typed, Enter", CF_SCREENFONTS, 0, 0, 0,
         [&](HWND dialog) {
             robot::typeText(face);
             ClickListItem(dialog, 1121, 2);
             robot::clickAt(robot::waitWindow("Schriftart"), 350, 37);
             robot::typeText("14");
             // The sample shows the font as it stands: ink inside its field (200..460, 200..276).
             for (int round = 0; round < 20; ++round) {
                 // The step pumps messages itself for about 200 ms, so the clicks and keys sent
                 // above are handled and the sample is drawn before the picture is taken. Timer
                 // ticks that arrive meanwhile find no step left.
                 MSG msg;
                 while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                     TranslateMessage(&msg);
                     DispatchMessageA(&msg);
                 }
                 Sleep(10);
             }
             robot::Image shot = robot::capture(robot::waitWindow("Schriftart"));
             bool ink = false;
             // Looks four pixels inside the field's edges so that its border does not count, and
             // takes a red part under 64 as dark ink.
             for (int y = 204; y < 272 && !ink; ++y)
                 for (int x = 204; x < 456 && !ink; ++x) ink = robot::pixel(shot, x, y).r < 64;
             if (!ink) throw robot::Failure("no sample drawn");
             robot::key(XK_Return);
         },
         TRUE, 14, FW_BOLD, FALSE, FALSE, RGB(1, 2, 3), SCREEN_FONTTYPE | BOLD_FONTTYPE},
        {"Esc changes nothing", CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, -MulDiv(12, dpi, 72), FW_NORMAL, 0,
         [](HWND) { robot::key(XK_Escape); }, FALSE, 0, 0, 0, 0, 0, 0},
        {"the font given, taken with Enter", CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, -MulDiv(20, dpi, 72), FW_BOLD,
         TRUE, [](HWND) { robot::key(XK_Return); }, TRUE, 20, FW_BOLD, TRUE, FALSE, RGB(1, 2, 3),
         SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE},
        {"a size and Kursiv picked from the lists, OK clicked", CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT,
         -MulDiv(12, dpi, 72), FW_BOLD, 0,
         [&](HWND dialog) {
             ClickListItem(dialog, 1122, 5);   // 14
             ClickListItem(dialog, 1121, 1);
             robot::click(robot::findChild(robot::waitWindow("Schriftart"), "OK"));
         },
         TRUE, 14, FW_NORMAL, TRUE, FALSE, RGB(1, 2, 3), SCREEN_FONTTYPE | REGULAR_FONTTYPE | ITALIC_FONTTYPE},
        {"effects: underline clicked, Rot chosen", CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS,
         -MulDiv(10, dpi, 72), FW_NORMAL, 0,
         [](HWND dialog) {
             robot::click(robot::findChild(robot::waitWindow("Schriftart"), "Unterstrichen"));
             // CB_SETCURSEL sends no notification, so the dialog has to read the box when it
             // answers. Entry 9 must give pure red.
             SendDlgItemMessageA(dialog, 1139, CB_SETCURSEL, 9, 0);
             robot::key(XK_Return);
         },
         TRUE, 10, FW_NORMAL, FALSE, TRUE, RGB(255, 0, 0), SCREEN_FONTTYPE | REGULAR_FONTTYPE},
        {"limited sizes: only 10 to 12 listed", CF_SCREENFONTS | CF_LIMITSIZE, 0, 0, 0,
         [](HWND dialog) {
             // With limits of 10 and 12 exactly three sizes may be listed: 10, 11 and 12.
             if (SendDlgItemMessageA(dialog, 1122, LB_GETCOUNT, 0, 0) != 3) throw robot::Failure("sizes not limited");
             robot::key(XK_Escape);
         },
         FALSE, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LOGFONTA font{};
        font.lfHeight = c.height;
        font.lfWeight = c.weight;
        font.lfItalic = c.italic;
        // The face is filled in for every case, but it counts as the starting font only with
        // CF_INITTOLOGFONTSTRUCT.
        snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face.c_str());
        // Kept to show that a cancelled dialog leaves the caller's font untouched, byte for byte.
        LOGFONTA before = font;
        CHOOSEFONTA request{};
        request.lStructSize = sizeof request;
        request.lpLogFont = &font;
        request.Flags = c.flags;
        request.rgbColors = RGB(1, 2, 3);
        // Set for every case but in force only with CF_LIMITSIZE; the cases that choose 14 or 20
        // points do not pass that flag.
        request.nSizeMin = 10;
        request.nSizeMax = 12;
        steps = {[&] {
            HWND dialog = FontDialog();
            if (!dialog) return false;
            c.act(dialog);
            return true;
        }};
        nextStep = 0;
        stepFailure.clear();
        stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
        UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
        EXPECT_EQ(ChooseFontA(&request), c.result) << c.what;
        KillTimer(nullptr, timer);
        EXPECT_EQ(stepFailure, "") << c.what;
        if (!c.result) {
            // FALSE comes back both for a cancel and for an error. Zero here says that the user
            // cancelled.
            EXPECT_EQ(CommDlgExtendedError(), 0u) << c.what;
            EXPECT_EQ(memcmp(&font, &before, sizeof font), 0) << c.what;
            continue;
        }
        // The height is negative because it means the character height without internal leading.
        // iPointSize counts tenths of a point, so 14 points are 140.
        EXPECT_EQ(font.lfHeight, -MulDiv(c.points, dpi, 72)) << c.what;
        EXPECT_EQ(request.iPointSize, c.points * 10) << c.what;
        EXPECT_EQ(font.lfWeight, c.chosenWeight) << c.what;
        EXPECT_EQ(font.lfItalic, c.chosenItalic) << c.what;
        EXPECT_EQ(font.lfUnderline, c.underline) << c.what;
        EXPECT_EQ(font.lfStrikeOut, 0) << c.what;
        EXPECT_STREQ(font.lfFaceName, face.c_str()) << c.what;
        EXPECT_EQ(request.rgbColors, c.colour) << c.what;
        EXPECT_EQ(request.nFontType, c.fontType) << c.what;
    }

    // The W form gives the face back wide.
    LOGFONTW wide{};
    wide.lfHeight = -MulDiv(16, dpi, 72);
    std::wstring wideFace(face.begin(), face.end());
    // Copies at most LF_FACESIZE - 1 characters; the last one stays zero from the initialisation,
    // so the name is terminated.
    wcsncpy(wide.lfFaceName, wideFace.c_str(), LF_FACESIZE - 1);
    CHOOSEFONTW wideRequest{};
    wideRequest.lStructSize = sizeof wideRequest;
    wideRequest.lpLogFont = &wide;
    wideRequest.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    steps = {[&] {
        if (!FontDialog()) return false;
        robot::key(XK_Return);
        return true;
    }};
    nextStep = 0;
    stepFailure.clear();
    stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
    UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
    EXPECT_TRUE(ChooseFontW(&wideRequest));
    KillTimer(nullptr, timer);
    EXPECT_EQ(stepFailure, "");
    EXPECT_EQ(std::wstring(wide.lfFaceName), wideFace);
    // 16 points in tenths; the size was derived from lfHeight.
    EXPECT_EQ(wideRequest.iPointSize, 160);
    EXPECT_EQ(wide.lfHeight, -MulDiv(16, dpi, 72));

    CHOOSEFONTA wrong{};
    wrong.lStructSize = sizeof wrong + 4;
    EXPECT_FALSE(ChooseFontA(&wrong));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
}

}   // namespace

namespace {

// ---- Folder listings -------------------------------------------------------------
std::vector<std::string> ListItems(HWND control, UINT count, UINT text) {
    std::vector<std::string> items;
    for (int i = 0; i < int(SendMessageA(control, count, 0, 0)); ++i) {
        char item[256] = "";
        SendMessageA(control, text, i, LPARAM(item));
        items.push_back(item);
    }
    return items;
}

TEST(DirectoryList, ListsFilesAndFoldersAsWindowsWritesThem) {
    robot::TempFolder folder{"dlgdir-test"};
    for (const char* name : {"a.txt", "b.txt", "c.dat", "sub/d.txt"}) {
        // The folder has to exist before the file in it can be opened.
        if (std::string(name).find('/') != std::string::npos) mkdir(folder.file("sub").c_str(), 0755);
        FILE* file = fopen(folder.file(name).c_str(), "w");
        ASSERT_NE(file, nullptr) << name;
        fclose(file);
    }
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    // The current folder belongs to the whole process, and DlgDirListA changes it too. It is
    // restored at the end, before the temporary folder goes away.
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    HWND dialog = CreateDialogParamA(nullptr, "COMBOS", nullptr, CombosProc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND files = GetDlgItem(dialog, ID_FILES);

    char spec[64] = "*.txt";
    EXPECT_TRUE(DlgDirListA(dialog, spec, ID_FILES, ID_PATH, DDL_DIRECTORY));
    // Only files matching the pattern are listed; folders ignore it and come after the files in
    // brackets.
    EXPECT_EQ(ListItems(files, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"a.txt", "b.txt", "[..]", "[sub]"}));
    char label[4096] = "";
    GetDlgItemTextA(dialog, ID_PATH, label, sizeof label);
    EXPECT_EQ(std::string(label), folder.path());
    char chosen[64] = "";
    SendMessageA(files, LB_SETCURSEL, 3, 0);
    // The answer tells folders from files: TRUE for "[sub]", given back as "sub/" so that a
    // pattern can be appended, and FALSE for a plain file name.
    EXPECT_TRUE(DlgDirSelectExA(dialog, chosen, sizeof chosen, ID_FILES)) << "a folder";
    EXPECT_STREQ(chosen, "sub/");
    SendMessageA(files, LB_SETCURSEL, 1, 0);
    EXPECT_FALSE(DlgDirSelectExA(dialog, chosen, sizeof chosen, ID_FILES)) << "a file";
    EXPECT_STREQ(chosen, "b.txt");

    // A folder in the spec becomes the current one; the spec keeps its pattern.
    strcpy(spec, "sub/*.*");
    EXPECT_TRUE(DlgDirListA(dialog, spec, ID_FILES, ID_PATH, DDL_DIRECTORY));
    // The call writes into the caller's buffer, so the spec has to be a writable array and not a
    // literal.
    EXPECT_STREQ(spec, "*.*");
    EXPECT_EQ(ListItems(files, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"d.txt", "[..]"}));
    GetDlgItemTextA(dialog, ID_PATH, label, sizeof label);
    EXPECT_EQ(std::string(label), folder.file("sub"));
    strcpy(spec, "..");
    // Moves back up to the first folder. DDL_EXCLUSIVE leaves the files out, and 0 as the label's
    // id means that no path is shown.
    EXPECT_TRUE(DlgDirListA(dialog, spec, ID_FILES, 0, DDL_DIRECTORY | DDL_EXCLUSIVE));
    EXPECT_EQ(ListItems(files, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"[..]", "[sub]"}));
    strcpy(spec, "nowhere/*.txt");
    EXPECT_FALSE(DlgDirListA(dialog, spec, ID_FILES, 0, 0));

    // The same in a combo box, and LB_DIR's answer: the index of the last item added.
    strcpy(spec, "*.dat");
    // Finds c.dat in the first folder, so the failed call before it did not move the current
    // folder.
    EXPECT_TRUE(DlgDirListComboBoxA(dialog, spec, ID_SIMPLE, 0, DDL_READWRITE));
    HWND combo = GetDlgItem(dialog, ID_SIMPLE);
    EXPECT_EQ(ListItems(combo, CB_GETCOUNT, CB_GETLBTEXT), (std::vector<std::string>{"c.dat"}));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    EXPECT_FALSE(DlgDirSelectComboBoxExA(dialog, chosen, sizeof chosen, ID_SIMPLE));
    EXPECT_STREQ(chosen, "c.dat");
    SendMessageA(files, LB_RESETCONTENT, 0, 0);
    // Four items are added to the empty list: two files, "[..]" and "[sub]". The last has index 3.
    // When nothing matches, the answer is LB_ERR.
    EXPECT_EQ(SendMessageA(files, LB_DIR, DDL_DIRECTORY, LPARAM("*.txt")), 3);
    EXPECT_EQ(SendMessageA(files, LB_DIR, 0, LPARAM("*.none")), LB_ERR);
    DestroyWindow(dialog);
    ASSERT_EQ(chdir(before), 0);
}

}   // namespace

namespace {

// A group box made after the controls it frames lies under them: they show and take the mouse.
TEST(DialogManager, GroupBoxMadeAfterItsControlsLeavesThemSeenAndClickable) {
    HWND dialog = CreateDialogParamA(nullptr, "LATEGROUP", nullptr, NavigationProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    robot::Window x = robot::waitWindow("Late group");
    HWND inside = GetDlgItem(dialog, ID_LOUD);
    RECT rect;
    GetWindowRect(inside, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(dialog, &corner);
    // The check box's square is taken as 13 pixels high and centred in the control: in one 23
    // pixels high it starts 5 below the top. Four pixels further in both directions lie inside the
    // square.
    int boxTop = corner.y + (rect.bottom - rect.top - 13) / 2;
    // Lets the painting reach the screen before the picture is taken.
    PumpFor(200);
    robot::Rgb inner = robot::pixel(robot::capture(x), corner.x + 4, boxTop + 4);
    EXPECT_EQ(inner.r, 255) << "the check box's white square, not the group box's face";
    // The second half of the check: a group box lying on top would take the click, and the box
    // would stay unchecked.
    robot::click(robot::findChild(x, "Inside"));
    EXPECT_TRUE(PumpUntil([&] { return IsDlgButtonChecked(dialog, ID_LOUD) == BST_CHECKED; }));
    DestroyWindow(dialog);
}

}   // namespace
