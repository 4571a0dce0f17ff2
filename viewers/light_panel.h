// What kx10 and kx11 add to the image programs: the light-colour panel (six
// buttons that lower and raise the red, green and blue share of all four lights,
// and three value lines in the drawing area) and navigation by the mouse button
// held while dragging (left zoom, middle pan, right rotate).
#pragma once

#include <windows.h>

#include "frame/bitmap_font.h"
#include "viewers/image_program.h"

// The panel's levels, each 0 ... 100: red, green, blue. Defined by each program
// with its start values.
struct ColourLevelsRecord {
    int level[3];
};
extern ColourLevelsRecord ColourLevels;

// The panel's buttons "Rot -" ... "Blau +", commands 150 ... 200.
const int PANEL_BUTTON_COUNT = 6;
extern const ControlRow PANEL_BUTTONS[PANEL_BUTTON_COUNT];

// Commands 150 ... 200: moves one level by one step within 0 ... 100, sets that
// colour of every light from it and repaints (also at a bound). FALSE for other ids.
BOOL OnPanelCommand(HWND window, int id, LightSetup table[FOUR_LIGHTS]);

// The frame around the drawing area in blue and the three value lines in orange,
// from light 0's specular colour; drawn with the model-view matrix at identity.
void DrawPanel(const BitmapFont* font, const LightSetup& light0);

// The navigation mode, chosen by the mouse button held: 300 zoom, 310 pan, 320 rotate.
const int MOUSE_ZOOM = 300;
const int MOUSE_PAN = 310;
const int MOUSE_ROTATE = 320;
extern int MouseMode;

// WM_MOUSEMOVE: each button held (left, then middle, then right) sets its mode,
// stores the pointer and repaints; the mode stays after the button is released.
LRESULT OnMouseButtonsMove(HWND window, WPARAM keyState, LPARAM position);
