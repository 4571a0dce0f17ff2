// The GL and window side of the light set-ups.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"
#include "viewers/lights.h"
#include "viewers/navigation.h"

// Sets up the lights and the material, and orders the matrix work so that a drag moves either the
// model or the lights. The two command handlers advance the shared selection or mode, relabel
// their button and invalidate the main window. PlaceLightsAndModel picks up the new values when it
// next runs and calls ApplyLights once the matrix is right for the lights.
const MaterialSetup VIEWER_MATERIAL = {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, 50};

static const GLenum LIGHTS[3] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2};

void ApplyLights(const LightSetup table[3]) {
    // The view transform also scales the normals; without renormalising, the brightness would
    // change with the zoom.
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    for (int i = 0; i < 3; ++i) {
        glLightfv(LIGHTS[i], GL_POSITION, table[i].position);
        glLightfv(LIGHTS[i], GL_SPECULAR, table[i].specular);
        glLightfv(LIGHTS[i], GL_DIFFUSE, table[i].diffuse);
        glLightfv(LIGHTS[i], GL_AMBIENT, table[i].ambient);
    }
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, VIEWER_MATERIAL.ambientAndDiffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, VIEWER_MATERIAL.specular);
    glMaterialf(GL_FRONT, GL_SHININESS, VIEWER_MATERIAL.shininess);
    // All go off first, or a light from the previous selection would stay on.
    for (int i = 0; i < 3; ++i) glDisable(LIGHTS[i]);
    const LightCombination& combination = LIGHT_COMBINATIONS[lightSelection - 1];
    for (int i = 0; i < 3; ++i)
        if (combination.on[i]) glEnable(LIGHTS[i]);
}

LRESULT OnLightCommand(HWND lightButton) {
    AdvanceLightSelection();
    SetWindowTextA(lightButton, LIGHT_COMBINATIONS[lightSelection - 1].text);
    InvalidateRect(FrameState.mainWindow, NULL, TRUE);
    return 0;
}

LRESULT OnMoveCommand(HWND moveButton) {
    SwitchMoveMode();
    SetWindowTextA(moveButton, MOVE_BUTTON_TEXTS[MoveMode - 1]);
    InvalidateRect(FrameState.mainWindow, NULL, TRUE);
    return 0;
}

void PlaceLightsAndModel(const LightSetup table[3]) {
    UpdateNavigation();
    if (MoveMode == MovePart)
        partPose = {ViewState.scale, ViewState.shiftX, ViewState.shiftY, ViewState.rotationY, ViewState.rotationX};
    ApplyViewTransform(ViewState.scale, ViewState.shiftX, ViewState.shiftY, ViewState.rotationY,
                       ViewState.rotationX);
    glPushMatrix();
    // Under identity the lights stay fixed to the viewer. In the other mode the push is undone at
    // once, so the lights turn with the view.
    if (MoveMode == MovePart)
        glLoadIdentity();
    else
        glPopMatrix();
    ApplyLights(table);
    if (MoveMode == MovePart) {
        glPopMatrix();
    } else {
        glLoadIdentity();
        ApplyViewTransform(partPose.scale, partPose.shiftX, partPose.shiftY, partPose.rotationY, partPose.rotationX);
    }
}
