// DrawText's layout and TabbedTextOut's tab stops, with made-up advances: where
// lines break, how they are aligned, what DT_CALCRECT and the result report,
// what prefix marks, tabs and ellipses do.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "gdi/text_layout.h"

namespace {

using winx::DrawTextMetrics;
using winx::LayOutDrawText;
using winx::TextLayout;

// A blank is 4 pixels, a dot 3, 'W' 12, everything else 8.
int Advance(char32_t c) {
    // A tab, a line break and a prefix mark that stay in the text fall into the default too. That
    // is why "ab\ncd" on a single line measures 5 * 8 = 40 and an unexpanded "a\tb" measures 24.
    switch (c) {
    case U' ': return 4;
    case U'.': return 3;
    case U'W': return 12;
    default: return 8;
    }
}

// Widens byte by byte without decoding, so the case texts must stay ASCII: where char is signed, a
// byte above 0x7F would turn into a huge code point.
std::u32string Wide(const std::string& text) { return std::u32string(text.begin(), text.end()); }

// The way back from Wide, for comparison and readable failure output. It keeps just the low byte
// of a character, which loses nothing for ASCII.
std::string Narrow(const std::u32string& text) {
    std::string narrow;
    for (char32_t c : text) narrow.push_back(char(c));
    return narrow;
}

// One call of LayOutDrawText with what it must answer. The lines and places run in parallel, so a
// new case needs as many corners as lines; the empty text has neither, yet still reports a height
// of 16.
struct LayoutCase {
    const char* name;
    std::string text;
    RECT rect;
    // With DT_TABSTOP the high byte holds the tab length in average widths: 4 << 8 gives stops 4 *
    // 7 = 28 apart, so "a\tb" ends at 28 + 8 = 36.
    UINT format;
    // An ellipsis takes 3 * 3 = 9 of the 100 pixels, which leaves 91 for text: eleven characters
    // make 88 + 9 = 97. The path case must also keep "\file" (40), so 48 pixels of "ab\cde" remain
    // before the dots, again 97.
    std::vector<std::string> lines;   // as shown
    // Alignment is worked out per line: right-aligned in BOX, "a" starts at 100 - 8 = 92 and "bbb"
    // at 100 - 24 = 76.
    std::vector<POINT> places;        // each line's top-left corner
    // Counted from the rectangle's top to the end of the text, so it includes the offset of
    // DT_VCENTER or DT_BOTTOM. In the moved rectangle, 40 high, the text starts (40 - 16) / 2 = 12
    // down and the result is 12 + 16 = 28, not the coordinate 48.
    int height;                       // DrawText's result
    // Starts at the rectangle's own left and top even when the text is centred or right-aligned;
    // the right edge is left plus the widest line, and the bottom is top plus the height.
    RECT bounds;                      // DT_CALCRECT's rectangle
};

// Twelve default characters (96) fit on a line and thirteen (104) do not. The expected numbers in
// the table and in the single tests depend on this size.
const RECT BOX = {0, 0, 100, 100};

// To work out a case, add up the advances first. "Hello" is 40 wide, so centring puts it at (100 -
// 40) / 2 = 30 and (100 - 16) / 2 = 42. "aaaa bbbb" is 32 + 4 + 32 = 68; with " cccc" it would be
// 104, so the wrap comes before "cccc" and the blank there counts for neither line.
const LayoutCase LAYOUT_CASES[] = {
    {"left on one line", "Hello", BOX, DT_SINGLELINE, {"Hello"}, {{0, 0}}, 16, {0, 0, 40, 16}},
    {"centred in both directions",
     "Hello",
     BOX,
     DT_SINGLELINE | DT_CENTER | DT_VCENTER,
     {"Hello"},
     {{30, 42}},
     58,
     {0, 0, 40, 58}},
    {"bottom right", "Hello", BOX, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, {"Hello"}, {{60, 84}}, 100, {0, 0, 40, 100}},
    {"centred in a moved rectangle",
     "ab",
     {50, 20, 150, 60},
     DT_SINGLELINE | DT_CENTER | DT_VCENTER,
     {"ab"},
     {{92, 32}},
     28,
     {50, 20, 66, 48}},
    {"vertical centring needs a single line",
     "Hello",
     BOX,
     DT_VCENTER | DT_BOTTOM,
     {"Hello"},
     {{0, 0}},
     16,
     {0, 0, 40, 16}},
    {"line breaks of every kind",
     "ab\r\ncd\nef\rgh",
     BOX,
     0,
     {"ab", "cd", "ef", "gh"},
     {{0, 0}, {0, 16}, {0, 32}, {0, 48}},
     64,
     {0, 0, 16, 64}},
    {"a break at the end adds no line", "ab\n", BOX, 0, {"ab"}, {{0, 0}}, 16, {0, 0, 16, 16}},
    {"an empty line between breaks",
     "ab\n\ncd",
     BOX,
     0,
     {"ab", "", "cd"},
     {{0, 0}, {0, 16}, {0, 32}},
     48,
     {0, 0, 16, 48}},
    {"breaks stay text on a single line", "ab\ncd", BOX, DT_SINGLELINE, {"ab\ncd"}, {{0, 0}}, 16, {0, 0, 40, 16}},
    {"lines right-aligned each", "a\nbbb", BOX, DT_RIGHT, {"a", "bbb"}, {{92, 0}, {76, 16}}, 32, {0, 0, 24, 32}},
    {"words wrap at the blank before the edge",
     "aaaa bbbb cccc",
     BOX,
     DT_WORDBREAK,
     {"aaaa bbbb", "cccc"},
     {{0, 0}, {0, 16}},
     32,
     {0, 0, 68, 32}},
    {"wrapped lines centred each",
     "aaaa bbbb cccc",
     BOX,
     DT_WORDBREAK | DT_CENTER,
     {"aaaa bbbb", "cccc"},
     {{16, 0}, {34, 16}},
     32,
     {0, 0, 68, 32}},
    {"blanks at a break are dropped",
     "aaaa bbbb      cccc",
     BOX,
     DT_WORDBREAK,
     {"aaaa bbbb", "cccc"},
     {{0, 0}, {0, 16}},
     32,
     {0, 0, 68, 32}},
    {"a word wider than the line stays whole",
     "aaaaaaaaaaaaaa bb",
     BOX,
     DT_WORDBREAK,
     {"aaaaaaaaaaaaaa", "bb"},
     {{0, 0}, {0, 16}},
     32,
     {0, 0, 112, 32}},
    {"a text that fits is not wrapped", "aaaa bb", BOX, DT_WORDBREAK, {"aaaa bb"}, {{0, 0}}, 16, {0, 0, 52, 16}},
    {"wrapping inside each paragraph",
     "aaaa bbbb cccc\ndd",
     BOX,
     DT_WORDBREAK,
     {"aaaa bbbb", "cccc", "dd"},
     {{0, 0}, {0, 16}, {0, 32}},
     48,
     {0, 0, 68, 48}},
    {"no wrapping on a single line",
     "aaaa bbbb cccc",
     BOX,
     DT_WORDBREAK | DT_SINGLELINE,
     {"aaaa bbbb cccc"},
     {{0, 0}},
     16,
     {0, 0, 104, 16}},
    {"prefix marks are taken out", "&File a&&b", BOX, DT_SINGLELINE, {"File a&b"}, {{0, 0}}, 16, {0, 0, 60, 16}},
    {"no prefixes with DT_NOPREFIX",
     "&File",
     BOX,
     DT_SINGLELINE | DT_NOPREFIX,
     {"&File"},
     {{0, 0}},
     16,
     {0, 0, 40, 16}},
    {"a mark at the end shows nothing", "ab&", BOX, DT_SINGLELINE, {"ab"}, {{0, 0}}, 16, {0, 0, 16, 16}},
    {"tabs every eight average widths",
     "a\tb",
     BOX,
     DT_SINGLELINE | DT_EXPANDTABS,
     {"ab"},
     {{0, 0}},
     16,
     {0, 0, 64, 16}},
    {"tabs unexpanded are characters", "a\tb", BOX, DT_SINGLELINE, {"a\tb"}, {{0, 0}}, 16, {0, 0, 24, 16}},
    {"DT_TABSTOP's count in the high byte",
     "a\tb",
     BOX,
     DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8),
     {"ab"},
     {{0, 0}},
     16,
     {0, 0, 36, 16}},
    {"an ellipsis where one line does not fit",
     "abcdefghijklmnop",
     BOX,
     DT_SINGLELINE | DT_END_ELLIPSIS,
     {"abcdefghijk..."},
     {{0, 0}},
     16,
     {0, 0, 97, 16}},
    {"no ellipsis where it fits", "abc", BOX, DT_SINGLELINE | DT_END_ELLIPSIS, {"abc"}, {{0, 0}}, 16, {0, 0, 24, 16}},
    {"nothing at all", "", BOX, DT_SINGLELINE | DT_CENTER | DT_VCENTER, {}, {}, 16, {0, 0, 0, 0}},
    {"a wrapped word too wide ends in an ellipsis",
     "aaaaaaaaaaaaaa bb",
     BOX,
     DT_WORDBREAK | DT_WORD_ELLIPSIS,
     {"aaaaaaaaaaa...", "bb"},
     {{0, 0}, {0, 16}},
     32,
     {0, 0, 97, 32}},
    {"a path keeps its last part",
     "ab\\cdefghijkl\\file",
     BOX,
     DT_SINGLELINE | DT_PATH_ELLIPSIS,
     {"ab\\cde...\\file"},
     {{0, 0}},
     16,
     {0, 0, 97, 16}},
    {"a short path stays whole",
     "ab\\file",
     BOX,
     DT_SINGLELINE | DT_PATH_ELLIPSIS,
     {"ab\\file"},
     {{0, 0}},
     16,
     {0, 0, 56, 16}},
};

