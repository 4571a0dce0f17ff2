/* A small DIB made larger: a 4 x 4 DIB section whose bits the program
   writes (four colours in its quadrants, top-down) is stretched over the left
   half of the window with StretchBlt; a 2 x 2 8-bit DIB with a colour table
   is stretched over the right half with StretchDIBits (bottom-up rows). */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Stretch");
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
    /* WM_CREATE is handled inside this call, so the DIB section is made before the window is first
       shown. */
    hwnd = CreateWindow(szAppName, TEXT("Stretching DIBs"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static HBITMAP MakeQuadrants(HDC hdc)
{
    static const DWORD quadrants[4] = {0x00FF0000, 0x0000C000, 0x000000FF, 0x00FFFF00};
    BITMAPINFO bmi;
    DWORD *pBits;
    HBITMAP hBitmap;
    int x, y;

    /* The zeroed fields matter too: a biSizeImage of 0 is allowed for BI_RGB bitmaps. */
    ZeroMemory(&bmi, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 4;
    /* A negative height makes the first row in memory the top one, so y in the loop below counts
       downwards. */
    bmi.bmiHeader.biHeight = -4;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    /* The system allocates the pixel memory and returns its address in pBits. It belongs to the
       bitmap and goes away when the bitmap is deleted. */
    hBitmap = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, (void **)&pBits, NULL, 0);
    if (!hBitmap)
        return NULL;
    /* Halving x and y picks the quadrant: x = 3, y = 1 gives 0 * 2 + 1 = 1, the green one at the
       top right. Rows of 32-bit pixels need no padding, so y * 4 + x is exact. */
    for (y = 0; y < 4; y++)
        for (x = 0; x < 4; x++)
            pBits[y * 4 + x] = quadrants[(y / 2) * 2 + x / 2];
    return hBitmap;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static int cxClient, cyClient;
    static HBITMAP hBitmap;
    /* Lays the header and the colour table out one after the other as BITMAPINFO does, but with
       room for four colours, which is why the cast in WM_PAINT works. The 4 in the header is the
       number of table entries. RGBQUAD stores blue first, so {0, 128, 255, 0} is orange. */
    static struct {
        BITMAPINFOHEADER bmiHeader;
        RGBQUAD bmiColors[4];
    } dib = {{sizeof(BITMAPINFOHEADER), 2, 2, 1, 8, BI_RGB, 0, 0, 0, 4, 0},
             {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 128, 255, 0}, {128, 0, 128, 0}}};
    /* Rows bottom-up, each padded to four bytes. */
    static BYTE dibBits[8] = {2, 3, 0, 0, 1, 0, 0, 0};
    HDC hdc, hdcMem;
    PAINTSTRUCT ps;

    switch (message) {
    case WM_CREATE:
        hdc = GetDC(hwnd);
        /* The bitmap is kept for the life of the window and serves every paint; WM_DESTROY deletes
           it. */
        hBitmap = MakeQuadrants(hdc);
        ReleaseDC(hwnd, hdc);
        return 0;
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hdcMem = CreateCompatibleDC(hdc);
        SelectObject(hdcMem, hBitmap);
        /* Repeats or drops whole pixels without blending them, so the enlarged blocks keep hard
           edges. The mode belongs to the target hdc and so holds for both stretches. */
        SetStretchBltMode(hdc, COLORONCOLOR);
        StretchBlt(hdc, 0, 0, cxClient / 2, cyClient, hdcMem, 0, 0, 4, 4, SRCCOPY);
        /* Deleting the memory DC also releases the bitmap from it; a bitmap still selected into a
           DC cannot be deleted. */
        DeleteDC(hdcMem);
        /* The subtraction gives the odd pixel to the right half: a width of 385 is split into 192
           and 193, with no gap at the edge. */
        StretchDIBits(hdc, cxClient / 2, 0, cxClient - cxClient / 2, cyClient, 0, 0, 2, 2, dibBits,
                      (BITMAPINFO *)&dib, DIB_RGB_COLORS, SRCCOPY);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        DeleteObject(hBitmap);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
