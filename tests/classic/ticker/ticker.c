/* Timers in the textbook style: one timer reported by WM_TIMER grows a red bar
   a step a tick, another one calls its timer procedure and grows a blue bar;
   each timer is killed after its last step, so the picture comes to rest. */
#include <windows.h>

#define RED_TIMER 1
#define BLUE_TIMER 2
#define RED_STEPS 10
#define BLUE_STEPS 6
#define STEP 30

/* The only state of the picture: the timers count these up, and WM_PAINT computes both bars from
   them. */
static int redSteps, blueSteps;

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

/* DispatchMessage calls this directly for the blue timer, so its ticks do not reach the WM_TIMER
   case in WndProc. */
VOID CALLBACK BlueTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time)
{
    /* The sixth tick stops the timer, and the invalidation below still shows that last step: 10 +
       6 * 30 puts the right edge at 190. */
    if (++blueSteps >= BLUE_STEPS) KillTimer(hwnd, id);
    InvalidateRect(hwnd, NULL, TRUE);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Ticker");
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
    if (!RegisterClass(&wndclass)) return 0;

    hwnd = CreateWindow(szAppName, TEXT("Two Timers"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        400, 200, NULL, NULL, hInstance, NULL);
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
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rect;
    HBRUSH brush;

    switch (message) {
    case WM_CREATE:
        /* With no procedure given, the ticks arrive in WndProc as WM_TIMER. Ten ticks of 100 ms
           and six of 150 ms take at least about 1000 and 900 ms. */
        SetTimer(hwnd, RED_TIMER, 100, NULL);
        SetTimer(hwnd, BLUE_TIMER, 150, BlueTimerProc);
        return 0;
    case WM_TIMER:
        /* The counter grows only when the id matches, as && checks that first. */
        if (wParam == RED_TIMER && ++redSteps >= RED_STEPS) KillTimer(hwnd, RED_TIMER);
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        /* Before the first tick both edges are 10, so the rectangle is empty and nothing is drawn.
           After ten ticks the right edge is 310. */
        SetRect(&rect, 10, 20, 10 + redSteps * STEP, 60);
        brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(hdc, &rect, brush);
        DeleteObject(brush);
        SetRect(&rect, 10, 80, 10 + blueSteps * STEP, 120);
        brush = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(hdc, &rect, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        /* Matters when the window is closed before the bars are full; for a timer already stopped
           the call merely fails. */
        KillTimer(hwnd, RED_TIMER);
        KillTimer(hwnd, BLUE_TIMER);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
