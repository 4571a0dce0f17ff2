// The small drawing layer every built-in control uses: filled shapes, lines and
// the classic 3D edge through Xlib, text in the control font through Xft. The
// controls draw into their client X window; the caption and menu bar strip
// winx draws itself go into a top-level window's whole window.
#include "internal.h"

#include <algorithm>

namespace winx {

namespace {

// The face of the controls' text and of the message box icons' glyphs, and their
// sizes in pixels.
const char* const CONTROL_FACE = "DejaVu Sans";
const double CONTROL_TEXT_SIZE = 12.0;
const double SYMBOL_SIZE = 24.0;

struct Target {
    ::Window drawable;
    XftDraw** xft;
};

Target ClientTarget(WindowRecord* window) { return Target{window->xwindow, &window->xftDraw}; }
Target WholeTarget(WindowRecord* window) { return Target{window->xwhole, &window->xftWhole}; }

unsigned long Channel(unsigned char value, unsigned long mask) {
    if (!mask) return 0;
    int shift = MaskShift(mask);
    unsigned long max = mask >> shift;
    return ((unsigned long)(value)*max / 255) << shift;
}

bool Prepare(const Target& target, Colour colour) {
    if (!target.drawable) return false;
    XSetForeground(state.display, state.gc, PixelOf(colour));
    return true;
}

void Fill(const Target& target, int x, int y, int width, int height, Colour colour) {
    if (width <= 0 || height <= 0 || !Prepare(target, colour)) return;
    XFillRectangle(state.display, target.drawable, state.gc, x, y, unsigned(width), unsigned(height));
}

// Draws UTF-8 text in a font with its baseline at (x, baseline).
void DrawText(const Target& target, XftFont* font, const std::string& utf8, int x, int baseline, Colour colour) {
    if (!font || !target.drawable) return;
    if (!*target.xft) *target.xft = XftDrawCreate(state.display, target.drawable, state.visual->visual, state.colormap);
    if (!*target.xft) return;
    XRenderColor render{static_cast<unsigned short>(colour.r * 257), static_cast<unsigned short>(colour.g * 257),
                        static_cast<unsigned short>(colour.b * 257), 0xFFFF};
    XftColor xftColour;
    if (!XftColorAllocValue(state.display, state.visual->visual, state.colormap, &render, &xftColour)) return;
    XftDrawStringUtf8(*target.xft, &xftColour, font, x, baseline, reinterpret_cast<const FcChar8*>(utf8.data()),
                      int(utf8.size()));
    XftColorFree(state.display, state.visual->visual, state.colormap, &xftColour);
}

int TextWidth(XftFont* font, const std::string& utf8) {
    if (!font) return 0;
    XGlyphInfo extents;
    XftTextExtentsUtf8(state.display, font, reinterpret_cast<const FcChar8*>(utf8.data()), int(utf8.size()), &extents);
    return extents.xOff;
}

XftFont* SymbolFont() {
    XftFont*& font = state.symbolFont;
    if (!font)
        font = XftFontOpen(state.display, state.screen, XFT_FAMILY, XftTypeString, CONTROL_FACE, XFT_PIXEL_SIZE,
                           XftTypeDouble, SYMBOL_SIZE, XFT_WEIGHT, XftTypeInteger, XFT_WEIGHT_BOLD, nullptr);
    return font;
}

}   // namespace

int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The control font is opened when text is first measured or drawn (or just before
// a window whose frame shows text is mapped), not when the display opens: loading
// the font configuration and the face costs about 10 ms, which the first frame of
// a GL program under a window manager need not wait for.
XftFont* ControlFont() {
    XftFont*& font = state.controlFont;
    if (!font)
        font = XftFontOpen(state.display, state.screen, XFT_FAMILY, XftTypeString, CONTROL_FACE, XFT_PIXEL_SIZE,
                           XftTypeDouble, CONTROL_TEXT_SIZE, nullptr);
    return font;
}

unsigned long PixelOf(Colour colour) {
    const Visual* visual = state.visual->visual;
    return Channel(colour.r, visual->red_mask) | Channel(colour.g, visual->green_mask) |
           Channel(colour.b, visual->blue_mask);
}

void FillRect(WindowRecord* window, int x, int y, int width, int height, Colour colour) {
    Fill(ClientTarget(window), x, y, width, height, colour);
}

void FillWholeRect(WindowRecord* window, const RECT& area, Colour colour) {
    Fill(WholeTarget(window), area.left, area.top, area.right - area.left, area.bottom - area.top, colour);
}

void DrawLine(WindowRecord* window, int x1, int y1, int x2, int y2, Colour colour) {
    Target target = ClientTarget(window);
    if (Prepare(target, colour)) XDrawLine(state.display, target.drawable, state.gc, x1, y1, x2, y2);
}

void DrawThickLine(WindowRecord* window, int x1, int y1, int x2, int y2, int width, Colour colour) {
    XSetLineAttributes(state.display, state.gc, unsigned(width), LineSolid, CapRound, JoinRound);
    DrawLine(window, x1, y1, x2, y2, colour);
    XSetLineAttributes(state.display, state.gc, 0, LineSolid, CapButt, JoinMiter);
}

// The classic two-pixel 3D edge: light top-left and dark bottom-right when raised.
void DrawBevel(WindowRecord* window, int x, int y, int width, int height, bool sunken) {
    int r = x + width - 1, b = y + height - 1;
    Colour outerLight = sunken ? DARK_COLOUR : LIGHT_COLOUR, outerDark = sunken ? LIGHT_COLOUR : DARK_COLOUR;
    Colour innerLight = sunken ? SHADOW_COLOUR : FACE_COLOUR, innerDark = sunken ? FACE_COLOUR : SHADOW_COLOUR;
    DrawLine(window, x, y, r, y, outerLight);
    DrawLine(window, x, y, x, b, outerLight);
    DrawLine(window, x, b, r, b, outerDark);
    DrawLine(window, r, y, r, b, outerDark);
    DrawLine(window, x + 1, y + 1, r - 1, y + 1, innerLight);
    DrawLine(window, x + 1, y + 1, x + 1, b - 1, innerLight);
    DrawLine(window, x + 1, b - 1, r - 1, b - 1, innerDark);
    DrawLine(window, r - 1, y + 1, r - 1, b - 1, innerDark);
}

void FillEllipse(WindowRecord* window, int x, int y, int width, int height, Colour colour) {
    Target target = ClientTarget(window);
    if (Prepare(target, colour))
        XFillArc(state.display, target.drawable, state.gc, x, y, unsigned(width), unsigned(height), 0, 360 * 64);
}

void FillPolygon(WindowRecord* window, const XPoint* points, int count, Colour colour) {
    Target target = ClientTarget(window);
    if (Prepare(target, colour))
        XFillPolygon(state.display, target.drawable, state.gc, const_cast<XPoint*>(points), count, Convex,
                     CoordModeOrigin);
}

std::string ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        unsigned code = Windows1252ToUnicode(c);
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string FromUtf8(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = text[i];
        size_t length = lead < 0x80             ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 0;
        if (length == 0 || i + length > text.size()) return text;
        unsigned code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((text[i + k] & 0xC0) != 0x80) return text;
            code = code << 6 | (text[i + k] & 0x3F);
        }
        out += char(Windows1252Of(code));
        i += length;
    }
    return out;
}

