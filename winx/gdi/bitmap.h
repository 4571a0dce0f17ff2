// Bitmaps inside winx: what bitmap.cpp, blit.cpp, clip.cpp and scroll.cpp
// share, and the driver's part of them (x11/gdi_bitmap_x11.cpp).
//
// A device-dependent bitmap (CreateBitmap, CreateCompatibleBitmap) keeps its
// pixels in an X pixmap of the screen's depth; a monochrome one holds only
// black and white there. A DIB (CreateDIBSection, LoadImage of a file) keeps
// them in its bits, which the program may write at any time; its pixmap is a
// mirror that GDI draws into. SyncDib brings the two together: pixels GDI drew
// since the last sync go into the bits unless the program changed them too,
// then pixels the program changed go into the pixmap.
#pragma once

#include "gdi/dib.h"

#include <X11/Xlib.h>

#include <vector>

namespace winx {

struct BitmapRecord;

// ---- gdi/bitmap.cpp ------------------------------------------------------------------
BitmapRecord* LookUpBitmap(HGDIOBJ object);
HBITMAP AddBitmap(BitmapRecord&& bitmap);
// The pixmap that holds (or mirrors) the bitmap's pixels, made when first asked.
::Pixmap PixmapOf(BitmapRecord& bitmap);
// DIBs: the pixmap and the bits made to agree (see above); `drawing`: GDI is
// about to draw into the pixmap.
void SyncDib(BitmapRecord& bitmap, bool drawing);
void SyncAllDibs();        // GdiFlush, and between messages
HBITMAP DefaultBitmap();   // the 1 x 1 monochrome bitmap of a new memory DC
// The bitmap's pixels as 0xRRGGBB values (a monochrome one's black and white).
bool ReadBitmapPixels(BitmapRecord& bitmap, int x, int y, int width, int height, PixelImage* image);
void WriteBitmapPixels(BitmapRecord& bitmap, int x, int y, const PixelImage& image);

// ---- gdi/blit.cpp, gdi/clip.cpp: memory DCs and clip regions --------------------------------
// SelectObject's part: the previous bitmap, or null when it cannot be selected.
HGDIOBJ SelectBitmapInto(DcRecord* dc, HGDIOBJ bitmap);
int SelectRegionInto(DcRecord* dc, HGDIOBJ region);   // the clip's kind, or ERROR
void DeselectBitmap(DcRecord* dc);                    // a memory DC goes: its bitmap is free again
// Before a memory DC is drawn into: a DIB's bits brought into its pixmap.
void PrepareMemoryTarget(DcRecord* dc);
// A brush's pattern bitmap as an X tile in the DC's colours (a monochrome
// one in its text and background colours); 0 for none. It stays valid until
// the next call.
::Pixmap PatternTile(DcRecord* dc, const BrushRecord& brush);

// ---- x11/gdi_bitmap_x11.cpp ------------------------------------------------------------
unsigned long PixelOfRgb(uint32_t rgb);
::Pixmap CreateBitmapPixmap(int width, int height);   // of the screen's depth, black
void FreeBitmapPixmap(::Pixmap pixmap);
// False when X could not give them (a window's part off the screen): the image is black then.
bool ReadDrawablePixels(::Drawable drawable, int x, int y, int width, int height, PixelImage* image);
// The clip rectangles are in the drawable's coordinates.
void WriteDrawablePixels(::Drawable drawable, int x, int y, const PixelImage& image, const std::vector<RECT>& clip);
// `function` is one of X's logical functions (GXcopy, GXxor, ...).
void CopyDrawableArea(::Drawable from, int fromX, int fromY, int width, int height, ::Drawable to, int toX, int toY,
                      int function, const std::vector<RECT>& clip);
void FillDrawableArea(::Drawable to, const RECT& area, uint32_t rgb, int function, const std::vector<RECT>& clip);
void InvertDrawablePoints(::Drawable to, const std::vector<POINT>& points, const std::vector<RECT>& clip);
void FlushDrawing();

}   // namespace winx
