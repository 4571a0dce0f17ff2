// The dialog manager's own declarations: dialog templates as winx reads them
// (dialog_template.cpp) and the state of a dialog window (dialog.cpp).
#pragma once

#include "internal.h"

#include <string>
#include <vector>

namespace winx {

// A name or an ordinal of a template: the menu, the class, a control's class or text.
struct TemplateName {
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::wstring text;
};

struct DialogItem {
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;   // a WORD in DLGTEMPLATE
    TemplateName className;
    TemplateName text;
    std::vector<BYTE> creationData;
};

struct DialogTemplate {
    bool extended = false;   // DLGTEMPLATEEX
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    TemplateName menu;        // empty text and no ordinal: none
    TemplateName className;   // likewise: the dialog class
    std::wstring title;
    bool hasFont = false;   // DS_SETFONT (or DS_SHELLFONT)
    WORD pointSize = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::wstring face;
    std::vector<DialogItem> items;
};

// Reads a template of at most `size` bytes; false when it claims more than it
// holds (counts, strings, creation data running past the end) or is no template.
bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* out);

// How far a template handed over by a pointer alone may be read: up to the end
// of the embedded resource it lies in, or of the readable memory after it
// (pages the process cannot read stop it), at most `cap` bytes.
size_t ReadableTemplateExtent(const void* data, size_t cap);

// The extent of "A..Za..z" and the height of the face fontconfig gives for a
// dialog font at `emPixels` (x11/dialogfont.cpp); false without one.
bool MeasureFontForDialog(const std::string& face, int emPixels, int weight, bool italic, int* alphabetWidth,
                          int* height);

// The state of a dialog window: what its DWLP_ values hold, its font and base
// units, its default button, the control that had the focus last, how it ended.
struct DialogState : ControlState {
    DLGPROC proc = nullptr;
    LONG_PTR msgResult = 0;
    LONG_PTR user = 0;
    HFONT font = nullptr;
    bool ownFont = false;       // made from the template: deleted with the dialog
    int unitX = 0, unitY = 0;   // base units: dialog units x 4 and y 8 in pixels
    int defId = 0;              // DM_GETDEFID's answer; 0: none
    HWND focusSaved = nullptr;
    bool ended = false;   // EndDialog was called
    INT_PTR result = 0;
    bool wide = false;   // made by a W form
};
// The dialog state of a window of the dialog class (or of any class whose
// procedure calls DefDlgProc); made on first use when `make` holds.
DialogState* DialogStateOf(HWND window, bool make);
// GetWindowLongPtr and SetWindowLongPtr at DWLP_MSGRESULT, DWLP_DLGPROC and
// DWLP_USER of a dialog; false when the window is none or the index none of these.
bool DialogLongPtr(HWND window, int index, const LONG_PTR* set, LONG_PTR* value);
// The focus to a dialog's control as the dialog manager moves it: an edit field
// selects its text, and a push button taking the focus shows itself as the
// default one until the focus moves on to a control that is no push button.
void FocusDialogControl(HWND dialog, HWND control);
void RegisterDialogClass();
void RegisterColourDialogClass();
void RegisterFontDialogClass();
// What CommDlgExtendedError tells after the last common dialog (filedlg.cpp).
void SetCommonDialogError(DWORD error);

// LB_DIR and CB_DIR (dirlist.cpp): the files matching `spec` ("folder/pattern"),
// with DDL_DIRECTORY the folders as "[name]", added by `addMessage`; the index
// of the last one added, LB_ERR when none was or the folder is not there.
LRESULT AddDirectoryItems(HWND list, UINT addMessage, UINT type, const char* spec);

// The built-in class name of a control class atom (0x80 "button" ... 0x85 "combobox"); null for others.
const char* ClassNameOfAtom(WORD atom);

}   // namespace winx
