/* A checker grid: the client area in 5 x 5 cells drawn as rectangles; a click
   in a cell marks it with a cross (or takes the cross away again) and inverts
   the cell's inside; cells on the diagonal carry a hatched fill. */
#include <windows.h>

#define DIVISIONS 5

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Checker");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    /* Both flags repaint the whole window when its size changes, which the grid needs because the
       size of each cell depends on it. */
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
    hwnd = CreateWindow(szAppName, TEXT("Checker Grid"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        400, 360, NULL, NULL, hInstance, NULL);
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
    /* Static, so the marks outlive the single message and start out cleared. Clicks only change
       this table; WM_PAINT draws from it, so marks also survive resizing and being covered. */
    static BOOL fState[DIVISIONS][DIVISIONS];
    static int cxBlock, cyBlock;
    HDC hdc;
    int x, y;
    PAINTSTRUCT ps;
    RECT rect;
    HBRUSH hHatch;

    switch (message) {
    case WM_SIZE:
        /* The division drops the remainder: a client width of 384 gives cells of 76 and leaves a
           strip of 4 pixels at the right outside the grid. */
        cxBlock = LOWORD(lParam) / DIVISIONS;
        cyBlock = HIWORD(lParam) / DIVISIONS;
        return 0;
    case WM_LBUTTONDOWN:
        x = LOWORD(lParam) / cxBlock;
        y = HIWORD(lParam) / cyBlock;
        /* A click in the leftover strip gives an index past the last cell: with cells of 76, x =
           382 gives 5. */
        if (x < DIVISIONS && y < DIVISIONS) {
            fState[x][y] ^= 1;
            rect.left = x * cxBlock;
            rect.top = y * cyBlock;
            rect.right = (x + 1) * cxBlock;
            rect.bottom = (y + 1) * cyBlock;
            /* FALSE skips erasing the background: Rectangle fills the cell anew in WM_PAINT and so
               wipes an old cross and inversion. */
            InvalidateRect(hwnd, &rect, FALSE);
        }
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hHatch = CreateHatchBrush(HS_BDIAGONAL, RGB(0, 128, 0));
        for (x = 0; x < DIVISIONS; x++)
            for (y = 0; y < DIVISIONS; y++) {
                SelectObject(hdc, x == y ? hHatch : GetStockObject(WHITE_BRUSH));
                /* Rectangle leaves out the right and bottom edge, so neighbouring cells do not
                   overlap: with cells of 76, the first covers pixels 0 to 75. */
                Rectangle(hdc, x * cxBlock, y * cyBlock, (x + 1) * cxBlock, (y + 1) * cyBlock);
                if (fState[x][y]) {
                    rect.left = x * cxBlock + 4;
                    rect.top = y * cyBlock + 4;
                    rect.right = (x + 1) * cxBlock - 4;
                    rect.bottom = (y + 1) * cyBlock - 4;
                    /* Inverts what Rectangle has just filled, 4 pixels in from each side. The
                       cross comes afterwards, so its lines keep the pen's colour. */
                    InvertRect(hdc, &rect);
                    MoveToEx(hdc, x * cxBlock, y * cyBlock, NULL);
                    LineTo(hdc, (x + 1) * cxBlock, (y + 1) * cyBlock);
                    MoveToEx(hdc, x * cxBlock, (y + 1) * cyBlock, NULL);
                    LineTo(hdc, (x + 1) * cxBlock, y * cyBlock);
                }
            }
        /* A brush must not be deleted while it is selected into a DC, so a stock brush takes its
           place first. */
        SelectObject(hdc, GetStockObject(WHITE_BRUSH));
        DeleteObject(hHatch);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
