/* Typed characters in both builds: the window logs the character messages it
   gets (their codes: the Windows-1252 byte in an ANSI build, the Unicode code
   point in a Unicode one), an edit field takes typed text, and a button reads
   the field back into a message box with its lengths and its characters' codes.
   The title and every line are made with wsprintf. */
#include <windows.h>

#define ID_LOG 10
#define ID_EDIT 11
#define ID_READ 12

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Typing");
    TCHAR szTitle[64];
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
    wndclass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    wsprintf(szTitle, TEXT("%s %d"), TEXT("Tippen"), 1);
    hwnd = CreateWindow(szAppName, szTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* One code after the other on a line of its own: "d" before a dead key's. */
static void AddCode(HWND hwndLine, LPCTSTR szPrefix, UINT code)
{
    TCHAR szLine[512], szCode[32];
    GetWindowText(hwndLine, szLine, 480);
    if (lstrcmp(szLine, TEXT("-")) == 0)
        szLine[0] = 0;
    wsprintf(szCode, TEXT("%s%u "), szPrefix, code);
    lstrcat(szLine, szCode);
    SetWindowText(hwndLine, szLine);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static HWND hwndLog, hwndEdit;
    HINSTANCE hInstance;
    TCHAR szText[256], szBox[1024], szCode[16];
    int i, iLength;

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT)lParam)->hInstance;
        hwndLog = CreateWindow(TEXT("static"), TEXT("-"), WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 370, 20,
                               hwnd, (HMENU)ID_LOG, hInstance, NULL);
        hwndEdit = CreateWindow(TEXT("edit"), TEXT(""), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_LEFT,
                                10, 40, 200, 24, hwnd, (HMENU)ID_EDIT, hInstance, NULL);
        CreateWindow(TEXT("button"), TEXT("Lesen"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 220, 40, 80, 24,
                     hwnd, (HMENU)ID_READ, hInstance, NULL);
        return 0;
    case WM_CHAR:
        AddCode(hwndLog, TEXT(""), (UINT)wParam);
        return 0;
    case WM_DEADCHAR:
        AddCode(hwndLog, TEXT("d"), (UINT)wParam);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_READ) {
            iLength = GetWindowText(hwndEdit, szText, 256);
            wsprintf(szBox, TEXT("%s|%d|%d|%d|"), szText, GetWindowTextLength(hwndEdit), lstrlen(szText),
                     IsWindowUnicode(hwnd));
            for (i = 0; i < iLength; i++) {
                wsprintf(szCode, TEXT(" %u"), (UINT)(TBYTE)szText[i]);
                lstrcat(szBox, szCode);
            }
            MessageBox(hwnd, szBox, TEXT("Gelesen"), MB_OK);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
