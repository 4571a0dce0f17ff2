// kx11: a BMP picture as the texture of a solid of GLU quadrics (an open tube
// lined by a thinner untextured one, closed at one end by a disk), lit by four
// switchable lights whose colour the light-colour panel sets. The mouse button
// held while dragging zooms, pans or turns the whole scene, lights included.
#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include "frame/bitmap_font.h"
#include "frame/file_chooser.h"
#include "frame/frame.h"
#include "viewers/light_panel.h"
#include "viewers/image_program.h"
#include "readers/bitmap_reader.h"
#include "viewers/navigation.h"

const char ProgramName[] = "KX11";
const ProgramRowRecord ProgramRow = {100, 10, MAIN_WINDOW_STYLE, TRUE, NULL};
WindowSizeRecord WindowSize = {700, 600};
ViewBoxRecord ViewBox = {-100, 100, -64, 64, -100, 100};
ViewSettingsRecord ViewSettings = {1.0, FALSE};
ColourLevelsRecord ColourLevels = {{50, 50, 90}};

static FileChooserRecord bmpChooser = {FILE_KIND_BMP, "KX11.bmp", bitmapPath, {}, {}, {}, {}};

// The lights of kx10 with red at the panel's start level 50.
static LightSetup lightTable[FOUR_LIGHTS] = {
    {{-100, 100, -100, 0}, {0.5f, 0.5f, 0.9f, 1}, {0.4f, 0.4f, 0.72f, 1}, {0.2f, 0.2f, 0.36f, 1}},
    {{100, 100, -100, 0}, {0.5f, 0.5f, 0.9f, 1}, {0.4f, 0.4f, 0.72f, 1}, {0.2f, 0.2f, 0.36f, 1}},
    {{-100, -100, -100, 0}, {0.5f, 0.5f, 0.9f, 1}, {0.4f, 0.4f, 0.72f, 1}, {0.2f, 0.2f, 0.36f, 1}},
    {{100, -100, -100, 0}, {0.5f, 0.5f, 0.9f, 1}, {0.4f, 0.4f, 0.72f, 1}, {0.2f, 0.2f, 0.36f, 1}},
};

// Created after the panel's six buttons and the light switches; (460, 10) and
// (580, 10) stay empty.
static const ControlRow CONTROLS[] = {
    {"button", "BMP-Datei", 0, 460, 50, 100, 30, ID_CHOOSE_BMP},
    {"button", "Exit", 0, 580, 50, 100, 30, ID_EXIT},
};
const int CONTROL_COUNT = sizeof CONTROLS / sizeof CONTROLS[0];
static HWND panelButtons[PANEL_BUTTON_COUNT];
static HWND lightSwitches[FOUR_LIGHTS];
static HWND controls[CONTROL_COUNT];
static BitmapFont* font;

// The solid's three quadric objects; one that could not be made is left out.
static GLUquadric* outerTube;
static GLUquadric* innerTube;
static GLUquadric* baseDisk;

static void OnCreate(HWND window) {
    SetUpFileChooser(&bmpChooser, window);
    OpenInfoLog("KX11.inf");
    CreateGlContext(window);
    font = CreateBitmapFont(FrameState.dc, "Courier", 20, 700, 0);
    outerTube = gluNewQuadric();
    innerTube = gluNewQuadric();
    baseDisk = gluNewQuadric();
    LoadPicture(window);
    SetViewport(WindowSize.width, WindowSize.height);
    ViewState.mouseX = WindowSize.width / 2;
    CreateControls(window, PANEL_BUTTONS, PANEL_BUTTON_COUNT, panelButtons);
    CreateControls(window, LIGHT_SWITCHES, FOUR_LIGHTS, lightSwitches);
    CreateControls(window, CONTROLS, CONTROL_COUNT, controls);
}

static void SetQuadricStyle(GLUquadric* quadric, GLboolean textured) {
    if (!quadric) return;
    gluQuadricDrawStyle(quadric, GLU_FILL);
    gluQuadricNormals(quadric, GLU_FLAT);
    gluQuadricTexture(quadric, textured);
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
    SetQuadricStyle(outerTube, GL_TRUE);
    SetQuadricStyle(innerTube, GL_FALSE);
    SetQuadricStyle(baseDisk, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    // The lights are placed under the view transform: they turn with the solid.
    ApplyNavigation();
    ApplyLights(lightTable, FOUR_LIGHTS, lightOn);
    if (outerTube) gluCylinder(outerTube, 40, 40, 80, 60, 1);
    if (innerTube) gluCylinder(innerTube, 39.8, 39.8, 80, 60, 1);
    if (baseDisk) gluDisk(baseDisk, 0, 40, 60, 10);
    PresentFrame(window);
}

static LRESULT OnCommand(HWND window, int id) {
    if (OnLightSwitch(window, id) || OnPanelCommand(window, id, lightTable)) return 0;
    switch (id) {
    case ID_EXIT: QuitProgram(); return 0;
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
