// The open-file dialog driven as a user drives it: names typed into its field,
// folders entered and files chosen in its list with the mouse and the keyboard,
// Cancel, the create prompt, and the limits of the caller's record.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstring>
#include <dirent.h>
#include <fstream>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "internal.h"
#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// The captions tell the two dialogs apart, and BoxShows expects a message box over a dialog to
// carry the same caption as the dialog itself.
const char TITLE[] = "Oeffnen";
const char SAVE_TITLE[] = "Speichern unter";
const char* dialogTitle = TITLE;   // of the dialog the running script drives
// ID_NAME also tells the dialog from a box over it: OpenDialog wants a control with this id in the
// active window, BoxShows wants none.
const int ID_FOLDER = 1088, ID_LIST = 1120, ID_NAME = 1152, ID_TYPES = 1136;
// Pairs of a name and a pattern, each ended by a zero. The literal's own terminator, after the
// last written one, is the empty string that ends the list.
const char STL_FILTER[] = "STL-Dateien (*.STL)\0*.stl\0Alle Dateien (*.*)\0*.*\0";

// Steps run one per tick of a thread timer while the dialog's loop runs; each
// returns true when it is done. None may block, or the dialog could not answer.
std::vector<std::function<bool()>> steps;
// Index of the step to run next. It equals steps.size() once the script is through, and is set one
// beyond that after a failure, so that Run can tell the two apart.
size_t nextStep = 0;
// Carries the failure's text out of the timer callback to Run, which reports it once the dialog
// has returned.
std::string stepFailure;

// One deadline for the whole script, as a tick count; it is not renewed from step to step.
DWORD stepDeadline = 0;

// Steps that are done follow each other within one tick; the first that returns false ends the
// tick and is tried again on the next. Exceptions are caught here, as they must not travel through
// the dialog's message loop that called the timer procedure.
void CALLBACK RunSteps(HWND, UINT, UINT_PTR, DWORD) {
    try {
        while (nextStep < steps.size() && steps[nextStep]()) ++nextStep;
        // The unsigned difference read as signed stays right when the tick count wraps: with a
        // deadline of 0xFFFFFFF0 and a count of 0x10 it is 32, so the time is up.
        if (nextStep < steps.size() && int(GetTickCount() - stepDeadline) > 0)
            throw robot::Failure("step " + std::to_string(nextStep) + " did not happen in time");
    } catch (const std::exception& failure) {
        stepFailure = failure.what();
        // One past the end stops both conditions above on later ticks, and makes Run's comparison
        // with steps.size() fail.
        nextStep = steps.size() + 1;
        // Nothing else would end the dialog (or a box over it).
        if (HWND active = GetActiveWindow()) PostMessageA(active, WM_CLOSE, 0, 0);
    }
}

// The open dialog, once it shows and has the keyboard.
HWND OpenDialog() {
    // Two views have to agree: the active window has the name field, and the window the robot
    // finds focused bears the dialog's caption. Only then do typed keys arrive in the dialog.
    HWND active = GetActiveWindow();
    if (!active || !GetDlgItem(active, ID_NAME)) return nullptr;
    return robot::windowText(robot::focusedWindow()) == dialogTitle ? active : nullptr;
}

// The buffer starts empty, so a control that is not there gives "" instead of stray bytes; a
// longer text is cut to 1023 characters.
std::string TextOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Both look their control up through the active window on each call, so a condition may ask them
// again and again while windows come and go.
std::string Field() { return TextOf(GetDlgItem(GetActiveWindow(), ID_NAME)); }
std::string FolderShown() { return TextOf(GetDlgItem(GetActiveWindow(), ID_FOLDER)); }

// Serves the file list and the types list alike, since both answer the list box messages. A failed
// LB_GETCOUNT gives -1, and the result is then empty.
std::vector<std::string> Items(int id) {
    HWND list = GetDlgItem(GetActiveWindow(), id);
    std::vector<std::string> items;
    int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXT is not told the buffer's size, so the array has to hold the longest item the
        // tests can put in a list.
        char text[512];
        SendMessageA(list, LB_GETTEXT, i, LPARAM(text));
        items.push_back(text);
    }
    return items;
}

// Leads from a window handle to the X window the robot clicks on. The handle has to be one winx
// knows, because the result of the lookup is used unchecked.
robot::Window XWindowOf(HWND window) { return winx::LookUpWindow(window)->xwindow; }

