/* A brush of a bitmap: an 8 x 8 monochrome brick pattern made with
   CreateBitmap becomes the class's background brush, drawn black on white
   (the DC's text and background colours); over it PatBlt fills a third of
   the window with a hatched brush, inverts a band (DSTINVERT) and XORs
   another with a blue brush (PATINVERT). */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Bricks");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    static WORD wBricks[] = {0xFF, 0x0C, 0x0C, 0x0C, 0xFF, 0xC0, 0xC0, 0xC0};
    HBITMAP hBitmap;
    HBRUSH hBrush;

    hBitmap = CreateBitmap(8, 8, 1, 1, wBricks);
    hBrush = CreatePatternBrush(hBitmap);
    DeleteObject(hBitmap);

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = hBrush;
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Bitmap Brushes"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    DeleteObject(hBrush);
    return msg.wParam;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static int cxClient, cyClient;
    HDC hdc;
    PAINTSTRUCT ps;
    HBRUSH hBrush;

    switch (message) {
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        /* The right third: a green cross hatch on yellow. */
        hBrush = CreateHatchBrush(HS_CROSS, RGB(0, 128, 0));
        SelectObject(hdc, hBrush);
        SetBkColor(hdc, RGB(255, 255, 0));
        PatBlt(hdc, cxClient * 2 / 3, 0, cxClient - cxClient * 2 / 3, cyClient, PATCOPY);
        SelectObject(hdc, GetStockObject(WHITE_BRUSH));
        DeleteObject(hBrush);
        /* A band across the bottom, inverted. */
        SelectObject(hdc, GetStockObject(WHITE_BRUSH));
        PatBlt(hdc, 0, cyClient - 40, cxClient, 40, DSTINVERT);
        /* A red band XORed with a blue brush over the middle. */
        hBrush = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(hdc, hBrush);
        PatBlt(hdc, 0, cyClient / 2 - 20, cxClient, 40, PATINVERT);
        SelectObject(hdc, GetStockObject(WHITE_BRUSH));
        DeleteObject(hBrush);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
