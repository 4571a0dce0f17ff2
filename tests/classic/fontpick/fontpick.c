/* The font dialog: the button Font opens ChooseFont with the font of the
   moment; a line tells the size, weight and slant it answered (or that it was
   cancelled), and the face's name is drawn in the font chosen. */
#include <windows.h>
#include <commdlg.h>

/* One LOGFONT lives across messages and serves both as the dialog's starting choice and as its
   result. It is filled when the window is created, handed to ChooseFont on each click, and turned
   into a real font only when the dialog is accepted; painting then uses that font together with
   the face name still held in the structure. Before the first accepted dialog there is no font, so
   no face name is drawn. */
#define IDC_FONT 101
#define IDC_STATE 102

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("FontPick");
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
    hwnd = CreateWindow(szAppName, TEXT("Font Picker"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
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
    /* Static, so that the choice outlasts the call and the members that WM_CREATE does not set
       start at zero. */
    static LOGFONT lf;
    static HFONT hFont;
    TCHAR szLine[128];
    CHOOSEFONT cf;
    HDC hdc;
    PAINTSTRUCT ps;
    HGDIOBJ hOld;

    switch (message) {
    case WM_CREATE:
        hdc = GetDC(hwnd);
        /* A negative height asks for the character height without internal leading; at 96 dots per
           inch, 12 points become -16. */
        lf.lfHeight = -MulDiv(12, GetDeviceCaps(hdc, LOGPIXELSY), 72);
        ReleaseDC(hwnd, hdc);
        lf.lfWeight = FW_BOLD;
        lf.lfItalic = TRUE;
        lstrcpy(lf.lfFaceName, TEXT("Tahoma"));
        CreateWindow(TEXT("button"), TEXT("Font"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 100, 28, hwnd,
                     (HMENU)IDC_FONT, ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        hwndState = CreateWindow(TEXT("static"), TEXT("Nothing chosen"), WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 60,
                                 340, 20, hwnd, (HMENU)IDC_STATE, ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;

    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_FONT) {
            ZeroMemory(&cf, sizeof cf);
            cf.lStructSize = sizeof cf;
            cf.hwndOwner = hwnd;
            cf.lpLogFont = &lf;
            /* CF_INITTOLOGFONTSTRUCT makes the dialog open on the values in lf; without it they
               would be ignored at the start. */
            cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
            if (ChooseFont(&cf)) {
                /* iPointSize counts tenths of a point, so 125 is shown as 12.5 pt. */
                wsprintf(szLine, TEXT("%d.%d pt, weight %d, italic %d"), cf.iPointSize / 10, cf.iPointSize % 10,
                         (int)lf.lfWeight, (int)lf.lfItalic);
                /* The previous font is freed before its handle is overwritten, or each accepted
                   dialog would leak one. */
                if (hFont)
                    DeleteObject(hFont);
                hFont = CreateFontIndirect(&lf);
                InvalidateRect(hwnd, NULL, TRUE);
            } else
                wsprintf(szLine, TEXT("Cancelled, error %d"), (int)CommDlgExtendedError());
            SetWindowText(hwndState, szLine);
            return 0;
        }
        break;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        if (hFont) {
            hOld = SelectObject(hdc, hFont);
            TextOut(hdc, 20, 100, lf.lfFaceName, lstrlen(lf.lfFaceName));
            /* The old font goes back into the DC, so that hFont is selected nowhere when a later
               message deletes it. */
            SelectObject(hdc, hOld);
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        if (hFont)
            DeleteObject(hFont);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
