// kx2: a menu bar, a 10 ms timer and a question before quitting. A small square
// circles the centre of an orange window, its colour slowly changing; every
// picture is drawn from the timer, so kx2 has no paint handler.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"
#include "programs/kx2/kx2_menu.h"

const char ProgramName[] = "KX2";
const ProgramRowRecord ProgramRow = {100, 100, MAIN_WINDOW_STYLE, TRUE, "KX2"};
WindowSizeRecord WindowSize = {700, 500};

const UINT_PTR ANIMATION_TIMER = 1;
const UINT ANIMATION_INTERVAL = 10;   // milliseconds

// The green part of the square's colour, in hundredths: 0..99.
static int greenStep = 0;

// The rotation is kept nowhere else: it adds up in the model-view matrix, 10
// degrees a tick, until the next WM_SIZE resets the matrix.
static void DrawNextFrame(HWND window) {
    glRotatef(10.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    greenStep = (greenStep + 1) % 100;
    glColor3f(0.8f, (float)(greenStep * 0.01), 0.8f);
    glRectf(0.4f, 0.4f, 0.6f, 0.6f);
    PresentFrame(window);
}

// Takes the place of QuitProgram: the timer goes too.
static void QuitKx2(HWND window) {
    DeleteGlContext();
    KillTimer(window, ANIMATION_TIMER);
    PostQuitMessage(0);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateGlContext(window);
        SetTimer(window, ANIMATION_TIMER, ANIMATION_INTERVAL, NULL);
        return 0;
    case WM_SIZE:
        WindowSize.width = LOWORD(lParam);
        WindowSize.height = HIWORD(lParam);
        glViewport(0, 0, WindowSize.width, WindowSize.height);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        return 0;
    case WM_TIMER:
        if (wParam == ANIMATION_TIMER) DrawNextFrame(window);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_BYE:
            // ConfirmQuit, but with kx2's own quit sequence on OK.
            if (MessageBoxA(NULL, "KX2 beenden ?", ProgramName, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) QuitKx2(window);
            break;
        case IDM_INFO: ShowProgramInfo(); break;
        }
        return 0;
    case WM_DESTROY: QuitKx2(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
