/* Message boxes whose texts are made with wsprintf through a function of the
   program's own that takes a variable argument list (as the textbooks write
   MessageBoxPrintf), in both builds: numbers in several forms, texts of both
   widths, a character, the screen's size, and what the string and character
   functions make of a text with umlauts. A window follows them. */
#include <windows.h>

int MessageBoxPrintf(TCHAR* szCaption, TCHAR* szFormat, ...)
{
    TCHAR szBuffer[1024];
    va_list pArgList;

    va_start(pArgList, szFormat);
    wvsprintf(szBuffer, szFormat, pArgList);
    va_end(pArgList);
    return MessageBox(NULL, szBuffer, szCaption, MB_OKCANCEL);
}

static void ShowBoxes(void)
{
    TCHAR szWord[32] = TEXT("Gr\xFC\xDF" "e");
    TCHAR szUpper[32], szCopy[4];
    char szNarrow[] = "schmal";
    WCHAR szWide[] = L"breit";
    int cxScreen = GetSystemMetrics(SM_CXSCREEN), cyScreen = GetSystemMetrics(SM_CYSCREEN);

    lstrcpy(szUpper, szWord);
    CharUpper(szUpper);
    lstrcpyn(szCopy, szWord, 4);
    MessageBoxPrintf(TEXT("Zahlen"), TEXT("[%5d] [%-5d] [%05d] [%x] [%#X] [%u] [%c] [%%]"), 42, -42, 42, 255, 255,
                     3000000000u, TEXT('\xE4'));
    MessageBoxPrintf(TEXT("Texte"), TEXT("%s %S %hs %ls [%.3s] [%8s]"), szWord,
                     sizeof(TCHAR) == 1 ? (void*)szWide : (void*)szNarrow, szNarrow, szWide, szWord, szCopy);
    MessageBoxPrintf(TEXT("Bildschirm"), TEXT("%i x %i, %s %d %d %d"), cxScreen, cyScreen, szUpper, lstrlen(szWord),
                     lstrcmp(szWord, szUpper) < 0 ? -1 : 1, IsCharAlpha(szWord[2]) ? 1 : 0);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("TextBox");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    ShowBoxes();
    ZeroMemory(&wndclass, sizeof wndclass);
    wndclass.lpfnWndProc = WndProc;
    wndclass.hInstance = hInstance;
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass))
        return 1;
    hwnd = CreateWindow(szAppName, TEXT("Fertig"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
