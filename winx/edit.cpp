// The built-in "edit" class: a single-line text field with a caret and a
// selection, edited with the keyboard (typing, Backspace, Delete, Home, End,
// arrows, Shift to select) and placed with the mouse.
#include "internal.h"
#include "combobox.h"

#include <algorithm>

namespace winx {

// Messages reach EditProc, which finds the window's EditRecord, made in WM_CREATE, and passes
// keys, characters and mouse positions to the helpers. The text itself stays in the window record;
// EditRecord holds byte positions into it, so code that changes the text must bring them along.
// Typing and deleting meet in ReplaceSelection, which ends in Changed to scroll, repaint and tell
// the parent. Plain caret movement goes through MoveCaret, which sends the parent no notification.
// PaintEdit later draws the result from this state and the current focus.
const int EDIT_INSET = 3;   // the sunken edge and one pixel of air
const size_t DEFAULT_EDIT_LIMIT = 30000;

// Caret and anchor are kept within 0 to the text's length, and equal values mean no selection.
// Either may be the smaller one, so code needing an ordered range asks SelectionStart and
// SelectionEnd.
struct EditRecord : ControlState {
    size_t caret = 0;    // the caret and the selection's moving end
    size_t anchor = 0;   // the selection's fixed end
    int scroll = 0;      // pixels of text hidden at the left
    size_t limit = DEFAULT_EDIT_LIMIT;
    bool selecting = false;   // the left button is held since a press inside
};

namespace {

EditRecord* EditOf(WindowRecord* window) { return window ? ControlOf<EditRecord>(window) : nullptr; }

int TextWidth(const std::string& text) {
    int width, height;
    TextExtent(text, &width, &height);
    return width;
}

size_t SelectionStart(const EditRecord* edit) { return std::min(edit->caret, edit->anchor); }
size_t SelectionEnd(const EditRecord* edit) { return std::max(edit->caret, edit->anchor); }

// Keeps the caret inside the visible part of the field.
void ScrollToCaret(WindowRecord* window, EditRecord* edit) {
    // A field narrower than its two insets still counts as one pixel wide, which keeps the sums
    // below sensible.
    int visible = std::max(1, window->clientWidth - 2 * EDIT_INSET);
    int caretX = TextWidth(window->text.substr(0, edit->caret));
    // Moving out at the left brings a third of the field's width of earlier text into view: with
    // 100 visible pixels, a scroll of 151 and the caret at 60, the scroll becomes 27.
    if (caretX < edit->scroll) edit->scroll = std::max(0, caretX - visible / 3);
    // The caret is one pixel wide, so it must start on the last visible pixel at the latest: at
    // 250 with 100 visible, the scroll becomes 151 and the caret shows at 99.
    if (caretX > edit->scroll + visible - 1) edit->scroll = caretX - visible + 1;
}

// Paints in layers, so the order matters: the whole text, the selection over it, the caret, then
// the margins and the edge, which cover whatever ran past the field.
void PaintEdit(HWND hwnd) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    WindowRecord* window = LookUpWindow(hwnd);
    EditRecord* edit = EditOf(window);
    if (window && edit) {
        int w = window->clientWidth, h = window->clientHeight;
        Colour background = window->enabled ? WINDOW_COLOUR : FACE_COLOUR;
        FillRect(window, 0, 0, w, h, background);
        int textWidth, lineHeight;
        // A fixed sample gives the line height, so an empty field still has a caret of full
        // height.
        TextExtent("Ag", &textWidth, &lineHeight);
        int top = (h - lineHeight) / 2;
        int left = EDIT_INSET - edit->scroll;
        const std::string& text = window->text;
        DrawControlText(window, text, left, top, window->enabled ? TEXT_COLOUR : GREY_TEXT_COLOUR);
        bool focused = state.focus == hwnd;
        size_t start = SelectionStart(edit), end = SelectionEnd(edit);
        if (focused && start < end) {
            int x = left + TextWidth(text.substr(0, start));
            std::string selected = text.substr(start, end - start);
            FillRect(window, x, top, TextWidth(selected), lineHeight, SELECTION_COLOUR);
            DrawControlText(window, selected, x, top, LIGHT_COLOUR);
        }
        if (focused) {
            int x = left + TextWidth(text.substr(0, edit->caret));
            FillRect(window, x, top, 1, lineHeight, TEXT_COLOUR);
        }
        // Text running past either end stops at the edge.
        FillRect(window, 0, 0, EDIT_INSET, h, background);
        FillRect(window, w - EDIT_INSET, 0, EDIT_INSET, h, background);
        DrawBevel(window, 0, 0, w, h, true);
    }
    EndPaint(hwnd, &paint);
}

// Called after the text and caret are already updated. The parent's handlers may destroy the
// window, hence the lookup between the two notifications; callers must not touch `window` or
// `edit` afterwards.
void Changed(HWND hwnd, WindowRecord* window, EditRecord* edit) {
    ScrollToCaret(window, edit);
    SetXWindowText(window);
    InvalidateRect(hwnd, nullptr, FALSE);
    // As Windows tells the parent: the text is about to show (EN_UPDATE), then it changed.
    HWND parent = window->parent;
    WPARAM id = WPARAM(window->id);
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), LPARAM(hwnd));
    if (LookUpWindow(hwnd)) SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(hwnd));
}

