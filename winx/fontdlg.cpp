// ChooseFontA and W: the classic font dialog of a German system, "Schriftart":
// the families the screen offers, the four styles, the usual sizes, each a
// field to type into over a list to pick from, a sample drawn in the font as
// it stands, OK and Abbrechen; with CF_EFFECTS underline and strikeout boxes
// and a colour list. A modal dialog on the shared loop, its owner disabled.
#include "dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <string>
#include <strings.h>
#include <vector>

namespace winx {

namespace {

// Names the class both where RegisterFontDialogClass registers it and where ChooseFontA creates
// the window, so the two stay in step.
const char FONT_DIALOG_CLASS[] = "#32770 font";
const char TITLE[] = "Schriftart";
const int WIDTH = 480, HEIGHT = 300;
// Three columns, each a label, a field and a list of one width. The 22-pixel field at FIELD_TOP
// ends at 48, two pixels above LIST_TOP; the lists end at 170, ten above LOWER_TOP.
const int FACE_LEFT = 10, FACE_WIDTH = 170, STYLE_LEFT = 190, STYLE_WIDTH = 120, SIZES_LEFT = 320, SIZES_WIDTH = 60;
const int FIELD_TOP = 26, LIST_TOP = 50, LIST_HEIGHT = 120, LOWER_TOP = 180;
const RECT SAMPLE_AREA = {STYLE_LEFT + 10, LOWER_TOP + 20, WIDTH - 20, LOWER_TOP + 96};
// The ids of the font dialog's controls on Windows: the fields, their lists,
// the effects' boxes and the colour list.
const int ID_FACE = 1136, ID_STYLE = 1137, ID_SIZE = 1138, ID_COLOUR = 1139;
// Field and list ids pair up: FontDialogProc copies from a list to its field on a pick, and marks
// the list from the field on typing.
const int ID_FACE_LIST = 1120, ID_STYLE_LIST = 1121, ID_SIZE_LIST = 1122;
const int ID_STRIKEOUT = 1040, ID_UNDERLINE = 1041;

// The index is a pair of bits, 1 for italic and 2 for bold, so 3 is both. FontOfFields, Populate
// and ChooseFontA all take it apart that way, so the order must stay.
const char* const STYLES[4] = {"Standard", "Kursiv", "Fett", "Fett Kursiv"};
const int SIZES[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
struct NamedColour {
    const char* name;
    COLORREF colour;
};
// The position here is also the item's index in the colour list: Populate adds the names in this
// order and ColourChosen looks the colour up by the selected index. The count 16 is written out in
// both places.
const NamedColour COLOURS[16] = {
    {"Schwarz", RGB(0, 0, 0)},       {"Dunkelrot", RGB(128, 0, 0)},  {"Gruen", RGB(0, 128, 0)},
    {"Oliv", RGB(128, 128, 0)},      {"Marineblau", RGB(0, 0, 128)}, {"Violett", RGB(128, 0, 128)},
    {"Blaugruen", RGB(0, 128, 128)}, {"Grau", RGB(128, 128, 128)},   {"Silber", RGB(192, 192, 192)},
    {"Rot", RGB(255, 0, 0)},         {"Hellgruen", RGB(0, 255, 0)},  {"Gelb", RGB(255, 255, 0)},
    {"Blau", RGB(0, 0, 255)},        {"Fuchsie", RGB(255, 0, 255)},  {"Aquamarin", RGB(0, 255, 255)},
    {"Weiss", RGB(255, 255, 255)},
};

// Lives on ChooseFontA's stack while the window's user data points at it, so it has to outlast the
// modal loop. `answered` ends that loop; `result` becomes TRUE in Accept alone, so leaving any
// other way counts as cancelled.
struct FontDialogRecord {
    CHOOSEFONTA* request = nullptr;
    std::vector<LOGFONTA> families;   // one each, sorted by name
    bool answered = false;
    BOOL result = FALSE;
    HWND window = nullptr;
    // The answer, kept at OK: the window is gone when the call returns.
    LOGFONTA chosen{};
    int tenths = 0;
    int style = 0;
    COLORREF colour = 0;
};

// Null for an unknown window, and while the user data is still unset: messages can arrive during
// creation, before ChooseFontA has stored the record. FontDialogProc therefore checks the result
// before using it.
FontDialogRecord* RecordOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record ? reinterpret_cast<FontDialogRecord*>(record->userData) : nullptr;
}

// The enumeration can report a family several times, for example once per character set. The first
// record of a name is kept and later ones are dropped; returning 1 asks for the next font either
// way.
int CALLBACK CollectFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
    auto* families = reinterpret_cast<std::vector<LOGFONTA>*>(data);
    for (const LOGFONTA& known : *families)
        if (strcmp(known.lfFaceName, font->lfFaceName) == 0) return 1;
    families->push_back(*font);
    return 1;
}

std::vector<LOGFONTA> ScreenFamilies() {
    std::vector<LOGFONTA> families;
    HDC screen = GetDC(nullptr);
    // An empty face name with DEFAULT_CHARSET asks for the fonts of every family and character
    // set, which is why CollectFamily has to drop repeats.
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen, &all, CollectFamily, LPARAM(&families), 0);
    ReleaseDC(nullptr, screen);
    // The order matters beyond looks: the list box is created without LBS_SORT, so it shows the
    // families just as they stand here.
    std::sort(families.begin(), families.end(),
              [](const LOGFONTA& a, const LOGFONTA& b) { return strcasecmp(a.lfFaceName, b.lfFaceName) < 0; });
    return families;
}

