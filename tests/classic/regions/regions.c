/* Regions of every shape, combined and drawn: a five-pointed star as a
   polygon region filled by both fill modes, a rounded rectangle and an
   ellipse joined by XOR, framed and inverted, and a clip rectangle with a
   hole (IntersectClipRect, ExcludeClipRect) that a painted region shows. */
#include <windows.h>

/* Paints the whole picture anew in each WM_PAINT and keeps no state between messages. WinMain sets
   up the window and the loop; WndProc creates its brushes and regions, draws with them and deletes
   them before the paint ends. Star builds the polygon regions and hands them over to its caller,
   who must delete them. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Regions");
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
    hwnd = CreateWindow(szAppName, TEXT("Regions Drawn"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static HRGN Star(int cx, int cy, int r, int mode)
{
    POINT pt[5];
    int i;
    /* The corners of a pentagram, every second corner of a pentagon. */
    static const int dx[5] = {0, 59, -95, 95, -59}, dy[5] = {-100, 81, -31, -31, 81};

    for (i = 0; i < 5; i++) {
        /* Multiplying before dividing keeps the precision, as 59 / 100 alone would be 0. With cx
           60 and r 55 the second corner's x is 60 + 3245 / 100 = 92. */
        pt[i].x = cx + dx[i] * r / 100;
        pt[i].y = cy + dy[i] * r / 100;
    }
    return CreatePolygonRgn(pt, 5, mode);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;
    HRGN hRgn, hRgn2, hRgnBoth;
    HBRUSH hRed, hBlue, hGreen;

    switch (message) {
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hRed = CreateSolidBrush(RGB(220, 0, 0));
        hBlue = CreateSolidBrush(RGB(0, 0, 220));
        hGreen = CreateSolidBrush(RGB(0, 160, 0));

        /* ALTERNATE leaves the pentagon in the middle empty, since its points are enclosed twice;
           WINDING below fills it too. */
        hRgn = Star(60, 65, 55, ALTERNATE);
        FillRgn(hdc, hRgn, hRed);
        DeleteObject(hRgn);
        hRgn = Star(180, 65, 55, WINDING);
        FillRgn(hdc, hRgn, hBlue);
        FrameRgn(hdc, hRgn, (HBRUSH)GetStockObject(BLACK_BRUSH), 2, 2);
        DeleteObject(hRgn);

        hRgn = CreateRoundRectRgn(250, 10, 370, 110, 40, 30);
        hRgn2 = CreateEllipticRgn(280, 40, 360, 130);
        /* CombineRgn needs an existing region as its destination; the empty rectangle is merely a
           handle whose contents get replaced. */
        hRgnBoth = CreateRectRgn(0, 0, 0, 0);
        /* XOR keeps what lies in just one of the shapes, so their overlap stays unpainted and the
           ellipse shows below y 110. */
        CombineRgn(hRgnBoth, hRgn, hRgn2, RGN_XOR);
        FillRgn(hdc, hRgnBoth, hGreen);
        FrameRgn(hdc, hRgnBoth, (HBRUSH)GetStockObject(BLACK_BRUSH), 1, 1);
        DeleteObject(hRgn);
        DeleteObject(hRgn2);
        DeleteObject(hRgnBoth);

        /* A painted region through a clip rectangle with a hole. */
        SelectObject(hdc, hBlue);
        IntersectClipRect(hdc, 20, 140, 200, 230);
        ExcludeClipRect(hdc, 60, 160, 120, 210);
        /* Larger than the clip rectangle on every side, so the clip edges and the hole show in
           what is painted. */
        hRgn = CreateEllipticRgn(0, 130, 240, 240);
        PaintRgn(hdc, hRgn);
        /* Lifts the clipping first; otherwise the inversion, moved to x 150 to 390, would be cut
           off at x 200. */
        SelectClipRgn(hdc, NULL);
        OffsetRgn(hRgn, 150, 0);
        /* On a true-colour display white turns black, and the blue already painted there turns
           from (0, 0, 220) to (255, 255, 35). */
        InvertRgn(hdc, hRgn);
        DeleteObject(hRgn);
        /* Takes the blue brush out of the DC, because a brush must not be deleted while it is
           selected. */
        SelectObject(hdc, GetStockObject(WHITE_BRUSH));

        DeleteObject(hRed);
        DeleteObject(hBlue);
        DeleteObject(hGreen);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
