/* winx: regions and clipping, bitmaps, memory device contexts, blits and
   scrolling, as the Windows API declares them (included by windows.h). */
#ifndef WINX_BITMAPS_H
#define WINX_BITMAPS_H

#ifdef __cplusplus
extern "C" {
#endif

// ---- Regions ----
WINX_DECLARE_HANDLE(HRGN);
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#define RGN_MIN RGN_AND
#define RGN_MAX RGN_COPY
#define ALTERNATE 1
#define WINDING 2
HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom);
HRGN WINAPI CreateRectRgnIndirect(const RECT* rect);
HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN WINAPI CreateEllipticRgnIndirect(const RECT* rect);
HRGN WINAPI CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode);
int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int WINAPI OffsetRgn(HRGN region, int dx, int dy);
BOOL WINAPI PtInRegion(HRGN region, int x, int y);
BOOL WINAPI RectInRegion(HRGN region, const RECT* rect);
int WINAPI GetRgnBox(HRGN region, LPRECT box);
BOOL WINAPI EqualRgn(HRGN region1, HRGN region2);
BOOL WINAPI SetRectRgn(HRGN region, int left, int top, int right, int bottom);
BOOL WINAPI InvalidateRgn(HWND window, HRGN region, BOOL erase);
BOOL WINAPI ValidateRgn(HWND window, HRGN region);
int WINAPI GetUpdateRgn(HWND window, HRGN region, BOOL erase);

#ifdef __cplusplus
}
#endif

#endif
