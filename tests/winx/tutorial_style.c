/* A program in the style of classic Win32 OpenGL tutorials: generic names only,
   and nothing included beyond what such programs include. It is compiled as C and
   as C++, as an ANSI and as a Unicode build; compiling is the check. */
#include <windows.h>
#include <tchar.h>
#include <mmsystem.h>
#include <GL/gl.h>

/* One flag per virtual key code. WndProc writes the flags while TutorialLoop dispatches messages,
   and the loop reads them once the queue is empty. */
static BOOL keys[256];
static BOOL active = TRUE;
/* Filled by CreateTutorialWindow and used by TutorialLoop for SwapBuffers, so the window has to be
   created before the loop runs. */
static HDC hDC = NULL;
static HGLRC hRC = NULL;

static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_ACTIVATE:
        /* The high word of wParam is nonzero for a minimized window. The low word is not looked
           at, so a window that merely loses the focus still counts as active. */
        active = !HIWORD(wParam);
        return 0;
    case WM_SYSCOMMAND:
        /* Answering 0 keeps the screen saver and the monitor's power saving from starting. Other
           system commands, closing among them, go on to DefWindowProc. */
        switch (wParam) {
        case SC_SCREENSAVE:
        case SC_MONITORPOWER:
            return 0;
        }
        break;
    case WM_KEYDOWN:
        keys[wParam] = TRUE;
        return 0;
    case WM_KEYUP:
        keys[wParam] = FALSE;
        return 0;
    }
    return DefWindowProc(hWnd, uMsg, wParam, lParam);
}

static void Report(LPCTSTR format, ...) {
    TCHAR text[256];
    va_list arguments;
    va_start(arguments, format);
    /* The limit counts characters, not bytes: the division gives 256 in the ANSI and the Unicode
       build alike. */
    _vsntprintf(text, sizeof text / sizeof text[0], format, arguments);
    va_end(arguments);
    MessageBox(NULL, text, TEXT("ERROR"), MB_OK | MB_ICONEXCLAMATION);
}

BOOL CreateTutorialWindow(LPCTSTR title, int width, int height) {
    WNDCLASS wc;
    RECT windowRect;
    DWORD dwExStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
    DWORD dwStyle = WS_OVERLAPPEDWINDOW;
    HWND hWnd;
    HINSTANCE hInstance = GetModuleHandle(NULL);
    TCHAR name[32];
    /* The cast is needed because C++ does not convert void* implicitly. The one extra character
       holds the terminating zero. */
    TCHAR* copy = (TCHAR*)malloc((_tcslen(title) + 1) * sizeof(TCHAR));
    PIXELFORMATDESCRIPTOR pfd;

    memset(&wc, 0, sizeof wc);
    ZeroMemory(&pfd, sizeof pfd);
    _tcscpy(name, _T("OpenGL"));
    _tcscpy(copy, title);
    windowRect.left = 0;
    windowRect.right = width;
    windowRect.top = 0;
    windowRect.bottom = height;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = (WNDPROC)WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_WINLOGO);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = name;
    if (!RegisterClass(&wc)) {
        Report(TEXT("Failed to register %s (%d)."), copy, (int)_tcslen(name));
        /* The copy serves only the message above, so it is freed on this path and again on the
           successful one. */
        free(copy);
        return FALSE;
    }
    free(copy);
    /* Grows the wanted client area by the frame. With 8-pixel side borders a width of 640 becomes
       left -8 and right 648, so the window is created 656 wide. */
    AdjustWindowRectEx(&windowRect, dwStyle, FALSE, dwExStyle);
    hWnd = CreateWindowEx(dwExStyle, name, title, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                          windowRect.right - windowRect.left, windowRect.bottom - windowRect.top, NULL, NULL,
                          hInstance, NULL);
    if (!hWnd) return FALSE;
    hDC = GetDC(hWnd);
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    /* The pixel format must be set before the context is created from this device context, and the
       context made current before any GL call. */
    SetPixelFormat(hDC, ChoosePixelFormat(hDC, &pfd), &pfd);
    hRC = wglCreateContext(hDC);
    wglMakeCurrent(hDC, hRC);
    ShowWindow(hWnd, SW_SHOW);
    return TRUE;
}

int TutorialLoop(void) {
    MSG msg;
    LARGE_INTEGER frequency, start;
    DWORD started = GetTickCount() + timeGetTime();
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (;;) {
        /* Messages go first: keys are tested and a frame is drawn only when none is waiting. */
        if (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) break;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else if (active && (keys[VK_ESCAPE] || keys[VK_F1] || keys[VK_NUMPAD5] || keys[VK_OEM_PLUS])) {
            break;
        } else {
            glClear(GL_COLOR_BUFFER_BIT);
            SwapBuffers(hDC);
            /* Sleeps 0 or 1 millisecond, by the lowest bit of the sum taken once before the loop. */
            Sleep(started & 1);
        }
    }
    /* isdigit is true for '1', so nothing is added. Like malloc and memset above, it must be
       declared through the few headers included. */
    return (int)msg.wParam + (isdigit('1') ? 0 : 1);
}