HWND AddControl(FontDialogRecord* dialog, const char* className, const char* text, DWORD style, int x, int y, int width,
                int height, int id) {
    // The parent is `dialog->window`, so that must be set before the first call. For a child
    // window the menu argument carries the control's id; labels and the group box pass -1, as
    // nothing looks them up.
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog->window,
                           HMENU(intptr_t(id)), nullptr, nullptr);
}

std::string TextOf(HWND dialog, int id) {
    // Holds 63 characters and the terminator; longer text is cut. It starts empty so that a
    // control that does not exist reads as an empty text.
    char text[LF_FACESIZE * 2] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The style typed or picked: 0 Standard, 1 Kursiv, 2 Fett, 3 Fett Kursiv; an
// unknown text counts as Standard.
int StyleIndex(HWND dialog) {
    // Case does not matter, but the whole text must match: while "Fett" is being typed, "Fet"
    // still gives 0 and the sample stays in Standard.
    std::string style = TextOf(dialog, ID_STYLE);
    for (int index = 0; index < 4; ++index)
        if (strcasecmp(style.c_str(), STYLES[index]) == 0) return index;
    return 0;
}

// The size typed, in tenths of a point; 0 when the field holds no size.
int TenthsTyped(HWND dialog) {
    std::string text = TextOf(dialog, ID_SIZE);
    // A German decimal comma is accepted: "10,5" becomes "10.5" and then 105 tenths.
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    double points = strtod(text.c_str(), &end);
    // Text after the number is ignored, so "12 pt" gives 120. A value that rounds to no tenths,
    // such as 0.04, also comes out as 0 and so counts as no size.
    if (end == text.c_str() || points <= 0 || points > 1638) return 0;
    return int(std::lround(points * 10));
}

int DotsPerInchY() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The fallback keeps the result above zero, since Populate divides by it.
    return dpi > 0 ? dpi : 96;
}

// The font as the fields stand, from the family's own record where the face is one listed.
LOGFONTA FontOfFields(FontDialogRecord* dialog, int tenths) {
    HWND window = dialog->window;
    std::string face = TextOf(window, ID_FACE);
    LOGFONTA font{};
    // A listed face brings its character set, pitch and other details along, and its name in the
    // list's spelling. A face not listed keeps the zeroed record and the name as typed.
    for (const LOGFONTA& family : dialog->families)
        if (strcasecmp(family.lfFaceName, face.c_str()) == 0) {
            font = family;
            face = family.lfFaceName;
            break;
        }
    // Cuts a long typed name to the 31 characters that fit before the terminator.
    snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face.c_str());
    // 720 is 72 points to the inch times ten tenths: 120 tenths at 96 dpi give 16, stored as -16
    // because a negative height means the em rather than the cell.
    font.lfHeight = -MulDiv(tenths, DotsPerInchY(), 720);
    // The family's record carries the width of the font that was enumerated; 0 lets the width
    // follow from the new height.
    font.lfWidth = 0;
    font.lfEscapement = font.lfOrientation = 0;
    int style = StyleIndex(window);
    font.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (style & 1) ? TRUE : FALSE;
    // Without CF_EFFECTS Populate makes no check boxes, so both effects are off whatever the
    // caller's font had.
    bool effects = dialog->request->Flags & CF_EFFECTS;
    font.lfUnderline = effects && IsDlgButtonChecked(window, ID_UNDERLINE) == BST_CHECKED;
    font.lfStrikeOut = effects && IsDlgButtonChecked(window, ID_STRIKEOUT) == BST_CHECKED;
    return font;
}

