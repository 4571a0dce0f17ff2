/* Rotated text in the textbook style: one TrueType font made anew for each of
   twelve escapements, 30 degrees apart, each drawing the same words from the
   middle of the client area outwards on its base line, as the spokes of a
   wheel. */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("TextRotate");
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
    wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Rotated Text"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        480, 480, NULL, NULL, hInstance, NULL);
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
    /* The leading spaces are drawn along with the words and keep them away from the hub, where the
       twelve spokes would otherwise run into each other. */
    static const TCHAR szSpoke[] = TEXT("    Rotated words");
    static int cxClient, cyClient;
    HDC hdc;
    HFONT hFont;
    LOGFONT lf;
    PAINTSTRUCT ps;
    int i;

    switch (message) {
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        ZeroMemory(&lf, sizeof lf);
        /* A negative height asks for the size of the characters without internal leading, here 20
           pixels; a positive one would mean the cell height. */
        lf.lfHeight = -20;
        lf.lfWeight = FW_NORMAL;
        lstrcpy(lf.lfFaceName, TEXT("Arial"));
        /* Opaque cells would paint over parts of neighbouring spokes near the hub. */
        SetBkMode(hdc, TRANSPARENT);
        /* The reference point is the start of the base line, so every rotation turns about that
           same point. */
        SetTextAlign(hdc, TA_LEFT | TA_BASELINE);
        for (i = 0; i < 12; i++) {
            /* Angles are in tenths of a degree, counted anticlockwise from the x axis: i = 3 gives
               900, text running straight up. Both fields are set alike because the default
               graphics mode expects them to match. */
            lf.lfEscapement = lf.lfOrientation = i * 300;
            hFont = CreateFontIndirect(&lf);
            SelectObject(hdc, hFont);
            TextOut(hdc, cxClient / 2, cyClient / 2 - 20, szSpoke, lstrlen(szSpoke));
            /* A font cannot be deleted while it is selected into a DC, so a stock font takes its
               place first. Without this each paint would leave fonts behind. */
            SelectObject(hdc, GetStockObject(SYSTEM_FONT));
            DeleteObject(hFont);
        }
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
