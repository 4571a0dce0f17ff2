// The built-in "button" class: push buttons, check boxes, radio buttons and
// group boxes, pressed by the left mouse button or the space bar, in the
// classic 3D look.
#include "internal.h"

#include <cctype>

namespace winx {

// ButtonProc drives every kind of button from one ButtonRecord per window, which WM_CREATE makes
// and the window's `control` member owns. Mouse, keyboard and focus messages change `pushed`
// through SetPushed, which asks for a repaint, and PaintButton later draws from the record and the
// style bits. A press that ends properly goes to Click, which updates the mark of the auto styles
// by sending BM_SETCHECK and then sends WM_COMMAND to the parent. Messages sent on the way can run
// other window procedures, so code that goes on after them must look the window up again.
struct ButtonRecord : ControlState {
    bool pushed = false;   // drawn sunken (BST_PUSHED)
    int check = BST_UNCHECKED;
};

namespace {

ButtonRecord* ButtonOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record ? ControlOf<ButtonRecord>(record) : nullptr;
}

// The type is a number in the low style bits, not a set of flags, so it must be compared for
// equality: BS_AUTOCHECKBOX is 3, which shares bits with BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2).
DWORD ButtonType(WindowRecord* window) { return window->style & BS_TYPEMASK; }

bool IsCheckBox(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsRadioButton(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

}   // namespace

// Strips the '&' markers from a label and reports where the first marked letter lands in the
// stripped text. "&Save && exit" gives "Save & exit" with *marked = 0. Pass null when the position
// is not needed.
std::string ShownText(const std::string& text, size_t* marked) {
    std::string shown;
    // npos stands for "no access key", because 0 is a valid position.
    if (marked) *marked = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone '&' at the very end marks nothing and stays in the text.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;   // the marked letter, or the second '&' of "&&"
            if (marked && text[i] != '&' && *marked == std::string::npos) *marked = shown.size();
        }
        shown += text[i];
    }
    return shown;
}

// Returns the marked letter in lower case, so "E&xit" gives 'x', or 0 when nothing is marked. The
// cast to unsigned char matters because tolower is undefined for negative values, which letters
// above 0x7F can be in a plain char.
char AccessKeyOf(const std::string& text) {
    size_t marked;
    std::string shown = ShownText(text, &marked);
    return marked == std::string::npos ? 0 : char(tolower(static_cast<unsigned char>(shown[marked])));
}

