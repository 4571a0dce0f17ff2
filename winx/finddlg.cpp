// FindTextA/W and ReplaceTextA/W: the classic find and replace dialogs of a
// German system, "Suchen" and "Ersetzen". Unlike the other common dialogs they
// are modeless: the call returns the dialog's window at once, the program keeps
// calling IsDialogMessage for it in its loop, and every button sends the owner
// the registered message "commdlg_FindReplace" with the program's own record,
// its Flags saying what was asked and how the dialog's controls stand.
#include "dialog.h"

#include <vector>

namespace winx {

namespace {

const int ID_FIND_WHAT = 0x480, ID_REPLACE_WITH = 0x481, ID_WHOLE_WORD = 0x410, ID_MATCH_CASE = 0x411;
const int ID_UP = 0x420, ID_DOWN = 0x421, ID_DIRECTION = 0x430, ID_REPLACE = 0x400, ID_REPLACE_ALL = 0x401;
const WORD BUTTON_CLASS = 0x80, EDIT_CLASS = 0x81, STATIC_CLASS = 0x82;

// The dialog's own state, made with it and deleted when it goes.
struct FindDialogRecord {
    void* request = nullptr;   // the program's FINDREPLACEA or FINDREPLACEW
    bool wide = false;
    bool replace = false;
    UINT message = 0;   // FINDMSGSTRING's number
};

// A dialog template built in memory, as a resource compiler lays it out.
struct TemplateWriter {
    std::vector<WORD> words;
    void Dword(DWORD value) {
        words.push_back(WORD(value & 0xFFFF));
        words.push_back(WORD(value >> 16));
    }
    void Text(const wchar_t* text) {
        for (; *text; ++text) words.push_back(WORD(*text));
        words.push_back(0);
    }
    void Align() {
        if (words.size() % 2) words.push_back(0);
    }
    void Item(WORD classAtom, const wchar_t* text, DWORD style, short x, short y, short cx, short cy, int id) {
        Align();
        Dword(WS_CHILD | WS_VISIBLE | style);
        Dword(0);
        words.push_back(WORD(x));
        words.push_back(WORD(y));
        words.push_back(WORD(cx));
        words.push_back(WORD(cy));
        words.push_back(WORD(id));
        words.push_back(0xFFFF);
        words.push_back(classAtom);
        Text(text);
        words.push_back(0);   // no creation data
        ++words[4];           // the template's item count
    }
};

std::vector<WORD> BuildTemplate(bool replace) {
    TemplateWriter out;
    out.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK);
    out.Dword(0);
    out.words.push_back(0);   // the item count, raised by each item
    out.words.push_back(WORD(short(30)));
    out.words.push_back(WORD(short(73)));
    out.words.push_back(WORD(short(236)));
    out.words.push_back(WORD(short(replace ? 94 : 62)));
    out.words.push_back(0);   // no menu
    out.words.push_back(0);   // the dialog class
    out.Text(replace ? L"Ersetzen" : L"Suchen");
    out.words.push_back(8);
    out.Text(L"MS Shell Dlg");
    const DWORD tab = WS_TABSTOP, group = WS_GROUP;
    out.Item(STATIC_CLASS, L"Suchen &nach:", SS_LEFT, 4, 8, 48, 8, -1);
    out.Item(EDIT_CLASS, L"", WS_BORDER | ES_AUTOHSCROLL | group | tab, 54, 7, 114, 12, ID_FIND_WHAT);
    if (replace) {
        out.Item(STATIC_CLASS, L"Ersetzen &durch:", SS_LEFT, 4, 26, 48, 8, -1);
        out.Item(EDIT_CLASS, L"", WS_BORDER | ES_AUTOHSCROLL | group | tab, 54, 24, 114, 12, ID_REPLACE_WITH);
        out.Item(BUTTON_CLASS, L"Nur ganzes &Wort suchen", BS_AUTOCHECKBOX | group | tab, 5, 46, 104, 12,
                 ID_WHOLE_WORD);
        out.Item(BUTTON_CLASS, L"Gro\u00df-/Kleinschreibung", BS_AUTOCHECKBOX | tab, 5, 62, 104, 12, ID_MATCH_CASE);
        out.Item(BUTTON_CLASS, L"&Weitersuchen", BS_DEFPUSHBUTTON | group | tab, 174, 4, 56, 14, IDOK);
        out.Item(BUTTON_CLASS, L"&Ersetzen", BS_PUSHBUTTON | group | tab, 174, 21, 56, 14, ID_REPLACE);
        out.Item(BUTTON_CLASS, L"&Alle ersetzen", BS_PUSHBUTTON | group | tab, 174, 38, 56, 14, ID_REPLACE_ALL);
        out.Item(BUTTON_CLASS, L"Abbrechen", BS_PUSHBUTTON | group | tab, 174, 55, 56, 14, IDCANCEL);
    } else {
        out.Item(BUTTON_CLASS, L"Nur ganzes &Wort suchen", BS_AUTOCHECKBOX | group | tab, 4, 26, 100, 12,
                 ID_WHOLE_WORD);
        out.Item(BUTTON_CLASS, L"Gro\u00df-/Kleinschreibung", BS_AUTOCHECKBOX | tab, 4, 42, 100, 12, ID_MATCH_CASE);
        out.Item(BUTTON_CLASS, L"Richtung", BS_GROUPBOX | group, 107, 26, 68, 28, ID_DIRECTION);
        out.Item(BUTTON_CLASS, L"Nach &oben", BS_AUTORADIOBUTTON | group | tab, 111, 38, 30, 12, ID_UP);
        out.Item(BUTTON_CLASS, L"Nach &unten", BS_AUTORADIOBUTTON, 138, 38, 35, 12, ID_DOWN);
        out.Item(BUTTON_CLASS, L"&Weitersuchen", BS_DEFPUSHBUTTON | group | tab, 182, 5, 50, 14, IDOK);
        out.Item(BUTTON_CLASS, L"Abbrechen", BS_PUSHBUTTON | group | tab, 182, 23, 50, 14, IDCANCEL);
    }
    return out.words;
}

FindDialogRecord* RecordOf(HWND dialog) {
    return reinterpret_cast<FindDialogRecord*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The record's Flags: what the narrow and the wide record share lies at the same place.
DWORD* FlagsOf(FindDialogRecord* record) {
    return record->wide ? &static_cast<FINDREPLACEW*>(record->request)->Flags
                        : &static_cast<FINDREPLACEA*>(record->request)->Flags;
}

// The find buttons are there only while there is something to find.
void EnableFindButtons(HWND dialog) {
    BOOL some = GetWindowTextLengthW(GetDlgItem(dialog, ID_FIND_WHAT)) > 0;
    const int buttons[] = {IDOK, ID_REPLACE, ID_REPLACE_ALL};
    for (int id : buttons)
        if (HWND button = GetDlgItem(dialog, id)) EnableWindow(button, some);
}

// The controls as the record's flags and texts set them.
void Preset(HWND dialog, FindDialogRecord* record) {
    DWORD flags = *FlagsOf(record);
    if (record->wide) {
        FINDREPLACEW* request = static_cast<FINDREPLACEW*>(record->request);
        SetDlgItemTextW(dialog, ID_FIND_WHAT, request->lpstrFindWhat);
        if (record->replace && request->lpstrReplaceWith)
            SetDlgItemTextW(dialog, ID_REPLACE_WITH, request->lpstrReplaceWith);
    } else {
        FINDREPLACEA* request = static_cast<FINDREPLACEA*>(record->request);
        SetDlgItemTextA(dialog, ID_FIND_WHAT, request->lpstrFindWhat);
        if (record->replace && request->lpstrReplaceWith)
            SetDlgItemTextA(dialog, ID_REPLACE_WITH, request->lpstrReplaceWith);
    }
    CheckDlgButton(dialog, ID_WHOLE_WORD, (flags & FR_WHOLEWORD) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, ID_MATCH_CASE, (flags & FR_MATCHCASE) ? BST_CHECKED : BST_UNCHECKED);
    if (!record->replace) CheckRadioButton(dialog, ID_UP, ID_DOWN, (flags & FR_DOWN) ? ID_DOWN : ID_UP);
    struct Option {
        DWORD hide, disable;
        int ids[3];
    };
    const Option options[] = {
        {FR_HIDEWHOLEWORD, FR_NOWHOLEWORD, {ID_WHOLE_WORD, 0, 0}},
        {FR_HIDEMATCHCASE, FR_NOMATCHCASE, {ID_MATCH_CASE, 0, 0}},
        {FR_HIDEUPDOWN, FR_NOUPDOWN, {ID_DIRECTION, ID_UP, ID_DOWN}},
    };
    for (const Option& option : options)
        for (int id : option.ids) {
            HWND control = id ? GetDlgItem(dialog, id) : nullptr;
            if (!control) continue;
            if (flags & option.hide)
                ShowWindow(control, SW_HIDE);
            else if (flags & option.disable)
                EnableWindow(control, FALSE);
        }
    EnableFindButtons(dialog);
}

// The texts typed into the record's buffers, each held to its length.
void TakeTexts(HWND dialog, FindDialogRecord* record) {
    if (record->wide) {
        FINDREPLACEW* request = static_cast<FINDREPLACEW*>(record->request);
        GetDlgItemTextW(dialog, ID_FIND_WHAT, request->lpstrFindWhat, request->wFindWhatLen);
        if (record->replace && request->lpstrReplaceWith && request->wReplaceWithLen)
            GetDlgItemTextW(dialog, ID_REPLACE_WITH, request->lpstrReplaceWith, request->wReplaceWithLen);
    } else {
        FINDREPLACEA* request = static_cast<FINDREPLACEA*>(record->request);
        GetDlgItemTextA(dialog, ID_FIND_WHAT, request->lpstrFindWhat, request->wFindWhatLen);
        if (record->replace && request->lpstrReplaceWith && request->wReplaceWithLen)
            GetDlgItemTextA(dialog, ID_REPLACE_WITH, request->lpstrReplaceWith, request->wReplaceWithLen);
    }
}

// Tells the owner what was asked, with the options as the controls stand.
void Notify(HWND dialog, FindDialogRecord* record, DWORD what) {
    DWORD* flags = FlagsOf(record);
    *flags &= ~DWORD(FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM | FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD);
    *flags |= what;
    if (what != FR_DIALOGTERM) {
        if (IsDlgButtonChecked(dialog, ID_WHOLE_WORD) == BST_CHECKED) *flags |= FR_WHOLEWORD;
        if (IsDlgButtonChecked(dialog, ID_MATCH_CASE) == BST_CHECKED) *flags |= FR_MATCHCASE;
        if (IsDlgButtonChecked(dialog, ID_DOWN) == BST_CHECKED) *flags |= FR_DOWN;
        TakeTexts(dialog, record);
    }
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner) SendMessageW(owner, record->message, 0, LPARAM(record->request));
}

INT_PTR CALLBACK FindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    FindDialogRecord* record = RecordOf(dialog);
    switch (message) {
    case WM_INITDIALOG:
        record = reinterpret_cast<FindDialogRecord*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, LONG_PTR(record));
        Preset(dialog, record);
        return TRUE;
    case WM_COMMAND:
        if (!record) return FALSE;
        if (LOWORD(wParam) == ID_FIND_WHAT && HIWORD(wParam) == EN_CHANGE) {
            EnableFindButtons(dialog);
            return TRUE;
        }
        if (HIWORD(wParam) != BN_CLICKED) return FALSE;
        switch (LOWORD(wParam)) {
        case IDOK: Notify(dialog, record, FR_FINDNEXT); return TRUE;
        case ID_REPLACE: Notify(dialog, record, FR_REPLACE); return TRUE;
        case ID_REPLACE_ALL: Notify(dialog, record, FR_REPLACEALL); return TRUE;
        case IDCANCEL:
            // The owner hears of the end while the dialog is still there, then it goes.
            Notify(dialog, record, FR_DIALOGTERM);
            DestroyWindow(dialog);
            return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY:
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        delete record;
        return TRUE;
    default: return FALSE;
    }
}

