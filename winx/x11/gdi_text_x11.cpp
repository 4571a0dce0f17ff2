// GDI text on the screen: characters placed by gdi/text.cpp drawn with Xft into
// the DC's target, and the background cells and underlines filled, all clipped
// to the DC's clip rectangles (and a rectangle of the call's own).
#include "gdi/text_internal.h"

#include <algorithm>
#include <climits>

namespace winx {

namespace {

// An Xft drawing on the DC's target, clipped; `ok` false when there is nothing
// to draw into or everything is clipped away.
struct TextDrawing {
    DcTarget target;
    XftDraw* draw = nullptr;
    bool ok = false;
};

bool Intersect(RECT& a, const RECT& b) {
    a.left = std::max(a.left, b.left);
    a.top = std::max(a.top, b.top);
    a.right = std::min(a.right, b.right);
    a.bottom = std::min(a.bottom, b.bottom);
    return a.left < a.right && a.top < a.bottom;
}

short ToShort(long value) { return short(std::clamp<long>(value, SHRT_MIN, SHRT_MAX)); }

TextDrawing Begin(HDC handle, const RECT* clip) {
    TextDrawing drawing;
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !state.display) return drawing;
    drawing.target = TargetOf(dc);
    if (!drawing.target.drawable) return drawing;
    bool unclipped = false;
    std::vector<RECT> rects = ClipOf(dc, &unclipped);
    if (unclipped && rects.empty()) rects.push_back(RECT{0, 0, drawing.target.width, drawing.target.height});
    std::vector<XRectangle> xrects;
    for (RECT r : rects) {
        if (clip && !Intersect(r, *clip)) continue;
        if (r.right <= r.left || r.bottom <= r.top) continue;
        xrects.push_back(XRectangle{ToShort(r.left + drawing.target.x), ToShort(r.top + drawing.target.y),
                                    (unsigned short)std::min<long>(r.right - r.left, USHRT_MAX),
                                    (unsigned short)std::min<long>(r.bottom - r.top, USHRT_MAX)});
    }
    if (xrects.empty()) return drawing;
    drawing.draw = XftDrawCreate(state.display, drawing.target.drawable, state.visual->visual, state.colormap);
    if (!drawing.draw) return drawing;
    XftDrawSetClipRectangles(drawing.draw, 0, 0, xrects.data(), int(xrects.size()));
    drawing.ok = true;
    return drawing;
}

void End(TextDrawing& drawing) {
    if (drawing.draw) XftDrawDestroy(drawing.draw);
    drawing.draw = nullptr;
}

bool ColourOf(COLORREF colour, XftColor* xft) {
    colour = PlainColour(colour);
    XRenderColor render{static_cast<unsigned short>(GetRValue(colour) * 257),
                        static_cast<unsigned short>(GetGValue(colour) * 257),
                        static_cast<unsigned short>(GetBValue(colour) * 257), 0xFFFF};
    return XftColorAllocValue(state.display, state.visual->visual, state.colormap, &render, xft);
}

}   // namespace

bool DrawPlacedText(HDC dc, HFONT font, const PlacedText& text, COLORREF colour, const RECT* clip) {
    TextDrawing drawing = Begin(dc, clip);
    if (!drawing.ok) {
        End(drawing);
        return drawing.target.drawable != 0;
    }
    XftColor xftColour;
    if (!ColourOf(colour, &xftColour)) {
        End(drawing);
        return false;
    }
    // Runs of characters of one face, each drawn in one call.
    std::vector<XftCharSpec> run;
    XftFont* runFont = nullptr;
    auto flush = [&] {
        if (runFont && !run.empty()) XftDrawCharSpec(drawing.draw, &xftColour, runFont, run.data(), int(run.size()));
        run.clear();
    };
    for (size_t i = 0; i < text.characters.size() && i < text.x.size(); ++i) {
        long x = long(text.x[i]) + drawing.target.x;
        long y = long(i < text.y.size() ? text.y[i] : text.baseline) + drawing.target.y;
        // Xft places glyphs by 16-bit positions: what lies beyond is off any drawable anyway.
        if (x < SHRT_MIN || x > SHRT_MAX || y < SHRT_MIN || y > SHRT_MAX) continue;
        XftFont* xft = XftFontOf(font, text.characters[i]);
        if (!xft) continue;
        if (xft != runFont) {
            flush();
            runFont = xft;
        }
        run.push_back(XftCharSpec{FcChar32(text.characters[i]), short(x), short(y)});
    }
    flush();
    XftColorFree(state.display, state.visual->visual, state.colormap, &xftColour);
    End(drawing);
    return true;
}

bool FillDeviceRect(HDC dc, const RECT& area, COLORREF colour, const RECT* clip) {
    if (area.right <= area.left || area.bottom <= area.top) return true;
    TextDrawing drawing = Begin(dc, clip);
    if (!drawing.ok) {
        End(drawing);
        return drawing.target.drawable != 0;
    }
    XftColor xftColour;
    if (ColourOf(colour, &xftColour)) {
        XftDrawRect(drawing.draw, &xftColour, area.left + drawing.target.x, area.top + drawing.target.y,
                    unsigned(std::min<long>(area.right - area.left, USHRT_MAX)),
                    unsigned(std::min<long>(area.bottom - area.top, USHRT_MAX)));
        XftColorFree(state.display, state.visual->visual, state.colormap, &xftColour);
    }
    End(drawing);
    return true;
}

}   // namespace winx
