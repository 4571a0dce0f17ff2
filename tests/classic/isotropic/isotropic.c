/* A figure in its own coordinates, scaled to the client area with
   MM_ISOTROPIC: a target of rings, a frame and its diagonals in a 1000 x 1000
   logical square whose origin is the centre of the client area and whose y
   grows upwards; the square keeps its shape whatever the window's proportions.
   A small MM_LOMETRIC ruler sits in the top left corner. */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Isotropic");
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
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Isotropic Scaling"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        500, 400, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static void DrawTarget(HDC hdc, int cxClient, int cyClient)
{
    int i;
    HBRUSH hBrush[2];
    HPEN hPen;

    SaveDC(hdc);
    SetMapMode(hdc, MM_ISOTROPIC);
    SetWindowExtEx(hdc, 1000, 1000, NULL);
    SetViewportExtEx(hdc, cxClient / 2, -cyClient / 2, NULL);
    SetViewportOrgEx(hdc, cxClient / 2, cyClient / 2, NULL);

    hBrush[0] = CreateSolidBrush(RGB(220, 40, 40));
    hBrush[1] = CreateSolidBrush(RGB(255, 255, 255));
    hPen = CreatePen(PS_SOLID, 20, RGB(0, 0, 160));
    SelectObject(hdc, hPen);
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, -950, 950, 950, -950);
    MoveToEx(hdc, -950, 950, NULL);
    LineTo(hdc, 950, -950);
    MoveToEx(hdc, -950, -950, NULL);
    LineTo(hdc, 950, 950);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    for (i = 0; i < 5; i++) {
        int r = 800 - i * 160;
        SelectObject(hdc, hBrush[i % 2]);
        Ellipse(hdc, -r, r, r, -r);
    }
    RestoreDC(hdc, -1);
    DeleteObject(hPen);
    DeleteObject(hBrush[0]);
    DeleteObject(hBrush[1]);
}

/* A ruler of ten millimetre marks along the top left corner. */
static void DrawRuler(HDC hdc)
{
    int i;

    SaveDC(hdc);
    SetMapMode(hdc, MM_LOMETRIC);
    SetViewportOrgEx(hdc, 10, 10, NULL);
    SelectObject(hdc, GetStockObject(GRAY_BRUSH));
    Rectangle(hdc, 0, 0, 500, -40);
    for (i = 0; i <= 500; i += 100) {
        MoveToEx(hdc, i, -40, NULL);
        LineTo(hdc, i, -100);
    }
    RestoreDC(hdc, -1);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static int cxClient, cyClient;
    HDC hdc;
    PAINTSTRUCT ps;

    switch (message) {
    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        DrawTarget(hdc, cxClient, cyClient);
        DrawRuler(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
