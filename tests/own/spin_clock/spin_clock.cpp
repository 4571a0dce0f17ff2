// Timing in the style of the classic tutorials: the performance counter where
// there is one (GetTickCount where not) turns a square a quarter turn in its
// first second, and GetTickCount slides a bar in beside it; then both rest.
// Full screen keeps the screen's own size, so it needs no mode switch.
// F1 swaps between full screen and a window, Esc ends it.
#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>

// Animates two flat shapes from clocks started once, so that each frame depends on the time passed
// and not on the number of frames drawn. WinMain asks for the mode, starts the clocks, builds the
// window with MakeGLWindow and then draws whenever no message waits. WndProc and the loop share
// the key array and the active flag, while DropGLWindow and MakeGLWindow share the handles and
// fullscreen. F1 drops the window and makes another, but leaves the clocks running.
HDC hDC = NULL;
HGLRC hRC = NULL;
HWND hWnd = NULL;
HINSTANCE hInstance;

bool keys[256];
bool active = TRUE;
bool fullscreen = TRUE;

LARGE_INTEGER counterFrequency;
LARGE_INTEGER counterStart;
BOOL haveCounter;
DWORD ticksAtStart;

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

void StartClock(void)
{
    // The frequency is fixed while the system runs, so asking once is enough; FALSE sends
    // ClockMilliseconds to the tick count instead.
    haveCounter = QueryPerformanceFrequency(&counterFrequency);
    if (haveCounter)
        QueryPerformanceCounter(&counterStart);
    // Taken in either case, because the bar in DrawScene uses ticks even where the counter exists.
    ticksAtStart = GetTickCount();
}

// Milliseconds since StartClock, from the performance counter if there is one.
float ClockMilliseconds(void)
{
    if (haveCounter)
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        // Worked out in double, and made a float only at the end, so that large counts keep their
        // precision. With 10,000,000 counts a second, 5,000,000 counts give 500 ms.
        return (float)((double)(now.QuadPart - counterStart.QuadPart) * 1000.0 / (double)counterFrequency.QuadPart);
    }
    // Unsigned subtraction stays right when the tick count wraps round to 0 between the two
    // readings.
    return (float)(GetTickCount() - ticksAtStart);
}

