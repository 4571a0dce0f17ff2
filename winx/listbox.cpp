// The built-in "listbox" class: a single-selection list of texts with a
// vertical scroll bar, driven by the arrow and page keys, the first letter of an
// item, clicks, double-clicks and the mouse wheel.
#include "internal.h"
#include "dialog.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace winx {

// ListBoxProc receives the window's messages and works on a ListBoxRecord that WM_CREATE attaches
// to the window. Scrolling goes through SetTop, which keeps the first visible item in range, and
// new selections go through Select, which also scrolls them into view. UserSelect adds the
// LBN_SELCHANGE notice for keys and clicks, so a selection set by LB_SETCURSEL stays silent.
// Changes only invalidate the window; PaintList draws the whole of it on WM_PAINT. Drawing and hit
// testing compute the same row and scroll bar geometry separately and have to stay in step.
const int LIST_INSET = 2;   // the sunken edge
const int SCROLL_BAR_WIDTH = 16;
const int WHEEL_LINES = 3;   // lines one notch of the wheel scrolls

// The two vectors have equal length, and an index means the same item in both, so an insertion or
// removal must touch both. The selection is an index into them or LB_ERR.
struct ListBoxRecord : ControlState {
    std::vector<std::string> items;
    std::vector<LONG_PTR> itemData;   // beside each item: LB_SETITEMDATA's value
    int selected = LB_ERR;
    int top = 0;   // first visible item
};

namespace {

ListBoxRecord* ListOf(WindowRecord* window) { return window ? ControlOf<ListBoxRecord>(window) : nullptr; }

// The sample text has a tall letter and one reaching below the line. The two extra pixels leave
// room for the text, drawn one pixel down in its row. At least 1, because other functions divide
// by it.
int ItemHeight() {
    int width, height;
    TextExtent("Ag", &width, &height);
    return std::max(1, height + 2);
}

// Whole rows that fit (at least one).
int VisibleRows(WindowRecord* window) { return std::max(1, (window->clientHeight - 2 * LIST_INSET) / ItemHeight()); }

// The bar comes and goes with the number of items, and the width left for rows with it.
bool HasScrollBar(WindowRecord* window, ListBoxRecord* list) {
    return (window->style & WS_VSCROLL) && int(list->items.size()) > VisibleRows(window);
}

// The highest first item that still fills the window: 10 items in 4 rows give 6, and a list that
// fits gives 0.
int MaxTop(WindowRecord* window, ListBoxRecord* list) {
    return std::max(0, int(list->items.size()) - VisibleRows(window));
}

// Calling this with the current top is useful after the list shrinks or the window grows: it pulls
// the value back into range. Nothing is repainted when the value stays the same, so callers that
// changed something else invalidate for themselves.
void SetTop(HWND hwnd, WindowRecord* window, ListBoxRecord* list, int top) {
    top = std::clamp(top, 0, MaxTop(window, list));
    if (top == list->top) return;
    list->top = top;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Scrolls by the least that shows the item: with 4 rows from top 0, item 5 moves the top to 2, so
// that it becomes the last row. LB_ERR is negative and leaves the position alone.
void ScrollIntoView(HWND hwnd, WindowRecord* window, ListBoxRecord* list, int index) {
    if (index < 0) return;
    int rows = VisibleRows(window);
    if (index < list->top)
        SetTop(hwnd, window, list, index);
    else if (index >= list->top + rows)
        SetTop(hwnd, window, list, index - rows + 1);
}

// SendMessageA returns only after the parent has handled the notice, and the parent may destroy
// this window meanwhile. Look the window up again before using it after this call.
void Notify(WindowRecord* window, WORD code) {
    if (window->style & LBS_NOTIFY)
        SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code), LPARAM(window->handle));
}

void Select(HWND hwnd, WindowRecord* window, ListBoxRecord* list, int index) {
    // The clamp needs at least one item, as its upper bound would otherwise lie below 0;
    // UserSelect and LB_SETCURSEL make sure of that before they pass an index.
    if (index != LB_ERR) index = std::clamp(index, 0, int(list->items.size()) - 1);
    if (index != list->selected) InvalidateRect(hwnd, nullptr, FALSE);
    list->selected = index;
    ScrollIntoView(hwnd, window, list, index);
}

