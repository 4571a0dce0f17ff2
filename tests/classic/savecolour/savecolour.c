/* The common dialogs of saving and of colours: File, Save As asks for a name
   with GetSaveFileName, File, Colour for a colour with ChooseColor; a line in
   the main window tells what they answered. */
#include <windows.h>
#include <commdlg.h>
#include "savecolour.h"

/* Runs a common dialog for each of two menu commands and writes the outcome into a static control.
   WM_CREATE makes that control before any command can arrive. Each command fills its structure
   from zero, calls the dialog, which returns when the user has finished, and formats either the
   answer or the error code into one line. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("SaveColour");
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
    /* The menu resource bears the same name as the class. */
    wndclass.lpszMenuName = szAppName;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Save and Colour"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        400, 300, NULL, NULL, hInstance, NULL);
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
    static HWND hwndState;
    /* Static so that custom colours the user defines are still there the next time the dialog
       opens. */
    static COLORREF crCustColors[16];
    /* Pairs of a description and a pattern, each ended by a null, with an extra null closing the
       list. */
    static TCHAR szFilter[] = TEXT("Text Files (*.TXT)\0*.txt\0All Files (*.*)\0*.*\0\0");
    static TCHAR szFileName[MAX_PATH], szTitleName[MAX_PATH];
    /* Room for the longest file title plus the words around it. */
    TCHAR szLine[MAX_PATH + 64];
    OPENFILENAME ofn;
    CHOOSECOLOR cc;

    switch (message) {
    case WM_CREATE:
        hwndState = CreateWindow(TEXT("static"), TEXT("Nothing chosen"), WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 20,
                                 340, 20, hwnd, (HMENU)IDC_STATE, ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_SAVEAS:
            /* Fields not set below must be zero or NULL, as the dialog would otherwise read stack
               garbage as pointers and options. */
            ZeroMemory(&ofn, sizeof ofn);
            ofn.lStructSize = sizeof ofn;
            ofn.hwndOwner = hwnd;
            ofn.lpstrFilter = szFilter;
            ofn.lpstrFile = szFileName;
            ofn.nMaxFile = MAX_PATH;
            ofn.lpstrFileTitle = szTitleName;
            ofn.nMaxFileTitle = MAX_PATH;
            /* Given without a dot; a name typed as notes comes back as notes.txt. */
            ofn.lpstrDefExt = TEXT("txt");
            ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
            /* The buffer is also input: left as it was, it would offer the previous file name. */
            szFileName[0] = 0;
            /* Zero means either cancelled or failed. CommDlgExtendedError tells them apart, giving
               0 after a cancel. The filter index counts from 1, so the text files are filter 1. */
            if (GetSaveFileName(&ofn))
                wsprintf(szLine, TEXT("Saved as %s, filter %d"), szTitleName, (int)ofn.nFilterIndex);
            else
                wsprintf(szLine, TEXT("Not saved, error %d"), (int)CommDlgExtendedError());
            SetWindowText(hwndState, szLine);
            return 0;

        case IDM_COLOUR:
            ZeroMemory(&cc, sizeof cc);
            cc.lStructSize = sizeof cc;
            cc.hwndOwner = hwnd;
            cc.rgbResult = RGB(255, 0, 0);
            cc.lpCustColors = crCustColors;
            /* Makes the dialog start from rgbResult; accepting it unchanged gives "Colour 255 0
               0". */
            cc.Flags = CC_RGBINIT;
            if (ChooseColor(&cc))
                wsprintf(szLine, TEXT("Colour %d %d %d"), GetRValue(cc.rgbResult), GetGValue(cc.rgbResult),
                         GetBValue(cc.rgbResult));
            else
                wsprintf(szLine, TEXT("No colour, error %d"), (int)CommDlgExtendedError());
            SetWindowText(hwndState, szLine);
            return 0;
        }
        break;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