// Without `extend` the anchor follows the caret and the selection collapses; with it the anchor
// stays put and the selection grows or shrinks.
void MoveCaret(HWND hwnd, WindowRecord* window, EditRecord* edit, size_t to, bool extend) {
    edit->caret = std::min(to, window->text.size());
    if (!extend) edit->anchor = edit->caret;
    ScrollToCaret(window, edit);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Replaces the selection by `text` (which may be empty), within the length limit.
void ReplaceSelection(HWND hwnd, WindowRecord* window, EditRecord* edit, const std::string& text) {
    size_t start = SelectionStart(edit), end = SelectionEnd(edit);
    // The selected bytes count as free, since they are about to go: limit 10, length 9 and 2
    // selected leave room for 3. The inner minimum stops the unsigned subtraction from wrapping
    // when the text is already longer than the limit.
    size_t room = edit->limit - std::min(edit->limit, window->text.size() - (end - start));
    std::string inserted = text.substr(0, room);
    // Nothing removed and nothing inserted, as with Delete at the end or typing into a full field,
    // sends no notifications.
    if (start == end && inserted.empty()) return;
    window->text.replace(start, end - start, inserted);
    edit->caret = edit->anchor = start + inserted.size();
    Changed(hwnd, window, edit);
}

// The character position nearest to a point of the client area.
size_t PositionAt(WindowRecord* window, EditRecord* edit, int x) {
    int target = x - EDIT_INSET + edit->scroll;
    const std::string& text = window->text;
    int previous = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        int width = TextWidth(text.substr(0, i));
        // The click falls between two character edges and takes the nearer, a tie going right:
        // with edges at 8 and 16, a target of 11 gives position 1 and 12 gives 2. A target left of
        // the text gives 0.
        if (width >= target) return target - previous < width - target ? i - 1 : i;
        previous = width;
    }
    return text.size();
}

void OnKeyDown(HWND hwnd, WindowRecord* window, EditRecord* edit, WPARAM key) {
    bool shift = ShiftHeld();
    size_t length = window->text.size();
    switch (key) {
    case VK_LEFT:
        // An arrow without Shift first collapses a selection to its edge instead of stepping: with
        // 1 to 4 selected, Left goes to 1 and Right to 4.
        if (!shift && edit->caret != edit->anchor)
            MoveCaret(hwnd, window, edit, SelectionStart(edit), false);
        else
            MoveCaret(hwnd, window, edit, edit->caret ? edit->caret - 1 : 0, shift);
        break;
    case VK_RIGHT:
        if (!shift && edit->caret != edit->anchor)
            MoveCaret(hwnd, window, edit, SelectionEnd(edit), false);
        else
            MoveCaret(hwnd, window, edit, std::min(length, edit->caret + 1), shift);
        break;
    case VK_HOME: MoveCaret(hwnd, window, edit, 0, shift); break;
    case VK_END: MoveCaret(hwnd, window, edit, length, shift); break;
    case VK_DELETE:
        // With no selection, stepping the caret over the next character selects it, and
        // ReplaceSelection then removes it. Backspace in OnChar does the same to the left.
        if (edit->caret == edit->anchor && edit->caret < length) edit->caret++;
        ReplaceSelection(hwnd, window, edit, "");
        break;
    default: break;
    }
}

