// kx4a, kx4b, kx4c: push buttons and a static text beside the OpenGL viewport,
// and a five-pointed star drawn from vertex coordinates. The three programs are
// built from this one source and differ only in how the star's vertices reach
// OpenGL (KX4_VARIANT_A, KX4_VARIANT_B or KX4_VARIANT_C):
//   a: a table of the arms' 15 vertices, glVertex2fv on each; the centre literally
//   b: every vertex as literal glVertex2f calls
//   c: one table of all 20 vertices as a vertex array, glDrawArrays
#include <windows.h>
#include <GL/gl.h>

#include "frame/control_rows.h"
#include "frame/frame.h"

#if !defined(KX4_VARIANT_A) && !defined(KX4_VARIANT_B) && !defined(KX4_VARIANT_C)
#error "build kx4 with KX4_VARIANT_A, KX4_VARIANT_B or KX4_VARIANT_C"
#endif

const char ProgramName[] = "KX4";
const ProgramRowRecord ProgramRow = {100, 100, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {500, 500};

// Command identifiers of the buttons.
const int ID_EXIT = 100;
const int ID_INFO = 110;
const int ID_GUESS_WHO = 120;

// Width of the control strips along the top and the right edge.
const int STRIP = 100;
// The left edge of the button in the right strip, from the client area's right
// edge once the window has its size (from the outer width before).
const int RIGHT_BUTTON_OFFSET = 90;
const int RIGHT_BUTTON_FIRST_OFFSET = STRIP;

static int fullStar = 0;   // 0: the red arms; 1: the solid blue star
static HWND guessButton;

// The star in its own coordinates: a 27 x 27 box, x to the right, y downwards.
#if defined(KX4_VARIANT_A)
static const GLfloat armVertices[15][2] = {
    {9.0f, 16.0f},  {2.8f, 10.8f},  {10.8f, 10.8f},   // left arm
    {10.8f, 10.8f}, {13.5f, 3.5f},  {15.8f, 10.8f},   // top arm
    {15.8f, 10.8f}, {24.1f, 10.8f}, {17.4f, 16.0f},   // right arm
    {17.4f, 16.0f}, {19.5f, 23.2f}, {13.5f, 19.0f},   // lower right arm
    {13.5f, 19.0f}, {6.6f, 23.2f},  {9.0f, 16.0f},    // lower left arm
};
#elif defined(KX4_VARIANT_C)
static const GLfloat starVertices[20][2] = {
    {9.0f, 16.0f},  {2.8f, 10.8f},  {10.8f, 10.8f},   // left arm
    {10.8f, 10.8f}, {13.5f, 3.5f},  {15.8f, 10.8f},   // top arm
    {15.8f, 10.8f}, {24.1f, 10.8f}, {17.4f, 16.0f},   // right arm
    {17.4f, 16.0f}, {19.5f, 23.2f}, {13.5f, 19.0f},   // lower right arm
    {13.5f, 19.0f}, {6.6f, 23.2f},  {9.0f, 16.0f},    // lower left arm
    {10.8f, 10.8f}, {15.8f, 10.8f}, {17.4f, 16.0f},   // centre pentagon,
    {13.5f, 19.0f}, {9.0f, 16.0f},                    // its corners in order
};
#endif

static void CreateKx4Controls(HWND window) {
    const ControlRow controls[] = {
        {"static", "Jetzt ist Schluss mit lustig", 0, 50, 10, 200, 20, 0},
        {"button", "Info", 0, 50, 50, 80, 30, ID_INFO},
        {"button", "Exit", 0, 150, 50, 80, 30, ID_EXIT},
        // WindowSize still holds the outer size here: (400, 250) until the first WM_SIZE.
        {"button", "Guess who", 0, WindowSize.width - RIGHT_BUTTON_FIRST_OFFSET, WindowSize.height / 2, 80, 30,
         ID_GUESS_WHO},
    };
    const int count = sizeof controls / sizeof controls[0];
    HWND handles[count];
    CreateControls(window, controls, count, handles);
    guessButton = FindControl(controls, handles, count, ID_GUESS_WHO);
}

// The viewport is the lower-left part of the client area, beside the strips. A
// client area narrower or lower than the strips gives a negative size, which
// OpenGL refuses (GL_INVALID_VALUE): the last valid viewport stays.
static void ResetViewport() {
    glViewport(0, 0, WindowSize.width - STRIP, WindowSize.height - STRIP);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

static void DrawFrame() {
    glBegin(GL_LINE_STRIP);
    glVertex2f(-0.98f, 0.98f);
    glVertex2f(0.98f, 0.98f);
    glVertex2f(0.98f, -0.98f);
    glVertex2f(-0.98f, -0.98f);
    glVertex2f(-0.98f, 0.98f);
    glEnd();
}

static void DrawStar() {
#if defined(KX4_VARIANT_A)
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 15; ++i) glVertex2fv(armVertices[i]);
    glEnd();
#elif defined(KX4_VARIANT_B)
    glBegin(GL_TRIANGLES);
    glVertex2f(9.0f, 16.0f);
    glVertex2f(2.8f, 10.8f);
    glVertex2f(10.8f, 10.8f);
    glVertex2f(10.8f, 10.8f);
    glVertex2f(13.5f, 3.5f);
    glVertex2f(15.8f, 10.8f);
    glVertex2f(15.8f, 10.8f);
    glVertex2f(24.1f, 10.8f);
    glVertex2f(17.4f, 16.0f);
    glVertex2f(17.4f, 16.0f);
    glVertex2f(19.5f, 23.2f);
    glVertex2f(13.5f, 19.0f);
    glVertex2f(13.5f, 19.0f);
    glVertex2f(6.6f, 23.2f);
    glVertex2f(9.0f, 16.0f);
    glEnd();
#else
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, starVertices);
    glDrawArrays(GL_TRIANGLES, 0, 15);
#endif

    if (fullStar) {
#if defined(KX4_VARIANT_C)
        glDrawArrays(GL_POLYGON, 15, 5);
#else
        glBegin(GL_POLYGON);
        glVertex2f(10.8f, 10.8f);
        glVertex2f(15.8f, 10.8f);
        glVertex2f(17.4f, 16.0f);
        glVertex2f(13.5f, 19.0f);
        glVertex2f(9.0f, 16.0f);
        glEnd();
#endif
    }
#if defined(KX4_VARIANT_C)
    glDisableClientState(GL_VERTEX_ARRAY);
#endif
}

static void DrawPicture() {
    ResetViewport();
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.0f, 0.0f, 0.0f);
    glOrtho(-1, 1, -1, 1, -1, 1);
    DrawFrame();
    glOrtho(0, 27, 27, 0, -1, 1);   // the star's box, y downwards
    if (fullStar)
        glColor3f(0.0f, 0.0f, 1.0f);
    else
        glColor3f(1.0f, 0.0f, 0.0f);
    DrawStar();
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateGlContext(window);
        CreateKx4Controls(window);
        return 0;
    case WM_SIZE:
        WindowSize.width = LOWORD(lParam);
        WindowSize.height = HIWORD(lParam);
        SetWindowPos(guessButton, NULL, WindowSize.width - RIGHT_BUTTON_OFFSET, WindowSize.height / 2, 80, 30,
                     SWP_SHOWWINDOW);
        ResetViewport();
        return 0;
    case WM_PAINT:
        DrawPicture();
        PresentFrame(window);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ID_EXIT: ConfirmQuit(); break;
        case ID_INFO: ShowProgramInfo(); break;
        case ID_GUESS_WHO:
            fullStar = fullStar ? 0 : 1;
            InvalidateRect(window, NULL, TRUE);
            break;
        }
        return 0;
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
