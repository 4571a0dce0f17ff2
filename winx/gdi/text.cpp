// GDI text: TextOut, ExtTextOut, TabbedTextOut and DrawText in the A and W
// forms, the extents and metrics of the DC's font, and the DC's text alignment,
// character extra and justification. Everything is worked out in device pixels:
// positions and lengths come in through the DC's mapping and go back out through
// it. The A forms read their text as Windows-1252, the W forms as Unicode; both
// end as Unicode characters, which the driver draws with Xft.
#include "gdi/text_internal.h"
#include "gdi/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace winx {

namespace {

// A negative length means the text ends at its terminator, and null text gives an empty string
// whatever the length. One byte gives one character, so index i here matches byte i of the
// caller's text and entry i of arrays such as ExtTextOut's distances.
std::u32string FromAnsi(LPCSTR text, int length) {
    std::u32string characters;
    if (!text) return characters;
    size_t count = length < 0 ? std::strlen(text) : size_t(length);
    characters.reserve(count);
    for (size_t i = 0; i < count; ++i) characters.push_back(char32_t(Windows1252ToUnicode((unsigned char)text[i])));
    return characters;
}

// Same length and null rules as FromAnsi. One wide unit gives one character even when it cannot be
// drawn, which keeps the caller's per-unit arrays in step with the result.
std::u32string FromWide(LPCWSTR text, int length) {
    std::u32string characters;
    if (!text) return characters;
    size_t count = length < 0 ? std::wcslen(text) : size_t(length);
    characters.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The unsigned cast sends negative values above 0x10FFFF, so one comparison catches both
        // ends. Surrogates are not joined: the pair D83D DE00 becomes two U+FFFD characters.
        unsigned c = unsigned(text[i]);
        characters.push_back(c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? U'\xFFFD' : char32_t(c));
    }
    return characters;
}

// What a text call needs of its DC.
struct TextDc {
    // Open fills these fields, and the rest of the code relies on them only after it has returned
    // true.
    HDC handle = nullptr;
    DcRecord* dc = nullptr;
    // May differ from the font selected into the DC, since Open swaps in one sized for the device.
    // Metrics and advances taken from it are therefore device pixels.
    HFONT font = nullptr;
    FontMetrics metrics;
    int extra = 0;   // SetTextCharacterExtra's, in device pixels
};

// Gathers the DC, its font, the metrics and the character extra for one call. Fails if the handle
// has no DC record, no font can be had or its metrics cannot be read; callers then return their
// failure value before drawing or storing anything.
bool Open(HDC handle, TextDc* text) {
    text->handle = handle;
    text->dc = LookUpDc(handle);
    if (!text->dc) return false;
    text->font = FontOfDc(handle);
    // A font's heights and widths are logical units: the DC's mapping sizes it.
    LOGFONTW logical;
    const DcState& gdi = text->dc->gdi;
    if (text->font && LogicalFontOf(text->font, &logical) &&
        (gdi.viewportExtent.cx != gdi.windowExtent.cx || gdi.viewportExtent.cy != gdi.windowExtent.cy)) {
        // The sizes are converted as magnitudes and the signs put back, because the sign of
        // lfHeight carries meaning: negative asks for a character height, positive for a cell
        // height. With a mapping that doubles lengths, -12 becomes -24 and 12 becomes 24. When
        // both extents match, this step is skipped and the selected font is used as it is.
        LONG height = LogicalHeightToDevice(gdi, std::abs(logical.lfHeight));
        LONG width = LogicalWidthToDevice(gdi, std::abs(logical.lfWidth));
        text->font =
            FontAtDeviceSize(text->font, logical.lfHeight < 0 ? -height : height, logical.lfWidth < 0 ? -width : width);
    }
    if (!text->font || !MetricsOfFont(text->font, &text->metrics)) return false;
    // The DC keeps this value in logical units and it is converted on each call, so a change of
    // mapping after SetTextCharacterExtra takes effect on the next text call.
    text->extra = text->dc->gdi.textCharacterExtra == 0
                      ? 0
                      : LogicalWidthToDevice(text->dc->gdi, text->dc->gdi.textCharacterExtra);
    return true;
}

