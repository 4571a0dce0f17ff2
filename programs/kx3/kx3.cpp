// kx3: a flag of three bands (black, red, yellow) on the whole screen, turned
// about the vertical axis by 30 degrees at every paint; a 500 ms timer asks for
// the paints. Esc ends it, like closing the window; other keys do nothing.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"

const char ProgramName[] = "KX3";
// A caption-less popup at the screen's corner; the frame fills WindowSize from
// the screen before it creates the window.
const ProgramRowRecord ProgramRow = {0, 0, POPUP_WINDOW_STYLE, FALSE, NULL};
WindowSizeRecord WindowSize = {0, 0};

const UINT_PTR REDRAW_TIMER = 1;
const UINT REDRAW_INTERVAL = 500;   // milliseconds

// The borders between the bands: 0.333, not a third.
const GLfloat BAND_BORDER = 0.333f;

static void DrawPicture() {
    // The turn is kept nowhere else: it adds up in the model-view matrix.
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.0f, 0.0f, 0.0f);
    glRectf(-1.0f, 1.0f, 1.0f, BAND_BORDER);
    glColor3f(1.0f, 0.0f, 0.0f);
    glRectf(-1.0f, BAND_BORDER, 1.0f, -BAND_BORDER);
    glColor3f(1.0f, 1.0f, 0.0f);
    glRectf(-1.0f, -BAND_BORDER, 1.0f, -1.0f);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateGlContext(window);
        glViewport(0, 0, WindowSize.width, WindowSize.height);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        SetTimer(window, REDRAW_TIMER, REDRAW_INTERVAL, NULL);
        return 0;
    case WM_PAINT:
        DrawPicture();
        PresentFrame(window);
        return 0;
    case WM_TIMER:
        if (wParam == REDRAW_TIMER) InvalidateRect(window, NULL, TRUE);
        return 0;
    case WM_KEYDOWN:
        // Every other key is swallowed.
        if (wParam == VK_ESCAPE) QuitProgram();
        return 0;
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
