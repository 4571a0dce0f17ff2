// Light set-ups of the STL viewers: three directional lights and a front
// material, the button that cycles through six combinations of the lights, and
// the switch between moving the model and moving the lights.
#pragma once

#include <windows.h>

struct LightSetup {
    float position[4];   // w = 0: a directional light shining from (x, y, z)
    float specular[4];
    float diffuse[4];
    float ambient[4];
};

struct MaterialSetup {
    float ambientAndDiffuse[4];
    float specular[4];
    float shininess;
};

// The material of all kx7 variants, front faces only.
extern const MaterialSetup VIEWER_MATERIAL;

// Command identifiers of the light cycle and the move switch.
const int ID_LIGHT_CYCLE = 110;
const int ID_MOVE_SWITCH = 120;

// 1 ... 6: which lights are on; starts at 1, all three.
extern int lightSelection;

struct LightCombination {
    const char* text;   // the light button's face while this selection is in effect
    BOOL on[3];         // lights 0, 1, 2
};
// Indexed by lightSelection - 1.
extern const LightCombination LIGHT_COMBINATIONS[6];

// What the mouse navigation moves.
const int MovePart = 1;
const int MoveLight = 2;
extern int MoveMode;
extern const char* const MOVE_BUTTON_TEXTS[2];   // indexed by MoveMode - 1

// The model's own pose: refreshed at every repaint while the mouse moves the
// model, frozen while it moves the lights.
struct PartPoseRecord {
    double scale, shiftX, shiftY, rotationY, rotationX;
};
extern PartPoseRecord partPose;

// The state changes of the two buttons, without the window calls.
void AdvanceLightSelection();
void SwitchMoveMode();

// The on flags of lights 0, 1, 2 in the combination lightSelection names.
const BOOL* SelectedLights();

// Puts the first `count` lights of `table` (GL_LIGHT0 onwards, at most 8) and the
// material into effect and enables light i where on[i] is set; light positions
// go through the current model-view matrix.
void ApplyLights(const LightSetup table[], int count, const BOOL on[]);
LRESULT OnLightCommand(HWND lightButton);
LRESULT OnMoveCommand(HWND moveButton);
// Places the lights as ApplyLights does and leaves the model-view matrix the
// model is drawn with: while the mouse moves the model the lights stay fixed to
// the viewer, while it moves the lights they follow the navigation. Called with
// the model-view matrix at identity.
void PlaceLightsAndModel(const LightSetup table[], int count, const BOOL on[]);