void TextExtent(const std::string& text, int* width, int* height) {
    XftFont* font = ControlFont();
    *width = TextWidth(font, ToUtf8(text));
    *height = font ? font->ascent + font->descent : 0;
}

// Draws text with its top-left corner at (x, y).
void DrawControlText(WindowRecord* window, const std::string& text, int x, int y, Colour colour) {
    XftFont* font = ControlFont();
    if (!font) return;
    DrawText(ClientTarget(window), font, ToUtf8(text), x, y + font->ascent, colour);
}

void DrawWholeText(WindowRecord* window, const std::string& text, int x, int y, Colour colour) {
    XftFont* font = ControlFont();
    if (!font) return;
    DrawText(WholeTarget(window), font, ToUtf8(text), x, y + font->ascent, colour);
}

// One large bold character centred in a square of the given size at (x, y).
void DrawSymbol(WindowRecord* window, const char* symbol, int x, int y, int size, Colour colour) {
    XftFont* font = SymbolFont();
    if (!font) return;
    int width = TextWidth(font, symbol);
    DrawText(ClientTarget(window), font, symbol, x + (size - width) / 2, y + (size + font->ascent - font->descent) / 2,
             colour);
}

// The caption of a window no manager decorates: a bar with the title on it.
void DrawCaption(WindowRecord* window, const RECT& caption, bool active) {
    const Colour inactiveBar = {128, 128, 128};
    Target target = WholeTarget(window);
    Fill(target, caption.left, caption.top, caption.right - caption.left, caption.bottom - caption.top,
         active ? HIGHLIGHT_COLOUR : inactiveBar);
    XftFont* font = ControlFont();
    if (!font) return;
    int height = font->ascent + font->descent;
    int baseline = caption.top + (caption.bottom - caption.top - height) / 2 + font->ascent;
    DrawText(target, font, ToUtf8(window->text), caption.left + 4, baseline, LIGHT_COLOUR);
}

