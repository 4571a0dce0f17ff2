// winx: dialog boxes from templates and the dialog manager (user32), with the
// values and record layouts of the Windows API. windows.h includes it.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// ---- Dialog boxes ----
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// The fixed parts of a template in memory, packed to 2 bytes as on Windows:
// names, strings and items follow them (DLGTEMPLATEEX is a byte layout only).
#pragma pack(push, 2)
typedef struct {
    // The packing makes this part 4 + 4 + 2 + 4 * 2 = 18 bytes, with the menu, class and title
    // directly behind it; natural alignment would pad it to 20 and shift them.
    DWORD style;
    DWORD dwExtendedStyle;
    // The number of item records that follow; each starts on a 4-byte boundary, so a reader has to
    // round up after the texts of the one before.
    WORD cdit;
    // Position and size are in dialog units, not pixels. With base units of 8 by 16 a width of 10
    // becomes 10 * 8 / 4 = 20 pixels.
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE, *LPDLGTEMPLATEA, *LPDLGTEMPLATEW;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEA;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEW;
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
} DLGITEMTEMPLATE, *PDLGITEMTEMPLATEA, *PDLGITEMTEMPLATEW, *LPDLGITEMTEMPLATEA, *LPDLGITEMTEMPLATEW;
#pragma pack(pop)
// Both forms name the same record, since the fixed part holds no characters; the texts behind it
// are wide in either form.
typedef LPDLGTEMPLATEA LPDLGTEMPLATE;
typedef LPCDLGTEMPLATEA LPCDLGTEMPLATE;

#define WM_NEXTDLGCTL 0x0028
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#ifndef WM_SETFONT
#define WM_SETFONT 0x0030
#endif
#ifndef WM_GETFONT
#define WM_GETFONT 0x0031
#endif
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
// Sent before the dialog is shown, when its controls exist. TRUE leaves the first focus to the
// dialog manager, FALSE says the procedure has set it.
#define WM_INITDIALOG 0x0110
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
// Stands in the high word of the answer to DM_GETDEFID, with the default button's id in the low
// word; without a default button the answer is 0.
#define DC_HASDEFID 0x534B
#define BM_SETSTYLE 0x00F4
#define BST_FOCUS 0x0008

// The dialog's own values, at these offsets of GetWindowLongPtr/SetWindowLongPtr.
#define DWLP_MSGRESULT 0
// Each offset follows from the size of the value before it: with 8-byte pointers and results they
// are 0, 8 and 16, and the last value ends at 24, within DLGWINDOWEXTRA. Offsets written out as 4
// and 8 fit only 4-byte pointers.
#define DWLP_DLGPROC (DWLP_MSGRESULT + (int)sizeof(LRESULT))
#define DWLP_USER (DWLP_DLGPROC + (int)sizeof(DLGPROC))
// A program's own dialog class has to ask for at least this many bytes in cbWndExtra, or the
// dialog's values have no room.
#define DLGWINDOWEXTRA 30
// The dialog class, "#32770".
#define WC_DIALOG ((LPCSTR)(ULONG_PTR)(WORD)0x8002)

#define DS_ABSALIGN 0x0001L
#define DS_SYSMODAL 0x0002L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
// Two bits, 0x0040 | 0x0008 = 0x0048, so compare the masked style with the whole value. A test for
// DS_SETFONT holds here too: the template carries a font either way.
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BLACKRECT 0x00000004L
#define SS_GRAYRECT 0x00000005L
#define SS_WHITERECT 0x00000006L
#define SS_BLACKFRAME 0x00000007L
#define SS_GRAYFRAME 0x00000008L
#define SS_WHITEFRAME 0x00000009L
#define SS_SIMPLE 0x0000000BL
#define SS_ETCHEDHORZ 0x00000010L
#define SS_ETCHEDVERT 0x00000011L
#define SS_ETCHEDFRAME 0x00000012L
// The kind of a static control is a number in the low five bits, not a set of flags. Mask first,
// then compare: SS_ICON (3) contains the bit of SS_RIGHT (2).
#define SS_TYPEMASK 0x0000001FL
#define SS_CENTERIMAGE 0x00000200L
#define SS_SUNKEN 0x00001000L

// Runs its own message loop and returns only when the dialog has ended, with the result given to
// EndDialog. A failure to create the dialog gives -1, so do not use that as a result.
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param);
INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param);
// Returns at once with the dialog's window. The caller's message loop has to pass messages through
// IsDialogMessage for Tab and Enter to work, and DestroyWindow ends the dialog, not EndDialog.
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param);
HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param);
// The short forms pass 0 as the param, which WM_INITDIALOG brings in its lParam.
#define DialogBoxA(i, t, o, p) DialogBoxParamA((i), (t), (o), (p), 0)
#define DialogBoxW(i, t, o, p) DialogBoxParamW((i), (t), (o), (p), 0)
#define DialogBoxIndirectA(i, t, o, p) DialogBoxIndirectParamA((i), (t), (o), (p), 0)
#define DialogBoxIndirectW(i, t, o, p) DialogBoxIndirectParamW((i), (t), (o), (p), 0)
#define CreateDialogA(i, t, o, p) CreateDialogParamA((i), (t), (o), (p), 0)
#define CreateDialogW(i, t, o, p) CreateDialogParamW((i), (t), (o), (p), 0)
#define CreateDialogIndirectA(i, t, o, p) CreateDialogIndirectParamA((i), (t), (o), (p), 0)
#define CreateDialogIndirectW(i, t, o, p) CreateDialogIndirectParamW((i), (t), (o), (p), 0)
// Marks a modal dialog as ending; the box goes away and the result is handed over after the dialog
// procedure has returned.
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result);
// For the window procedure of a private dialog class. It calls the DLGPROC itself, so a DLGPROC
// must not call it and returns FALSE for messages it leaves alone.
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR text, int maxCount);
UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount);
BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
// 0 is both a number and the answer on failure; *translated tells them apart. The pointer may be
// null when that does not matter.
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
// Clears the buttons from firstId to lastId and checks checkId, so the ids of a group have to be
// consecutive.
BOOL WINAPI CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to pixels with the dialog's font: x * cx / 4, y * cy / 8.
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect);
// The base units of dialogs without a font of their own: LOWORD cx, HIWORD cy.
LONG WINAPI GetDialogBaseUnits(void);

