// Scroll bars: a window's own (WS_HSCROLL, WS_VSCROLL, in its non-client area
// at the right and the bottom) and the "scrollbar" control, which is all bar.
// Both keep the same numbers (range, page, position), are drawn the same way
// and follow the mouse the same way: a press on an arrow scrolls a line and
// repeats while held, on the track a page until the thumb reaches the pointer,
// on the thumb it drags. The messages go to the window itself for its own bars
// and to the parent for the control (lParam the control); the program moves
// the thumb itself with SetScrollPos, as on Windows.
#include "internal.h"

#include <algorithm>

namespace winx {

namespace {

// The system's metrics: the thickness of a bar, its arrows' length, the shortest thumb.
const int BAR_WIDTH = 16;
const int MIN_THUMB = 8;
// The repeat of an arrow or page held down: the first after a pause, then faster.
const UINT FIRST_REPEAT_MS = 200;
const UINT REPEAT_MS = 50;

// Step indexes its table of scroll codes with these values, so the order here and the order there
// must change together.
enum Part { NO_PART, ARROW_BACK, PAGE_BACK, THUMB, PAGE_FORWARD, ARROW_FORWARD };

// One bar as the code below sees it, a window's own or a control.
struct Bar {
    HWND hwnd = nullptr;
    int bar = SB_VERT;   // SB_HORZ, SB_VERT, SB_CTL
    bool vertical = true;
    RECT area{};   // window coordinates for a window's own bar, client ones for a control
};

// Computes number * numerator / denominator, rounded to the nearest, with halves going away from
// zero: 7 * 1 / 2 gives 4 and -7 * 1 / 2 gives -4. The product is 64 bits wide, since a track
// length times a large range can overflow an int. A zero denominator gives 0.
int MulDivRounded(int number, int numerator, int denominator) {
    if (denominator == 0) return 0;
    long long product = (long long)number * numerator;
    long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The numbers of one bar, set up on first use. `bar` is used directly as an index, so SB_BOTH must
// be split into SB_HORZ and SB_VERT before it gets here. The reference points into the window's
// record and must not be used once the window may have been destroyed.
ScrollBarState& NumbersOf(WindowRecord* window, int bar) {
    ScrollBarState& numbers = window->scrollBars[bar];
    if (!numbers.initialized) {
        // A window made with a bar starts with the range 0 to 100; a control too.
        numbers.initialized = true;
        // The style is read only at this first call, so a bar added to the style later keeps the
        // empty range it was given here.
        bool has = bar == SB_CTL || (window->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL));
        numbers.max = has ? 100 : 0;
    }
    return numbers;
}

// The highest position the thumb can take: the page's end at the range's end.
int MaxPosition(const ScrollBarState& numbers) { return numbers.max - std::max(int(numbers.page) - 1, 0); }

// True when the thumb has nowhere to go: with the range 0 to 100 and a page of 101 the highest
// position is 0, the same as the minimum.
bool RangeEmpty(const ScrollBarState& numbers) { return MaxPosition(numbers) <= numbers.min; }

bool IsScrollBarControl(const WindowRecord* window);

// Fills `out` afresh from the window's current size and style. It fails for a window that is gone
// and for SB_CTL on a window that is not a scroll bar control. For a window's own bar it succeeds
// even when the bar is not shown; the area is then empty, which Paint and PartAt take as nothing
// there.
bool BarOf(HWND hwnd, int bar, Bar* out) {
    WindowRecord* window = LookUpWindow(hwnd);
    if (!window) return false;
    out->hwnd = hwnd;
    out->bar = bar;
    if (bar == SB_CTL) {
        if (!IsScrollBarControl(window)) return false;
        out->vertical = (window->style & SBS_VERT) != 0;
        out->area = RECT{0, 0, window->clientWidth, window->clientHeight};
        return true;
    }
    out->vertical = bar == SB_VERT;
    out->area = ScrollBarRectOf(window, bar);
    return true;
}

// The lengths along a bar: its arrows, the track between them, the thumb in it.
struct Layout {
    int start, length;   // along the bar, in the bar's coordinates
    int arrow;           // each arrow's length
    int trackStart, trackLength;
    bool thumb;   // whether a thumb shows
    int thumbStart, thumbLength;
};

// Example: a vertical bar 16 wide and 200 high with the range 0 to 100, page 10, position 45. The
// arrows take 16 each, so the track starts at 16 and is 168 long. The thumb is 168 * 10 / 101,
// rounded to 17, and the highest position is 91. The thumb starts at 16 + (168 - 17) * 45 / 91,
// which rounds to 91.
Layout LayoutOf(const Bar& bar, const ScrollBarState& numbers, bool enabled) {
    Layout layout{};
    layout.start = bar.vertical ? bar.area.top : bar.area.left;
    layout.length = bar.vertical ? bar.area.bottom - bar.area.top : bar.area.right - bar.area.left;
    int thickness = bar.vertical ? bar.area.right - bar.area.left : bar.area.bottom - bar.area.top;
    // Arrows are square, and share a bar too short for two squares.
    layout.arrow = std::min(thickness, layout.length / 2);
    layout.trackStart = layout.start + layout.arrow;
    layout.trackLength = std::max(0, layout.length - 2 * layout.arrow);
    int span = MaxPosition(numbers) - numbers.min;
    bool bothDisabled = (numbers.arrowsDisabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
    // With a page the thumb's share of the track is the page's share of the range, counting both
    // ends. Without one the thumb is a square as long as the bar is thick.
    int size =
        numbers.page ? MulDivRounded(layout.trackLength, int(numbers.page), numbers.max - numbers.min + 1) : thickness;
    size = std::max(size, MIN_THUMB);
    // A thumb needs somewhere to go and a track long enough to hold it. The test of `span` also
    // protects the lines below: std::clamp needs its lower bound not to exceed its upper one, and
    // `span` is the divisor. Without a thumb its start and length stay 0.
    layout.thumb = enabled && !bothDisabled && span > 0 && size <= layout.trackLength;
    if (!layout.thumb) return layout;
    layout.thumbLength = size;
    int pos = std::clamp(numbers.pos, numbers.min, MaxPosition(numbers));
    layout.thumbStart = layout.trackStart + MulDivRounded(layout.trackLength - size, pos - numbers.min, span);
    return layout;
}

// The rectangle of the stretch [from, to) along the bar.
RECT Stretch(const Bar& bar, int from, int to) {
    return bar.vertical ? RECT{bar.area.left, from, bar.area.right, to} : RECT{from, bar.area.top, to, bar.area.bottom};
}

bool BarEnabled(const Bar& bar) { return IsEnabledForInput(bar.hwnd); }

// `at` must be in the same coordinates as the bar's area. Right and bottom edges are outside. For
// the bar worked out at LayoutOf, 0 to 15 is the back arrow, 16 to 90 pages back, 91 to 107 is the
// thumb, 108 to 183 pages forward and 184 to 199 is the forward arrow. A track without a thumb is
// no part, so a press there does nothing.
Part PartAt(const Bar& bar, const Layout& layout, POINT at, int thumbStart) {
    if (at.x < bar.area.left || at.x >= bar.area.right || at.y < bar.area.top || at.y >= bar.area.bottom)
        return NO_PART;
    int along = bar.vertical ? at.y : at.x;
    if (along < layout.trackStart) return ARROW_BACK;
    if (along >= layout.trackStart + layout.trackLength) return ARROW_FORWARD;
    if (!layout.thumb) return NO_PART;
    if (along < thumbStart) return PAGE_BACK;
    if (along >= thumbStart + layout.thumbLength) return PAGE_FORWARD;
    return THUMB;
}

// There is one tracking state for the whole program. Both the window and the bar are compared, so
// dragging a window's vertical bar does not change how its horizontal one is drawn.
bool Tracking(const Bar& bar) {
    const ScrollTracking& t = state.scrollTracking;
    return t.window == bar.hwnd && t.bar == bar.bar;
}

// Draws the bar from its current numbers and, while the mouse holds it, from the tracking state. A
// window's own bar goes onto the whole X window and is skipped until that exists and is mapped; a
// control draws in its client area.
void Paint(const Bar& bar) {
    WindowRecord* window = LookUpWindow(bar.hwnd);
    if (!window || bar.area.right <= bar.area.left || bar.area.bottom <= bar.area.top) return;
    bool whole = bar.bar != SB_CTL;
    RECT area = bar.area;
    if (whole) {
        // Window coordinates to the whole X window's, which a window manager's frame may trim.
        if (!window->xwhole || !window->mapped) return;
        RECT onWhole = WholeRectOf(window, window->rect);
        OffsetRect(&area, window->rect.left - onWhole.left, window->rect.top - onWhole.top);
    }
    // Only the drawing uses the shifted area. The questions about the window, such as whether it
    // is enabled or tracked, go on using `bar`.
    Bar drawn = bar;
    drawn.area = area;
    ScrollBarState& numbers = NumbersOf(window, bar.bar);
    bool enabled = BarEnabled(bar);
    Layout layout = LayoutOf(drawn, numbers, enabled);
    const ScrollTracking& t = state.scrollTracking;
    bool tracked = Tracking(bar);
    int thumbStart = layout.thumbStart;
    // During a drag the thumb follows the pointer rather than the position, which the program may
    // not have changed yet. `thumbAt` counts from the bar's start, so it holds in the shifted
    // coordinates as well as in those the mouse is followed in.
    if (tracked && t.part == THUMB) thumbStart = layout.start + t.thumbAt;
    auto pushed = [&](int part) { return tracked && t.part == part && t.pressed; };
    bool both = (numbers.arrowsDisabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
    bool backEnabled = enabled && !(numbers.arrowsDisabled & ESB_DISABLE_LTUP) && !(RangeEmpty(numbers) && both);
    bool forwardEnabled = enabled && !(numbers.arrowsDisabled & ESB_DISABLE_RTDN) && !(RangeEmpty(numbers) && both);
    DrawScrollArrow(window, whole, Stretch(drawn, layout.start, layout.trackStart),
                    bar.vertical ? ScrollGlyph::Up : ScrollGlyph::Left, pushed(ARROW_BACK), backEnabled);
    DrawScrollArrow(window, whole, Stretch(drawn, layout.trackStart + layout.trackLength, layout.start + layout.length),
                    bar.vertical ? ScrollGlyph::Down : ScrollGlyph::Right, pushed(ARROW_FORWARD), forwardEnabled);
    // The control asks its parent for the track's brush; without one (DefWindowProcA's
    // answer) the track is the classic checkered one.
    HDC dc = nullptr;
    HBRUSH brush = nullptr;
    if (bar.bar == SB_CTL && window->parent) {
        dc = GetDC(bar.hwnd);
        brush =
            reinterpret_cast<HBRUSH>(SendMessageA(window->parent, WM_CTLCOLORSCROLLBAR, WPARAM(dc), LPARAM(bar.hwnd)));
        // The parent's handler ran inside SendMessageA and may have destroyed the control, so the
        // record is looked up again before anything is drawn with it.
        if (!(window = LookUpWindow(bar.hwnd))) return;
    }
    auto track = [&](int from, int to, bool held) {
        RECT stretch = Stretch(drawn, from, to);
        // The parent's brush is left out for a stretch that is held down, so that a page being
        // pressed still looks different from the rest of the track.
        if (brush && !held && stretch.right > stretch.left && stretch.bottom > stretch.top)
            ::FillRect(dc, &stretch, brush);
        else
            DrawScrollTrack(window, whole, stretch, held, nullptr);
    };
    int trackEnd = layout.trackStart + layout.trackLength;
    if (!layout.thumb) {
        track(layout.trackStart, trackEnd, false);
    } else {
        track(layout.trackStart, thumbStart, pushed(PAGE_BACK));
        track(thumbStart + layout.thumbLength, trackEnd, pushed(PAGE_FORWARD));
        DrawScrollThumb(window, whole, Stretch(drawn, thumbStart, thumbStart + layout.thumbLength));
    }
    if (dc) ReleaseDC(bar.hwnd, dc);
}

// A control is only invalidated and gets drawn at its next WM_PAINT. A window's own bar lies
// outside the client area, so it is painted at once.
void Repaint(HWND hwnd, int bar) {
    Bar view;
    if (!BarOf(hwnd, bar, &view)) return;
    if (bar == SB_CTL)
        InvalidateRect(hwnd, nullptr, FALSE);
    else
        Paint(view);
}

// Sets what `mask` names, keeps the position within the range, and for a
// window's own bar shows, hides or disables it as the range asks. The new position.
int SetNumbers(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw) {
    WindowRecord* window = LookUpWindow(hwnd);
    if (!window) return 0;
    ScrollBarState& numbers = NumbersOf(window, bar);
    UINT mask = info.fMask;
    if (mask & SIF_RANGE) {
        numbers.min = info.nMin;
        numbers.max = info.nMax;
    }
    if (mask & SIF_PAGE) numbers.page = info.nPage;
    if (mask & SIF_POS) numbers.pos = info.nPos;
    // The page is no longer than the range, the position within what the page leaves.
    long long range = (long long)numbers.max - numbers.min + 1;
    // A maximum below the minimum counts as no positions at all. The sum is done in 64 bits
    // because a range from the lowest to the highest int has 2^32 positions.
    if (range < 0) range = 0;
    if ((long long)numbers.page > range) numbers.page = UINT(range);
    // The minimum is applied last, so it wins when the range is empty and the highest position
    // lies below it. With the range 0 to 100, a page of 200 is first cut to 101, which leaves 0 as
    // the only position.
    numbers.pos = std::max(numbers.min, std::min(numbers.pos, MaxPosition(numbers)));
    int pos = numbers.pos;
    // A change of the position alone never shows, hides or enables a bar.
    bool changesLook = mask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL);
    if (changesLook) {
        bool empty = RangeEmpty(numbers);
        if (mask & SIF_DISABLENOSCROLL) {
            // Kept, disabled while there is nothing to scroll.
            numbers.arrowsDisabled = empty ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH;
            if (bar != SB_CTL) ShowScrollBar(hwnd, bar, TRUE);
        } else if (bar != SB_CTL) {
            // New numbers that can scroll again lift a full disabling. A single disabled arrow is
            // left as it was.
            if (!empty && numbers.arrowsDisabled == ESB_DISABLE_BOTH) numbers.arrowsDisabled = ESB_ENABLE_BOTH;
            ShowScrollBar(hwnd, bar, !empty);
        }
    }
    if (redraw) Repaint(hwnd, bar);
    return pos;
}

// The message is sent, not posted, so the program has handled it when this returns and may have
// moved the thumb or destroyed the window. Callers must look the window up again. The position is
// cut to 16 bits, so 70000 arrives as 4464; during a drag GetScrollInfo with SIF_TRACKPOS gives
// the full value.
void Notify(const Bar& bar, int code, int position) {
    WindowRecord* window = LookUpWindow(bar.hwnd);
    if (!window) return;
    HWND target = bar.bar == SB_CTL ? window->parent : bar.hwnd;
    if (!target) return;
    UINT message = bar.vertical ? WM_VSCROLL : WM_HSCROLL;
    LPARAM control = bar.bar == SB_CTL ? LPARAM(bar.hwnd) : 0;
    SendMessageA(target, message, MAKEWPARAM(code, WORD(position)), control);
}

// The point on the screen in the bar's coordinates.
POINT InBar(const Bar& bar, POINT screen) {
    WindowRecord* window = LookUpWindow(bar.hwnd);
    if (!window) return screen;
    if (bar.bar == SB_CTL) {
        ScreenToClient(bar.hwnd, &screen);
        return screen;
    }
    RECT onScreen = WindowRectOnScreen(window);
    return POINT{screen.x - onScreen.left, screen.y - onScreen.top};
}

// What a press or a repeat on a part sends: a line, or a page while the thumb
// has not reached the pointer.
void Step(const Bar& bar, int part, POINT at) {
    // Indexed by Part. The zeros stand at NO_PART and THUMB, which are not stepped.
    static const int codes[] = {0, SB_LINEUP, SB_PAGEUP, 0, SB_PAGEDOWN, SB_LINEDOWN};
    WindowRecord* window = LookUpWindow(bar.hwnd);
    if (!window) return;
    if (part == PAGE_BACK || part == PAGE_FORWARD) {
        // The layout is worked out anew for each step, because the program may have moved the
        // thumb in answer to the last one. Paging stops once the thumb lies under the pointer:
        // with the thumb at 91 to 107 and the pointer at 150, pages go forward until the thumb
        // covers 150.
        Layout layout = LayoutOf(bar, NumbersOf(window, bar.bar), true);
        if (PartAt(bar, layout, at, layout.thumbStart) != part) return;
    }
    Notify(bar, codes[part], 0);
}

// Follows one press from start to finish and returns only when it is over. It runs a message loop
// of its own, so the program's handlers run in the meantime and can resize, rescroll or destroy
// the window. That is why bar, layout and record are fetched again at each movement and after the
// loop.
void RunTracking(const Bar& start, POINT screen) {
    Bar bar = start;
    WindowRecord* window = LookUpWindow(bar.hwnd);
    if (!window || !BarEnabled(bar)) return;
    ScrollBarState& numbers = NumbersOf(window, bar.bar);
    Layout layout = LayoutOf(bar, numbers, true);
    POINT at = InBar(bar, screen);
    int part = PartAt(bar, layout, at, layout.thumbStart);
    if (part == NO_PART) return;
    if ((part == ARROW_BACK && (numbers.arrowsDisabled & ESB_DISABLE_LTUP)) ||
        (part == ARROW_FORWARD && (numbers.arrowsDisabled & ESB_DISABLE_RTDN)))
        return;
    HWND hwnd = bar.hwnd;
    int along = bar.vertical ? at.y : at.x;
    // For the thumb this keeps how far into it the pointer pressed, so that it does not jump under
    // the pointer, and where it starts along the bar.
    state.scrollTracking =
        ScrollTracking{hwnd, bar.bar, part, true, along - layout.thumbStart, layout.thumbStart - layout.start};
    // The drag starts from the current position, so SB_THUMBTRACK goes out only when the pointer
    // gives a different one.
    numbers.trackPos = numbers.pos;
    SetCapture(hwnd);
    Repaint(hwnd, bar.bar);
    // An arrow or a page steps once at the press, again after FIRST_REPEAT_MS and then every
    // REPEAT_MS. The first tick sets the same timer again at the faster pace and takes its own
    // step. `at` is captured by reference, so the repeats see where `follow` last found the
    // pointer.
    if (part != THUMB) {
        Step(bar, part, at);
        SetOwnTimer(SCROLL_TIMER, FIRST_REPEAT_MS, [hwnd, bar, part, &at] {
            SetOwnTimer(SCROLL_TIMER, REPEAT_MS, [hwnd, bar, part, &at] {
                if (state.scrollTracking.window == hwnd && state.scrollTracking.pressed) Step(bar, part, at);
            });
            if (state.scrollTracking.window == hwnd && state.scrollTracking.pressed) Step(bar, part, at);
        });
    }
    bool released = false;
    auto follow = [&](POINT screenPoint) {
        // The bar may have moved or changed size since the last mouse message, so its rectangle is
        // taken again.
        BarOf(hwnd, bar.bar, &bar);
        WindowRecord* record = LookUpWindow(hwnd);
        if (!record) return;
        at = InBar(bar, screenPoint);
        ScrollTracking& t = state.scrollTracking;
        ScrollBarState& n = NumbersOf(record, bar.bar);
        Layout now = LayoutOf(bar, n, true);
        if (part == THUMB) {
            // The thumb stays within the track however far the pointer goes, and leaving the bar
            // sideways does not end the drag.
            int place = std::clamp((bar.vertical ? at.y : at.x) - t.thumbOffset, now.trackStart,
                                   now.trackStart + now.trackLength - now.thumbLength);
            t.thumbAt = place - now.start;
            // The reverse of LayoutOf's sum. In its example a thumb at 91 is 75 into the 151 free
            // pixels, and 75 * 91 / 151 gives back 45. Without free pixels the position is the
            // minimum.
            int span = MaxPosition(n) - n.min, room = now.trackLength - now.thumbLength;
            int position = n.min + (room > 0 ? MulDivRounded(place - now.trackStart, span, room) : 0);
            Repaint(hwnd, bar.bar);
            if (position != n.trackPos) {
                // Only `trackPos` changes here. The real position waits for the program to set it.
                n.trackPos = position;
                Notify(bar, SB_THUMBTRACK, position);
            }
            return;
        }
        // An arrow counts as pressed only while the pointer is on it. A page stays pressed
        // anywhere on the bar, since the thumb moves under the pointer as it pages; Step decides
        // whether another page is due.
        bool over = PartAt(bar, now, at, now.thumbStart) == part ||
                    ((part == PAGE_BACK || part == PAGE_FORWARD) && at.x >= bar.area.left && at.x < bar.area.right &&
                     at.y >= bar.area.top && at.y < bar.area.bottom);
        if (over != t.pressed) {
            t.pressed = over;
            Repaint(hwnd, bar.bar);
        }
    };
    // Ends at the button's release, when the window is gone, or when something else takes the
    // capture.
    RunModalLoop([&] { return released || !LookUpWindow(hwnd) || GetCapture() != hwnd; },
                 [&](MSG& msg) {
                     bool client = msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP;
                     if (!client && msg.message != WM_NCMOUSEMOVE && msg.message != WM_NCLBUTTONUP) return false;
                     if (msg.hwnd != hwnd) return true;
                     // The coordinates are signed: a pointer left of or above the window gives
                     // negative ones. Client messages carry client coordinates and non-client ones
                     // already carry screen coordinates, so only the former are converted.
                     POINT point{short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))};
                     if (client) ClientToScreen(hwnd, &point);
                     follow(point);
                     // Set after `follow`, so that the place of the release still counts as the
                     // last movement.
                     if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) released = true;
                     return true;
                 });
    // The timer's callbacks refer to `at`, a local variable, so the timer must be stopped before
    // this function returns.
    KillOwnTimer(SCROLL_TIMER);
    // Cleared before the last messages, so that the final repaint puts the thumb where the
    // program's position says and not where the pointer left it.
    state.scrollTracking = ScrollTracking{};
    if (GetCapture() == hwnd) ReleaseCapture();
    window = LookUpWindow(hwnd);
    if (!window) return;
    // Sent after a lost capture too, with the last position the drag reached.
    if (part == THUMB) Notify(bar, SB_THUMBPOSITION, NumbersOf(window, bar.bar).trackPos);
    if (LookUpWindow(hwnd)) Notify(bar, SB_ENDSCROLL, 0);
    Repaint(hwnd, bar.bar);
}

