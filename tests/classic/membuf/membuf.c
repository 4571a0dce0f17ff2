/* Drawing through a memory DC: the picture is made in a bitmap compatible
   with the window, then copied to the window in one BitBlt, so that it never
   flickers. The bitmap is made anew when the window's size changes. */
#include <windows.h>

/* A size message replaces the off-screen bitmap with one of the new client size, and each paint
   selects it into a temporary memory DC, draws the whole picture there and copies it over. The
   bitmap and the client size are kept between messages and must change together, since the drawing
   and the copy both use that size. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("MemBuf");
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
    /* With no background brush the window is not erased before painting, which would show as
       flicker; the copy covers the whole client area instead. */
    wndclass.hbrBackground = NULL;
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Memory DC Drawing"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static void DrawPicture(HDC hdc, int cxClient, int cyClient)
{
    static const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 200, 0),
                                       RGB(0, 200, 200), RGB(160, 0, 160)};
    RECT rect;
    HBRUSH hBrush;
    int i, cxCell = cxClient / 3, cyCell = cyClient / 2;

    SetRect(&rect, 0, 0, cxClient, cyClient);
    /* The white fill must come first, as it clears whatever the bitmap held and supplies the gaps
       between the cells. */
    FillRect(hdc, &rect, (HBRUSH)GetStockObject(WHITE_BRUSH));
    for (i = 0; i < 6; i++) {
        /* The remainder gives the column and the quotient the row, with 8 pixels left free on each
           side. For a client area of 384 x 260 the cells are 128 x 130, and i = 4 fills from (136,
           138) to (248, 252). */
        SetRect(&rect, (i % 3) * cxCell + 8, (i / 3) * cyCell + 8, (i % 3 + 1) * cxCell - 8, (i / 3 + 1) * cyCell - 8);
        hBrush = CreateSolidBrush(colours[i]);
        FillRect(hdc, &rect, hBrush);
        DeleteObject(hBrush);
    }
    /* A grey band across the middle, drawn over the cells. */
    SetRect(&rect, 0, cyClient / 2 - 10, cxClient, cyClient / 2 + 10);
    FillRect(hdc, &rect, (HBRUSH)GetStockObject(GRAY_BRUSH));
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static int cxClient, cyClient;
    static HBITMAP hBitmap;
    HDC hdc, hdcMem;
    PAINTSTRUCT ps;

    switch (message) {
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        /* The old bitmap can be deleted here because WM_PAINT destroys the memory DC that held it
           before returning. */
        if (hBitmap)
            DeleteObject(hBitmap);
        hdc = GetDC(hwnd);
        /* Compatibility is taken from the window's DC; a new memory DC holds a monochrome bitmap
           and would yield a monochrome one. */
        hBitmap = CreateCompatibleBitmap(hdc, cxClient, cyClient);
        ReleaseDC(hwnd, hdc);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hdcMem = CreateCompatibleDC(hdc);
        SelectObject(hdcMem, hBitmap);
        DrawPicture(hdcMem, cxClient, cyClient);
        BitBlt(hdc, 0, 0, cxClient, cyClient, hdcMem, 0, 0, SRCCOPY);
        /* Deleting the DC also lets go of hBitmap, which stays alive for the next paint. */
        DeleteDC(hdcMem);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        if (hBitmap)
            DeleteObject(hBitmap);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
