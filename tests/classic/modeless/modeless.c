/* A modeless dialog beside the main window: the program's own message loop
   hands its messages to IsDialogMessage, so Tab, the arrows and the access
   keys work in it; the main window shows what the dialog has chosen. */
#include <windows.h>
#include "modeless.h"

/* Keeps a main window and a modeless dialog alive under one message loop. CreateWindow runs
   WM_CREATE, which makes the state line, before the dialog is created, so the dialog procedure
   always has a line to write to. Clicks in the dialog go through ColorDlgProc to ShowChoice, which
   reads the buttons and sets the line's text. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK ColorDlgProc(HWND, UINT, WPARAM, LPARAM);

/* NULL until CreateDialog returns and again after the dialog is closed; the message loop relies on
   this. */
static HWND hDlgModeless;
static HWND hwndState;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Modeless");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Modeless Dialog Demo"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);
    hDlgModeless = CreateDialog(hInstance, TEXT("ColorBox"), hwnd, ColorDlgProc);

    while (GetMessage(&msg, NULL, 0, 0)) {
        /* A message that IsDialogMessage has handled must not be translated or dispatched a second
           time. With no dialog the first test sends everything down the ordinary path. */
        if (hDlgModeless == NULL || !IsDialogMessage(hDlgModeless, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return msg.wParam;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        hwndState = CreateWindow(TEXT("static"), TEXT("Red"), WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 200, 300, 20,
                                 hwnd, (HMENU)IDC_STATE, ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static void ShowChoice(HWND hDlg)
{
    static const TCHAR* szColours[] = {TEXT("Red"), TEXT("Green"), TEXT("Blue")};
    static const TCHAR* szDark[] = {TEXT("Dark red"), TEXT("Dark green"), TEXT("Dark blue")};
    int i;

    /* Relies on the three identifiers being consecutive: with Green checked the loop stops at i =
       1, which picks "Green" or "Dark green". */
    for (i = 0; i < 3; i++)
        if (IsDlgButtonChecked(hDlg, IDC_RED + i) == BST_CHECKED) break;
    /* No button checked leaves i at 3, past the end of both arrays, so Red stands in. */
    if (i == 3) i = 0;
    SetWindowText(hwndState, IsDlgButtonChecked(hDlg, IDC_DARK) ? szDark[i] : szColours[i]);
}

INT_PTR CALLBACK ColorDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        /* Matches the text "Red" that the state line starts with. */
        CheckRadioButton(hDlg, IDC_RED, IDC_BLUE, IDC_RED);
        return TRUE;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_RED:
        case IDC_GREEN:
        case IDC_BLUE:
        case IDC_DARK:
            ShowChoice(hDlg);
            return TRUE;
        case IDCANCEL:
            /* A modeless dialog is ended by DestroyWindow, not EndDialog. Clearing the handle
               afterwards stops the loop from passing it on. */
            DestroyWindow(hDlg);
            hDlgModeless = NULL;
            SetWindowText(hwndState, TEXT("The colour box is closed"));
            return TRUE;
        }
        break;
    }
    return FALSE;
}
