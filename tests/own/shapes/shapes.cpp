// A first OpenGL window in the style of the classic tutorials: it asks whether
// to run full screen, keeps the keys in an array, draws on every pass of a
// PeekMessage loop, and F1 throws the window away and makes it again in the
// other mode. Esc ends it. Full screen asks for 640 x 480, and on a screen that
// cannot show that it offers a window instead.
#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>

// Keeps one OpenGL window alive across swaps of mode. WinMain asks for the mode, MakeGLWindow
// builds window class, window, device context and GL context in that order, and DropGLWindow takes
// them down again. The handles, the key array and the two flags are globals shared by these
// functions; WndProc records keys and activation there, and the loop in WinMain acts on them once
// the message queue is empty. A window must be dropped before the next is made, since both use the
// same handles and the same class name.
HDC hDC = NULL;
HGLRC hRC = NULL;
HWND hWnd = NULL;
HINSTANCE hInstance;

bool keys[256];
bool active = TRUE;
bool fullscreen = TRUE;

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

GLvoid SizeGLScene(GLsizei width, GLsizei height)
{
    // A minimised window reports a client area of 0 x 0; a height of 1 keeps the ratio below from
    // dividing by zero.
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // At 640 x 480 the ratio is 1.33. At the distance of 6 used by DrawScene, 45 degrees show
    // about 2.49 units up and down and 3.31 to each side, so shapes that reach 2.5 units sideways
    // fit.
    gluPerspective(45.0f, (GLfloat)width / (GLfloat)height, 0.1f, 100.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int SetUpGL(GLvoid)
{
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.25f, 0.0f);
    glClearDepth(1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    return TRUE;
}

int DrawScene(GLvoid)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without this reset the translations below would add up from frame to frame.
    glLoadIdentity();
    glTranslatef(-1.5f, 0.0f, -6.0f);
    glBegin(GL_TRIANGLES);
        glColor3f(1.0f, 0.0f, 0.0f); glVertex3f( 0.0f,  1.0f, 0.0f);
        glColor3f(0.0f, 1.0f, 0.0f); glVertex3f(-1.0f, -1.0f, 0.0f);
        glColor3f(0.0f, 0.0f, 1.0f); glVertex3f( 1.0f, -1.0f, 0.0f);
    glEnd();
    // Counts from the triangle's place, not from the origin: -1.5 + 3.0 puts the square's centre
    // at x = 1.5.
    glTranslatef(3.0f, 0.0f, 0.0f);
    glColor3f(1.0f, 0.8f, 0.0f);
    glBegin(GL_QUADS);
        glVertex3f(-1.0f,  1.0f, 0.0f);
        glVertex3f( 1.0f,  1.0f, 0.0f);
        glVertex3f( 1.0f, -1.0f, 0.0f);
        glVertex3f(-1.0f, -1.0f, 0.0f);
    glEnd();
    return TRUE;
}

// Also cleans up after a MakeGLWindow that failed half way: handles still NULL are skipped, and a
// step that fails is reported while the rest still runs. It reads fullscreen to know what to undo,
// so the flag must still describe the old window when this is called.
GLvoid DropGLWindow(GLvoid)
{
    if (fullscreen)
    {
        ChangeDisplaySettings(NULL, 0);
        // ShowCursor counts its calls, so this one balances the ShowCursor(FALSE) made for the
        // full-screen window.
        ShowCursor(TRUE);
    }
    if (hRC)
    {
        // The context is released before it is deleted, and the device context goes back while its
        // window still exists.
        if (!wglMakeCurrent(NULL, NULL))
            MessageBox(NULL, "Could not let go of the GL context.", "Closing", MB_OK | MB_ICONINFORMATION);
        if (!wglDeleteContext(hRC))
            MessageBox(NULL, "Could not delete the GL context.", "Closing", MB_OK | MB_ICONINFORMATION);
        hRC = NULL;
    }
    if (hDC && !ReleaseDC(hWnd, hDC))
        MessageBox(NULL, "Could not release the device context.", "Closing", MB_OK | MB_ICONINFORMATION);
    hDC = NULL;
    if (hWnd && !DestroyWindow(hWnd))
        MessageBox(NULL, "Could not destroy the window.", "Closing", MB_OK | MB_ICONINFORMATION);
    hWnd = NULL;
    // Works only once the window is gone. MakeGLWindow registers the name anew each time, which
    // would fail if it were still taken.
    if (!UnregisterClass("ShapesGL", hInstance))
        MessageBox(NULL, "Could not unregister the window class.", "Closing", MB_OK | MB_ICONINFORMATION);
}

BOOL MakeGLWindow(const char* title, int width, int height, int bits, bool fullscreenflag)
{
    GLuint pixelFormat;
    WNDCLASS wc;
    DWORD dwExStyle;
    DWORD dwStyle;
    RECT windowRect;
    windowRect.left = 0;
    windowRect.right = width;
    windowRect.top = 0;
    windowRect.bottom = height;

    // The global follows the argument here, and may still be cleared below if the screen refuses
    // the mode.
    fullscreen = fullscreenflag;
    hInstance = GetModuleHandle(NULL);
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = (WNDPROC)WndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_WINLOGO);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    // No brush, so Windows does not erase the client area before GL draws over it.
    wc.hbrBackground = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = "ShapesGL";
    if (!RegisterClass(&wc))
    {
        MessageBox(NULL, "Could not register the window class.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    if (fullscreen)
    {
        DEVMODE screenSettings;
        memset(&screenSettings, 0, sizeof(screenSettings));
        screenSettings.dmSize = sizeof(screenSettings);
        screenSettings.dmPelsWidth = width;
        screenSettings.dmPelsHeight = height;
        screenSettings.dmBitsPerPel = bits;
        // Only the members named here count in the request; the zeroed rest is ignored.
        screenSettings.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        if (ChangeDisplaySettings(&screenSettings, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
        {
            if (MessageBox(NULL, "This screen cannot be switched to 640 x 480.\nRun in a window instead?",
                           "Shapes", MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            {
                // Makes the second test of fullscreen below choose a framed window, and keeps
                // DropGLWindow from restoring a mode and a cursor that were never changed.
                fullscreen = FALSE;
            }
            else
            {
                MessageBox(NULL, "The program ends now.", "Error", MB_OK | MB_ICONSTOP);
                return FALSE;
            }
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
    // Grows the rectangle by the frame so that the client area keeps the size asked for. Its left
    // and top may turn negative, which is why the window's size is taken as differences.
    AdjustWindowRectEx(&windowRect, dwStyle, FALSE, dwExStyle);

    if (!(hWnd = CreateWindowEx(dwExStyle, "ShapesGL", title, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top,
                                NULL, NULL, hInstance, NULL)))
    {
        DropGLWindow();
        MessageBox(NULL, "Could not create the window.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    // Being static, this is filled on the first call only, so bits is read just once; both callers
    // pass 16.
    static PIXELFORMATDESCRIPTOR pfd = {
        sizeof(PIXELFORMATDESCRIPTOR), 1,
        PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
        PFD_TYPE_RGBA, (BYTE)bits,
        0, 0, 0, 0, 0, 0,
        0, 0,
        0, 0, 0, 0, 0,
        16, 0, 0,
        PFD_MAIN_PLANE, 0, 0, 0, 0
    };
    if (!(hDC = GetDC(hWnd)))
    {
        DropGLWindow();
        MessageBox(NULL, "No device context for GL.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // A context can be created only after the pixel format is set, and a window's format can be
    // set only once.
    if (!(pixelFormat = ChoosePixelFormat(hDC, &pfd)) || !SetPixelFormat(hDC, pixelFormat, &pfd))
    {
        DropGLWindow();
        MessageBox(NULL, "No pixel format for GL.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!(hRC = wglCreateContext(hDC)) || !wglMakeCurrent(hDC, hRC))
    {
        DropGLWindow();
        MessageBox(NULL, "No GL context.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetFocus(hWnd);
    SizeGLScene(width, height);
    if (!SetUpGL())
    {
        DropGLWindow();
        MessageBox(NULL, "GL set-up failed.", "Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

// The parameter hWnd hides the global, which is not yet set while CreateWindowEx sends its first
// messages.
LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg)
    {
    case WM_ACTIVATE:
        // The high word tells whether the window is minimised. Losing the focus alone does not
        // stop the drawing.
        active = !HIWORD(wParam);
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam)
        {
        case SC_SCREENSAVE:
        case SC_MONITORPOWER:
            // Returning 0 keeps the screen saver and the monitor's power saving from starting;
            // other commands go on to DefWindowProc.
            return 0;
        }
        break;
    case WM_CLOSE:
        // Only ends the loop; the window itself is destroyed by DropGLWindow after it.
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

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    MSG msg;
    BOOL done = FALSE;

    if (MessageBox(NULL, "Would you like to run in fullscreen mode?", "Start full screen?",
                   MB_YESNO | MB_ICONQUESTION) == IDNO)
    {
        fullscreen = FALSE;
    }
    if (!MakeGLWindow("Shapes in OpenGL", 640, 480, 16, fullscreen))
        return 0;

    while (!done)
    {
        // Waiting messages go first, one per pass, and a frame is drawn only when none is left.
        if (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                done = TRUE;
            }
            else
            {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        else
        {
            if (active)
            {
                if (keys[VK_ESCAPE])
                {
                    done = TRUE;
                }
                else
                {
                    DrawScene();
                    SwapBuffers(hDC);
                }
            }
            if (keys[VK_F1])
            {
                // A flag left set would start another swap on the next idle pass.
                keys[VK_F1] = FALSE;
                DropGLWindow();
                // Flipped only after the drop, which needs the old value.
                fullscreen = !fullscreen;
                if (!MakeGLWindow("Shapes in OpenGL", 640, 480, 16, fullscreen))
                    return 0;
            }
        }
    }

    DropGLWindow();
    // After WM_QUIT this is the 0 given to PostQuitMessage. After Esc it belongs to the last
    // message taken from the queue, such as the WM_CHAR with 0x1B that TranslateMessage made from
    // the key press.
    return (msg.wParam);
}
