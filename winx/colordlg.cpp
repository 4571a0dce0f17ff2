// ChooseColorA and W: the classic colour dialog of a German system, "Farbe":
// 48 basic colours and 16 custom ones to click, OK and Abbrechen; opened in
// full (CC_FULLOPEN, or "Farben definieren >>") it takes red, green and blue
// typed as numbers, and "Farbe hinzufuegen" puts that colour among the custom
// ones. A modal dialog on the shared loop, its owner disabled meanwhile.
#include "dialog.h"

#include <algorithm>
#include <cstdio>

namespace winx {

namespace {

const char COLOUR_DIALOG_CLASS[] = "#32770 colour";
const char TITLE[] = "Farbe";
const int SWATCH = 18, GAP = 6, MARGIN = 10, COLUMNS = 8;
// Six rows of basic colours end where the custom label's space begins: 28 + 6 * 24 + 24 = 196.
const int BASIC_TOP = 28, CUSTOM_TOP = BASIC_TOP + 6 * (SWATCH + GAP) + 24;
// Eight columns with no gap after the last: 8 * 24 - 6 = 186.
const int GRID_WIDTH = COLUMNS * (SWATCH + GAP) - GAP;
// Two custom rows and 72 pixels for two rows of buttons: 196 + 48 + 72 = 316. The full dialog
// keeps this height and grows only in width.
const int SMALL_HEIGHT = CUSTOM_TOP + 2 * (SWATCH + GAP) + 72;
const int FULL_LEFT = MARGIN + GRID_WIDTH + 2 * MARGIN;
// 206 pixels wide at first and 386 in full; the added part starts at FULL_LEFT, 216.
const int SMALL_WIDTH = MARGIN + GRID_WIDTH + MARGIN, FULL_WIDTH = FULL_LEFT + 170;
// Red, green and blue must stay consecutive and in this order, since OpenFull numbers its fields
// ID_RED + i.
const int ID_DEFINE = 719, ID_ADD = 712, ID_RED = 706, ID_GREEN = 707, ID_BLUE = 708;

// The basic colours, by rows.
const COLORREF BASIC[48] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),   RGB(128, 255, 255),
    RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255), RGB(255, 0, 0),     RGB(255, 255, 0),
    RGB(128, 255, 0),   RGB(0, 255, 64),    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192),
    RGB(255, 0, 255),   RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),   RGB(128, 0, 0),
    RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),    RGB(0, 0, 255),     RGB(0, 0, 160),
    RGB(128, 0, 128),   RGB(128, 0, 255),   RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),
    RGB(0, 64, 64),     RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128), RGB(64, 128, 128),
    RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
};

// Lives on ChooseColorA's stack, with the window's user data pointing to it, so it is valid only
// while that call runs. The handlers change this record alone; the caller's request is written
// after OK.
struct ColourDialogRecord {
    CHOOSECOLORA* request = nullptr;
    // A working copy, so that cancelling drops the colours added meanwhile.
    COLORREF custom[16] = {};
    // Can differ from the selected swatch: typed numbers change it and leave `selected` alone.
    COLORREF chosen = 0;
    int selected = -1;   // 0..47 basic, 48..63 custom, -1 none
    bool full = false;
    // Ends the modal loop. `result` tells OK from the other ways out, which leave it FALSE.
    bool answered = false;
    BOOL result = FALSE;
    // The three fields are null until OpenFull makes them, and `red` is tested for all three.
    HWND window = nullptr, red = nullptr, green = nullptr, blue = nullptr;
};

// The procedure tests for null because messages can arrive while the window is being created,
// before ChooseColorA has stored the pointer.
ColourDialogRecord* RecordOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record ? reinterpret_cast<ColourDialogRecord*>(record->userData) : nullptr;
}

// Painting and hit testing both take their places from here, so they cannot drift apart. Index 57
// is custom row 1, column 1: left 10 + 24 = 34, top 196 + 24 = 220.
RECT SwatchRect(int index) {
    int row = index < 48 ? index / COLUMNS : (index - 48) / COLUMNS;
    // Right for custom colours too, because 48 is a multiple of COLUMNS.
    int column = index % COLUMNS;
    int top = (index < 48 ? BASIC_TOP : CUSTOM_TOP) + row * (SWATCH + GAP);
    int left = MARGIN + column * (SWATCH + GAP);
    return RECT{left, top, left + SWATCH, top + SWATCH};
}