// Device lengths back in logical units.
int WidthToLogical(const DcState& gdi, int width) {
    // Subtracting the converted zero point removes the window and viewport origins, leaving scale
    // alone. The absolute value drops the flip of an axis that runs the other way, so a sign in
    // the input is lost and callers that need it must restore it.
    return std::abs(DeviceToLogical(gdi, POINT{width, 0}).x - DeviceToLogical(gdi, POINT{0, 0}).x);
}
int HeightToLogical(const DcState& gdi, int height) {
    return std::abs(DeviceToLogical(gdi, POINT{0, height}).y - DeviceToLogical(gdi, POINT{0, 0}).y);
}

// A mapping can flip either axis, which would swap the converted corners. Sorting them gives left
// <= right and top <= bottom, as the fills and clips expect.
RECT RectToDevice(const DcState& gdi, const RECT& rect) {
    POINT a = LogicalToDevice(gdi, POINT{rect.left, rect.top});
    POINT b = LogicalToDevice(gdi, POINT{rect.right, rect.bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The font and extra are captured by value, so the function does not depend on the TextDc staying
// alive. The extra follows every character, the last included: three characters of advance 7 with
// an extra of 2 measure 27.
AdvanceFunction AdvancesOf(const TextDc& text) {
    HFONT font = text.font;
    int extra = text.extra;
    return [font, extra](char32_t c) { return AdvanceOf(font, unsigned(c)) + extra; };
}

// The lines the font draws under and through a run from x to x + width.
void DrawFontLines(const TextDc& text, int x, int width, int baseline, const RECT* clip) {
    // The two positions are measured in opposite directions from the base line: the underline's
    // goes down, the strike-out's goes up. Both lines take the text colour and obey the same clip
    // as the characters.
    const FontMetrics& m = text.metrics;
    COLORREF colour = text.dc->gdi.textColour;
    if (m.underline) {
        int top = baseline + m.underlinePosition;
        FillDeviceRect(text.handle, RECT{x, top, x + width, top + m.underlineThickness}, colour, clip);
    }
    if (m.strikeOut) {
        int top = baseline - m.strikeOutPosition;
        FillDeviceRect(text.handle, RECT{x, top, x + width, top + m.strikeOutThickness}, colour, clip);
    }
}

// ExtTextOut's work: `distances` (logical) in place of the advances when given.
BOOL OutputText(HDC handle, int x, int y, UINT options, const RECT* rect, const std::u32string& characters,
                const INT* distances) {
    TextDc text;
    if (!Open(handle, &text)) return FALSE;
    // Not const, because TA_UPDATECP writes the new current position back through it.
    DcState& gdi = text.dc->gdi;
    UINT align = gdi.textAlign;
    // With TA_UPDATECP the caller's x and y are ignored and the text starts at the DC's current
    // position, which is also logical.
    POINT reference = (align & TA_UPDATECP) ? gdi.position : POINT{x, y};
    POINT device = LogicalToDevice(gdi, reference);

    AdvanceFunction advance = AdvancesOf(text);
    std::vector<int> steps(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        // Given distances replace the whole advance: neither the character extra nor the
        // justification is added to them. The array needs an entry for each character. Signs are
        // put back after conversion, so a negative distance steps to the left.
        if (distances) {
            int step = LogicalWidthToDevice(gdi, std::abs(distances[i]));
            steps[i] = distances[i] < 0 ? -step : step;
        } else {
            steps[i] = advance(characters[i]);
        }
    }
    // SetTextJustification's extra, spread over the break characters.
    if (!distances && gdi.justificationBreaks > 0 && gdi.justificationExtra != 0) {
        // The justification extra is already in device pixels, converted when it was set, so it is
        // added without further mapping.
        int breaks = gdi.justificationBreaks, extra = gdi.justificationExtra, seen = 0;
        for (size_t i = 0; i < characters.size() && seen < breaks; ++i)
            if (characters[i] == U' ') {
                // The remainder goes to the first spaces one pixel at a time: an extra of 10 over
                // 3 breaks adds 4, 3 and 3. Spaces after the given number of breaks keep their
                // plain advance, and the count starts again with the next call.
                steps[i] += extra / breaks + (seen < extra % breaks ? 1 : 0);
                ++seen;
            }
    }
    int width = 0;
    for (int step : steps) width += step;

    int left = device.x;
    // The order of the tests matters. TA_CENTER contains the TA_RIGHT bit, so it is compared whole
    // and first; testing TA_RIGHT first would treat centred text as right-aligned. TA_BASELINE and
    // TA_BOTTOM are related in the same way below.
    if ((align & TA_CENTER) == TA_CENTER)
        left = device.x - width / 2;
    else if (align & TA_RIGHT)
        left = device.x - width;
    // With neither flag set, the reference point is the top of the cell. For y = 100, ascent 12
    // and descent 3, the base line falls at 112 for top, 97 for bottom and 100 for baseline
    // alignment.
    int baseline = device.y + text.metrics.ascent;
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = device.y;
    else if (align & TA_BOTTOM)
        baseline = device.y - text.metrics.descent;

    RECT box{};
    if (rect) box = RectToDevice(gdi, *rect);
    LOGFONTW logical{};
    LogicalFontOf(text.font, &logical);
    // The escapement is in tenths of a degree, so whole turns of 3600 take the ordinary horizontal
    // path.
    if (logical.lfEscapement % 3600 != 0) {
        // Along a base line turned counter-clockwise by the escapement, from the
        // reference point; the background and the font's lines are not drawn.
        double angle = (logical.lfEscapement % 3600) * M_PI / 1800;
        // Device y grows downwards, hence the minus on the sine. At 900, a quarter turn, the along
        // vector is (0, -1), so the text climbs, and the across vector is (1, 0), so the side
        // below the letters faces right.
        double ax = std::cos(angle), ay = -std::sin(angle);   // along the base line, device y down
        double dx = std::sin(angle), dy = std::cos(angle);    // across it, downwards
        double shift = (align & TA_CENTER) == TA_CENTER ? width / 2.0 : (align & TA_RIGHT) ? double(width) : 0;
        double down = (align & TA_BASELINE) == TA_BASELINE ? 0.0
                      : (align & TA_BOTTOM)                ? -double(text.metrics.descent)
                                                           : double(text.metrics.ascent);
        // Goes back along the base line for centre or right alignment, then across it to reach the
        // base line from the reference point. At 900, left and top aligned at (100, 200) with
        // ascent 12, the first character starts at (112, 200).
        double startX = device.x - ax * shift + dx * down, startY = device.y - ay * shift + dy * down;
        if (rect && (options & ETO_OPAQUE)) FillDeviceRect(handle, box, gdi.backgroundColour, nullptr);
        PlacedText placed;
        int along = 0;
        for (size_t i = 0; i < characters.size(); ++i) {
            placed.characters.push_back(unsigned(characters[i]));
            // Each position is rounded from the exact start and the whole distance so far, so
            // rounding errors do not add up along the run. Every character gets its own y here,
            // where the horizontal path sets a single baseline.
            placed.x.push_back(int(std::lround(startX + ax * along)));
            placed.y.push_back(int(std::lround(startY + ay * along)));
            along += steps[i];
        }
        DrawPlacedText(handle, text.font, placed, gdi.textColour, (rect && (options & ETO_CLIPPED)) ? &box : nullptr);
        if (align & TA_UPDATECP) {
            // Left-aligned text moves the position forward by its width, right-aligned text moves
            // it back, and centred text leaves it at the reference point. Both coordinates are
            // stored, since a turned base line changes y as well.
            double moved = (align & TA_CENTER) == TA_CENTER ? 0 : (align & TA_RIGHT) ? -width : width;
            POINT to{int(std::lround(device.x + ax * moved)), int(std::lround(device.y + ay * moved))};
            gdi.position = DeviceToLogical(gdi, to);
        }
        return TRUE;
    }
    const RECT* clip = (rect && (options & ETO_CLIPPED)) ? &box : nullptr;
    // The rectangle is filled whatever the background mode, and even when there are no characters,
    // so a call with empty text can serve as a plain fill. It has to come before the text's own
    // background and characters, or it would cover them.
    if (rect && (options & ETO_OPAQUE)) FillDeviceRect(handle, box, gdi.backgroundColour, nullptr);
    if (gdi.backgroundMode == OPAQUE)
        FillDeviceRect(handle,
                       RECT{left, baseline - text.metrics.ascent, left + width, baseline + text.metrics.descent},
                       gdi.backgroundColour, clip);
    PlacedText placed;
    placed.baseline = baseline;
    int at = left;
    for (size_t i = 0; i < characters.size(); ++i) {
        placed.characters.push_back(unsigned(characters[i]));
        placed.x.push_back(at);
        at += steps[i];
    }
    DrawPlacedText(handle, text.font, placed, gdi.textColour, clip);
    DrawFontLines(text, left, width, baseline, clip);

    // The new x is the end of the run facing away from the reference point, or the reference point
    // itself for centred text. The y is left alone because the base line is horizontal.
    if (align & TA_UPDATECP) {
        int moved = (align & TA_CENTER) == TA_CENTER ? device.x
                    : (align & TA_RIGHT)             ? device.x - width
                                                     : device.x + width;
        gdi.position.x = DeviceToLogical(gdi, POINT{moved, device.y}).x;
    }
    return TRUE;
}

// Measures text with tabs and, when `draw` is set, draws it too, so the output and extent calls
// share one layout. Returns the logical width in the low word and the height in the high word,
// each cut to 16 bits, or 0 if the DC cannot be opened.
LONG OutputTabbed(HDC handle, int x, int y, const std::u32string& characters, int tabCount, const INT* tabStops,
                  int tabOrigin, bool draw) {
    TextDc text;
    if (!Open(handle, &text)) return 0;
    DcState& gdi = text.dc->gdi;
    POINT device = LogicalToDevice(gdi, POINT{x, y});
    // The tab origin is a position, so it goes through the full mapping, while the stops below are
    // lengths and are only scaled.
    int origin = LogicalToDevice(gdi, POINT{tabOrigin, y}).x;
    std::vector<int> stops;
    // Null tabStops leaves the list empty. PlaceTabbedText then gets a null pointer along with the
    // caller's tabCount unchanged.
    for (int i = 0; tabStops && i < tabCount; ++i) stops.push_back(LogicalWidthToDevice(gdi, std::abs(tabStops[i])));
    int end = device.x;
    // Gives a device x for each character, tabs included, and sets `end` to where the run stops.
    std::vector<int> origins = PlaceTabbedText(characters, device.x, tabCount, stops.empty() ? nullptr : stops.data(),
                                               origin, text.metrics.aveCharWidth, AdvancesOf(text), &end);
    int width = end - device.x;
    if (draw) {
        int baseline = device.y + text.metrics.ascent;
        if ((gdi.textAlign & TA_BASELINE) == TA_BASELINE)
            baseline = device.y;
        else if (gdi.textAlign & TA_BOTTOM)
            baseline = device.y - text.metrics.descent;
        // One fill from start to end, so the gaps left by tabs get the background colour too.
        if (gdi.backgroundMode == OPAQUE)
            FillDeviceRect(handle, RECT{device.x, baseline - text.metrics.ascent, end, baseline + text.metrics.descent},
                           gdi.backgroundColour, nullptr);
        PlacedText placed;
        placed.baseline = baseline;
        // Tabs are skipped when drawing but still hold an entry in `origins`, so that array is
        // read with the source index and not with the count of characters placed.
        for (size_t i = 0; i < characters.size(); ++i)
            if (characters[i] != U'\t') {
                placed.characters.push_back(unsigned(characters[i]));
                placed.x.push_back(origins[i]);
            }
        DrawPlacedText(handle, text.font, placed, gdi.textColour, nullptr);
        DrawFontLines(text, device.x, width, baseline, nullptr);
    }
    return MAKELONG(WidthToLogical(gdi, width), HeightToLogical(gdi, text.metrics.height));
}

// Lays the text out in the device rectangle, then either reports the size for DT_CALCRECT or draws
// line by line. Returns the text's height in logical units on both paths, and 0 for a null
// rectangle, a DC that cannot be opened or parameters whose cbSize is not the structure's size.
int DrawTextCore(HDC handle, const std::u32string& characters, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params) {
    TextDc text;
    if (!rect || !Open(handle, &text)) return 0;
    if (params && params->cbSize != sizeof(DRAWTEXTPARAMS)) return 0;
    DcState& gdi = text.dc->gdi;
    RECT box = RectToDevice(gdi, *rect);
    DrawTextMetrics metrics;
    // DT_EXTERNALLEADING spaces the lines further apart, but the background drawn below covers the
    // font's height alone, so the leading between lines stays unpainted.
    metrics.lineHeight = text.metrics.height + ((format & DT_EXTERNALLEADING) ? text.metrics.externalLeading : 0);
    metrics.aveCharWidth = text.metrics.aveCharWidth;
    if (params) {
        // The tab length counts average character widths, so it is passed on unscaled; the margins
        // are logical lengths and are converted.
        metrics.tabLength = params->iTabLength;
        metrics.leftMargin = LogicalWidthToDevice(gdi, params->iLeftMargin);
        metrics.rightMargin = LogicalWidthToDevice(gdi, params->iRightMargin);
    }
    AdvanceFunction advance = AdvancesOf(text);
    TextLayout layout = LayOutDrawText(characters, box, format, metrics, advance);
    if (params) params->uiLengthDrawn = UINT(characters.size());
    // From here on the flags come from the layout's format, not from the caller's `format`.
    if (layout.format & DT_CALCRECT) {
        POINT corner = DeviceToLogical(gdi, POINT{layout.bounds.right, layout.bounds.bottom});
        POINT start = DeviceToLogical(gdi, POINT{box.left, box.top});
        // DT_CALCRECT draws nothing and moves just the right and bottom edges. The bottom keeps to
        // the side of the top it was on, for mappings where y grows upwards: top 100, bottom 80
        // and a height of 15 give a bottom of 85. Equal edges grow towards larger values.
        rect->right = rect->left + std::abs(corner.x - start.x);
        rect->bottom = rect->top + (rect->bottom >= rect->top ? 1 : -1) * std::abs(corner.y - start.y);
        return HeightToLogical(gdi, layout.height);
    }
    const RECT* clip = (layout.format & DT_NOCLIP) ? nullptr : &box;
    for (const LaidLine& line : layout.lines) {
        int baseline = line.top + text.metrics.ascent;
        if (gdi.backgroundMode == OPAQUE)
            FillDeviceRect(handle, RECT{line.left, line.top, line.left + line.width, line.top + text.metrics.height},
                           gdi.backgroundColour, clip);
        // The x values of a laid line are offsets from its left edge, with one entry per
        // character, as are the underline marks.
        PlacedText placed;
        placed.baseline = baseline;
        for (size_t i = 0; i < line.text.size(); ++i) {
            placed.characters.push_back(unsigned(line.text[i]));
            placed.x.push_back(line.left + line.x[i]);
        }
        if (!(layout.format & DT_PREFIXONLY)) DrawPlacedText(handle, text.font, placed, gdi.textColour, clip);
        DrawFontLines(text, line.left, line.width, baseline, clip);
        // The access key's underline, as wide as its character.
        for (size_t i = 0; i < line.text.size(); ++i)
            if (line.underlined[i]) {
                int x = line.left + line.x[i];
                int top = baseline + text.metrics.underlinePosition;
                FillDeviceRect(
                    handle, RECT{x, top, x + advance(line.text[i]) - text.extra, top + text.metrics.underlineThickness},
                    gdi.textColour, clip);
            }
    }
    return HeightToLogical(gdi, layout.height);
}

// Measures the text and, with a limit of zero or more, counts how many leading characters fit in
// it. A negative maxExtent means no limit is tested, and the count is then 0. `ends`, when given,
// needs room for one entry per character.
bool Extent(HDC handle, const std::u32string& characters, int maxExtent, LPINT fit, LPINT ends, LPSIZE size) {
    TextDc text;
    if (!Open(handle, &text) || !size) return false;
    DcState& gdi = text.dc->gdi;
    AdvanceFunction advance = AdvancesOf(text);
    int maxDevice = maxExtent < 0 ? -1 : LogicalWidthToDevice(gdi, maxExtent);
    int width = 0, fitting = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        width += advance(characters[i]);
        // Converted from the running device total, not summed from converted advances, so rounding
        // does not build up.
        if (ends) ends[i] = WidthToLogical(gdi, width);
        // Comparing `fitting` with i stops the count at the first character that goes over.
        // Advances of 10, 10 and 10 with a limit of 25 device pixels give 2. The loop still runs
        // on, so `ends` and `size` cover the whole text.
        if (maxDevice >= 0 && width <= maxDevice && fitting == int(i)) fitting = int(i) + 1;
    }
    if (fit) *fit = fitting;
    size->cx = WidthToLogical(gdi, width);
    size->cy = HeightToLogical(gdi, text.metrics.height);
    return true;
}

// Serves both TEXTMETRICA and TEXTMETRICW, whose length fields share their names. The type of
// `lastChar` follows the character type of the structure.
template <typename Metrics, typename Character>
bool FillMetrics(HDC handle, Metrics* out, Character lastChar) {
    TextDc text;
    if (!out || !Open(handle, &text)) return false;
    FillTextMetrics(text.metrics, out, lastChar);
    // In the DC's logical units.
    const DcState& gdi = text.dc->gdi;
    // Each length is converted and rounded by itself, so the results need not add up exactly: at
    // half scale, an ascent of 7 and a descent of 3 can give a sum other than the 5 of the height
    // 10.
    out->tmHeight = HeightToLogical(gdi, out->tmHeight);
    out->tmAscent = HeightToLogical(gdi, out->tmAscent);
    out->tmDescent = HeightToLogical(gdi, out->tmDescent);
    out->tmInternalLeading = HeightToLogical(gdi, out->tmInternalLeading);
    out->tmExternalLeading = HeightToLogical(gdi, out->tmExternalLeading);
    out->tmAveCharWidth = WidthToLogical(gdi, out->tmAveCharWidth);
    out->tmMaxCharWidth = WidthToLogical(gdi, out->tmMaxCharWidth);
    return true;
}

// A null `face` asks for the size needed, terminator included. Otherwise the name is cut to fit,
// terminated, and the count returned leaves the terminator out: "Courier" into a size of 5 stores
// "Cour" and returns 4. An unknown DC or a size of zero or less returns 0 and writes nothing.
template <typename Character>
int CopyFace(HDC handle, int size, Character* face, const std::basic_string<Character>& name) {
    if (!LookUpDc(handle)) return 0;
    if (!face) return int(name.size()) + 1;
    if (size <= 0) return 0;
    size_t copied = std::min(name.size(), size_t(size - 1));
    std::copy(name.begin(), name.begin() + long(copied), face);
    face[copied] = 0;
    return int(copied);
}

// Fills last - first + 1 entries, which the caller must have room for. With `ansi` the codes are
// Windows-1252 bytes, so a range going past 0xFF is refused. The advances come straight from the
// font, without the DC's character extra.
bool Widths(HDC handle, UINT first, UINT last, LPINT widths, bool ansi) {
    TextDc text;
    if (!widths || first > last || (ansi && last > 0xFF) || !Open(handle, &text)) return false;
    // The counter is wider than UINT so that a `last` of 0xFFFFFFFF still ends the loop; a 32-bit
    // counter would wrap to 0 and go on.
    for (uint64_t c = first; c <= last; ++c)
        widths[c - first] = WidthToLogical(
            text.dc->gdi, AdvanceOf(text.font, ansi ? Windows1252ToUnicode((unsigned char)c) : unsigned(c)));
    return true;
}

bool AbcWidths(HDC handle, UINT first, UINT last, LPABC widths, bool ansi) {
    TextDc text;
    if (!widths || first > last || (ansi && last > 0xFF) || !Open(handle, &text)) return false;
    const DcState& gdi = text.dc->gdi;
    // The A and C widths are negative where a glyph overhangs its cell, and WidthToLogical drops
    // signs, so the sign is taken off before the conversion and put back after.
    auto logical = [&](int width) { return width < 0 ? -WidthToLogical(gdi, -width) : WidthToLogical(gdi, width); };
    for (uint64_t c = first; c <= last; ++c) {
        ABC abc;
        // A failure part way returns false with the earlier entries already written.
        if (!AbcOf(text.font, ansi ? Windows1252ToUnicode((unsigned char)c) : unsigned(c), &abc)) return false;
        widths[c - first] = ABC{logical(abc.abcA), UINT(logical(int(abc.abcB))), logical(abc.abcC)};
    }
    return true;
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// Keeps just the bits in TA_MASK and returns the former alignment, or GDI_ERROR for an unknown DC,
// which leaves 0 free as an ordinary alignment value.
UINT WINAPI SetTextAlign(HDC handle, UINT align) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return GDI_ERROR;
    UINT previous = dc->gdi.textAlign;
    dc->gdi.textAlign = align & TA_MASK;
    return previous;
}

UINT WINAPI GetTextAlign(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? dc->gdi.textAlign : GDI_ERROR;
}

// The extra is stored as given, in logical units. Failure is 0x80000000 because 0 is a valid
// former value.
int WINAPI SetTextCharacterExtra(HDC handle, int extra) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return int(0x80000000);
    int previous = dc->gdi.textCharacterExtra;
    dc->gdi.textCharacterExtra = extra;
    return previous;
}

int WINAPI GetTextCharacterExtra(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? dc->gdi.textCharacterExtra : int(0x80000000);
}

BOOL WINAPI SetTextJustification(HDC handle, int extra, int breaks) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    // Converted with the mapping in force now, unlike the character extra, so a later change of
    // mapping does not rescale it. A break count of zero or less clears both values, which turns
    // justification off.
    dc->gdi.justificationExtra = breaks > 0 ? LogicalWidthToDevice(dc->gdi, extra) : 0;
    dc->gdi.justificationBreaks = breaks > 0 ? breaks : 0;
    return TRUE;
}

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    if (!text && length > 0) return FALSE;
    // A negative length is raised to 0 and draws empty text; passed on as it is, it would make
    // FromAnsi look for a terminator.
    return OutputText(dc, x, y, 0, nullptr, FromAnsi(text, std::max(length, 0)), nullptr);
}

