// Accelerator tables: from the program's ACCELERATORS resources or made at run
// time, and TranslateAccelerator, which turns a key message that matches one of
// their entries into the WM_COMMAND (or WM_SYSCOMMAND) of its command, sent to
// the window at once, with the menu's WM_INITMENU and WM_INITMENUPOPUP first when
// the command is an item of the window's menu.
#include "internal.h"
#include "menu.h"

namespace winx {
namespace {

AcceleratorRecord* LookUpTable(HACCEL table) {
    return LookUpRecord(state.resourceArea.accelerators, table, KIND_ACCELERATORS);
}

HACCEL NewTable(std::vector<ACCEL> entries) {
    auto& tables = state.resourceArea.accelerators;
    size_t slot = FreeSlot(tables);
    tables[slot].used = true;
    tables[slot].entries = std::move(entries);
    return MakeHandle<HACCEL>(KIND_ACCELERATORS, slot, tables[slot].generation);
}

// ACCELERATORS resources: entries of eight bytes (flags, key, command, padding),
// the last with 0x80 in its flags.
HACCEL LoadTable(const ResourceKey& name) {
    ResourceKey type;
    type.id = WINX_RESOURCE_ACCELERATOR;
    const WinxResource* resource = FindResourceOf(type, name, -1);
    if (!resource || !resource->data || resource->size < 8) return nullptr;
    // The same resource loads as the same table, as on Windows.
    auto& tables = state.resourceArea.accelerators;
    std::vector<ACCEL> entries;
    for (size_t at = 0; at + 8 <= resource->size; at += 8) {
        const unsigned char* p = resource->data + at;
        entries.push_back(ACCEL{BYTE(p[0] & 0x7F), WORD(p[2] | p[3] << 8), WORD(p[4] | p[5] << 8)});
        if (p[0] & 0x80) break;
    }
    for (AcceleratorRecord& table : tables)
        if (table.used && table.fromResource == resource)
            return MakeHandle<HACCEL>(KIND_ACCELERATORS, size_t(&table - tables.data()), table.generation);
    HACCEL handle = NewTable(std::move(entries));
    LookUpTable(handle)->fromResource = resource;
    return handle;
}

bool Down(int key) { return GetKeyState(key) < 0; }

// Does the entry match the message? Virtual keys match WM_KEYDOWN and
// WM_SYSKEYDOWN with exactly the entry's Shift, Ctrl and Alt down; characters match
// WM_CHAR and WM_SYSCHAR (Alt down, as the message's context bit tells) when
// the entry names Alt as the message has it.
bool Matches(const ACCEL& entry, const MSG& msg) {
    if (entry.fVirt & FVIRTKEY) {
        bool alt = Down(VK_MENU);
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
        if (WPARAM(entry.key) != msg.wParam) return false;
        return Down(VK_SHIFT) == ((entry.fVirt & FSHIFT) != 0) && Down(VK_CONTROL) == ((entry.fVirt & FCONTROL) != 0) &&
               alt == ((entry.fVirt & FALT) != 0);
    }
    if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR) return false;
    if (WPARAM(entry.key) != msg.wParam) return false;
    return ((msg.lParam & 0x20000000) != 0) == ((entry.fVirt & FALT) != 0);
}

// The command of a matching entry reaches the window: a menu item's only while it
// is enabled, after the menu has been told it is about to be used.
void Deliver(HWND window, WORD command) {
    HMENU bar = GetMenu(window);
    HMENU system = GetSystemMenu(window, FALSE);
    HMENU popup = nullptr;
    int position = -1;
    bool inSystem = false;
    bool inMenu = bar && FindMenuCommand(bar, command, &popup, &position);
    if (!inMenu && system && FindMenuCommand(system, command, &popup, &position)) inMenu = inSystem = true;
    if (inMenu && IsWindowEnabled(window) && !IsIconic(window) && !GetCapture()) {
        SendMessageA(window, WM_INITMENU, WPARAM(inSystem ? system : bar), 0);
        if (!IsWindow(window)) return;
        if (popup && popup != bar)
            SendMessageA(window, WM_INITMENUPOPUP, WPARAM(popup),
                         MAKELPARAM(PopupPlace(inSystem ? system : bar, popup), inSystem));
        if (!IsWindow(window)) return;
        UINT flags = GetMenuState(inSystem ? system : bar, command, MF_BYCOMMAND);
        if (flags != UINT(-1) && (flags & (MF_GRAYED | MF_DISABLED))) return;
    } else if (inMenu) {
        UINT flags = GetMenuState(inSystem ? system : bar, command, MF_BYCOMMAND);
        if (flags != UINT(-1) && (flags & (MF_GRAYED | MF_DISABLED))) return;
    }
    if (inSystem)
        SendMessageA(window, WM_SYSCOMMAND, command, 0);
    else
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
}

}   // namespace
}   // namespace winx

using namespace winx;

extern "C" {

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE, LPCSTR name) { return LoadTable(KeyOf(name)); }
HACCEL WINAPI LoadAcceleratorsW(HINSTANCE, LPCWSTR name) { return LoadTable(KeyOf(name)); }

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entries, int count) {
    if (!entries || count <= 0) return nullptr;
    std::vector<ACCEL> copy(entries, entries + count);
    for (ACCEL& entry : copy) entry.fVirt &= 0x7F;
    return NewTable(std::move(copy));
}

HACCEL WINAPI CreateAcceleratorTableW(LPACCEL entries, int count) { return CreateAcceleratorTableA(entries, count); }

BOOL WINAPI DestroyAcceleratorTable(HACCEL table) {
    AcceleratorRecord* record = LookUpTable(table);
    if (!record) return FALSE;
    record->used = false;
    record->entries.clear();
    record->fromResource = nullptr;
    ++record->generation;
    return TRUE;
}

int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL entries, int count) {
    AcceleratorRecord* record = LookUpTable(table);
    if (!record) return 0;
    if (!entries) return int(record->entries.size());
    int copied = std::min(count, int(record->entries.size()));
    for (int i = 0; i < copied; ++i) entries[i] = record->entries[size_t(i)];
    return std::max(copied, 0);
}

int WINAPI CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int count) {
    return CopyAcceleratorTableA(table, entries, count);
}

int WINAPI TranslateAcceleratorA(HWND window, HACCEL table, LPMSG msg) {
    AcceleratorRecord* record = LookUpTable(table);
    if (!record || !msg || !IsWindow(window)) return 0;
    UINT message = msg->message;
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN && message != WM_CHAR && message != WM_SYSCHAR) return 0;
    for (const ACCEL& entry : record->entries) {
        if (!Matches(entry, *msg)) continue;
        Deliver(window, entry.cmd);
        return 1;
    }
    return 0;
}

int WINAPI TranslateAcceleratorW(HWND window, HACCEL table, LPMSG msg) {
    return TranslateAcceleratorA(window, table, msg);
}

}   // extern "C"
