/* A table of system metrics in the textbook style: for each value its name,
   what it means and the number GetSystemMetrics gives, in three columns set
   from the font's average character widths; the numbers right-aligned at the
   table's right edge, one line of the font's height (with its leading) apart. */
#include <windows.h>

/* Draws one row per table entry, asking the system for each value again at every paint, so no
   number is stored between paints. WinMain registers the class, creates the window and runs the
   message loop. WndProc measures the font in WM_CREATE, which arrives while CreateWindow is still
   running, and keeps the sizes in statics that WM_PAINT uses as its units for columns and rows. */
struct Metric {
    int index;
    const TCHAR* name;
    const TCHAR* meaning;
};

static const struct Metric METRICS[] = {
    {SM_CXSCREEN, TEXT("SM_CXSCREEN"), TEXT("Screen width in pixels")},
    {SM_CYSCREEN, TEXT("SM_CYSCREEN"), TEXT("Screen height in pixels")},
    {SM_CYCAPTION, TEXT("SM_CYCAPTION"), TEXT("Caption bar height")},
    {SM_CXBORDER, TEXT("SM_CXBORDER"), TEXT("Window border width")},
    {SM_CYBORDER, TEXT("SM_CYBORDER"), TEXT("Window border height")},
    {SM_CXFIXEDFRAME, TEXT("SM_CXFIXEDFRAME"), TEXT("Dialog window frame width")},
    {SM_CYFIXEDFRAME, TEXT("SM_CYFIXEDFRAME"), TEXT("Dialog window frame height")},
    {SM_CYMENU, TEXT("SM_CYMENU"), TEXT("Menu bar height")},
    {SM_CXSIZEFRAME, TEXT("SM_CXSIZEFRAME"), TEXT("Sizing frame width")},
    {SM_CYSIZEFRAME, TEXT("SM_CYSIZEFRAME"), TEXT("Sizing frame height")},
    {SM_CXDOUBLECLK, TEXT("SM_CXDOUBLECLK"), TEXT("Double click x tolerance")},
    {SM_CYDOUBLECLK, TEXT("SM_CYDOUBLECLK"), TEXT("Double click y tolerance")},
};
/* Follows the table's size, so a new row needs no other change. The result is unsigned, hence the
   cast to int where the paint loop compares it. */
#define METRIC_COUNT (sizeof METRICS / sizeof METRICS[0])

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

/* The length of a text. */
static int Length(const TCHAR* text)
{
    int length = 0;
    /* The terminator is not counted, which suits TextOut: it draws as many characters as it is
       told. */
    while (text[length])
        length++;
    return length;
}

/* A number in decimal, right-aligned in five places; returns the length. */
static int FormatNumber(TCHAR* buffer, int number)
{
    int i, negative = number < 0;
    /* Negating in unsigned arithmetic stays defined even for the smallest int, whose positive
       counterpart an int cannot hold. */
    unsigned value = negative ? 0u - (unsigned)number : (unsigned)number;
    /* Digits are filled in from the right. For 42 places 4 and 3 get 2 and 4, then value is 0 and
       the rest become spaces. The test for i == 4 makes a plain 0 still print one digit. */
    for (i = 4; i >= 0; i--) {
        buffer[i] = (TCHAR)(i == 4 || value ? TEXT('0') + value % 10 : TEXT(' '));
        value /= 10;
    }
    /* The sign stands in the first place, not beside the digits: -7 gives a minus, three spaces
       and 7. */
    if (negative)
        buffer[0] = TEXT('-');
    buffer[5] = 0;
    return 5;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("MetricsTable");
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
    hwnd = CreateWindow(szAppName, TEXT("System Metrics"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        600, 300, NULL, NULL, hInstance, NULL);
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
    static int cxChar, cxCaps, cyChar;
    HDC hdc;
    int i;
    PAINTSTRUCT ps;
    TCHAR szBuffer[10];
    TEXTMETRIC tm;

    switch (message) {
    case WM_CREATE:
        hdc = GetDC(hwnd);
        GetTextMetrics(hdc, &tm);
        cxChar = tm.tmAveCharWidth;
        /* The low bit of tmPitchAndFamily is set for a variable-pitch font, whose capitals are
           taken as half as wide again as the average. With cxChar 7 that gives 10, and 7 for a
           fixed-pitch font. */
        cxCaps = (tm.tmPitchAndFamily & 1 ? 3 : 2) * cxChar / 2;
        cyChar = tm.tmHeight + tm.tmExternalLeading;
        ReleaseDC(hwnd, hdc);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        for (i = 0; i < (int)METRIC_COUNT; i++) {
            TextOut(hdc, 0, cyChar * i, METRICS[i].name, Length(METRICS[i].name));
            TextOut(hdc, 22 * cxCaps, cyChar * i, METRICS[i].meaning, Length(METRICS[i].meaning));
            SetTextAlign(hdc, TA_RIGHT | TA_TOP);
            /* The buffer is filled while the arguments are evaluated, so it is ready when TextOut
               runs. With cxCaps 10 and cxChar 7 the right edge lies at 220 + 280 = 500. */
            TextOut(hdc, 22 * cxCaps + 40 * cxChar, cyChar * i, szBuffer,
                    FormatNumber(szBuffer, GetSystemMetrics(METRICS[i].index)));
            /* Without this the next row's name would be right-aligned at x 0 and end up outside
               the window. */
            SetTextAlign(hdc, TA_LEFT | TA_TOP);
        }
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
