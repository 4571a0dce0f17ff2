// Where GDI text goes, as pure functions of the text, the format and the
// characters' advances: DrawText's lines (breaks, tabs, prefixes, ellipses,
// alignment) and the tab stops of TabbedTextOut. No device context, no X.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace winx {

// The advance of a character in pixels (logical units of the DC).
using AdvanceFunction = std::function<int(char32_t)>;

// ---- DrawText ------------------------------------------------------------------
struct DrawTextMetrics {
    int lineHeight = 16;    // tmHeight, with tmExternalLeading under DT_EXTERNALLEADING
    int aveCharWidth = 7;   // tab stops are counted in it
    int tabLength = 0;      // characters between tab stops; 0: DT_TABSTOP's, else 8
    int leftMargin = 0;     // DrawTextEx's margins inside the rectangle
    int rightMargin = 0;
};

struct LaidLine {
    std::u32string text;            // as shown: prefix marks taken out, expanded tabs too
    std::vector<int> x;             // each character's origin, from the line's left end
    std::vector<bool> underlined;   // the characters a prefix mark underlines
    int width = 0;
    int left = 0;   // where the line's top-left corner goes
    int top = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    RECT bounds{};     // the rectangle DT_CALCRECT gives back
    int height = 0;    // DrawText's result
    UINT format = 0;   // the format as it applies (DT_TABSTOP's count taken out of it)
};

TextLayout LayOutDrawText(const std::u32string& text, const RECT& rect, UINT format, const DrawTextMetrics& metrics,
                          const AdvanceFunction& advance);

// ---- TabbedTextOut -------------------------------------------------------------
// Each character's origin for a line starting at `x`, tab characters moving to
// the next tab stop: with no stops every eight average character widths, with
// one every that many pixels, with several at those positions (from `origin`)
// and after the last as with none. The tabs themselves are not drawn: they get
// origins like the others, for the caller to leave out. `end` gets the x where the
// line ends.
std::vector<int> PlaceTabbedText(const std::u32string& text, int x, int tabCount, const int* tabStops, int origin,
                                 int aveCharWidth, const AdvanceFunction& advance, int* end);

}   // namespace winx
