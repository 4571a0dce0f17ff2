/* A colour mixer in the textbook style: three scroll bar controls for red,
   green and blue, each with its track in its own colour (WM_CTLCOLORSCROLLBAR),
   and a panel filled with the colour they mix. Arrows step by 1, the track by
   16, the thumb goes where it is dragged; Tab moves between the bars. */
#include <windows.h>

/* Three scroll bar children feed one array of levels, and the panel is painted from that array.
   WM_CREATE makes the bars and their track brushes. WM_VSCROLL finds the sender's index with
   BarOf, changes and clamps its level, moves the thumb and invalidates the panel, which WM_PAINT
   then fills with the mixed colour. Handles, levels and brushes share one index: 0 red, 1 green, 2
   blue. */
#define BAR_COUNT 3
#define BAR_WIDTH 20
#define BAR_HEIGHT 200
#define PAGE 16

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

static HWND hwndBar[BAR_COUNT];
static int iLevel[BAR_COUNT];
static HBRUSH hbrTrack[BAR_COUNT];
static RECT rcPanel = {160, 20, 380, 220};

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("ColorMix");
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
    hwnd = CreateWindow(szAppName, TEXT("Colour Mixer"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        420, 300, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* Looks a control up by its handle and gives its index in the shared arrays, or -1 for a window
   that is not one of the bars; the callers leave that case to DefWindowProc. */
static int BarOf(HWND hwndCtl)
{
    int i;
    for (i = 0; i < BAR_COUNT; i++)
        if (hwndBar[i] == hwndCtl)
            return i;
    return -1;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static COLORREF crTrack[BAR_COUNT] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    HINSTANCE hInstance;
    HBRUSH hBrush;
    HDC hdc;
    PAINTSTRUCT ps;
    int i;

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT)lParam)->hInstance;
        for (i = 0; i < BAR_COUNT; i++) {
            /* The left edges fall at 20, 60 and 100, so the last bar ends at 120, clear of the
               panel that starts at 160. */
            hwndBar[i] = CreateWindow(TEXT("scrollbar"), NULL, WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT,
                                      20 + 40 * i, 20, BAR_WIDTH, BAR_HEIGHT, hwnd, (HMENU)(INT_PTR)i,
                                      hInstance, NULL);
            SetScrollRange(hwndBar[i], SB_CTL, 0, 255, FALSE);
            SetScrollPos(hwndBar[i], SB_CTL, 0, FALSE);
            hbrTrack[i] = CreateSolidBrush(crTrack[i]);
        }
        return 0;

    case WM_SETFOCUS:
        SetFocus(hwndBar[0]);
        return 0;

    case WM_VSCROLL:
        i = BarOf((HWND)lParam);
        if (i < 0)
            break;
        switch (LOWORD(wParam)) {
        case SB_PAGEDOWN: iLevel[i] += PAGE; break;
        case SB_LINEDOWN: iLevel[i] += 1; break;
        case SB_PAGEUP: iLevel[i] -= PAGE; break;
        case SB_LINEUP: iLevel[i] -= 1; break;
        case SB_TOP: iLevel[i] = 0; break;
        case SB_BOTTOM: iLevel[i] = 255; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: iLevel[i] = HIWORD(wParam); break;
        default: return 0;
        }
        /* Paging can overshoot: 250 plus 16 gives 266 and is cut to 255, 5 less 16 gives -11 and
           becomes 0. RGB keeps just the low byte of a level, so the limits must hold before the
           paint. */
        if (iLevel[i] < 0) iLevel[i] = 0;
        if (iLevel[i] > 255) iLevel[i] = 255;
        SetScrollPos(hwndBar[i], SB_CTL, iLevel[i], TRUE);
        /* No erase is asked for, since WM_PAINT covers the whole panel; erasing first would make
           it flicker during a drag. */
        InvalidateRect(hwnd, &rcPanel, FALSE);
        return 0;

    case WM_CTLCOLORSCROLLBAR:
        i = BarOf((HWND)lParam);
        /* The system paints the track with this brush but does not delete it, so it has to live as
           long as the bars and is freed in WM_DESTROY. */
        if (i >= 0)
            return (LRESULT)hbrTrack[i];
        break;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hBrush = CreateSolidBrush(RGB(iLevel[0], iLevel[1], iLevel[2]));
        FillRect(hdc, &rcPanel, hBrush);
        DeleteObject(hBrush);
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        for (i = 0; i < BAR_COUNT; i++)
            DeleteObject(hbrTrack[i]);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