BOOL WINAPI TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
    if (!text && length > 0) return FALSE;
    return OutputText(dc, x, y, 0, nullptr, FromWide(text, std::max(length, 0)), nullptr);
}

BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                        const INT* distances) {
    // Null text is accepted with a length of 0, which lets a caller pass a rectangle and
    // ETO_OPAQUE just to fill it.
    if (!text && length > 0) return FALSE;
    return OutputText(dc, x, y, options, rect, FromAnsi(text, int(length)), distances);
}

BOOL WINAPI ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                        const INT* distances) {
    if (!text && length > 0) return FALSE;
    return OutputText(dc, x, y, options, rect, FromWide(text, int(length)), distances);
}

LONG WINAPI TabbedTextOutA(HDC dc, int x, int y, LPCSTR text, int length, int tabCount, const INT* tabStops,
                           int tabOrigin) {
    // A negative length reads up to the terminator, and null text is laid out as empty, so neither
    // is refused here.
    return OutputTabbed(dc, x, y, FromAnsi(text, length), tabCount, tabStops, tabOrigin, true);
}

LONG WINAPI TabbedTextOutW(HDC dc, int x, int y, LPCWSTR text, int length, int tabCount, const INT* tabStops,
                           int tabOrigin) {
    return OutputTabbed(dc, x, y, FromWide(text, length), tabCount, tabStops, tabOrigin, true);
}

