/* A caret on a grid in the textbook style: the window makes its caret when it
   takes the keyboard focus and destroys it when it loses it; the arrow keys
   move the caret a cell, Space marks the cell under it (the caret hidden while
   the window draws outside WM_PAINT), and the marks are painted again in
   WM_PAINT, which the caret leaves alone. */
#include <windows.h>

#define CELL 20
#define COLUMNS 16
#define ROWS 10

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("CaretGrid");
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
    hwnd = CreateWindow(szAppName, TEXT("Caret Grid"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static void MarkCell(HDC hdc, int x, int y)
{
    RECT rect;
    rect.left = x * CELL + 4;
    rect.top = y * CELL + 4;
    rect.right = (x + 1) * CELL - 4;
    rect.bottom = (y + 1) * CELL - 4;
    FillRect(hdc, &rect, (HBRUSH)GetStockObject(GRAY_BRUSH));
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static BOOL fMarked[COLUMNS][ROWS];
    static int xCaret, yCaret;
    HDC hdc;
    PAINTSTRUCT ps;
    int x, y;

    switch (message) {
    case WM_SETFOCUS:
        CreateCaret(hwnd, NULL, CELL / 2, CELL);
        SetCaretPos(xCaret * CELL, yCaret * CELL);
        ShowCaret(hwnd);
        return 0;

    case WM_KILLFOCUS:
        HideCaret(hwnd);
        DestroyCaret();
        return 0;

    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT: xCaret = (xCaret + COLUMNS - 1) % COLUMNS; break;
        case VK_RIGHT: xCaret = (xCaret + 1) % COLUMNS; break;
        case VK_UP: yCaret = (yCaret + ROWS - 1) % ROWS; break;
        case VK_DOWN: yCaret = (yCaret + 1) % ROWS; break;
        case VK_SPACE:
            fMarked[xCaret][yCaret] = TRUE;
            HideCaret(hwnd);
            hdc = GetDC(hwnd);
            MarkCell(hdc, xCaret, yCaret);
            ReleaseDC(hwnd, hdc);
            ShowCaret(hwnd);
            break;
        }
        SetCaretPos(xCaret * CELL, yCaret * CELL);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        for (x = 0; x < COLUMNS; x++)
            for (y = 0; y < ROWS; y++)
                if (fMarked[x][y])
                    MarkCell(hdc, x, y);
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
