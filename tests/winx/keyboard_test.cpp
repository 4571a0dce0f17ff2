// The keyboard as a program asks about it, on the US and the German layout:
// key names, scan codes, virtual keys and characters as Windows gives them for
// those layouts. Wine's answers agree for the letters, digits and punctuation
// of the US layout; for the other keys Wine names X's keysyms ("BackSpace",
// "KP_Home") where Windows has its own names, and on the German layout it
// finds no virtual key for ö, ä, ü and ß: there the values below are Windows'.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "robot.h"
#include "winx_test_support.h"

namespace {

using namespace winxtest;

// These two bits are ORed into an lParam next to the scan code. Bit 24 marks the extended key of a
// pair that shares a scan code, and bit 25 asks for a name that ignores left and right.
const LONG EXTENDED = 1 << 24;
const LONG DONT_CARE = 1 << 25;

// Returns the name for a key lParam and also checks that the returned length leaves out the
// terminator, so each name case tests both.
std::string KeyName(LONG scan) {
    char name[64];
    int length = GetKeyNameTextA(scan, name, sizeof name);
    EXPECT_EQ(length, int(strlen(name)));
    return name;
}

// Puts the scan code where a key message has it, from bit 16 up: Scan(0x1D) is 0x1D0000, and with
// EXTENDED and DONT_CARE it becomes 0x31D0000.
LONG Scan(unsigned code) { return LONG(code) << 16; }

// Waits until winx reads the layout the test set.
void AwaitLayout(UINT keyAtScan15) {
    // Scan code 0x15 is Y on the US layout and Z on the German one, so this one key tells which
    // layout is in force. The ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(PumpUntil([&] { return MapVirtualKeyA(0x15, MAPVK_VSC_TO_VK) == keyAtScan15; }))
        << "winx never saw the new layout";
}

struct NameCase {
    LONG lParam;
    const char* name;
};

// The type decides what code and result mean: a scan code in and a virtual key out for the VSC
// types, a virtual key in for the VK types.
struct MapCase {
    UINT code, type, result;
};

// The low byte of result is the virtual key and the high byte the shift state; -1 means that no
// key types the character.
struct ScanCase {
    unsigned char character;   // Windows-1252
    SHORT result;
};

TEST(KeyboardTest, TheUsLayoutAsWindowsNamesAndMapsIt) {
    robot::KeyboardLayout us("us");
    AwaitLayout('Y');
    // 0x36 is a scan code of its own, so it says "Right Shift" without EXTENDED. Ctrl, Home and
    // the keypad Enter need the bit: 0x47 alone is "Num 7", with it "Home".
    const NameCase names[] = {
        {Scan(0x1E), "A"},
        {Scan(0x02), "1"},
        {Scan(0x27), ";"},
        {Scan(0x0C), "-"},
        {Scan(0x1C), "Enter"},
        {Scan(0x0E), "Backspace"},
        {Scan(0x01), "Esc"},
        {Scan(0x39), "Space"},
        {Scan(0x2A), "Shift"},
        {Scan(0x36), "Right Shift"},
        {Scan(0x36) | DONT_CARE, "Shift"},
        {Scan(0x1D), "Ctrl"},
        {Scan(0x1D) | EXTENDED, "Right Ctrl"},
        {Scan(0x1D) | EXTENDED | DONT_CARE, "Ctrl"},
        {Scan(0x38) | EXTENDED, "Right Alt"},
        {Scan(0x47), "Num 7"},
        {Scan(0x47) | EXTENDED, "Home"},
        {Scan(0x53) | EXTENDED, "Delete"},
        {Scan(0x1C) | EXTENDED, "Num Enter"},
        {Scan(0x3B), "F1"},
        {Scan(0x58), "F12"},
    };
    for (const NameCase& c : names) EXPECT_EQ(KeyName(c.lParam), c.name) << std::hex << c.lParam;

    // Three bytes hold two characters and the terminator, and the returned 2 counts only the
    // characters.
    char shortName[3];
    EXPECT_EQ(GetKeyNameTextA(Scan(0x36), shortName, sizeof shortName), 2) << "cut to the buffer";
    EXPECT_STREQ(shortName, "Ri");
    // The W call takes its size in characters, so 16 is passed and not sizeof.
    WCHAR wide[16];
    EXPECT_EQ(GetKeyNameTextW(Scan(0x1C), wide, 16), 5);
    EXPECT_EQ(std::wstring(wide), L"Enter");

    // The plain types merge left and right while the _EX types keep them apart: 0x36 gives
    // VK_SHIFT or VK_RSHIFT. An extended key has 0xE0 in the high byte, which only _EX gives back,
    // as 0xE01D against 0x1D for VK_RCONTROL. VK_HOME and VK_NUMPAD7 both lead to 0x47, but 0x47
    // leads back only to VK_HOME. A key that types nothing, such as F1, maps to character 0.
    const MapCase maps[] = {
        {0x1E, MAPVK_VSC_TO_VK, 'A'},
        {0x15, MAPVK_VSC_TO_VK, 'Y'},
        {0x2C, MAPVK_VSC_TO_VK, 'Z'},
        {0x27, MAPVK_VSC_TO_VK, VK_OEM_1},
        {0x35, MAPVK_VSC_TO_VK, VK_OEM_2},
        {0x2A, MAPVK_VSC_TO_VK, VK_SHIFT},
        {0x36, MAPVK_VSC_TO_VK, VK_SHIFT},
        {0x36, MAPVK_VSC_TO_VK_EX, VK_RSHIFT},
        {0x1D, MAPVK_VSC_TO_VK_EX, VK_LCONTROL},
        {0xE01D, MAPVK_VSC_TO_VK_EX, VK_RCONTROL},
        {0xE038, MAPVK_VSC_TO_VK_EX, VK_RMENU},
        {0x47, MAPVK_VSC_TO_VK, VK_HOME},
        {0x3B, MAPVK_VSC_TO_VK, VK_F1},
        {'A', MAPVK_VK_TO_VSC, 0x1E},
        {VK_RSHIFT, MAPVK_VK_TO_VSC, 0x36},
        {VK_RCONTROL, MAPVK_VK_TO_VSC, 0x1D},
        {VK_RCONTROL, MAPVK_VK_TO_VSC_EX, 0xE01D},
        {VK_HOME, MAPVK_VK_TO_VSC, 0x47},
        {VK_NUMPAD7, MAPVK_VK_TO_VSC, 0x47},
        {VK_OEM_2, MAPVK_VK_TO_VSC, 0x35},
        {VK_RETURN, MAPVK_VK_TO_VSC, 0x1C},
        {'A', MAPVK_VK_TO_CHAR, 'A'},
        {'1', MAPVK_VK_TO_CHAR, '1'},
        {VK_OEM_1, MAPVK_VK_TO_CHAR, ';'},
        {VK_OEM_2, MAPVK_VK_TO_CHAR, '/'},
        {VK_ADD, MAPVK_VK_TO_CHAR, '+'},
        {VK_DECIMAL, MAPVK_VK_TO_CHAR, '.'},
        {VK_F1, MAPVK_VK_TO_CHAR, 0},
    };
    for (const MapCase& c : maps)
        EXPECT_EQ(MapVirtualKeyA(c.code, c.type), c.result) << std::hex << c.code << " type " << c.type;

    // 'A' is 0x141, Shift (1) with key 0x41, and character 0x01 is 0x241, Ctrl (2) with the same
    // key. 0xE4 is on no key of this layout, so the answer is -1.
    const ScanCase scans[] = {
        {'a', 0x41},  {'A', 0x141}, {'1', 0x31}, {'!', 0x131},  {';', 0xBA}, {':', 0x1BA},
        {'(', 0x139}, {'\r', 0x0D}, {' ', 0x20}, {0x01, 0x241}, {0xE4, -1},
    };
    // The character is printed as an int so that a failure shows its number even where it is a
    // control code.
    for (const ScanCase& c : scans) EXPECT_EQ(VkKeyScanA(char(c.character)), c.result) << int(c.character);
}

TEST(KeyboardTest, TheGermanLayoutAsWindowsNamesAndMapsIt) {
    robot::KeyboardLayout german("de");
    AwaitLayout('Z');
    // The names are bytes of Windows-1252: 0xD6 is Ö and 0xDF is ß. Dead keys have spelled-out
    // names here, not the accent itself.
    const NameCase names[] = {
        {Scan(0x15), "Z"},
        {Scan(0x27), "\xD6"},
        {Scan(0x0C), "\xDF"},
        {Scan(0x29), "ZIRKUMFLEX"},
        {Scan(0x0D), "AKUT"},
        {Scan(0x1C), "EINGABE"},
        {Scan(0x2A), "UMSCHALT"},
        {Scan(0x1D), "STRG"},
        {Scan(0x53) | EXTENDED, "ENTF"},
        {Scan(0x38) | EXTENDED, "ALT GR"},
    };
    for (const NameCase& c : names) EXPECT_EQ(KeyName(c.lParam), c.name) << std::hex << c.lParam;

    // The OEM virtual keys sit elsewhere than on the US layout: VK_OEM_1 is at 0x1A here and at
    // 0x27 there. MAPVK_VK_TO_CHAR gives the unshifted character for them, so VK_OEM_3 is 0xF6,
    // the small ö. The circumflex 0x5E with the dead-key bit becomes 0x8000005E.
    const MapCase maps[] = {
        {0x15, MAPVK_VSC_TO_VK, 'Z'},
        {0x2C, MAPVK_VSC_TO_VK, 'Y'},
        {0x27, MAPVK_VSC_TO_VK, VK_OEM_3},
        {0x1A, MAPVK_VSC_TO_VK, VK_OEM_1},
        {0x28, MAPVK_VSC_TO_VK, VK_OEM_7},
        {0x0C, MAPVK_VSC_TO_VK, VK_OEM_4},
        {0x29, MAPVK_VSC_TO_VK, VK_OEM_5},
        {0x0D, MAPVK_VSC_TO_VK, VK_OEM_6},
        {0x1B, MAPVK_VSC_TO_VK, VK_OEM_PLUS},
        {0x2B, MAPVK_VSC_TO_VK, VK_OEM_2},
        {0x35, MAPVK_VSC_TO_VK, VK_OEM_MINUS},
        {0x56, MAPVK_VSC_TO_VK, VK_OEM_102},
        {VK_OEM_3, MAPVK_VK_TO_VSC, 0x27},
        {'Z', MAPVK_VK_TO_VSC, 0x15},
        {VK_OEM_3, MAPVK_VK_TO_CHAR, 0xF6},
        {VK_OEM_4, MAPVK_VK_TO_CHAR, 0xDF},
        {VK_OEM_5, MAPVK_VK_TO_CHAR, 0x8000005E},   // a dead key: the top bit
        {VK_OEM_6, MAPVK_VK_TO_CHAR, 0x800000B4},
        {VK_DECIMAL, MAPVK_VK_TO_CHAR, ','},
    };
    for (const MapCase& c : maps)
        EXPECT_EQ(MapVirtualKeyA(c.code, c.type), c.result) << std::hex << c.code << " type " << c.type;

    // Shift is 1 in the high byte, AltGr (Ctrl+Alt) 6.
    const ScanCase scans[] = {
        {'z', 0x5A},  {'y', 0x59},   {0xF6, 0xC0}, {0xD6, 0x1C0}, {'#', 0xBF}, {'\'', 0x1BF},
        {'@', 0x651}, {0x80, 0x645}, {'{', 0x637}, {'?', 0x1DB},  {'+', 0xBB},
    };
    // '@' is 0x651: AltGr (6) with key 0x51, which is Q. The euro sign is byte 0x80 in
    // Windows-1252 and gives 0x645, AltGr with E.
    for (const ScanCase& c : scans) EXPECT_EQ(VkKeyScanA(char(c.character)), c.result) << int(c.character);
    // The W call takes the euro as U+20AC instead of the code page byte 0x80, and must find the
    // same key.
    EXPECT_EQ(VkKeyScanW(L'\u20AC'), 0x645) << "the euro sign, wide";
}

TEST(KeyboardTest, ToAsciiTypesWhatTheKeyboardStateHolds) {
    robot::KeyboardLayout german("de");
    AwaitLayout('Z');
    struct Case {
        UINT vk, scan;
        // Shift, control and alt take 0x80, the bit for a key held down; capital takes 1, the
        // toggle bit, since Caps Lock counts by being on.
        BYTE shift, control, alt, capital;
        // The number of characters typed; character is compared only when this is above 0.
        int result;
        WORD character;
    } cases[] = {
        {'A', 0x1E, 0, 0, 0, 0, 1, 'a'},       {'A', 0x1E, 0x80, 0, 0, 0, 1, 'A'},
        {'A', 0x1E, 0, 0, 0, 1, 1, 'A'},         // Caps Lock on
        {'A', 0x1E, 0, 0x80, 0, 0, 1, 0x01},     // Ctrl+A
        {'Q', 0x10, 0, 0x80, 0x80, 0, 1, '@'},   // AltGr+Q
        {VK_OEM_3, 0x27, 0, 0, 0, 0, 1, 0xF6}, {VK_F1, 0x3B, 0, 0, 0, 0, 0, 0},
        {'A', 0x801E, 0, 0, 0, 0, 0, 0},   // a release
    };
    for (const Case& c : cases) {
        // Each case starts from a state with no key down, so nothing carries over from the row
        // before. AltGr is Ctrl and Alt both down.
        BYTE keys[256] = {};
        keys[VK_SHIFT] = c.shift;
        keys[VK_CONTROL] = c.control;
        keys[VK_MENU] = c.alt;
        keys[VK_CAPITAL] = c.capital;
        WORD character = 0;
        EXPECT_EQ(ToAscii(c.vk, c.scan, keys, &character, 0), c.result) << std::hex << c.vk << " " << c.scan;
        if (c.result > 0) {
            EXPECT_EQ(character, c.character) << std::hex << c.vk;
        }
    }
    // A dead key returns -1 yet still writes its spacing form to the buffer. On Windows it then
    // stays pending for the next key translated, which is why further cases belong before it.
    BYTE keys[256] = {};
    WCHAR text[4] = {};
    EXPECT_EQ(ToUnicode(VK_OEM_5, 0x29, keys, text, 4, 0), -1) << "a dead key";
    EXPECT_EQ(text[0], L'^');
}

TEST(KeyboardTest, SetKeyboardStateIsWhatGetKeyStateTellsThen) {
    // The state is saved first and put back at the end; the EXPECTs between do not leave the test,
    // so the restore is still reached.
    BYTE before[256];
    ASSERT_TRUE(GetKeyboardState(before));
    BYTE keys[256] = {};
    keys[VK_CAPITAL] = 0x01;
    keys['A'] = 0x80;
    ASSERT_TRUE(SetKeyboardState(keys));
    // The low bit of the answer is the toggle bit, taken from the 0x01 set for Caps Lock.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    // The 0x80 of the state byte shows up as the top bit, 0x8000, of the 16-bit answer.
    EXPECT_TRUE(GetKeyState('A') & 0x8000);
    BYTE after[256];
    GetKeyboardState(after);
    // All 256 bytes must come back as they were set, so no other key may be added or dropped.
    EXPECT_EQ(memcmp(after, keys, sizeof keys), 0);
    SetKeyboardState(before);
}

}   // namespace