// ---- The scroll bar control ------------------------------------------------------------
struct ScrollBarControl : ControlState {};

// Tells a scroll bar control by the state that WM_NCCREATE attaches, not by its class name, so it
// is false before that message.
bool IsScrollBarControl(const WindowRecord* window) {
    return ControlOf<ScrollBarControl>(const_cast<WindowRecord*>(window)) != nullptr;
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = LookUpWindow(hwnd);
    if (!window) return 0;
    switch (message) {
    case WM_NCCREATE: window->control = std::make_unique<ScrollBarControl>(); return TRUE;
    case WM_CREATE: {
        // As the control's styles ask: a fixed thickness at the top or left,
        // or the bottom or right of the rectangle given (SBS_SIZEBOX draws nothing of its own).
        const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        DWORD style = create->style;
        NumbersOf(window, SB_CTL);
        // A size box keeps its full rectangle, whatever alignment is asked for.
        if (style & SBS_SIZEBOX) return 0;
        bool vertical = style & SBS_VERT;
        RECT rect = window->rect;
        int width = rect.right - rect.left, height = rect.bottom - rect.top;
        // The direction has to be tested with each alignment, because SBS_LEFTALIGN and
        // SBS_TOPALIGN share one value, as do SBS_RIGHTALIGN and SBS_BOTTOMALIGN. A vertical
        // control from 0 to 100 with SBS_RIGHTALIGN ends up at 84, 16 wide.
        if (vertical && (style & SBS_LEFTALIGN))
            width = BAR_WIDTH;
        else if (vertical && (style & SBS_RIGHTALIGN))
            rect.left = rect.right - BAR_WIDTH, width = BAR_WIDTH;
        else if (!vertical && (style & SBS_TOPALIGN))
            height = BAR_WIDTH;
        else if (!vertical && (style & SBS_BOTTOMALIGN))
            rect.top = rect.bottom - BAR_WIDTH, height = BAR_WIDTH;
        if (width != rect.right - rect.left || height != rect.bottom - rect.top || rect.left != window->rect.left ||
            rect.top != window->rect.top)
            MoveWindow(hwnd, rect.left, rect.top, width, height, FALSE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        Bar bar;
        if (BarOf(hwnd, SB_CTL, &bar) && !(window->style & SBS_SIZEBOX)) Paint(bar);
        EndPaint(hwnd, &paint);
        return 0;
    }
    // Paint covers the whole bar, so erasing first would only make it flicker.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // The class has CS_DBLCLKS, so the second of two quick clicks arrives as a double click. It is
    // handled as another press, or fast clicking on an arrow would lose every other step.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (window->style & WS_TABSTOP) SetFocus(hwnd);
        POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
        ClientToScreen(hwnd, &at);
        Bar bar;
        if (BarOf(hwnd, SB_CTL, &bar)) RunTracking(bar, at);
        return 0;
    }
    // Keys only notify the parent, as the mouse does; the thumb moves when the parent sets the
    // position. Both pairs of arrow keys work whatever the bar's direction, and each key press
    // ends with SB_ENDSCROLL.
    case WM_KEYDOWN: {
        int code;
        switch (wParam) {
        case VK_UP:
        case VK_LEFT: code = SB_LINEUP; break;
        case VK_DOWN:
        case VK_RIGHT: code = SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
        default: return 0;
        }
        Bar bar;
        if (!BarOf(hwnd, SB_CTL, &bar)) return 0;
        Notify(bar, code, 0);
        Notify(bar, SB_ENDSCROLL, 0);
        return 0;
    }
    // Makes a dialog pass the arrow keys to the bar instead of moving the focus with them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case SBM_SETPOS: {
        int previous = NumbersOf(window, SB_CTL).pos;
        SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, int(wParam), 0};
        SetNumbers(hwnd, SB_CTL, info, lParam != 0);
        return previous;
    }
    case SBM_GETPOS: return NumbersOf(window, SB_CTL).pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int previous = NumbersOf(window, SB_CTL).pos;
        SCROLLINFO info{sizeof info, SIF_RANGE, int(wParam), int(lParam), 0, 0, 0};
        int now = SetNumbers(hwnd, SB_CTL, info, message == SBM_SETRANGEREDRAW);
        // The answer is the old position if the new range forced it to change, and 0 if it did
        // not.
        return now != previous ? previous : 0;
    }
    case SBM_GETRANGE: {
        const ScrollBarState& numbers = NumbersOf(window, SB_CTL);
        if (wParam) *reinterpret_cast<LPINT>(wParam) = numbers.min;
        if (lParam) *reinterpret_cast<LPINT>(lParam) = numbers.max;
        return 0;
    }
    case SBM_ENABLE_ARROWS: {
        ScrollBarState& numbers = NumbersOf(window, SB_CTL);
        if (numbers.arrowsDisabled == UINT(wParam)) return FALSE;
        numbers.arrowsDisabled = UINT(wParam) & ESB_DISABLE_BOTH;
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    }
    case SBM_SETSCROLLINFO:
        if (!lParam) return 0;
        return SetNumbers(hwnd, SB_CTL, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
    case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}   // namespace