// A selection made by the user, which the parent hears of.
void UserSelect(HWND hwnd, WindowRecord* window, ListBoxRecord* list, int index) {
    if (list->items.empty()) return;
    Select(hwnd, window, list, index);
    // Sent after the selection is stored, so a parent that asks for LB_GETCURSEL in its handler
    // gets the new item. It goes out even if the selection did not move, as with Down on the last
    // item.
    Notify(window, LBN_SELCHANGE);
}

void PaintScrollBar(WindowRecord* window, ListBoxRecord* list) {
    int w = window->clientWidth, h = window->clientHeight;
    int x = w - LIST_INSET - SCROLL_BAR_WIDTH, top = LIST_INSET, height = h - 2 * LIST_INSET;
    FillRect(window, x, top, SCROLL_BAR_WIDTH, height, Colour{232, 230, 226});
    // In a very low window the two arrow buttons share the height and leave no track.
    int arrow = std::min(SCROLL_BAR_WIDTH, height / 2);
    DrawBevel(window, x, top, SCROLL_BAR_WIDTH, arrow, false);
    DrawBevel(window, x, top + height - arrow, SCROLL_BAR_WIDTH, arrow, false);
    int cx = x + SCROLL_BAR_WIDTH / 2;
    // Four lines, 1 to 7 pixels wide, build each triangle: the upper one widens downwards from its
    // tip, the lower one upwards.
    for (int i = 0; i < 4; ++i) {
        DrawLine(window, cx - i, top + arrow / 2 - 2 + i, cx + i, top + arrow / 2 - 2 + i, TEXT_COLOUR);
        int y = top + height - arrow / 2 + 1 - i;
        DrawLine(window, cx - i, y, cx + i, y, TEXT_COLOUR);
    }
    int track = height - 2 * arrow, count = int(list->items.size()), rows = VisibleRows(window);
    if (track <= 0 || count == 0) return;
    // The thumb's share of the track is the visible share of the items. With a track of 100, 5
    // rows and 20 items it is 25 long; at the last top, 15, it starts at 75 * 15 / 15 = 75 and
    // ends exactly at the track's end.
    int thumb = std::max(8, track * rows / count);
    int thumbTop = top + arrow + (track - thumb) * list->top / std::max(1, count - rows);
    FillRect(window, x, thumbTop, SCROLL_BAR_WIDTH, thumb, FACE_COLOUR);
    DrawBevel(window, x, thumbTop, SCROLL_BAR_WIDTH, thumb, false);
}

void PaintList(HWND hwnd) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint frame the drawing even when the record is gone, so that the paint
    // request is settled either way.
    BeginPaint(hwnd, &paint);
    WindowRecord* window = LookUpWindow(hwnd);
    ListBoxRecord* list = ListOf(window);
    if (window && list) {
        int w = window->clientWidth, h = window->clientHeight;
        // Covers the whole client area, because WM_ERASEBKGND leaves the background to this
        // function.
        FillRect(window, 0, 0, w, h, window->enabled ? WINDOW_COLOUR : FACE_COLOUR);
        bool bar = HasScrollBar(window, list);
        int rowWidth = w - 2 * LIST_INSET - (bar ? SCROLL_BAR_WIDTH : 0);
        int itemHeight = ItemHeight(), rows = VisibleRows(window);
        // One row more than fits whole, so that an item cut off by the bottom edge still shows.
        for (int row = 0; row <= rows; ++row) {
            int index = list->top + row;
            if (index >= int(list->items.size())) break;
            int y = LIST_INSET + row * itemHeight;
            bool selected = index == list->selected;
            if (selected) FillRect(window, LIST_INSET, y, rowWidth, itemHeight, SELECTION_COLOUR);
            Colour text = !window->enabled ? GREY_TEXT_COLOUR : selected ? LIGHT_COLOUR : TEXT_COLOUR;
            DrawControlText(window, list->items[size_t(index)], LIST_INSET + 2, y + 1, text);
            if (selected && state.focus == hwnd) {
                // The focus frame around the item the keys move from.
                for (int x = LIST_INSET; x < LIST_INSET + rowWidth; x += 2) {
                    FillRect(window, x, y, 1, 1, LIGHT_COLOUR);
                    FillRect(window, x, y + itemHeight - 1, 1, 1, LIGHT_COLOUR);
                }
            }
        }
        // Text running past the right end stops at the edge or the bar.
        FillRect(window, w - LIST_INSET, 0, LIST_INSET, h, LIGHT_COLOUR);
        // Drawn after the texts to cover those that run too long. The bottom strip then covers the
        // cut-off row, and the bevel goes on last, over the strips.
        if (bar) PaintScrollBar(window, list);
        FillRect(window, 0, h - LIST_INSET, w, LIST_INSET, LIGHT_COLOUR);
        DrawBevel(window, 0, 0, w, h, true);
    }
    EndPaint(hwnd, &paint);
}

