/* A keyboard viewer in the textbook style: every key message the window gets
   is shown in its own line (a static control per message): the virtual key or
   character, the repeat count, the scan code, the extended, context, previous
   state and transition bits of lParam, and the key's name for the key-down
   messages. */
#include <windows.h>

/* Each kind of key message has a fixed index that ties together its message number, its name and
   its static control. The window procedure creates the controls, looks up the index of an arriving
   message and has the matching line rewritten, so a line keeps the last message of its kind. The
   message then goes on to the default handling. */
#define LINES 8

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

/* The order must match szNames, since one index is used for both. */
static const UINT uMessages[LINES] = {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_DEADCHAR,
                                      WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR, WM_SYSDEADCHAR};
static const TCHAR* szNames[LINES] = {TEXT("WM_KEYDOWN"), TEXT("WM_KEYUP"), TEXT("WM_CHAR"), TEXT("WM_DEADCHAR"),
                                      TEXT("WM_SYSKEYDOWN"), TEXT("WM_SYSKEYUP"), TEXT("WM_SYSCHAR"),
                                      TEXT("WM_SYSDEADCHAR")};
static HWND hwndLine[LINES];

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("KeyView");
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
    hwnd = CreateWindow(szAppName, TEXT("Keyboard Viewer"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        560, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        /* TranslateMessage posts the character messages that belong to key-down messages; without
           it the four character lines would keep their initial names. */
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static void ShowMessage(int iLine, WPARAM wParam, LPARAM lParam, BOOL bKey)
{
    TCHAR szLine[160], szKeyName[32];
    /* The name starts empty, so character and key-up lines end without one. */
    szKeyName[0] = 0;
    if (bKey)
        GetKeyNameText((LONG)lParam, szKeyName, sizeof(szKeyName) / sizeof(TCHAR));
    /* An lParam of 0xC01E0001, for instance, reads as repeat 1, scan code 1E, extended 0, context
       0, previous state 1 and transition 1, which is a key being released. */
    wsprintf(szLine, TEXT("%s %02X rep %d scan %02X ext %d ctx %d prev %d up %d %s"), szNames[iLine],
             (unsigned)wParam, LOWORD(lParam), HIWORD(lParam) & 0xFF, (int)((lParam >> 24) & 1),
             (int)((lParam >> 29) & 1), (int)((lParam >> 30) & 1), (int)((lParam >> 31) & 1), szKeyName);
    SetWindowText(hwndLine[iLine], szLine);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    int i;

    switch (message) {
    case WM_CREATE:
        /* Lines are 28 pixels apart, from 10 for the first to 206 for the last, and each shows its
           message's name until such a message arrives. */
        for (i = 0; i < LINES; i++)
            hwndLine[i] = CreateWindow(TEXT("static"), szNames[i], WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10 + 28 * i,
                                       520, 22, hwnd, (HMENU)(INT_PTR)(100 + i),
                                       ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;

    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
        for (i = 0; i < LINES; i++)
            if (uMessages[i] == message)
                ShowMessage(i, wParam, lParam, message == WM_KEYDOWN || message == WM_SYSKEYDOWN);
        /* Leaving by break passes the message to DefWindowProc, which system keys such as Alt+F4
           need in order to work. */
        break;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