// The rectangle lies just outside the client area, to its right or below it. It is empty for
// SB_CTL, for a bar the style does not have and for child windows, and callers rely on that to
// skip the bar.
RECT ScrollBarRectOf(const WindowRecord* window, int bar) {
    DWORD flag = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (bar == SB_CTL || !(window->style & flag) || (window->style & WS_CHILD)) return RECT{0, 0, 0, 0};
    RECT client = ClientRectOf(window);
    if (bar == SB_VERT) return RECT{client.right, client.top, client.right + BAR_WIDTH, client.bottom};
    return RECT{client.left, client.bottom, client.right, client.bottom + BAR_WIDTH};
}

// Paints both bars without asking which exist, as Paint returns at once for an empty area.
// Painting can be followed by the corner only if both styles are set.
void PaintScrollBars(WindowRecord* window) {
    HWND hwnd = window->handle;
    for (int which : {SB_HORZ, SB_VERT}) {
        Bar bar;
        if (BarOf(hwnd, which, &bar)) Paint(bar);
    }
    // The corner between two bars, in the face colour.
    window = LookUpWindow(hwnd);
    if (!window || (window->style & (WS_HSCROLL | WS_VSCROLL)) != (WS_HSCROLL | WS_VSCROLL) || !window->xwhole) return;
    RECT client = ClientRectOf(window);
    RECT corner{client.right, client.bottom, client.right + BAR_WIDTH, client.bottom + BAR_WIDTH};
    RECT onWhole = WholeRectOf(window, window->rect);
    // The same shift from window coordinates to the whole X window's as in Paint.
    OffsetRect(&corner, window->rect.left - onWhole.left, window->rect.top - onWhole.top);
    FillWholeRect(window, corner, FACE_COLOUR);
}

