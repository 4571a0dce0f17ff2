/* GDI drawing: device contexts and their state, pens, brushes and stock
   objects, lines and shapes, mapping modes, device capabilities. Declared from
   the Windows documentation; windows.h includes this header. Valid C and C++. */
#ifndef WINX_GDI_H
#define WINX_GDI_H

#ifdef __cplusplus
extern "C" {
#endif

// ---- GDI: device contexts and their state ----
WINX_DECLARE_HANDLE(HPEN);
WINX_DECLARE_HANDLE(HPALETTE);

// Carries a width and a height, not a position. The members are signed because the extent calls
// further down pass them, and a negative extent turns an axis round.
typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
// SetBkMode takes these two. They decide whether the gaps in text, hatches and dashed lines are
// filled with the SetBkColor colour or left as they are.
#define OPAQUE 2
#define TRANSPARENT 1
// Stretch modes say what happens to rows and columns that are lost when a bitmap shrinks: 1 ANDs
// them into their neighbours, 2 ORs them, 3 drops them and 4 averages them. After choosing
// HALFTONE, call SetBrushOrgEx, or brushes may come out misaligned.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE
// A raster operation's value less one is its truth table, where bit 2 * pen + destination holds
// the result. R2_COPYPEN is 13, so 12 or binary 1100: the result is 1 wherever the pen is 1.
// R2_XORPEN is 7, so 6 or binary 0110: drawing twice restores what was there.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2
// The top byte is set, which no RGB() value has, so this error result can't be mistaken for a
// colour.
#define CLR_INVALID 0xFFFFFFFF
// The top byte of a COLORREF tells how to read the rest: 0 is plain RGB, 2 asks for the nearest
// match in the logical palette, 1 holds a palette index.
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
// The WORD cast keeps the index out of the marker byte: 5 gives 0x01000005, and an index of
// 0x10005 is cut to the same value.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
// Results of GetObjectType, where 0 means failure. A few of them also serve as the type argument
// of GetCurrentObject.
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
#define OBJ_EXTPEN 11
#define OBJ_ENHMETADC 12
#define OBJ_ENHMETAFILE 13
#define OBJ_COLORSPACE 14
// The step through intptr_t widens -1 to pointer size before it becomes a handle. This error value
// isn't null, so a plain null test misses it.
#define HGDI_ERROR ((HANDLE)(intptr_t)-1)

// This context covers the title bar and borders too. It is given back with ReleaseDC, whereas
// contexts from CreateDC and CreateIC end with DeleteDC.
HDC WINAPI GetWindowDC(HWND window);
HDC WINAPI CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* mode);
HDC WINAPI CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* mode);
// An information context answers questions about a device without being meant for drawing on it.
HDC WINAPI CreateICA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* mode);
HDC WINAPI CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* mode);
BOOL WINAPI DeleteDC(HDC dc);
HWND WINAPI WindowFromDC(HDC dc);
// Pushes the context's state on a stack and returns its level, or 0 on failure. RestoreDC takes
// that level, or a negative number counted from the top, -1 being the latest. Going back to level
// 1 when three are saved discards levels 2 and 3 as well.
int WINAPI SaveDC(HDC dc);
BOOL WINAPI RestoreDC(HDC dc, int saved);
// The colour and mode setters return the previous value, so a caller can put it back afterwards.
// Colour setters fail with CLR_INVALID, mode setters with 0.
COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetTextColor(HDC dc);
COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetBkColor(HDC dc);
int WINAPI SetBkMode(HDC dc, int mode);
int WINAPI GetBkMode(HDC dc);
int WINAPI SetROP2(HDC dc, int mode);
int WINAPI GetROP2(HDC dc);
int WINAPI SetPolyFillMode(HDC dc, int mode);
int WINAPI GetPolyFillMode(HDC dc);
int WINAPI SetStretchBltMode(HDC dc, int mode);
int WINAPI GetStretchBltMode(HDC dc);
int WINAPI SetArcDirection(HDC dc, int direction);
int WINAPI GetArcDirection(HDC dc);
BOOL WINAPI SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL WINAPI GetBrushOrgEx(HDC dc, LPPOINT origin);
BOOL WINAPI GetDCOrgEx(HDC dc, LPPOINT origin);

