// kx6: viewer of the finite-element mesh in q47i1.txt, unlit, drawn from the
// prepared triangle list with vertex arrays in one of three graphics modes:
// black edges over orange faces, edges only, faces only.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"
#include "readers/fe_mesh.h"
#include "viewers/navigation.h"

const char ProgramName[] = "KX6";
const ProgramRowRecord ProgramRow = {100, 10, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {700, 600};
// top and bottom follow the aspect ratio of the drawing area (SetViewport).
ViewBoxRecord ViewBox = {-50, 50, -50, 50, -100, 100};
ViewSettingsRecord ViewSettings = {0.5, TRUE};

const int ID_EXIT = 100;
const int ID_GRAPHICS_MODE = 110;

// 1: edges over faces, 2: edges only, 3: faces only.
static int graphicsMode = 1;
static const char* const GRAPHICS_MODE_TEXTS[3] = {"Grafikmode 1", "Grafikmode 2", "Grafikmode 3"};

// Created after the mode buttons, in this order.
static const ControlRow BUTTONS[] = {
    {"button", "Grafikmode 1", 0, 320, 40, 120, 30, ID_GRAPHICS_MODE},
    {"button", "Exit", 0, 470, 40, 80, 30, ID_EXIT},
};
static HWND buttons[2];
static HWND& graphicsModeButton = buttons[0];

static void CreateButtons(HWND window) {
    CreateModeButtons(window);
    CreateControls(window, BUTTONS, 2, buttons);
}

static void OnCreate(HWND window) {
    CreateGlContext(window);
    SetViewport(WindowSize.width, WindowSize.height);
    ViewState.mouseX = WindowSize.width / 2;
    ReadFeMesh();
    CreateButtons(window);
}

static void DrawMesh() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_DOUBLE, 0, FeMesh.triangleCoords);
    GLsizei vertices = FeMesh.triangleCoordCount / 3;
    if (graphicsMode == 1 || graphicsMode == 2) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glColor3d(0, 0, 0);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
    }
    if (graphicsMode == 1 || graphicsMode == 3) {
        // Pushed back in depth, so the edges drawn first pass where they lie on a face.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 0.0f);
        glColor3d(1, 0.5, 0);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

static void OnPaint(HWND window) {
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3d(0, 0, 1);
    DrawViewFrame();
    ApplyNavigation();
    glEnable(GL_DEPTH_TEST);
    DrawMesh();
    PresentFrame(window);
}

static LRESULT OnGraphicsModeCommand() {
    graphicsMode = graphicsMode % 3 + 1;
    SetWindowTextA(graphicsModeButton, GRAPHICS_MODE_TEXTS[graphicsMode - 1]);
    InvalidateRect(FrameState.mainWindow, NULL, TRUE);
    return 0;
}

static LRESULT OnCommand(int id) {
    switch (id) {
    case ID_EXIT: QuitProgram(); return 0;
    case ID_GRAPHICS_MODE: return OnGraphicsModeCommand();
    case ID_MODE_ZOOM:
    case ID_MODE_PAN:
    case ID_MODE_ROTATE: return OnModeCommand(id);
    default: return 0;
    }
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_COMMAND: return OnCommand(LOWORD(wParam));
    case WM_SIZE: return OnViewerSize(lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, wParam, lParam);
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
