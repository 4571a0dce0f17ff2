// The GL and window side of the light set-ups.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"
#include "viewers/lights.h"
#include "viewers/navigation.h"

// Loads a light table and one shared material into OpenGL and decides whether navigation moves the
// model or the lights. The command handlers change the selection or MoveMode, relabel their button
// and invalidate the main window. PlaceLightsAndModel then recomputes the navigation, sets the
// lights under one matrix and leaves another for the model.
const MaterialSetup VIEWER_MATERIAL = {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, 50};

const BOOL* SelectedLights() { return LIGHT_COMBINATIONS[lightSelection - 1].on; }

void ApplyLights(const LightSetup table[], int count, const BOOL on[]) {
    // The navigation scale also changes the length of normals; renormalising keeps the brightness
    // independent of the zoom.
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    for (int i = 0; i < count; ++i) {
        GLenum light = GL_LIGHT0 + i;
        glLightfv(light, GL_POSITION, table[i].position);
        glLightfv(light, GL_SPECULAR, table[i].specular);
        glLightfv(light, GL_DIFFUSE, table[i].diffuse);
        glLightfv(light, GL_AMBIENT, table[i].ambient);
    }
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, VIEWER_MATERIAL.ambientAndDiffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, VIEWER_MATERIAL.specular);
    glMaterialf(GL_FRONT, GL_SHININESS, VIEWER_MATERIAL.shininess);
    for (int i = 0; i < count; ++i) {
        // Enable flags persist in GL between paints, so a light switched off needs an explicit
        // glDisable.
        if (on[i])
            glEnable(GL_LIGHT0 + i);
        else
            glDisable(GL_LIGHT0 + i);
    }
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

void PlaceLightsAndModel(const LightSetup table[], int count, const BOOL on[]) {
    UpdateNavigation();
    // Must follow UpdateNavigation to copy the current pose. In MoveLight the copying stops, so
    // the model keeps its last pose.
    if (MoveMode == MovePart)
        partPose = {ViewState.scale, ViewState.shiftX, ViewState.shiftY, ViewState.rotationY, ViewState.rotationX};
    ApplyViewTransform(ViewState.scale, ViewState.shiftX, ViewState.shiftY, ViewState.rotationY, ViewState.rotationX);
    glPushMatrix();
    if (MoveMode == MovePart)
        glLoadIdentity();   // the lights stay fixed to the viewer
    else
        glPopMatrix();   // the lights follow the navigation
    ApplyLights(table, count, on);
    if (MoveMode == MovePart) {
        // Restores the navigated matrix for the model; the other path has already popped, so push
        // and pop balance either way.
        glPopMatrix();
    } else {
        glLoadIdentity();
        ApplyViewTransform(partPose.scale, partPose.shiftX, partPose.shiftY, partPose.rotationY, partPose.rotationX);
    }
}