namespace {

// A label with its access key underlined, its top-left corner at (x, y).
void DrawLabel(WindowRecord* window, int x, int y, Colour colour) {
    size_t marked;
    std::string shown = ShownText(window->text, &marked);
    DrawControlText(window, shown, x, y, colour);
    if (marked == std::string::npos) return;
    int before, letter, height;
    // The width of the text before the marked letter says where the underline starts: for "E&xit"
    // that is the width of "E", and the line is as wide as "x".
    TextExtent(shown.substr(0, marked), &before, &height);
    TextExtent(shown.substr(marked, 1), &letter, &height);
    FillRect(window, x + before, y + height - 2, letter, 1, colour);
}

// PaintButton also sends the types here that it has no painter for, such as BS_OWNERDRAW.
void PaintPushButton(WindowRecord* window, ButtonRecord* button) {
    int w = window->clientWidth, h = window->clientHeight;
    bool isDefault = ButtonType(window) == BS_DEFPUSHBUTTON;
    FillRect(window, 0, 0, w, h, FACE_COLOUR);
    int inset = 0;
    if (isDefault || state.focus == window->handle) {
        // A black frame marks the button Enter would press.
        FillRect(window, 0, 0, w, 1, TEXT_COLOUR);
        FillRect(window, 0, h - 1, w, 1, TEXT_COLOUR);
        FillRect(window, 0, 0, 1, h, TEXT_COLOUR);
        FillRect(window, w - 1, 0, 1, h, TEXT_COLOUR);
        // With the frame drawn, the edges move in by one pixel so as not to cover it: at w = 75
        // the frame's right side is x = 74 and the sunken edge's is x = 73.
        inset = 1;
    }
    if (button->pushed) {
        FillRect(window, inset, inset, w - 2 * inset, 1, SHADOW_COLOUR);
        FillRect(window, inset, inset, 1, h - 2 * inset, SHADOW_COLOUR);
        FillRect(window, inset, h - inset - 1, w - 2 * inset, 1, SHADOW_COLOUR);
        FillRect(window, w - inset - 1, inset, 1, h - 2 * inset, SHADOW_COLOUR);
    } else {
        DrawBevel(window, inset, inset, w - 2 * inset, h - 2 * inset, false);
    }
    int textWidth, textHeight;
    TextExtent(ShownText(window->text), &textWidth, &textHeight);
    // The label moves one pixel right and down with the pressed face.
    int shift = button->pushed ? 1 : 0;
    DrawLabel(window, (w - textWidth) / 2 + shift, (h - textHeight) / 2 + shift,
              window->enabled ? TEXT_COLOUR : GREY_TEXT_COLOUR);
}

void PaintCheckOrRadio(WindowRecord* window, ButtonRecord* button, bool radio) {
    int w = window->clientWidth, h = window->clientHeight;
    HWND parent = window->parent;
    // Check boxes and radio buttons take their background from the parent, like statics.
    HBRUSH brush = HBRUSH(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(window->dc), LPARAM(window->handle)));
    // The parent's answer is compared as a number with the system colour value COLOR_WINDOW + 1;
    // any other brush gives the face colour.
    Colour background = reinterpret_cast<intptr_t>(brush) == COLOR_WINDOW + 1 ? LIGHT_COLOUR : FACE_COLOUR;
    FillRect(window, 0, 0, w, h, background);
    const int box = 13;
    int top = (h - box) / 2;
    Colour inside = button->pushed || !window->enabled ? FACE_COLOUR : LIGHT_COLOUR;
    if (radio) {
        // The circles are painted from the outside in, each covering part of the one before, so
        // their order makes the sunken ring. The dot is 5 wide at offset 4, which centres it in
        // the box: 4 + 5 + 4 = 13.
        FillEllipse(window, 0, top, box, box, SHADOW_COLOUR);
        FillEllipse(window, 1, top + 1, box - 1, box - 1, LIGHT_COLOUR);
        FillEllipse(window, 1, top + 1, box - 2, box - 2, DARK_COLOUR);
        FillEllipse(window, 2, top + 2, box - 4, box - 4, inside);
        if (button->check == BST_CHECKED) FillEllipse(window, 4, top + 4, 5, 5, TEXT_COLOUR);
    } else {
        DrawBevel(window, 0, top, box, box, true);
        FillRect(window, 2, top + 2, box - 4, box - 4, inside);
        if (button->check != BST_UNCHECKED) {
            // The indeterminate state has the same tick as the checked one, but in the shadow
            // colour.
            Colour mark = button->check == BST_CHECKED ? TEXT_COLOUR : SHADOW_COLOUR;
            // Three copies of the tick, each one pixel lower, make a thick stroke.
            for (int i = 0; i < 3; ++i) {
                DrawLine(window, 3, top + 5 + i, 5, top + 7 + i, mark);
                DrawLine(window, 5, top + 7 + i, 9, top + 3 + i, mark);
            }
        }
    }
    int textWidth, textHeight;
    TextExtent(ShownText(window->text), &textWidth, &textHeight);
    DrawLabel(window, box + 4, (h - textHeight) / 2, window->enabled ? TEXT_COLOUR : GREY_TEXT_COLOUR);
}

