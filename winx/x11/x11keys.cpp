// Keys as Windows reports them, for the keyboard layout X has at the moment:
// the scan code Windows gives a key, its virtual key, and the Windows-1252
// characters it types, dead keys composed.
// The typographic keysyms (quotation marks, dashes) that Windows-1252 holds.
#define XK_PUBLISHING
#include "internal.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstring>

namespace winx {

// X servers number keys as the Linux kernel does, plus 8; up to 88 the
// kernel's numbers are the set-1 scan codes themselves. EXTENDED_KEY marks the
// keys Windows flags in bit 24 of lParam (the keys an 84-key keyboard lacks).
unsigned ScanCodeOf(unsigned keycode) {
    if (keycode < 9) return 0;
    unsigned code = keycode - 8;
    if (code == 69) return EXTENDED_KEY | 0x45;   // NumLock
    if (code <= 88) return code;
    static const struct {
        unsigned short kernel, scan;
    } table[] = {
        {96, EXTENDED_KEY | 0x1C},
        {97, EXTENDED_KEY | 0x1D},
        {98, EXTENDED_KEY | 0x35},   // keypad Enter, right Ctrl, keypad /
        {99, EXTENDED_KEY | 0x37},
        {100, EXTENDED_KEY | 0x38},   // Print, right Alt
        {102, EXTENDED_KEY | 0x47},
        {103, EXTENDED_KEY | 0x48},
        {104, EXTENDED_KEY | 0x49},   // Home, Up, Page Up
        {105, EXTENDED_KEY | 0x4B},
        {106, EXTENDED_KEY | 0x4D},
        {107, EXTENDED_KEY | 0x4F},   // Left, Right, End
        {108, EXTENDED_KEY | 0x50},
        {109, EXTENDED_KEY | 0x51},
        {110, EXTENDED_KEY | 0x52},   // Down, Page Down, Insert
        {111, EXTENDED_KEY | 0x53},
        {119, 0x45},   // Delete, Pause
        {125, EXTENDED_KEY | 0x5B},
        {126, EXTENDED_KEY | 0x5C},
        {127, EXTENDED_KEY | 0x5D},   // Windows keys, Menu
        {89, 0x73},
        {92, 0x79},
        {93, 0x70},
        {94, 0x7B},
        {117, 0x59},
        {121, 0x7E},
        {124, 0x7D},
    };
    for (const auto& row : table)
        if (row.kernel == code) return row.scan;
    return 0;
}

namespace {

struct KeysymKey {
    KeySym keysym;
    UINT vk;
};

// Keys whose meaning does not depend on the layout.
const KeysymKey FIXED_KEYS[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},
    {XK_Pause, VK_PAUSE},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_End, VK_END},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_Print, VK_SNAPSHOT},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    {XK_Menu, VK_APPS},
};

// Keypad keys, by the keysym NumLock and Shift give them at the moment.
const KeysymKey KEYPAD_KEYS[] = {
    {XK_KP_Enter, VK_RETURN},    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},         {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Separator, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},   {XK_KP_Home, VK_HOME},
    {XK_KP_End, VK_END},         {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},           {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},       {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},       {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},   {XK_KP_Begin, VK_CLEAR},
    {XK_KP_Space, VK_SPACE},     {XK_KP_Tab, VK_TAB},
};

// The punctuation keys' virtual keys, by the character on the key, as the US
// and the German layouts of Windows assign them.
const KeysymKey PUNCTUATION_KEYS[] = {
    {XK_semicolon, VK_OEM_1},   {XK_equal, VK_OEM_PLUS},        {XK_comma, VK_OEM_COMMA},   {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD}, {XK_slash, VK_OEM_2},           {XK_grave, VK_OEM_3},       {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},   {XK_bracketright, VK_OEM_6},    {XK_apostrophe, VK_OEM_7},  {XK_less, VK_OEM_102},
    {XK_udiaeresis, VK_OEM_1},  {XK_plus, VK_OEM_PLUS},         {XK_numbersign, VK_OEM_2},  {XK_odiaeresis, VK_OEM_3},
    {XK_ssharp, VK_OEM_4},      {XK_dead_circumflex, VK_OEM_5}, {XK_asciicircum, VK_OEM_5}, {XK_dead_acute, VK_OEM_6},
    {XK_acute, VK_OEM_6},       {XK_adiaeresis, VK_OEM_7},
};