COLORREF SwatchColour(const ColourDialogRecord* dialog, int index) {
    return index < 48 ? BASIC[index] : dialog->custom[index - 48];
}

Colour ColourOf(COLORREF colour) { return Colour{GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

void ShowNumbers(ColourDialogRecord* dialog) {
    // Lets Choose call this while the dialog is still small.
    if (!dialog->red) return;
    char text[8];
    snprintf(text, sizeof text, "%u", unsigned(GetRValue(dialog->chosen)));
    SetWindowTextA(dialog->red, text);
    snprintf(text, sizeof text, "%u", unsigned(GetGValue(dialog->chosen)));
    SetWindowTextA(dialog->green, text);
    snprintf(text, sizeof text, "%u", unsigned(GetBValue(dialog->chosen)));
    SetWindowTextA(dialog->blue, text);
}

void Choose(ColourDialogRecord* dialog, int index) {
    dialog->selected = index;
    dialog->chosen = SwatchColour(dialog, index);
    ShowNumbers(dialog);
    // No erasing needed, as Paint fills the whole client area.
    InvalidateRect(dialog->window, nullptr, FALSE);
}

// The number typed into a field, held to 0..255.
int NumberIn(HWND field) {
    char text[16] = "";
    GetWindowTextA(field, text, sizeof text);
    // atoi gives 0 for an empty field or letters, so a half-typed number is no error; "300" is
    // held to 255 and "-5" to 0.
    return std::clamp(atoi(text), 0, 255);
}

// Needs the three fields, so it may be used only after OpenFull.
COLORREF TypedColour(ColourDialogRecord* dialog) {
    return RGB(NumberIn(dialog->red), NumberIn(dialog->green), NumberIn(dialog->blue));
}

// For a child window the menu parameter carries the control's number, which WM_COMMAND brings back
// in its low word. dialog->window must exist already, as it is the parent.
HWND AddControl(ColourDialogRecord* dialog, const char* className, const char* text, DWORD style, int x, int y,
                int width, int height, int id) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog->window,
                           HMENU(intptr_t(id)), nullptr, nullptr);
}

