/* What a program learns of its system before it opens a window, each answer in
   a message box made with StringCchVPrintf: the version, a fixed date and time in the
   user's locale and some of the locale's settings, files and a folder made in
   the program's folder with their sizes, attributes and errors, an environment
   variable of its own, MulDiv, the bounded string functions, a registered
   message and a system parameter. Then its window, whose class keeps extra
   bytes and whose children the program walks. */
#include <windows.h>
#include <strsafe.h>

/* Runs a series of system calls with fixed inputs and shows what each group returned, so that two
   systems can be compared by the texts of the message boxes. The five groups before the window
   need no window and pass NULL as the owner; each one waits in ShowBox until its box is closed.
   WinMain then registers a class with extra bytes, and WM_CREATE fills them and adds two children,
   which ShowWindowFacts reads back before the message loop starts. */
#define MAX_TEXT 1024

/* Formats like printf into a buffer on the stack. A text too long for it is cut to 1023 characters
   and still ends in a zero. The compiler does not check the arguments, so their types must match
   the format at each call. */
static int ShowBox(HWND hwnd, const TCHAR* szCaption, const TCHAR* szFormat, ...)
{
    TCHAR szBuffer[MAX_TEXT];
    va_list pArgList;

    va_start(pArgList, szFormat);
    StringCchVPrintf(szBuffer, MAX_TEXT, szFormat, pArgList);
    va_end(pArgList);
    return MessageBox(hwnd, szBuffer, szCaption, MB_OK);
}

static void ShowVersion(void)
{
    OSVERSIONINFO osvi;
    DWORD dwVersion = GetVersion();

    ZeroMemory(&osvi, sizeof osvi);
    /* GetVersionEx tells from the size which form of the structure it was given, so the size has
       to be set before the call. */
    osvi.dwOSVersionInfoSize = sizeof osvi;
    GetVersionEx(&osvi);
    /* The low word of GetVersion holds the major version in its low byte and the minor in its high
       byte: 0x0206 reads as 6.2. */
    ShowBox(NULL, TEXT("Version"), TEXT("Windows %lu.%lu (Build %lu), Plattform %lu, %s\nGetVersion: %u.%u"),
            osvi.dwMajorVersion, osvi.dwMinorVersion, osvi.dwBuildNumber, osvi.dwPlatformId, osvi.szCSDVersion,
            (UINT)LOBYTE(LOWORD(dwVersion)), (UINT)HIBYTE(LOWORD(dwVersion)));
}

static void ShowDate(void)
{
    /* The members run year, month, day of week, day, hour, minute, second, millisecond: 14 March
       2027, 09:05:07. The third one, 0, stands for Sunday, which that date is. */
    SYSTEMTIME st = {2027, 3, 0, 14, 9, 5, 7, 0};
    TCHAR szLong[64], szShort[64], szTime[64], szShortTime[64], szDay[32], szMonth[32], szDecimal[8], szList[8];
    TCHAR szMeasure[8];
    FILETIME ft;
    SYSTEMTIME back;

    GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, NULL, szLong, 64);
    GetDateFormat(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, szShort, 64);
    GetTimeFormat(LOCALE_USER_DEFAULT, 0, &st, NULL, szTime, 64);
    GetTimeFormat(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, NULL, szShortTime, 64);
    /* Day names count from Monday, so number 4 is Thursday; month name 3 is March. */
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME4, szDay, 32);
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME3, szMonth, 32);
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, szDecimal, 8);
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SLIST, szList, 8);
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, szMeasure, 8);
    /* The conversion to a file time ignores the day of the week and the way back works it out from
       the date, so back.wDayOfWeek is a computed 0 and not the one typed in above. */
    SystemTimeToFileTime(&st, &ft);
    FileTimeToSystemTime(&ft, &back);
    ShowBox(NULL, TEXT("Datum"),
            TEXT("%s | %s | %s | %s\n%s %s [%s] [%s] %s\nLCID %04X, Wochentag %u, FILETIME %08lX%08lX"), szLong,
            szShort, szTime, szShortTime, szDay, szMonth, szDecimal, szList, szMeasure, GetUserDefaultLCID(),
            back.wDayOfWeek, ft.dwHighDateTime, ft.dwLowDateTime);
}

