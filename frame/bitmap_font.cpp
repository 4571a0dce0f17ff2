// Bitmap-font text through GDI and WGL: CreateFontA, wglUseFontBitmapsA and
// GetCharWidthA at creation, one glCallLists per string when drawing.
#include "frame/bitmap_font.h"

#include <GL/gl.h>
#include <stdlib.h>
#include <string.h>

BitmapFont* CreateBitmapFont(HDC dc, const char* faceName, int height, int weight, int italic) {
    BitmapFont* font = (BitmapFont*)calloc(1, sizeof(BitmapFont));
    if (!font) return NULL;
    font->listBase = glGenLists(256);
    if (font->listBase == 0) {
        free(font);
        return NULL;
    }
    // Neither result is tested: without the new font the one selected before
    // is converted, and lists that could not be built stay empty.
    HFONT gdiFont = CreateFontA(height, 0, 0, 0, weight, (DWORD)italic, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName);
    SelectObject(dc, gdiFont);
    wglUseFontBitmapsA(dc, 0, 256, font->listBase);
    GetCharWidthA(dc, 0, 255, (LPINT)font->charWidths);
    font->charHeight = height;
    return font;
}

void DrawBitmapText(const BitmapFont* font, const char* text) {
    if (!font || !text) return;
    glPushAttrib(GL_LIST_BIT);
    glListBase(font->listBase);
    glCallLists((GLsizei)strlen(text), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}
