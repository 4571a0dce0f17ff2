// Bitmap-font text: a Windows font turned once into 256 OpenGL bitmap display
// lists, one for each 8-bit character code, drawn at the current raster
// position. The text keeps its size in pixels whatever the matrices do.
#pragma once

#include <windows.h>
#include <stdint.h>

struct BitmapFont {
    uint32_t listBase;         // list listBase + c draws character code c; never 0
    int32_t charWidths[256];   // advance of each code in pixels, as GDI reports it
    int32_t charHeight;        // the height the font was requested with
};

// Makes the font with CreateFontA, selects it into `dc` (where it stays) and
// builds its lists in the rendering context current on `dc`. Null when there is
// no memory for the record or no run of 256 free list names.
BitmapFont* CreateBitmapFont(HDC dc, const char* faceName, int height, int weight, int italic);

// Draws `text` at the current raster position in the raster colour; the raster
// position moves on by each character's width. A null font or text draws nothing.
void DrawBitmapText(const BitmapFont* font, const char* text);