// First in the scripts, so that nothing is typed or clicked before the dialog can take it.
std::function<bool()> Ready() {
    return [] { return OpenDialog() != nullptr; };
}
// Hands the condition back unchanged and only makes scripts easier to read; the waiting comes from
// RunSteps, which asks again on each tick while the answer is false.
std::function<bool()> Until(std::function<bool()> condition) { return condition; }
// Always reports itself done, so the action runs once. An action that cannot do its work throws,
// and RunSteps turns that into the script's failure.
std::function<bool()> Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}
// The text is copied into the step, which runs long after the argument is gone. Scripts end it
// with "\n" where Enter is to follow at once.
std::function<bool()> Type(const std::string& text) {
    return Do([text] { robot::typeText(text); });
}
std::function<bool()> Key(robot::KeySym keysym) {
    return Do([keysym] { robot::key(keysym); });
}

// A press on the middle of an item of the big list, once or twice in a row.
void ClickItem(const std::string& item, int times) {
    // With `times` 0 nothing is clicked, and the call only checks that the item is listed, failing
    // the script if not.
    HWND list = GetDlgItem(GetActiveWindow(), ID_LIST);
    std::vector<std::string> items = Items(ID_LIST);
    auto at = std::find(items.begin(), items.end(), item);
    if (at == items.end()) throw robot::Failure("no item \"" + item + "\" in the list");
    // Clicks count from the top of the visible part, so the index is made relative to the first
    // item shown. With items 16 high and the list unscrolled, index 2 is clicked at y = 2 + 32 + 8
    // = 42. The list is not scrolled to bring an item into view.
    int index = int(at - items.begin()) - int(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    int height = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    for (int i = 0; i < times; ++i) robot::clickAt(XWindowOf(list), 40, 2 + index * height + height / 2);
}
// Both presses are sent within one step, so no timer tick can come between them and stretch the
// pair beyond a double click.
std::function<bool()> DoubleClick(const std::string& item) {
    return Do([item] { ClickItem(item, 2); });
}

// A message box over the dialog, found by its caption and text.
bool BoxShows(const std::string& text) {
    // A window with the name field is the dialog itself, so a box is not up yet, or is gone again.
    HWND active = GetActiveWindow();
    if (!active || GetDlgItem(active, ID_NAME)) return false;
    // The box's message is the text of its control with id 0xFFFF; the access warning test reads
    // it the same way.
    for (int id : {0xFFFF}) {
        HWND label = GetDlgItem(active, id);
        if (label && TextOf(label) == text && TextOf(active) == dialogTitle) return true;
    }
    return false;
}
// The button is searched by its caption in whatever window is active when the step runs, so it
// serves the dialog's own buttons as well as those of a box.
std::function<bool()> Answer(const char* button) {
    return Do([button] { robot::click(robot::findChild(XWindowOf(GetActiveWindow()), button)); });
}

// While it lives, the calling thread is held to permission bits even as root:
// it lays down the capabilities that override them, from its effective set
// only, so that they are taken up again at the end. Capabilities belong to a
// thread, and the dialog runs on this one.
class HeldToPermissionBits {
public:
    HeldToPermissionBits() {
        // Without the saved sets nothing is changed, and `held` stays false, so that the
        // destructor does not write back zeros.
        if (syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        // Both capabilities have numbers below 32 and so lie in the first word. The permitted set
        // is left as it was; without it the thread could not raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered[1].effective = saved[1].effective;
        held = syscall(SYS_capset, &header, lowered) == 0;
    }
    // Restores only what was really lowered. Leaving the scope on any path, a skip included, gives
    // the thread its capabilities back.
    ~HeldToPermissionBits() {
        if (held) syscall(SYS_capset, &header, saved);
    }
    // A copy would restore the capabilities when it died, while the original still counts on their
    // being down.
    HeldToPermissionBits(const HeldToPermissionBits&) = delete;
    HeldToPermissionBits& operator=(const HeldToPermissionBits&) = delete;

private:
    // Version 3 of the interface passes 64 capability bits in two data structures, hence the
    // arrays of two. The 0 is the process id, which stands for the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
    bool held = false;
};

// Actually opening the folder shows whether the permission bits bind this thread. The tests ask it
// after HeldToPermissionBits, and skip if a folder with mode 0 still opens.
bool CanOpenFolder(const std::string& path) {
    DIR* directory = opendir(path.c_str());
    if (directory) closedir(directory);
    return directory != nullptr;
}

// Each test runs with its own temporary folder as the current one. The record starts with a bare
// file name and no initial folder, so the dialog opens there, and results are compared with paths
// below folder.path().
class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        received.clear();
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        // Kept before the chdir so that TearDown can go back; TearDown runs before the members are
        // destroyed, so the process has left the folder by the time `folder` goes.
        previousFolder = buffer;
        ASSERT_EQ(chdir(folder.path().c_str()), 0);
        // Both buffers are zeroed to the end, as the Cancel test compares all bytes of `file` and
        // not just the string.
        memset(file, 0, sizeof file);
        memset(title, 0, sizeof title);
        strcpy(file, "kx9.stl");
        request = OPENFILENAMEA{};
        request.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
        request.lpstrFilter = STL_FILTER;
        request.lpstrFile = file;
        request.nMaxFile = sizeof file;
        request.lpstrFileTitle = title;
        request.nMaxFileTitle = sizeof title;
        request.lpstrDefExt = "stl";
    }
    void TearDown() override { ASSERT_EQ(chdir(previousFolder.c_str()), 0); }

    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a dialog lists the folder.
    void Write(const std::string& name) { std::ofstream(folder.file(name)) << "solid x\n"; }
    void MakeFolder(const std::string& name) { ASSERT_EQ(mkdir(folder.file(name).c_str(), 0755), 0); }

    // The open-file dialog, or with `save` the save-file one.
    BOOL Run(std::vector<std::function<bool()>> script, bool save = false) {
        // The script's state has to be complete before the timer starts, since RunSteps reads it
        // on its first tick.
        steps = std::move(script);
        dialogTitle = save ? SAVE_TITLE : TITLE;
        nextStep = 0;
        stepFailure.clear();
        stepDeadline = GetTickCount() + DWORD(robot::deadline().count());
        UINT_PTR timer = SetTimer(nullptr, 0, 20, RunSteps);
        // Returns only when the dialog has ended; until then its message loop dispatches the timer
        // that runs the steps.
        BOOL result = save ? GetSaveFileNameA(&request) : GetOpenFileNameA(&request);
        KillTimer(nullptr, timer);
        EXPECT_EQ(stepFailure, "");
        // A dialog that closes too early leaves steps over, which would otherwise pass unnoticed
        // whenever its result happens to be the expected one. The last step still counts, as its
        // key or click is handled only after the step has returned.
        EXPECT_EQ(nextStep, steps.size()) << "the dialog ended before its script";
        return result;
    }

    robot::TempFolder folder{"filedlg-test"};
    std::string previousFolder;
    // The record points into these two buffers, so what one dialog returns is what the next one
    // starts with. Tests that run several dialogs therefore mostly put a start name back first.
    char file[260];
    char title[260];
    OPENFILENAMEA request;
};