// Goes one way only: the dialog does not shrink again, and a second call would create the controls
// twice but for this test.
void OpenFull(ColourDialogRecord* dialog) {
    if (dialog->full) return;
    dialog->full = true;
    RECT rect{0, 0, FULL_WIDTH, SMALL_HEIGHT};
    // Turns the client size wanted into the outer size SetWindowPos takes. The styles have to
    // match the window's own, or the client area comes out too small or too large.
    AdjustWindowRectEx(&rect, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
    SetWindowPos(dialog->window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const char* labels[3] = {"&Rot:", "&Gruen:", "&Blau:"};
    HWND* fields[3] = {&dialog->red, &dialog->green, &dialog->blue};
    for (int i = 0; i < 3; ++i) {
        // Labels sit 4 pixels below the top of their fields, in line with the text inside: 128
        // beside 124 in the first row.
        AddControl(dialog, "static", labels[i], SS_LEFT, FULL_LEFT, BASIC_TOP + 100 + i * 30, 60, 18, -1);
        *fields[i] = AddControl(dialog, "edit", "", WS_TABSTOP | WS_BORDER | ES_LEFT, FULL_LEFT + 64,
                                BASIC_TOP + 96 + i * 30, 60, 24, ID_RED + i);
    }
    AddControl(dialog, "button", "&Farbe hinzufuegen", WS_TABSTOP, FULL_LEFT, SMALL_HEIGHT - 40, 150, 26, ID_ADD);
    if (HWND define = GetDlgItem(dialog->window, ID_DEFINE)) EnableWindow(define, FALSE);
    // The fields were created empty and now take the colour chosen so far.
    ShowNumbers(dialog);
    InvalidateRect(dialog->window, nullptr, TRUE);
}

void Paint(HWND hwnd, ColourDialogRecord* dialog) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    WindowRecord* window = LookUpWindow(hwnd);
    FillRect(window, 0, 0, window->clientWidth, window->clientHeight, FACE_COLOUR);
    for (int index = 0; index < 64; ++index) {
        RECT rect = SwatchRect(index);
        // Drawn before the bevel, which covers all but a rim 2 pixels wide. It reaches 3 pixels
        // out, half of GAP, and so stays clear of the neighbours.
        if (index == dialog->selected)
            FillRect(window, rect.left - 3, rect.top - 3, SWATCH + 6, SWATCH + 6, TEXT_COLOUR);
        DrawBevel(window, rect.left - 1, rect.top - 1, SWATCH + 2, SWATCH + 2, true);
        FillRect(window, rect.left + 1, rect.top + 1, SWATCH - 2, SWATCH - 2, ColourOf(SwatchColour(dialog, index)));
    }
    if (dialog->full) {
        // The colour as it stands, in a larger field.
        FillRect(window, FULL_LEFT, BASIC_TOP, 150, 80, TEXT_COLOUR);
        FillRect(window, FULL_LEFT + 1, BASIC_TOP + 1, 148, 78, ColourOf(dialog->chosen));
    }
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK ColourDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ColourDialogRecord* dialog = RecordOf(hwnd);
    switch (message) {
    case WM_PAINT:
        if (dialog)
            Paint(hwnd, dialog);
        else
            DefWindowProcA(hwnd, message, wParam, lParam);
        return 0;
    // Claims the background as done; Paint fills it together with the rest, which avoids flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!dialog) return 0;
        // The halves are signed: without the casts a position left of or above the client area
        // would turn into a large positive one.
        POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
        for (int index = 0; index < 64; ++index) {
            RECT rect = SwatchRect(index);
            if (at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom) {
                Choose(dialog, index);
                // The colour is chosen first, then OK is sent through the same path as the button,
                // so the double click returns the swatch under the mouse.
                if (message == WM_LBUTTONDBLCLK) SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                break;
            }
        }
        return 0;
    }
    case WM_COMMAND:
        // Clicks and field changes share WM_COMMAND and differ in the high word; only an EN_CHANGE
        // from the three fields is used here.
        if (!dialog || HIWORD(wParam) != BN_CLICKED) {
            if (dialog && dialog->red && HIWORD(wParam) == EN_CHANGE &&
                (LOWORD(wParam) == ID_RED || LOWORD(wParam) == ID_GREEN || LOWORD(wParam) == ID_BLUE)) {
                // The mark on the swatch stays, so that ID_ADD still knows which custom place to
                // fill.
                dialog->chosen = TypedColour(dialog);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        switch (LOWORD(wParam)) {
        case IDOK:
            dialog->result = TRUE;
            dialog->answered = true;
            break;
        case IDCANCEL: dialog->answered = true; break;
        case ID_DEFINE: OpenFull(dialog); break;
        case ID_ADD: {
            // Into the custom colour chosen, or else the first one.
            int slot = dialog->selected >= 48 ? dialog->selected - 48 : 0;
            // Stored before Choose, which reads the colour back from this place. With swatch 50
            // selected the slot is 2, and 48 + 2 selects it again.
            dialog->custom[slot] = TypedColour(dialog);
            Choose(dialog, 48 + slot);
            break;
        }
        default: break;
        }
        return 0;
    case WM_CLOSE:
        // Counts as cancelling. The message does not go on to DefWindowProcA, which would destroy
        // the window while the modal loop still uses it.
        if (dialog) dialog->answered = true;
        return 0;
    case WM_CTLCOLORSTATIC: return LRESULT(COLOR_3DFACE + 1);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace

// Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and a double click would only
// choose. The class must be registered before ChooseColorA creates its window.
void RegisterColourDialogClass() { RegisterBuiltInClass(COLOUR_DIALOG_CLASS, ColourDialogProc, CS_DBLCLKS); }

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI ChooseColorA(LPCHOOSECOLORA request) {
    if (!request || request->lStructSize != sizeof(CHOOSECOLORA)) {
        SetCommonDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    // Needed in any case: 16 colours are read from it at the start and written back after OK.
    if (!request->lpCustColors) {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    // Clears an older error, so that FALSE with error 0 means the user cancelled.
    SetCommonDialogError(0);
    // The caller may name a child window; its top-level window serves as the owner.
    HWND owner = LookUpWindow(request->hwndOwner) ? TopLevelOf(request->hwndOwner) : nullptr;
    ColourDialogRecord dialog;
    dialog.request = request;
    std::copy_n(request->lpCustColors, 16, dialog.custom);
    dialog.chosen = (request->Flags & CC_RGBINIT) ? request->rgbResult : RGB(0, 0, 0);
    // The first match wins, basic before custom: RGB(64, 0, 64) stands at 38 and 46, and 38 is
    // marked. A colour found nowhere leaves `selected` at -1 but is still the one chosen.
    for (int index = 0; index < 64; ++index)
        if ((request->Flags & CC_RGBINIT) && SwatchColour(&dialog, index) == dialog.chosen) {
            dialog.selected = index;
            break;
        }
    dialog.window = CreateModalDialog(COLOUR_DIALOG_CLASS, TITLE, SMALL_WIDTH, SMALL_HEIGHT, owner);
    if (!dialog.window) {
        SetCommonDialogError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    // Set before the controls are added, so that messages they cause already find the record.
    SetWindowLongPtrA(dialog.window, GWLP_USERDATA, LONG_PTR(&dialog));
    AddControl(&dialog, "static", "&Grundfarben:", SS_LEFT, MARGIN, 8, GRID_WIDTH, 18, -1);
    AddControl(&dialog, "static", "&Benutzerdefinierte Farben:", SS_LEFT, MARGIN, CUSTOM_TOP - 20, GRID_WIDTH, 18, -1);
    // Two buttons and one gap fill the grid's width: (186 - 6) / 2 = 90 each.
    int buttonsTop = SMALL_HEIGHT - 40, buttonWidth = (GRID_WIDTH - GAP) / 2;
    HWND defineButton = AddControl(&dialog, "button", "&Farben definieren >>", WS_TABSTOP, MARGIN, buttonsTop - 32,
                                   GRID_WIDTH, 26, ID_DEFINE);
    HWND ok =
        AddControl(&dialog, "button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, MARGIN, buttonsTop, buttonWidth, 26, IDOK);
    AddControl(&dialog, "button", "Abbrechen", WS_TABSTOP, MARGIN + buttonWidth + GAP, buttonsTop, buttonWidth, 26,
               IDCANCEL);
    if (request->Flags & CC_PREVENTFULLOPEN) EnableWindow(defineButton, FALSE);
    if (request->Flags & CC_FULLOPEN) OpenFull(&dialog);

    // The handlers that set `answered` run inside this call, which is why the record may live on
    // the stack. The first callback puts the focus on OK, the second tells the loop when to end.
    RunModalDialog(
        dialog.window, owner, [&] { SetFocus(ok); }, [&] { return dialog.answered; });
    // Leaves the request as it came, colours added to the custom ones included.
    if (!dialog.answered || !dialog.result) return FALSE;
    request->rgbResult = dialog.chosen;
    std::copy_n(dialog.custom, 16, request->lpCustColors);
    return TRUE;
}

BOOL WINAPI ChooseColorW(LPCHOOSECOLORW request) {
    // The record has no texts the dialog reads but its template's name, which it does not use.
    if (!request || request->lStructSize != sizeof(CHOOSECOLORW)) {
        SetCommonDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    // lpCustColors is handed on as a pointer, so after OK ChooseColorA writes the custom colours
    // straight into the caller's array.
    CHOOSECOLORA ansi;
    ansi.lStructSize = sizeof ansi;
    ansi.hwndOwner = request->hwndOwner;
    ansi.hInstance = request->hInstance;
    ansi.rgbResult = request->rgbResult;
    ansi.lpCustColors = request->lpCustColors;
    ansi.Flags = request->Flags;
    ansi.lCustData = request->lCustData;
    ansi.lpfnHook = request->lpfnHook;
    ansi.lpTemplateName = nullptr;
    BOOL chosen = ChooseColorA(&ansi);
    // Copied back without a test: after a cancel or an error it is still the value put in above.
    request->rgbResult = ansi.rgbResult;
    return chosen;
}

}   // extern "C"
