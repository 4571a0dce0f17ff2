// The built-in "combobox" class: a selection field (an edit field of its own,
// or with CBS_DROPDOWNLIST the chosen item drawn in the box) and a list of
// items, always shown below it (CBS_SIMPLE) or dropped down by the button,
// F4 or Alt+Down. The items live in a list box inside the combo box; the CB_
// messages are its LB_ messages, and its notifications become CBN_ ones.
#include "internal.h"
#include "combobox.h"

#include <algorithm>

namespace winx {

namespace {

// Keeps one ComboRecord per window and leaves the items and the selection to an inner list box, so
// the field is only a copy that ShowSelection refreshes when the selection changes. ComboBoxProc
// forwards plain item messages through ListMessageOf and handles the rest itself. Keys go through
// OnKey to UserSelects or DropDown; what the two children report arrives as WM_COMMAND and leaves
// through Notify. Create has to run first, as it makes the record and the children. Notify calls
// the owner synchronously, so a record pointer fetched before it may be stale afterwards.
const int EDIT_ID = 1001;   // the ids Windows gives a combo box's parts
const int LIST_ID = 1000;
const int BUTTON_WIDTH = 17;

// The state of one combo box, owned by its window record through window->control. A closed
// drop-down box is only fieldHeight high, so the height for the open list has to be remembered
// here.
struct ComboRecord : ControlState {
    HWND edit = nullptr;   // null with CBS_DROPDOWNLIST
    HWND list = nullptr;
    bool dropped = false;
    int fullHeight = 0;   // the height given at creation: with the list dropped
    int fieldHeight = 0;
    // The selection to go back to when the list closes without acceptance; DropDown notes it at
    // each opening.
    int selectionWhenDropped = CB_ERR;
};

ComboRecord* ComboOf(HWND window) { return ControlOf<ComboRecord>(LookUpWindow(window)); }

// The two lowest style bits hold the kind as a number, not as flags: CBS_SIMPLE is 1, CBS_DROPDOWN
// 2 and CBS_DROPDOWNLIST 3. Compare the result with ==; a bit test would take 3 for either of the
// others.
DWORD Kind(const WindowRecord* window) { return window->style & 0x3; }

// Measures a tall letter and one with a descender, and adds 8 pixels for the margins: a text 13
// high gives a field of 21.
int FieldHeight() {
    int width, height;
    TextExtent("Ag", &width, &height);
    return height + 8;
}

// SendMessageA returns only when the parent has handled the notification, and by then the parent
// may have changed or destroyed the combo box.
void Notify(HWND combo, WORD code) {
    WindowRecord* window = LookUpWindow(combo);
    if (window) SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code), LPARAM(combo));
}

int Selection(ComboRecord* combo) { return int(SendMessageA(combo->list, LB_GETCURSEL, 0, 0)); }

// Asks for the length first; a negative answer, LB_ERR for a bad index, gives an empty text. The
// buffer has one byte more for the zero that LB_GETTEXT writes, and the last resize drops it
// again.
std::string ItemText(ComboRecord* combo, int index) {
    LRESULT length = SendMessageA(combo->list, LB_GETTEXTLEN, WPARAM(index), 0);
    if (length < 0) return "";
    std::string text(size_t(length) + 1, '\0');
    SendMessageA(combo->list, LB_GETTEXT, WPARAM(index), LPARAM(text.data()));
    text.resize(size_t(length));
    return text;
}