// ---- Combo boxes ----
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
// The kind is a number in the low two bits: 3 also contains the bits of CBS_SIMPLE and
// CBS_DROPDOWN, so compare the masked value.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L
#define CBS_UPPERCASE 0x2000L
#define CBS_LOWERCASE 0x4000L
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_DIR 0x0145
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
// The buffer needs room for the CB_GETLBTEXTLEN answer plus one character for the zero.
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_SETEXTENDEDUI 0x0155
#define CB_GETEXTENDEDUI 0x0156
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_OKAY 0
// Also the plain answer of CB_GETCURSEL when nothing is selected, so check for it before using the
// index.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
// The CBN_ codes arrive in the high word of WM_COMMAND's wParam, where this one reads as 0xFFFF
// unless it is cast to short.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10
#ifndef LB_GETITEMDATA
#define LB_GETITEMDATA 0x0199
#endif
#ifndef LB_SETITEMDATA
#define LB_SETITEMDATA 0x019A
#endif

// ---- Folder listings in dialogs ----
#define DDL_READWRITE 0x0000
#define DDL_READONLY 0x0001
#define DDL_HIDDEN 0x0002
#define DDL_SYSTEM 0x0004
#define DDL_DIRECTORY 0x0010
#define DDL_ARCHIVE 0x0020
#define DDL_POSTMSGS 0x2000
#define DDL_DRIVES 0x4000
// Lists only entries with the named attributes; without it, ordinary files are listed as well.
#define DDL_EXCLUSIVE 0x8000
// The files matching the spec ("folder/pattern": the current folder becomes that
// folder, the spec is left holding the pattern), with DDL_DIRECTORY the folders
// as "[name]"; the label gets the current folder. No drives: there are none.
int WINAPI DlgDirListA(HWND dialog, LPSTR pathSpec, int listId, int labelId, UINT type);
// The spec is written to, so it has to be a buffer and not a string literal.
int WINAPI DlgDirListW(HWND dialog, LPWSTR pathSpec, int listId, int labelId, UINT type);
int WINAPI DlgDirListComboBoxA(HWND dialog, LPSTR pathSpec, int comboId, int labelId, UINT type);
int WINAPI DlgDirListComboBoxW(HWND dialog, LPWSTR pathSpec, int comboId, int labelId, UINT type);
// The chosen entry: TRUE for a folder, given as "name/", FALSE for a file.
BOOL WINAPI DlgDirSelectExA(HWND dialog, LPSTR out, int count, int listId);
BOOL WINAPI DlgDirSelectExW(HWND dialog, LPWSTR out, int count, int listId);
BOOL WINAPI DlgDirSelectComboBoxExA(HWND dialog, LPSTR out, int count, int comboId);
BOOL WINAPI DlgDirSelectComboBoxExW(HWND dialog, LPWSTR out, int count, int comboId);

#ifdef UNICODE
#define DlgDirList DlgDirListW
#define DlgDirListComboBox DlgDirListComboBoxW
#define DlgDirSelectEx DlgDirSelectExW
#define DlgDirSelectComboBoxEx DlgDirSelectComboBoxExW
#else
#define DlgDirList DlgDirListA
#define DlgDirListComboBox DlgDirListComboBoxA
#define DlgDirSelectEx DlgDirSelectExA
#define DlgDirSelectComboBoxEx DlgDirSelectComboBoxExA
#endif

#ifdef UNICODE
#define DialogBoxParam DialogBoxParamW
#define DialogBoxIndirectParam DialogBoxIndirectParamW
#define CreateDialogParam CreateDialogParamW
#define CreateDialogIndirectParam CreateDialogIndirectParamW
// Expands in steps: DialogBox(i, t, o, p) becomes DialogBoxW and then DialogBoxParamW with a param
// of 0.
#define DialogBox DialogBoxW
#define DialogBoxIndirect DialogBoxIndirectW
#define CreateDialog CreateDialogW
#define CreateDialogIndirect CreateDialogIndirectW
#define DefDlgProc DefDlgProcW
#define GetDlgItemText GetDlgItemTextW
#define SetDlgItemText SetDlgItemTextW
#define SendDlgItemMessage SendDlgItemMessageW
#else
#define DialogBoxParam DialogBoxParamA
#define DialogBoxIndirectParam DialogBoxIndirectParamA
#define CreateDialogParam CreateDialogParamA
#define CreateDialogIndirectParam CreateDialogIndirectParamA
#define DialogBox DialogBoxA
#define DialogBoxIndirect DialogBoxIndirectA
#define CreateDialog CreateDialogA
#define CreateDialogIndirect CreateDialogIndirectA
#define DefDlgProc DefDlgProcA
#define GetDlgItemText GetDlgItemTextA
#define SetDlgItemText SetDlgItemTextA
#define SendDlgItemMessage SendDlgItemMessageA
#endif

#ifdef __cplusplus
}
#endif
