// Text in OpenGL in the style of the classic tutorials: a line of a bitmap
// font (wglUseFontBitmaps) at the top, and a word of an outline font
// (wglUseFontOutlines), extruded and centred by the advances the font reports,
// on a green stripe. The close box ends it.
#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <stdio.h>

// Draws a bitmap-font line and an extruded outline-font word in an OpenGL window, full screen or
// framed as the user chooses. MakeGLWindow creates the window and context, then SetUpGL turns both
// fonts into display lists, which needs the global hDC and a current context. Each frame,
// DrawScene places the text and the print functions call one list per character. WndProc passes
// keys and activation to WinMain's loop through globals, and DropGLWindow deletes the lists while
// the context is still current.
HDC hDC = NULL;
HGLRC hRC = NULL;
HWND hWnd = NULL;
HINSTANCE hInstance;

bool keys[256];
bool active = TRUE;
bool fullscreen = TRUE;

GLuint bitmapBase;               // 96 lists: ' ' to DEL
GLuint outlineBase;              // 256 lists: every character
GLYPHMETRICSFLOAT glyphs[256];   // the outline font's advances and boxes

LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

GLvoid BuildFonts(GLvoid)
{
    HFONT font, oldFont;

    bitmapBase = glGenLists(96);
    // A negative height asks for a character height of 20 units, not a cell height that includes
    // internal leading.
    font = CreateFont(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                      CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_DONTCARE | DEFAULT_PITCH, "Courier New");
    oldFont = (HFONT)SelectObject(hDC, font);
    // Makes one list for each of 96 characters from code 32, using the font selected in hDC. The
    // lists keep their own glyph images, so the font can be deleted afterwards.
    wglUseFontBitmaps(hDC, 32, 96, bitmapBase);
    SelectObject(hDC, oldFont);
    DeleteObject(font);

    outlineBase = glGenLists(256);
    // wglUseFontOutlines works only with TrueType fonts, which OUT_TT_PRECIS prefers when the
    // mapper has a choice.
    font = CreateFont(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                      CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_DONTCARE | DEFAULT_PITCH, "Arial");
    oldFont = (HFONT)SelectObject(hDC, font);
    // Starts at code 0, so a character's code is both its offset from outlineBase and its index in
    // glyphs. A deviation of 0 follows the outlines as closely as the font's design allows, and
    // 0.2 is the depth of the extrusion.
    wglUseFontOutlines(hDC, 0, 255, outlineBase, 0.0f, 0.2f, WGL_FONT_POLYGONS, glyphs);
    SelectObject(hDC, oldFont);
    DeleteObject(font);
}

GLvoid KillFonts(GLvoid)
{
    glDeleteLists(bitmapBase, 96);
    glDeleteLists(outlineBase, 256);
}