// `screen` is in screen coordinates. The call returns only when the mouse has let go of the bar or
// the press found nothing to do.
void TrackScrollBar(HWND hwnd, int which, POINT screen) {
    Bar bar;
    if (BarOf(hwnd, which, &bar)) RunTracking(bar, screen);
}

void RegisterScrollBarClass() { RegisterBuiltInClass("scrollbar", ScrollBarProc, CS_DBLCLKS); }

}   // namespace winx

using namespace winx;

extern "C" {

// Returns the position after the new numbers have been fitted to each other, which may differ from
// the one asked for. A control is set through a message, so a program that subclasses it sees the
// change.
int WINAPI SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
    if (!info || bar < SB_HORZ || bar > SB_CTL || !LookUpWindow(window)) return 0;
    if (bar == SB_CTL) return int(SendMessageA(window, SBM_SETSCROLLINFO, WPARAM(redraw), LPARAM(info)));
    return SetNumbers(window, bar, *info, redraw != FALSE);
}

BOOL WINAPI GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
    WindowRecord* record = LookUpWindow(window);
    // A request that names none of the SIF_ALL values fails rather than succeeding with nothing
    // filled in.
    if (!record || !info || bar < SB_HORZ || bar > SB_CTL || !(info->fMask & SIF_ALL)) return FALSE;
    if (bar == SB_CTL && !IsScrollBarControl(record)) return FALSE;
    // A window that never had the bar has nothing to tell.
    if (bar != SB_CTL && !record->scrollBars[bar].initialized &&
        !(record->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)))
        return FALSE;
    const ScrollBarState& numbers = NumbersOf(record, bar);
    if (info->fMask & SIF_RANGE) {
        info->nMin = numbers.min;
        info->nMax = numbers.max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = numbers.page;
    if (info->fMask & SIF_POS) info->nPos = numbers.pos;
    if (info->fMask & SIF_TRACKPOS) {
        const ScrollTracking& t = state.scrollTracking;
        // The tracked position differs from the real one only while this very bar's thumb is being
        // dragged.
        info->nTrackPos = t.window == window && t.bar == bar && t.part == THUMB ? numbers.trackPos : numbers.pos;
    }
    return TRUE;
}

