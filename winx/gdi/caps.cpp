// GetDeviceCaps: the display as a true-colour raster display of 96 logical
// pixels per inch, with the answers Windows gives for such a display (the size
// in millimetres follows from the resolution and the 96 pixels per inch).
#include "internal.h"

namespace winx {

int DrawingMetric(int index) {
    int width, height;
    ScreenSize(&width, &height);
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 11;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVIRTUALSCREEN: return width;
    case SM_CYVIRTUALSCREEN: return height;
    case SM_CMONITORS: return 1;
    default: return 0;
    }
}

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI GetDeviceCaps(HDC dc, int index) {
    if (!LookUpDc(dc)) return 0;
    int width, height, mmX, mmY;
    ScreenSize(&width, &height);
    DisplaySizeMm(&mmX, &mmY);
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return mmX;
    case VERTSIZE: return mmY;
    case HORZRES:
    case DESKTOPHORZRES: return width;
    case VERTRES:
    case DESKTOPVERTRES: return height;
    case BITSPIXEL: return DisplayBitsPerPixel();
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;   // more than a palette holds
    case NUMMARKERS:
    case NUMFONTS:
    case PDEVICESIZE:
    case SIZEPALETTE:   // no palette: true colour
    case BLTALIGNMENT: return 0;
    case CURVECAPS:
        return CC_CIRCLES | CC_PIE | CC_CHORD | CC_ELLIPSES | CC_WIDE | CC_STYLED | CC_WIDESTYLED | CC_INTERIORS |
               CC_ROUNDRECT;
    case LINECAPS: return LC_POLYLINE | LC_MARKER | LC_POLYMARKER | LC_WIDE | LC_STYLED | LC_WIDESTYLED | LC_INTERIORS;
    case POLYGONALCAPS:
        return PC_POLYGON | PC_RECTANGLE | PC_WINDPOLYGON | PC_SCANLINE | PC_WIDE | PC_STYLED | PC_WIDESTYLED |
               PC_INTERIORS;
    case TEXTCAPS:
        return TC_OP_CHARACTER | TC_OP_STROKE | TC_CP_STROKE | TC_CR_ANY | TC_SF_X_YINDEP | TC_SA_DOUBLE |
               TC_SA_INTEGER | TC_SA_CONTIN | TC_UA_ABLE | TC_SO_ABLE | TC_RA_ABLE | TC_VA_ABLE;
    case CLIPCAPS: return CP_RECTANGLE;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT |
               RC_FLOODFILL | RC_STRETCHDIB | RC_DEVBITS;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;   // the diagonal of 36 x 36
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    case VREFRESH: return 1;   // the hardware's default rate
    default: return 0;
    }
}

}   // extern "C"
