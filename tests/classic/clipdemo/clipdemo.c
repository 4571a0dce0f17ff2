/* The text clipboard: Edit, Copy puts the window's lines on the clipboard;
   Edit, Paste shows what the clipboard holds in a message box, and Edit,
   Clear empties it. Paste is grayed while the clipboard holds no text, as the
   menu learns each time it opens (WM_INITMENUPOPUP). */
#include <windows.h>

#define IDM_COPY 1
#define IDM_PASTE 2
#define IDM_CLEAR 3

#ifdef UNICODE
/* The format must match the width of TCHAR, since the clipboard's memory is read and written as
   TCHARs. Windows converts between the two formats when another program asks for the other one. */
#define CF_TCHAR CF_UNICODETEXT
#else
#define CF_TCHAR CF_TEXT
#endif

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

static TCHAR szAppName[] = TEXT("ClipDemo");
/* Clipboard text formats end a line with carriage return and line feed. */
static TCHAR szLines[] = TEXT("The first line\r\nand the second one");

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;
    HMENU hMenu, hEdit;

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hMenu = CreateMenu();
    hEdit = CreatePopupMenu();
    AppendMenu(hEdit, MF_STRING, IDM_COPY, TEXT("&Copy"));
    AppendMenu(hEdit, MF_STRING, IDM_PASTE, TEXT("&Paste"));
    AppendMenu(hEdit, MF_SEPARATOR, 0, NULL);
    AppendMenu(hEdit, MF_STRING, IDM_CLEAR, TEXT("C&lear"));
    AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hEdit, TEXT("&Edit"));

    /* The menu now belongs to the window and is destroyed with it, along with the Edit popup
       attached to it. */
    hwnd = CreateWindow(szAppName, TEXT("Clipboard Demo"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                        300, NULL, hMenu, hInstance, NULL);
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
    HGLOBAL hGlobal;
    PTSTR pText;
    TCHAR szShown[256];
    int i;

    switch (message) {
    case WM_INITMENUPOPUP:
        /* The check works without opening the clipboard, and wParam is the popup about to be
           shown. */
        EnableMenuItem((HMENU)wParam, IDM_PASTE, IsClipboardFormatAvailable(CF_TCHAR) ? MF_ENABLED : MF_GRAYED);
        return 0;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_COPY:
            /* sizeof counts bytes and includes the closing zero: 35 characters take 35 bytes in an
               ANSI build and 70 in a Unicode one. GHND makes the block movable, as the clipboard
               requires. */
            hGlobal = GlobalAlloc(GHND | GMEM_SHARE, sizeof szLines);
            pText = GlobalLock(hGlobal);
            lstrcpy(pText, szLines);
            GlobalUnlock(hGlobal);
            OpenClipboard(hwnd);
            /* Emptying also makes this window the clipboard's owner, so it has to come between
               opening and setting the data. */
            EmptyClipboard();
            /* Once this succeeds the block belongs to the system, which is why it is unlocked
               before and not freed here. */
            SetClipboardData(CF_TCHAR, hGlobal);
            CloseClipboard();
            return 0;
        case IDM_PASTE:
            OpenClipboard(hwnd);
            hGlobal = GetClipboardData(CF_TCHAR);
            /* The handle is null when there is no text to be had, and then no box appears. It
               stays the clipboard's own, so it is unlocked but not freed. */
            if (hGlobal) {
                pText = GlobalLock(hGlobal);
                /* Stops at 255 characters, so that i is at most 255 and the closing zero still
                   fits into szShown; longer text is cut. */
                for (i = 0; i < 255 && pText[i]; i++) szShown[i] = pText[i];
                szShown[i] = 0;
                GlobalUnlock(hGlobal);
                MessageBox(hwnd, szShown, szAppName, MB_OK);
            }
            CloseClipboard();
            return 0;
        case IDM_CLEAR:
            OpenClipboard(hwnd);
            EmptyClipboard();
            CloseClipboard();
            return 0;
        }
        break;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