// The checks both records share; the error code when the call is refused.
DWORD CheckRequest(DWORD size, DWORD expected, HWND owner, const void* findWhat, WORD findWhatLength) {
    if (size != expected) return CDERR_STRUCTSIZE;
    if (!findWhat || findWhatLength == 0) return FRERR_BUFFERLENGTHZERO;
    if (!IsWindow(owner)) return CDERR_DIALOGFAILURE;
    return 0;
}

HWND OpenFindDialog(void* request, bool wide, bool replace) {
    FindDialogRecord* record = new FindDialogRecord;
    record->request = request;
    record->wide = wide;
    record->replace = replace;
    record->message = RegisterWindowMessageA("commdlg_FindReplace");
    std::vector<WORD> words = BuildTemplate(replace);
    HWND owner = wide ? static_cast<FINDREPLACEW*>(request)->hwndOwner : static_cast<FINDREPLACEA*>(request)->hwndOwner;
    HWND dialog = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner,
                                             FindDialogProc, LPARAM(record));
    if (!dialog) {
        // The record went with the dialog if it got as far as WM_INITDIALOG.
        SetCommonDialogError(CDERR_DIALOGFAILURE);
        return nullptr;
    }
    SetCommonDialogError(0);
    return dialog;
}

template <typename Record>
HWND FindOrReplace(Record* request, bool wide, bool replace) {
    if (!request) {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return nullptr;
    }
    DWORD error = CheckRequest(request->lStructSize, sizeof(Record), request->hwndOwner, request->lpstrFindWhat,
                               request->wFindWhatLen);
    if (!error && replace && !request->lpstrReplaceWith) error = FRERR_BUFFERLENGTHZERO;
    if (error) {
        SetCommonDialogError(error);
        return nullptr;
    }
    return OpenFindDialog(request, wide, replace);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

HWND WINAPI FindTextA(LPFINDREPLACEA request) { return FindOrReplace(request, false, false); }
HWND WINAPI FindTextW(LPFINDREPLACEW request) { return FindOrReplace(request, true, false); }
HWND WINAPI ReplaceTextA(LPFINDREPLACEA request) { return FindOrReplace(request, false, true); }
HWND WINAPI ReplaceTextW(LPFINDREPLACEW request) { return FindOrReplace(request, true, true); }

}   // extern "C"
