/* The program's own icon from its resources, drawn in rows over its client
   area with DrawIcon, and once twice as large with DrawIconEx; a focus
   rectangle (a dotted frame) around the large one, and a band of the window
   inverted with InvertRect. */
#include <windows.h>

/* Painting divides the client area at half its height: rows of icons above, the enlarged and
   framed icon below, and an inverted lower right quarter. The icon, its metrics and the client
   size are kept in statics, filled by the creation and size messages before the first paint. */
#define IDI_PROGRAM 1

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Icons");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    /* The resource is identified by number, so MAKEINTRESOURCE packs the number into the name
       argument. */
    wndclass.hIcon = LoadIcon(hInstance, MAKEINTRESOURCE(IDI_PROGRAM));
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Icons and Focus"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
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
    static HICON hIcon;
    static int cxClient, cyClient, cxIcon, cyIcon;
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rect;
    int x, y;

    switch (message) {
    case WM_CREATE:
        hIcon = LoadIcon(((LPCREATESTRUCT)lParam)->hInstance, MAKEINTRESOURCE(IDI_PROGRAM));
        cxIcon = GetSystemMetrics(SM_CXICON);
        cyIcon = GetSystemMetrics(SM_CYICON);
        return 0;
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        /* Only whole icons are drawn, 8 pixels apart, and none reaches below the middle. With 32
           pixel icons and a client height of 260, rows start at 0, 40 and 80; one at 120 would end
           at 152, past 130. */
        for (y = 0; y + cyIcon <= cyClient / 2; y += cyIcon + 8)
            for (x = 0; x + cxIcon <= cxClient; x += cxIcon + 8)
                DrawIcon(hdc, x, y, hIcon);
        DrawIconEx(hdc, 20, cyClient / 2 + 20, hIcon, 2 * cxIcon, 2 * cyIcon, 0, NULL, DI_NORMAL);
        /* The frame stands 4 pixels outside the large icon on each side: a 64 pixel icon spans 20
           to 84 across, the rectangle 16 to 88. */
        SetRect(&rect, 16, cyClient / 2 + 16, 24 + 2 * cxIcon, cyClient / 2 + 24 + 2 * cyIcon);
        /* DrawFocusRect combines with the pixels by XOR, so a second call on the same rectangle
           would remove the frame. */
        DrawFocusRect(hdc, &rect);
        SetRect(&rect, cxClient / 2, cyClient / 2, cxClient, cyClient);
        /* Inverting comes last because it works on what is already drawn; in a narrow window it
           also turns over part of the large icon. */
        InvertRect(hdc, &rect);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