// ---- GDI: pens, brushes and stock objects ----
typedef struct tagLOGPEN {
    UINT lopnStyle;
    // A pen has one width, held in x; y is not used.
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    // The meaning depends on lbStyle: an HS_ value for BS_HATCHED, a bitmap handle for BS_PATTERN,
    // nothing for BS_SOLID. It is pointer-sized so that a handle fits.
    ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

typedef struct tagEXTLOGPEN {
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG_PTR elpHatch;
    DWORD elpNumEntries;
    // The array runs on past the declared single element, with elpNumEntries giving its real
    // length. Allocate offsetof(EXTLOGPEN, elpStyleEntry) + n * sizeof(DWORD) bytes, never just
    // sizeof for more than one entry.
    DWORD elpStyleEntry[1];
} EXTLOGPEN, *PEXTLOGPEN, *LPEXTLOGPEN;

// An ExtCreatePen style is one value from each group below, joined with OR, and each mask cuts its
// group out again. Geometric, dashed, flat caps and mitred joins give 0x10000 | 0x1 | 0x200 |
// 0x2000 = 0x12201, and PS_JOIN_MASK takes 0x2000 from it.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
// Indices for GetStockObject. Brushes, pens, fonts and the palette share one number range, so the
// result is a general HGDIOBJ that the caller casts to the right kind.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
// The colour of this brush and of DC_PEN is part of the device context; SetDCBrushColor and
// SetDCPenColor change it without creating a new object.
#define DC_BRUSH 18
#define DC_PEN 19
// Index 0 is a real colour. That is why a window class background is given as the index plus one:
// a bare 0 would read as no brush.
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
// Several names share 20, as others share 1 and 16. A switch that lists two of such names doesn't
// compile, because the case values collide.
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_BTNHILIGHT 20
#define COLOR_3DHIGHLIGHT 20
#define COLOR_3DHILIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

// A width of 0 draws one pixel wide at whatever mapping is set. The dashed and dotted styles need
// a width of 1 or less; wider pens come out solid.
HPEN WINAPI CreatePen(int style, int width, COLORREF colour);
HPEN WINAPI CreatePenIndirect(const LOGPEN* pen);
// styleCount and styles describe the dash pattern of PS_USERSTYLE; for other styles pass 0 and
// null. A cosmetic pen must have width 1.
HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
// The caller owns a created brush and frees it with DeleteObject, once it is no longer selected
// into a context.
HBRUSH WINAPI CreateSolidBrush(COLORREF colour);
HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF colour);
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush);
// Stock objects belong to the system and need no DeleteObject.
HGDIOBJ WINAPI GetStockObject(int index);
HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type);
DWORD WINAPI GetObjectType(HGDIOBJ object);
COLORREF WINAPI SetDCBrushColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetDCBrushColor(HDC dc);
COLORREF WINAPI SetDCPenColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetDCPenColor(HDC dc);
// An unknown index gives 0, which is also black, so the result can't show failure.
DWORD WINAPI GetSysColor(int index);
HBRUSH WINAPI GetSysColorBrush(int index);
// The two arrays run in parallel: colours[i] is for indices[i], and both hold count elements.
BOOL WINAPI SetSysColors(int count, const INT* indices, const COLORREF* colours);
COLORREF WINAPI GetNearestColor(HDC dc, COLORREF colour);

// ---- GDI: lines and shapes ----
BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// Starts at the current position, leaves out the end pixel and moves the position there, so joined
// segments don't draw the shared pixel twice.
BOOL WINAPI LineTo(HDC dc, int x, int y);
BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT position);
// Neither reads nor moves the current position; the variants ending in To start from it and leave
// it at their last point.
BOOL WINAPI Polyline(HDC dc, const POINT* points, int count);
BOOL WINAPI PolylineTo(HDC dc, const POINT* points, DWORD count);
// The points of the lines lie one after another, split by counts: {3, 2} uses five points, three
// for the first line and two for the second.
BOOL WINAPI PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines);
// The first curve takes four points and each further one three, since it starts at the last end:
// 4, 7, 10. PolyBezierTo starts at the current position and so takes 3, 6, 9.
BOOL WINAPI PolyBezier(HDC dc, const POINT* points, DWORD count);
BOOL WINAPI PolyBezierTo(HDC dc, const POINT* points, DWORD count);
// The right and bottom edges are left out by default: 0, 0, 10, 5 covers columns 0 to 9 and rows 0
// to 4.
BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom);
// width and height measure the corner's whole ellipse, so a corner radius of 8 needs 16.
BOOL WINAPI RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL WINAPI Ellipse(HDC dc, int left, int top, int right, int bottom);
// The start and end points only give directions from the centre of the bounding box and needn't
// lie on the ellipse. SetArcDirection chooses which way round the arc goes.
BOOL WINAPI Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL WINAPI ArcTo(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
// Angles are in degrees, counter-clockwise from the x axis. A line joins the current position to
// the start of the arc.
BOOL WINAPI AngleArc(HDC dc, int x, int y, DWORD radius, FLOAT startAngle, FLOAT sweepAngle);
BOOL WINAPI Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL WINAPI Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL WINAPI Polygon(HDC dc, const POINT* points, int count);
// The counts are signed INT here but DWORD in PolyPolyline, so the arrays aren't interchangeable
// without a cast.
BOOL WINAPI PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
// Uses the brush passed in, not the selected one, draws no outline and leaves out the right and
// bottom edges.
int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL WINAPI InvertRect(HDC dc, const RECT* rect);
// Returns the colour really set, which may differ from the one asked for; SetPixelV reports only
// success.
COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF colour);
BOOL WINAPI SetPixelV(HDC dc, int x, int y, COLORREF colour);
COLORREF WINAPI GetPixel(HDC dc, int x, int y);

