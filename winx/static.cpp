// The built-in "static" class: text left, centred or right, wrapped at word
// boundaries; rectangles, frames and etched lines.
#include "internal.h"

#include <vector>

namespace winx {

namespace {

// The longest start of `word`, one character at least, that fits `width`.
size_t FittingStart(const std::string& word, int width) {
    size_t count = 1;
    for (; count < word.size(); ++count) {
        int w, h;
        TextExtent(word.substr(0, count + 1), &w, &h);
        if (w > width) break;
    }
    return count;
}

}   // namespace

// Splits a text into the lines a control of the given width shows: at line
// breaks, and between words where a line would grow too wide (SS_LEFT). A word
// wider than the control stands alone on its line and is cut off by the edge,
// or with `breakWords` (SS_EDITCONTROL, as an edit field wraps) goes on over
// the next lines, broken where each is full.
std::vector<std::string> WrapText(const std::string& text, int width, bool wrap, bool breakWords) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (!wrap) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos < paragraph.size()) {
                size_t next = paragraph.find(' ', pos);
                if (next == std::string::npos) next = paragraph.size();
                std::string word = paragraph.substr(pos, next - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                int w, h;
                TextExtent(candidate, &w, &h);
                if (w <= width || (line.empty() && !breakWords)) {
                    line = candidate;
                    pos = next + 1;
                } else if (!line.empty()) {
                    lines.push_back(line);   // the word starts the next line
                    line.clear();
                } else {
                    size_t fit = FittingStart(word, width);
                    lines.push_back(word.substr(0, fit));
                    pos += fit;
                }
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

namespace {

// The kinds of static that are a rectangle or a frame, not a text.
bool PaintShape(WindowRecord* window, DWORD kind, Colour background) {
    int w = window->clientWidth, h = window->clientHeight;
    const Colour black = TEXT_COLOUR, grey = SHADOW_COLOUR, white = LIGHT_COLOUR;
    switch (kind) {
    case SS_BLACKRECT: FillRect(window, 0, 0, w, h, black); return true;
    case SS_GRAYRECT: FillRect(window, 0, 0, w, h, grey); return true;
    case SS_WHITERECT: FillRect(window, 0, 0, w, h, white); return true;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
        Colour frame = kind == SS_BLACKFRAME ? black : kind == SS_GRAYFRAME ? grey : white;
        FillRect(window, 0, 0, w, h, background);
        FillRect(window, 0, 0, w, 1, frame);
        FillRect(window, 0, h - 1, w, 1, frame);
        FillRect(window, 0, 0, 1, h, frame);
        FillRect(window, w - 1, 0, 1, h, frame);
        return true;
    }
    case SS_ETCHEDHORZ:
        FillRect(window, 0, 0, w, h, background);
        FillRect(window, 0, 0, w, 1, grey);
        FillRect(window, 0, 1, w, 1, white);
        return true;
    case SS_ETCHEDVERT:
        FillRect(window, 0, 0, w, h, background);
        FillRect(window, 0, 0, 1, h, grey);
        FillRect(window, 1, 0, 1, h, white);
        return true;
    case SS_ETCHEDFRAME:
        FillRect(window, 0, 0, w, h, background);
        DrawBevel(window, 0, 0, w, h, true);
        return true;
    case SS_ICON:
        // The icon's image is the window manager's to show: the control keeps its place.
        FillRect(window, 0, 0, w, h, background);
        return true;
    default: return false;
    }
}

void PaintStatic(HWND hwnd) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    if (WindowRecord* window = LookUpWindow(hwnd)) {
        HBRUSH brush = HBRUSH(SendMessageA(window->parent, WM_CTLCOLORSTATIC, WPARAM(window->dc), LPARAM(hwnd)));
        Colour background = reinterpret_cast<intptr_t>(brush) == COLOR_WINDOW + 1 ? WINDOW_COLOUR : FACE_COLOUR;
        DWORD kind = window->style & SS_TYPEMASK;
        if (!PaintShape(window, kind, background)) {
            FillRect(window, 0, 0, window->clientWidth, window->clientHeight, background);
            bool wrap = kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE;
            bool breakWords = (window->style & SS_EDITCONTROL) != 0;
            // '&' marks an access key (shown without the mark) unless SS_NOPREFIX.
            std::string text = window->style & SS_NOPREFIX ? window->text : ShownText(window->text);
            int lineWidth, lineHeight;
            TextExtent("Ag", &lineWidth, &lineHeight);
            int y = 0;
            for (const std::string& line : WrapText(text, window->clientWidth, wrap, breakWords)) {
                int x = 0;
                if (kind == SS_CENTER || kind == SS_RIGHT) {
                    int w, h;
                    TextExtent(line, &w, &h);
                    x = kind == SS_CENTER ? (window->clientWidth - w) / 2 : window->clientWidth - w;
                }
                DrawControlText(window, line, x, y, window->enabled ? TEXT_COLOUR : GREY_TEXT_COLOUR);
                y += lineHeight;
            }
        }
    }
    EndPaint(hwnd, &paint);
}

}   // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintStatic(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace winx
