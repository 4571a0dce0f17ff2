// DrawText's lines and TabbedTextOut's tab stops, as Windows lays them out.
#include "gdi/text_layout.h"

#include <algorithm>

namespace winx {

namespace {

const int DEFAULT_TAB_LENGTH = 8;   // average character widths between tab stops

// A character of the text as shown, after the prefix marks.
struct Shown {
    char32_t character;
    bool underlined;
};

bool IsLineBreak(char32_t c) { return c == U'\r' || c == U'\n'; }

// The text with its prefix marks taken out: "&x" shows x underlined (or not,
// with DT_HIDEPREFIX), "&&" shows one '&', a '&' at the end shows nothing.
std::vector<Shown> TakeOutPrefixes(const std::u32string& text, UINT format) {
    std::vector<Shown> shown;
    shown.reserve(text.size());
    bool prefixes = !(format & DT_NOPREFIX);
    for (size_t i = 0; i < text.size(); ++i) {
        if (prefixes && text[i] == U'&') {
            if (i + 1 == text.size()) break;
            ++i;
            bool mark = text[i] != U'&' && !(format & DT_HIDEPREFIX);
            shown.push_back({text[i], mark});
            continue;
        }
        shown.push_back({text[i], false});
    }
    return shown;
}

// Lays out characters [from, to) of a paragraph on one line: origins and width.
struct LineMaker {
    const std::vector<Shown>& shown;
    bool expandTabs;
    int tabWidth;
    const AdvanceFunction& advance;

    // The x after character i, for a line whose character i starts at x.
    int Next(size_t i, int x) const {
        if (expandTabs && shown[i].character == U'\t') return tabWidth > 0 ? (x / tabWidth + 1) * tabWidth : x;
        return x + advance(shown[i].character);
    }

    int Width(size_t from, size_t to) const {
        int x = 0;
        for (size_t i = from; i < to; ++i) x = Next(i, x);
        return x;
    }

