// The state of keys and mouse buttons by virtual key: GetKeyState as of the
// input messages the program has taken, GetAsyncKeyState as of the input winx
// has read from the X server, as Windows keeps the two apart.
#include "internal.h"

namespace winx {

namespace {

const BYTE DOWN = 0x80;
const BYTE TOGGLED = 0x01;         // GetKeyState: toggled by each press (Caps Lock's light)
const BYTE PRESSED_SINCE = 0x01;   // GetAsyncKeyState: pressed since the last call

// Key messages change their key; mouse messages of the client area carry the buttons held.
void NoteInput(BYTE* keys, BYTE pressMark, const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        BYTE& key = keys[msg.wParam & 0xFF];
        if (!(key & DOWN)) key ^= pressMark;
        key |= DOWN;
        if (pressMark == PRESSED_SINCE) key |= PRESSED_SINCE;
        return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: keys[msg.wParam & 0xFF] &= BYTE(~DOWN); return;
    default: break;
    }
    if (msg.message < WM_MOUSEMOVE || msg.message > WM_MBUTTONDBLCLK) return;
    struct Button {
        UINT vk;
        WPARAM flag;
    } const buttons[] = {{VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON}, {VK_MBUTTON, MK_MBUTTON}};
    for (const Button& button : buttons) {
        BYTE& key = keys[button.vk];
        bool down = msg.wParam & button.flag;
        if (down && !(key & DOWN)) key = BYTE((key ^ pressMark) | (pressMark == PRESSED_SINCE ? PRESSED_SINCE : 0));
        key = down ? BYTE(key | DOWN) : BYTE(key & ~DOWN);
    }
}

// VK_SHIFT, VK_CONTROL and VK_MENU stand for either key; the messages carry them so.
UINT GenericKey(int vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU: return VK_MENU;
    default: return UINT(vk & 0xFF);
    }
}

}   // namespace

void NoteInputReceived(const MSG& msg) { NoteInput(state.keyStateReceived, PRESSED_SINCE, msg); }
void NoteInputTaken(const MSG& msg) { NoteInput(state.keyStateTaken, TOGGLED, msg); }

}   // namespace winx

using namespace winx;

extern "C" {

SHORT WINAPI GetKeyState(int virtualKey) {
    BYTE key = state.keyStateTaken[GenericKey(virtualKey)];
    return SHORT((key & DOWN ? 0x8000 : 0) | (key & TOGGLED));
}

SHORT WINAPI GetAsyncKeyState(int virtualKey) {
    BYTE& key = state.keyStateReceived[GenericKey(virtualKey)];
    SHORT result = SHORT((key & DOWN ? 0x8000 : 0) | (key & PRESSED_SINCE));
    key &= BYTE(~PRESSED_SINCE);
    return result;
}

}   // extern "C"
