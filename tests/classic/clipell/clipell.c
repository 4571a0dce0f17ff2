/* Clipping to an ellipse: the window's paint is clipped to an elliptic
   region the size of its client area; inside it the background turns
   orange and blue lines run across it, outside nothing is drawn. */
#include <windows.h>

/* WM_SIZE turns the client size into an elliptic region, and WM_PAINT selects that region before
   it draws, so the two share the static size and region handle. The class redraws on a change of
   width or height, so a resize brings a full repaint with the new ellipse. WM_DESTROY frees the
   region and ends the message loop. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("ClipEll");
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
    hwnd = CreateWindow(szAppName, TEXT("Elliptic Clipping"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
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
    static int cxClient, cyClient;
    static HRGN hRgnClip;
    HDC hdc;
    PAINTSTRUCT ps;
    HBRUSH hBrush;
    HPEN hPen;
    RECT rect;
    int y;

    switch (message) {
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        /* The handle is NULL until the first WM_SIZE; after that the region of the former size has
           to go before its handle is overwritten. */
        if (hRgnClip)
            DeleteObject(hRgnClip);
        hRgnClip = CreateEllipticRgn(0, 0, cxClient, cyClient);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        /* GDI clips with a copy of the region, so the handle stays the program's own and serves
           the next paint too. */
        SelectClipRgn(hdc, hRgnClip);
        SetRect(&rect, 0, 0, cxClient, cyClient);
        hBrush = CreateSolidBrush(RGB(255, 160, 0));
        FillRect(hdc, &rect, hBrush);
        DeleteObject(hBrush);
        hPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        SelectObject(hdc, hPen);
        /* With a client height of 100 the lines run at 0, 8 and so on up to 96, 13 of them. */
        for (y = 0; y < cyClient; y += 8) {
            MoveToEx(hdc, 0, y, NULL);
            LineTo(hdc, cxClient, y);
        }
        /* A pen still selected into a device context cannot be deleted, so a stock pen takes its
           place first. */
        SelectObject(hdc, GetStockObject(BLACK_PEN));
        DeleteObject(hPen);
        SelectClipRgn(hdc, NULL);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        DeleteObject(hRgnClip);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
