// The navigation values: viewport size and the zoom, pan and rotate formulas.
// No window or GL calls here, so the formulas can be checked on their own.
#include "viewers/navigation.h"

ViewStateRecord ViewState = {MODE_ZOOM, 0, 0, 1.0, 0, 0, 0, 0, 0, 0};

BOOL StoreViewport(int width, int height) {
    int drawingHeight = height - CONTROL_STRIP_HEIGHT;
    if (width <= 0 || drawingHeight <= 0) return FALSE;
    ViewState.viewportWidth = width;
    ViewState.viewportHeight = drawingHeight;
    if (ViewSettings.boxFollowsAspect) {
        ViewBox.top = ViewBox.right * drawingHeight / width;
        ViewBox.bottom = -ViewBox.top;
    }
    return TRUE;
}

static void UpdateZoom(double w) {
    double x = ViewState.mouseX;
    double scale = (x * x * 2.6666666666666665 / w / w + 0.3333333333333333) * ViewSettings.zoomFactor;
    ViewState.scale = scale >= 0 ? scale : 0;   // not a number
}

static void UpdatePan(double w) {
    // Both axes take half the viewport width as their centre line.
    double half = w * 0.5;
    double k = ViewBox.top * -2 / half;
    ViewState.shiftY = (ViewState.mouseY - half) * k;
    ViewState.shiftX = (half - ViewState.mouseX) * k;
}

void UpdateNavigation() {
    // Without a drawing area the formulas divide by zero: keep the last values.
    if (ViewState.viewportWidth <= 0) return;
    double w = ViewState.viewportWidth;
    switch (ViewState.mode) {
    case MODE_ZOOM: UpdateZoom(w); break;
    case MODE_PAN: UpdatePan(w); break;
    case MODE_ROTATE:
        ViewState.rotationY = ViewState.mouseY;
        ViewState.rotationX = ViewState.mouseX;
        break;
    default: break;
    }
}
