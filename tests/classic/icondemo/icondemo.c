/* An icon and a cursor of the program's own, from its resource script: the
   class's icon and cursor, and the icon drawn over the client area in rows. */
#include <windows.h>

/* The window remembers its icon, the icon's size and the client size in statics, and every paint
   tiles the client area from them. Creation loads the icon and its metrics, each size message
   renews the client size, and painting relies on both having come first. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("IconDemo");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    /* The string that names the class also names the icon and cursor resources, so renaming it
       here means renaming both in the resource script, and the literal in WM_CREATE too. */
    wndclass.hIcon = LoadIcon(hInstance, szAppName);
    wndclass.hCursor = LoadCursor(hInstance, szAppName);
    wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Icon Demo"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                        NULL, NULL, hInstance, NULL);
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
    static HICON hIcon;
    static int cxIcon, cyIcon, cxClient, cyClient;
    HDC hdc;
    PAINTSTRUCT ps;
    int x, y;

    switch (message) {
    case WM_CREATE:
        hIcon = LoadIcon(((LPCREATESTRUCT)lParam)->hInstance, TEXT("IconDemo"));
        cxIcon = GetSystemMetrics(SM_CXICON);
        cyIcon = GetSystemMetrics(SM_CYICON);
        return 0;
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        /* The step is twice the icon's size, which leaves a gap of one icon between neighbours.
           With 32 pixel icons and a client height of 260, rows start at 0, 64, 128, 192 and 256,
           the last one cut off by the window's edge. An empty client area draws nothing. */
        for (y = 0; y < cyClient; y += 2 * cyIcon)
            for (x = 0; x < cxClient; x += 2 * cxIcon)
                DrawIcon(hdc, x, y, hIcon);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
