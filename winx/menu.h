// Menus inside winx: the records behind HMENU (internal.h), shared by the run-time
// building (menu_build.cpp), the menu bar and popups (menu.cpp) and the
// accelerators.
#pragma once

#include "internal.h"

namespace winx {

MenuRecord* LookUpMenu(HMENU menu);
HMENU NewMenu(bool bar);
// Frees the menu and, unless `keepPopups`, the popups its items open.
void FreeMenu(HMENU menu);

// The item `item` names in `menu` (a position with MF_BYPOSITION, else a command,
// searched in the popups too, as Windows does): its menu and position.
bool FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* inMenu, int* position);
// The menu item with that command in `menu` or its popups, with the popup holding it.
bool FindMenuCommand(HMENU menu, UINT command, HMENU* popup, int* position);
// The place of `popup` among the items of `menu` (the popup holding it), or 0.
int PopupPlace(HMENU menu, HMENU popup);

// The X server keeps what the owner's windows show under the menu's popups while
// `keep` (x11/x11menu.cpp).
void KeepContentsUnderMenus(HWND owner, bool keep);

}   // namespace winx