// A name that has an extension keeps it, in its own case; without a default extension none is
// added; and of a longer default only three characters are used, so "bmpx" gives "long.bmp".
TEST_F(FileDialogTest, TypedNameWithoutExtensionGetsTheDefaultOne) {
    struct Case {
        const char* typed;
        const char* defaultExtension;
        const char* chosen;
    } cases[] = {
        {"model", "stl", "model.stl"}, {"picture", "bmp", "picture.bmp"}, {"scan.STL", "stl", "scan.STL"},
        {"plain", nullptr, "plain"},   {"long", "bmpx", "long.bmp"},
    };
    for (const Case& c : cases) {
        strcpy(file, "kx9.stl");
        request.lpstrDefExt = c.defaultExtension;
        // Waiting for the start name shows that the record's name reached the field. The typed
        // name then replaces it whole, instead of being added to it.
        ASSERT_TRUE(Run({Ready(), Until([] { return Field() == "kx9.stl"; }), Type(c.typed), Key(XK_Return)}))
            << c.typed;
        std::string expected = folder.path() + "/" + c.chosen;
        EXPECT_EQ(std::string(file), expected) << c.typed;
        EXPECT_STREQ(title, c.chosen) << c.typed;
        EXPECT_EQ(request.nFileOffset, folder.path().size() + 1) << c.typed;
        const char* dot = strrchr(c.chosen, '.');
        // Both offsets count from the start of the path. In "/tmp/x/model.stl" the name starts at
        // 7, its dot is 5 further on, and the extension starts at 7 + 5 + 1 = 13. A name without a
        // dot gives 0.
        EXPECT_EQ(request.nFileExtension, dot ? request.nFileOffset + (dot - c.chosen) + 1 : 0) << c.typed;
    }
}

