/* winx: regions and clipping, bitmaps, memory device contexts, blits and
   scrolling, as the Windows API declares them (included by windows.h). */
#ifndef WINX_BITMAPS_H
#define WINX_BITMAPS_H

#ifdef __cplusplus
extern "C" {
#endif

// ---- Regions ----
WINX_DECLARE_HANDLE(HRGN);
// The region and clipping calls that return int, GetClipRgn apart, answer with one of these: ERROR
// for failure, otherwise the shape of the result, so an empty region (1) is not a failure.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
// Modes for CombineRgn and ExtSelectClipRgn. RGN_DIFF keeps what is in the first region and not in
// the second, so the order of the operands matters; RGN_COPY makes CombineRgn ignore its second
// source.
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#define RGN_MIN RGN_AND
#define RGN_MAX RGN_COPY
#define ALTERNATE 1
#define WINDING 2
// The right and bottom edges lie outside: (0, 0, 10, 10) holds the point 9, 9 but not 10, 10. The
// caller owns the region and frees it with DeleteObject.
HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom);
HRGN WINAPI CreateRectRgnIndirect(const RECT* rect);
HRGN WINAPI CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN WINAPI CreateEllipticRgnIndirect(const RECT* rect);
HRGN WINAPI CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
HRGN WINAPI CreatePolygonRgn(const POINT* points, int count, int fillMode);
// The polygons' points follow one another in one array: counts of {4, 3} make points 0 to 3 the
// first polygon and 4 to 6 the second.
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

// ---- Rectangles ----
BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL WINAPI SetRectEmpty(LPRECT rect);
BOOL WINAPI CopyRect(LPRECT destination, const RECT* source);
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy);
BOOL WINAPI IntersectRect(LPRECT destination, const RECT* source1, const RECT* source2);
BOOL WINAPI UnionRect(LPRECT destination, const RECT* source1, const RECT* source2);
// Only a cut that leaves a rectangle is made: {0, 0, 10, 10} less {6, 0, 12, 10} gives {0, 0, 6,
// 10}, while less {6, 6, 12, 12} it stays whole.
BOOL WINAPI SubtractRect(LPRECT destination, const RECT* source1, const RECT* source2);
BOOL WINAPI EqualRect(const RECT* rect1, const RECT* rect2);
BOOL WINAPI IsRectEmpty(const RECT* rect);
BOOL WINAPI PtInRect(const RECT* rect, POINT point);

// ---- Clipping ----
int WINAPI SelectClipRgn(HDC dc, HRGN region);
// A null region is accepted with RGN_COPY only and removes the clipping. The device context works
// on a copy, so the caller still has to delete its region.
int WINAPI ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int WINAPI ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int WINAPI OffsetClipRgn(HDC dc, int dx, int dy);
int WINAPI GetClipBox(HDC dc, LPRECT box);
// Answers 1 when the clip region was copied into the given region, 0 when there is none and -1 on
// error, not the region shapes above.
int WINAPI GetClipRgn(HDC dc, HRGN region);
BOOL WINAPI PtVisible(HDC dc, int x, int y);
BOOL WINAPI RectVisible(HDC dc, const RECT* rect);
BOOL WINAPI FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL WINAPI FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
BOOL WINAPI PaintRgn(HDC dc, HRGN region);
BOOL WINAPI InvertRgn(HDC dc, HRGN region);

// ---- Bitmaps and device-independent bitmaps ----
typedef struct tagRGBQUAD {
    // Blue comes first in memory, the reverse of a COLORREF, whose lowest byte is red; passing one
    // for the other swaps red and blue.
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;
typedef struct tagRGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
} RGBTRIPLE, *LPRGBTRIPLE;
typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // Positive for rows stored bottom up, negative for top down. Uncompressed rows are padded to 4
    // bytes: 5 pixels of 24 bits take 15 bytes and occupy 16.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;
typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Stands for a table of varying length: 256 colours need the header plus 256 * 4 = 1024 bytes,
    // not sizeof(BITMAPINFO). With BI_BITFIELDS three DWORD colour masks lie here instead.
    RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;