// A caption box in the whole window: the raised (or pushed) face with its
// glyph, grey with a white shadow when the box is disabled.
void DrawCaptionBox(WindowRecord* window, const RECT& box, CaptionGlyph glyph, bool pushed, bool enabled) {
    Target target = WholeTarget(window);
    int x = box.left, y = box.top, w = box.right - box.left, h = box.bottom - box.top;
    Fill(target, x, y, w, h, FACE_COLOUR);
    auto line = [&](int x1, int y1, int x2, int y2, Colour colour) {
        if (Prepare(target, colour)) XDrawLine(state.display, target.drawable, state.gc, x1, y1, x2, y2);
    };
    int r = x + w - 1, b = y + h - 1;
    line(x, y, r, y, pushed ? DARK_COLOUR : LIGHT_COLOUR);
    line(x, y, x, b, pushed ? DARK_COLOUR : LIGHT_COLOUR);
    line(x, b, r, b, pushed ? LIGHT_COLOUR : DARK_COLOUR);
    line(r, y, r, b, pushed ? LIGHT_COLOUR : DARK_COLOUR);
    line(x + 1, b - 1, r - 1, b - 1, pushed ? FACE_COLOUR : SHADOW_COLOUR);
    line(r - 1, y + 1, r - 1, b - 1, pushed ? FACE_COLOUR : SHADOW_COLOUR);
    // The glyph in a square in the middle, a pixel lower and to the right when pushed.
    int size = std::min(w, h) / 2, gx = x + (w - size) / 2 + pushed, gy = y + (h - size) / 2 + pushed;
    auto glyphAt = [&](int dx, Colour colour) {
        int left = gx + dx, top = gy + dx, right = left + size - 1, bottom = top + size - 1;
        switch (glyph) {
        case CaptionGlyph::Close:
            for (int t = 0; t < 2; ++t) {
                line(left + t, top, right - 1 + t, bottom, colour);
                line(right - 1 + t, top, left + t, bottom, colour);
            }
            break;
        case CaptionGlyph::Minimise:
            line(left, bottom, right - 2, bottom, colour);
            line(left, bottom - 1, right - 2, bottom - 1, colour);
            break;
        case CaptionGlyph::Maximise:
            line(left, top, right, top, colour);
            line(left, top + 1, right, top + 1, colour);
            line(left, top, left, bottom, colour);
            line(right, top, right, bottom, colour);
            line(left, bottom, right, bottom, colour);
            break;
        case CaptionGlyph::Restore: {
            int step = size / 3;
            for (int at : {step, 0}) {
                int l = left + at, t = top + step - at, rr = l + size - step - 1, bb = t + size - step - 1;
                Fill(target, l, t, rr - l + 1, bb - t + 1, FACE_COLOUR);
                line(l, t, rr, t, colour);
                line(l, t + 1, rr, t + 1, colour);
                line(l, t, l, bb, colour);
                line(rr, t, rr, bb, colour);
                line(l, bb, rr, bb, colour);
            }
            break;
        }
        }
    };
    if (!enabled) glyphAt(1, LIGHT_COLOUR);
    glyphAt(0, enabled ? TEXT_COLOUR : SHADOW_COLOUR);
}

namespace {

// Every other pixel of `area` in `first`, the rest in `second`, the pattern
// aligned to the drawable's corner; with only `first`, the rest left as it is.
void FillChecker(const Target& target, const RECT& area, Colour first, const Colour* second, int function = GXcopy) {
    int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0 || !Prepare(target, first)) return;
    static const char pattern[] = {0x01, 0x02};   // 2 x 2, one bit a row
    Pixmap stipple = XCreateBitmapFromData(state.display, target.drawable, pattern, 2, 2);
    if (second) XSetBackground(state.display, state.gc, PixelOf(*second));
    XSetStipple(state.display, state.gc, stipple);
    XSetTSOrigin(state.display, state.gc, 0, 0);
    XSetFillStyle(state.display, state.gc, second ? FillOpaqueStippled : FillStippled);
    XSetFunction(state.display, state.gc, function);
    XFillRectangle(state.display, target.drawable, state.gc, area.left, area.top, unsigned(width), unsigned(height));
    XSetFunction(state.display, state.gc, GXcopy);
    XSetFillStyle(state.display, state.gc, FillSolid);
    XFreePixmap(state.display, stipple);
}

