/* The raster operations of BitBlt side by side: a source bitmap of four
   colour bars is blitted onto a background of two colours with each of the
   common operations, one cell each, with a yellow brush selected for the
   operations that take the pattern; a monochrome bitmap is blitted in the
   last row, turning into the DC's text and background colours. */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Rops");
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
    hwnd = CreateWindow(szAppName, TEXT("Raster Operations"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

#define CELL_W 60
#define CELL_H 50

static const DWORD rops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY, NOTSRCERASE,
                             MERGECOPY, MERGEPAINT, PATCOPY, PATPAINT, PATINVERT, DSTINVERT, BLACKNESS,
                             WHITENESS, 0x00B8074A};

static void FillWith(HDC hdc, int left, int top, int right, int bottom, COLORREF colour)
{
    RECT rect;
    HBRUSH hBrush = CreateSolidBrush(colour);

    SetRect(&rect, left, top, right, bottom);
    FillRect(hdc, &rect, hBrush);
    DeleteObject(hBrush);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static HBITMAP hSource, hMono;
    static WORD wChecks[] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
    HDC hdc, hdcMem;
    PAINTSTRUCT ps;
    HBRUSH hBrush;
    int i, x, y;

    switch (message) {
    case WM_CREATE:
        hdc = GetDC(hwnd);
        hSource = CreateCompatibleBitmap(hdc, CELL_W - 10, CELL_H - 10);
        hdcMem = CreateCompatibleDC(hdc);
        SelectObject(hdcMem, hSource);
        FillWith(hdcMem, 0, 0, 50, 10, RGB(255, 0, 0));
        FillWith(hdcMem, 0, 10, 50, 20, RGB(0, 255, 0));
        FillWith(hdcMem, 0, 20, 50, 30, RGB(0, 0, 255));
        FillWith(hdcMem, 0, 30, 50, 40, RGB(128, 128, 128));
        DeleteDC(hdcMem);
        ReleaseDC(hwnd, hdc);
        hMono = CreateBitmap(8, 8, 1, 1, wChecks);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hdcMem = CreateCompatibleDC(hdc);
        SelectObject(hdcMem, hSource);
        hBrush = CreateSolidBrush(RGB(255, 255, 0));
        SelectObject(hdc, hBrush);
        for (i = 0; i < (int)(sizeof(rops) / sizeof(rops[0])); i++) {
            x = (i % 6) * CELL_W;
            y = (i / 6) * CELL_H;
            /* The destination: white on the left half, cyan on the right. */
            FillWith(hdc, x, y, x + CELL_W / 2, y + CELL_H, RGB(255, 255, 255));
            FillWith(hdc, x + CELL_W / 2, y, x + CELL_W, y + CELL_H, RGB(0, 255, 255));
            BitBlt(hdc, x + 5, y + 5, CELL_W - 10, CELL_H - 10, hdcMem, 0, 0, rops[i]);
        }
        /* The monochrome bitmap, red on blue, stretched to a cell. */
        SelectObject(hdcMem, hMono);
        SetTextColor(hdc, RGB(255, 0, 0));
        SetBkColor(hdc, RGB(0, 0, 255));
        StretchBlt(hdc, 5, 3 * CELL_H + 5, 48, 48, hdcMem, 0, 0, 8, 8, SRCCOPY);
        BitBlt(hdc, CELL_W + 5, 3 * CELL_H + 5, 8, 8, hdcMem, 0, 0, SRCCOPY);
        SelectObject(hdc, GetStockObject(WHITE_BRUSH));
        DeleteObject(hBrush);
        DeleteDC(hdcMem);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        DeleteObject(hSource);
        DeleteObject(hMono);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
