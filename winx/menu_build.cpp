// Menus built and changed at run time: CreateMenu and CreatePopupMenu, the
// items' insertion, change and removal by position or by command (a command is
// looked for in the popups too, as on Windows), their states, and what a program
// asks of them. The menu bar and the popups on the screen are menu.cpp's.
#include "menu.h"

#include <algorithm>

namespace winx {

// Every function here reaches a menu through this lookup and treats null as "no such menu", so
// handles are resolved again at each step instead of records being kept. Building goes through
// Insert or InsertItem, changes through ItemOf, which hands out a pointer into the menu's item
// vector, and removal through Take and FreeMenu.
MenuRecord* LookUpMenu(HMENU menu) { return LookUpRecord(state.menus, menu, KIND_MENU); }

// The slot and its generation both go into the handle. Items are cleared because a slot can have
// served an earlier menu.
HMENU NewMenu(bool bar) {
    size_t slot = FreeSlot(state.menus);
    MenuRecord& record = state.menus[slot];
    record.used = true;
    record.bar = bar;
    record.items.clear();
    return MakeHandle<HMENU>(KIND_MENU, slot, record.generation);
}

// The record is emptied, marked unused and given a new generation before the popups are freed. A
// menu reached again through its own popups is then no longer found under its old handle, which
// ends the recursion. Items without a popup pass null down, which the lookup has to refuse.
void FreeMenu(HMENU menu) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record) return;
    std::vector<MenuItemRecord> items = std::move(record->items);
    record->items.clear();
    record->used = false;
    ++record->generation;
    for (const MenuItemRecord& item : items) FreeMenu(item.popup);
}

namespace {

// Popups inside popups deeper than this are not searched: a menu a program put
// inside itself must not loop.
const int MAX_MENU_DEPTH = 16;

// Searches depth first in item order, going into a popup before looking at the items after it. The
// outputs are written only on success. A match inside a popup, even one that is itself a fallback
// there, ends the search, so it wins over a plain item further down the outer menu.
bool FindCommand(HMENU menu, UINT command, HMENU* inMenu, int* position, int depth) {
    MenuRecord* record = LookUpMenu(menu);
    // The outermost menu is depth 0, so with the limit of 16 at most 17 levels are searched.
    if (!record || depth > MAX_MENU_DEPTH) return false;
    int fallback = -1;
    for (size_t i = 0; i < record->items.size(); ++i) {
        const MenuItemRecord& item = record->items[i];
        if (item.popup) {
            // The popup's contents come first: if a popup item has id 7 and holds a command 7, the
            // inner command is the one found.
            if (FindCommand(item.popup, command, inMenu, position, depth + 1)) return true;
            // A popup item with that identifier counts when no item inside has it.
            if (item.id == command && fallback < 0) fallback = int(i);
        } else if (item.id == command && !(item.flags & MF_SEPARATOR)) {
            *inMenu = menu;
            *position = int(i);
            return true;
        }
    }
    // Reached when no plain item matched; the first popup item with that identifier is then the
    // answer.
    if (fallback < 0) return false;
    *inMenu = menu;
    *position = fallback;
    return true;
}

// The flags that tell an item's type, and those that tell its state.
const UINT TYPE_FLAGS = MF_BITMAP | MF_MENUBARBREAK | MF_MENUBREAK | MF_OWNERDRAW | MFT_RADIOCHECK | MF_SEPARATOR |
                        MFT_RIGHTORDER | MF_RIGHTJUSTIFY;
// MF_POPUP is in neither set, so replacing an item's type or state through these masks leaves it
// alone. Lookup bits such as MF_BYPOSITION are in neither as well and never get stored.
const UINT STATE_FLAGS = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The pointer leads into the item vector of the menu that holds the item, possibly a popup of
// `menu`. It holds only until items are inserted into or erased from that menu, so callers use it
// at once.
MenuItemRecord* ItemOf(HMENU menu, UINT item, UINT flags, HMENU* inMenu = nullptr) {
    HMENU found = nullptr;
    int position = -1;
    if (!FindMenuItem(menu, item, flags, &found, &position)) return nullptr;
    if (inMenu) *inMenu = found;
    return &LookUpMenu(found)->items[size_t(position)];
}

// An item as AppendMenu, InsertMenu and ModifyMenu describe it. The text is read
// only for string items: for bitmaps and owner-drawn items it is a value.
bool MakeItem(UINT flags, UINT_PTR idOrPopup, const std::string* text, MenuItemRecord* item) {
    // Keeps type and state together in one word and drops everything else the caller passed, such
    // as MF_BYPOSITION.
    item->flags = flags & (TYPE_FLAGS | STATE_FLAGS);
    item->id = 0;
    item->popup = nullptr;
    item->text.clear();
    item->data = 0;
    if (flags & MF_POPUP) {
        HMENU popup = reinterpret_cast<HMENU>(idOrPopup);
        // A popup must be a live menu. On failure the item is half filled, so callers pass a local
        // one and discard it.
        if (!LookUpMenu(popup)) return false;
        item->popup = popup;
        item->flags |= MF_POPUP;
    } else if (!(flags & MF_SEPARATOR)) {
        // Identifiers are 16 bits wide: 0x12345 is stored as 0x2345. An item made with MF_POPUP or
        // MF_SEPARATOR keeps id 0.
        item->id = UINT(idOrPopup & 0xFFFF);
    }
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) item->text = *text;
    // A string item without text is a separator, as AppendMenu makes it (keeping
    // its identifier); a separator is grayed and disabled.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_POPUP)) && !text) item->flags |= MF_SEPARATOR;
    // For example, flags 0 with id 5 and null text becomes a grayed, disabled separator that still
    // has id 5, yet FindCommand passes over it when asked for command 5.
    if (item->flags & MF_SEPARATOR) item->flags |= MF_GRAYED | MF_DISABLED;
    return true;
}