typedef struct tagBITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
} BITMAPCOREHEADER, *PBITMAPCOREHEADER, *LPBITMAPCOREHEADER;
typedef struct tagBITMAPCOREINFO {
    BITMAPCOREHEADER bmciHeader;
    RGBTRIPLE bmciColors[1];
} BITMAPCOREINFO, *PBITMAPCOREINFO, *LPBITMAPCOREINFO;
/* The file header is 14 bytes: its members lie on 2-byte boundaries. */
#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    // At offset 2 thanks to the packing; natural alignment would move it to 4, and a header read
    // straight from a file would be misread.
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER, *PBITMAPFILEHEADER, *LPBITMAPFILEHEADER;
#pragma pack(pop)
typedef struct tagDIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
} DIBSECTION, *PDIBSECTION, *LPDIBSECTION;
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define BI_JPEG 4
#define BI_PNG 5
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04
HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* bitmap);
// Takes the format of what the device context holds: given a fresh memory context, with its 1 by 1
// monochrome bitmap, the result is monochrome, so pass the window's context.
HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP WINAPI CreateDiscardableBitmap(HDC dc, int width, int height);
HBITMAP WINAPI CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
HBITMAP WINAPI CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                              const BITMAPINFO* info, UINT usage);
int WINAPI SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                     UINT usage);
int WINAPI GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage);
LONG WINAPI SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
LONG WINAPI GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
BOOL WINAPI SetBitmapDimensionEx(HBITMAP bitmap, int width, int height, LPSIZE previous);
BOOL WINAPI GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE dimension);
/* GDI drawing into a DIB section shows in its bits once this returns (it always does here). */
BOOL WINAPI GdiFlush(void);
HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name);
HBITMAP WINAPI LoadBitmapW(HINSTANCE instance, LPCWSTR name);
#ifdef UNICODE
#define LoadBitmap LoadBitmapW
#else
#define LoadBitmap LoadBitmapA
#endif
HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap);
HBRUSH WINAPI CreateDIBPatternBrushPt(const void* packedDib, UINT usage);

// ---- Memory device contexts and blits ----
#define SRCCOPY 0x00CC0020
// Bits 16 to 23 are a truth table, found by applying the operation to 0xF0 for the pattern, 0xCC
// for the source and 0xAA for the destination: 0xCC | 0xAA is 0xEE, the byte of SRCPAINT.
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define NOTSRCERASE 0x001100A6
#define MERGECOPY 0x00C000CA
#define MERGEPAINT 0x00BB0226
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define NOMIRRORBITMAP 0x80000000
#define CAPTUREBLT 0x40000000
// For MaskBlt: fore applies where the mask is 1, back where it is 0. MAKEROP4(SRCCOPY, DSTINVERT)
// shifts 0x00550009 to 0x55000900, keeps 0x55000000 of it and gives 0x55CC0020.
#define MAKEROP4(fore, back) ((DWORD)((((back) << 8) & 0xFF000000) | (fore)))
// Select a bitmap of the wanted size into it before drawing, and the earlier bitmap back before
// deleting either.
HDC WINAPI CreateCompatibleDC(HDC dc);
BOOL WINAPI BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                   DWORD rop);
BOOL WINAPI StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                       int sourceWidth, int sourceHeight, DWORD rop);
BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL WINAPI MaskBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    HBITMAP mask, int maskX, int maskY, DWORD rop);
int WINAPI SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY, UINT start,
                             UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
int WINAPI StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                         int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

// ---- Icons and focus rectangles ----
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008
#define DI_NOMIRROR 0x0010
BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon);
BOOL WINAPI DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flickerFree,
                       UINT flags);
// Drawn by XOR, so a second call with the same rectangle removes it.
BOOL WINAPI DrawFocusRect(HDC dc, const RECT* rect);

// ---- Scrolling ----
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATE 0x0002
#define SW_ERASE 0x0004
#define SW_SMOOTHSCROLL 0x0010
BOOL WINAPI ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);
// Answers with a region shape such as NULLREGION or SIMPLEREGION. The uncovered area goes to
// update and updateRect, either of which may be null, and is repainted only if SW_INVALIDATE is
// among the flags.
int WINAPI ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                          LPRECT updateRect, UINT flags);
BOOL WINAPI ScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, LPRECT updateRect);

#ifdef __cplusplus
}
#endif

#endif
