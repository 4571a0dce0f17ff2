/* An about box from a dialog template: the Help menu opens it as a modal
   dialog; OK, Enter or Esc end it, and a line in the main window tells which. */
#include <windows.h>
#include "about.h"

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK AboutDlgProc(HWND, UINT, WPARAM, LPARAM);

/* The module whose resources hold the dialog template. WndProc gets no instance handle with its
   messages, so WinMain leaves it here. */
static HINSTANCE hInst;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("About");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    /* Must come before CreateWindow, which sends WM_CREATE before it returns; the handler there
       already uses hInst. */
    hInst = hInstance;
    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    /* Names a menu resource, not a caption: the window's menu is loaded from the template called
       "About" in this module. */
    wndclass.lpszMenuName = szAppName;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("About Box Demo"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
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
    static HWND hwndResult;
    INT_PTR iResult;

    switch (message) {
    case WM_CREATE:
        hwndResult = CreateWindow(TEXT("static"), TEXT("Not asked yet"), WS_CHILD | WS_VISIBLE | SS_LEFT,
                                  20, 20, 200, 20, hwnd, (HMENU)IDC_RESULT, hInst, NULL);
        return 0;

    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_ABOUT) {
            /* DialogBox runs its own message loop and returns after AboutDlgProc has called
               EndDialog; the main window is disabled until then. */
            iResult = DialogBox(hInst, TEXT("AboutBox"), hwnd, AboutDlgProc);
            /* The result is the value given to EndDialog. A dialog that could not be made returns
               -1 or 0, which is neither id and so shows "No dialog". */
            SetWindowText(hwndResult, iResult == IDOK       ? TEXT("Closed with OK")
                                      : iResult == IDCANCEL ? TEXT("Closed with Cancel")
                                                            : TEXT("No dialog"));
        }
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        /* TRUE lets the system give the keyboard focus to the dialog's first suitable control. */
        return TRUE;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        /* The dialog manager turns Esc into a command with IDCANCEL, so this case is needed even
           if the template has no such button. */
        case IDCANCEL:
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    /* FALSE leaves the message to the dialog manager's default handling; a dialog procedure does
       not call DefWindowProc. */
    return FALSE;
}
