// The keyboard as a program asks about it: key names (GetKeyNameText), the maps
// between scan codes, virtual keys and characters (MapVirtualKey, VkKeyScan,
// ToAscii) for the layout X has at the moment, read through the same
// translation the key messages take (x11keys.cpp), so that both agree; and the
// keyboard state array.
#include "internal.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace winx {

namespace {

const unsigned LAST_SCAN = 0x7F;

// The layout's language: German names and VkKeyScan's answers for a German
// keyboard (its key right of L types ö), English ones otherwise.
bool GermanLayout() {
    bool dead;
    return CharacterOfKeysym(KeysymOfScan(0x27, 0), &dead) == 0xF6;
}

// The keys whose names do not come from their character: English as Windows'
// US layout names them, German as its German layout does.
struct KeyName {
    unsigned scan;   // with EXTENDED_KEY for the extended keys
    const char* english;
    const char* german;   // Windows-1252
};
const KeyName KEY_NAMES[] = {
    {0x01, "Esc", "ESC"},
    {0x0E, "Backspace",
     "R\xDC"
     "CKTASTE"},
    {0x0F, "Tab", "TABULATOR"},
    {0x1C, "Enter", "EINGABE"},
    {0x1D, "Ctrl", "STRG"},
    {0x2A, "Shift", "UMSCHALT"},
    {0x36, "Right Shift", "UMSCHALT RECHTS"},
    {0x37, "Num *", "* (ZEHNERTASTATUR)"},
    {0x38, "Alt", "ALT"},
    {0x39, "Space", "LEER"},
    {0x3A, "Caps Lock", "FESTSTELL"},
    {0x45, "Pause", "PAUSE"},
    {0x46, "Scroll Lock", "ROLLEN-FESTSTELL"},
    {0x47, "Num 7", "7 (ZEHNERTASTATUR)"},
    {0x48, "Num 8", "8 (ZEHNERTASTATUR)"},
    {0x49, "Num 9", "9 (ZEHNERTASTATUR)"},
    {0x4A, "Num -", "- (ZEHNERTASTATUR)"},
    {0x4B, "Num 4", "4 (ZEHNERTASTATUR)"},
    {0x4C, "Num 5", "5 (ZEHNERTASTATUR)"},
    {0x4D, "Num 6", "6 (ZEHNERTASTATUR)"},
    {0x4E, "Num +", "+ (ZEHNERTASTATUR)"},
    {0x4F, "Num 1", "1 (ZEHNERTASTATUR)"},
    {0x50, "Num 2", "2 (ZEHNERTASTATUR)"},
    {0x51, "Num 3", "3 (ZEHNERTASTATUR)"},
    {0x52, "Num 0", "0 (ZEHNERTASTATUR)"},
    {0x53, "Num Del", ", (ZEHNERTASTATUR)"},
    {0x54, "Sys Req", "S-ABF"},
    {EXTENDED_KEY | 0x1C, "Num Enter", "EINGABE (ZEHNERTASTATUR)"},
    {EXTENDED_KEY | 0x1D, "Right Ctrl", "STRG-RECHTS"},
    {EXTENDED_KEY | 0x35, "Num /", "/ (ZEHNERTASTATUR)"},
    {EXTENDED_KEY | 0x37, "Prnt Scrn", "DRUCK"},
    {EXTENDED_KEY | 0x38, "Right Alt", "ALT GR"},
    {EXTENDED_KEY | 0x45, "Num Lock", "NUM-FESTSTELL"},
    {EXTENDED_KEY | 0x46, "Break", "UNTBR"},
    {EXTENDED_KEY | 0x47, "Home", "POS1"},
    {EXTENDED_KEY | 0x48, "Up", "NACH-OBEN"},
    {EXTENDED_KEY | 0x49, "Page Up", "BILD-NACH-OBEN"},
    {EXTENDED_KEY | 0x4B, "Left", "NACH-LINKS"},
    {EXTENDED_KEY | 0x4D, "Right", "NACH-RECHTS"},
    {EXTENDED_KEY | 0x4F, "End", "ENDE"},
    {EXTENDED_KEY | 0x50, "Down", "NACH-UNTEN"},
    {EXTENDED_KEY | 0x51, "Page Down", "BILD-NACH-UNTEN"},
    {EXTENDED_KEY | 0x52, "Insert", "EINFG"},
    {EXTENDED_KEY | 0x53, "Delete", "ENTF"},
    {EXTENDED_KEY | 0x5B, "Left Windows", "LINKE WINDOWS"},
    {EXTENDED_KEY | 0x5C, "Right Windows", "RECHTE WINDOWS"},
    {EXTENDED_KEY | 0x5D, "Application", "ANWENDUNG"},
};

// The accents of dead keys by name, as the German layout names its keys.
const struct {
    unsigned accent;
    const char* german;
} DEAD_KEY_NAMES[] = {{'^', "ZIRKUMFLEX"}, {0xB4, "AKUT"}, {'`', "GRAVIS"}, {'~', "TILDE"}, {0xA8, "TREMA"}};

// The modifier keys on the left and right, which the layout does not move.
const struct {
    unsigned scan;
    UINT generic, sided;
} SIDED_KEYS[] = {
    {0x2A, VK_SHIFT, VK_LSHIFT},     {0x36, VK_SHIFT, VK_RSHIFT},
    {0x1D, VK_CONTROL, VK_LCONTROL}, {EXTENDED_KEY | 0x1D, VK_CONTROL, VK_RCONTROL},
    {0x38, VK_MENU, VK_LMENU},       {EXTENDED_KEY | 0x38, VK_MENU, VK_RMENU},
};

// The keypad's digit keys, which the number keys' virtual keys name with NumLock on.
const unsigned char KEYPAD_DIGIT_SCANS[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

// The virtual key a key sends without modifiers, NumLock off.
UINT VirtualKeyOfScan(unsigned scan) {
    for (const auto& key : SIDED_KEYS)
        if (key.scan == scan) return key.generic;
    KeySym plain = KeysymOfScan(scan, 0);
    if (plain == NoSymbol) return 0;
    return VirtualKeyOf(plain, plain, scan);
}

// The scan code of the key that sends `vk`, extended keys after the others; 0 for none.
unsigned ScanOfVirtualKey(UINT vk) {
    for (const auto& key : SIDED_KEYS)
        if (key.generic == vk || key.sided == vk) return key.scan;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return KEYPAD_DIGIT_SCANS[vk - VK_NUMPAD0];
    if (vk == VK_DECIMAL) return 0x53;
    for (unsigned extended : {0u, EXTENDED_KEY})
        for (unsigned scan = 1; scan <= LAST_SCAN; ++scan)
            if (VirtualKeyOfScan(extended | scan) == vk) return extended | scan;
    return 0;
}

// The scan code (with EXTENDED_KEY) MapVirtualKey's 0xE0 prefix names.
unsigned ScanOfCode(UINT code) {
    unsigned scan = code & 0xFF;
    return (code & 0xFF00) == 0xE000 || (code & 0xFF00) == 0xE100 ? EXTENDED_KEY | scan : scan;
}

// The character a virtual key types alone (letters upper case); a dead key's
// accent with `dead` set; 0 for none. Unicode.
unsigned CharacterOfVirtualKey(UINT vk, bool* dead) {
    *dead = false;
    if (vk >= 'A' && vk <= 'Z') return vk;
    switch (vk) {
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DIVIDE: return '/';
    case VK_DECIMAL: return GermanLayout() ? ',' : '.';
    default: break;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return 0;
    unsigned scan = ScanOfVirtualKey(vk);
    if (!scan) return 0;
    KeySym plain = KeysymOfScan(scan, 0);
    unsigned character = CharacterOfKeysym(plain, dead);
    return character;
}

unsigned MapKey(UINT code, UINT mapType, bool wide) {
    switch (mapType) {
    case MAPVK_VK_TO_VSC:
    case MAPVK_VK_TO_VSC_EX: {
        unsigned scan = ScanOfVirtualKey(code);
        if (!scan) return 0;
        bool extended = scan & EXTENDED_KEY;
        if (mapType == MAPVK_VK_TO_VSC || !extended) return scan & 0xFF;
        return 0xE000 | (scan & 0xFF);
    }
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX: {
        unsigned scan = ScanOfCode(code);
        for (const auto& key : SIDED_KEYS)
            if (key.scan == scan || (mapType == MAPVK_VSC_TO_VK && key.scan == (scan & 0xFF)))
                return mapType == MAPVK_VSC_TO_VK ? key.generic : key.sided;
        return VirtualKeyOfScan(scan);
    }
    case MAPVK_VK_TO_CHAR: {
        bool dead;
        unsigned character = CharacterOfVirtualKey(code, &dead);
        if (!wide && character) character = Windows1252Of(character);
        return character | (dead ? 0x80000000u : 0);
    }
    default: return 0;
    }
}

// The key and shift state (1 Shift, 2 Ctrl, 4 Alt) that type a character, or -1.
SHORT KeyOfCharacter(unsigned character) {
    switch (character) {
    case '\r': return VK_RETURN;
    case '\n': return SHORT(0x0200 | VK_RETURN);
    case '\t': return VK_TAB;
    case '\b': return VK_BACK;
    case 0x1B: return VK_ESCAPE;
    case ' ': return VK_SPACE;
    default: break;
    }
    if (character >= 1 && character <= 26) return SHORT(0x0200 | ('A' + character - 1));
    // The plain level of every key first, then Shift, then AltGr (Ctrl+Alt).
    static const SHORT shifts[] = {0, 1, 6, 7};
    for (int level = 0; level < 4; ++level)
        for (unsigned scan = 1; scan <= LAST_SCAN; ++scan) {
            KeySym keysym = KeysymOfScan(scan, level);
            if (keysym == NoSymbol || IsKeypadKey(keysym)) continue;
            bool dead;
            if (CharacterOfKeysym(keysym, &dead) != character) continue;
            UINT vk = VirtualKeyOfScan(scan);
            if (vk) return SHORT((shifts[level] << 8) | vk);
        }
    return -1;
}

// A key's name as the layout gives it, Windows-1252.
std::string NameOfKey(LONG lParam) {
    unsigned scan = (unsigned(lParam) >> 16) & 0xFF;
    if (lParam & (1 << 24)) scan |= EXTENDED_KEY;
    if (lParam & (1 << 25)) {
        // Left and right alike: the right-hand Shift, Ctrl and Alt as the left ones.
        if (scan == 0x36) scan = 0x2A;
        if (scan == (EXTENDED_KEY | 0x1D) || scan == (EXTENDED_KEY | 0x38)) scan &= 0xFF;
    }
    bool german = GermanLayout();
    for (const KeyName& key : KEY_NAMES)
        if (key.scan == scan) return german ? key.german : key.english;
    KeySym plain = KeysymOfScan(scan, 0);
    if (plain >= XK_F1 && plain <= XK_F24) {
        char name[8];
        snprintf(name, sizeof name, "F%d", int(plain - XK_F1 + 1));
        return name;
    }
    bool dead;
    unsigned character = CharacterOfKeysym(plain, &dead);
    if (!character || (scan & EXTENDED_KEY)) return "";
    if (dead && german)
        for (const auto& name : DEAD_KEY_NAMES)
            if (name.accent == character) return name.german;
    unsigned char code = Windows1252Of(character);
    // Letters in upper case, as they show on the key (ß has none).
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        code = (unsigned char)(code - 0x20);
    return std::string(1, char(code));
}

// The characters a key gives with the modifiers of a keyboard state, as TranslateMessage would.
int TranslateKey(UINT vk, UINT scanCode, const BYTE* keys, std::wstring* out) {
    if (!keys || (scanCode & 0x8000)) return 0;   // a release types nothing
    unsigned scan = scanCode & 0xFF;
    if (!scan) scan = ScanOfVirtualKey(vk) & 0xFF;
    if (!scan) return 0;
    bool shift = keys[VK_SHIFT] & 0x80, control = keys[VK_CONTROL] & 0x80, alt = keys[VK_MENU] & 0x80;
    bool caps = keys[VK_CAPITAL] & 0x01;
    int level = (control && alt ? 2 : 0) + (shift ? 1 : 0);
    KeySym keysym = KeysymOfScan(scan, level);
    if (keysym == NoSymbol) keysym = KeysymOfScan(scan, level & 1);
    // Caps Lock turns letters to the other case.
    if (caps && !(control && !alt)) {
        KeySym lower = XK_a, upper = XK_A;
        if (keysym >= lower && keysym <= XK_z)
            keysym -= lower - upper;
        else if (keysym >= upper && keysym <= XK_Z)
            keysym += lower - upper;
    }
    KeyCharacters typed = CharactersOf(keysym, vk, control, alt, shift);
    out->clear();
    for (char c : typed.text) out->push_back(WCHAR(Windows1252ToUnicode((unsigned char)c)));
    if (typed.dead) return -1;
    return int(out->size());
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI GetKeyNameTextA(LONG lParam, LPSTR name, int size) {
    if (!name || size <= 0) return 0;
    std::string text = NameOfKey(lParam);
    size_t count = std::min(text.size(), size_t(size - 1));
    memcpy(name, text.data(), count);
    name[count] = '\0';
    return int(count);
}

int WINAPI GetKeyNameTextW(LONG lParam, LPWSTR name, int size) {
    if (!name || size <= 0) return 0;
    std::wstring text = WideOf(NameOfKey(lParam));
    size_t count = std::min(text.size(), size_t(size - 1));
    std::copy(text.begin(), text.begin() + long(count), name);
    name[count] = 0;
    return int(count);
}

UINT WINAPI MapVirtualKeyA(UINT code, UINT mapType) { return MapKey(code, mapType, false); }
UINT WINAPI MapVirtualKeyW(UINT code, UINT mapType) { return MapKey(code, mapType, true); }
UINT WINAPI MapVirtualKeyExA(UINT code, UINT mapType, HKL) { return MapKey(code, mapType, false); }
UINT WINAPI MapVirtualKeyExW(UINT code, UINT mapType, HKL) { return MapKey(code, mapType, true); }

SHORT WINAPI VkKeyScanA(CHAR character) { return KeyOfCharacter(Windows1252ToUnicode((unsigned char)character)); }
SHORT WINAPI VkKeyScanW(WCHAR character) { return KeyOfCharacter(unsigned(character)); }
SHORT WINAPI VkKeyScanExA(CHAR character, HKL) { return VkKeyScanA(character); }
SHORT WINAPI VkKeyScanExW(WCHAR character, HKL) { return VkKeyScanW(character); }

BOOL WINAPI GetKeyboardState(PBYTE keys) {
    if (!keys) return FALSE;
    memcpy(keys, state.keyStateTaken, sizeof state.keyStateTaken);
    return TRUE;
}

BOOL WINAPI SetKeyboardState(LPBYTE keys) {
    if (!keys) return FALSE;
    memcpy(state.keyStateTaken, keys, sizeof state.keyStateTaken);
    return TRUE;
}

int WINAPI ToAscii(UINT virtualKey, UINT scanCode, const BYTE* keys, LPWORD character, UINT) {
    std::wstring typed;
    int count = TranslateKey(virtualKey, scanCode, keys, &typed);
    if (!character || count == 0) return 0;
    // A dead key gives its accent, as one character.
    if (count < 0) count = 1;
    character[0] = typed.empty() ? 0 : Windows1252Of(unsigned(typed[0]));
    if (count > 1) character[0] = WORD(character[0] | (Windows1252Of(unsigned(typed[1])) << 8));
    return std::min(count, 2);
}

int WINAPI ToUnicode(UINT virtualKey, UINT scanCode, const BYTE* keys, LPWSTR text, int size, UINT) {
    std::wstring typed;
    int count = TranslateKey(virtualKey, scanCode, keys, &typed);
    if (!text || size <= 0) return count;
    size_t copied = std::min(typed.size(), size_t(size));
    std::copy(typed.begin(), typed.begin() + long(copied), text);
    if (copied < size_t(size)) text[copied] = 0;
    return count;
}

HKL WINAPI GetKeyboardLayout(DWORD) {
    // The language in both words, as Windows makes the handles of its layouts.
    uintptr_t language = GermanLayout() ? 0x0407 : 0x0409;
    return reinterpret_cast<HKL>(language | (language << 16));
}

}   // extern "C"