// Holds no state; it exists so that the test body and the table can be tied together by its name.
class DrawTextLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(DrawTextLayoutTest, LinesPlacesHeightAndBounds) {
    const LayoutCase& c = GetParam();
    DrawTextMetrics metrics;
    metrics.lineHeight = 16;
    // Differs from the usual advance of 8 on purpose of the sums: a default tab stop lies at 8 * 7
    // = 56, where counting real characters would give 64.
    metrics.aveCharWidth = 7;
    TextLayout layout = LayOutDrawText(Wide(c.text), c.rect, c.format, metrics, Advance);
    std::vector<std::string> lines;
    std::vector<POINT> places;
    for (const winx::LaidLine& line : layout.lines) {
        lines.push_back(Narrow(line.text));
        places.push_back({line.left, line.top});
    }
    EXPECT_EQ(c.lines, lines);
    // Must end the test on a mismatch, because the loop below indexes both lists by the size of
    // one. The comparison of the lines before it may fail and let the rest run.
    ASSERT_EQ(c.places.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(c.places[i].x, places[i].x) << "line " << i;
        EXPECT_EQ(c.places[i].y, places[i].y) << "line " << i;
    }
    EXPECT_EQ(c.height, layout.height);
    EXPECT_EQ(c.bounds.left, layout.bounds.left);
    EXPECT_EQ(c.bounds.top, layout.bounds.top);
    EXPECT_EQ(c.bounds.right, layout.bounds.right);
    EXPECT_EQ(c.bounds.bottom, layout.bounds.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTextLayoutTest, testing::ValuesIn(LAYOUT_CASES),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so blanks and punctuation are dropped.
                             // Two cases whose names differ in nothing else would collide.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum((unsigned char)*c)) name += *c;
                             return name;
                         });