// The US layout's virtual keys by scan code, for the keys of the main block
// whose character names none above (other alphabets, other punctuation).
const char US_LETTER_ROWS[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";   // scan codes 0x10 to 0x32
const struct {
    unsigned char scan, vk;
} US_PUNCTUATION[] = {
    {0x0C, VK_OEM_MINUS}, {0x0D, VK_OEM_PLUS},   {0x1A, VK_OEM_4}, {0x1B, VK_OEM_6},
    {0x27, VK_OEM_1},     {0x28, VK_OEM_7},      {0x29, VK_OEM_3}, {0x2B, VK_OEM_5},
    {0x33, VK_OEM_COMMA}, {0x34, VK_OEM_PERIOD}, {0x35, VK_OEM_2}, {0x56, VK_OEM_102},
};

UINT Find(const KeysymKey* table, size_t count, KeySym keysym) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].keysym == keysym) return table[i].vk;
    return 0;
}

// A key of the main block: letters by the letter on the key, so that German
// Z and Y and French A and Q are where the layout has them; the digit row by
// its place, as Windows keeps it on every layout; punctuation by its character,
// or else by its place on the US layout.
UINT MainBlockKey(KeySym plain, unsigned scan) {
    if (plain >= XK_a && plain <= XK_z) return UINT('A' + (plain - XK_a));
    if (plain >= XK_A && plain <= XK_Z) return UINT('A' + (plain - XK_A));
    if (scan >= 0x02 && scan <= 0x0B) return scan == 0x0B ? '0' : UINT('1' + scan - 0x02);
    if (UINT vk = Find(PUNCTUATION_KEYS, std::size(PUNCTUATION_KEYS), plain)) return vk;
    if (scan >= 0x10 && scan <= 0x32 && US_LETTER_ROWS[scan - 0x10]) return UINT(US_LETTER_ROWS[scan - 0x10]);
    for (const auto& row : US_PUNCTUATION)
        if (row.scan == scan) return row.vk;
    return 0;
}

}   // namespace

UINT VirtualKeyOf(KeySym plain, KeySym now, unsigned scan) {
    if (IsKeypadKey(now) || IsKeypadKey(plain)) {
        if (now >= XK_KP_0 && now <= XK_KP_9) return UINT(VK_NUMPAD0 + (now - XK_KP_0));
        if (UINT vk = Find(KEYPAD_KEYS, std::size(KEYPAD_KEYS), now)) return vk;
        return Find(KEYPAD_KEYS, std::size(KEYPAD_KEYS), plain);
    }
    if (plain >= XK_F1 && plain <= XK_F24) return UINT(VK_F1 + (plain - XK_F1));
    if (UINT vk = Find(FIXED_KEYS, std::size(FIXED_KEYS), plain)) return vk;
    if (scan & EXTENDED_KEY) return 0;
    return MainBlockKey(plain, scan);
}