/* Works through files and folders in the current directory, keeping each error code in its own
   variable right after the call, because a later call may overwrite it. The steps depend on each
   other: the file has to exist for the collisions, and the copy has to be in the folder for the
   refused removal. */
static void ShowFiles(void)
{
    static const char szText[] = "Hallo Welt";
    TCHAR szRead[32];
    char buffer[32];
    HANDLE hFile;
    DWORD dwDone = 0, dwSize, dwExists, dwAgain, dwMissing, dwFolderAgain, dwNotEmpty, dwAttrFile, dwAttrFolder;
    DWORD dwGone, dwPointer;
    WIN32_FIND_DATA fd;
    HANDLE hFind;
    int nFound = 0, nNone;
    int i;

    hFile = CreateFile(TEXT("kx_test.txt"), GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, NULL);
    WriteFile(hFile, szText, sizeof szText - 1, &dwDone, NULL);
    dwSize = GetFileSize(hFile, NULL);
    /* The ten bytes written leave the pointer at the end, so a read would get nothing. From offset
       6 it gets the four bytes of "Welt", which leaves room in szRead for the closing zero. */
    dwPointer = SetFilePointer(hFile, 6, NULL, FILE_BEGIN);
    ReadFile(hFile, buffer, sizeof buffer, &dwDone, NULL);
    for (i = 0; i < (int)dwDone; ++i)
        szRead[i] = (TCHAR)buffer[i];
    szRead[dwDone] = 0;
    CloseHandle(hFile);

    /* File names compare without regard to case, so CREATE_NEW meets the file made above and fails
       with ERROR_FILE_EXISTS, 80. */
    CreateFile(TEXT("KX_TEST.TXT"), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    dwExists = GetLastError();
    /* OPEN_ALWAYS succeeds here, yet sets ERROR_ALREADY_EXISTS, 183, to tell that the file was
       opened and not created. */
    hFile = CreateFile(TEXT("kx_test.txt"), GENERIC_READ, 0, NULL, OPEN_ALWAYS, 0, NULL);
    dwAgain = GetLastError();
    CloseHandle(hFile);
    /* The folder itself is absent, which gives ERROR_PATH_NOT_FOUND, 3, rather than the 2 of a
       missing file. */
    CreateFile(TEXT("fehlt\\kx.txt"), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    dwMissing = GetLastError();

    CreateDirectory(TEXT("unter"), NULL);
    CreateDirectory(TEXT("unter"), NULL);
    dwFolderAgain = GetLastError();
    /* The file was opened with no sharing, so the copy can read it only because the handles above
       are closed by now. */
    CopyFile(TEXT("kx_test.txt"), TEXT("unter\\kopie.txt"), TRUE);
    /* The count takes in the entries "." and ".." besides the copy, 3 in all. */
    hFind = FindFirstFile(TEXT("unter\\*.*"), &fd);
    if (hFind != INVALID_HANDLE_VALUE) {
        do
            ++nFound;
        while (FindNextFile(hFind, &fd));
        FindClose(hFind);
    }
    /* This search is there to leave the copy's name in fd for the box; the pattern's upper case
       still matches kopie.txt. */
    hFind = FindFirstFile(TEXT("unter\\*.TXT"), &fd);
    FindClose(hFind);
    nNone = FindFirstFile(TEXT("*.xyz"), &fd) == INVALID_HANDLE_VALUE ? (int)GetLastError() : 0;
    RemoveDirectory(TEXT("unter"));
    dwNotEmpty = GetLastError();
    dwAttrFile = GetFileAttributes(TEXT("kx_test.txt"));
    dwAttrFolder = GetFileAttributes(TEXT("unter"));
    /* The folder must be empty before it can go, so the copy goes first. Clearing up matters for
       the next run too, whose CREATE_NEW needs the name to be free. */
    DeleteFile(TEXT("unter\\kopie.txt"));
    RemoveDirectory(TEXT("unter"));
    MoveFile(TEXT("kx_test.txt"), TEXT("kx_neu.txt"));
    DeleteFile(TEXT("kx_neu.txt"));
    dwGone = GetFileAttributes(TEXT("kx_neu.txt")) == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;

    ShowBox(NULL, TEXT("Dateien"),
            TEXT("geschrieben %lu, Zeiger %lu, gelesen [%s]\nschon da %lu, wieder %lu, fehlt %lu, Ordner %lu\n")
                TEXT("gefunden %d: %s, keine %d, nicht leer %lu\nAttribute %lX %lX, weg %lu"),
            dwSize, dwPointer, szRead, dwExists, dwAgain, dwMissing, dwFolderAgain, nFound, fd.cFileName, nNone,
            dwNotEmpty, dwAttrFile, dwAttrFolder, dwGone);
}

static void ShowEnvironment(void)
{
    TCHAR szValue[32], szSmall[2], szExpanded[64];
    DWORD dwLength, dwNeeded, dwMissing = 0, dwError = 0, dwExpanded;
    LPTCH pBlock, p;
    int bFound = 0;

    SetEnvironmentVariable(TEXT("KX_WERT"), TEXT("42 und mehr"));
    dwLength = GetEnvironmentVariable(TEXT("kx_wert"), szValue, 32);
    /* On success the result is the length without the closing zero, 11 for this value; with too
       small a buffer it is the size needed with the zero, 12. */
    dwNeeded = GetEnvironmentVariable(TEXT("KX_WERT"), szSmall, 2);
    if (!GetEnvironmentVariable(TEXT("KX_NICHTS"), szSmall, 2)) {
        dwMissing = 1;
        dwError = GetLastError();
    }
    /* A variable that does not exist stays in the text as written, percent signs included. */
    dwExpanded = ExpandEnvironmentStrings(TEXT("[%KX_WERT%] [%KX_NICHTS%]"), szExpanded, 64);
    pBlock = GetEnvironmentStrings();
    /* The block is a run of zero-terminated strings closed by an empty one, so each step skips one
       string and its zero. */
    for (p = pBlock; *p; p += lstrlen(p) + 1)
        if (lstrcmp(p, TEXT("KX_WERT=42 und mehr")) == 0)
            bFound = 1;
    FreeEnvironmentStrings(pBlock);
    SetEnvironmentVariable(TEXT("KX_WERT"), NULL);
    ShowBox(NULL, TEXT("Umgebung"), TEXT("[%s] %lu, braucht %lu, fehlt %lu (%lu)\n%s %lu, im Block %d, danach %lu"),
            szValue, dwLength, dwNeeded, dwMissing, dwError, szExpanded, dwExpanded, bFound,
            GetEnvironmentVariable(TEXT("KX_WERT"), szValue, 32));
}

static void ShowArithmetic(void)
{
    TCHAR szCut[6], szJoined[12], szMade[16];
    HRESULT hrCut, hrJoined, hrMade;
    size_t cch = 0;
    UINT uFirst = RegisterWindowMessage(TEXT("KxFakten")), uSecond = RegisterWindowMessage(TEXT("KXFAKTEN"));
    UINT uLines = 0;

    /* Five characters and the zero fit: the result is "Fakte" with an error code for the short
       buffer. */
    hrCut = StringCchCopy(szCut, 6, TEXT("Fakten und Zahlen"));
    StringCchCopy(szJoined, 12, TEXT("Kx"));
    /* "Kx" and "-Programm" make 11 characters, which with the zero fill the 12 places exactly, so
       nothing is cut. */
    hrJoined = StringCchCat(szJoined, 12, TEXT("-Programm"));
    hrMade = StringCchPrintf(szMade, 16, TEXT("%d/%d=%s"), 7, 2, TEXT("drei"));
    StringCchLength(szJoined, 12, &cch);
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &uLines, 0);
    /* MulDiv rounds to the nearest, halves away from zero: 1.5 gives 2, -7.5 gives -8, 133.3 gives
       133. Division by zero and a result beyond 32 bits both give -1. Registered message names
       ignore case, so both numbers are equal, and they start at 0xC000. */
    ShowBox(NULL, TEXT("Rechnen"),
            TEXT("MulDiv %d %d %d %d %d\n[%s] %lX, [%s] %lX %u, [%s] %lX\nNachricht gleich %d, oben %d, Zeilen %u, ")
                TEXT("Klang %d"),
            MulDiv(3, 1, 2), MulDiv(-5, 3, 2), MulDiv(100, 96, 72), MulDiv(1, 2, 0), MulDiv(0x7FFFFFFF, 2, 1), szCut,
            (DWORD)hrCut, szJoined, (DWORD)hrJoined, (UINT)cch, szMade, (DWORD)hrMade, uFirst == uSecond,
            uFirst >= 0xC000, uLines, PlaySound(TEXT("SystemAsterisk"), NULL, SND_ALIAS | SND_NODEFAULT));
}

/* EnumChildWindows passes lParam through unchanged, here the address of the caller's counter; TRUE
   keeps the walk going. */
static BOOL CALLBACK CountChild(HWND hwnd, LPARAM lParam)
{
    ++*(int*)lParam;
    return TRUE;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetWindowLongPtr(hwnd, 0, 1234);
        /* The second value lies right behind the first, at offset 8 in a 64-bit build and 4 in a
           32-bit one. The class must reserve room for both in cbWndExtra, or the call fails. */
        SetWindowLong(hwnd, sizeof(LONG_PTR), 56);
        CreateWindow(TEXT("static"), TEXT("Eins"), WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, hwnd, (HMENU)1,
                     ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        CreateWindow(TEXT("static"), TEXT("Zwei"), WS_CHILD | WS_VISIBLE, 10, 40, 80, 20, hwnd, (HMENU)2,
                     ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static void ShowWindowFacts(HWND hwnd)
{
    TCHAR szClass[32], szChild[32], szFirst[32];
    int nChildren = 0;
    HWND hwndFirst = GetWindow(hwnd, GW_CHILD);

    GetClassName(hwnd, szClass, 32);
    GetClassName(hwndFirst, szChild, 32);
    GetWindowText(hwndFirst, szFirst, 32);
    EnumChildWindows(hwnd, CountChild, (LPARAM)&nChildren);
    /* GetWindowLong may return 0 for a valid slot as well, so the error is cleared first to tell
       the cases apart. Offset 64 lies beyond the extra bytes of the class. */
    SetLastError(0);
    GetWindowLong(hwnd, 64);
    ShowBox(hwnd, TEXT("Fenster"),
            TEXT("%s: Bytes %d %d, Klasse %lu %lu, Fehler %lu\n%d Kinder, erstes %s \"%s\" (%d), gefunden %d"),
            szClass, (int)GetWindowLongPtr(hwnd, 0), (int)GetWindowLong(hwnd, sizeof(LONG_PTR)),
            GetClassLong(hwnd, GCL_CBWNDEXTRA), GetClassLong(hwnd, GCL_CBCLSEXTRA), GetLastError(), nChildren,
            szChild, szFirst, GetDlgCtrlID(hwndFirst), FindWindow(szClass, TEXT("Fakten")) == hwnd);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow)
{
    static TCHAR szAppName[] = TEXT("Facts");
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    ShowVersion();
    ShowDate();
    ShowFiles();
    ShowEnvironment();
    ShowArithmetic();

    ZeroMemory(&wndclass, sizeof wndclass);
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbWndExtra = sizeof(LONG_PTR) + sizeof(LONG);
    wndclass.cbClsExtra = 4;
    wndclass.hInstance = hInstance;
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass))
        return 1;
    hwnd = CreateWindow(szAppName, TEXT("Fakten"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);
    ShowWindowFacts(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