// printf for the bitmap font, at the current raster position.
GLvoid PrintBitmap(const char* fmt, ...)
{
    char text[256];
    va_list ap;
    if (fmt == NULL) return;
    va_start(ap, fmt);
    vsprintf(text, fmt, ap);
    va_end(ap);
    // Saves the list base, so that the change below does not reach other users of glCallLists.
    glPushAttrib(GL_LIST_BIT);
    // The first list stands for code 32, so the base is moved back by 32: 'B', code 66, calls list
    // bitmapBase + 34.
    glListBase(bitmapBase - 32);
    glCallLists((GLsizei)strlen(text), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

// printf for the outline font, centred on the current position.
GLvoid PrintOutline(const char* fmt, ...)
{
    char text[256];
    float length = 0;
    va_list ap;
    if (fmt == NULL) return;
    va_start(ap, fmt);
    vsprintf(text, fmt, ap);
    va_end(ap);
    // Adds up the advances to get the word's width. The cast keeps codes above 127 from becoming
    // negative indexes where char is signed.
    for (unsigned int loop = 0; loop < strlen(text); loop++)
        length += glyphs[(unsigned char)text[loop]].gmfCellIncX;
    // Moves left by half the width: a word 4 units long starts at -2. This shift and the advances
    // made by the glyph lists stay in the modelview matrix, so a caller that draws on must restore
    // or reset it.
    glTranslatef(-length / 2, 0.0f, 0.0f);
    glPushAttrib(GL_LIST_BIT);
    glListBase(outlineBase);
    glCallLists((GLsizei)strlen(text), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

GLvoid SizeGLScene(GLsizei width, GLsizei height)
{
    // Keeps the aspect ratio's divisor nonzero when the window is minimised to height 0.
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0f, (GLfloat)width / (GLfloat)height, 0.1f, 100.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int SetUpGL(GLvoid)
{
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Needs the context that MakeGLWindow has just made current, since lists belong to a context.
    BuildFonts();
    return TRUE;
}

int DrawScene(GLvoid)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -10.0f);
    glColor3f(0.0f, 0.6f, 0.2f);
    glBegin(GL_QUADS);
        glVertex3f(-6.0f, -1.2f, -1.0f);
        glVertex3f( 6.0f, -1.2f, -1.0f);
        glVertex3f( 6.0f, -3.0f, -1.0f);
        glVertex3f(-6.0f, -3.0f, -1.0f);
    glEnd();

    // The raster position takes over the current colour when it is set, so the colour must come
    // before glRasterPos3f; a later change would not affect the bitmap text.
    glColor3f(1.0f, 1.0f, 0.0f);
    // The point must lie inside the view, or the raster position is invalid and no text appears.
    // At distance 10 with a 45 degree view, the half height is about 4.14, so y = 3 fits.
    glRasterPos3f(-4.0f, 3.0f, 0.0f);
    PrintBitmap("Bitmap text %d", 42);

    glColor3f(0.2f, 0.8f, 1.0f);
    glTranslatef(0.0f, 0.2f, 0.0f);
    glScalef(1.4f, 1.4f, 1.4f);
    PrintOutline("Outline");
    return TRUE;
}

GLvoid DropGLWindow(GLvoid)
{
    if (fullscreen)
    {
        // Returns to the display mode stored in the registry. ShowCursor keeps a counter, so this
        // TRUE balances the FALSE in MakeGLWindow.
        ChangeDisplaySettings(NULL, 0);
        ShowCursor(TRUE);
    }
    if (hRC)
    {
        // The lists can be deleted only while their context is current, hence before it is
        // released.
        KillFonts();
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(hRC);
        hRC = NULL;
    }
    if (hDC) ReleaseDC(hWnd, hDC);
    hDC = NULL;
    if (hWnd) DestroyWindow(hWnd);
    hWnd = NULL;
    UnregisterClass("FontText", hInstance);
}

BOOL MakeGLWindow(const char* title, int width, int height, int bits, bool fullscreenflag)
{
    WNDCLASS wc;
    DWORD dwExStyle, dwStyle;
    RECT windowRect = {0, 0, width, height};
    GLuint pixelFormat;

    fullscreen = fullscreenflag;
    hInstance = GetModuleHandle(NULL);
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = (WNDPROC)WndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_WINLOGO);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = "FontText";
    if (!RegisterClass(&wc)) return FALSE;

    if (fullscreen)
    {
        DEVMODE screenSettings;
        memset(&screenSettings, 0, sizeof(screenSettings));
        screenSettings.dmSize = sizeof(screenSettings);
        screenSettings.dmPelsWidth = width;
        screenSettings.dmPelsHeight = height;
        screenSettings.dmBitsPerPel = bits;
        screenSettings.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        // A refused mode falls back to a framed window. Clearing the flag also keeps DropGLWindow
        // from restoring a mode that was never changed.
        if (ChangeDisplaySettings(&screenSettings, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
            fullscreen = FALSE;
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
    // Turns the client size into the outer size; a WS_POPUP window has no frame, so full screen
    // keeps 640 by 480.
    AdjustWindowRectEx(&windowRect, dwStyle, FALSE, dwExStyle);
    if (!(hWnd = CreateWindowEx(dwExStyle, "FontText", title, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                                windowRect.right - windowRect.left, windowRect.bottom - windowRect.top, NULL, NULL,
                                hInstance, NULL)))
    {
        DropGLWindow();
        return FALSE;
    }
    // Being static, this is filled on the first call only and keeps that call's bits. The 16 after
    // the zeros is the depth buffer's size, which the depth test in SetUpGL relies on.
    static PIXELFORMATDESCRIPTOR pfd = {
        sizeof(PIXELFORMATDESCRIPTOR), 1, PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
        PFD_TYPE_RGBA, (BYTE)bits, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, PFD_MAIN_PLANE, 0, 0, 0, 0};
    // Runs left to right and stops at the first failure, leaving later handles NULL so that
    // DropGLWindow skips them.
    if (!(hDC = GetDC(hWnd)) || !(pixelFormat = ChoosePixelFormat(hDC, &pfd)) ||
        !SetPixelFormat(hDC, pixelFormat, &pfd) || !(hRC = wglCreateContext(hDC)) || !wglMakeCurrent(hDC, hRC))
    {
        DropGLWindow();
        MessageBox(NULL, "No OpenGL for this window.", "Font text", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetFocus(hWnd);
    SizeGLScene(width, height);
    return SetUpGL();
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg)
    {
    case WM_ACTIVATE:
        // The high word tells whether the window is minimised; a visible window in the background
        // stays active.
        active = !HIWORD(wParam);
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam)
        {
        // Answering these without DefWindowProc keeps the screen saver and monitor power saving
        // from starting; other system commands go on to it.
        case SC_SCREENSAVE:
        case SC_MONITORPOWER:
            return 0;
        }
        break;
    case WM_CLOSE:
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
        fullscreen = FALSE;
    // The global flag goes in as the wish, and MakeGLWindow writes back the mode it really got.
    if (!MakeGLWindow("Font text", 640, 480, 16, fullscreen))
        return 0;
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
        else
        {
            // DrawScene runs before the key test, so on Esc a last frame may be drawn but is not
            // shown. Esc also works while the window is inactive.
            if ((active && !DrawScene()) || keys[VK_ESCAPE])
                done = TRUE;
            else
                SwapBuffers(hDC);
        }
    }
    DropGLWindow();
    return (msg.wParam);
}