TEST(DrawTextLayout, PrefixMarksUnderlineTheNextCharacterUnlessHidden) {
    DrawTextMetrics metrics;
    TextLayout shown = LayOutDrawText(U"&Open a&&b", BOX, DT_SINGLELINE, metrics, Advance);
    ASSERT_EQ(1u, shown.lines.size());
    // One flag per shown character of "Open a&b", eight in all. The first mark underlines 'O'; the
    // doubled mark becomes a plain '&' and underlines nothing.
    std::vector<bool> expected = {true, false, false, false, false, false, false, false};
    EXPECT_EQ(expected, shown.lines[0].underlined);
    TextLayout hidden = LayOutDrawText(U"&Open", BOX, DT_SINGLELINE | DT_HIDEPREFIX, metrics, Advance);
    ASSERT_EQ(1u, hidden.lines.size());
    EXPECT_EQ(U"Open", hidden.lines[0].text);
    // DT_HIDEPREFIX still takes the mark out of the text, and the flags keep one entry per shown
    // character, now all false.
    EXPECT_EQ(std::vector<bool>(4, false), hidden.lines[0].underlined);
}

TEST(DrawTextLayout, CharactersStandWhereTheAdvancesAndTabStopsPutThem) {
    DrawTextMetrics metrics;
    metrics.aveCharWidth = 7;
    TextLayout layout = LayOutDrawText(U"aW b\tc", BOX, DT_SINGLELINE | DT_EXPANDTABS, metrics, Advance);
    ASSERT_EQ(1u, layout.lines.size());
    EXPECT_EQ(U"aW bc", layout.lines[0].text);
    // The 'W' moves the blank to 8 + 12 = 20, and 'b' ends at 32. The tab then jumps to the stop
    // at 56 but gets no entry itself, so five positions match the five shown characters.
    EXPECT_EQ((std::vector<int>{0, 8, 20, 24, 56}), layout.lines[0].x);
    EXPECT_EQ(64, layout.lines[0].width);
}