// With `append` the position is ignored. Otherwise a command may be found inside a popup, and the
// new item then goes into that popup, not into `menu`.
BOOL Insert(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const std::string* text, bool append) {
    MenuItemRecord item{};
    // Both checks come before any change, so a failed call leaves the menu as it was.
    if (!LookUpMenu(menu) || !MakeItem(flags, idOrPopup, text, &item)) return FALSE;
    HMENU target = menu;
    int at = -1;
    // Before the item named; at the end of the menu when there is no such item
    // (a position past the end, -1, or a command it does not hold).
    if (!append && !FindMenuItem(menu, position, flags & MF_BYPOSITION, &target, &at)) {
        target = menu;
        at = -1;
    }
    MenuRecord* record = LookUpMenu(target);
    // In a menu of 3 items, position 1 puts the new item at index 1 and shifts the later ones,
    // while position 3 is not found, leaves `at` at -1 and appends.
    if (at < 0 || at > int(record->items.size())) at = int(record->items.size());
    record->items.insert(record->items.begin() + at, item);
    return TRUE;
}

// `flags` serves both to find the item and to describe the new one, so states not named in it are
// lost: a checked item modified without MF_CHECKED ends up unchecked.
BOOL Modify(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, const std::string* text) {
    MenuItemRecord* item = ItemOf(menu, position, flags);
    MenuItemRecord made{};
    if (!item || !MakeItem(flags, idOrPopup, text, &made)) return FALSE;
    // Read before the item is overwritten, since the handle would be lost with it.
    HMENU old = item->popup;
    // MakeItem resets the data to 0; the program's value has to outlive a change of text or type.
    made.data = item->data;
    *item = made;
    // The popup the item opened goes with it, unless it is the one it opens now.
    if (old && old != made.popup) FreeMenu(old);
    return TRUE;
}

// Shared by DeleteMenu and RemoveMenu. Without `destroy` the popup stays a live menu that can be
// put into another item.
BOOL Take(HMENU menu, UINT position, UINT flags, bool destroy) {
    HMENU found = nullptr;
    int at = -1;
    if (!FindMenuItem(menu, position, flags, &found, &at)) return FALSE;
    MenuRecord* record = LookUpMenu(found);
    // Taken before the erase, which destroys the item record that holds it.
    HMENU popup = record->items[size_t(at)].popup;
    record->items.erase(record->items.begin() + at);
    if (destroy && popup) FreeMenu(popup);
    return TRUE;
}

// Items hold their text as narrow strings. The W functions convert on the way in here, and on the
// way out with WideOf.
std::string TextOf(LPCWSTR text) { return AnsiOf(text); }

// MENUITEMINFO, A or W: the sizes Windows takes (with and without hbmpItem).
template <typename Info>
bool InfoSizeOk(const Info* info) {
    // Null is refused here too, so callers must test this before reading any field. The shorter
    // size works because hbmpItem is the last field.
    return info && (info->cbSize == sizeof(Info) || info->cbSize == sizeof(Info) - sizeof(HBITMAP));
}