COLORREF ColourChosen(FontDialogRecord* dialog) {
    // There is no colour list without CF_EFFECTS, so the caller's colour stands; it also stands
    // when nothing is selected.
    if (!(dialog->request->Flags & CF_EFFECTS)) return dialog->request->rgbColors;
    LRESULT index = SendDlgItemMessageA(dialog->window, ID_COLOUR, CB_GETCURSEL, 0, 0);
    return index >= 0 && index < 16 ? COLOURS[index].colour : dialog->request->rgbColors;
}

void PaintSample(HWND hwnd, FontDialogRecord* dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    WindowRecord* window = LookUpWindow(hwnd);
    // The whole client area is filled here because WM_ERASEBKGND leaves the background alone.
    FillRect(window, 0, 0, window->clientWidth, window->clientHeight, FACE_COLOUR);
    DrawBevel(window, SAMPLE_AREA.left, SAMPLE_AREA.top, SAMPLE_AREA.right - SAMPLE_AREA.left,
              SAMPLE_AREA.bottom - SAMPLE_AREA.top, true);
    int tenths = TenthsTyped(hwnd);
    // Without a usable size or a face name the frame stays empty, which is the normal state while
    // a field is being retyped.
    if (tenths > 0 && !TextOf(hwnd, ID_FACE).empty()) {
        // The sample stops growing at 48 points: at 96 dpi that is 64 pixels, within the 72 inside
        // the frame. Accept passes the full size, so the answer is not capped.
        LOGFONTA logical = FontOfFields(dialog, std::min(tenths, 480));
        HFONT font = CreateFontIndirectA(&logical);
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ColourChosen(dialog));
        RECT inside = {SAMPLE_AREA.left + 2, SAMPLE_AREA.top + 2, SAMPLE_AREA.right - 2, SAMPLE_AREA.bottom - 2};
        DrawTextA(dc, "AaBbYyZz", -1, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The font has to leave the device context before it is deleted.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    EndPaint(hwnd, &paint);
}

// No erase is needed, as PaintSample fills the background itself. Limiting the area to the sample
// spares the rest of the dialog a repaint on each keystroke.
void RedrawSample(HWND hwnd) { InvalidateRect(hwnd, &SAMPLE_AREA, FALSE); }

// Puts a list's item into its field, as picking it does.
void TakeFromList(HWND hwnd, int listId, int fieldId) {
    HWND list = GetDlgItem(hwnd, listId);
    LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
    // With nothing selected the field keeps what was typed.
    if (index < 0) return;
    char text[LF_FACESIZE * 2] = "";
    // LB_GETTEXT takes no buffer size, so the length is checked first; a text of 64 characters or
    // more would leave no room for the terminator and is not taken.
    if (SendMessageA(list, LB_GETTEXTLEN, WPARAM(index), 0) >= LRESULT(sizeof text)) return;
    SendMessageA(list, LB_GETTEXT, WPARAM(index), LPARAM(text));
    // On Windows setting the text raises EN_CHANGE, so FollowField runs and marks the same item
    // again. It ends there, because LB_SETCURSEL sends no LBN_SELCHANGE.
    SetDlgItemTextA(hwnd, fieldId, text);
}

// Marks the list's item that the field's text names, or none.
void FollowField(HWND hwnd, int fieldId, int listId) {
    std::string text = TextOf(hwnd, fieldId);
    // The -1 starts the search at the top of the list. The match ignores case but needs the full
    // text, and a text without a match clears the selection.
    LRESULT index = SendDlgItemMessageA(hwnd, listId, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str()));
    SendDlgItemMessageA(hwnd, listId, LB_SETCURSEL, index >= 0 ? WPARAM(index) : WPARAM(-1), 0);
}