int WINAPI SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || bar < SB_HORZ || bar > SB_CTL) return 0;
    if (bar == SB_CTL) return int(SendMessageA(window, SBM_SETPOS, WPARAM(position), LPARAM(redraw)));
    int previous = NumbersOf(record, bar).pos;
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, position, 0};
    SetNumbers(window, bar, info, redraw != FALSE);
    return previous;
}

int WINAPI GetScrollPos(HWND window, int bar) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || bar < SB_HORZ || bar > SB_CTL) return 0;
    if (bar == SB_CTL) return int(SendMessageA(window, SBM_GETPOS, 0, 0));
    return NumbersOf(record, bar).pos;
}

// The page is kept but cut to the new range, and the position is pulled into it: at position 80
// without a page, the range 0 to 50 leaves the position at 50.
BOOL WINAPI SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || bar < SB_HORZ || bar > SB_CTL) return FALSE;
    if (bar == SB_CTL) {
        SendMessageA(window, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(minimum), LPARAM(maximum));
        return TRUE;
    }
    SCROLLINFO info{sizeof info, SIF_RANGE, minimum, maximum, 0, 0, 0};
    SetNumbers(window, bar, info, redraw != FALSE);
    return TRUE;
}

// Unlike GetScrollInfo, this also succeeds for a window that never had the bar.
BOOL WINAPI GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !minimum || !maximum || bar < SB_HORZ || bar > SB_CTL) return FALSE;
    if (bar == SB_CTL) {
        SendMessageA(window, SBM_GETRANGE, WPARAM(minimum), LPARAM(maximum));
        return TRUE;
    }
    const ScrollBarState& numbers = NumbersOf(record, bar);
    *minimum = numbers.min;
    *maximum = numbers.max;
    return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND window, int bar, BOOL show) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(window, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    DWORD flags = bar == SB_VERT   ? WS_VSCROLL
                  : bar == SB_HORZ ? WS_HSCROLL
                  : bar == SB_BOTH ? WS_VSCROLL | WS_HSCROLL
                                   : 0;
    if (!flags) return FALSE;
    // The numbers must be set up before the style changes. NumbersOf looks at the style, and a bar
    // first shown here would otherwise start with the range 0 to 100 instead of an empty one.
    for (int which : {SB_HORZ, SB_VERT})
        if (flags & (which == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) NumbersOf(record, which);
    DWORD style = show ? record->style | flags : record->style & ~flags;
    // SetNumbers calls this at every change of range or page, so a bar that is already as asked
    // must not cause the frame to be worked out again.
    if (style == record->style) return TRUE;
    record->style = style;
    FrameChanged(record, SWP_NOCLIENTMOVE);
    return TRUE;
}

// Takes ESB_ flags that name the arrows to disable, 0 enabling both. The result tells whether
// anything changed, so asking twice for the same gives FALSE the second time. SB_BOTH counts as
// changed if either bar did.
BOOL WINAPI EnableScrollBar(HWND window, int bar, UINT arrows) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || bar < SB_HORZ || bar > SB_BOTH) return FALSE;
    if (bar == SB_CTL) return BOOL(SendMessageA(window, SBM_ENABLE_ARROWS, WPARAM(arrows), 0));
    bool changed = false;
    for (int which : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && bar != which) continue;
        ScrollBarState& numbers = NumbersOf(record, which);
        if (numbers.arrowsDisabled == (arrows & ESB_DISABLE_BOTH)) continue;
        numbers.arrowsDisabled = arrows & ESB_DISABLE_BOTH;
        changed = true;
        Repaint(window, which);
    }
    return changed;
}

}   // extern "C"
