// kx7a, kx7b, kx7c: viewers of the ASCII STL model kx7.stl, lit by three
// directional lights, zoomed, panned and turned with the left mouse button.
// One source; KX7_VARIANT ('a', 'b' or 'c') picks the variant:
//   a: coloured lights fixed to the viewer, no move switch, "Exit" at x 470,
//      the frame drawn after the lights are set;
//   b: three blue lights, the "Bewege Teil " / "Bewege Licht" switch, "Exit"
//      at x 600, the frame drawn before the lights;
//   c: as b with the coloured lights of a.
// The model capacity comes from STL_FACET_SLOTS / STL_VERTEX_SLOTS.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"
#include "readers/stl_model.h"
#include "viewers/lights.h"
#include "viewers/navigation.h"
#include "viewers/stl_view.h"

#ifndef KX7_VARIANT
#error "KX7_VARIANT must be 'a', 'b' or 'c'"
#endif
#define HAS_MOVE_SWITCH (KX7_VARIANT != 'a')

const char ProgramName[] = "KX7";
const ProgramRowRecord ProgramRow = {100, 10, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {700, 600};
ViewBoxRecord ViewBox = {-100, 100, -64, 64, -100, 100};
ViewSettingsRecord ViewSettings = {1.0, FALSE};

#if KX7_VARIANT == 'b'
// Three lights of the same blue, from three directions.
static const LightSetup LIGHT_TABLE[3] = {
    {{-100, 100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
    {{100, -100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
    {{0, 0, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
};
#else
// Orange, yellow-green and blue.
static const LightSetup LIGHT_TABLE[3] = {
    {{-100, 100, -100, 0}, {0.9f, 0.45f, 0, 1}, {0.6f, 0.3f, 0, 1}, {0.3f, 0.15f, 0, 1}},
    {{100, 100, -100, 0}, {0.6f, 0.9f, 0, 1}, {0.4f, 0.6f, 0, 1}, {0.1f, 0.3f, 0, 1}},
    {{-100, -100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
};
#endif

const int ID_EXIT = 100;

// Created after the mode buttons, in this order.
static const ControlRow BUTTONS[] = {
    {"button", "Lichter 0+1+2", 0, 320, 40, 120, 30, ID_LIGHT_CYCLE},
#if HAS_MOVE_SWITCH
    {"button", "Bewege Teil ", 0, 460, 40, 120, 30, ID_MOVE_SWITCH},
    {"button", "Exit", 0, 600, 40, 80, 30, ID_EXIT},
#else
    {"button", "Exit", 0, 470, 40, 80, 30, ID_EXIT},
#endif
};
const int BUTTON_COUNT = sizeof BUTTONS / sizeof BUTTONS[0];
static HWND buttons[BUTTON_COUNT];

static HWND ButtonWithId(int id) {
    for (int i = 0; i < BUTTON_COUNT; ++i)
        if (BUTTONS[i].id == id) return buttons[i];
    return NULL;
}

static void CreateButtons(HWND window) {
    CreateModeButtons(window);
    CreateControls(window, BUTTONS, BUTTON_COUNT, buttons);
}

static void OnCreate(HWND window) {
    CreateGlContext(window);
    ReadStlModel("kx7.stl", "Kann KX7.STL nicht oeffnen - Stop", "KX7");
    NormaliseModel();
    SetViewport(WindowSize.width, WindowSize.height);
    ViewState.mouseX = WindowSize.width / 2;
    CreateButtons(window);
}

static void OnPaint(HWND window) {
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
#if HAS_MOVE_SWITCH
    DrawViewFrame();
    PlaceLightsAndModel(LIGHT_TABLE, 3, SelectedLights());
#else
    ApplyLights(LIGHT_TABLE, 3, SelectedLights());   // at identity: the lights stay fixed to the viewer
    DrawViewFrame();
    ApplyNavigation();
#endif
    DrawModel();
    PresentFrame(window);
}

static LRESULT OnCommand(int id) {
    switch (id) {
    case ID_EXIT: QuitProgram(); return 0;
    case ID_LIGHT_CYCLE: return OnLightCommand(ButtonWithId(ID_LIGHT_CYCLE));
#if HAS_MOVE_SWITCH
    case ID_MOVE_SWITCH: return OnMoveCommand(ButtonWithId(ID_MOVE_SWITCH));
#endif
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