TEST_F(FileDialogTest, EntersSubFolderAndReturnsFullPathOfFileChosenThere) {
    MakeFolder("sub");
    std::ofstream(folder.file("sub/part.stl")) << "solid part\n";
    std::string sub = folder.path() + "/sub";
    // After entering the folder the scripts wait for the folder line to change, or the next name
    // would still go to the old folder. In the keyboard case the outer folder lists only "[..]"
    // and "[sub]", so two Downs reach "[sub]".
    struct Case {
        const char* how;
        std::vector<std::function<bool()>> script;
    } cases[] = {
        {"double-clicks",
         {Ready(), DoubleClick("[sub]"), Until([sub] { return FolderShown() == sub; }), DoubleClick("part.stl")}},
        {"typed names", {Ready(), Type("sub\n"), Until([sub] { return FolderShown() == sub; }), Type("part\n")}},
        {"arrows and Enter in the list, then a click and Open",
         {Ready(), Key(XK_Tab), Until([] { return Items(ID_LIST).size() == 2; }), Key(XK_Down), Key(XK_Down),
          Key(XK_Return), Until([sub] { return FolderShown() == sub; }), Do([] { ClickItem("part.stl", 1); }),
          Until([] { return Field() == "part.stl"; }),
          Do([] { robot::click(robot::findChild(XWindowOf(GetActiveWindow()), "Oeffnen")); })}},
    };
    for (Case& c : cases) {
        strcpy(file, "kx9.stl");
        ASSERT_TRUE(Run(c.script)) << c.how;
        EXPECT_EQ(std::string(file), sub + "/part.stl") << c.how;
        EXPECT_STREQ(title, "part.stl") << c.how;
    }
}

// A name on disk in UTF-8 is listed in Windows-1252, and typing it on a German
// keyboard (in another case, as Windows matches names) or choosing it in the
// list hands back the bytes on disk, which the program's fopen opens.
TEST_F(FileDialogTest, Utf8NamesAreShownInWindows1252AndChosenAsOnDisk) {
    robot::KeyboardLayout german("de");
    // The letter is the two bytes C3 BC in UTF-8 and the single byte FC in Windows-1252. Each
    // escape ends before the "r", which is no hexadecimal digit.
    const std::string onDisk = "W\xC3\xBCrfel.stl", shown = "W\xFCrfel.stl";
    Write(onDisk);
    auto listed = [shown] {
        std::vector<std::string> items = Items(ID_LIST);
        return std::find(items.begin(), items.end(), shown) != items.end();
    };
    // The robot is given UTF-8 to type, while DoubleClick compares with the list's items and so
    // needs the Windows-1252 form. Both ways have to end in the name as it is on disk.
    struct Case {
        const char* how;
        std::vector<std::function<bool()>> script;
    } cases[] = {
        {"typed", {Ready(), Until(listed), Type("w\xC3\xBCrfel.stl\n")}},
        {"double-clicked", {Ready(), Until(listed), DoubleClick(shown)}},
    };
    for (Case& c : cases) {
        strcpy(file, "kx9.stl");
        ASSERT_TRUE(Run(c.script)) << c.how;
        EXPECT_EQ(std::string(file), folder.path() + "/" + onDisk) << c.how;
        // Comparing strings shows the bytes are right; opening the file shows that they also reach
        // it without further conversion.
        FILE* opened = fopen(file, "r");
        EXPECT_NE(opened, nullptr) << c.how << ": the program's fopen opens the name handed back";
        if (opened) fclose(opened);
    }
}

TEST_F(FileDialogTest, CancelReturnsZeroAndChangesNothing) {
    struct Case {
        const char* how;
        std::function<bool()> cancel;
    } cases[] = {
        {"Abbrechen", Answer("Abbrechen")},
        {"Esc", Key(XK_Escape)},
        {"close request", Do([] { robot::requestClose(XWindowOf(GetActiveWindow())); })},
    };
    for (Case& c : cases) {
        // Both the buffer and the record are kept whole, so a change in a field no other check
        // looks at is noticed too.
        char before[sizeof file];
        memcpy(before, file, sizeof file);
        OPENFILENAMEA recordBefore = request;
        // Another name is typed first, so that there is something in the field that cancelling
        // must not hand over.
        EXPECT_FALSE(Run({Ready(), Type("other"), c.cancel})) << c.how;
        EXPECT_EQ(memcmp(before, file, sizeof file), 0) << c.how << ": lpstrFile changed";
        EXPECT_EQ(memcmp(&recordBefore, &request, sizeof request), 0) << c.how << ": the record changed";
        // Zero tells a cancelled dialog from one that failed, as both return FALSE.
        EXPECT_EQ(CommDlgExtendedError(), 0u) << c.how;
    }
}

TEST_F(FileDialogTest, CreatePromptAsksForMissingFileAndNeinKeepsDialogOpen) {
    request.Flags = OFN_CREATEPROMPT;
    Write("there.stl");
    // The question names the file with the default extension already added, though only "missing"
    // is typed, and leaves out its folder.
    const std::string question = "missing.stl\nDiese Datei existiert nicht.\nSoll sie erstellt werden?";
    bool openAfterNein = false;
    // After "Nein" the name stays in the field, with or without the extension, so Enter alone
    // brings the question again; "Ja" then ends the dialog with the missing file's path.
    ASSERT_TRUE(Run({Ready(), Type("missing\n"), Until([&] { return BoxShows(question); }), Answer("Nein"),
                     Until([&] { return OpenDialog() != nullptr; }), Do([&] { openAfterNein = true; }),
                     Until([] { return Field() == "missing.stl" || Field() == "missing"; }), Key(XK_Return),
                     Until([&] { return BoxShows(question); }), Answer("Ja")}));
    EXPECT_TRUE(openAfterNein);
    EXPECT_EQ(std::string(file), folder.path() + "/missing.stl");
    // An existing file needs no question.
    ASSERT_TRUE(Run({Ready(), Type("there\n")}));
    EXPECT_EQ(std::string(file), folder.path() + "/there.stl");
}

