// kx10: an ASCII STL model with a BMP picture laid onto every facet as a
// texture, lit by four switchable lights whose colour the light-colour panel
// sets. The mouse button held while dragging zooms (left), pans (middle) or
// turns (right) the model or, after "Bewege Licht", the lights.
#include <windows.h>
#include <GL/gl.h>

#include "frame/bitmap_font.h"
#include "frame/file_chooser.h"
#include "frame/frame.h"
#include "viewers/light_panel.h"
#include "viewers/image_program.h"
#include "readers/bitmap_reader.h"
#include "readers/stl_model.h"
#include "viewers/lights.h"
#include "viewers/navigation.h"

const char ProgramName[] = "KX10";
const ProgramRowRecord ProgramRow = {100, 10, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {700, 600};
ViewBoxRecord ViewBox = {-100, 100, -64, 64, -100, 100};
ViewSettingsRecord ViewSettings = {1.0, FALSE};
ColourLevelsRecord ColourLevels = {{0, 50, 90}};

char stlPath[CHOOSER_PATH_LENGTH] = "kx10.stl";
static FileChooserRecord stlChooser = {FILE_KIND_STL, "kx10.stl", stlPath, {}, {}, {}, {}};
static FileChooserRecord bmpChooser = {FILE_KIND_BMP, "kx10.bmp", bitmapPath, {}, {}, {}, {}};

// Four lights alike from the four front corners; their colours follow the panel.
static LightSetup lightTable[FOUR_LIGHTS] = {
    {{-100, 100, -100, 0}, {0, 0.5f, 0.9f, 1}, {0, 0.4f, 0.72f, 1}, {0, 0.2f, 0.36f, 1}},
    {{100, 100, -100, 0}, {0, 0.5f, 0.9f, 1}, {0, 0.4f, 0.72f, 1}, {0, 0.2f, 0.36f, 1}},
    {{-100, -100, -100, 0}, {0, 0.5f, 0.9f, 1}, {0, 0.4f, 0.72f, 1}, {0, 0.2f, 0.36f, 1}},
    {{100, -100, -100, 0}, {0, 0.5f, 0.9f, 1}, {0, 0.4f, 0.72f, 1}, {0, 0.2f, 0.36f, 1}},
};

// Created after the panel's six buttons and the light switches, in this order.
static const ControlRow CONTROLS[] = {
    {"button", "STL-Datei", 0, 460, 10, 100, 30, ID_CHOOSE_STL},
    {"button", "BMP-Datei", 0, 460, 50, 100, 30, ID_CHOOSE_BMP},
    {"button", "Bewege Teil ", 0, 580, 10, 100, 30, ID_MOVE_SWITCH},
    {"button", "Exit", 0, 580, 50, 100, 30, ID_EXIT},
};
const int CONTROL_COUNT = sizeof CONTROLS / sizeof CONTROLS[0];
static HWND panelButtons[PANEL_BUTTON_COUNT];
static HWND lightSwitches[FOUR_LIGHTS];
static HWND controls[CONTROL_COUNT];
static BitmapFont* font;

static void OnCreate(HWND window) {
    SetUpFileChooser(&stlChooser, window);
    SetUpFileChooser(&bmpChooser, window);
    OpenInfoLog("kx10.inf");
    CreateGlContext(window);
    font = CreateBitmapFont(FrameState.dc, "Courier", 20, 700, 0);
    LoadPicture(window);
    ReadStlModel(stlPath, "Kann STL-Datei nicht oeffnen - Stop", "KX10");
    NormaliseModel();
    SetViewport(WindowSize.width, WindowSize.height);
    ViewState.mouseX = WindowSize.width / 2;
    CreateControls(window, PANEL_BUTTONS, PANEL_BUTTON_COUNT, panelButtons);
    CreateControls(window, LIGHT_SWITCHES, FOUR_LIGHTS, lightSwitches);
    CreateControls(window, CONTROLS, CONTROL_COUNT, controls);
}

// Every facet carries the lower-left half of the picture: its three vertices take
// the texture corners (0, 0), (1, 0) and (0, 1) in their order.
static void DrawTexturedModel() {
    static const double CORNERS[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (int f = 1; f <= StlModel.facetCount; ++f) {
        glBegin(GL_TRIANGLES);
        glNormal3d(StlModel.normalX[f], StlModel.normalY[f], StlModel.normalZ[f]);
        for (int corner = 0; corner < 3; ++corner) {
            int k = 3 * f - 2 + corner;
            glTexCoord2d(CORNERS[corner][0], CORNERS[corner][1]);
            glVertex3d(StlModel.viewX[k], StlModel.viewY[k], StlModel.viewZ[k]);
        }
        glEnd();
    }
}

static void OnPaint(HWND window) {
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    DrawPanel(font, lightTable[0]);
    UploadPictureTexture();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    PlaceLightsAndModel(lightTable, FOUR_LIGHTS, lightOn);
    DrawTexturedModel();
    PresentFrame(window);
}

static LRESULT OnCommand(HWND window, int id) {
    if (OnLightSwitch(window, id) || OnPanelCommand(window, id, lightTable)) return 0;
    switch (id) {
    case ID_EXIT: QuitProgram(); return 0;
    case ID_MOVE_SWITCH: return OnMoveCommand(FindControl(CONTROLS, controls, CONTROL_COUNT, ID_MOVE_SWITCH));
    case ID_CHOOSE_STL: OnChooseModel(window, &stlChooser, stlPath); return 0;
    case ID_CHOOSE_BMP: OnChoosePicture(window, &bmpChooser); return 0;
    default: return 0;
    }
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_COMMAND: return OnCommand(window, LOWORD(wParam));
    case WM_SIZE: return OnSize(lParam);
    case WM_MOUSEMOVE: return OnMouseButtonsMove(window, wParam, lParam);
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
