// Device contexts, device capabilities, pixel formats, and the Xlib/Xft drawing
// the built-in controls use.
#include "internal.h"

#include <algorithm>

namespace winx {

static HDC AllocateDc(HWND window) {
    size_t slot = FreeSlot(state.dcs);
    DcRecord& dc = state.dcs[slot];
    dc.used = true;
    dc.window = window;
    dc.pixelFormat = 0;
    dc.font = nullptr;
    return MakeHandle<HDC>(KIND_DC, slot, dc.generation);
}

DcRecord* LookUpDc(HDC dc) {
    DcRecord* record = LookUpRecord(state.dcs, dc, KIND_DC);
    // A window's DC dies with the window.
    if (record && record->window && !LookUpWindow(record->window)) return nullptr;
    return record;
}

void ReleaseWindowDc(WindowRecord* window) {
    if (DcRecord* dc = LookUpDc(window->dc)) {
        dc->used = false;
        dc->generation++;
    }
    window->dc = nullptr;
}

// ---- Drawing for the built-in controls ------------------------------------------------
static unsigned long Channel(unsigned char value, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long max = mask >> shift;
    return ((unsigned long)(value) * max / 255) << shift;
}

unsigned long PixelOf(Colour colour) {
    const Visual* visual = state.visual->visual;
    return Channel(colour.r, visual->red_mask) | Channel(colour.g, visual->green_mask) |
           Channel(colour.b, visual->blue_mask);
}

void FillRect(WindowRecord* window, int x, int y, int width, int height, Colour colour) {
    if (!window->xwindow || width <= 0 || height <= 0) return;
    XSetForeground(state.display, state.gc, PixelOf(colour));
    XFillRectangle(state.display, window->xwindow, state.gc, x, y, unsigned(width), unsigned(height));
}

void DrawLine(WindowRecord* window, int x1, int y1, int x2, int y2, Colour colour) {
    if (!window->xwindow) return;
    XSetForeground(state.display, state.gc, PixelOf(colour));
    XDrawLine(state.display, window->xwindow, state.gc, x1, y1, x2, y2);
}

// The classic two-pixel 3D edge: light top-left and dark bottom-right when raised.
void DrawBevel(WindowRecord* window, int x, int y, int width, int height, bool sunken) {
    int r = x + width - 1, b = y + height - 1;
    Colour outerLight = sunken ? DARK_COLOUR : LIGHT_COLOUR, outerDark = sunken ? LIGHT_COLOUR : DARK_COLOUR;
    Colour innerLight = sunken ? SHADOW_COLOUR : FACE_COLOUR, innerDark = sunken ? FACE_COLOUR : SHADOW_COLOUR;
    DrawLine(window, x, y, r, y, outerLight);
    DrawLine(window, x, y, x, b, outerLight);
    DrawLine(window, x, b, r, b, outerDark);
    DrawLine(window, r, y, r, b, outerDark);
    DrawLine(window, x + 1, y + 1, r - 1, y + 1, innerLight);
    DrawLine(window, x + 1, y + 1, x + 1, b - 1, innerLight);
    DrawLine(window, x + 1, b - 1, r - 1, b - 1, innerDark);
    DrawLine(window, r - 1, y + 1, r - 1, b - 1, innerDark);
}

void FillEllipse(WindowRecord* window, int x, int y, int width, int height, Colour colour) {
    if (!window->xwindow) return;
    XSetForeground(state.display, state.gc, PixelOf(colour));
    XFillArc(state.display, window->xwindow, state.gc, x, y, unsigned(width), unsigned(height), 0, 360 * 64);
}

void FillPolygon(WindowRecord* window, const XPoint* points, int count, Colour colour) {
    if (!window->xwindow) return;
    XSetForeground(state.display, state.gc, PixelOf(colour));
    XFillPolygon(state.display, window->xwindow, state.gc, const_cast<XPoint*>(points), count, Convex,
                 CoordModeOrigin);
}

std::string ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        unsigned code = Windows1252ToUnicode(c);
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    return out;
}