// A group box: an etched frame with its label over the top edge.
void PaintGroupBox(WindowRecord* window) {
    int w = window->clientWidth, h = window->clientHeight;
    HBRUSH brush = HBRUSH(SendMessageA(window->parent, WM_CTLCOLORSTATIC, WPARAM(window->dc), LPARAM(window->handle)));
    Colour background = reinterpret_cast<intptr_t>(brush) == COLOR_WINDOW + 1 ? LIGHT_COLOUR : FACE_COLOUR;
    FillRect(window, 0, 0, w, h, background);
    int textWidth, textHeight;
    TextExtent(ShownText(window->text), &textWidth, &textHeight);
    // The top edge runs through the middle of the label's height, so a label 16 high puts it at y
    // = 8.
    int top = textHeight / 2;
    FillRect(window, 0, top, w - 1, 1, SHADOW_COLOUR);
    FillRect(window, 0, top, 1, h - top - 1, SHADOW_COLOUR);
    FillRect(window, w - 2, top, 1, h - top - 1, SHADOW_COLOUR);
    FillRect(window, 0, h - 2, w - 1, 1, SHADOW_COLOUR);
    // The light lines lie one pixel right of or below the shadow lines, which makes the frame look
    // like a groove.
    FillRect(window, 1, top + 1, w - 3, 1, LIGHT_COLOUR);
    FillRect(window, 1, top + 1, 1, h - top - 3, LIGHT_COLOUR);
    FillRect(window, w - 1, top, 1, h - top, LIGHT_COLOUR);
    FillRect(window, 0, h - 1, w, 1, LIGHT_COLOUR);
    if (window->text.empty()) return;
    // Clears a gap in the top edge with two pixels to spare on either side of the text, which
    // starts at x = 8. It has to come after the lines and before the label.
    FillRect(window, 6, 0, textWidth + 4, textHeight, background);
    DrawLabel(window, 8, 0, window->enabled ? TEXT_COLOUR : GREY_TEXT_COLOUR);
}

void PaintButton(HWND hwnd) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    WindowRecord* window = LookUpWindow(hwnd);
    ButtonRecord* button = ButtonOf(hwnd);
    if (window && button) {
        DWORD type = ButtonType(window);
        if (IsCheckBox(type))
            PaintCheckOrRadio(window, button, false);
        else if (IsRadioButton(type))
            PaintCheckOrRadio(window, button, true);
        else if (type == BS_GROUPBOX)
            PaintGroupBox(window);
        else
            PaintPushButton(window, button);
    }
    EndPaint(hwnd, &paint);
}

