// The size of a dialog's font, for its base units: the face fontconfig gives for
// the template's face name, at the template's size in pixels.
#include "internal.h"

namespace winx {

bool MeasureFontForDialog(const std::string& face, int emPixels, int weight, bool italic, int* alphabetWidth,
                          int* height) {
    if (!state.display || emPixels <= 0) return false;
    int xftWeight = weight >= 700 ? XFT_WEIGHT_BOLD : weight > 0 && weight < 400 ? XFT_WEIGHT_LIGHT : XFT_WEIGHT_MEDIUM;
    XftFont* font = XftFontOpen(state.display, state.screen, XFT_FAMILY, XftTypeString, face.c_str(), XFT_PIXEL_SIZE,
                                XftTypeDouble, double(emPixels), XFT_WEIGHT, XftTypeInteger, xftWeight, XFT_SLANT,
                                XftTypeInteger, italic ? XFT_SLANT_ITALIC : XFT_SLANT_ROMAN, nullptr);
    if (!font) return false;
    static const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    XGlyphInfo extents;
    XftTextExtentsUtf8(state.display, font, reinterpret_cast<const FcChar8*>(ALPHABET), int(sizeof ALPHABET - 1),
                       &extents);
    *alphabetWidth = extents.xOff;
    *height = font->ascent + font->descent;
    XftFontClose(state.display, font);
    return true;
}

}   // namespace winx