GLvoid SizeGLScene(GLsizei width, GLsizei height)
{
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view is 4 units high at any size and widens with the window: 640 x 480 gives -2.67 to
    // 2.67 across. The leading double keeps width / height from being an integer division.
    glOrtho(-2.0 * width / height, 2.0 * width / height, -2.0, 2.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawScene(void)
{
    float turned = ClockMilliseconds() / 1000.0f;
    // Holds the square at its final angle of 45 degrees; after 500 ms it stands at 22.5.
    if (turned > 1.0f) turned = 1.0f;
    DWORD slidTicks = GetTickCount() - ticksAtStart;
    if (slidTicks > 800) slidTicks = 800;

    glClearColor(0.9f, 0.9f, 0.8f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(-0.8f, 0.0f, 0.0f);
    // Turns the square about its own centre, since the translation was issued before it. The
    // corners then reach 1.41 units out, to x = 0.61 at most, clear of the bar at 1.2.
    glRotatef(45.0f * turned, 0.0f, 0.0f, 1.0f);
    glColor3f(0.8f, 0.1f, 0.1f);
    glRecti(-1, -1, 1, 1);

    glLoadIdentity();
    // The top edge climbs from -1.8 at 0 ticks through -0.3 at 400 to 1.2 at 800. The bar is 1.2
    // high, so at first only its upper 0.2 shows above the view's lower edge at -2.
    float barTop = -1.8f + 3.0f * slidTicks / 800.0f;
    glColor3f(0.1f, 0.3f, 0.8f);
    glRectf(1.2f, barTop - 1.2f, 1.8f, barTop);
}

// Undoes whatever MakeGLWindow got done, skipping handles still NULL. The mode and cursor are
// restored according to fullscreen, so that flag may change only afterwards.
GLvoid DropGLWindow(GLvoid)
{
    if (fullscreen)
    {
        ChangeDisplaySettings(NULL, 0);
        ShowCursor(TRUE);
    }
    if (hRC)
    {
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(hRC);
        hRC = NULL;
    }
    if (hDC)
        ReleaseDC(hWnd, hDC);
    hDC = NULL;
    if (hWnd)
        DestroyWindow(hWnd);
    hWnd = NULL;
    // Needs the window destroyed first, and frees the name for the next RegisterClass.
    UnregisterClass("SpinClock", hInstance);
}

BOOL MakeGLWindow(const char* title, int width, int height, bool fullscreenflag)
{
    WNDCLASS wc;
    DWORD dwExStyle, dwStyle;
    RECT windowRect = {0, 0, width, height};

    fullscreen = fullscreenflag;
    hInstance = GetModuleHandle(NULL);
    ZeroMemory(&wc, sizeof(wc));
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = "SpinClock";
    if (!RegisterClass(&wc))
        return FALSE;

    if (fullscreen)
    {
        // The screen's own mode: switching to it needs no change of size.
        DEVMODE screenSettings;
        ZeroMemory(&screenSettings, sizeof(screenSettings));
        screenSettings.dmSize = sizeof(screenSettings);
        // If the current mode cannot be read, the switch is not tried; either failure leads to a
        // window of the size passed in.
        if (!EnumDisplaySettings(NULL, ENUM_CURRENT_SETTINGS, &screenSettings) ||
            ChangeDisplaySettings(&screenSettings, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
        {
            MessageBox(NULL, "Full screen is not available here; a window it is.", "Spin clock", MB_OK);
            fullscreen = FALSE;
        }
        else
        {
            // Full screen replaces the width and height passed in with the screen's.
            windowRect.right = screenSettings.dmPelsWidth;
            windowRect.bottom = screenSettings.dmPelsHeight;
        }
    }
    if (fullscreen)
    {
        dwExStyle = WS_EX_APPWINDOW;
        dwStyle = WS_POPUP;
        ShowCursor(FALSE);
    }
    else
    {
        dwExStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
        dwStyle = WS_OVERLAPPEDWINDOW;
    }
    // Read before AdjustWindowRectEx moves the edges outwards. With left and top at 0, right and
    // bottom are still the client size that SizeGLScene needs.
    int clientWidth = windowRect.right, clientHeight = windowRect.bottom;
    AdjustWindowRectEx(&windowRect, dwStyle, FALSE, dwExStyle);
    hWnd = CreateWindowEx(dwExStyle, "SpinClock", title, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                          fullscreen ? 0 : 40, fullscreen ? 0 : 40, windowRect.right - windowRect.left,
                          windowRect.bottom - windowRect.top, NULL, NULL, hInstance, NULL);
    if (!hWnd)
    {
        DropGLWindow();
        return FALSE;
    }

    PIXELFORMATDESCRIPTOR pfd;
    ZeroMemory(&pfd, sizeof(pfd));
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 16;
    pfd.iLayerType = PFD_MAIN_PLANE;
    hDC = GetDC(hWnd);
    int format = ChoosePixelFormat(hDC, &pfd);
    // The chain stops at the first failure. DropGLWindow then removes what exists, including a
    // context that was created but could not be made current, and gives back the screen before the
    // box appears.
    if (!format || !SetPixelFormat(hDC, format, &pfd) || !(hRC = wglCreateContext(hDC)) || !wglMakeCurrent(hDC, hRC))
    {
        DropGLWindow();
        MessageBox(NULL, "No OpenGL for this window.", "Spin clock", MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetFocus(hWnd);
    SizeGLScene(clientWidth, clientHeight);
    return TRUE;
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg)
    {
    case WM_ACTIVATE:
        active = !HIWORD(wParam);
        return 0;
    case WM_SYSCOMMAND:
        if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER)
            return 0;
        break;
    case WM_CLOSE:
        // The window stays until the loop has ended and DropGLWindow destroys it.
        PostQuitMessage(0);
        return 0;
    case WM_KEYDOWN:
        keys[wParam] = TRUE;
        return 0;
    case WM_KEYUP:
        keys[wParam] = FALSE;
        return 0;
    case WM_SIZE:
        SizeGLScene(LOWORD(lParam), HIWORD(lParam));
        return 0;
    }
    return DefWindowProc(hWnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    MSG msg;
    BOOL done = FALSE;

    // Any answer but Yes, a failed box included, means a window.
    fullscreen = MessageBox(NULL, "Would you like to run in fullscreen mode?", "Start full screen?",
                            MB_YESNO | MB_ICONQUESTION) == IDYES;
    // Started after the box is answered, so the time spent on the question does not count, and
    // only once, so a window made by F1 carries on with the motion.
    StartClock();
    if (!MakeGLWindow("Spin clock", 640, 480, fullscreen))
        return 1;

    while (!done)
    {
        if (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
                done = TRUE;
            else
            {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        else if (active)
        {
            if (keys[VK_ESCAPE])
                done = TRUE;
            else
            {
                DrawScene();
                SwapBuffers(hDC);
            }
            // Looked at only while the window is active, as is Esc.
            if (keys[VK_F1])
            {
                keys[VK_F1] = FALSE;
                DropGLWindow();
                // fullscreen still holds the old mode here, as DropGLWindow needed it. If full
                // screen is refused, MakeGLWindow sets it to false and the next F1 tries again.
                if (!MakeGLWindow("Spin clock", 640, 480, !fullscreen))
                    return 1;
            }
        }
    }
    DropGLWindow();
    return (int)msg.wParam;
}