// ---- GDI: mapping modes ----
#define MM_TEXT 1
// In the fixed metric, English and twips modes y grows upwards, so a point lower on the page has a
// smaller y; in MM_TEXT it grows downwards.
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
#define MM_MIN MM_TEXT
#define MM_MAX MM_ANISOTROPIC

int WINAPI SetMapMode(HDC dc, int mode);
int WINAPI GetMapMode(HDC dc);
// Each axis maps as (logical - window origin) * viewport extent / window extent + viewport origin.
// With origins 100 and 20 and extents 1000 and 500, logical 300 becomes 200 * 500 / 1000 + 20 =
// 120.
BOOL WINAPI SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL WINAPI GetWindowOrgEx(HDC dc, LPPOINT origin);
BOOL WINAPI OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT origin);
BOOL WINAPI OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
// Extents take effect only in MM_ISOTROPIC and MM_ANISOTROPIC. In the isotropic mode set the
// window extent first, because the viewport extent is then adjusted to keep both axes in scale.
BOOL WINAPI SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL WINAPI GetWindowExtEx(HDC dc, LPSIZE extent);
// Multiplies the current extent by num / denom: 500 with 3 and 2 becomes 750. No argument may be
// 0.
BOOL WINAPI ScaleWindowExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
BOOL WINAPI SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL WINAPI GetViewportExtEx(HDC dc, LPSIZE extent);
BOOL WINAPI ScaleViewportExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
// Converts the points in place, overwriting the input, with the mapping set at the time of the
// call.
BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, int count);
BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, int count);

// ---- GDI: device capabilities ----
#define DRIVERVERSION 0
// These indices go to GetDeviceCaps. Some answers are plain numbers, such as HORZSIZE in
// millimetres; those named CAPS are bit sets tested with the flags further down.
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
// This and the next two answers mean something only when RASTERCAPS has RC_PALETTE set.
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define SCALINGFACTORX 114
#define SCALINGFACTORY 115
#define VREFRESH 116
#define DESKTOPVERTRES 117
#define DESKTOPHORZRES 118
#define BLTALIGNMENT 119
#define SHADEBLENDCAPS 120
#define COLORMGMTCAPS 121
#define SM_CXICON 11
#define SM_CYICON 12
// winx_input.h defines the two cursor sizes again. Repeating a macro is allowed only while the
// definitions match, so change both together.
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CXMENUCHECK 71
#define SM_CYMENUCHECK 72
// The origin of the area spanning the monitors can be negative, when one stands left of or above
// the primary.
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80
// Answers to TECHNOLOGY. They are single values to compare, not bits to test.
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define DT_METAFILE 5
#define DT_DISPFILE 6
#define CC_NONE 0
#define CC_CIRCLES 1
#define CC_PIE 2
#define CC_CHORD 4
#define CC_ELLIPSES 8
#define CC_WIDE 16
#define CC_STYLED 32
#define CC_WIDESTYLED 64
#define CC_INTERIORS 128
#define CC_ROUNDRECT 256
#define LC_NONE 0
#define LC_POLYLINE 2
#define LC_MARKER 4
#define LC_POLYMARKER 8
#define LC_WIDE 16
#define LC_STYLED 32
#define LC_WIDESTYLED 64
#define LC_INTERIORS 128
#define PC_NONE 0
#define PC_POLYGON 1
#define PC_RECTANGLE 2
#define PC_WINDPOLYGON 4
#define PC_TRAPEZOID 4
#define PC_SCANLINE 8
#define PC_WIDE 16
#define PC_STYLED 32
#define PC_WIDESTYLED 64
#define PC_INTERIORS 128
#define PC_POLYPOLYGON 256
#define PC_PATHS 512
#define CP_NONE 0
#define CP_RECTANGLE 1
#define CP_REGION 2
#define TC_OP_CHARACTER 0x00000001
#define TC_OP_STROKE 0x00000002
#define TC_CP_STROKE 0x00000004
#define TC_CR_90 0x00000008
#define TC_CR_ANY 0x00000010
#define TC_SF_X_YINDEP 0x00000020
#define TC_SA_DOUBLE 0x00000040
#define TC_SA_INTEGER 0x00000080
#define TC_SA_CONTIN 0x00000100
#define TC_EA_DOUBLE 0x00000200
#define TC_IA_ABLE 0x00000400
#define TC_UA_ABLE 0x00000800
#define TC_SO_ABLE 0x00001000
#define TC_RA_ABLE 0x00002000
#define TC_VA_ABLE 0x00004000
#define TC_RESERVED 0x00008000
#define TC_SCROLLBLT 0x00010000
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_GDI20_STATE 0x0020
#define RC_SAVEBITMAP 0x0040
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000
#define RC_OP_DX_OUTPUT 0x4000
#define RC_DEVBITS 0x8000

#ifdef UNICODE
// The choice is made when a source file is compiled, so UNICODE must be defined before the header
// is first included.
#define CreateDC CreateDCW
#define CreateIC CreateICW
#else
#define CreateDC CreateDCA
#define CreateIC CreateICA
#endif

#ifdef __cplusplus
}
#endif

#endif /* WINX_GDI_H */