void TextExtent(const std::string& text, int* width, int* height) {
    *width = 0;
    *height = 0;
    if (!state.controlFont) return;
    std::string utf8 = ToUtf8(text);
    XGlyphInfo extents;
    XftTextExtentsUtf8(state.display, state.controlFont, reinterpret_cast<const FcChar8*>(utf8.data()),
                       int(utf8.size()), &extents);
    *width = extents.xOff;
    *height = state.controlFont->ascent + state.controlFont->descent;
}

int FontAscent() { return state.controlFont ? state.controlFont->ascent : 0; }

// Draws text with its top-left corner at (x, y).
void DrawControlText(WindowRecord* window, const std::string& text, int x, int y, Colour colour) {
    if (!state.controlFont || !window->xwindow) return;
    if (!window->xftDraw)
        window->xftDraw = XftDrawCreate(state.display, window->xwindow, state.visual->visual, state.colormap);
    if (!window->xftDraw) return;
    XRenderColor render{static_cast<unsigned short>(colour.r * 257), static_cast<unsigned short>(colour.g * 257),
                        static_cast<unsigned short>(colour.b * 257), 0xFFFF};
    XftColor xftColour;
    if (!XftColorAllocValue(state.display, state.visual->visual, state.colormap, &render, &xftColour)) return;
    std::string utf8 = ToUtf8(text);
    XftDrawStringUtf8(window->xftDraw, &xftColour, state.controlFont, x, y + state.controlFont->ascent,
                      reinterpret_cast<const FcChar8*>(utf8.data()), int(utf8.size()));
    XftColorFree(state.display, state.visual->visual, state.colormap, &xftColour);
}

}  // namespace winx

using namespace winx;

extern "C" {

HDC WINAPI GetDC(HWND window) {
    if (!window) window = GetDesktopWindow();
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    // Every window keeps one DC of its own for its whole life.
    if (!LookUpDc(record->dc)) record->dc = AllocateDc(window);
    return record->dc;
}

int WINAPI ReleaseDC(HWND, HDC dc) { return LookUpDc(dc) ? 1 : 0; }

int WINAPI GetDeviceCaps(HDC dc, int index) {
    if (!LookUpDc(dc)) return 0;
    int width, height;
    ScreenSize(&width, &height);
    switch (index) {
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return state.visual->depth;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

// winx offers one pixel format, the visual every window is created with.
int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
    if (!LookUpDc(dc) || !request) return 0;
    return 1;
}

BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    DcRecord* record = LookUpDc(dc);
    if (!record || format != 1 || record->pixelFormat != 0) return record && record->pixelFormat == format;
    record->pixelFormat = format;
    return TRUE;
}

int WINAPI GetPixelFormat(HDC dc) {
    DcRecord* record = LookUpDc(dc);
    return record ? record->pixelFormat : 0;
}

int WINAPI DescribePixelFormat(HDC dc, int format, UINT size, LPPIXELFORMATDESCRIPTOR descriptor) {
    if (!LookUpDc(dc)) return 0;
    if (descriptor && format == 1 && size >= sizeof(PIXELFORMATDESCRIPTOR)) {
        int depthBits = 0;
        if (state.fbConfig) glXGetFBConfigAttrib(state.display, state.fbConfig, GLX_DEPTH_SIZE, &depthBits);
        *descriptor = PIXELFORMATDESCRIPTOR{};
        descriptor->nSize = sizeof(PIXELFORMATDESCRIPTOR);
        descriptor->nVersion = 1;
        descriptor->dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        descriptor->iPixelType = PFD_TYPE_RGBA;
        descriptor->cColorBits = 24;
        descriptor->cRedBits = descriptor->cGreenBits = descriptor->cBlueBits = 8;
        descriptor->cRedShift = 16;
        descriptor->cGreenShift = 8;
        descriptor->cDepthBits = BYTE(depthBits);
        descriptor->iLayerType = PFD_MAIN_PLANE;
    }
    return 1;
}

}  // extern "C"
