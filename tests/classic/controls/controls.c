/* A dialog with every kind of control a resource script has: labels, an edit
   field, check boxes of both kinds and with three states, radio buttons, a
   list, a drop-down list, a scroll bar, group boxes. The Dialog menu opens it;
   OK shows in a message box what it was left with. */
#include <windows.h>
#include "controls.h"

/* The window's menu command runs a modal dialog, and the result passes between them through a
   static string. OptionsDlgProc fills the lists when the dialog starts, and on OK writes the state
   of the controls into szValues before it ends the dialog with IDOK. DialogBox hands that code to
   WndProc, which then shows the string; Cancel shows nothing. WinMain stores hInst first, since
   DialogBox loads the template from that instance. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK OptionsDlgProc(HWND, UINT, WPARAM, LPARAM);

static HINSTANCE hInst;
static TCHAR szValues[256];

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Controls");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    hInst = hInstance;
    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszMenuName = szAppName;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Every Control"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        /* The && keeps the dialog from opening for other commands. If the dialog cannot be
           created, DialogBox returns -1, which is not IDOK, so no box follows. */
        if (LOWORD(wParam) == IDM_OPTIONS && DialogBox(hInst, TEXT("OptionsBox"), hwnd, OptionsDlgProc) == IDOK)
            MessageBox(hwnd, szValues, TEXT("Values"), MB_OK);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

/* Walks the radio button ids from IDC_SMALL to IDC_LARGE, so these must be consecutive. The result
   is the offset from the first, 0 for IDC_SMALL, or -1 when none is checked. */
static int CheckedRadio(HWND hDlg)
{
    int id;
    for (id = IDC_SMALL; id <= IDC_LARGE; id++)
        if (IsDlgButtonChecked(hDlg, id) == BST_CHECKED) return id - IDC_SMALL;
    return -1;
}

INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const TCHAR* szColours[] = {TEXT("Red"), TEXT("Green"), TEXT("Blue")};
    static const TCHAR* szFonts[] = {TEXT("Arial"), TEXT("Courier"), TEXT("Times")};
    TCHAR szName[64];
    int i;

    switch (message) {
    case WM_INITDIALOG:
        for (i = 0; i < 3; i++) {
            SendDlgItemMessage(hDlg, IDC_COLOUR, LB_ADDSTRING, 0, (LPARAM)szColours[i]);
            SendDlgItemMessage(hDlg, IDC_FONT, CB_ADDSTRING, 0, (LPARAM)szFonts[i]);
        }
        /* Selection goes by index, so the strings have to be in the lists before it. */
        SendDlgItemMessage(hDlg, IDC_COLOUR, LB_SETCURSEL, 0, 0);
        SendDlgItemMessage(hDlg, IDC_FONT, CB_SETCURSEL, 0, 0);
        CheckRadioButton(hDlg, IDC_SMALL, IDC_LARGE, IDC_SMALL);
        /* TRUE leaves it to the system to give the focus to the first control that takes it. */
        return TRUE;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_UNDERLINE:
            /* A plain check box only tells; the program checks it. */
            CheckDlgButton(hDlg, IDC_UNDERLINE, !IsDlgButtonChecked(hDlg, IDC_UNDERLINE));
            return TRUE;
        case IDOK:
            GetDlgItemText(hDlg, IDC_NAME, szName, 64);
            /* The fixed text takes 63 characters, the name at most 63 and the seven numbers at
               most 11 each, 203 in all, so the result fits in szValues. A box in its third state
               gives 2, and a list without a selection gives -1. */
            wsprintf(szValues, TEXT("Name %s, bold %d, italic %d, underline %d, size %d, colour %d, font %d, wrap %d"),
                     szName, IsDlgButtonChecked(hDlg, IDC_BOLD), IsDlgButtonChecked(hDlg, IDC_ITALIC),
                     IsDlgButtonChecked(hDlg, IDC_UNDERLINE), CheckedRadio(hDlg),
                     (int)SendDlgItemMessage(hDlg, IDC_COLOUR, LB_GETCURSEL, 0, 0),
                     (int)SendDlgItemMessage(hDlg, IDC_FONT, CB_GETCURSEL, 0, 0),
                     IsDlgButtonChecked(hDlg, IDC_WRAP));
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
