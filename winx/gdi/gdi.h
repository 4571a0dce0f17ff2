// GDI drawing inside winx: the device context record, the GDI objects' records
// and the calls the GDI code shares. internal.h includes this header, so every
// part of winx (and the driver) sees it; the records are held by winx::State.
//
// How the pieces fit (for everyone who adds GDI calls):
// - A DC is a DcRecord (internal.h): its target (`target`, a DcTarget below) and
//   its state (`gdi`, a DcState below; the selected font stays in DcRecord::font,
//   where the GL font code reads it). SaveDC pushes `gdi` and the font on `saved`.
// - The target: a DC of a window draws into the window's client X window
//   (GetDC, BeginPaint) or its whole X window (GetWindowDC); TargetOf() gives the
//   X drawable with the drawable position of device point (0, 0) and the device
//   size, looked up anew at every call (windows move and resize). A memory DC has
//   kind DcKind::Memory: whoever selects a bitmap into it sets `target.drawable`
//   (an X pixmap of the bitmap) and `target.width`/`height`; TargetOf() gives
//   that as it is. Drawing never goes into a GL context's buffers: a window DC
//   draws with Xlib onto the X window, which X shows until GL draws over it.
// - Coordinates: every call takes logical coordinates, turns them into device
//   coordinates with LogicalToDevice() (mapping.cpp: the mapping mode, window
//   and viewport origins and extents), and hands device coordinates to the
//   driver (x11/gdi_x11.cpp), which adds the target's origin and clips.
// - Clipping: the driver clips every drawing call to ClipOf(dc): the device
//   rectangle, the paint clip of BeginPaint (the update region's rectangles) and,
//   when `gdi.clipped`, the selected clip region's rectangles `gdi.clipRects`
//   (device coordinates). SelectClipRgn keeps the region's copy in `gdi.clip`
//   and its rectangles in `gdi.clipRects`.
// - Common DCs: winx keeps one DC per window (the GL programs keep the DC of
//   GetDC for the window's life). For a class without CS_OWNDC or CS_CLASSDC,
//   GetDC and BeginPaint reset the DC's GDI state to the defaults when the DC
//   was released as often as it was handed out (as a fresh common DC of Windows
//   comes with the defaults); the pixel format stays. With CS_OWNDC the state
//   stays from one GetDC to the next, as on Windows.
// - Objects: pens and brushes live in state.gdi (GdiState below), bitmaps in
//   state.bitmaps, fonts in font.cpp's table; handles are winx handles of the
//   kinds KIND_PEN, KIND_BRUSH, KIND_REGION, KIND_BITMAP, KIND_FONT. A stock
//   object is a record marked `stock`: DeleteObject leaves it. A deleted object
//   still selected in a DC is only marked `deleted` and goes when the last DC
//   lets it go (FreePenIfUnused, FreeBrushIfUnused), as on Windows.
//   SelectObject (objects.cpp) dispatches by the handle's kind: pens and brushes
//   here, fonts to SelectFontInto (font.cpp); bitmaps and regions go to the
//   memory DC and clipping code.
// - Brushes: FillWithBrush() fills device rectangles with any brush, including
//   the (HBRUSH)(COLOR_x + 1) values of class backgrounds; BrushOf() resolves a
//   brush handle (or such a value) to its record.
#pragma once

#include <windows.h>

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

