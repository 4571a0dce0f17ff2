// The light-colour panel and the button-held navigation of kx10 and kx11.
#include "viewers/light_panel.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>

#include "viewers/navigation.h"

// Lets the panel buttons change the colour levels and the light table, and lets mouse drags choose
// what navigation does. The handlers only store values and invalidate the window, so GL sees a
// change at a later paint. A drag writes mode and pointer into ViewState, from which
// UpdateNavigation derives zoom, shift or turn.
int MouseMode = MOUSE_ZOOM;

const ControlRow PANEL_BUTTONS[PANEL_BUTTON_COUNT] = {
    {"button", "Rot -", 0, 20, 10, 60, 30, 150},    {"button", "Rot +", 0, 20, 50, 60, 30, 160},
    {"button", "Gruen -", 0, 100, 10, 60, 30, 170}, {"button", "Gruen +", 0, 100, 50, 60, 30, 180},
    {"button", "Blau -", 0, 180, 10, 60, 30, 190},  {"button", "Blau +", 0, 180, 50, 60, 30, 200},
};

BOOL OnPanelCommand(HWND window, int id, LightSetup table[FOUR_LIGHTS]) {
    // Ids go in tens, lower and raise alternating: 180 gives step 3, so component 1 (green) and
    // raise. Green going from 50 to 51 sets specular 0.51, diffuse 0.408 and ambient 0.204 in all
    // four lights; alpha stays as it was.
    int step = (id - 150) / 10;
    // Integer division would also turn 149 and 155 into step 0, hence both the range and the
    // remainder test.
    if (id < 150 || id > 200 || (id - 150) % 10 != 0) return FALSE;
    int component = step / 2;
    bool raise = step % 2 == 1;
    int& level = ColourLevels.level[component];
    level = raise ? std::min(level + 1, 100) : std::max(level - 1, 0);
    for (int i = 0; i < FOUR_LIGHTS; ++i) {
        table[i].specular[component] = float(level * 0.01);
        table[i].diffuse[component] = float(level * 0.008);
        table[i].ambient[component] = float(level * 0.004);
    }
    InvalidateRect(window, NULL, TRUE);
    return TRUE;
}

void DrawPanel(const BitmapFont* font, const LightSetup& light0) {
    glColor3d(0, 0, 1);
    DrawViewFrame();
    static const char* const FORMATS[3] = {"Rot  =%4.2f", "Gruen=%4.2f", "Blau =%4.2f"};
    char text[256];
    for (int c = 0; c < 3; ++c) {
        // glRasterPos2d latches the current colour, so orange must be set before it.
        glColor3d(1, 0.5, 0);
        glRasterPos2d(ViewBox.left + 5, ViewBox.top - 5 * (c + 1));
        snprintf(text, sizeof text, FORMATS[c], light0.specular[c]);
        DrawBitmapText(font, text);
    }
}

LRESULT OnMouseButtonsMove(HWND window, WPARAM keyState, LPARAM position) {
    static const struct {
        WPARAM button;
        int mouseMode;
        int viewMode;
    } RULES[] = {{MK_LBUTTON, MOUSE_ZOOM, MODE_ZOOM},
                 {MK_MBUTTON, MOUSE_PAN, MODE_PAN},
                 {MK_RBUTTON, MOUSE_ROTATE, MODE_ROTATE}};
    // With several buttons held the last test that holds decides.
    for (const auto& rule : RULES) {
        if (!(keyState & rule.button)) continue;
        MouseMode = rule.mouseMode;
        ViewState.mode = rule.viewMode;
        ViewState.mouseX = LOWORD(position);
        ViewState.mouseY = HIWORD(position);
        InvalidateRect(window, NULL, TRUE);
    }
    return 0;
}