// OK: the fields checked as Windows checks them, the answer kept when they hold one.
void Accept(HWND hwnd, FontDialogRecord* dialog) {
    const CHOOSEFONTA* request = dialog->request;
    std::string face = TextOf(hwnd, ID_FACE);
    bool listed = false;
    for (const LOGFONTA& family : dialog->families)
        if (strcasecmp(family.lfFaceName, face.c_str()) == 0) listed = true;
    // An unlisted name is refused only under CF_FORCEFONTEXIST; otherwise it is passed on as
    // typed. Both refusals return with `answered` still false, so the dialog stays open with the
    // focus on the field at fault.
    if (face.empty() || ((request->Flags & CF_FORCEFONTEXIST) && !listed)) {
        MessageBoxA(hwnd, "Es gibt keine Schriftart mit diesem Namen.\nWaehlen Sie eine Schriftart aus der Liste.",
                    TITLE, MB_OK | MB_ICONWARNING);
        SetFocus(GetDlgItem(hwnd, ID_FACE));
        return;
    }
    int tenths = TenthsTyped(hwnd);
    bool limited = request->Flags & CF_LIMITSIZE;
    // The limits are whole points and the size is in tenths, hence the factor: with a maximum of
    // 12, "12" gives 120 and passes, "12,5" gives 125 and is refused.
    if (tenths == 0 || (limited && (tenths < request->nSizeMin * 10 || tenths > request->nSizeMax * 10))) {
        char text[120];
        if (limited)
            snprintf(text, sizeof text, "Der Schriftgrad muss zwischen %d und %d Punkt liegen.", request->nSizeMin,
                     request->nSizeMax);
        else
            snprintf(text, sizeof text, "Der Schriftgrad muss eine Zahl sein.");
        MessageBoxA(hwnd, text, TITLE, MB_OK | MB_ICONWARNING);
        SetFocus(GetDlgItem(hwnd, ID_SIZE));
        return;
    }
    // Everything is read from the controls now, while they exist; ChooseFontA later uses nothing
    // but the record.
    dialog->chosen = FontOfFields(dialog, tenths);
    dialog->tenths = tenths;
    dialog->style = StyleIndex(hwnd);
    dialog->colour = ColourChosen(dialog);
    dialog->result = TRUE;
    dialog->answered = true;
}

LRESULT CALLBACK FontDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    FontDialogRecord* dialog = RecordOf(hwnd);
    switch (message) {
    case WM_PAINT:
        // Without a record there is nothing to draw, but the paint request must still be dealt
        // with, so the default procedure takes it.
        if (dialog)
            PaintSample(hwnd, dialog);
        else
            DefWindowProcA(hwnd, message, wParam, lParam);
        return 0;
    // Claims the background as erased, which avoids a flicker before PaintSample fills it.
    case WM_ERASEBKGND: return 1;
    case WM_COMMAND: {
        if (!dialog) return 0;
        int id = LOWORD(wParam), code = HIWORD(wParam);
        // CBN_SELCHANGE has the same value as LBN_SELCHANGE, so a newly picked colour comes
        // through here too: it matches none of the three list ids and simply redraws the sample.
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            if (id == ID_FACE_LIST) TakeFromList(hwnd, ID_FACE_LIST, ID_FACE);
            if (id == ID_STYLE_LIST) TakeFromList(hwnd, ID_STYLE_LIST, ID_STYLE);
            if (id == ID_SIZE_LIST) TakeFromList(hwnd, ID_SIZE_LIST, ID_SIZE);
            RedrawSample(hwnd);
            return 0;
        }
        if (code == EN_CHANGE) {
            if (id == ID_FACE) FollowField(hwnd, ID_FACE, ID_FACE_LIST);
            if (id == ID_STYLE) FollowField(hwnd, ID_STYLE, ID_STYLE_LIST);
            if (id == ID_SIZE) FollowField(hwnd, ID_SIZE, ID_SIZE_LIST);
            RedrawSample(hwnd);
            return 0;
        }
        if (code == CBN_SELCHANGE && id == ID_COLOUR) {
            RedrawSample(hwnd);
            return 0;
        }
        if (code != BN_CLICKED) return 0;
        if (id == IDOK)
            Accept(hwnd, dialog);
        else if (id == IDCANCEL)
            dialog->answered = true;
        else if (id == ID_UNDERLINE || id == ID_STRIKEOUT)
            RedrawSample(hwnd);
        return 0;
    }
    case WM_CLOSE:
        // Closing counts as Abbrechen: `result` stays FALSE. The window is not destroyed here; the
        // flag lets the modal loop end.
        if (dialog) dialog->answered = true;
        return 0;
    // A system colour index plus one stands in for a brush, the usual Windows convention, and
    // gives the labels the dialog's face colour.
    case WM_CTLCOLORSTATIC: return LRESULT(COLOR_3DFACE + 1);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// The controls, filled from the request.