// Changes only the fields the mask names. The item passed in is a blank one for an insertion or a
// copy of the present one for a change, so the rest keeps those values. On false it may be partly
// changed, which is why callers never pass the stored item itself.
template <typename Info>
bool ItemFromInfo(const Info* info, MenuItemRecord* item, const std::string* text) {
    UINT mask = info->fMask;
    // MIIM_TYPE is the older request for type and text at once. It is split into the two newer
    // bits, with the text left out for types whose dwTypeData is not a string.
    if (mask & MIIM_TYPE)
        mask |= MIIM_FTYPE | ((info->fType & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) ? 0 : MIIM_STRING);
    if (mask & MIIM_FTYPE) item->flags = (item->flags & ~TYPE_FLAGS) | (info->fType & TYPE_FLAGS);
    if (mask & MIIM_STATE) item->flags = (item->flags & ~STATE_FLAGS) | (info->fState & STATE_FLAGS);
    if (mask & MIIM_ID) item->id = info->wID & 0xFFFF;
    // A null hSubMenu detaches the popup and clears MF_POPUP, keeping the flag and the handle in
    // step. Freeing the detached popup is up to SetItem.
    if (mask & MIIM_SUBMENU) {
        if (info->hSubMenu && !LookUpMenu(info->hSubMenu)) return false;
        item->popup = info->hSubMenu;
        item->flags = info->hSubMenu ? item->flags | MF_POPUP : item->flags & ~MF_POPUP;
    }
    if (mask & MIIM_DATA) item->data = info->dwItemData;
    // Comes after the type and state are merged, so a separator stays grayed and disabled even if
    // the caller asks for an enabled state.
    if (item->flags & MF_SEPARATOR) item->flags |= MF_GRAYED | MF_DISABLED;
    // Tests the merged flags rather than info->fType, so the item's resulting type decides whether
    // text is stored. Null text empties it.
    if ((mask & MIIM_STRING) && !(item->flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)))
        item->text = text ? *text : "";
    return true;
}

// The MENUITEMINFO counterpart of Insert, with the same placement rule. Both A and W callers
// arrive with narrow text, so only the structure type differs.
template <typename Info, typename Char>
BOOL InsertItem(HMENU menu, UINT position, BOOL byPosition, const Info* info, const Char* text) {
    if (!InfoSizeOk(info) || !LookUpMenu(menu)) return FALSE;
    MenuItemRecord item{0, 0, "", nullptr};
    std::string converted;
    if (text) converted = text;
    // Done before the place is looked for, so a dead popup handle fails the call with the menu
    // unchanged.
    if (!ItemFromInfo(info, &item, text ? &converted : nullptr)) return FALSE;
    HMENU target = menu;
    int at = -1;
    if (!FindMenuItem(menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &target, &at)) {
        target = menu;
        at = -1;
    }
    // The target can be a popup of `menu`, hence a lookup of its own.
    MenuRecord* record = LookUpMenu(target);
    if (at < 0 || at > int(record->items.size())) at = int(record->items.size());
    record->items.insert(record->items.begin() + at, item);
    return TRUE;
}

template <typename Info>
BOOL SetItem(HMENU menu, UINT position, BOOL byPosition, const Info* info, const std::string* text) {
    if (!InfoSizeOk(info)) return FALSE;
    HMENU found = nullptr;
    MenuItemRecord* item = ItemOf(menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &found);
    if (!item) return FALSE;
    // The change is tried on a copy, so a refused popup handle leaves the stored item intact.
    MenuItemRecord changed = *item;
    HMENU old = item->popup;
    if (!ItemFromInfo(info, &changed, text)) return FALSE;
    *item = changed;
    // The replaced popup is freed only after the item has let go of it. Setting the same popup
    // again keeps it.
    if ((info->fMask & MIIM_SUBMENU) && old && old != changed.popup) FreeMenu(old);
    return TRUE;
}