DWORD WINAPI GetTabbedTextExtentA(HDC dc, LPCSTR text, int length, int tabCount, const INT* tabStops) {
    // Measured from logical (0, 0) with the tab origin at 0, so the stops count from the start of
    // the text.
    return DWORD(OutputTabbed(dc, 0, 0, FromAnsi(text, length), tabCount, tabStops, 0, false));
}

DWORD WINAPI GetTabbedTextExtentW(HDC dc, LPCWSTR text, int length, int tabCount, const INT* tabStops) {
    return DWORD(OutputTabbed(dc, 0, 0, FromWide(text, length), tabCount, tabStops, 0, false));
}

int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    // Without parameters, the tab length and margins stay at the defaults of DrawTextMetrics.
    return DrawTextCore(dc, FromAnsi(text, length), rect, format, nullptr);
}

int WINAPI DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) {
    return DrawTextCore(dc, FromWide(text, length), rect, format, nullptr);
}

int WINAPI DrawTextExA(HDC dc, LPSTR text, int length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params) {
    return DrawTextCore(dc, FromAnsi(text, length), rect, format, params);
}

int WINAPI DrawTextExW(HDC dc, LPWSTR text, int length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params) {
    return DrawTextCore(dc, FromWide(text, length), rect, format, params);
}

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    // Unlike DrawText, a negative length is an error here and does not mean terminated text. A
    // null `size` is caught later, in Extent.
    if ((!text && length > 0) || length < 0) return FALSE;
    return Extent(dc, FromAnsi(text, length), -1, nullptr, nullptr, size);
}

