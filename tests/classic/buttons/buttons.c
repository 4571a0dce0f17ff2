/* Child window controls in the textbook style: one button of each style,
   made with CreateWindow in WM_CREATE, and a static control telling the last
   WM_COMMAND the window got: the control's id, its notification code and the
   check state the control reports. */
#include <windows.h>

/* One row for each button, from top to bottom. The row's index sets both the place and the control
   id, so moving a row changes the id that the report shows. */
static struct {
    int style;
    TCHAR* text;
} buttons[] = {
    {BS_PUSHBUTTON, TEXT("PUSHBUTTON")},
    {BS_DEFPUSHBUTTON, TEXT("DEFPUSHBUTTON")},
    {BS_CHECKBOX, TEXT("CHECKBOX")},
    {BS_AUTOCHECKBOX, TEXT("AUTOCHECKBOX")},
    {BS_RADIOBUTTON, TEXT("RADIOBUTTON")},
    {BS_3STATE, TEXT("3STATE")},
    {BS_AUTO3STATE, TEXT("AUTO3STATE")},
    {BS_AUTORADIOBUTTON, TEXT("AUTORADIOBUTTON")},
};
/* Follows the table's length by itself. The value is an unsigned size_t, hence the cast where it
   is compared with an int. */
#define NUM (sizeof buttons / sizeof buttons[0])

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Buttons");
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
    /* A class brush may be a system colour's index plus one; the one keeps index 0 from looking
       like a null brush. */
    wndclass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass)) return 0;

    hwnd = CreateWindow(szAppName, TEXT("Button Styles"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 420, 400, NULL, NULL, hInstance, NULL);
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
    static HWND report;
    TCHAR text[64];
    int i;

    switch (message) {
    case WM_CREATE:
        /* Row i gets id 100 + i and top edge 20 + 36 * i: AUTOCHECKBOX, i = 3, has id 103 and
           starts at 128. The ids run to 107, clear of the report's 200. */
        for (i = 0; i < (int)NUM; i++)
            CreateWindow(TEXT("button"), buttons[i].text, WS_CHILD | WS_VISIBLE | buttons[i].style, 20,
                         20 + 36 * i, 200, 28, hwnd, (HMENU)(INT_PTR)(100 + i),
                         ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        report = CreateWindow(TEXT("static"), TEXT("none yet"), WS_CHILD | WS_VISIBLE | SS_LEFT, 240, 20, 150,
                              24, hwnd, (HMENU)200, ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;
    case WM_COMMAND:
        /* For a control's notification, the low word is its id, the high word the code and lParam
           its window. A first click on AUTOCHECKBOX shows "103 0 1", as an auto style changes its
           check before it notifies; CHECKBOX shows "102 0 0", since nothing here sets its check. */
        wsprintf(text, TEXT("%d %d %d"), LOWORD(wParam), HIWORD(wParam),
                 (int)SendMessage((HWND)lParam, BM_GETCHECK, 0, 0));
        SetWindowText(report, text);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
