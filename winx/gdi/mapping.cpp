// Mapping modes: logical coordinates to device pixels through the window and
// viewport origins and extents. A device point is
//     (logical - window origin) * viewport extent / window extent + viewport origin,
// rounded to the nearest pixel. The metric and English modes scale by the
// display's size in millimetres as GetDeviceCaps reports it (from the 96
// logical pixels per inch, as Windows does), y growing upwards.
#include "internal.h"

#include <algorithm>
#include <cmath>

namespace winx {

namespace {

const int LOGICAL_PIXELS_PER_INCH = 96;

// Rounded to the nearest integer, kept within what a coordinate can hold.
int Round(double value) { return int(std::clamp(std::floor(value + 0.5), -2147483648.0, 2147483647.0)); }

// value * numerator / denominator, rounded to the nearest integer.
int ScaleRounded(int value, int numerator, int denominator) { return Round(double(value) * numerator / denominator); }

bool FreeExtents(int mode) { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }

// MM_ISOTROPIC: the viewport extent shrinks along the axis where a logical unit
// would be larger, so that a unit is as long along x as along y on the screen.
void MakeIsotropic(DcState& gdi) {
    if (gdi.mapMode != MM_ISOTROPIC) return;
    int pixelsX, pixelsY, mmX, mmY;
    ScreenSize(&pixelsX, &pixelsY);
    DisplaySizeMm(&mmX, &mmY);
    double x = std::fabs(double(gdi.viewportExtent.cx) * mmX / pixelsX / gdi.windowExtent.cx);
    double y = std::fabs(double(gdi.viewportExtent.cy) * mmY / pixelsY / gdi.windowExtent.cy);
    if (x == 0 || y == 0) return;
    if (x > y)
        gdi.viewportExtent.cx = Round(gdi.viewportExtent.cx * y / x);
    else if (y > x)
        gdi.viewportExtent.cy = Round(gdi.viewportExtent.cy * x / y);
}

// The extents a fixed mode has on this display; false for the free modes.
bool FixedExtents(int mode, SIZE* window, SIZE* viewport) {
    int pixelsX, pixelsY, mmX, mmY;
    ScreenSize(&pixelsX, &pixelsY);
    DisplaySizeMm(&mmX, &mmY);
    *viewport = SIZE{pixelsX, -pixelsY};
    switch (mode) {
    case MM_TEXT:
        *window = SIZE{1, 1};
        *viewport = SIZE{1, 1};
        return true;
    case MM_LOMETRIC:
    case MM_ISOTROPIC:   // starts from MM_LOMETRIC's extents
        *window = SIZE{mmX * 10, mmY * 10};
        return true;
    case MM_HIMETRIC: *window = SIZE{mmX * 100, mmY * 100}; return true;
    case MM_LOENGLISH: *window = SIZE{ScaleRounded(mmX, 1000, 254), ScaleRounded(mmY, 1000, 254)}; return true;
    case MM_HIENGLISH: *window = SIZE{ScaleRounded(mmX, 10000, 254), ScaleRounded(mmY, 10000, 254)}; return true;
    case MM_TWIPS: *window = SIZE{ScaleRounded(mmX, 14400, 254), ScaleRounded(mmY, 14400, 254)}; return true;
    default: return false;
    }
}

DcState* StateOf(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? &dc->gdi : nullptr;
}

}   // namespace

void DisplaySizeMm(int* width, int* height) {
    int pixelsX, pixelsY;
    ScreenSize(&pixelsX, &pixelsY);
    *width = ScaleRounded(pixelsX, 254, LOGICAL_PIXELS_PER_INCH * 10);
    *height = ScaleRounded(pixelsY, 254, LOGICAL_PIXELS_PER_INCH * 10);
}

POINT LogicalToDevice(const DcState& gdi, POINT point) {
    double x = (double(point.x) - gdi.windowOrigin.x) * gdi.viewportExtent.cx / gdi.windowExtent.cx;
    double y = (double(point.y) - gdi.windowOrigin.y) * gdi.viewportExtent.cy / gdi.windowExtent.cy;
    return POINT{Round(std::floor(x + 0.5) + gdi.viewportOrigin.x), Round(std::floor(y + 0.5) + gdi.viewportOrigin.y)};
}

POINT DeviceToLogical(const DcState& gdi, POINT point) {
    double x = (double(point.x) - gdi.viewportOrigin.x) * gdi.windowExtent.cx / gdi.viewportExtent.cx;
    double y = (double(point.y) - gdi.viewportOrigin.y) * gdi.windowExtent.cy / gdi.viewportExtent.cy;
    return POINT{Round(std::floor(x + 0.5) + gdi.windowOrigin.x), Round(std::floor(y + 0.5) + gdi.windowOrigin.y)};
}

int LogicalWidthToDevice(const DcState& gdi, int width) {
    return std::abs(Round(double(width) * gdi.viewportExtent.cx / gdi.windowExtent.cx));
}

int LogicalHeightToDevice(const DcState& gdi, int height) {
    return std::abs(Round(double(height) * gdi.viewportExtent.cy / gdi.windowExtent.cy));
}

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI SetMapMode(HDC dc, int mode) {
    DcState* gdi = StateOf(dc);
    if (!gdi || mode < MM_MIN || mode > MM_MAX) return 0;
    int previous = gdi->mapMode;
    // Switching to MM_ANISOTROPIC keeps the extents as they are.
    SIZE window, viewport;
    if (FixedExtents(mode, &window, &viewport)) {
        gdi->windowExtent = window;
        gdi->viewportExtent = viewport;
    }
    gdi->mapMode = mode;
    MakeIsotropic(*gdi);
    return previous;
}

int WINAPI GetMapMode(HDC dc) {
    DcState* gdi = StateOf(dc);
    return gdi ? gdi->mapMode : 0;
}

BOOL WINAPI SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    if (previous) *previous = gdi->windowOrigin;
    gdi->windowOrigin = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetWindowOrgEx(HDC dc, LPPOINT origin) {
    DcState* gdi = StateOf(dc);
    if (!gdi || !origin) return FALSE;
    *origin = gdi->windowOrigin;
    return TRUE;
}

BOOL WINAPI OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    if (previous) *previous = gdi->windowOrigin;
    gdi->windowOrigin.x += dx;
    gdi->windowOrigin.y += dy;
    return TRUE;
}

BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    if (previous) *previous = gdi->viewportOrigin;
    gdi->viewportOrigin = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT origin) {
    DcState* gdi = StateOf(dc);
    if (!gdi || !origin) return FALSE;
    *origin = gdi->viewportOrigin;
    return TRUE;
}

BOOL WINAPI OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    if (previous) *previous = gdi->viewportOrigin;
    gdi->viewportOrigin.x += dx;
    gdi->viewportOrigin.y += dy;
    return TRUE;
}

// The extents change only in MM_ISOTROPIC and MM_ANISOTROPIC; elsewhere the
// call succeeds and leaves them. An extent of zero is refused.
BOOL WINAPI SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    if (previous) *previous = gdi->windowExtent;
    if (!FreeExtents(gdi->mapMode)) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    gdi->windowExtent = SIZE{x, y};
    MakeIsotropic(*gdi);
    return TRUE;
}

BOOL WINAPI GetWindowExtEx(HDC dc, LPSIZE extent) {
    DcState* gdi = StateOf(dc);
    if (!gdi || !extent) return FALSE;
    *extent = gdi->windowExtent;
    return TRUE;
}

BOOL WINAPI SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    if (previous) *previous = gdi->viewportExtent;
    if (!FreeExtents(gdi->mapMode)) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    gdi->viewportExtent = SIZE{x, y};
    MakeIsotropic(*gdi);
    return TRUE;
}

BOOL WINAPI GetViewportExtEx(HDC dc, LPSIZE extent) {
    DcState* gdi = StateOf(dc);
    if (!gdi || !extent) return FALSE;
    *extent = gdi->viewportExtent;
    return TRUE;
}

namespace {

BOOL ScaleExtent(HDC dc, bool window, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    DcState* gdi = StateOf(dc);
    if (!gdi) return FALSE;
    SIZE& extent = window ? gdi->windowExtent : gdi->viewportExtent;
    if (previous) *previous = extent;
    if (!FreeExtents(gdi->mapMode)) return TRUE;
    if (xDenom == 0 || yDenom == 0) return FALSE;
    SIZE scaled{LONG(int64_t(extent.cx) * xNum / xDenom), LONG(int64_t(extent.cy) * yNum / yDenom)};
    if (scaled.cx == 0 || scaled.cy == 0) return FALSE;
    extent = scaled;
    MakeIsotropic(*gdi);
    return TRUE;
}

}   // namespace

BOOL WINAPI ScaleWindowExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    return ScaleExtent(dc, true, xNum, xDenom, yNum, yDenom, previous);
}

BOOL WINAPI ScaleViewportExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    return ScaleExtent(dc, false, xNum, xDenom, yNum, yDenom, previous);
}

BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, int count) {
    DcState* gdi = StateOf(dc);
    if (!gdi || (count > 0 && !points)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = LogicalToDevice(*gdi, points[i]);
    return TRUE;
}

BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, int count) {
    DcState* gdi = StateOf(dc);
    if (!gdi || (count > 0 && !points)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = DeviceToLogical(*gdi, points[i]);
    return TRUE;
}

}   // extern "C"
