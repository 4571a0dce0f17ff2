/* Text colours, background modes and alignments in the textbook style: lines
   of text on an opaque and a transparent background, three texts aligned to
   one point (left, centred, right), text on its base line and above its
   bottom, a clipped text in a filled rectangle, and a paragraph broken into
   lines by DrawText with an underlined access key. */
#include <windows.h>

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("TextModes");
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
    hwnd = CreateWindow(szAppName, TEXT("Text Colours and Modes"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 520, 400, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* The layout uses fixed coordinates, so no WM_SIZE is handled. The paint sets colours, modes and
   alignment on the DC step by step, and each text relies on what was set before it, so the order
   of the blocks matters. */
LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const TCHAR szOpaque[] = TEXT("Blue on a yellow background");
    static const TCHAR szTransparent[] = TEXT("Red, the window shows through");
    static const TCHAR szLeft[] = TEXT("Left");
    static const TCHAR szCentre[] = TEXT("Centre");
    static const TCHAR szRight[] = TEXT("Right");
    static const TCHAR szBase[] = TEXT("On the base line");
    static const TCHAR szClipped[] = TEXT("A long text clipped to its rectangle");
    static const TCHAR szParagraph[] =
        TEXT("A &paragraph that DrawText breaks into lines between its words, in a rectangle of its own.");
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rect;
    TEXTMETRIC tm;
    int cyChar;

    switch (message) {
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        GetTextMetrics(hdc, &tm);
        /* The distance from one line of text to the next: the height of the cells plus the extra
           space the font asks for. */
        cyChar = tm.tmHeight + tm.tmExternalLeading;

        /* In this mode TextOut fills the character cells with the background colour before drawing
           the glyphs. */
        SetBkMode(hdc, OPAQUE);
        SetBkColor(hdc, RGB(255, 255, 0));
        SetTextColor(hdc, RGB(0, 0, 255));
        /* The size of the array divided by that of one element, less the terminating zero, counts
           characters in ANSI and Unicode builds alike: 27 here. It works only because the text is
           an array and not a pointer. */
        TextOut(hdc, 20, 20, szOpaque, sizeof szOpaque / sizeof szOpaque[0] - 1);

        /* From here on the yellow background colour is ignored, and the white of the window class
           stays visible between the glyphs. */
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(255, 0, 0));
        TextOut(hdc, 20, 20 + 2 * cyChar, szTransparent, sizeof szTransparent / sizeof szTransparent[0] - 1);

        SetTextColor(hdc, RGB(0, 0, 0));
        /* The three texts share x = 250, and only the alignment decides whether that is their left
           edge, middle or right edge. */
        SetTextAlign(hdc, TA_LEFT | TA_TOP);
        TextOut(hdc, 250, 120, szLeft, sizeof szLeft / sizeof szLeft[0] - 1);
        SetTextAlign(hdc, TA_CENTER | TA_TOP);
        TextOut(hdc, 250, 120 + cyChar, szCentre, sizeof szCentre / sizeof szCentre[0] - 1);
        SetTextAlign(hdc, TA_RIGHT | TA_TOP);
        TextOut(hdc, 250, 120 + 2 * cyChar, szRight, sizeof szRight / sizeof szRight[0] - 1);
        /* Now y = 220 is the base line and no longer the top of the cells, so the letters stand
           above it. */
        SetTextAlign(hdc, TA_LEFT | TA_BASELINE);
        TextOut(hdc, 20, 220, szBase, sizeof szBase / sizeof szBase[0] - 1);
        /* Must come before the next two texts: y = 212 below means a top edge, and DrawText
           expects left and top alignment. */
        SetTextAlign(hdc, TA_LEFT | TA_TOP);

        SetBkColor(hdc, RGB(0, 160, 0));
        SetTextColor(hdc, RGB(255, 255, 255));
        rect.left = 300;
        rect.top = 200;
        rect.right = 460;
        rect.bottom = 240;
        /* ETO_OPAQUE fills the rectangle with the green background colour even though the mode is
           still TRANSPARENT. ETO_CLIPPED cuts the text at x = 460, which leaves it 150 pixels from
           its start at 310. */
        ExtTextOut(hdc, 310, 212, ETO_OPAQUE | ETO_CLIPPED, &rect, szClipped,
                   sizeof szClipped / sizeof szClipped[0] - 1, NULL);

        SetTextColor(hdc, RGB(0, 0, 0));
        rect.left = 20;
        rect.top = 260;
        rect.right = 300;
        rect.bottom = 340;
        /* The -1 lets DrawText find the terminating zero itself. The & is not drawn but underlines
           the p after it. Each line is centred within the 280 pixels, and text beyond the
           rectangle is clipped, as DT_NOCLIP is not given. */
        DrawText(hdc, szParagraph, -1, &rect, DT_WORDBREAK | DT_CENTER);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
