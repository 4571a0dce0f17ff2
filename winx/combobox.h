// The combo box's part that its edit field and the dialog manager need.
#pragma once

#include "internal.h"

namespace winx {

LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
bool IsComboBox(HWND window);
// A key typed into a combo box's edit field that the box takes (F4, Alt+Down,
// the arrows; Enter and Esc while the list is dropped); false for the others.
bool ComboEditKey(HWND edit, UINT message, WPARAM key);
// The edit field is a combo box's, and its list is dropped.
bool ComboDropped(HWND edit);

}   // namespace winx
