/* Scrolling with ScrollWindow: the window shows coloured bands of a long
   picture; the arrow keys move it by 20 pixels, ScrollWindow moves what is
   shown and the paint draws only the band that came into view. */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Scroller");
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
    hwnd = CreateWindow(szAppName, TEXT("Scrolling Bands"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

#define BAND 30
#define STEP 20

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 200, 0),
                                       RGB(0, 200, 200), RGB(160, 0, 160), RGB(90, 90, 90)};
    static int cxClient, cyClient, iPos;
    HDC hdc;
    PAINTSTRUCT ps;
    HBRUSH hBrush;
    RECT rect;
    int band, first, last;

    switch (message) {
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_DOWN) {
            iPos += STEP;
            ScrollWindow(hwnd, 0, -STEP, NULL, NULL);
            UpdateWindow(hwnd);
        } else if (wParam == VK_UP && iPos >= STEP) {
            iPos -= STEP;
            ScrollWindow(hwnd, 0, STEP, NULL, NULL);
            UpdateWindow(hwnd);
        } else if (wParam == VK_RIGHT) {
            /* Only the left half moves, to the right. */
            SetRect(&rect, 0, 0, cxClient / 2, cyClient);
            ScrollWindow(hwnd, STEP, 0, &rect, &rect);
            UpdateWindow(hwnd);
        }
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        /* Only the bands the paint rectangle meets are drawn. */
        first = (ps.rcPaint.top + iPos) / BAND;
        last = (ps.rcPaint.bottom + iPos) / BAND;
        for (band = first; band <= last; band++) {
            SetRect(&rect, 0, band * BAND - iPos, cxClient, (band + 1) * BAND - iPos);
            hBrush = CreateSolidBrush(colours[band % 7]);
            FillRect(hdc, &rect, hBrush);
            DeleteObject(hBrush);
            /* A white mark at the left end of every band. */
            SetRect(&rect, 10, band * BAND - iPos + 10, 40, band * BAND - iPos + 20);
            FillRect(hdc, &rect, (HBRUSH)GetStockObject(WHITE_BRUSH));
        }
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
