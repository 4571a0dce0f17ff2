/* A checker grid in the textbook style: a click in a cell crosses it out or
   clears it; the arrow keys move the mouse pointer from cell to cell
   (GetCursorPos, SetCursorPos) and Space or Enter clicks where it is. */
#include <windows.h>

#define DIVISIONS 5

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("CheckKeys");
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
    hwnd = CreateWindow(szAppName, TEXT("Checker Keys"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                        300, NULL, NULL, hInstance, NULL);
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
    static BOOL fState[DIVISIONS][DIVISIONS];
    static int cxBlock, cyBlock;
    HDC hdc;
    int x, y;
    PAINTSTRUCT ps;
    POINT point;
    RECT rect;

    switch (message) {
    case WM_SIZE:
        cxBlock = LOWORD(lParam) / DIVISIONS;
        cyBlock = HIWORD(lParam) / DIVISIONS;
        return 0;

    /* The pointer itself is the keyboard's cursor: no cell is stored, and each key press works out
       the cell from where the pointer is now. */
    case WM_KEYDOWN:
        GetCursorPos(&point);
        ScreenToClient(hwnd, &point);
        x = point.x / cxBlock;
        y = point.y / cyBlock;
        /* Brings a pointer outside the grid to the nearest edge cell before the key moves it. The
           wrap further down adds DIVISIONS just once, which suffices only for an index no lower
           than -5. */
        if (x < 0) x = 0;
        if (x > DIVISIONS - 1) x = DIVISIONS - 1;
        if (y < 0) y = 0;
        if (y > DIVISIONS - 1) y = DIVISIONS - 1;
        switch (wParam) {
        case VK_UP: y--; break;
        case VK_DOWN: y++; break;
        case VK_LEFT: x--; break;
        case VK_RIGHT: x++; break;
        case VK_HOME: x = y = 0; break;
        case VK_END: x = y = DIVISIONS - 1; break;
        case VK_RETURN:
        case VK_SPACE:
            /* Sends the cell's top left corner, which the click handler divides back to the same x
               and y. SendMessage returns after that handler has run, so the cell has changed
               before the pointer is set. */
            SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(x * cxBlock, y * cyBlock));
            break;
        }
        /* Wraps a step over the edge to the other side: left from column 0 gives -1, then (-1 + 5)
           % 5 = 4; right from column 4 gives 5, then 0. */
        x = (x + DIVISIONS) % DIVISIONS;
        y = (y + DIVISIONS) % DIVISIONS;
        /* Aims at the middle of the cell: column 2 with cells of 76 gives 152 + 38 = 190. Keys
           without a case above get here too and centre the pointer in its present cell. */
        point.x = x * cxBlock + cxBlock / 2;
        point.y = y * cyBlock + cyBlock / 2;
        /* SetCursorPos takes screen coordinates, as GetCursorPos gave them, so the client position
           is converted back. */
        ClientToScreen(hwnd, &point);
        SetCursorPos(point.x, point.y);
        return 0;

    case WM_LBUTTONDOWN:
        x = LOWORD(lParam) / cxBlock;
        y = HIWORD(lParam) / cyBlock;
        if (x < DIVISIONS && y < DIVISIONS) {
            fState[x][y] ^= 1;
            rect.left = x * cxBlock;
            rect.top = y * cyBlock;
            rect.right = (x + 1) * cxBlock;
            rect.bottom = (y + 1) * cyBlock;
            /* No erasing is needed, as Rectangle fills the cell with the DC's default white brush
               and covers a cross that was taken away. */
            InvalidateRect(hwnd, &rect, FALSE);
        }
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        for (x = 0; x < DIVISIONS; x++)
            for (y = 0; y < DIVISIONS; y++) {
                Rectangle(hdc, x * cxBlock, y * cyBlock, (x + 1) * cxBlock, (y + 1) * cyBlock);
                if (fState[x][y]) {
                    MoveToEx(hdc, x * cxBlock, y * cyBlock, NULL);
                    LineTo(hdc, (x + 1) * cxBlock, (y + 1) * cyBlock);
                    MoveToEx(hdc, x * cxBlock, (y + 1) * cyBlock, NULL);
                    LineTo(hdc, (x + 1) * cxBlock, y * cyBlock);
                }
            }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
