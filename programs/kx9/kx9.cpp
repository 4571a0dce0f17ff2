// kx9: an ASCII STL model lit by four switchable blue lights in front of a BMP
// picture that fills the drawing area. "STL-Datei" and "BMP-Datei" pick new
// files in the open-file dialog; the left mouse button zooms, pans or turns in
// the mode of the radio buttons, moving the model or the lights.
#include <windows.h>
#include <GL/gl.h>

#include "frame/file_chooser.h"
#include "frame/frame.h"
#include "viewers/image_program.h"
#include "readers/bitmap_reader.h"
#include "readers/stl_model.h"
#include "viewers/lights.h"
#include "viewers/navigation.h"
#include "viewers/stl_view.h"

const char ProgramName[] = "KX9";
const ProgramRowRecord ProgramRow = {100, 10, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {700, 600};
ViewBoxRecord ViewBox = {-100, 100, -64, 64, -100, 100};
ViewSettingsRecord ViewSettings = {1.0, FALSE};

char stlPath[CHOOSER_PATH_LENGTH] = "kx9.stl";
static FileChooserRecord stlChooser = {FILE_KIND_STL, "kx9.stl", stlPath, {}, {}, {}, {}};
static FileChooserRecord bmpChooser = {FILE_KIND_BMP, "kx9.bmp", bitmapPath, {}, {}, {}, {}};

// Four lights of the same blue from the four front corners.
static const LightSetup LIGHT_TABLE[FOUR_LIGHTS] = {
    {{-100, 100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
    {{100, 100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
    {{-100, -100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
    {{100, -100, -100, 0}, {0, 0.45f, 0.9f, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.2f, 0.4f, 1}},
};

// The mode buttons, created first, then the light switches, then these.
static const ControlRow MODE_BUTTONS[] = {
    {"button", "Zoomen", BS_RADIOBUTTON, 20, 10, 80, 30, ID_MODE_ZOOM},
    {"button", "Schieben", BS_RADIOBUTTON, 20, 50, 80, 30, ID_MODE_PAN},
    {"button", "Rotieren", BS_RADIOBUTTON, 120, 30, 80, 30, ID_MODE_ROTATE},
};
const int MODE_BUTTON_COUNT = 3;
static const ControlRow CONTROLS[] = {
    {"button", "STL-Datei", 0, 460, 10, 100, 30, ID_CHOOSE_STL},
    {"button", "BMP-Datei", 0, 460, 50, 100, 30, ID_CHOOSE_BMP},
    {"button", "Bewege Teil ", 0, 580, 10, 100, 30, ID_MOVE_SWITCH},
    {"button", "Exit", 0, 580, 50, 100, 30, ID_EXIT},
};
const int CONTROL_COUNT = sizeof CONTROLS / sizeof CONTROLS[0];
static HWND modeButtons[MODE_BUTTON_COUNT];
static HWND lightSwitches[FOUR_LIGHTS];
static HWND controls[CONTROL_COUNT];

static HWND ControlWithId(int id) { return FindControl(CONTROLS, controls, CONTROL_COUNT, id); }

static void OnCreate(HWND window) {
    SetUpFileChooser(&stlChooser, window);
    SetUpFileChooser(&bmpChooser, window);
    OpenInfoLog("kx9.inf");
    CreateGlContext(window);
    LoadPicture(window);
    ReadStlModel(stlPath, "Kann STL-Datei nicht oeffnen - Stop", "KX9");
    NormaliseModel();
    SetViewport(WindowSize.width, WindowSize.height);
    ViewState.mouseX = WindowSize.width / 2;
    CreateControls(window, MODE_BUTTONS, MODE_BUTTON_COUNT, modeButtons);
    SendMessageA(modeButtons[0], BM_SETCHECK, BST_CHECKED, 0);
    CreateControls(window, LIGHT_SWITCHES, FOUR_LIGHTS, lightSwitches);
    CreateControls(window, CONTROLS, CONTROL_COUNT, controls);
}

static void OnPaint(HWND window) {
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    PlaceLightsAndModel(LIGHT_TABLE, FOUR_LIGHTS, lightOn);
    DrawModel();

    // The picture behind the model: drawn last, at the far end of the depth range,
    // it covers only what the model left at the cleared depth.
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glRasterPos3d(ViewBox.left, ViewBox.bottom, -98);
    if (image) {
        glPixelZoom(GLfloat(double(ViewState.viewportWidth) / BitmapImage.imageWidth),
                    GLfloat(double(ViewState.viewportHeight) / PictureHeight()));
        DrawPicture();
    }
    PresentFrame(window);
}

// The mode rule is the viewers'; the check marks are those of kx9's own buttons.
static LRESULT OnModeButton(int id) {
    OnModeCommand(id);
    for (int i = 0; i < MODE_BUTTON_COUNT; ++i)
        SendMessageA(modeButtons[i], BM_SETCHECK, ViewState.mode == i + 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    return 0;
}

static LRESULT OnCommand(HWND window, int id) {
    if (OnLightSwitch(window, id)) return 0;
    switch (id) {
    case ID_EXIT: QuitProgram(); return 0;
    case ID_MOVE_SWITCH: return OnMoveCommand(ControlWithId(ID_MOVE_SWITCH));
    case ID_CHOOSE_STL: OnChooseModel(window, &stlChooser, stlPath); return 0;
    case ID_CHOOSE_BMP: OnChoosePicture(window, &bmpChooser); return 0;
    case ID_MODE_ZOOM:
    case ID_MODE_PAN:
    case ID_MODE_ROTATE: return OnModeButton(id);
    default: return 0;
    }
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_COMMAND: return OnCommand(window, LOWORD(wParam));
    case WM_SIZE: return OnSize(lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, wParam, lParam);
    case WM_DESTROY: QuitProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