namespace {

// The Unicode character of a keysym that types one, or 0.
unsigned UnicodeOf(KeySym keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return unsigned(keysym);
    if ((keysym & 0xFF000000) == 0x01000000) return unsigned(keysym & 0xFFFFFF);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return unsigned('0' + (keysym - XK_KP_0));
    static const struct {
        KeySym keysym;
        unsigned short unicode;
    } table[] = {
        {XK_BackSpace, 8},
        {XK_Tab, 9},
        {XK_ISO_Left_Tab, 9},
        {XK_Return, 13},
        {XK_KP_Enter, 13},
        {XK_Escape, 27},
        {XK_KP_Space, ' '},
        {XK_KP_Tab, 9},
        {XK_KP_Equal, '='},
        {XK_KP_Multiply, '*'},
        {XK_KP_Add, '+'},
        {XK_KP_Separator, ','},
        {XK_KP_Subtract, '-'},
        {XK_KP_Decimal, '.'},
        {XK_KP_Divide, '/'},
        // The rest of Windows-1252.
        {XK_EuroSign, 0x20AC},
        {XK_singlelowquotemark, 0x201A},
        {XK_doublelowquotemark, 0x201E},
        {XK_ellipsis, 0x2026},
        {XK_dagger, 0x2020},
        {XK_doubledagger, 0x2021},
        {XK_Scaron, 0x160},
        {XK_OE, 0x152},
        {XK_Zcaron, 0x17D},
        {XK_leftsinglequotemark, 0x2018},
        {XK_rightsinglequotemark, 0x2019},
        {XK_leftdoublequotemark, 0x201C},
        {XK_rightdoublequotemark, 0x201D},
        {XK_enfilledcircbullet, 0x2022},
        {XK_endash, 0x2013},
        {XK_emdash, 0x2014},
        {XK_trademark, 0x2122},
        {XK_scaron, 0x161},
        {XK_oe, 0x153},
        {XK_zcaron, 0x17E},
        {XK_Ydiaeresis, 0x178},
    };
    for (const auto& row : table)
        if (row.keysym == keysym) return row.unicode;
    return 0;
}

// Dead keys: the character the key shows alone, and what it makes of the
// letters it composes with.
const struct {
    KeySym keysym;
    unsigned char alone;
    const char* letters;
    const char* composed;   // Windows-1252, one for each of `letters`
} DEAD_KEYS[] = {
    {XK_dead_grave, '`', "aeiouAEIOU", "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"},
    {XK_dead_acute, 0xB4, "aeiouyAEIOUY", "\xE1\xE9\xED\xF3\xFA\xFD\xC1\xC9\xCD\xD3\xDA\xDD"},
    {XK_dead_circumflex, '^', "aeiouAEIOU", "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB"},
    {XK_dead_tilde, '~', "anoANO", "\xE3\xF1\xF5\xC3\xD1\xD5"},
    {XK_dead_diaeresis, 0xA8, "aeiouyAEIOUY", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC\x9F"},
    {XK_dead_cedilla, 0xB8, "cC", "\xE7\xC7"},
};

}   // namespace

KeyCharacters CharactersOf(KeySym now, UINT vk, bool control, bool alt, bool shift) {
    KeyCharacters result;
    for (const auto& dead : DEAD_KEYS)
        if (dead.keysym == now && !(control && !alt)) {
            result.dead = true;
            result.text.push_back(char(dead.alone));
            return result;
        }
    // Ctrl alone makes control characters of letters and a few keys, and
    // nothing of the rest; Ctrl with Alt is AltGr, whose level X has chosen.
    if (control && !alt) {
        unsigned char code = 0;
        if (vk >= 'A' && vk <= 'Z')
            code = (unsigned char)(vk - 'A' + 1);
        else if (vk == VK_RETURN)
            code = 0x0A;
        else if (vk == VK_BACK)
            code = 0x7F;
        else if (vk == VK_SPACE)
            code = ' ';
        else if (vk == VK_ESCAPE)
            code = 0x1B;
        else if (vk == VK_OEM_4 && !shift)
            code = 0x1B;
        else if ((vk == VK_OEM_5 || vk == VK_OEM_102) && !shift)
            code = 0x1C;
        else if (vk == VK_OEM_6 && !shift)
            code = 0x1D;
        if (code) result.text.push_back(char(code));
        return result;
    }
    if (unsigned unicode = UnicodeOf(now)) {
        unsigned char ansi = Windows1252Of(unicode);
        result.text.push_back(char(ansi));
        // A Unicode window gets the character itself.
        if (ansi == '?' && unicode != '?') result.beyond = unicode;
    }
    return result;
}

unsigned CharacterOfKeysym(KeySym keysym, bool* dead) {
    *dead = false;
    for (const auto& key : DEAD_KEYS)
        if (key.keysym == keysym) {
            *dead = true;
            return Windows1252ToUnicode(key.alone);
        }
    return UnicodeOf(keysym);
}

KeySym KeysymOfScan(unsigned scan, int level) {
    for (unsigned keycode = 8; keycode < 256; ++keycode) {
        if (ScanCodeOf(keycode) != scan) continue;
        XkbStateRec now;
        if (XkbGetState(state.display, XkbUseCoreKbd, &now) != Success) now.group = 0;
        KeySym keysym = XkbKeycodeToKeysym(state.display, KeyCode(keycode), now.group, level);
        // A level the key lacks in this group: the first group's, as X does.
        if (keysym == NoSymbol && level < 2) keysym = XkbKeycodeToKeysym(state.display, KeyCode(keycode), 0, level);
        return keysym;
    }
    return NoSymbol;
}

void ComposeWithDeadKey(unsigned char pending, KeyCharacters& typed) {
    if (typed.text.empty()) return;
    if (!typed.dead) {
        unsigned char first = (unsigned char)typed.text[0];
        if (first == ' ') {
            typed.text = std::string(1, char(pending));
            typed.beyond = 0;
            return;
        }
        for (const auto& dead : DEAD_KEYS) {
            if (dead.alone != pending) continue;
            if (const char* at = first ? strchr(dead.letters, first) : nullptr) {
                typed.text = std::string(1, dead.composed[at - dead.letters]);
                typed.beyond = 0;
                return;
            }
        }
    }
    // Nothing to compose with: the accent comes first, then what was typed.
    typed.text.insert(typed.text.begin(), char(pending));
    typed.dead = false;
}

}   // namespace winx
