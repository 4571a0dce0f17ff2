/* A menu built at run time: a Colour popup whose chosen colour is checked and
   whose last item is grayed, an Options popup with a check item and a nested
   Shape submenu, and the Colour popup again on the right mouse button
   (TrackPopupMenu). The client area shows the colour and the shape chosen. */
#include <windows.h>

/* The menu is assembled before the window exists and attached when it is created; from then on its
   commands drive everything. A command moves the check mark, records the choice in a static and
   invalidates the window, and painting derives the figure from those statics alone. The popup
   shown by the right button is the very one in the menu bar, so both places send the same commands
   and show the same marks. */
#define IDM_RED 10
#define IDM_GREEN 11
#define IDM_BLUE 12
/* No command handler names this one, as a grayed item cannot be chosen. */
#define IDM_GRAY 13
#define IDM_FRAME 20
#define IDM_WIDE 30
#define IDM_TALL 31
#define IDM_EXIT 40

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

/* Shared by WinMain, which builds the popup, and the window procedure, which opens it at the
   mouse. */
static HMENU hColour;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("MenuDemo");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;
    HMENU hMenu, hOptions, hShape;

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

    hMenu = CreateMenu();
    hColour = CreatePopupMenu();
    /* The items checked at the start must agree with the initial iColour and iShape in the window
       procedure. */
    AppendMenu(hColour, MF_STRING | MF_CHECKED, IDM_RED, TEXT("&Red"));
    AppendMenu(hColour, MF_STRING, IDM_GREEN, TEXT("&Green"));
    AppendMenu(hColour, MF_STRING, IDM_BLUE, TEXT("&Blue"));
    AppendMenu(hColour, MF_SEPARATOR, 0, NULL);
    AppendMenu(hColour, MF_STRING | MF_GRAYED, IDM_GRAY, TEXT("Gr&ay"));
    /* With MF_POPUP the identifier argument carries the submenu's handle; the submenu is then
       destroyed along with its parent menu. */
    AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hColour, TEXT("&Colour"));

    hOptions = CreatePopupMenu();
    AppendMenu(hOptions, MF_STRING, IDM_FRAME, TEXT("&Frame"));
    hShape = CreatePopupMenu();
    AppendMenu(hShape, MF_STRING | MF_CHECKED, IDM_WIDE, TEXT("&Wide"));
    AppendMenu(hShape, MF_STRING, IDM_TALL, TEXT("&Tall"));
    AppendMenu(hOptions, MF_POPUP, (UINT_PTR)hShape, TEXT("&Shape"));
    AppendMenu(hOptions, MF_SEPARATOR, 0, NULL);
    AppendMenu(hOptions, MF_STRING, IDM_EXIT, TEXT("E&xit"));
    AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hOptions, TEXT("&Options"));

    /* The window takes over hMenu and destroys it with itself, so no DestroyMenu call is needed. */
    hwnd = CreateWindow(szAppName, TEXT("Menu Demo"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                        NULL, hMenu, hInstance, NULL);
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
    static int iColour = IDM_RED, iShape = IDM_WIDE, bFrame = FALSE;
    /* Indexed by command number less IDM_RED, so the colour commands must stay consecutive and in
       this order: IDM_BLUE gives 12 - 10 = 2, the blue entry. */
    static COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
    HMENU hMenu = GetMenu(hwnd);
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rect, inner;
    HBRUSH hBrush;
    POINT point;

    switch (message) {
    case WM_RBUTTONUP:
        point.x = LOWORD(lParam);
        point.y = HIWORD(lParam);
        /* The mouse position is relative to the client area, while TrackPopupMenu expects screen
           coordinates. */
        ClientToScreen(hwnd, &point);
        /* Without TPM_RETURNCMD the choice arrives as an ordinary WM_COMMAND, handled below like
           one from the menu bar. */
        TrackPopupMenu(hColour, TPM_RIGHTBUTTON, point.x, point.y, 0, hwnd, NULL);
        return 0;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_RED:
        case IDM_GREEN:
        case IDM_BLUE:
            /* The old mark is removed while iColour still names it. CheckMenuItem searches
               submenus by command, so the menu bar's handle is enough. */
            CheckMenuItem(hMenu, iColour, MF_UNCHECKED);
            iColour = LOWORD(wParam);
            CheckMenuItem(hMenu, iColour, MF_CHECKED);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_FRAME:
            bFrame = !bFrame;
            CheckMenuItem(hMenu, IDM_FRAME, bFrame ? MF_CHECKED : MF_UNCHECKED);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_WIDE:
        case IDM_TALL:
            CheckMenuItem(hMenu, iShape, MF_UNCHECKED);
            iShape = LOWORD(wParam);
            CheckMenuItem(hMenu, iShape, MF_CHECKED);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_EXIT:
            /* WM_CLOSE reaches DefWindowProc, which destroys the window; WM_DESTROY then ends the
               message loop. */
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        }
        break;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        GetClientRect(hwnd, &rect);
        /* Wide leaves an eighth free at the sides and a third above and below; tall swaps the two.
           In a client area of 384 x 240, wide gives (48, 80) to (336, 160) and tall gives (128,
           30) to (256, 210). */
        inner.left = rect.right / (iShape == IDM_WIDE ? 8 : 3);
        inner.right = rect.right - inner.left;
        inner.top = rect.bottom / (iShape == IDM_WIDE ? 3 : 8);
        inner.bottom = rect.bottom - inner.top;
        hBrush = CreateSolidBrush(colours[iColour - IDM_RED]);
        FillRect(hdc, &inner, hBrush);
        DeleteObject(hBrush);
        if (bFrame) {
            /* Growing the rectangle after the fill puts the frame 8 pixels outside the coloured
               figure. */
            inner.left -= 8;
            inner.top -= 8;
            inner.right += 8;
            inner.bottom += 8;
            FrameRect(hdc, &inner, (HBRUSH)GetStockObject(BLACK_BRUSH));
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
