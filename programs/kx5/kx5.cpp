// kx5: line widths, point sizes, line stipples and bitmap-font text. A blue
// star with a face in it inside a thin black frame, an orange italic value line
// below and a blue bold greeting above; "Linienart" switches the lines between
// solid and dashed, "Breite" between thin and thick, "Exit" ends the program.
#include <windows.h>
#include <GL/gl.h>
#include <stdio.h>

#include "frame/bitmap_font.h"
#include "frame/frame.h"

const char ProgramName[] = "KX5";
const ProgramRowRecord ProgramRow = {100, 100, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {500, 500};

enum Command { COMMAND_EXIT = 100, COMMAND_LINE_STYLE = 110, COMMAND_WIDTH = 120 };

// The strips along the top and right edges that hold the buttons.
const int STRIP = 100;
const int BUTTON_WIDTH = 80;
const int BUTTON_HEIGHT = 30;
// The left edge of the button in the right strip, from the client area's right
// edge once the window has its size (from the outer width before).
const int RIGHT_BUTTON_OFFSET = 90;
const int RIGHT_BUTTON_FIRST_OFFSET = STRIP;

static int lineStippleOn = 0;
static int wideLines = 0;
static BitmapFont* valueFont;
static BitmapFont* greetingFont;
static HWND exitButton;

// The figure, in a system with x to the right and y downwards, both 0 to 27.
struct FigurePoint {
    GLfloat x, y;
};
static const FigurePoint STAR[] = {{9, 16},        {2.8f, 10.8f}, {10.8f, 10.8f}, {13.5f, 3.5f}, {15.8f, 10.8f},
                                   {24.1f, 10.8f}, {17.4f, 16},   {19.5f, 23.2f}, {13.5f, 19},   {6.6f, 23.2f}};
static const FigurePoint EYES[] = {{11.8f, 13}, {14.8f, 13}};
static const FigurePoint NOSE[] = {{13.3f, 14}, {13.3f, 16}};
static const FigurePoint MOUTH[] = {{10.8f, 15.7f}, {11.8f, 16.5f}, {12.8f, 17},
                                    {13.8f, 17},    {14.8f, 16.5f}, {15.8f, 15.7f}};

static void DrawPrimitive(GLenum mode, const FigurePoint* points, int count) {
    glBegin(mode);
    for (int i = 0; i < count; ++i) glVertex2f(points[i].x, points[i].y);
    glEnd();
}
#define DRAW(mode, points) DrawPrimitive(mode, points, (int)(sizeof(points) / sizeof(points[0])))

static HWND CreateButton(HWND parent, const char* text, int x, int y, int id) {
    return CreateWindowExA(0, "button", text, WS_CHILD | WS_VISIBLE, x, y, BUTTON_WIDTH, BUTTON_HEIGHT, parent,
                           (HMENU)(INT_PTR)id, FrameState.instance, NULL);
}

static void SetDrawingArea() {
    glViewport(0, 0, WindowSize.width - STRIP, WindowSize.height - STRIP);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

static void DrawScene() {
    SetDrawingArea();
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);

    // The frame just inside the viewport's edges, in the style the last pass left.
    glOrtho(-1, 1, -1, 1, -1, 1);
    glBegin(GL_LINE_STRIP);
    glVertex2d(-0.98, 0.98);
    glVertex2d(0.98, 0.98);
    glVertex2d(0.98, -0.98);
    glVertex2d(-0.98, -0.98);
    glVertex2d(-0.98, 0.98);
    glEnd();

    glOrtho(0, 27, 27, 0, -1, 1);
    glColor3f(0, 0, 1);
    if (lineStippleOn) {
        glLineStipple(3, 0xBBBB);
        glEnable(GL_LINE_STIPPLE);
    } else {
        glDisable(GL_LINE_STIPPLE);
    }
    if (wideLines) {
        glLineWidth(3);
        glPointSize(10);
    } else {
        glLineWidth(1);
        glPointSize(5);
    }
    DRAW(GL_LINE_LOOP, STAR);
    DRAW(GL_POINTS, EYES);
    DRAW(GL_LINES, NOSE);
    DRAW(GL_LINE_STRIP, MOUTH);

    char value[64];
    snprintf(value, sizeof(value), "X= %lf", 3.14159265);
    glColor3f(1, 0.5f, 0);
    glRasterPos2d(9, 25);
    DrawBitmapText(valueFont, value);

    glColor3f(0, 0, 1);
    glRasterPos2d(10, 2);
    DrawBitmapText(greetingFont, "Hi Fans");
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateGlContext(window);
        valueFont = CreateBitmapFont(FrameState.dc, "Helvetica", 24, FW_DONTCARE, 1);
        greetingFont = CreateBitmapFont(FrameState.dc, "Courier", 20, FW_BOLD, 0);
        CreateButton(window, "Linienart", 50, 50, COMMAND_LINE_STYLE);
        CreateButton(window, "Breite", 150, 50, COMMAND_WIDTH);
        // Until the first WM_SIZE, WindowSize is the outer size.
        exitButton = CreateButton(window, "Exit", WindowSize.width - RIGHT_BUTTON_FIRST_OFFSET, WindowSize.height / 2,
                                  COMMAND_EXIT);
        return 0;
    case WM_SIZE:
        WindowSize.width = LOWORD(lParam);
        WindowSize.height = HIWORD(lParam);
        SetWindowPos(exitButton, NULL, WindowSize.width - RIGHT_BUTTON_OFFSET, WindowSize.height / 2, BUTTON_WIDTH,
                     BUTTON_HEIGHT, SWP_SHOWWINDOW);
        SetDrawingArea();
        return 0;
    case WM_PAINT:
        DrawScene();
        PresentFrame(window);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case COMMAND_EXIT: QuitProgram(); break;
        case COMMAND_LINE_STYLE:
            lineStippleOn = lineStippleOn ? 0 : 1;
            InvalidateRect(window, NULL, TRUE);
            break;
        case COMMAND_WIDTH:
            wideLines = wideLines ? 0 : 1;
            InvalidateRect(window, NULL, TRUE);
            break;
        }
        return 0;
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