    LaidLine Make(size_t from, size_t to) const {
        LaidLine line;
        int x = 0;
        for (size_t i = from; i < to; ++i) {
            int next = Next(i, x);
            if (!(expandTabs && shown[i].character == U'\t')) {
                line.text.push_back(shown[i].character);
                line.x.push_back(x);
                line.underlined.push_back(shown[i].underlined);
            }
            x = next;
        }
        line.width = x;
        return line;
    }
};

// The end of the line that starts at `from` in a paragraph ending at `end`,
// breaking between words where the text would pass `width`; a word wider than
// the whole width stays whole. `next` gets where the line after it starts
// (the blanks at the break belong to neither).
size_t BreakLine(const LineMaker& maker, size_t from, size_t end, int width, size_t* next) {
    int x = 0;
    for (size_t i = from; i < end; ++i) {
        int after = maker.Next(i, x);
        if (after > width && i > from) {
            size_t cut = i;
            if (maker.shown[i].character != U' ') {
                // Back to the blank before this word; without one the word stays whole.
                size_t blank = i;
                while (blank > from && maker.shown[blank - 1].character != U' ') --blank;
                if (blank > from) {
                    cut = blank - 1;
                } else {
                    cut = i;
                    while (cut < end && maker.shown[cut].character != U' ') ++cut;
                }
            }
            size_t lineEnd = cut;
            while (lineEnd > from && maker.shown[lineEnd - 1].character == U' ') --lineEnd;
            size_t resume = cut;
            while (resume < end && maker.shown[resume].character == U' ') ++resume;
            *next = resume;
            return lineEnd;
        }
        x = after;
    }
    *next = end;
    return end;
}

// A line too wide for `width` cut so that it ends in "..." within it.
void AddEllipsis(LaidLine& line, int width, const AdvanceFunction& advance) {
    if (line.width <= width) return;
    int dots = 3 * advance(U'.');
    size_t keep = line.text.size();
    auto endOf = [&](size_t count) { return count == 0 ? 0 : line.x[count - 1] + advance(line.text[count - 1]); };
    while (keep > 0 && endOf(keep) + dots > width) --keep;
    int x = endOf(keep);
    line.text.resize(keep);
    line.x.resize(keep);
    line.underlined.resize(keep);
    for (int i = 0; i < 3; ++i) {
        line.text.push_back(U'.');
        line.x.push_back(x);
        line.underlined.push_back(false);
        x += advance(U'.');
    }
    line.width = x;
}

// A line too wide for `width` with characters of its middle given up for
// "...": the text after its last backslash kept whole, as much of its start as
// still fits before the dots.
void AddPathEllipsis(LaidLine& line, int width, const AdvanceFunction& advance) {
    if (line.width <= width) return;
    size_t lastSlash = line.text.rfind(U'\\');
    size_t tail = lastSlash == std::u32string::npos ? line.text.size() : lastSlash;
    auto widthOf = [&](size_t from, size_t to) {
        int w = 0;
        for (size_t i = from; i < to; ++i) w += advance(line.text[i]);
        return w;
    };
    int dots = 3 * advance(U'.');
    int tailWidth = widthOf(tail, line.text.size());
    size_t keep = tail;
    while (keep > 0 && widthOf(0, keep) + dots + tailWidth > width) --keep;
    std::u32string shown = line.text.substr(0, keep) + U"..." + line.text.substr(tail);
    std::vector<bool> underlined(line.underlined.begin(), line.underlined.begin() + long(keep));
    underlined.insert(underlined.end(), 3, false);
    underlined.insert(underlined.end(), line.underlined.begin() + long(tail), line.underlined.end());
    line.text = shown;
    line.underlined = underlined;
    line.x.clear();
    int x = 0;
    for (char32_t c : line.text) {
        line.x.push_back(x);
        x += advance(c);
    }
    line.width = x;
}

}   // namespace

TextLayout LayOutDrawText(const std::u32string& text, const RECT& rect, UINT format, const DrawTextMetrics& metrics,
                          const AdvanceFunction& advance) {
    TextLayout layout;
    int tabLength = metrics.tabLength > 0 ? metrics.tabLength : DEFAULT_TAB_LENGTH;
    if (format & DT_TABSTOP) {
        // The high byte of the low word is the tab length, not flags.
        int count = int((format >> 8) & 0xFF);
        if (metrics.tabLength <= 0 && count > 0) tabLength = count;
        format &= ~UINT(0xFF00);
    }
    layout.format = format;
    int left = rect.left + metrics.leftMargin;
    int right = rect.right - metrics.rightMargin;
    int width = right - left;

    std::vector<Shown> shown = TakeOutPrefixes(text, format);
    LineMaker maker{shown, (format & DT_EXPANDTABS) != 0, tabLength * metrics.aveCharWidth, advance};
    bool singleLine = format & DT_SINGLELINE;
    bool wordBreak = (format & DT_WORDBREAK) && !singleLine;

    if (text.empty()) {
        // Nothing to draw; the result is still one line's height.
        layout.bounds = RECT{rect.left, rect.top, rect.left, rect.top};
        layout.height = metrics.lineHeight;
        return layout;
    }
    size_t i = 0;
    while (i < shown.size()) {
        size_t end = i;
        if (singleLine)
            end = shown.size();
        else
            while (end < shown.size() && !IsLineBreak(shown[end].character)) ++end;
        // A line break is "\r\n", "\n" or "\r"; it ends the line and is not shown.
        size_t afterBreak = end;
        if (afterBreak < shown.size()) {
            char32_t first = shown[afterBreak++].character;
            if (first == U'\r' && afterBreak < shown.size() && shown[afterBreak].character == U'\n') ++afterBreak;
        }
        size_t from = i;
        do {
            size_t next = end;
            size_t lineEnd = wordBreak ? BreakLine(maker, from, end, width, &next) : end;
            LaidLine line = maker.Make(from, lineEnd);
            bool endsParagraph = next >= end;
            if (format & DT_PATH_ELLIPSIS)
                AddPathEllipsis(line, width, advance);
            else if ((format & DT_WORD_ELLIPSIS) || ((format & DT_END_ELLIPSIS) && endsParagraph))
                AddEllipsis(line, width, advance);
            layout.lines.push_back(std::move(line));
            from = next;
        } while (from < end);
        i = afterBreak;
    }

    int y = rect.top;
    int total = int(layout.lines.size()) * metrics.lineHeight;
    if (singleLine) {
        if (format & DT_VCENTER)
            y = rect.top + (rect.bottom - rect.top - total) / 2;
        else if (format & DT_BOTTOM)
            y = rect.bottom - total;
    }
    int widest = 0;
    for (LaidLine& line : layout.lines) {
        widest = std::max(widest, line.width);
        if (format & DT_CENTER)
            line.left = left + (width - line.width) / 2;
        else if (format & DT_RIGHT)
            line.left = right - line.width;
        else
            line.left = left;
        line.top = y;
        y += metrics.lineHeight;
    }
    layout.height = y - rect.top;
    layout.bounds = RECT{rect.left, rect.top, rect.left + metrics.leftMargin + widest + metrics.rightMargin, y};
    return layout;
}

std::vector<int> PlaceTabbedText(const std::u32string& text, int x, int tabCount, const int* tabStops, int origin,
                                 int aveCharWidth, const AdvanceFunction& advance, int* end) {
    int defaultWidth = DEFAULT_TAB_LENGTH * aveCharWidth;
    if (tabStops && tabCount == 1) {
        defaultWidth = std::abs(tabStops[0]);
        tabCount = 0;
    }
    if (!tabStops) tabCount = 0;
    std::vector<int> origins;
    origins.reserve(text.size());
    for (char32_t c : text) {
        origins.push_back(x);
        if (c != U'\t') {
            x += advance(c);
            continue;
        }
        // The first stop to the right of x, else the next multiple of the default width.
        int stop = 0;
        while (stop < tabCount && origin + std::abs(tabStops[stop]) <= x) ++stop;
        if (stop < tabCount)
            x = origin + std::abs(tabStops[stop]);
        else if (defaultWidth > 0)
            x = origin + ((x - origin) / defaultWidth + 1) * defaultWidth;
    }
    if (end) *end = x;
    return origins;
}

}   // namespace winx