// A press on the scroll bar: the arrows move by a line, the track by a page.
void ScrollBarPress(HWND hwnd, WindowRecord* window, ListBoxRecord* list, int y) {
    int height = window->clientHeight - 2 * LIST_INSET;
    int arrow = std::min(SCROLL_BAR_WIDTH, height / 2);
    int rows = VisibleRows(window), count = int(list->items.size());
    int track = height - 2 * arrow;
    // The same thumb geometry as PaintScrollBar, which must change along with it. In a client area
    // 104 high with 5 rows and 20 items at top 0, the track is 68 and the thumb covers 18 to 34,
    // so a press at 40 pages down to top 5. A press on the thumb itself does nothing.
    int thumb = std::max(8, track * rows / std::max(1, count));
    int thumbTop = LIST_INSET + arrow + (track - thumb) * list->top / std::max(1, count - rows);
    if (y < LIST_INSET + arrow)
        SetTop(hwnd, window, list, list->top - 1);
    else if (y >= LIST_INSET + height - arrow)
        SetTop(hwnd, window, list, list->top + 1);
    else if (y < thumbTop)
        SetTop(hwnd, window, list, list->top - rows);
    else if (y >= thumbTop + thumb)
        SetTop(hwnd, window, list, list->top + rows);
}

// The item under a point of the client area, or LB_ERR.
int ItemAt(ListBoxRecord* list, int y) {
    // Without this test the division would round the negative offset to 0 and report the first
    // visible item.
    if (y < LIST_INSET) return LB_ERR;
    int index = list->top + (y - LIST_INSET) / ItemHeight();
    return index < int(list->items.size()) ? index : LB_ERR;
}

bool OnScrollBar(WindowRecord* window, ListBoxRecord* list, int x) {
    // The sunken edge to the right of the bar counts as part of it.
    return HasScrollBar(window, list) && x >= window->clientWidth - LIST_INSET - SCROLL_BAR_WIDTH;
}

void OnKeyDown(HWND hwnd, WindowRecord* window, ListBoxRecord* list, WPARAM key) {
    int rows = VisibleRows(window), last = int(list->items.size()) - 1;
    int current = list->selected;
    switch (key) {
    case VK_UP: UserSelect(hwnd, window, list, current == LB_ERR ? 0 : current - 1); break;
    case VK_DOWN: UserSelect(hwnd, window, list, current == LB_ERR ? 0 : current + 1); break;
    // Held at 0 here, because Select takes -1 for no selection: from item 3 with 5 rows the sum is
    // 3 - 5 + 1 = -1.
    case VK_PRIOR: UserSelect(hwnd, window, list, std::max(0, current - rows + 1)); break;
    // A page is one row less than the window shows, so one item stays in view as a landmark. Going
    // past the end is cut back by Select.
    case VK_NEXT: UserSelect(hwnd, window, list, current == LB_ERR ? rows - 1 : current + rows - 1); break;
    case VK_HOME: UserSelect(hwnd, window, list, 0); break;
    case VK_END: UserSelect(hwnd, window, list, last); break;
    default: break;
    }
}