TEST(DrawTextLayout, TabLengthOfDrawTextExAndMarginsNarrowTheLine) {
    DrawTextMetrics metrics;
    metrics.aveCharWidth = 7;
    // Counted in average widths: the stop lies at 2 * 7 = 14, and 'b' ends at 14 + 8 = 22.
    metrics.tabLength = 2;
    metrics.leftMargin = 10;
    metrics.rightMargin = 10;
    TextLayout layout = LayOutDrawText(U"a\tb", BOX, DT_SINGLELINE | DT_EXPANDTABS | DT_RIGHT, metrics, Advance);
    ASSERT_EQ(1u, layout.lines.size());
    EXPECT_EQ(22, layout.lines[0].width);
    // The margins shrink the line to 10..90, and right alignment works against that inner edge.
    EXPECT_EQ(90 - 22, layout.lines[0].left);
    // The bounds cover both margins around the text and ignore the right alignment, as in the
    // table's cases.
    EXPECT_EQ(10 + 22 + 10, layout.bounds.right);
    // The line is narrower by the margins: this one wraps.
    TextLayout wrapped = LayOutDrawText(U"aaaa bbbb cc", BOX, DT_WORDBREAK, metrics, Advance);
    // The text is 32 + 4 + 32 + 4 + 16 = 88 wide: it would fit the box's 100 but not the 80
    // between the margins.
    EXPECT_EQ(2u, wrapped.lines.size());
}

// One call of PlaceTabbedText with its expected positions. Unlike the layout's lines, the text
// keeps its tabs here, and a tab has an entry of its own in the result.
struct TabCase {
    const char* name;
    std::string text;
    int x;
    std::vector<int> stops;
    // Tab stops are measured from here, not from x: with x at 100, origin 90 and a stop of 30, 'b'
    // lands at 120.
    int origin;
    std::vector<int> origins;
    int end;
};

// In the case with several stops, "aaa" ends at 24, past the stop at 20, so 'b' goes to 50. It
// ends at 58, beyond the last given stop, and the default multiples of 56 take over: 'c' at 112
// and 'd' at 168.
const TabCase TAB_CASES[] = {
    {"no stops: eight average widths from the origin", "a\tb", 10, {}, 10, {10, 18, 66}, 74},
    {"one stop: its distance again and again", "a\tb\tc", 0, {30}, 0, {0, 8, 30, 38, 60}, 68},
    {"several: each at its place, then the default",
     "aaa\tb\tc\td",
     0,
     {20, 50},
     0,
     {0, 8, 16, 24, 50, 58, 112, 120, 168},
     176},
    {"stops count from the origin", "a\tb", 100, {30}, 90, {100, 108, 120}, 128},
};

class TabbedTextTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabbedTextTest, OriginsAndEnd) {
    const TabCase& c = GetParam();
    int end = 0;
    // An empty list is passed as a count of 0 with a null pointer, the form a caller without stops
    // would use. The 7 is the average width behind the default stops.
    std::vector<int> origins = winx::PlaceTabbedText(
        Wide(c.text), c.x, int(c.stops.size()), c.stops.empty() ? nullptr : c.stops.data(), c.origin, 7, Advance, &end);
    EXPECT_EQ(c.origins, origins);
    EXPECT_EQ(c.end, end);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabbedTextTest, testing::ValuesIn(TAB_CASES),
                         [](const testing::TestParamInfo<TabCase>& info) {
                             // The same reduction as for the layout cases: the colons and commas
                             // in these names would be refused.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum((unsigned char)*c)) name += *c;
                             return name;
                         });

}   // namespace
