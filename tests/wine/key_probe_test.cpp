// The keyboard as Windows reports it: key_probe, built for winx and with
// MinGW, gets the same keys typed under winx and under Wine, on the US and
// the German layout, and the two logs of its key messages must agree line by
// line (virtual keys, scan codes, the extended and Alt bits, characters, the
// system commands keys lead to).
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <fstream>
#include <sstream>

#include "robot.h"

namespace {

using namespace robot;

struct Stroke {
    KeySym keysym;
    unsigned modifiers = NoModifier;
};

// Keys every layout has, with the modifiers users hold with them.
const std::vector<Stroke> COMMON_KEYS = {
    {XK_a},
    {XK_a, Shift},
    {XK_7},
    {XK_Return},
    {XK_Return, Control},
    {XK_BackSpace},
    {XK_Tab},
    {XK_Escape},
    {XK_space},
    {XK_Delete},
    {XK_Insert},
    {XK_Home},
    {XK_End},
    {XK_Prior},
    {XK_Next},
    {XK_Left},
    {XK_Up},
    {XK_Right},
    {XK_Down},
    {XK_F2},
    {XK_a, Control},
    {XK_a, Control | Alt},
    {XK_x, Alt},
    {XK_Alt_L},
    {XK_F10},
    {XK_Control_R},
    {XK_Shift_R},
    // The keypad with NumLock off, then on, then off again.
    {XK_KP_End},
    {XK_KP_Up},
    {XK_KP_Begin},
    {XK_KP_Delete},
    {XK_Num_Lock},
    {XK_KP_1},
    {XK_KP_8},
    {XK_KP_5},
    {XK_Num_Lock},
    {XK_KP_Enter},
    {XK_KP_Divide},
    {XK_KP_Multiply},
    {XK_KP_Subtract},
    {XK_KP_Add},
};

const std::vector<Stroke> US_KEYS = {
    {XK_semicolon},  {XK_equal},
    {XK_comma},      {XK_minus},
    {XK_period},     {XK_slash},
    {XK_grave},      {XK_bracketleft},
    {XK_backslash},  {XK_bracketright},
    {XK_apostrophe}, {XK_less},
    {XK_z},          {XK_y},
    {XK_colon},      {XK_bracketleft, Control},
};

// Wine departs from Windows' German layout in the virtual keys of ü + # ö ß -
// (it gives them those of the US keys in their places), in dead keys and in
// AltGr (under Xvfb it composes through its X input method and takes AltGr
// for an unknown key): those are checked against Windows' German layout in
// winx's own input tests.
const std::vector<Stroke> GERMAN_KEYS = {
    {XK_adiaeresis}, {XK_Adiaeresis}, {XK_less}, {XK_greater}, {XK_comma},
    {XK_period},     {XK_z},          {XK_y},    {XK_section}, {XK_quotedbl},
};

// What the probe logged, once its log shows the release of the last key.
std::string probeLog(Process& process, const TempFolder& folder, const std::vector<Stroke>& strokes) {
    Window window = waitWindow("key probe", &process);
    focus(window);
    waitFocus(window);
    for (const Stroke& stroke : strokes) key(stroke.keysym, stroke.modifiers);
    // F12 marks the end.
    key(XK_F12);
    std::string log;
    waitUntil("the probe to log the release of F12", [&] {
        std::ifstream in(folder.file("key_probe.log"));
        std::ostringstream text;
        text << in.rdbuf();
        log = text.str();
        return log.find("WM_KEYUP 0x7b") != std::string::npos;
    });
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    return log;
}

std::string winxLog(const std::vector<Stroke>& strokes) {
    TempFolder folder("key-probe-winx");
    Process process = launch(KX_KEY_PROBE, folder.path());
    return probeLog(process, folder, strokes);
}

std::string wineLog(const std::vector<Stroke>& strokes) {
    TempFolder folder("key-probe-wine");
    Process process = launch(KX_WINE_SCRIPT, folder.path(), {}, {KX_WINE_PREFIX, "run", KX_KEY_PROBE_EXE});
    return probeLog(process, folder, strokes);
}

std::vector<Stroke> join(const std::vector<Stroke>& a, const std::vector<Stroke>& b) {
    std::vector<Stroke> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Both logs go to the test output folder, for a look at what differs.
void compareLogs(const std::string& layoutName, const std::vector<Stroke>& strokes) {
    KeyboardLayout layout(layoutName);
    std::string winx = winxLog(strokes), wine = wineLog(strokes);
    std::ofstream(outputFile("key_probe-" + layoutName + "-winx.log")) << winx;
    std::ofstream(outputFile("key_probe-" + layoutName + "-wine.log")) << wine;
    EXPECT_EQ(winx, wine);
}

TEST(KeyProbe, UsLayoutGivesTheKeyMessagesWindowsGives) { compareLogs("us", join(COMMON_KEYS, US_KEYS)); }

TEST(KeyProbe, GermanLayoutGivesTheKeyMessagesWindowsGives) { compareLogs("de", join(COMMON_KEYS, GERMAN_KEYS)); }

}   // namespace