TEST_F(FileDialogTest, SaveDialogAsksBeforeOverwritingAndAddsTheExtension) {
    request.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    Write("there.stl");
    const std::string question = "there.stl ist bereits vorhanden.\nMoechten Sie sie ersetzen?";
    // The button's caption has to be read while the dialog is open, as its controls are gone when
    // Run returns.
    std::string button;
    ASSERT_TRUE(
        Run({Ready(), Do([&] { button = TextOf(GetDlgItem(GetActiveWindow(), IDOK)); }), Type("there\n"),
             Until([&] { return BoxShows(question); }), Answer("Nein"), Until([&] { return OpenDialog() != nullptr; }),
             Key(XK_Return), Until([&] { return BoxShows(question); }), Answer("Ja")},
            true));
    EXPECT_EQ(button, "Speichern");
    EXPECT_EQ(std::string(file), folder.path() + "/there.stl");
    // The record went in with 0, and comes back with the first filter, counted from 1.
    EXPECT_EQ(request.nFilterIndex, 1u);
    // A new name needs no question, and the dialog makes no file.
    ASSERT_TRUE(Run({Ready(), Type("new\n")}, true));
    EXPECT_EQ(std::string(file), folder.path() + "/new.stl");
    EXPECT_NE(access(file, F_OK), 0);
    // Without the flag an existing file is taken as it is.
    request.Flags = 0;
    ASSERT_TRUE(Run({Ready(), Type("there\n")}, true));
    EXPECT_EQ(std::string(file), folder.path() + "/there.stl");
    // A folder that is not there is no place to save.
    const std::string missing = "x.stl\nDer Pfad existiert nicht.\nUeberpruefen Sie den Pfad.";
    // The flags are 0 by now, so the missing folder is refused even without OFN_PATHMUSTEXIST.
    // After the box the dialog is open again, and Escape ends it as an ordinary cancel.
    EXPECT_FALSE(Run({Ready(), Type("nowhere/x\n"), Until([&] { return BoxShows(missing); }), Answer("OK"),
                      Until([&] { return OpenDialog() != nullptr; }), Key(XK_Escape)},
                     true));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, ListShowsFoldersThenMatchingFilesSortedWithoutRegardToCase) {
    // The names mix cases so that the order tells: sorted by bytes, "Z.Stl" would come before
    // "a.stl". They also show that "*.stl" matches in any case, and that a name starting with a
    // dot stays out even under "*.*".
    for (const char* name : {"b.STL", "a.stl", "Z.Stl", "c.bmp", "notes.txt", ".hidden.stl"}) Write(name);
    MakeFolder("sub");
    MakeFolder("Alpha");
    std::vector<std::string> stlItems, allItems, types;
    EXPECT_FALSE(Run({Ready(), Do([&] {
                          stlItems = Items(ID_LIST);
                          types = Items(ID_TYPES);
                          ClickItem("a.stl", 0);
                          HWND list = GetDlgItem(GetActiveWindow(), ID_TYPES);
                          // One item height plus half of another is the middle of the second
                          // entry, the filter for all files. The list is filled anew only after
                          // the click is handled, hence the wait for it to grow.
                          int height = int(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
                          robot::clickAt(XWindowOf(list), 40, 2 + height + height / 2);
                      }),
                      Until([&] { return Items(ID_LIST).size() > stlItems.size(); }),
                      Do([&] { allItems = Items(ID_LIST); }), Key(XK_Escape)}));
    EXPECT_EQ(stlItems, (std::vector<std::string>{"[..]", "[Alpha]", "[sub]", "a.stl", "b.STL", "Z.Stl"}));
    EXPECT_EQ(allItems,
              (std::vector<std::string>{"[..]", "[Alpha]", "[sub]", "a.stl", "b.STL", "c.bmp", "notes.txt", "Z.Stl"}));
    EXPECT_EQ(types, (std::vector<std::string>{"STL-Dateien (*.STL)", "Alle Dateien (*.*)"}));
}

TEST_F(FileDialogTest, FolderThatCannotBeReadListsNothing) {
    Write("file.stl");
    // ListFolder is asked directly here: a missing folder and a plain file both give an empty
    // list, not an error.
    EXPECT_TRUE(winx::ListFolder(folder.file("gone"), "*.*").empty());
    EXPECT_TRUE(winx::ListFolder(folder.file("file.stl"), "*.*").empty()) << "a file is no folder";
    MakeFolder("locked");
    std::ofstream(folder.file("locked/inside.stl")) << "x";
    std::string locked = folder.file("locked");
    chmod(locked.c_str(), 0);
    // Starts with an entry that no listing could give, so an empty result at the end proves that
    // the step has read the list.
    std::vector<std::string> items{"unread"};
    {
        // Root reads any folder unless held to the permission bits.
        HeldToPermissionBits heldBack;
        if (CanOpenFolder(locked)) {
            // The bits are put back before the skip leaves the function, so that the folder can be
            // cleared away.
            chmod(locked.c_str(), 0755);
            GTEST_SKIP() << "permissions do not keep this user out of a folder";
        }
        // Entering it shows an empty list instead of failing.
        EXPECT_FALSE(Run({Ready(), Type("locked\n"), Until([&] { return FolderShown() == locked; }),
                          Do([&] { items = Items(ID_LIST); }), Key(XK_Escape)}));
    }
    chmod(locked.c_str(), 0755);
    // Not even "[..]" is listed for such a folder.
    EXPECT_TRUE(items.empty());
}

TEST_F(FileDialogTest, NameInAFolderThatCannotBeReadOrSearchedGetsTheAccessWarning) {
    request.Flags = OFN_CREATEPROMPT;
    MakeFolder("locked");
    // Made while "locked" still has its usual mode, as nothing could be created in it later.
    MakeFolder("locked/sub");
    std::string locked = folder.file("locked");
    const std::string warning = "missing.stl\nAuf den Ordner kann nicht zugegriffen werden.\nZugriff verweigert.";
    // Read permission on a folder lets its names be listed, and execute permission lets paths
    // through it be followed. With 0444 the names can be read but nothing reached; with 0311 the
    // owner can reach a file by name but not list them. In the last case "sub" is open itself, but
    // the way to it is barred.
    const struct {
        const char* how;
        mode_t mode;
        const char* typed;
    } cases[] = {
        {"neither read nor searched", 0, "locked/missing\n"},
        {"read, not searched", 0444, "locked/missing\n"},
        {"searched, not read", 0311, "locked/missing\n"},
        {"below a folder that cannot be searched", 0, "locked/sub/missing\n"},
    };
    for (const auto& c : cases) {
        chmod(locked.c_str(), c.mode);
        {
            // Root reaches any folder unless held to the permission bits.
            HeldToPermissionBits heldBack;
            // Only mode 0 can show whether the thread is held to the bits: with 0444 the folder
            // opens for an ordinary user too.
            if (CanOpenFolder(locked) && c.mode == 0) {
                chmod(locked.c_str(), 0755);
                GTEST_SKIP() << "permissions do not keep this user out of a folder";
            }
            // Enter answers either box: OK to the warning, "Ja" to a question, which ends the dialog.
            std::string shown;
            // Declared outside the steps, because a later one waits for this very window to be
            // gone before it sends Escape to the dialog.
            HWND box = nullptr;
            EXPECT_FALSE(
                Run({Ready(), Type(c.typed), Until([&] {
                         box = GetActiveWindow();
                         shown = TextOf(GetDlgItem(box, 0xFFFF));
                         return !shown.empty();
                     }),
                     Key(XK_Return), Until([&] { return !IsWindow(box) && OpenDialog() != nullptr; }), Key(XK_Escape)}))
                << c.how;
            EXPECT_EQ(shown, warning) << c.how;
        }
        chmod(locked.c_str(), 0755);
    }
}

TEST_F(FileDialogTest, FullPathInRecordOpensItsFolder) {
    MakeFolder("sub");
    std::string sub = folder.path() + "/sub";
    // The path is taken apart: its folder decides what is listed, and only the last part appears
    // in the field.
    strcpy(file, (sub + "/start.stl").c_str());
    std::string shown, field;
    EXPECT_FALSE(Run({Ready(), Do([&] {
                          shown = FolderShown();
                          field = Field();
                      }),
                      Key(XK_Escape)}));
    EXPECT_EQ(shown, sub);
    EXPECT_EQ(field, "start.stl");
}

TEST_F(FileDialogTest, FieldEditsWithTheUsualKeys) {
    std::string after;
    EXPECT_FALSE(Run({Ready(), Type("abcd"), Key(XK_Left), Key(XK_Left), Key(XK_BackSpace), Key(XK_Home),
                      Key(XK_Delete), Key(XK_End), Type("x"), Key(XK_Left), Key(XK_Right), Type("y"),
                      Until([&] { return Field().size() == 4; }), Do([&] { after = Field(); }), Key(XK_Escape)}));
    // Two Lefts put the caret after "ab"; BackSpace leaves "acd", Home and Delete "cd", End and
    // "x" "cdx"; Left and Right cancel out, and "y" completes "cdxy".
    EXPECT_EQ(after, "cdxy");
}

// A selection, "cd" of "abcdef" made either way, then one key: the arrows and
// Home and End without Shift end the selection where Windows' edit control puts
// the caret, typed text replaces it, and the length limit counts the text that
// stays, without the selection replaced.
TEST_F(FileDialogTest, FieldKeysWithASelection) {
    const struct {
        const char* what;
        bool backwards;      // made with Shift+Left twice from "d": the caret at its start
        int limit;           // 0: the default
        robot::KeySym key;   // or typed text
        const char* typed;
        const char* text;   // what the field then holds
        DWORD start, end;   // and its selection
    } cases[] = {
        {"Left", false, 0, XK_Left, "", "abcdef", 2, 2},
        {"Right", false, 0, XK_Right, "", "abcdef", 4, 4},
        {"Left, caret at the start", true, 0, XK_Left, "", "abcdef", 2, 2},
        {"Right, caret at the start", true, 0, XK_Right, "", "abcdef", 4, 4},
        {"Home", false, 0, XK_Home, "", "abcdef", 0, 0},
        {"End", true, 0, XK_End, "", "abcdef", 6, 6},
        {"typing", false, 0, 0, "x", "abxef", 3, 3},
        {"typing at the limit", false, 6, 0, "xyz", "abxyef", 4, 4},
        {"Delete", true, 0, XK_Delete, "", "abef", 2, 2},
    };
    for (const auto& c : cases) {
        std::string text;
        // No case expects 99, so a selection that was never read cannot pass for a right one.
        DWORD start = 99, end = 99;
        auto field = [] { return GetDlgItem(GetActiveWindow(), ID_NAME); };
        std::vector<std::function<bool()>> script = {Ready(), Do([&] {
                                                         SetWindowTextA(field(), "abcdef");
                                                         SendMessageA(field(), EM_LIMITTEXT, c.limit, 0);
                                                         // For the backward case this sets only the caret, at
                                                         // 4, and the two Shift+Left below stretch the
                                                         // selection down to 2. Otherwise the message selects
                                                         // 2 to 4 at once, with the caret at the end.
                                                         SendMessageA(field(), EM_SETSEL, c.backwards ? 4 : 2, 4);
                                                     })};
        if (c.backwards) {
            script.push_back(Do([] { robot::key(XK_Left, robot::Shift); }));
            script.push_back(Do([] { robot::key(XK_Left, robot::Shift); }));
        }
        // EM_GETSEL gives the smaller position first whichever end the caret is at, so one
        // condition fits both directions. Without the wait, the key under test could meet an
        // unfinished selection.
        script.push_back(Until([&] {
            SendMessageA(field(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
            return start == 2 && end == 4;
        }));
        script.push_back(c.key ? Key(c.key) : Type(c.typed));
        // For typing at the limit: of six characters four stay, so two of "xyz" fit, and the field
        // holds "abxyef" with the caret at 2 + 2 = 4.
        script.push_back(Until([&] {
            text = Field();
            SendMessageA(field(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
            return text == c.text && start == c.start && end == c.end;
        }));
        script.push_back(Key(XK_Escape));
        EXPECT_FALSE(Run(script)) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(start, c.start) << c.what;
        EXPECT_EQ(end, c.end) << c.what;
    }
}

// nFilterIndex picks the filter shown first (0: the first) and on return tells
// the one in use, both counted from 1.
TEST_F(FileDialogTest, FilterIndexTellsTheFilterChosen) {
    Write("a.stl");
    // The record counts filters from 1, the list from 0: given 1 and clicked 1, the second filter
    // is in use and 2 comes back. Each case sets the index anew, as the dialog overwrites it.
    const struct {
        DWORD given;
        int clicked;   // the types list's item clicked, -1: none
        DWORD returned;
    } cases[] = {{0, -1, 1}, {1, -1, 1}, {2, -1, 2}, {1, 1, 2}, {2, 0, 1}};
    for (const auto& c : cases) {
        strcpy(file, "a.stl");
        request.nFilterIndex = c.given;
        int shown = -1;
        auto types = [] { return GetDlgItem(GetActiveWindow(), ID_TYPES); };
        std::vector<std::function<bool()>> script = {
            Ready(), Do([&] { shown = int(SendMessageA(types(), LB_GETCURSEL, 0, 0)); })};
        if (c.clicked >= 0) {
            script.push_back(Do([&] {
                int height = int(SendMessageA(types(), LB_GETITEMHEIGHT, 0, 0));
                robot::clickAt(XWindowOf(types()), 40, 2 + c.clicked * height + height / 2);
            }));
            // The button is pressed only once the list has taken the click, so that the filter in
            // use is the one clicked.
            script.push_back(Until([&] { return SendMessageA(types(), LB_GETCURSEL, 0, 0) == c.clicked; }));
        }
        script.push_back(Answer("Oeffnen"));
        EXPECT_TRUE(Run(script)) << "given " << c.given << ", clicked " << c.clicked;
        EXPECT_EQ(shown, c.given ? int(c.given) - 1 : 0) << "given " << c.given;
        EXPECT_EQ(request.nFilterIndex, c.returned) << "given " << c.given << ", clicked " << c.clicked;
        EXPECT_EQ(std::string(file), folder.file("a.stl"));
    }
}

TEST_F(FileDialogTest, WheelScrollsTheList) {
    // Numbers from 100 keep all names equally long, and 40 of them are more than the list can
    // show, so it has room to scroll.
    for (int i = 0; i < 40; ++i) Write("file" + std::to_string(100 + i) + ".stl");
    int top = -1;
    EXPECT_FALSE(Run({Ready(), Do([] {
                          HWND list = GetDlgItem(GetActiveWindow(), ID_LIST);
                          robot::clickAt(XWindowOf(list), 40, 40, robot::WheelDown);
                      }),
                      Until([&] {
                          top = int(SendMessageA(GetDlgItem(GetActiveWindow(), ID_LIST), LB_GETTOPINDEX, 0, 0));
                          return top > 0;
                      }),
                      Key(XK_Escape)}));
    // One turn of the wheel by a notch moves the list by three items.
    EXPECT_EQ(top, 3);
}

TEST_F(FileDialogTest, OwnerIsDisabledWhileOpenAndPaintsGoOnBehind) {
    HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 500, 400);
    ShowAndSettle(owner);
    request.hwndOwner = owner;
    bool enabledWhileOpen = true;
    int paintsAtOpen = 0;
    EXPECT_FALSE(Run({Ready(), Do([&] {
                          enabledWhileOpen = IsWindowEnabled(owner);
                          // Counted before the area is made invalid, so a higher count later can
                          // only come from a paint handled while the dialog's own loop is running.
                          paintsAtOpen = CountOf(owner, WM_PAINT);
                          InvalidateRect(owner, nullptr, FALSE);
                      }),
                      Until([&] { return CountOf(owner, WM_PAINT) > paintsAtOpen; }), Key(XK_Escape)}));
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner) << "the owner is active again";
    DestroyWindow(owner);
}

TEST_F(FileDialogTest, RecordSizeAndBufferLimitsAreChecked) {
    struct SizeCase {
        DWORD size;
        bool shows;
    } sizes[] = {{0, false},
                 {76, false},
                 {OPENFILENAME_SIZE_VERSION_400A, true},
                 {sizeof(OPENFILENAMEA), true},
                 {sizeof(OPENFILENAMEA) + 1, false}};
    for (const SizeCase& c : sizes) {
        request.lStructSize = c.size;
        if (c.shows) {
            EXPECT_FALSE(Run({Ready(), Key(XK_Escape)})) << c.size;
            EXPECT_EQ(CommDlgExtendedError(), 0u) << c.size;
        } else {
            // Called without a script, since a refused record opens no dialog, and so there is no
            // loop to run steps in.
            EXPECT_FALSE(GetOpenFileNameA(&request)) << c.size;
            EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE)) << c.size;
        }
    }
    // The loop above ends with a size that is refused, which would hide the buffer check below.
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    // "<folder>/abc.stl" needs its length plus the terminating zero.
    DWORD needed = DWORD(folder.path().size() + strlen("/abc.stl") + 1);
    struct LimitCase {
        DWORD maxFile;
        BOOL result;
    } limits[] = {{needed, TRUE}, {needed - 1, FALSE}};
    for (const LimitCase& c : limits) {
        // Cleared so that the size read back below cannot be left over from the dialog before.
        memset(file, 0, sizeof file);
        request.nMaxFile = c.maxFile;
        EXPECT_EQ(Run({Ready(), Type("abc\n")}), c.result) << c.maxFile;
        if (c.result) {
            EXPECT_EQ(std::string(file), folder.path() + "/abc.stl");
        } else {
            EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_BUFFERTOOSMALL));
            // The bytes are copied out because a char array need not be aligned for a WORD. With
            // the folder "/tmp/x" the size needed is 6 + 8 + 1 = 15; a limit of 14 fails, and 15
            // is reported.
            WORD reported;
            memcpy(&reported, file, sizeof reported);
            EXPECT_EQ(reported, needed) << "the first two bytes tell the size needed";
        }
    }
}

}   // namespace