// GetMenuItemInfo's text: copied into the program's buffer (cch characters with the
// terminator), cch set to the length; the length alone without a buffer.
template <typename Info, typename Char, typename Convert>
BOOL GetItem(HMENU menu, UINT position, BOOL byPosition, Info* info, const Convert& convert) {
    if (!InfoSizeOk(info)) return FALSE;
    MenuItemRecord* item = ItemOf(menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!item) return FALSE;
    UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = item->flags & TYPE_FLAGS;
    if (mask & MIIM_STATE) info->fState = item->flags & STATE_FLAGS;
    // A popup item without an identifier of its own reports its popup handle, cut to a UINT, as
    // its id.
    if (mask & MIIM_ID)
        info->wID = item->popup && !item->id ? UINT(reinterpret_cast<uintptr_t>(item->popup)) : item->id;
    if (mask & MIIM_SUBMENU) info->hSubMenu = item->popup;
    if (mask & MIIM_CHECKMARKS) info->hbmpChecked = info->hbmpUnchecked = nullptr;
    if (mask & MIIM_DATA) info->dwItemData = item->data;
    // A caller with the shorter structure has no hbmpItem, and writing it would go past the end of
    // its memory.
    if (mask & MIIM_BITMAP && info->cbSize == sizeof(Info)) info->hbmpItem = nullptr;
    // The older MIIM_TYPE request yields text only when the stored item is a string; MIIM_STRING
    // yields whatever text is stored.
    bool wantsText =
        (mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(item->flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)));
    if (wantsText) {
        // Converted before measuring, so the lengths below count the caller's own characters.
        std::basic_string<Char> text = convert(item->text);
        if (info->dwTypeData && info->cch > 0) {
            // One place is kept for the terminator: "Open" with cch 3 gives "Op" and cch becomes
            // 2. Without a buffer cch becomes 4, so a caller must add 1 when allocating for a
            // second call.
            size_t count = std::min(text.size(), size_t(info->cch - 1));
            std::copy(text.begin(), text.begin() + long(count), info->dwTypeData);
            info->dwTypeData[count] = 0;
            info->cch = UINT(count);
        } else {
            info->cch = UINT(text.size());
        }
    }
    return TRUE;
}

// `size` counts the terminator: "File" with size 3 gives "Fi" and returns 2, while a null buffer
// returns the full length 4. A missing item and an empty text both return 0.
template <typename Char, typename Convert>
int GetString(HMENU menu, UINT position, Char* buffer, int size, UINT flags, const Convert& convert) {
    MenuItemRecord* item = ItemOf(menu, position, flags);
    if (!item) return 0;
    std::basic_string<Char> text = convert(item->text);
    if (!buffer || size <= 0) return int(text.size());
    size_t count = std::min(text.size(), size_t(size - 1));
    std::copy(text.begin(), text.begin() + long(count), buffer);
    buffer[count] = 0;
    return int(count);
}

}   // namespace

// A position is looked up in `menu` alone, never in its popups. Since `item` is unsigned, -1 is a
// huge position and is simply not found.
bool FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* inMenu, int* position) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record) return false;
    if (flags & MF_BYPOSITION) {
        if (item >= record->items.size()) return false;
        *inMenu = menu;
        *position = int(item);
        return true;
    }
    return FindCommand(menu, item, inMenu, position, 0);
}

// `popup` receives `menu` itself when the item lies directly in it.
bool FindMenuCommand(HMENU menu, UINT command, HMENU* popup, int* position) {
    return FindCommand(menu, command, popup, position, 0);
}

// Direct items are all checked before any popup is opened, and the search goes just one level
// down. The result 0 means either the first place or not found, which a caller cannot tell apart.
int PopupPlace(HMENU menu, HMENU popup) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record) return 0;
    for (size_t i = 0; i < record->items.size(); ++i) {
        if (record->items[i].popup == popup) return int(i);
    }
    // Deeper: the place within the popup that holds it.
    for (size_t i = 0; i < record->items.size(); ++i)
        if (record->items[i].popup) {
            // An item can still name a popup that has since been freed; it is skipped.
            MenuRecord* inner = LookUpMenu(record->items[i].popup);
            if (!inner) continue;
            for (size_t j = 0; j < inner->items.size(); ++j)
                if (inner->items[j].popup == popup) return int(j);
        }
    return 0;
}

}   // namespace winx

using namespace winx;

extern "C" {

// The `bar` flag is the only thing that sets this menu apart from one made by CreatePopupMenu.
HMENU WINAPI CreateMenu(void) { return NewMenu(true); }
HMENU WINAPI CreatePopupMenu(void) { return NewMenu(false); }
BOOL WINAPI IsMenu(HMENU menu) { return LookUpMenu(menu) != nullptr; }

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    // For bitmap and owner-drawn items `text` is a value in pointer form and must not be read as a
    // string. Whether it was null is still passed on, because MakeItem turns a string item with
    // null text into a separator but keeps one with "".
    std::string copy = text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) ? text : "";
    return Insert(menu, 0, flags, idOrPopup, text ? &copy : nullptr, true);
}

BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
    // The same guard as in AppendMenuA, here also keeping the conversion from reading a value as a
    // wide string.
    std::string copy = text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) ? TextOf(text) : "";
    return Insert(menu, 0, flags, idOrPopup, text ? &copy : nullptr, true);
}

BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    std::string copy = text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) ? text : "";
    return Insert(menu, position, flags, idOrPopup, text ? &copy : nullptr, false);
}

BOOL WINAPI InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
    std::string copy = text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) ? TextOf(text) : "";
    return Insert(menu, position, flags, idOrPopup, text ? &copy : nullptr, false);
}

BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    std::string copy = text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) ? text : "";
    return Modify(menu, position, flags, idOrPopup, text ? &copy : nullptr);
}

BOOL WINAPI ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
    std::string copy = text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) ? TextOf(text) : "";
    return Modify(menu, position, flags, idOrPopup, text ? &copy : nullptr);
}

BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
    // dwTypeData is treated as a string only if the mask asks for text and the type is not one
    // that gives the field another meaning.
    bool text = info && (info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData &&
                !(info->fType & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR));
    return InsertItem(menu, item, byPosition, info, text ? info->dwTypeData : static_cast<const char*>(nullptr));
}

BOOL WINAPI InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    bool text = info && (info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData &&
                !(info->fType & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR));
    // Kept in a local so that the pointer from c_str() stays valid throughout the InsertItem call.
    std::string converted = text ? TextOf(info->dwTypeData) : "";
    return InsertItem(menu, item, byPosition, info, text ? converted.c_str() : static_cast<const char*>(nullptr));
}

BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
    bool text = info && (info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData &&
                !(info->fType & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR));
    // Copied before SetItem changes anything, and null is passed when there is no text to take.
    std::string copy = text ? info->dwTypeData : "";
    return SetItem(menu, item, byPosition, info, text ? &copy : nullptr);
}

BOOL WINAPI SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    bool text = info && (info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData &&
                !(info->fType & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR));
    std::string copy = text ? TextOf(info->dwTypeData) : "";
    return SetItem(menu, item, byPosition, info, text ? &copy : nullptr);
}

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
    // The character type is spelled out because it does not appear among GetItem's parameters and
    // cannot be deduced.
    return GetItem<MENUITEMINFOA, char>(menu, item, byPosition, info, [](const std::string& text) { return text; });
}

BOOL WINAPI GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
    return GetItem<MENUITEMINFOW, WCHAR>(menu, item, byPosition, info,
                                         [](const std::string& text) { return WideOf(text); });
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, true); }
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, false); }

// `check` carries both the lookup mode and the new state. Checking an unchecked item returns 0,
// and checking it again returns MF_CHECKED; -1 means there is no such item.
DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItemRecord* record = ItemOf(menu, item, check);
    if (!record) return DWORD(-1);
    DWORD previous = record->flags & MF_CHECKED;
    record->flags = (record->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

// The range runs over positions, even when the ends are given as commands: every item lying
// between the two is affected, whatever its identifier. Both ends must be in the same menu.
BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    HMENU firstMenu = nullptr, lastMenu = nullptr, checkMenu = nullptr;
    int from = -1, to = -1, chosen = -1;
    if (!FindMenuItem(menu, first, flags, &firstMenu, &from) || !FindMenuItem(menu, last, flags, &lastMenu, &to) ||
        firstMenu != lastMenu)
        return FALSE;
    // Failing to find the item to check does not stop the call: the range is still unchecked, and
    // FALSE is returned.
    if (!FindMenuItem(menu, check, flags, &checkMenu, &chosen) || checkMenu != firstMenu) chosen = -1;
    // The ends may come in either order; the loop needs the lower one first.
    if (from > to) std::swap(from, to);
    MenuRecord* record = LookUpMenu(firstMenu);
    // With positions 2 to 4 and 3 chosen, 2 and 4 lose their check and 3 gains the check and the
    // radio mark. The radio mark stays on items that are unchecked.
    for (int i = from; i <= to; ++i) {
        MenuItemRecord& item = record->items[size_t(i)];
        if (i == chosen)
            item.flags |= MF_CHECKED | MFT_RADIOCHECK;
        else
            item.flags &= ~MF_CHECKED;
    }
    return chosen >= 0;
}

