// GDI text inside winx: what the text calls (gdi/text.cpp) ask of the font
// records (x11/font.cpp) and of the driver's text drawing (x11/gdi_text_x11.cpp).
#pragma once

#include "internal.h"

#include <string>
#include <vector>

namespace winx {

// ---- x11/font.cpp: the fonts ------------------------------------------------------
// A font's metrics in pixels, as GetTextMetrics reports them.
struct FontMetrics {
    int height = 0;   // ascent + descent: the cell
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;   // the part of the cell above the em square
    int externalLeading = 0;   // the space the face wants between lines
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool fixedPitch = false;
    bool scalable = true;
    BYTE family = FF_SWISS;   // FF_ROMAN, FF_SWISS, FF_MODERN, ...
    BYTE charSet = ANSI_CHARSET;
    int underlinePosition = 1;   // from the base line down to the underline's top row
    int underlineThickness = 1;
    int strikeOutPosition = 3;   // from the base line up to the strike-out's top row
    int strikeOutThickness = 1;
};

// The font a DC draws with: the one selected, else the system font; null when
// the DC is not valid or there is no font at all.
HFONT FontOfDc(HDC dc);
// False when the handle is no font.
bool MetricsOfFont(HFONT font, FontMetrics* metrics);
bool LogicalFontOf(HFONT font, LOGFONTW* logical);
// The family of the face the font was given ("Liberation Sans" for "Arial").
std::wstring FaceNameOf(HFONT font);
// The advance of a character (a Unicode code point), in pixels; the face's
// default glyph's for characters it lacks.
int AdvanceOf(HFONT font, unsigned character);
// The parts of a character's advance: before its ink, its ink, after it.
bool AbcOf(HFONT font, unsigned character, ABC* abc);
// A font made from a description (its face name as Unicode).
HFONT CreateFontFromLogical(const LOGFONTW& logical);
// GetObject's part for fonts: the description (LOGFONTW or LOGFONTA) as far as
// `size` takes it, its size with a null buffer; 0 when the handle is no font.
int FontObject(HGDIOBJ object, int size, void* buffer, bool wide);
// The scalable faces installed, of one family ("" for all), sorted by family.
struct ListedFace {
    std::string family;   // UTF-8
    std::string style;    // "Regular", "Bold", ...
    int weight;           // FW_ values
    bool italic;
    bool fixed;
};
std::vector<ListedFace> ListFaces(const std::string& family);
void FreeFontNow(HFONT font);
// The font as a DC whose mapping scales it draws it: `height` and `width` are
// its description's, in device pixels; the font itself when they are its own.
HFONT FontAtDeviceSize(HFONT font, LONG height, LONG width);   // a font made for a moment, selected nowhere
// The stock font of a GetStockObject index; null for an index that names no font.
HFONT StockFont(int index);
bool IsStockFont(HGDIOBJ object);
// The Xft font GDI text draws a character of a font with: the font's own face,
// or another that has the character when it lacks it; opened at its first use,
// null when none can be had.
XftFont* XftFontOf(HFONT font, unsigned character);

// A TEXTMETRIC (A or W, or a NEWTEXTMETRIC) of a font's metrics, in pixels.
template <typename Metrics, typename Character>
void FillTextMetrics(const FontMetrics& m, Metrics* out, Character lastChar) {
    *out = Metrics{};
    out->tmHeight = m.height;
    out->tmAscent = m.ascent;
    out->tmDescent = m.descent;
    out->tmInternalLeading = m.internalLeading;
    out->tmExternalLeading = m.externalLeading;
    out->tmAveCharWidth = m.aveCharWidth;
    out->tmMaxCharWidth = m.maxCharWidth;
    out->tmWeight = m.weight;
    out->tmOverhang = 0;
    out->tmDigitizedAspectX = 96;
    out->tmDigitizedAspectY = 96;
    out->tmFirstChar = 30;
    out->tmLastChar = lastChar;
    out->tmDefaultChar = 31;
    out->tmBreakChar = 32;
    out->tmItalic = m.italic ? 255 : 0;
    out->tmUnderlined = m.underline ? 255 : 0;
    out->tmStruckOut = m.strikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH set means variable pitch, as Windows has it.
    out->tmPitchAndFamily =
        BYTE(m.family | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH) | (m.scalable ? TMPF_VECTOR | TMPF_TRUETYPE : 0));
    out->tmCharSet = m.charSet;
}

// ---- x11/gdi_text_x11.cpp: text on the screen ----------------------------------------
// Characters placed on a line: character i's origin at x[i], all on one base
// line, in the DC's device coordinates.
struct PlacedText {
    std::vector<unsigned> characters;
    std::vector<int> x;
    int baseline = 0;
    std::vector<int> y;   // when given, each character's origin's y (text along a turned base line)
};
// Draws the characters in the font and colour, inside `clip` when given (device
// coordinates), into the DC's drawing target. False when the DC has no target.
bool DrawPlacedText(HDC dc, HFONT font, const PlacedText& text, COLORREF colour, const RECT* clip);
// Fills a rectangle of device coordinates in a colour, inside `clip` when given.
bool FillDeviceRect(HDC dc, const RECT& area, COLORREF colour, const RECT* clip);

}   // namespace winx