void Populate(FontDialogRecord* dialog) {
    const CHOOSEFONTA* request = dialog->request;
    HWND window = dialog->window;
    const DWORD field = WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
    // LBS_NOTIFY makes the lists report picks to the dialog. LBS_SORT is left out, so sizes stay
    // in number order and styles in the order of STYLES.
    const DWORD list = WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
    // Creation order is the tab order, and a label's & key moves to the next control that takes
    // the focus, so each label is made just before its field.
    AddControl(dialog, "static", "&Schriftart:", SS_LEFT, FACE_LEFT, 8, FACE_WIDTH, 18, -1);
    AddControl(dialog, "edit", "", field, FACE_LEFT, FIELD_TOP, FACE_WIDTH, 22, ID_FACE);
    HWND faces = AddControl(dialog, "listbox", "", list, FACE_LEFT, LIST_TOP, FACE_WIDTH, LIST_HEIGHT, ID_FACE_LIST);
    AddControl(dialog, "static", "Schrifts&til:", SS_LEFT, STYLE_LEFT, 8, STYLE_WIDTH, 18, -1);
    AddControl(dialog, "edit", "", field, STYLE_LEFT, FIELD_TOP, STYLE_WIDTH, 22, ID_STYLE);
    HWND styles =
        AddControl(dialog, "listbox", "", list, STYLE_LEFT, LIST_TOP, STYLE_WIDTH, LIST_HEIGHT, ID_STYLE_LIST);
    AddControl(dialog, "static", "&Grad:", SS_LEFT, SIZES_LEFT, 8, SIZES_WIDTH, 18, -1);
    AddControl(dialog, "edit", "", field, SIZES_LEFT, FIELD_TOP, SIZES_WIDTH, 22, ID_SIZE);
    HWND sizes = AddControl(dialog, "listbox", "", list, SIZES_LEFT, LIST_TOP, SIZES_WIDTH, LIST_HEIGHT, ID_SIZE_LIST);
    AddControl(dialog, "button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, WIDTH - 90, FIELD_TOP, 80, 26, IDOK);
    AddControl(dialog, "button", "Abbrechen", WS_TABSTOP, WIDTH - 90, FIELD_TOP + 32, 80, 26, IDCANCEL);
    // A label over the sample, not a group box: the box would paint over what the dialog draws inside it.
    AddControl(dialog, "static", "Beispiel", SS_LEFT, SAMPLE_AREA.left, LOWER_TOP, 120, 18, -1);
    if (request->Flags & CF_EFFECTS) {
        AddControl(dialog, "button", "Effekte", BS_GROUPBOX, FACE_LEFT, LOWER_TOP, FACE_WIDTH, 106, -1);
        AddControl(dialog, "button", "&Durchgestrichen", WS_TABSTOP | BS_AUTOCHECKBOX, FACE_LEFT + 8, LOWER_TOP + 18,
                   FACE_WIDTH - 16, 20, ID_STRIKEOUT);
        AddControl(dialog, "button", "&Unterstrichen", WS_TABSTOP | BS_AUTOCHECKBOX, FACE_LEFT + 8, LOWER_TOP + 40,
                   FACE_WIDTH - 16, 20, ID_UNDERLINE);
        AddControl(dialog, "static", "&Farbe:", SS_LEFT, FACE_LEFT + 8, LOWER_TOP + 66, 50, 18, -1);
        // The height of 200 includes the list when dropped down, not just the closed box.
        HWND colours = AddControl(dialog, "combobox", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, FACE_LEFT + 60,
                                  LOWER_TOP + 62, FACE_WIDTH - 68, 200, ID_COLOUR);
        // A colour that is not among the sixteen leaves the first entry, Schwarz, selected.
        int chosen = 0;
        for (int index = 0; index < 16; ++index) {
            SendMessageA(colours, CB_ADDSTRING, 0, LPARAM(COLOURS[index].name));
            if (COLOURS[index].colour == request->rgbColors) chosen = index;
        }
        SendMessageA(colours, CB_SETCURSEL, WPARAM(chosen), 0);
    }
    for (const LOGFONTA& family : dialog->families) SendMessageA(faces, LB_ADDSTRING, 0, LPARAM(family.lfFaceName));
    for (const char* style : STYLES) SendMessageA(styles, LB_ADDSTRING, 0, LPARAM(style));
    for (int size : SIZES) {
        // CF_LIMITSIZE only thins the list here; a typed size is checked in Accept.
        if ((request->Flags & CF_LIMITSIZE) && (size < request->nSizeMin || size > request->nSizeMax)) continue;
        char text[8];
        snprintf(text, sizeof text, "%d", size);
        SendMessageA(sizes, LB_ADDSTRING, 0, LPARAM(text));
    }

    // What the dialog shows first: the caller's font, else Standard.
    int style = 0;
    // Without CF_INITTOLOGFONTSTRUCT the face and size fields stay empty, and OK is refused until
    // both are filled.
    const LOGFONTA* start = (request->Flags & CF_INITTOLOGFONTSTRUCT) ? request->lpLogFont : nullptr;
    if (start) {
        SetDlgItemTextA(window, ID_FACE,
                        std::string(start->lfFaceName, strnlen(start->lfFaceName, LF_FACESIZE)).c_str());
        // Weights from FW_SEMIBOLD up count as bold, so weight 700 with italic gives 2 + 1 = 3,
        // "Fett Kursiv".
        style = (start->lfWeight >= FW_SEMIBOLD ? 2 : 0) + (start->lfItalic ? 1 : 0);
        // A height of 0 names no size, so the field stays empty. Otherwise FontOfFields' sum is
        // turned round, to whole points: -16 at 96 dpi gives 12.
        if (start->lfHeight != 0) {
            // A negative height is the em, a positive one the cell: both taken as the size here.
            int points = MulDiv(std::abs(int(start->lfHeight)), 72, DotsPerInchY());
            char text[16];
            snprintf(text, sizeof text, "%d", points);
            SetDlgItemTextA(window, ID_SIZE, text);
        }
        if (request->Flags & CF_EFFECTS) {
            CheckDlgButton(window, ID_UNDERLINE, start->lfUnderline ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(window, ID_STRIKEOUT, start->lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    // The fields are set after the lists are filled, because the EN_CHANGE each one raises makes
    // FollowField look for the matching item.
    SetDlgItemTextA(window, ID_STYLE, STYLES[style]);
}

}   // namespace

// Has to run before ChooseFontA can create its window.
void RegisterFontDialogClass() { RegisterBuiltInClass(FONT_DIALOG_CLASS, FontDialogProc, CS_DBLCLKS); }

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI ChooseFontA(LPCHOOSEFONTA request) {
    if (!request || request->lStructSize != sizeof(CHOOSEFONTA)) {
        SetCommonDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!request->lpLogFont) {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    if ((request->Flags & CF_LIMITSIZE) && request->nSizeMax < request->nSizeMin) {
        SetCommonDialogError(CFERR_MAXLESSTHANMIN);
        return FALSE;
    }
    // From here a FALSE with the error still at 0 tells the caller that the user cancelled.
    SetCommonDialogError(0);
    // An owner that is a child window is replaced by its top-level window, so the whole window is
    // blocked; an unknown handle means no owner.
    HWND owner = LookUpWindow(request->hwndOwner) ? TopLevelOf(request->hwndOwner) : nullptr;
    FontDialogRecord dialog;
    dialog.request = request;
    dialog.families = ScreenFamilies();
    if (dialog.families.empty()) {
        SetCommonDialogError(CFERR_NOFONTS);
        return FALSE;
    }
    dialog.window = CreateModalDialog(FONT_DIALOG_CLASS, TITLE, WIDTH, HEIGHT, owner);
    if (!dialog.window) {
        SetCommonDialogError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    // Must come before Populate: filling the fields sends WM_COMMAND to FontDialogProc, which
    // ignores it until the record can be found.
    SetWindowLongPtrA(dialog.window, GWLP_USERDATA, LONG_PTR(&dialog));
    Populate(&dialog);
    HWND face = GetDlgItem(dialog.window, ID_FACE);

    RunModalDialog(
        dialog.window, owner, [&] { FocusDialogControl(dialog.window, face); }, [&] { return dialog.answered; });
    // Leaves the caller's structure untouched on Abbrechen, on closing, and when the loop ends
    // without an answer.
    if (!dialog.answered || !dialog.result) return FALSE;
    *request->lpLogFont = dialog.chosen;
    request->iPointSize = dialog.tenths;
    if (request->Flags & CF_EFFECTS) request->rgbColors = dialog.colour;
    // The style's bits again: 3 gives bold and italic, 1 gives regular and italic.
    request->nFontType = WORD(SCREEN_FONTTYPE | (dialog.style >= 2 ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                              ((dialog.style & 1) ? ITALIC_FONTTYPE : 0));
    return TRUE;
}

BOOL WINAPI ChooseFontW(LPCHOOSEFONTW request) {
    // These checks are repeated from ChooseFontA because the font is read below, before that call
    // is made.
    if (!request || request->lStructSize != sizeof(CHOOSEFONTW)) {
        SetCommonDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!request->lpLogFont) {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    // The record's font goes over in its ANSI form; the rest but the texts is the same.
    LOGFONTA font;
    const LOGFONTW& wide = *request->lpLogFont;
    // Both forms of the record have the same layout up to the face name, so the numeric fields can
    // be copied as one block, here and on the way back.
    memcpy(&font, &wide, offsetof(LOGFONTA, lfFaceName));
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    std::string face = AnsiOf(wide.lfFaceName, wcsnlen(wide.lfFaceName, LF_FACESIZE));
    snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face.c_str());
    CHOOSEFONTA ansi{};
    ansi.lStructSize = sizeof ansi;
    ansi.hwndOwner = request->hwndOwner;
    ansi.hDC = request->hDC;
    ansi.lpLogFont = &font;
    ansi.iPointSize = request->iPointSize;
    // The style text is not carried over, so the flag that refers to it is dropped as well.
    ansi.Flags = request->Flags & ~DWORD(CF_USESTYLE);
    ansi.rgbColors = request->rgbColors;
    ansi.lCustData = request->lCustData;
    ansi.hInstance = request->hInstance;
    ansi.nSizeMin = request->nSizeMin;
    ansi.nSizeMax = request->nSizeMax;
    // The error code is already set by ChooseFontA, and the caller's structure has not been
    // changed yet.
    if (!ChooseFontA(&ansi)) return FALSE;
    LOGFONTW& out = *request->lpLogFont;
    memcpy(&out, &font, offsetof(LOGFONTA, lfFaceName));
    std::wstring name = WideOf(font.lfFaceName);
    // Leaves one place for the terminator written below.
    name.resize(std::min<size_t>(name.size(), LF_FACESIZE - 1));
    std::copy(name.begin(), name.end(), out.lfFaceName);
    out.lfFaceName[name.size()] = 0;
    request->iPointSize = ansi.iPointSize;
    // Without CF_EFFECTS this is the caller's own colour coming back, as ChooseFontA leaves it
    // alone.
    request->rgbColors = ansi.rgbColors;
    request->nFontType = ansi.nFontType;
    return TRUE;
}

}   // extern "C"