// MF_ENABLED has no bits, so passing it clears both MF_GRAYED and MF_DISABLED. The result is the
// previous pair of bits, with 0 for an enabled item and -1 for a missing one, so it does not tell
// success from failure as a BOOL would.
BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    MenuItemRecord* record = ItemOf(menu, item, enable);
    if (!record) return -1;
    UINT previous = record->flags & (MF_GRAYED | MF_DISABLED);
    record->flags = (record->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    // A changed item of a bar shows as the bar is drawn again (DrawMenuBar).
    return BOOL(previous);
}

BOOL WINAPI HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT hilite) {
    MenuItemRecord* record = ItemOf(menu, item, hilite);
    if (!record) return FALSE;
    record->flags = (record->flags & ~MF_HILITE) | (hilite & MF_HILITE);
    // Redraws only when `menu` is the window's own bar; for another menu just the flag changes.
    if (GetMenu(window) == menu) DrawMenuBar(window);
    return TRUE;
}

BOOL WINAPI SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record) return FALSE;
    int chosen = -1;
    // Passing -1 skips the search, leaving `chosen` at -1, so the loop below clears the default
    // from every item.
    if (item != UINT(-1)) {
        // Only this menu is searched, not its popups, and by command a popup item never matches.
        // Nothing has changed yet if the item is not found.
        for (size_t i = 0; i < record->items.size() && chosen < 0; ++i)
            if (byPosition ? i == item : (record->items[i].id == item && !record->items[i].popup)) chosen = int(i);
        if (chosen < 0) return FALSE;
    }
    // Sets the flag on one item and clears it on the others in the same pass, so no earlier
    // default remains.
    for (size_t i = 0; i < record->items.size(); ++i)
        record->items[i].flags =
            int(i) == chosen ? record->items[i].flags | MF_DEFAULT : record->items[i].flags & ~MF_DEFAULT;
    return TRUE;
}

// Reports the first item that has the flag and does not go into a default popup; the third
// argument is ignored.
UINT WINAPI GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record) return UINT(-1);
    for (size_t i = 0; i < record->items.size(); ++i)
        if (record->items[i].flags & MF_DEFAULT) return byPosition ? UINT(i) : record->items[i].id;
    return UINT(-1);
}

// Null means a bad menu, a bad position or an item that opens no popup. The handle still belongs
// to the item and dies with it in DeleteMenu or FreeMenu.
HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record || position < 0 || size_t(position) >= record->items.size()) return nullptr;
    return record->items[size_t(position)].popup;
}

// An empty menu gives 0, while a handle that is no menu gives -1.
int WINAPI GetMenuItemCount(HMENU menu) {
    MenuRecord* record = LookUpMenu(menu);
    return record ? int(record->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record || position < 0 || size_t(position) >= record->items.size()) return UINT(-1);
    const MenuItemRecord& item = record->items[size_t(position)];
    // Popup items answer -1 even if SetMenuItemInfo gave them an identifier.
    return item.popup ? UINT(-1) : item.id;
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItemRecord* record = ItemOf(menu, item, flags);
    if (!record) return UINT(-1);
    if (record->popup) {
        MenuRecord* popup = LookUpMenu(record->popup);
        UINT count = popup ? UINT(popup->items.size()) : 0;
        // The popup's item count sits above the low byte, so flags higher than that are cut off to
        // keep them out of it. A grayed item (1) opening a popup (0x10) of 3 items gives 0x311.
        return (count << 8) | ((record->flags | MF_POPUP) & 0xFF);
    }
    return record->flags & (TYPE_FLAGS | STATE_FLAGS);
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR text, int size, UINT flags) {
    return GetString(menu, item, text, size, flags, [](const std::string& t) { return t; });
}

int WINAPI GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int size, UINT flags) {
    return GetString(menu, item, text, size, flags, [](const std::string& t) { return WideOf(t); });
}

// Only a window without a parent and with a menu bar qualifies. One that is not mapped yet still
// gets TRUE, with nothing painted.
BOOL WINAPI DrawMenuBar(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || record->parent || !record->menuBar) return FALSE;
    if (record->xwhole && record->mapped) PaintNonClient(record);
    return TRUE;
}

}   // extern "C"
