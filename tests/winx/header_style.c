/* A program in the style of the classic Win32 textbooks, written with the helper
   headers they include: the message crackers and control macros of windowsx.h,
   the bounded strings of strsafe.h, the sounds of mmsystem.h, source annotations
   on its entry point, and the smaller headers some of them include one by one.
   It is compiled as C (C99 and gnu89) and as C++; compiling is the check. */
#include <windef.h>
#include <winbase.h>
#include <winuser.h>
#include <wingdi.h>
#include <basetsd.h>
#include <windows.h>
#include <windowsx.h>
#include <strsafe.h>
#include <mmsystem.h>

/* The list box's child identifier: OnCreate passes it in the menu argument, OnCommand compares it
   with the sender, and OnSize finds the list by it. */
#define ID_LIST 10

/* Shared by the handlers: HeaderStyleMain fills it first, OnCommand and OnLButtonDown overwrite
   it, and OnPaint measures it. */
static TCHAR status[64];
static PCTSTR appName = TEXT("HeaderStyle");

static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT create)
{
    HWND list = CreateWindow(TEXT("listbox"), NULL, WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 100, 100, hwnd,
                             (HMENU)ID_LIST, create->hInstance, NULL);
    (void)ListBox_AddString(list, TEXT("first"));
    (void)ListBox_SetCurSel(list, 0);
    /* The WM_CREATE cracker turns FALSE into -1, which makes the creation of the main window fail
       when there is no list. */
    return list != NULL;
}

static void OnCommand(HWND hwnd, int id, HWND hwndCtl, UINT codeNotify)
{
    TCHAR text[32];
    /* The list sends LBN_SELCHANGE because it was created with LBS_NOTIFY. */
    if (id == ID_LIST && codeNotify == LBN_SELCHANGE) {
        (void)ListBox_GetText(hwndCtl, ListBox_GetCurSel(hwndCtl), text);
        /* StringCchPrintf takes the size in characters, not bytes, and cuts a longer text to fit
           with its terminator. */
        StringCchPrintf(status, ARRAYSIZE(status), TEXT("%s (%d)"), text, ListBox_GetCount(hwndCtl));
        InvalidateRect(hwnd, NULL, TRUE);
    }
}

static void OnSize(HWND hwnd, UINT state, int cx, int cy)
{
    HWND list = GetDlgItem(hwnd, ID_LIST);
    /* A minimised window reports a client area of no size, and following it would shrink the list
       to nothing. */
    if (state != SIZE_MINIMIZED) MoveWindow(list, 0, 0, cx / 2, cy, TRUE);
}

static void OnLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
{
    UNREFERENCED_PARAMETER(hwnd);
    StringCchPrintf(status, ARRAYSIZE(status), TEXT("%d,%d %s%s"), x, y, fDoubleClick ? TEXT("double") : TEXT(""),
                    (keyFlags & MK_SHIFT) ? TEXT(" shift") : TEXT(""));
}

static void OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags)
{
    /* Escape goes the way of the close box: the default procedure destroys the window on WM_CLOSE,
       and OnDestroy then ends the program. */
    if (fDown && vk == VK_ESCAPE) FORWARD_WM_CLOSE(hwnd, SendMessage);
    (void)cRepeat;
    (void)flags;
}

static void OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HFONT old = SelectFont(hdc, (HFONT)NULL);
    size_t length;
    if (SUCCEEDED(StringCchLength(status, ARRAYSIZE(status), &length))) SelectFont(hdc, old);
    EndPaint(hwnd, &ps);
}

static void OnDestroy(HWND hwnd)
{
    PlaySound(NULL, NULL, SND_PURGE);
    (void)hwnd;
    /* Puts WM_QUIT in the queue, which ends the message loop in HeaderStyleMain. */
    PostQuitMessage(0);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        /* Each HANDLE_MSG expands to a case label and a return, with wParam and lParam unpacked
           into the handler's parameters, so no break is needed. */
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    case WM_MOUSEMOVE:
        /* The two macros keep the sign, so a point left of or above the client area comes out
           negative and not as a large number. */
        if (GET_X_LPARAM(lParam) < 0 || GET_Y_LPARAM(lParam) < 0) return 0;
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int WINAPI HeaderStyleMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance, _In_ LPSTR szCmdLine,
                           _In_ int iCmdShow)
{
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;
    HRESULT result = StringCchCopy(status, ARRAYSIZE(status), appName);

    (void)hPrevInstance;
    (void)szCmdLine;
    if (FAILED(result)) return 1;
    /* The fields not set below, such as the icon, cursor and menu, must be null and not stack
       contents. */
    ZeroMemory(&wndclass, sizeof wndclass);
    wndclass.lpfnWndProc = WndProc;
    wndclass.hInstance = hInstance;
    /* A system colour stands in for a brush as its index plus one, so that index 0 does not look
       like a null brush. */
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszClassName = appName;
    if (!RegisterClass(&wndclass)) return 0;
    hwnd = CreateWindow(appName, appName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200, NULL, NULL,
                        hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    /* GetMessage returns 0 on WM_QUIT, whose wParam carries the exit code. */
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