void OnChar(HWND hwnd, WindowRecord* window, EditRecord* edit, unsigned char character) {
    if (character == VK_BACK) {
        if (edit->caret == edit->anchor && edit->caret > 0) edit->caret--;
        ReplaceSelection(hwnd, window, edit, "");
    } else if (character == 1) {   // Ctrl+A
        edit->anchor = 0;
        MoveCaret(hwnd, window, edit, window->text.size(), true);
    } else if (character >= 0x20 && character != 0x7F) {
        ReplaceSelection(hwnd, window, edit, std::string(1, char(character)));
    }
}

}   // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = LookUpWindow(hwnd);
    EditRecord* edit = EditOf(window);
    switch (message) {
    case WM_CREATE: window->control = std::make_unique<EditRecord>(); return 0;
    case WM_PAINT: PaintEdit(hwnd); return 0;
    // Claims the background as erased, since PaintEdit fills the whole client area itself; erasing
    // first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE:
        // In a combo box with its list dropped, Enter and Esc are the box's.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (ComboDropped(hwnd) ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (!edit) return 0;
        // A change of focus ends a drag, and the repaint is needed because selection and caret are
        // drawn only while focused.
        edit->selecting = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        SendMessageA(window->parent, WM_COMMAND,
                     MAKEWPARAM(window->id, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS), LPARAM(hwnd));
        return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        // The records are looked up afresh after the default procedure, and the positions reset
        // because the old ones could lie past the end of the new text.
        if ((window = LookUpWindow(hwnd)) && (edit = EditOf(window))) {
            edit->caret = edit->anchor = 0;
            edit->scroll = 0;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return result;
    }
    case WM_KEYDOWN:
        // A combo box gets the key first. Its handling may have side effects on the window, so the
        // record is looked up again before use.
        if (ComboEditKey(hwnd, message, wParam)) return 0;
        if ((edit = EditOf(LookUpWindow(hwnd)))) OnKeyDown(hwnd, LookUpWindow(hwnd), edit, wParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (ComboEditKey(hwnd, message, wParam)) return 0;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_CHAR:
        if (edit) OnChar(hwnd, window, edit, static_cast<unsigned char>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        if (!(edit = EditOf(LookUpWindow(hwnd)))) return 0;
        MoveCaret(hwnd, window, edit, PositionAt(window, edit, short(LOWORD(lParam))), (wParam & MK_SHIFT) != 0);
        edit->selecting = true;
        // Capture keeps mouse moves coming when the drag leaves the field, so the selection can go
        // on growing and the text scrolling.
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (!edit) return 0;
        edit->anchor = 0;
        MoveCaret(hwnd, window, edit, window->text.size(), true);
        return 0;
    case WM_MOUSEMOVE:
        // The x coordinate is read as signed, since a captured drag can go left of the window:
        // 0xFFFB means -5, not 65531.
        if (edit && edit->selecting && (wParam & MK_LBUTTON))
            MoveCaret(hwnd, window, edit, PositionAt(window, edit, short(LOWORD(lParam))), true);
        return 0;
    case WM_LBUTTONUP:
        if (edit) edit->selecting = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case EM_SETSEL: {
        if (!edit) return 0;
        long start = long(wParam), end = long(lParam);
        size_t length = window->text.size();
        if (start < 0) {
            edit->anchor = edit->caret;   // -1 removes the selection and keeps the caret
        } else {
            // Both ends are clamped to the text, and a negative end means its end: 0 and -1 on
            // "hello" select 0 to 5, as do 0 and 99.
            edit->anchor = std::min(size_t(start), length);
            edit->caret = end < 0 ? length : std::min(size_t(end), length);
        }
        ScrollToCaret(window, edit);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case EM_GETSEL: {
        if (!edit) return 0;
        DWORD start = DWORD(SelectionStart(edit)), end = DWORD(SelectionEnd(edit));
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
        // The result packs 16 bits of each position, so 2 and 5 give 0x00050002; positions above
        // 65535 come back whole only through the pointers.
        return MAKELONG(start, end);
    }
    case EM_LIMITTEXT:
        // Zero restores the default. Text already longer is not cut; the limit takes effect at the
        // next insertion.
        if (edit) edit->limit = wParam ? size_t(wParam) : DEFAULT_EDIT_LIMIT;
        return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace winx
