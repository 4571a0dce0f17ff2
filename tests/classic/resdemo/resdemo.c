/* Resources from the script: the class name and the caption from the string
   table, the menu, and accelerators translated in the message loop. Ctrl+N
   adds a bar to the picture, Shift+Del takes them away, N tells how many in a
   message box, F1 shows the about text; F2 is the grayed Save item's key and
   does nothing. */
#include <windows.h>
#include "resdemo.h"

/* Turns menu choices and accelerator keys into the same WM_COMMAND messages, which change or
   report a bar count. WinMain loads the strings first, since the class, the menu and the
   accelerators are all found by the loaded name. WndProc keeps the count in a static, and commands
   that change it invalidate the window so that WM_PAINT draws the new number of bars. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

static TCHAR szAppName[32];
/* Kept for WndProc, which loads further strings long after WinMain has received the handle. */
static HINSTANCE hInst;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    TCHAR szCaption[64];
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;
    HACCEL hAccel;

    hInst = hInstance;
    /* LoadString takes the buffer's size in characters, so the byte size is divided by that of one
       element. */
    LoadString(hInstance, IDS_APPNAME, szAppName, sizeof szAppName / sizeof szAppName[0]);
    LoadString(hInstance, IDS_CAPTION, szCaption, sizeof szCaption / sizeof szCaption[0]);

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = szAppName;
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, szCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, NULL,
                        NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    hAccel = LoadAccelerators(hInstance, szAppName);
    while (GetMessage(&msg, NULL, 0, 0)) {
        /* Nonzero means the key has already been dealt with as a command; dispatching it as well
           would process it twice. */
        if (!TranslateAccelerator(hwnd, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return msg.wParam;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static int cBars;
    TCHAR szFormat[64], szText[128];
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rect;
    int i;

    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_NEW:
            /* Holds the count at 8 at most: the last bar then spans x 300 to 330, within the
               400-pixel window. */
            if (cBars < 8) cBars++;
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_SAVE:
            MessageBox(hwnd, TEXT("Saved"), szAppName, MB_OK);
            return 0;
        case IDM_CLEAR:
            cBars = 0;
            /* TRUE has the background erased before painting; without it the old bars would stay
               on the screen. */
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_COUNT:
            /* The wording comes from the string table as a format, into which the count is put. */
            LoadString(hInst, IDS_COUNT, szFormat, sizeof szFormat / sizeof szFormat[0]);
            wsprintf(szText, szFormat, cBars);
            MessageBox(hwnd, szText, szAppName, MB_OK);
            return 0;
        case IDM_ABOUT:
            LoadString(hInst, IDS_ABOUT, szText, sizeof szText / sizeof szText[0]);
            MessageBox(hwnd, szText, szAppName, MB_OK | MB_ICONINFORMATION);
            return 0;
        case IDM_EXIT:
            /* Takes the same way out as the close box: DefWindowProc destroys the window, and
               WM_DESTROY then ends the loop. */
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        }
        break;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        for (i = 0; i < cBars; i++) {
            rect.left = 20 + 40 * i;
            rect.right = rect.left + 30;
            rect.top = 40;
            rect.bottom = 200;
            /* Even bars are black and odd ones gray. Stock brushes need no deletion. */
            FillRect(hdc, &rect, (HBRUSH)GetStockObject(i % 2 ? GRAY_BRUSH : BLACK_BRUSH));
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
