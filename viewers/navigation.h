// Mouse navigation shared by the viewers: the drawing viewport below a 100-pixel
// control strip, the orthographic view box, the three mode radio buttons, and the
// zoom, pan and rotate values computed from where the pointer was last dragged.
#pragma once

#include <windows.h>

#include "frame/control_rows.h"

const int MODE_ZOOM = 1;
const int MODE_PAN = 2;
const int MODE_ROTATE = 3;

// Height of the strip at the top of the client area that holds the buttons.
const int CONTROL_STRIP_HEIGHT = 100;

// Command identifiers of the mode radio buttons "Zoomen", "Schieben", "Rotieren".
const int ID_MODE_ZOOM = 200;
const int ID_MODE_PAN = 210;
const int ID_MODE_ROTATE = 220;

struct ViewStateRecord {
    int mode;                // MODE_ZOOM, MODE_PAN or MODE_ROTATE
    double mouseX, mouseY;   // pointer of the last move with the left button held
    double scale;
    double shiftX, shiftY;   // view-box units, applied after the scale
    double rotationY;        // degrees about the y axis
    double rotationX;        // degrees about the x axis
    int viewportWidth, viewportHeight;
};
extern ViewStateRecord ViewState;

// Parameters of the orthographic projection, in glOrtho's order. Defined by each
// program with its box. (The depth planes are not called near and far: the
// Windows headers define those two words away.)
struct ViewBoxRecord {
    double left, right, bottom, top, zNear, zFar;
};
extern ViewBoxRecord ViewBox;

// The program's navigation settings, defined by each program.
struct ViewSettingsRecord {
    double zoomFactor;       // multiplies the zoom scale (1 in kx7, 0.5 in kx6)
    BOOL boxFollowsAspect;   // top = right * height / width whenever the viewport is set (kx6)
};
extern ViewSettingsRecord ViewSettings;

// Stores the drawing viewport below the strip and sets the GL viewport and
// projection. A size that leaves no drawing area (zero width, or a client area
// not higher than the strip, as when minimised) changes nothing: the last usable
// viewport, projection and navigation values stay until the size is usable again.
void SetViewport(int width, int height);
// Stores the viewport size and recomputes a box that follows the aspect ratio;
// FALSE (and nothing stored) when the size leaves no drawing area.
BOOL StoreViewport(int width, int height);

// The three mode radio buttons "Zoomen", "Schieben", "Rotieren" in the strip,
// "Zoomen" checked.
void CreateModeButtons(HWND window);
LRESULT OnModeCommand(int id);
LRESULT OnMouseMove(HWND window, WPARAM keyState, LPARAM position);
// WM_SIZE: stores the client size in WindowSize and sets the viewport from it.
LRESULT OnViewerSize(LPARAM size);

// The value of the current mode from the stored pointer position.
void UpdateNavigation();
void ApplyViewTransform(double scale, double shiftX, double shiftY, double rotationY, double rotationX);
void ApplyNavigation();
void DrawViewFrame();