// A typed character selects the next item that starts with it.
void OnChar(HWND hwnd, WindowRecord* window, ListBoxRecord* list, unsigned char character) {
    // Space and control characters, which WM_CHAR also delivers for keys such as Enter, select
    // nothing.
    if (character <= 0x20 || list->items.empty()) return;
    int count = int(list->items.size());
    for (int step = 1; step <= count; ++step) {
        // Starts behind the selection and wraps, reaching the selected item last: with 5 items and
        // 3 selected the order is 4, 0, 1, 2, 3. Typing the same letter again therefore steps
        // through the items that share it.
        int index = ((list->selected == LB_ERR ? -1 : list->selected) + step) % count;
        const std::string& item = list->items[size_t(index)];
        if (!item.empty() && tolower(static_cast<unsigned char>(item[0])) == tolower(character)) {
            UserSelect(hwnd, window, list, index);
            return;
        }
    }
}

int Find(ListBoxRecord* list, WPARAM start, const char* text, bool exact) {
    if (!text) return LB_ERR;
    int count = int(list->items.size());
    size_t length = strlen(text);
    // The search begins after the given item and wraps round to it at the end. An index outside
    // the list, such as -1, begins at item 0. An item matches by its beginning or, if exact, by
    // its whole text, in either case ignoring upper and lower case.
    int first = int(start) < 0 || int(start) >= count ? 0 : int(start) + 1;
    for (int step = 0; step < count; ++step) {
        int index = (first + step) % count;
        const std::string& item = list->items[size_t(index)];
        bool match = exact ? strcasecmp(item.c_str(), text) == 0 : strncasecmp(item.c_str(), text, length) == 0;
        if (match) return index;
    }
    return LB_ERR;
}

