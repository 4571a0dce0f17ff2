// kx1: the first OpenGL window. A yellow rectangle over the middle half of a cyan
// client area, following every change of the window's size.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"

const char ProgramName[] = "KX1";
const ProgramRowRecord ProgramRow = {100, 100, MAIN_WINDOW_STYLE, FALSE, NULL};
WindowSizeRecord WindowSize = {700, 500};

static void DrawPicture() {
    glClearColor(0.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1.0f, 1.0f, 0.0f);
    glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateGlContext(window);
        glViewport(0, 0, WindowSize.width, WindowSize.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        return 0;
    case WM_SIZE:
        WindowSize.width = LOWORD(lParam);
        WindowSize.height = HIWORD(lParam);
        glViewport(0, 0, WindowSize.width, WindowSize.height);
        // Multiplied onto the projection once more: it only negates z, which a
        // figure in the plane z = 0 does not notice.
        glOrtho(-1, 1, -1, 1, -1, 1);
        return 0;
    case WM_PAINT:
        DrawPicture();
        PresentFrame(window);
        return 0;
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