namespace winx {

struct DcRecord;
struct WindowRecord;

// ---- The DC's target ----------------------------------------------------------------
enum class DcKind {
    Client,        // a window's client area (GetDC, BeginPaint)
    Window,        // a whole window, its non-client area too (GetWindowDC)
    Screen,        // the display (GetDC(NULL), CreateDC("DISPLAY"))
    Information,   // CreateIC: asked, never drawn into
    Memory,        // CreateCompatibleDC: a bitmap selected into it
};

struct DcTarget {
    ::Drawable drawable = 0;     // 0: nothing to draw into
    int x = 0, y = 0;            // the drawable position of device point (0, 0)
    int width = 0, height = 0;   // the device extent
    bool overChildren = false;   // it draws over the X windows inside the drawable (GetWindowDC's)
};

// ---- The DC's state (what SaveDC keeps) ---------------------------------------------
struct DcState {
    HPEN pen = nullptr;            // null: the default (BLACK_PEN)
    HBRUSH brush = nullptr;        // null: the default (WHITE_BRUSH)
    HBITMAP bitmap = nullptr;      // memory DCs: the selected bitmap
    HRGN clip = nullptr;           // the DC's own copy of the selected clip region
    bool clipped = false;          // a clip region is selected: clipRects hold it
    std::vector<RECT> clipRects;   // device coordinates
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    UINT textAlign = 0;
    int textCharacterExtra = 0;
    int justificationExtra = 0;   // SetTextJustification: device pixels over the breaks
    int justificationBreaks = 0;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    POINT position{0, 0};      // the current position, logical
    POINT brushOrigin{0, 0};   // device
    COLORREF dcBrushColour = RGB(255, 255, 255);
    COLORREF dcPenColour = RGB(0, 0, 0);
    int mapMode = MM_TEXT;
    POINT windowOrigin{0, 0};
    POINT viewportOrigin{0, 0};
    SIZE windowExtent{1, 1};
    SIZE viewportExtent{1, 1};
};

struct SavedDc {
    DcState gdi;
    HFONT font;
};

// ---- GDI objects ---------------------------------------------------------------------
struct PenRecord {
    bool used = false;
    uint32_t generation = 0;
    bool stock = false;
    bool deleted = false;     // DeleteObject came while a DC held it
    bool extended = false;    // made by ExtCreatePen: GetObject answers an EXTLOGPEN
    bool dcColour = false;    // DC_PEN: the DC's pen colour
    DWORD style = PS_SOLID;   // PS_ style, end cap, join and type bits
    int width = 0;            // logical units; 0 and 1 are one pixel
    COLORREF colour = RGB(0, 0, 0);
    std::vector<DWORD> userStyle;   // PS_USERSTYLE: dash and gap lengths, in pen widths
};

struct BrushRecord {
    bool used = false;
    uint32_t generation = 0;
    bool stock = false;   // stock objects and the system colour brushes
    bool deleted = false;
    bool dcColour = false;   // DC_BRUSH: the DC's brush colour
    int systemColour = -1;   // GetSysColorBrush: COLOR_ index, the colour of now
    UINT style = BS_SOLID;
    COLORREF colour = RGB(255, 255, 255);
    int hatch = 0;               // BS_HATCHED: HS_ style
    HBITMAP pattern = nullptr;   // BS_PATTERN: the pattern bitmap (a copy the brush owns)
};

struct GdiState {
    std::vector<PenRecord> pens;
    std::vector<BrushRecord> brushes;
    HGDIOBJ stock[20] = {};            // GetStockObject's objects, made at first use
    HBRUSH systemBrushes[31] = {};     // GetSysColorBrush's
    bool stockMade = false;            // the stock objects and system colour brushes exist
    COLORREF systemColours[31] = {};   // SetSysColors' colours
    bool systemColoursSet[31] = {};
    GC gc = nullptr;                  // the driver's GC for GDI drawing
    ::Pixmap hatchStipples[6] = {};   // the driver's hatch patterns, made at first use
};

// ---- dc.cpp ----------------------------------------------------------------------
DcTarget TargetOf(DcRecord* dc);
// The device rectangles drawing is clipped to; `unclipped` when nothing but the
// target's extent clips.
std::vector<RECT> ClipOf(DcRecord* dc, bool* unclipped);
void ResetDcState(DcRecord* dc);   // the defaults of a new DC (objects deselected)
HDC AllocateDc(HWND window, DcKind kind);
void FreeDc(DcRecord* dc);   // deselects its objects, frees the slot
// BeginPaint and EndPaint: the paint clip (client rectangles) and the reset of a common DC.
HDC AcquireWindowDc(HWND window);                            // GetDC's and BeginPaint's DC
void SetPaintClip(HDC dc, const std::vector<RECT>* rects);   // null: none
void RedrawClassBrush(WindowRecord* window);                 // the client area filled with the class brush

// ---- caps.cpp ------------------------------------------------------------------------
// GetSystemMetrics' answers about what drawing programs size by (icons, edges,
// the virtual screen); 0 for the others.
int DrawingMetric(int index);

// ---- mapping.cpp -----------------------------------------------------------------
POINT LogicalToDevice(const DcState& gdi, POINT point);
POINT DeviceToLogical(const DcState& gdi, POINT point);
// A length along x (or y) in logical units as device pixels, never negative.
int LogicalWidthToDevice(const DcState& gdi, int width);
int LogicalHeightToDevice(const DcState& gdi, int height);
// The display's size in millimetres, as GetDeviceCaps(HORZSIZE/VERTSIZE) reports it.
void DisplaySizeMm(int* width, int* height);

// ---- objects.cpp -----------------------------------------------------------------
void MakeStockObjects();   // once: they keep their slots for the program's life
PenRecord* LookUpPen(HGDIOBJ pen);
BrushRecord* LookUpBrush(HGDIOBJ brush);
// A brush handle, a COLOR_x + 1 value or a stock object; null for none.
BrushRecord* BrushOf(HBRUSH brush);
PenRecord* SelectedPen(DcRecord* dc);   // never null: the default pen when none is selected
BrushRecord* SelectedBrush(DcRecord* dc);
COLORREF BrushColour(DcRecord* dc, const BrushRecord& brush);
COLORREF PenColour(DcRecord* dc, const PenRecord& pen);
void FreePenIfUnused(HPEN pen);
void FreeBrushIfUnused(HBRUSH brush);
bool IsNullPen(const PenRecord& pen);
bool IsNullBrush(const BrushRecord& brush);
// The colour a COLORREF shows as (palette index and palette-relative forms too).
COLORREF PlainColour(COLORREF colour);
HFONT SelectFontInto(DcRecord* dc, HGDIOBJ font);
HBRUSH AddBrush(const BrushRecord& brush);   // font.cpp; null when it is no font
bool IsFont(HGDIOBJ object);                 // font.cpp

// ---- x11/gdi_x11.cpp: the driver's drawing, in device coordinates ---------------------------
struct DevicePen {
    bool visible;              // not PS_NULL
    int width;                 // device pixels; 0 is a one pixel line
    int style;                 // PS_SOLID ... PS_DASHDOTDOT, PS_ALTERNATE, PS_USERSTYLE
    std::vector<int> dashes;   // a one pixel pen's dash and gap lengths, pixels; empty: solid
    bool insideFrame;          // PS_INSIDEFRAME: shapes draw it inside their box
    bool squareCaps, flatCaps, bevelJoin, miterJoin;
    COLORREF colour;
};
DevicePen DevicePenOf(DcRecord* dc);
// Filled with the ROP2 code `rop2` (FillRect copies: R2_COPYPEN; shapes use the DC's).
void FillDeviceRects(DcRecord* dc, const BrushRecord& brush, const RECT* rects, int count, int rop2);
void FillDevicePolygon(DcRecord* dc, const BrushRecord& brush, const POINT* points, int count, int fillMode);
void FillDevicePolyPolygon(DcRecord* dc, const BrushRecord& brush, const POINT* points, const INT* counts, int polygons,
                           int fillMode);
// Lines through the points with the pen; `closed` joins the last point to the first.
// A one pixel pen leaves out the last point of an open line, as LineTo does.
void StrokeDeviceLines(DcRecord* dc, const DevicePen& pen, const POINT* points, int count, bool closed);
// An arc of the ellipse in the box from angle `start` over `extent` (64ths of a
// degree, counter-clockwise, as X counts), filled as a pie or chord or stroked.
enum class ArcFill { Pie, Chord };
void FillDeviceArc(DcRecord* dc, const BrushRecord& brush, const RECT& box, int start, int extent, ArcFill fill);
void StrokeDeviceArc(DcRecord* dc, const DevicePen& pen, const RECT& box, int start, int extent);
void InvertDeviceRect(DcRecord* dc, const RECT& rect);
void SetDevicePixel(DcRecord* dc, int x, int y, COLORREF colour);
// Pixels in a colour with the DC's ROP2, as a one pixel pen sets them.
void SetDevicePixels(DcRecord* dc, COLORREF colour, const std::vector<POINT>& pixels);
COLORREF GetDevicePixel(DcRecord* dc, int x, int y);   // CLR_INVALID outside the target
// The display's bits per pixel (32 for depth 24) and refresh rate as GDI reports them.
int DisplayBitsPerPixel();

}   // namespace winx