// The raised box of a scroll bar's arrows and thumb, as the classic frame
// control draws it: face-coloured and white edges at the top and left, dark
// and shadow ones at the bottom and right; pushed, one shadow line around it.
void DrawScrollBox(const Target& target, const RECT& box, bool pushed) {
    int x = box.left, y = box.top, w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return;
    Fill(target, x, y, w, h, FACE_COLOUR);
    auto line = [&](int x1, int y1, int x2, int y2, Colour colour) {
        if (Prepare(target, colour)) XDrawLine(state.display, target.drawable, state.gc, x1, y1, x2, y2);
    };
    int r = x + w - 1, b = y + h - 1;
    if (pushed) {
        line(x, y, r, y, SHADOW_COLOUR);
        line(x, y, x, b, SHADOW_COLOUR);
        line(x, b, r, b, SHADOW_COLOUR);
        line(r, y, r, b, SHADOW_COLOUR);
        return;
    }
    line(x, y, r - 1, y, FACE_COLOUR);
    line(x, y, x, b - 1, FACE_COLOUR);
    line(x + 1, y + 1, r - 2, y + 1, LIGHT_COLOUR);
    line(x + 1, y + 1, x + 1, b - 2, LIGHT_COLOUR);
    line(x, b, r, b, DARK_COLOUR);
    line(r, y, r, b, DARK_COLOUR);
    line(x + 1, b - 1, r - 1, b - 1, SHADOW_COLOUR);
    line(r - 1, y + 1, r - 1, b - 1, SHADOW_COLOUR);
}

}   // namespace

void DrawScrollArrow(WindowRecord* window, bool whole, const RECT& box, ScrollGlyph glyph, bool pushed, bool enabled) {
    Target target = whole ? WholeTarget(window) : ClientTarget(window);
    DrawScrollBox(target, box, pushed);
    int w = box.right - box.left, h = box.bottom - box.top;
    // A triangle pointing the bar's way: `depth` rows, the widest 2 * depth - 1.
    int depth = std::max(1, (std::min(w, h) + 1) / 4);
    int cx = box.left + w / 2 + pushed, cy = box.top + h / 2 + pushed;
    auto triangle = [&](int shift, Colour colour) {
        if (!Prepare(target, colour)) return;
        for (int i = 0; i < depth; ++i) {
            int along = i - depth / 2;   // rows from the tip, centred on the box
            int x1, y1, x2, y2;
            switch (glyph) {
            case ScrollGlyph::Up: x1 = cx - i, x2 = cx + i, y1 = y2 = cy + along - 1; break;
            case ScrollGlyph::Down: x1 = cx - i, x2 = cx + i, y1 = y2 = cy - along; break;
            case ScrollGlyph::Left: y1 = cy - i, y2 = cy + i, x1 = x2 = cx + along - 1; break;
            default: y1 = cy - i, y2 = cy + i, x1 = x2 = cx - along; break;
            }
            XDrawLine(state.display, target.drawable, state.gc, x1 + shift, y1 + shift, x2 + shift, y2 + shift);
        }
    };
    if (!enabled) triangle(1, LIGHT_COLOUR);
    triangle(0, enabled ? TEXT_COLOUR : SHADOW_COLOUR);
}

void DrawScrollTrack(WindowRecord* window, bool whole, const RECT& area, bool pushed, const Colour* brush) {
    Target target = whole ? WholeTarget(window) : ClientTarget(window);
    if (brush && !pushed) {
        Fill(target, area.left, area.top, area.right - area.left, area.bottom - area.top, *brush);
        return;
    }
    // The classic track: white and face checkered; held down, dark.
    FillChecker(target, area, pushed ? TEXT_COLOUR : LIGHT_COLOUR, pushed ? &DARK_COLOUR : &FACE_COLOUR);
}

void DrawScrollThumb(WindowRecord* window, bool whole, const RECT& box) {
    DrawScrollBox(whole ? WholeTarget(window) : ClientTarget(window), box, false);
}

void InvertClientRect(WindowRecord* window, const RECT& area, bool grey) {
    Target target = ClientTarget(window);
    if (grey) {
        FillChecker(target, area, TEXT_COLOUR, nullptr, GXinvert);
    } else if (area.right > area.left && area.bottom > area.top && target.drawable) {
        XSetFunction(state.display, state.gc, GXinvert);
        XFillRectangle(state.display, target.drawable, state.gc, area.left, area.top, unsigned(area.right - area.left),
                       unsigned(area.bottom - area.top));
        XSetFunction(state.display, state.gc, GXcopy);
    }
    // The caret shows or goes at once, not when the program next waits.
    XFlush(state.display);
}

void ReleaseDrawing(WindowRecord* window) {
    for (XftDraw** draw : {&window->xftDraw, &window->xftWhole}) {
        if (*draw) XftDrawDestroy(*draw);
        *draw = nullptr;
    }
}

}   // namespace winx
