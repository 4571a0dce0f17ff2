/* Figures: the GDI drawing functions side by side in a grid of cells, each
   with its own pen and brush: lines, a rectangle, an ellipse, a round
   rectangle, a pie, a chord, an arc, a polygon, a polyline and a Bezier curve,
   drawn with solid and hatched brushes and pens of several styles and widths. */
#include <windows.h>

/* WM_SIZE keeps the client size, and WM_PAINT passes it to DrawFigures, which splits it into four
   columns and three rows and draws one cell after another. CellBox gives the box for each cell, so
   the figures stretch with the window, and the class style asks for a full repaint on a resize.
   Pens, brushes and the fill mode are state of the device context: each figure uses what was
   selected last, so moving one can change its look. */
LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Figures");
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
    hwnd = CreateWindow(szAppName, TEXT("GDI Figures"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        640, 480, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* One cell of the grid: its box less a margin. */
static void CellBox(int column, int row, int cxCell, int cyCell, RECT* box)
{
    /* With cells of 150 by 140, column 1 of row 0 runs from 158 to 292 across and from 8 to 132
       down, which leaves 16 between neighbours. */
    box->left = column * cxCell + 8;
    box->top = row * cyCell + 8;
    box->right = (column + 1) * cxCell - 8;
    box->bottom = (row + 1) * cyCell - 8;
}

static void DrawFigures(HDC hdc, int cxClient, int cyClient)
{
    /* The division drops the remainder, so up to 3 pixels at the right and 2 at the bottom stay
       outside the grid. */
    int cxCell = cxClient / 4, cyCell = cyClient / 3;
    RECT b;
    POINT pt[5];
    int i;
    HPEN hPens[4];
    HBRUSH hBrushes[4];

    hPens[0] = CreatePen(PS_SOLID, 3, RGB(0, 0, 128));
    /* CreatePen draws dashes and dots only at width 1; a wider pen of these styles comes out
       solid. */
    hPens[1] = CreatePen(PS_DASH, 1, RGB(128, 0, 0));
    hPens[2] = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    /* An inside-frame pen keeps its whole width within the figure's box, so this thick border does
       not spread into the margin. */
    hPens[3] = CreatePen(PS_INSIDEFRAME, 6, RGB(0, 128, 0));
    hBrushes[0] = CreateSolidBrush(RGB(255, 200, 0));
    hBrushes[1] = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
    hBrushes[2] = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 0));
    hBrushes[3] = CreateSolidBrush(RGB(160, 220, 255));

    /* Row 0: lines, a rectangle, an ellipse, a round rectangle. */
    CellBox(0, 0, cxCell, cyCell, &b);
    SelectObject(hdc, hPens[0]);
    for (i = 0; i < 4; i++) {
        /* The start moves down as the end moves up, so the lines cross in the middle of the cell.
           In a box from 8 to 132 they run 8 to 132, 39 to 101, 70 to 70 and 101 to 39. */
        MoveToEx(hdc, b.left, b.top + i * (b.bottom - b.top) / 4, NULL);
        LineTo(hdc, b.right, b.bottom - i * (b.bottom - b.top) / 4);
    }
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, hBrushes[0]);
    CellBox(1, 0, cxCell, cyCell, &b);
    Rectangle(hdc, b.left, b.top, b.right, b.bottom);
    SelectObject(hdc, hBrushes[1]);
    CellBox(2, 0, cxCell, cyCell, &b);
    Ellipse(hdc, b.left, b.top, b.right, b.bottom);
    SelectObject(hdc, hPens[3]);
    SelectObject(hdc, hBrushes[3]);
    CellBox(3, 0, cxCell, cyCell, &b);
    RoundRect(hdc, b.left, b.top, b.right, b.bottom, (b.right - b.left) / 3, (b.bottom - b.top) / 3);

    /* Row 1: a pie, a chord, an arc, a polygon. */
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, hBrushes[2]);
    CellBox(0, 1, cxCell, cyCell, &b);
    /* The last two points give the directions in which the curve starts and ends, and it runs
       counterclockwise between them: from the upper right corner to the upper left, the top
       quarter. */
    Pie(hdc, b.left, b.top, b.right, b.bottom, b.right, b.top, b.left, b.top);
    SelectObject(hdc, hBrushes[0]);
    CellBox(1, 1, cxCell, cyCell, &b);
    /* From the lower right corner counterclockwise to the upper left: the upper right half, closed
       by a straight line. */
    Chord(hdc, b.left, b.top, b.right, b.bottom, b.right, b.bottom, b.left, b.top);
    SelectObject(hdc, hPens[0]);
    CellBox(2, 1, cxCell, cyCell, &b);
    /* From the middle of the right side over the top to the middle of the left: the upper half,
       open, so the brush plays no part. */
    Arc(hdc, b.left, b.top, b.right, b.bottom, b.right, (b.top + b.bottom) / 2, b.left, (b.top + b.bottom) / 2);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, hBrushes[3]);
    CellBox(3, 1, cxCell, cyCell, &b);
    pt[0].x = (b.left + b.right) / 2; pt[0].y = b.top;
    pt[1].x = b.right;                pt[1].y = b.bottom;
    pt[2].x = b.left;                 pt[2].y = (b.top + b.bottom) / 3;
    pt[3].x = b.right;                pt[3].y = (b.top + b.bottom) / 3;
    pt[4].x = b.left;                 pt[4].y = b.bottom;
    /* The mode must be set before Polygon. ALTERNATE fills a region if a ray from it crosses an
       odd number of edges, where WINDING, used below, also counts their direction. */
    SetPolyFillMode(hdc, ALTERNATE);
    Polygon(hdc, pt, 5);

    /* Row 2: a polyline, a Bezier curve, a winding star, a dotted frame. */
    SelectObject(hdc, hPens[1]);
    CellBox(0, 2, cxCell, cyCell, &b);
    for (i = 0; i < 5; i++) {
        /* Multiplying before dividing keeps the last point on the right edge: a width of 134 gives
           steps of 0, 33, 67, 100 and 134. */
        pt[i].x = b.left + i * (b.right - b.left) / 4;
        pt[i].y = (i % 2) ? b.top : b.bottom;
    }
    Polyline(hdc, pt, 5);
    SelectObject(hdc, hPens[0]);
    CellBox(1, 2, cxCell, cyCell, &b);
    pt[0].x = b.left;  pt[0].y = b.bottom;
    pt[1].x = b.left;  pt[1].y = b.top;
    pt[2].x = b.right; pt[2].y = b.bottom;
    pt[3].x = b.right; pt[3].y = b.top;
    /* The points are start, two controls and end. The controls lie straight above the start and
       straight below the end, which bends the curve into an S. */
    PolyBezier(hdc, pt, 4);
    SelectObject(hdc, GetStockObject(NULL_PEN));
    SelectObject(hdc, hBrushes[0]);
    CellBox(2, 2, cxCell, cyCell, &b);
    pt[0].x = (b.left + b.right) / 2; pt[0].y = b.top;
    pt[1].x = b.right;                pt[1].y = b.bottom;
    pt[2].x = b.left;                 pt[2].y = (b.top + b.bottom) / 3;
    pt[3].x = b.right;                pt[3].y = (b.top + b.bottom) / 3;
    pt[4].x = b.left;                 pt[4].y = b.bottom;
    SetPolyFillMode(hdc, WINDING);
    Polygon(hdc, pt, 5);
    SelectObject(hdc, hPens[2]);
    /* The null brush leaves the inside as it is, so just the dotted frame shows. */
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    CellBox(3, 2, cxCell, cyCell, &b);
    Rectangle(hdc, b.left, b.top, b.right, b.bottom);

    /* Objects still selected into the device context cannot be deleted, so stock ones replace them
       before the loop. The set is made anew for each paint, and a missed one would leak each time. */
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    for (i = 0; i < 4; i++) {
        DeleteObject(hPens[i]);
        DeleteObject(hBrushes[i]);
    }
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
        DrawFigures(hdc, cxClient, cyClient);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