LRESULT Insert(HWND hwnd, WindowRecord* window, ListBoxRecord* list, int index, const char* text) {
    std::string item = text ? text : "";
    auto& items = list->items;
    // An index outside the list means the end, which is how LB_ADDSTRING asks for appending.
    if (index < 0 || index > int(items.size())) index = int(items.size());
    if ((window->style & LBS_SORT) && index == int(items.size())) {
        // The binary search relies on the items already being in this case-insensitive order. A
        // new text goes behind those equal to it.
        auto at = std::upper_bound(items.begin(), items.end(), item, [](const std::string& a, const std::string& b) {
            return strcasecmp(a.c_str(), b.c_str()) < 0;
        });
        index = int(at - items.begin());
    }
    items.insert(items.begin() + index, item);
    list->itemData.insert(list->itemData.begin() + index, 0);
    // Keeps the same item selected when it moves down: with 3 selected, inserting at 1 makes it 4.
    // LB_ERR is below any index and stays.
    if (list->selected >= index) list->selected++;
    InvalidateRect(hwnd, nullptr, FALSE);
    return index;
}

}   // namespace

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = LookUpWindow(hwnd);
    ListBoxRecord* list = ListOf(window);
    // Until WM_CREATE has made the record, messages get the default handling, so the cases below
    // can use the list without testing it.
    if (!list && message != WM_CREATE) return DefWindowProcA(hwnd, message, wParam, lParam);
    int count = list ? int(list->items.size()) : 0;
    // The cast turns a WPARAM of -1 back into a negative number, which is then refused.
    auto valid = [&](WPARAM index) { return int(index) >= 0 && int(index) < count; };
    switch (message) {
    case WM_CREATE: window->control = std::make_unique<ListBoxRecord>(); return 0;
    case WM_PAINT: PaintList(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    // Asks the dialog's keyboard handling to leave arrow keys and characters to the list.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SIZE:
        // A taller window shows more rows and may lower the highest top. The repaint below follows
        // even if the top stays, since focus and enabling change how the items look.
        SetTop(hwnd, window, list, list->top);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN: OnKeyDown(hwnd, window, list, wParam); return 0;
    case WM_CHAR: OnChar(hwnd, window, list, static_cast<unsigned char>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd);
        // SetFocus sends messages that can run the program's code and destroy this window, so both
        // pointers are fetched anew.
        if (!(window = LookUpWindow(hwnd)) || !(list = ListOf(window))) return 0;
        // Signed, because coordinates can be negative.
        int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
        if (OnScrollBar(window, list, x)) {
            ScrollBarPress(hwnd, window, list, y);
            return 0;
        }
        int index = ItemAt(list, y);
        if (index == LB_ERR) return 0;
        // The first press of a double-click has already selected the item, so the second reports a
        // selection only if it lands on another one.
        if (index != list->selected || message == WM_LBUTTONDOWN) UserSelect(hwnd, window, list, index);
        // The handler of LBN_SELCHANGE may have destroyed the window, hence another lookup.
        if (message == WM_LBUTTONDBLCLK && (window = LookUpWindow(hwnd))) Notify(window, LBN_DBLCLK);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        int notches = short(HIWORD(wParam)) / WHEEL_DELTA;
        // A positive turn scrolls towards the start: one notch from top 7 gives 4.
        SetTop(hwnd, window, list, list->top - notches * WHEEL_LINES);
        return 0;
    }
    case LB_ADDSTRING: return Insert(hwnd, window, list, -1, reinterpret_cast<const char*>(lParam));
    case LB_INSERTSTRING:
        return Insert(hwnd, window, list, int(wParam) < 0 ? count : std::min(int(wParam), count),
                      reinterpret_cast<const char*>(lParam));
    case LB_DELETESTRING:
        if (!valid(wParam)) return LB_ERR;
        list->items.erase(list->items.begin() + int(wParam));
        list->itemData.erase(list->itemData.begin() + int(wParam));
        if (list->selected == int(wParam))
            list->selected = LB_ERR;
        else if (list->selected > int(wParam))
            list->selected--;
        // Removing an item can leave the top too far down: 10 items in 4 rows allow 6, 9 items
        // only 5. The invalidation after it is still needed for the case where the top stays.
        SetTop(hwnd, window, list, list->top);
        InvalidateRect(hwnd, nullptr, FALSE);
        return LRESULT(list->items.size());
    case LB_RESETCONTENT:
        list->items.clear();
        list->itemData.clear();
        list->selected = LB_ERR;
        list->top = 0;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case LB_GETCOUNT: return count;
    case LB_GETCURSEL: return list->selected;
    case LB_SETCURSEL:
        // -1 clears the selection and, as on Windows, answers LB_ERR.
        if (!valid(wParam)) {
            Select(hwnd, window, list, LB_ERR);
            return LB_ERR;
        }
        Select(hwnd, window, list, int(wParam));
        return int(wParam);
    case LB_GETTEXT: {
        if (!valid(wParam) || !lParam) return LB_ERR;
        const std::string& item = list->items[wParam];
        // Copies the closing zero too, so the caller's buffer must hold one byte more than
        // LB_GETTEXTLEN answers.
        memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
        return LRESULT(item.size());
    }
    case LB_GETTEXTLEN: return valid(wParam) ? LRESULT(list->items[wParam].size()) : LB_ERR;
    case LB_GETTOPINDEX: return list->top;
    case LB_SETTOPINDEX:
        if (!valid(wParam)) return LB_ERR;
        SetTop(hwnd, window, list, int(wParam));
        return LB_OKAY;
    case LB_GETITEMHEIGHT: return ItemHeight();
    case LB_DIR: return AddDirectoryItems(hwnd, LB_ADDSTRING, UINT(wParam), reinterpret_cast<const char*>(lParam));
    case LB_GETITEMDATA: return valid(wParam) ? list->itemData[wParam] : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(wParam)) return LB_ERR;
        list->itemData[wParam] = lParam;
        return LB_OKAY;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(list, wParam, reinterpret_cast<const char*>(lParam), message == LB_FINDSTRINGEXACT);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace winx
