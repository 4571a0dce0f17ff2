// The image programs' file choosers: the dialog record each kind is set up with,
// and what ChooseFile hands on (or keeps) after the dialog.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "frame/file_chooser.h"
#include "robot.h"

namespace {

// The list is strings laid end to end, closed by an empty one. Each step skips a string and its
// terminator, so "a\0b\0\0" gives {"a", "b"}, and a list that starts with a zero byte gives
// nothing.
std::vector<std::string> FilterEntries(const char* list) {
    std::vector<std::string> entries;
    for (; *list; list += strlen(list) + 1) entries.push_back(list);
    return entries;
}

TEST(FileChooser, EachKindIsSetUpWithItsFiltersDefaultNameAndExtension) {
    char target[CHOOSER_PATH_LENGTH] = "unchanged";
    struct Case {
        FileKind kind;
        const char* defaultName;
        std::vector<std::string> filters;
        const char* extension;
    } cases[] = {
        {FILE_KIND_STL, "kx10.stl", {"STL-Dateien (*.STL)", "*.stl", "Alle Dateien (*.*)", "*.*"}, "stl"},
        {FILE_KIND_BMP, "KX11.bmp", {"BMP-Dateien (*.BMP)", "*.bmp", "Alle Dateien (*.*)", "*.*"}, "bmp"},
    };
    for (const Case& c : cases) {
        FileChooserRecord chooser = {c.kind, c.defaultName, target, {}, {}, {}, {}};
        HWND owner = HWND(uintptr_t(0x1234));
        SetUpFileChooser(&chooser, owner);
        const OPENFILENAMEA& record = chooser.dialog;
        EXPECT_EQ(record.lStructSize, OPENFILENAME_SIZE_VERSION_400A);
        EXPECT_EQ(record.hwndOwner, owner);
        EXPECT_EQ(FilterEntries(record.lpstrFilter), c.filters);
        EXPECT_EQ(record.nFilterIndex, 0u);
        EXPECT_EQ(record.nMaxFile, 260u);
        EXPECT_EQ(record.nMaxFileTitle, 260u);
        EXPECT_STREQ(record.lpstrDefExt, c.extension);
        EXPECT_EQ(record.Flags, 0u);
        EXPECT_EQ(record.lpstrInitialDir, nullptr);
        EXPECT_EQ(record.lpstrTitle, nullptr);
        EXPECT_STREQ(chooser.file, c.defaultName);
        EXPECT_STREQ(target, "unchanged") << "setting up copies nothing to the target";
    }
}

// Once the dialog has the keyboard, a thread timer inside its loop types the
// text, a few characters on each tick, so that the dialog takes them as a user
// types them; then it gives the keys. A dialog that has not taken the keyboard,
// or not ended after the keys, by the deadline is closed, and the test fails
// naming what it waited for.
std::string textToType;
size_t typedCount = 0;
std::function<void()> keys;
bool keysGiven = false;
DWORD keysDeadline = 0;
std::string waitedFor;
void CALLBACK GiveKeys(HWND, UINT, UINT_PTR, DWORD) {
    if (int(GetTickCount() - keysDeadline) > 0) {
        if (waitedFor.empty())
            waitedFor = keysGiven ? "the dialog to end after its keys" : "the dialog to take the keyboard";
        if (HWND active = GetActiveWindow()) PostMessageA(active, WM_CLOSE, 0, 0);
        return;
    }
    if (keysGiven || robot::windowText(robot::focusedWindow()) != "Oeffnen") return;
    if (typedCount < textToType.size()) {
        std::string chunk = textToType.substr(typedCount, 20);
        typedCount += chunk.size();
        robot::typeText(chunk);
        return;
    }
    keysGiven = true;
    keys();
}

int ChooseWithKeys(FileChooserRecord* chooser, std::function<void()> give, const std::string& typing = "") {
    keys = std::move(give);
    keysGiven = false;
    waitedFor.clear();
    keysDeadline = GetTickCount() + DWORD(robot::deadline().count());
    textToType = typing;
    typedCount = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 20, GiveKeys);
    int result = ChooseFile(chooser, nullptr);
    KillTimer(nullptr, timer);
    EXPECT_EQ(waitedFor, "") << "timed out after " << robot::deadline().count() / 1000 << " s waiting for it";
    return result;
}

TEST(FileChooser, ConfirmedPathGoesToTheTargetAndCancelKeepsIt) {
    robot::TempFolder folder("chooser-test");
    std::string typed = folder.file("model");
    fclose(fopen((typed + ".stl").c_str(), "w"));   // an existing file: no create prompt
    char target[CHOOSER_PATH_LENGTH] = "kx9.stl";
    FileChooserRecord chooser = {FILE_KIND_STL, "kx9.stl", target, {}, {}, {}, {}};
    SetUpFileChooser(&chooser, nullptr);

    ASSERT_EQ(ChooseWithKeys(&chooser, [&] { robot::typeText(typed + "\n"); }), 1);
    EXPECT_EQ(std::string(target), typed + ".stl");
    EXPECT_EQ(chooser.dialog.Flags, DWORD(OFN_CREATEPROMPT));

    EXPECT_EQ(ChooseWithKeys(&chooser, [] { robot::key(XK_Escape); }), 0);
    EXPECT_EQ(std::string(target), typed + ".stl") << "a cancelled dialog leaves the target";
    EXPECT_EQ(std::string(chooser.file), typed + ".stl") << "and the field's last choice";
}

TEST(FileChooser, AFailedCallLeavesTheLastConfirmedPathForTheNextDialog) {
    robot::TempFolder folder("chooser-test");
    std::string chosen = folder.file("model.stl");
    fclose(fopen(chosen.c_str(), "w"));
    // An existing file whose path is longer than the buffer: the dialog fails
    // with the length it needs in the buffer's first two bytes.
    std::string deep = folder.path();
    for (int level = 0; level < 3; ++level) {
        deep += "/" + std::string(100, char('a' + level));
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    std::string tooLong = deep + "/model.stl";
    fclose(fopen(tooLong.c_str(), "w"));
    char target[CHOOSER_PATH_LENGTH] = "kx9.stl";
    FileChooserRecord chooser = {FILE_KIND_STL, "kx9.stl", target, {}, {}, {}, {}};
    SetUpFileChooser(&chooser, nullptr);

    auto enter = [] { robot::key(XK_Return); };
    EXPECT_EQ(ChooseWithKeys(&chooser, enter, tooLong), 0);
    EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_BUFFERTOOSMALL));
    EXPECT_STREQ(chooser.file, "kx9.stl") << "the default name before anything was confirmed";
    ASSERT_EQ(ChooseWithKeys(&chooser, [&] { robot::typeText(chosen + "\n"); }), 1);
    EXPECT_EQ(ChooseWithKeys(&chooser, enter, tooLong), 0);
    EXPECT_EQ(std::string(chooser.file), chosen) << "the last confirmed path";
    EXPECT_EQ(std::string(target), chosen);
}

}   // namespace
