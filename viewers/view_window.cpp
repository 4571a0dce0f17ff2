// The window and GL side of the navigation: viewport and projection, the mode
// radio buttons, left-button drags, the navigation transform and the frame
// rectangle around the drawing area.
#include <windows.h>
#include <GL/gl.h>

#include "frame/frame.h"
#include "viewers/navigation.h"

// Turns window sizes, mode buttons and left-button drags into ViewState, and ViewState into GL
// matrices. The input handlers store only mode and pointer; ApplyNavigation later computes the
// values and multiplies them onto the current matrix. Button rows, modes and window handles are
// three arrays matched by index, so their order must agree.
static const ControlRow MODE_BUTTONS[3] = {
    {"button", "Zoomen", BS_RADIOBUTTON, 20, 40, 80, 30, ID_MODE_ZOOM},
    {"button", "Schieben", BS_RADIOBUTTON, 120, 40, 80, 30, ID_MODE_PAN},
    {"button", "Rotieren", BS_RADIOBUTTON, 220, 40, 80, 30, ID_MODE_ROTATE},
};
static const int BUTTON_MODES[3] = {MODE_ZOOM, MODE_PAN, MODE_ROTATE};
static HWND modeButtons[3];

void SetViewport(int width, int height) {
    // StoreViewport comes first because it may recompute ViewBox, which glOrtho reads. A client
    // area of 800 x 700 gives a viewport of 800 x 600; GL counts from the bottom left, so the
    // strip stays free at the top.
    if (!StoreViewport(width, height)) return;
    glViewport(0, 0, ViewState.viewportWidth, ViewState.viewportHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(ViewBox.left, ViewBox.right, ViewBox.bottom, ViewBox.top, ViewBox.zNear, ViewBox.zFar);
    glMatrixMode(GL_MODELVIEW);
}

void CreateModeButtons(HWND window) {
    CreateControls(window, MODE_BUTTONS, 3, modeButtons);
    SendMessageA(modeButtons[0], BM_SETCHECK, BST_CHECKED, 0);
}

LRESULT OnModeCommand(int id) {
    for (int i = 0; i < 3; ++i) {
        if (MODE_BUTTONS[i].id != id) continue;
        // The button of the mode in effect changes nothing; no mode change repaints.
        if (ViewState.mode == BUTTON_MODES[i]) return 0;
        ViewState.mode = BUTTON_MODES[i];
        // A BS_RADIOBUTTON does not check itself when clicked, so all three marks are set here.
        for (int j = 0; j < 3; ++j) SendMessageA(modeButtons[j], BM_SETCHECK, j == i ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return 0;
}

LRESULT OnMouseMove(HWND window, WPARAM keyState, LPARAM position) {
    if (keyState & MK_LBUTTON) {
        ViewState.mouseX = LOWORD(position);
        ViewState.mouseY = HIWORD(position);
        InvalidateRect(window, NULL, TRUE);
    }
    return 0;
}

LRESULT OnViewerSize(LPARAM size) {
    WindowSize.width = LOWORD(size);
    WindowSize.height = HIWORD(size);
    SetViewport(WindowSize.width, WindowSize.height);
    return 0;
}

void ApplyViewTransform(double scale, double shiftX, double shiftY, double rotationY, double rotationX) {
    // GL applies the last call to a vertex first: turn about x, turn about y, shift, scale. The
    // scale thus multiplies the shift too: shiftX 4 at scale 0.5 moves the model 2 units.
    glScaled(scale, scale, scale);
    glTranslated(shiftX, shiftY, 0);
    glRotated(rotationY, 0, 1, 0);
    glRotated(rotationX, 1, 0, 0);
}

void ApplyNavigation() {
    UpdateNavigation();
    ApplyViewTransform(ViewState.scale, ViewState.shiftX, ViewState.shiftY, ViewState.rotationY, ViewState.rotationX);
}

void DrawViewFrame() {
    const double inset = 0.2;
    glLineWidth(3);
    glBegin(GL_LINE_LOOP);
    glVertex3d(ViewBox.left + inset, ViewBox.top - inset, 0);
    glVertex3d(ViewBox.left + inset, ViewBox.bottom + inset, 0);
    glVertex3d(ViewBox.right - inset, ViewBox.bottom + inset, 0);
    glVertex3d(ViewBox.right - inset, ViewBox.top - inset, 0);
    glEnd();
    // Line width persists in GL, so the default is put back for later lines.
    glLineWidth(1);
}