// The field shows the selected item: the edit's text, or the box's own.
void ShowSelection(HWND hwnd, ComboRecord* combo) {
    // With nothing selected the text is empty, so an edit field is cleared too.
    int selected = Selection(combo);
    std::string text = selected >= 0 ? ItemText(combo, selected) : "";
    if (combo->edit) {
        SetWindowTextA(combo->edit, text.c_str());
        SendMessageA(combo->edit, EM_SETSEL, 0, -1);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Places the children for the current state and leaves the combo's own size to the callers. With a
// client width of 100, a full height of 120 and a field of 21, a drop-down's edit is 83 wide
// beside the button, and the list starts at 21 with a height of 99.
void Layout(HWND hwnd, WindowRecord* window, ComboRecord* combo) {
    int w = window->clientWidth;
    bool simple = Kind(window) == CBS_SIMPLE;
    if (combo->edit) MoveWindow(combo->edit, 0, 0, simple ? w : w - BUTTON_WIDTH, combo->fieldHeight, TRUE);
    int listHeight = std::max(0, combo->fullHeight - combo->fieldHeight);
    MoveWindow(combo->list, 0, combo->fieldHeight, w, listHeight, TRUE);
    // SW_SHOWNA shows the list without activating it, so opening it does not move the focus.
    ShowWindow(combo->list, simple || combo->dropped ? SW_SHOWNA : SW_HIDE);
    (void)hwnd;
}

// Opens or closes the list; on closing, accept keeps the present selection, otherwise the one held
// at opening comes back. A call for the state already in force does nothing, so callers can ask
// for a closed list without checking, and no notification is repeated.
void DropDown(HWND hwnd, bool drop, bool accept) {
    WindowRecord* window = LookUpWindow(hwnd);
    ComboRecord* combo = ComboOf(hwnd);
    if (!window || !combo || Kind(window) == CBS_SIMPLE || combo->dropped == drop) return;
    if (drop) {
        // Sent before anything opens, so the owner can still fill the list. Its handler may also
        // destroy the box, hence the second look-up. The selection is noted only after this, so it
        // includes one the handler made.
        Notify(hwnd, CBN_DROPDOWN);
        if (!(window = LookUpWindow(hwnd)) || !(combo = ComboOf(hwnd))) return;
        combo->dropped = true;
        combo->selectionWhenDropped = Selection(combo);
        // The list is a child and is clipped to the combo box, so the window itself has to grow to
        // make it visible.
        SetWindowPos(hwnd, nullptr, 0, 0, window->clientWidth, combo->fullHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Over the controls below it, without taking another place in the tab order.
        if ((window = LookUpWindow(hwnd))) RaiseXWindow(window);
        Layout(hwnd, window, combo);
        return;
    }
    // Cleared first: Layout hides the list by this flag, and a nested request to close ends at the
    // check above.
    combo->dropped = false;
    if (!accept && Selection(combo) != combo->selectionWhenDropped) {
        SendMessageA(combo->list, LB_SETCURSEL, WPARAM(combo->selectionWhenDropped), 0);
        ShowSelection(hwnd, combo);
    }
    Layout(hwnd, window, combo);
    SetWindowPos(hwnd, nullptr, 0, 0, window->clientWidth, combo->fieldHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Both notifications come last, when the box is already closed and no record is used any more;
    // the outcome goes before CBN_CLOSEUP.
    Notify(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    Notify(hwnd, CBN_CLOSEUP);
}

// A selection the user made with the keys or in the list.
void UserSelects(HWND hwnd, ComboRecord* combo, int index) {
    int count = int(SendMessageA(combo->list, LB_GETCOUNT, 0, 0));
    if (count <= 0) return;
    // The arrow keys may ask for a place beyond the ends. Down on the last of 3 items passes 3,
    // which becomes 2, equals the selection and ends on the next line without a CBN_SELCHANGE.
    index = std::clamp(index, 0, count - 1);
    if (index == Selection(combo)) return;
    SendMessageA(combo->list, LB_SETCURSEL, WPARAM(index), 0);
    ShowSelection(hwnd, combo);
    Notify(hwnd, CBN_SELCHANGE);
}

// The keys of the box and of its edit field.
bool OnKey(HWND hwnd, UINT message, WPARAM key) {
    WindowRecord* window = LookUpWindow(hwnd);
    ComboRecord* combo = ComboOf(hwnd);
    if (!window || !combo) return false;
    bool alt = message == WM_SYSKEYDOWN;
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        DropDown(hwnd, !combo->dropped, true);
        return true;
    }
    // Alt with another key is not the box's; without this, Alt+Home would already move the
    // selection.
    if (alt) return false;
    int current = Selection(combo);
    switch (key) {
    // With nothing selected, current is -1 and both arrows choose the first item.
    case VK_UP: UserSelects(hwnd, combo, current < 0 ? 0 : current - 1); return true;
    case VK_DOWN: UserSelects(hwnd, combo, current < 0 ? 0 : current + 1); return true;
    case VK_HOME:
        // Home and End belong to the caret when there is an edit field.
        if (combo->edit) return false;
        UserSelects(hwnd, combo, 0);
        return true;
    case VK_END:
        if (combo->edit) return false;
        UserSelects(hwnd, combo, int(SendMessageA(combo->list, LB_GETCOUNT, 0, 0)) - 1);
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        // Enter keeps the selection and Esc takes the old one back, but only while the list is
        // dropped; otherwise the key is reported as not taken.
        if (!combo->dropped) return false;
        DropDown(hwnd, false, key == VK_RETURN);
        return true;
    default: return false;
    }
}

void Paint(HWND hwnd) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even when nothing is drawn, because WM_PAINT would keep coming
    // for an area that was never validated.
    BeginPaint(hwnd, &paint);
    WindowRecord* window = LookUpWindow(hwnd);
    ComboRecord* combo = ComboOf(hwnd);
    if (window && combo && Kind(window) != CBS_SIMPLE) {
        // Only the strip of the field is painted here; what lies below fieldHeight belongs to the
        // list, which paints itself.
        int w = window->clientWidth, h = combo->fieldHeight;
        if (!combo->edit) {
            // The chosen item in a sunken field, highlighted while the box has the focus.
            FillRect(window, 0, 0, w, h, window->enabled ? WINDOW_COLOUR : FACE_COLOUR);
            int selected = Selection(combo);
            std::string text = selected >= 0 ? ItemText(combo, selected) : "";
            int textWidth, textHeight;
            TextExtent(text.empty() ? "Ag" : text, &textWidth, &textHeight);
            int top = (h - textHeight) / 2;
            bool focused = state.focus == hwnd && !combo->dropped;
            // Drawn after the background and before the text, and kept 3 pixels inside the field
            // so that the bevel stays clear.
            if (focused) FillRect(window, 3, 3, w - BUTTON_WIDTH - 6, h - 6, SELECTION_COLOUR);
            DrawControlText(window, text, 5, top,
                            focused           ? LIGHT_COLOUR
                            : window->enabled ? TEXT_COLOUR
                                              : GREY_TEXT_COLOUR);
            DrawBevel(window, 0, 0, w, h, true);
        }
        // The drop-down button with its arrow.
        int x = w - BUTTON_WIDTH;
        FillRect(window, x, 0, BUTTON_WIDTH, h, FACE_COLOUR);
        DrawBevel(window, x, 0, BUTTON_WIDTH, h, combo->dropped);
        // A triangle pointing down. With w 100 and h 21 the button starts at 83, the centre is
        // (91, 10) and the corners are (87, 8), (95, 8) and (91, 12).
        int cx = x + BUTTON_WIDTH / 2, cy = h / 2;
        XPoint arrow[3] = {{short(cx - 4), short(cy - 2)}, {short(cx + 4), short(cy - 2)}, {short(cx), short(cy + 2)}};
        FillPolygon(window, arrow, 3, window->enabled ? TEXT_COLOUR : GREY_TEXT_COLOUR);
    }
    EndPaint(hwnd, &paint);
}

void Create(HWND hwnd, WindowRecord* window) {
    auto record = std::make_unique<ComboRecord>();
    ComboRecord* combo = record.get();
    // From here the window record owns the state and combo only points to it. It is attached
    // before the children are made, since their creation can already send messages to this window.
    window->control = std::move(record);
    combo->fullHeight = window->clientHeight;
    // At most the height the window was given, and at least 1: a measured 21 stays 21 in a window
    // 120 high, but becomes 1 in a window of height 0.
    combo->fieldHeight = std::min(FieldHeight(), std::max(1, window->clientHeight));
    DWORD kind = Kind(window);
    if (kind != CBS_DROPDOWNLIST)
        combo->edit = CreateWindowExA(
            0, "edit", "", WS_CHILD | WS_VISIBLE | ES_LEFT | (window->style & CBS_AUTOHSCROLL ? ES_AUTOHSCROLL : 0), 0,
            0, 1, 1, hwnd, HMENU(intptr_t(EDIT_ID)), nullptr, nullptr);
    // No WS_VISIBLE: Layout decides whether the list shows. LBS_NOTIFY is needed for the LBN_
    // codes that the WM_COMMAND case turns into CBN_ ones.
    DWORD listStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | (window->style & CBS_SORT ? LBS_SORT : 0);
    combo->list =
        CreateWindowExA(0, "listbox", "", listStyle, 0, 0, 1, 1, hwnd, HMENU(intptr_t(LIST_ID)), nullptr, nullptr);
    if (!(window = LookUpWindow(hwnd)) || !(combo = ComboOf(hwnd))) return;
    Layout(hwnd, window, combo);
    // A box with a button shrinks to its field at once; the height asked for lives on in
    // fullHeight.
    if (kind != CBS_SIMPLE)
        SetWindowPos(hwnd, nullptr, 0, 0, window->clientWidth, combo->fieldHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The LB_ message a CB_ message is, 0 for none.
UINT ListMessageOf(UINT message) {
    // CB_SETCURSEL, CB_SELECTSTRING and CB_RESETCONTENT are left out because the field must follow
    // them. Results can go back unchanged, as CB_ERR and LB_ERR are both -1.
    switch (message) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    case CB_GETITEMHEIGHT: return LB_GETITEMHEIGHT;
    case CB_DIR: return LB_DIR;
    default: return 0;
    }
}

}   // namespace

bool IsComboBox(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && record->proc == ComboBoxProc;
}

// Home and End come back false as well, through OnKey, so the edit field can move its caret.
bool ComboEditKey(HWND edit, UINT message, WPARAM key) {
    WindowRecord* record = LookUpWindow(edit);
    if (!record || !IsComboBox(record->parent)) return false;
    ComboRecord* combo = ComboOf(record->parent);
    if (!combo) return false;
    if ((key == VK_RETURN || key == VK_ESCAPE) && !combo->dropped) return false;
    return OnKey(record->parent, message, key);
}

bool ComboDropped(HWND edit) {
    WindowRecord* record = LookUpWindow(edit);
    ComboRecord* combo = record ? ComboOf(record->parent) : nullptr;
    return combo && IsComboBox(record->parent) && combo->dropped;
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = LookUpWindow(hwnd);
    // Null for messages that arrive before Create has attached the record, hence the checks in the
    // cases below.
    ComboRecord* combo = ComboOf(hwnd);
    if (UINT listMessage = ListMessageOf(message)) {
        if (!combo) return CB_ERR;
        LRESULT result = SendMessageA(combo->list, listMessage, wParam, lParam);
        // The deleted item may have been the selected one, which the field would go on showing.
        if (message == CB_DELETESTRING) ShowSelection(hwnd, combo);
        return result;
    }
    switch (message) {
    case WM_CREATE: Create(hwnd, window); return 0;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    // While the list is dropped the box asks for all keys, or a dialog would take Enter and Esc
    // for its own buttons.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (combo && combo->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        if (combo && combo->edit) {
            SetFocus(combo->edit);
            SendMessageA(combo->edit, EM_SETSEL, 0, -1);
        } else {
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        Notify(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // When WM_SETFOCUS hands the focus on to the edit field, wParam is a child and nothing
        // closes. If the focus really leaves, the list closes without accepting.
        if (combo && !IsChild(hwnd, HWND(wParam))) {
            DropDown(hwnd, false, false);
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, CBN_KILLFOCUS);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (OnKey(hwnd, message, wParam)) return 0;
        return message == WM_SYSKEYDOWN ? DefWindowProcA(hwnd, message, wParam, lParam) : 0;
    case WM_CHAR:
        // A letter chooses the next item that starts with it.
        if (combo && !combo->edit && wParam > ' ') {
            char prefix[2] = {char(wParam), 0};
            // With nothing selected this is -1, which makes LB_FINDSTRING search from the first
            // item.
            int start = Selection(combo);
            LRESULT found = SendMessageA(combo->list, LB_FINDSTRING, WPARAM(start), LPARAM(prefix));
            if (found != LB_ERR) UserSelects(hwnd, combo, int(found));
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (!combo) return 0;
        SetFocus(hwnd);
        // Without an edit field a press anywhere toggles the list; with one, only a press on the
        // button does, from 83 on in a width of 100.
        if (window && Kind(window) != CBS_SIMPLE &&
            (!combo->edit || short(LOWORD(lParam)) >= window->clientWidth - BUTTON_WIDTH))
            DropDown(hwnd, !combo->dropped, true);
        return 0;
    case WM_COMMAND:
        if (!combo) return 0;
        // The field is refreshed before the owner hears of the change, so a handler that reads the
        // text gets the new item. The mouse button's state below tells a click from a move with
        // the keys, which leaves the list open.
        if (HWND(lParam) == combo->list && HIWORD(wParam) == LBN_SELCHANGE) {
            ShowSelection(hwnd, combo);
            Notify(hwnd, CBN_SELCHANGE);
            // A click in the dropped list chooses and closes it.
            if (combo->dropped && (GetKeyState(VK_LBUTTON) & 0x8000)) DropDown(hwnd, false, true);
        } else if (HWND(lParam) == combo->list && HIWORD(wParam) == LBN_DBLCLK) {
            if (combo->dropped)
                DropDown(hwnd, false, true);
            else
                Notify(hwnd, CBN_DBLCLK);
        } else if (HWND(lParam) == combo->edit && HIWORD(wParam) == EN_CHANGE) {
            Notify(hwnd, CBN_EDITCHANGE);
        } else if (HWND(lParam) == combo->edit && HIWORD(wParam) == EN_UPDATE) {
            Notify(hwnd, CBN_EDITUPDATE);
        }
        return 0;
    case WM_SETTEXT:
        if (!combo) return FALSE;
        if (combo->edit) return SendMessageA(combo->edit, WM_SETTEXT, wParam, lParam);
        {
            // The item of that text is chosen; the box has no text of its own.
            LRESULT found = SendMessageA(combo->list, LB_FINDSTRINGEXACT, WPARAM(-1), lParam);
            // An unknown text leaves the selection as it was.
            if (found == LB_ERR) return CB_ERR;
            SendMessageA(combo->list, LB_SETCURSEL, WPARAM(found), 0);
            ShowSelection(hwnd, combo);
            return TRUE;
        }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        if (!combo) return 0;
        if (combo->edit) return SendMessageA(combo->edit, message, wParam, lParam);
        int selected = Selection(combo);
        std::string text = selected >= 0 ? ItemText(combo, selected) : "";
        if (message == WM_GETTEXTLENGTH) return LRESULT(text.size());
        if (!lParam || !wParam) return 0;
        // wParam counts the terminating zero: "Apple" with 4 gives "App" and returns 3. A wParam
        // of 0 has to be turned away above, as the subtraction would wrap.
        size_t copied = std::min(text.size(), size_t(wParam) - 1);
        std::copy_n(text.begin(), copied, reinterpret_cast<char*>(lParam));
        reinterpret_cast<char*>(lParam)[copied] = '\0';
        return LRESULT(copied);
    }
    case WM_ENABLE:
        if (combo) {
            if (combo->edit) EnableWindow(combo->edit, BOOL(wParam));
            EnableWindow(combo->list, BOOL(wParam));
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case CB_RESETCONTENT:
        if (!combo) return CB_ERR;
        SendMessageA(combo->list, LB_RESETCONTENT, 0, 0);
        ShowSelection(hwnd, combo);
        return CB_OKAY;
    case CB_SETCURSEL: {
        if (!combo) return CB_ERR;
        // No CBN_SELCHANGE follows, as that reports only the user's choices. The field is
        // refreshed whatever the result, so -1, which removes the selection, empties it.
        LRESULT result = SendMessageA(combo->list, LB_SETCURSEL, wParam, 0);
        ShowSelection(hwnd, combo);
        return result;
    }
    case CB_SELECTSTRING: {
        if (!combo) return CB_ERR;
        LRESULT found = SendMessageA(combo->list, LB_FINDSTRING, wParam, lParam);
        if (found == LB_ERR) return CB_ERR;
        SendMessageA(combo->list, LB_SETCURSEL, WPARAM(found), 0);
        ShowSelection(hwnd, combo);
        return found;
    }
    case CB_SHOWDROPDOWN: DropDown(hwnd, wParam != 0, true); return TRUE;
    case CB_GETDROPPEDSTATE: return combo && combo->dropped;
    case CB_LIMITTEXT:
        if (!combo || !combo->edit) return CB_ERR;
        SendMessageA(combo->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SETEDITSEL:
        if (!combo || !combo->edit) return CB_ERR;
        // The casts to short keep the sign: an end of 0xFFFF becomes -1, the end of the text, and
        // not 65535.
        SendMessageA(combo->edit, EM_SETSEL, WPARAM(short(LOWORD(lParam))), LPARAM(short(HIWORD(lParam))));
        return TRUE;
    case CB_GETDROPPEDCONTROLRECT: {
        RECT* rect = reinterpret_cast<RECT*>(lParam);
        if (!combo || !rect || !window) return CB_ERR;
        GetWindowRect(hwnd, rect);
        // The rectangle with the list open, even while it is closed: a top of 50 and a full height
        // of 120 give a bottom of 170.
        rect->bottom = rect->top + combo->fullHeight;
        return CB_OKAY;
    }
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace winx
