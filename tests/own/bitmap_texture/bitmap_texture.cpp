// A texture from a BMP file beside the program, in the style of the classic
// tutorials that load their textures without the old auxiliary library:
// LoadImage of checker.bmp (a relative path: the program runs in its folder),
// GetObject for its size and bits, glTexImage2D, and the bitmap freed with
// DeleteObject. A quad shows the texture; the close box or Esc ends it.
#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>

// Opens a double-buffered OpenGL window, uploads one bitmap as a texture and redraws a textured
// quad when the message queue is empty. MakeGLWindow fills the global handles in order (window,
// device context, rendering context) and only then loads the texture, because gl calls need a
// current context. WndProc records keys and activation in globals that WinMain's loop reads, and
// turns a close request into WM_QUIT. DropGLWindow undoes the set-up as far as it got, so it
// serves failed starts and the normal end alike.
HDC hDC = NULL;
HGLRC hRC = NULL;
HWND hWnd = NULL;
HINSTANCE hInstance;

bool keys[256];
bool active = TRUE;
GLuint texture;

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

// The texture from a 24-bit BMP file; FALSE when it cannot be read.
BOOL LoadTexture(const char* path)
{
    // LR_CREATEDIBSECTION gives a bitmap whose pixels the program can address; without it
    // GetObject would leave bmBits NULL.
    HBITMAP bitmap = (HBITMAP)LoadImage(GetModuleHandle(NULL), path, IMAGE_BITMAP, 0, 0,
                                        LR_CREATEDIBSECTION | LR_LOADFROMFILE);
    if (!bitmap)
        return FALSE;
    BITMAP info;
    GetObject(bitmap, sizeof(info), &info);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // DIB rows are padded to four bytes, and this makes glTexImage2D step the same way: a 24-bit
    // row 5 pixels wide holds 15 bytes and takes 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A 24-bit DIB stores blue first, hence GL_BGR_EXT. OpenGL copies the pixels during the call,
    // so the bitmap can be deleted right after it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, info.bmWidth, info.bmHeight, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                 info.bmBits);
    DeleteObject(bitmap);
    return TRUE;
}

GLvoid SizeGLScene(GLsizei width, GLsizei height)
{
    // A minimised window reports height 0, which would be the divisor of the aspect ratio below.
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0f, (GLfloat)width / (GLfloat)height, 0.1f, 100.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawScene(void)
{
    glClearColor(0.2f, 0.2f, 0.2f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -4.0f);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Under the default modulate mode, white leaves the texel colours unchanged.
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f); glVertex3f(-1.2f, -1.2f, 0.0f);
        glTexCoord2f(1.0f, 0.0f); glVertex3f( 1.2f, -1.2f, 0.0f);
        glTexCoord2f(1.0f, 1.0f); glVertex3f( 1.2f,  1.2f, 0.0f);
        glTexCoord2f(0.0f, 1.0f); glVertex3f(-1.2f,  1.2f, 0.0f);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

GLvoid DropGLWindow(GLvoid)
{
    if (hRC)
    {
        // Needs the context still current, so it precedes wglMakeCurrent(NULL, NULL). If loading
        // failed, texture is still 0, a name glDeleteTextures ignores.
        glDeleteTextures(1, &texture);
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(hRC);
        hRC = NULL;
    }
    if (hDC) ReleaseDC(hWnd, hDC);
    if (hWnd) DestroyWindow(hWnd);
    hDC = NULL;
    hWnd = NULL;
    // A class cannot be unregistered while a window of it exists, so this follows DestroyWindow.
    UnregisterClass("BitmapTexture", hInstance);
}

BOOL MakeGLWindow(const char* title, int width, int height)
{
    WNDCLASS wc;
    RECT windowRect = {0, 0, width, height};
    DWORD dwExStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, dwStyle = WS_OVERLAPPEDWINDOW;

    hInstance = GetModuleHandle(NULL);
    ZeroMemory(&wc, sizeof(wc));
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_WINLOGO);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = "BitmapTexture";
    if (!RegisterClass(&wc)) return FALSE;
    // Grows the wanted client area to the outer window size. The left and top edges can turn
    // negative, so the size is taken from differences below.
    AdjustWindowRectEx(&windowRect, dwStyle, FALSE, dwExStyle);
    hWnd = CreateWindowEx(dwExStyle, "BitmapTexture", title, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                          windowRect.right - windowRect.left, windowRect.bottom - windowRect.top, NULL, NULL,
                          hInstance, NULL);
    if (!hWnd) return FALSE;

    PIXELFORMATDESCRIPTOR pfd;
    ZeroMemory(&pfd, sizeof(pfd));
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 16;
    hDC = GetDC(hWnd);
    int format = ChoosePixelFormat(hDC, &pfd);
    // Each step needs the one before it, and the short circuit stops at the first failure.
    if (!format || !SetPixelFormat(hDC, format, &pfd) || !(hRC = wglCreateContext(hDC)) || !wglMakeCurrent(hDC, hRC))
    {
        DropGLWindow();
        return FALSE;
    }
    if (!LoadTexture("checker.bmp"))
    {
        DropGLWindow();
        MessageBox(NULL, "checker.bmp cannot be read.", "Bitmap texture", MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetFocus(hWnd);
    SizeGLScene(width, height);
    return TRUE;
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg)
    {
    case WM_ACTIVATE:
        // The high word is nonzero while the window is minimised, so losing the focus alone does
        // not stop the drawing.
        active = !HIWORD(wParam);
        return 0;
    case WM_CLOSE:
        // The window is not destroyed here: WM_QUIT ends the loop, and DropGLWindow then frees the
        // context before the window.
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

    if (!MakeGLWindow("Bitmap texture", 480, 360))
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
        }
    }
    DropGLWindow();
    return (int)msg.wParam;
}