// The one place that writes `pushed`. An unchanged state returns early, so mouse moves during a
// press and repeated WM_KEYDOWN messages cause no repaint.
void SetPushed(HWND hwnd, bool pushed) {
    ButtonRecord* button = ButtonOf(hwnd);
    if (!button || button->pushed == pushed) return;
    button->pushed = pushed;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// What a completed press does: auto styles change their mark first, then the parent hears of it.
void Click(HWND hwnd) {
    WindowRecord* window = LookUpWindow(hwnd);
    ButtonRecord* button = ButtonOf(hwnd);
    if (!window || !button) return;
    // The types without "AUTO" in their name match no branch below: their mark stays as it is, and
    // the parent sets it on BN_CLICKED if it wants to.
    DWORD type = ButtonType(window);
    if (type == BS_AUTOCHECKBOX) {
        SendMessageA(hwnd, BM_SETCHECK, button->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    } else if (type == BS_AUTO3STATE) {
        // Cycles unchecked (0), checked (1), indeterminate (2) and back to unchecked.
        SendMessageA(hwnd, BM_SETCHECK, (button->check + 1) % 3, 0);
    } else if (type == BS_AUTORADIOBUTTON) {
        for (WindowRecord& sibling : state.windows)
            if (sibling.used && sibling.parent == window->parent && sibling.handle != hwnd &&
                (sibling.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && sibling.proc == ButtonProc)
                SendMessageA(sibling.handle, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    }
    // Looked up again because the messages sent above may have led to the window's destruction.
    if ((window = LookUpWindow(hwnd)))
        SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, BN_CLICKED), LPARAM(hwnd));
}

// The coordinates are signed 16-bit values: with the mouse captured, a point left of the window
// arrives as 0xFFFF and must be read as -1. The right and bottom limits are exclusive.
bool Inside(HWND hwnd, LPARAM lParam) {
    WindowRecord* window = LookUpWindow(hwnd);
    int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
    return window && x >= 0 && y >= 0 && x < window->clientWidth && y < window->clientHeight;
}

}   // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = LookUpWindow(hwnd);
    ButtonRecord* button = ButtonOf(hwnd);
    switch (message) {
    case WM_CREATE:
        // `button` was fetched before this record existed, so it must not be used in this case.
        window->control = std::make_unique<ButtonRecord>();
        // A group box made after the controls it frames must not hide them.
        if (ButtonType(window) == BS_GROUPBOX) LowerXWindow(window);
        return 0;
    case WM_PAINT: PaintButton(hwnd); return 0;
    // Claims the background as erased, since each painter fills the whole client area itself;
    // erasing first would add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDBLCLK:
        // Plain radio buttons, owner and user buttons and BS_NOTIFY tell the
        // parent of a double-click; the others take it for a press.
        if ((window->style & BS_NOTIFY) || ButtonType(window) == BS_RADIOBUTTON ||
            ButtonType(window) == BS_USERBUTTON || ButtonType(window) == BS_OWNERDRAW) {
            SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, BN_DOUBLECLICKED), LPARAM(hwnd));
            return 0;
        }
        // The class has CS_DBLCLKS, so the second of two quick presses arrives as a double-click
        // in place of WM_LBUTTONDOWN. Without the fall-through, fast clicking would lose it.
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (ButtonType(window) == BS_GROUPBOX) return 0;   // a frame only: nothing to press
        // Capture keeps moves and the release coming here when the pointer leaves the button.
        SetCapture(hwnd);
        SetFocus(hwnd);
        SetPushed(hwnd, true);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == hwnd && (wParam & MK_LBUTTON)) SetPushed(hwnd, Inside(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP: {
        if (GetCapture() != hwnd) return 0;
        // Must be read first: both SetPushed and the WM_CAPTURECHANGED that ReleaseCapture causes
        // clear the flag. The capture is given up before Click, so the parent's handler does not
        // run with the mouse still held.
        bool wasPushed = button && button->pushed;
        SetPushed(hwnd, false);
        ReleaseCapture();
        if (wasPushed && Inside(hwnd, lParam)) Click(hwnd);
        return 0;
    }
    case WM_CAPTURECHANGED:
    case WM_KILLFOCUS:
        SetPushed(hwnd, false);
        // Needed even when SetPushed changed nothing, because a push button's black frame depends
        // on the focus. Clearing `pushed` here also cancels a press, so a later release of the
        // space bar clicks nothing.
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETFOCUS:
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && ButtonType(window) != BS_GROUPBOX) SetPushed(hwnd, true);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && button && button->pushed) {
            SetPushed(hwnd, false);
            Click(hwnd);
        }
        return 0;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case WM_GETDLGCODE: {
        // What the dialog manager asks of a button: which kind of it this is.
        DWORD type = ButtonType(window);
        if (type == BS_GROUPBOX) return DLGC_STATIC;
        if (IsRadioButton(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (IsCheckBox(type)) return DLGC_BUTTON;
        if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }
    case BM_SETSTYLE:
        // The low 16 bits hold the button styles and the high ones the window styles, which stay:
        // 0x50010000 with wParam 1 becomes 0x50010001, a default push button.
        window->style = (window->style & ~DWORD(0xFFFF)) | DWORD(wParam & 0xFFFF);
        if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case BM_GETCHECK: return button ? button->check : 0;
    case BM_SETCHECK:
        if (button && window && (IsCheckBox(ButtonType(window)) || IsRadioButton(ButtonType(window)))) {
            // Any other nonzero value counts as checked, so 2 sent to a two-state box gives
            // BST_CHECKED.
            int check = int(wParam) == BST_INDETERMINATE &&
                                (ButtonType(window) == BS_3STATE || ButtonType(window) == BS_AUTO3STATE)
                            ? BST_INDETERMINATE
                            : (wParam ? BST_CHECKED : BST_UNCHECKED);
            if (check != button->check) {
                button->check = check;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            // A radio button is a tab stop while it is checked, so that Tab into
            // its group lands on the checked one and Tab out of it leaves the group.
            if (IsRadioButton(ButtonType(window))) {
                if (check == BST_CHECKED)
                    window->style |= WS_TABSTOP;
                else
                    window->style &= ~DWORD(WS_TABSTOP);
            }
        }
        return 0;
    case BM_GETSTATE:
        // The mark takes the low two bits, and pushed (4) and focus (8) are added: checked, pushed
        // and focused gives 1 + 4 + 8 = 13.
        return button ? (button->check | (button->pushed ? BST_PUSHED : 0) | (state.focus == hwnd ? 8 : 0)) : 0;
    // Changes the look alone; the parent gets no BN_CLICKED.
    case BM_SETSTATE: SetPushed(hwnd, wParam != 0); return 0;
    case BM_CLICK:
        if (IsEnabledForInput(hwnd)) Click(hwnd);
        return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace winx