BOOL WINAPI GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
    if ((!text && length > 0) || length < 0) return FALSE;
    return Extent(dc, FromWide(text, length), -1, nullptr, nullptr, size);
}

BOOL WINAPI GetTextExtentPointA(HDC dc, LPCSTR text, int length, LPSIZE size) {
    return GetTextExtentPoint32A(dc, text, length, size);
}

BOOL WINAPI GetTextExtentPointW(HDC dc, LPCWSTR text, int length, LPSIZE size) {
    return GetTextExtentPoint32W(dc, text, length, size);
}

BOOL WINAPI GetTextExtentExPointA(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT ends, LPSIZE size) {
    if ((!text && length > 0) || length < 0) return FALSE;
    // The limit counts only if the caller asks for `fit`; without it maxExtent is ignored, while
    // `ends` and `size` are filled the same way.
    return Extent(dc, FromAnsi(text, length), fit ? maxExtent : -1, fit, ends, size);
}

BOOL WINAPI GetTextExtentExPointW(HDC dc, LPCWSTR text, int length, int maxExtent, LPINT fit, LPINT ends, LPSIZE size) {
    if ((!text && length > 0) || length < 0) return FALSE;
    return Extent(dc, FromWide(text, length), fit ? maxExtent : -1, fit, ends, size);
}

BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) { return FillMetrics(dc, metrics, BYTE(0xFF)); }

BOOL WINAPI GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) { return FillMetrics(dc, metrics, WCHAR(0xFFFC)); }

int WINAPI GetTextFaceA(HDC dc, int size, LPSTR face) {
    // The name is fetched before CopyFace checks the DC, so FontOfDc and FaceNameOf also run for
    // an unknown handle. It names the font selected into the DC, not the resized one that Open may
    // put in its place.
    return CopyFace(dc, size, face, AnsiOf(FaceNameOf(FontOfDc(dc)).c_str()));
}

int WINAPI GetTextFaceW(HDC dc, int size, LPWSTR face) { return CopyFace(dc, size, face, FaceNameOf(FontOfDc(dc))); }

BOOL WINAPI GetCharWidthW(HDC dc, UINT first, UINT last, LPINT widths) {
    return Widths(dc, first, last, widths, false);
}

BOOL WINAPI GetCharWidth32A(HDC dc, UINT first, UINT last, LPINT widths) {
    return Widths(dc, first, last, widths, true);
}

BOOL WINAPI GetCharWidth32W(HDC dc, UINT first, UINT last, LPINT widths) {
    return Widths(dc, first, last, widths, false);
}

BOOL WINAPI GetCharABCWidthsA(HDC dc, UINT first, UINT last, LPABC widths) {
    return AbcWidths(dc, first, last, widths, true);
}

BOOL WINAPI GetCharABCWidthsW(HDC dc, UINT first, UINT last, LPABC widths) {
    return AbcWidths(dc, first, last, widths, false);
}

}   // extern "C"
