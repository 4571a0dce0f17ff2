/* A window scrolling a list of lines with its vertical scroll bar, in the
   textbook style: the range is the number of lines, the page what the client
   area shows (SetScrollInfo in WM_SIZE), every SB_ code moves the position,
   the keyboard and the mouse wheel scroll through the scroll bar's messages.
   Each line is a bar whose length and colour follow its number. */
#include <windows.h>

#define NUMLINES 40
/* Must stay above 4, as every bar leaves 2 pixels free at the top and the bottom of its line. */
#define LINE_HEIGHT 16

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("ScrollLines");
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
    /* A system colour passed as a class brush needs the 1 added, so that colour index 0 is not
       taken for a null brush. */
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program needs a newer system"), szAppName, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(szAppName, TEXT("Scrolling Lines"), WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT,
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
    static int cyClient, iDeltaPerLine, iAccumDelta;
    HDC hdc;
    int i, y, iVertPos, iFirst, iLast;
    PAINTSTRUCT ps;
    SCROLLINFO si;
    RECT rect;
    HBRUSH hBrush;

    switch (message) {
    case WM_CREATE:
        /* WHEEL_DELTA is 120, so 40 units of wheel travel make one line. It must be set before any
           wheel message: with 0 the first loop in WM_MOUSEWHEEL would never end. */
        iDeltaPerLine = WHEEL_DELTA / 3;
        return 0;

    case WM_SIZE:
        cyClient = HIWORD(lParam);
        si.cbSize = sizeof(si);
        si.fMask = SIF_RANGE | SIF_PAGE;
        si.nMin = 0;
        /* The range end is inclusive, so 40 lines run from 0 to 39. */
        si.nMax = NUMLINES - 1;
        /* Counts whole lines only: a client height of 261 gives a page of 16. Once the page covers
           all 40 lines, Windows hides the bar and puts the position back to 0. */
        si.nPage = cyClient / LINE_HEIGHT;
        SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
        return 0;

    case WM_VSCROLL:
        si.cbSize = sizeof(si);
        si.fMask = SIF_ALL;
        /* The scroll bar itself holds the position; no variable of the program keeps it between
           messages. */
        GetScrollInfo(hwnd, SB_VERT, &si);
        iVertPos = si.nPos;
        switch (LOWORD(wParam)) {
        case SB_TOP: si.nPos = si.nMin; break;
        case SB_BOTTOM: si.nPos = si.nMax; break;
        case SB_LINEUP: si.nPos -= 1; break;
        case SB_LINEDOWN: si.nPos += 1; break;
        case SB_PAGEUP: si.nPos -= si.nPage; break;
        case SB_PAGEDOWN: si.nPos += si.nPage; break;
        /* nTrackPos carries the full 32-bit thumb position, while the one packed into wParam has
           16 bits. */
        case SB_THUMBTRACK: si.nPos = si.nTrackPos; break;
        default: break;
        }
        si.fMask = SIF_POS;
        SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
        /* The cases above may step outside the range, and SetScrollInfo clamps the result, so the
           real position is read back. With a page of 16, SB_BOTTOM asks for 39 and gets 39 - 15 =
           24. */
        GetScrollInfo(hwnd, SB_VERT, &si);
        /* At either end of the list the clamped position equals the old one, and the repaint is
           saved. */
        if (si.nPos != iVertPos)
            InvalidateRect(hwnd, NULL, TRUE);
        return 0;

    case WM_KEYDOWN:
        switch (wParam) {
        /* SendMessage returns only after WM_VSCROLL is handled, so keys share its clamping and
           repainting. */
        case VK_HOME: SendMessage(hwnd, WM_VSCROLL, SB_TOP, 0); break;
        case VK_END: SendMessage(hwnd, WM_VSCROLL, SB_BOTTOM, 0); break;
        case VK_PRIOR: SendMessage(hwnd, WM_VSCROLL, SB_PAGEUP, 0); break;
        case VK_NEXT: SendMessage(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0); break;
        case VK_UP: SendMessage(hwnd, WM_VSCROLL, SB_LINEUP, 0); break;
        case VK_DOWN: SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0); break;
        }
        return 0;

    case WM_MOUSEWHEEL:
        iAccumDelta += GET_WHEEL_DELTA_WPARAM(wParam);
        /* One notch of 120 scrolls three lines (120, 80, 40, 0). A smaller remainder stays in the
           static sum, so fine wheel movements add up over several messages. */
        while (iAccumDelta >= iDeltaPerLine) {
            SendMessage(hwnd, WM_VSCROLL, SB_LINEUP, 0);
            iAccumDelta -= iDeltaPerLine;
        }
        while (iAccumDelta <= -iDeltaPerLine) {
            SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
            iAccumDelta += iDeltaPerLine;
        }
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        si.cbSize = sizeof(si);
        si.fMask = SIF_POS;
        GetScrollInfo(hwnd, SB_VERT, &si);
        iVertPos = si.nPos;
        iFirst = iVertPos + ps.rcPaint.top / LINE_HEIGHT;
        if (iFirst < 0)
            iFirst = 0;
        iLast = iVertPos + ps.rcPaint.bottom / LINE_HEIGHT;
        /* The window may reach below the last line, where nothing is to be drawn. */
        if (iLast > NUMLINES - 1)
            iLast = NUMLINES - 1;
        for (i = iFirst; i <= iLast; i++) {
            y = LINE_HEIGHT * (i - iVertPos);
            rect.left = 10;
            rect.top = y + 2;
            rect.right = 30 + (i * 37) % 300;
            rect.bottom = y + LINE_HEIGHT - 2;
            hBrush = CreateSolidBrush(RGB((i * 53) % 256, (i * 97) % 256, (i * 29) % 256));
            FillRect(hdc, &rect, hBrush);
            DeleteObject(hBrush);
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
