// The mouse cursor: the system's cursors (LoadCursorA with a null instance) as X
// cursors from the cursor font, the class cursor over each window, SetCursor
// for windows of classes without one, and ShowCursor's display count, which
// hides the pointer over all of the program's windows while it is below 0.
#include "internal.h"

#include <X11/cursorfont.h>

namespace winx {

namespace {

struct SystemCursor {
    WORD id;          // IDC_*
    unsigned shape;   // XC_* of the cursor font
};
const SystemCursor SYSTEM_CURSORS[] = {
    {32512, XC_left_ptr},
    {32513, XC_xterm},
    {32514, XC_watch},
    {32515, XC_crosshair},
    {32516, XC_sb_up_arrow},
    {32640, XC_fleur},
    {32641, XC_icon},
    {32642, XC_bottom_right_corner},
    {32643, XC_bottom_left_corner},
    {32644, XC_sb_h_double_arrow},
    {32645, XC_sb_v_double_arrow},
    {32646, XC_fleur},
    {32648, XC_X_cursor},
    {32649, XC_hand2},
    {32650, XC_watch},
    {32651, XC_question_arrow},
    {32671, XC_hand2},
    {32672, XC_hand2},
};
const size_t SYSTEM_CURSOR_COUNT = sizeof SYSTEM_CURSORS / sizeof SYSTEM_CURSORS[0];
const size_t ARROW = 0;

HCURSOR CursorHandle(size_t index) { return MakeHandle<HCURSOR>(KIND_CURSOR, index, 0); }

// The index a cursor handle names, or -1: in SYSTEM_CURSORS, or past them the
// program's own cursors.
long CursorIndex(HCURSOR cursor) {
    long index = HandleSlot(cursor, KIND_CURSOR);
    size_t count = SYSTEM_CURSOR_COUNT + state.resourceArea.cursors.size();
    if (index < 0 || size_t(index) >= count || HandleGeneration(cursor) != 0) return -1;
    return index;
}

::Cursor XCursorOf(long index) {
    if (size_t(index) >= SYSTEM_CURSOR_COUNT)
        return ::Cursor(state.resourceArea.cursors[size_t(index) - SYSTEM_CURSOR_COUNT].xcursor);
    CursorState& cursors = state.cursors;
    if (cursors.shapes.empty()) cursors.shapes.assign(SYSTEM_CURSOR_COUNT, None);
    if (!cursors.shapes[size_t(index)])
        cursors.shapes[size_t(index)] = XCreateFontCursor(state.display, SYSTEM_CURSORS[index].shape);
    return cursors.shapes[size_t(index)];
}

::Cursor BlankCursor() {
    CursorState& cursors = state.cursors;
    if (!cursors.blank) {
        char empty = 0;
        Pixmap pixmap = XCreateBitmapFromData(state.display, state.root, &empty, 1, 1);
        XColor black{};
        cursors.blank = XCreatePixmapCursor(state.display, pixmap, pixmap, &black, &black, 0, 0);
        XFreePixmap(state.display, pixmap);
    }
    return cursors.blank;
}

// The cursor the window shows; None for a child that shows its parent's.
::Cursor CursorFor(WindowRecord* window) {
    const CursorState& cursors = state.cursors;
    if (cursors.displayCount < 0) return BlankCursor();
    HCURSOR cursor = ClassOf(window).cursor;
    if (!cursor) {
        if (window->parent) return None;
        cursor = cursors.chosen ? cursors.current : CursorHandle(ARROW);
    }
    long index = CursorIndex(cursor);
    return index < 0 ? BlankCursor() : XCursorOf(index);
}

void UpdateCursors() {
    for (WindowRecord& window : state.windows)
        if (window.used && window.xwindow) ApplyCursor(&window);
}

// A CURSOR resource as an X cursor of two colours: its dark pixels black, its
// light ones white, where its mask lets them show; loaded once, as Windows
// shares the cursors LoadCursor loads.
HCURSOR LoadProgramCursor(LPCSTR name) {
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_CURSOR, name);
    if (!resource || !resource->data || !state.display) return nullptr;
    auto& cursors = state.resourceArea.cursors;
    for (size_t i = 0; i < cursors.size(); ++i)
        if (cursors[i].resource == resource) return CursorHandle(SYSTEM_CURSOR_COUNT + i);
    POINT hotSpot;
    std::vector<IconImage> images = DecodeCursorFile(resource->data, resource->size, &hotSpot);
    if (images.empty()) return nullptr;
    const IconImage& image = images[0];
    size_t stride = (size_t(image.width) + 7) / 8;
    std::vector<char> dark(stride * size_t(image.height), 0), shown(dark.size(), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint32_t pixel = image.argb[size_t(y) * size_t(image.width) + size_t(x)];
            if ((pixel >> 24) < 0x80) continue;
            unsigned luminance = ((pixel >> 16 & 0xFF) * 3 + (pixel >> 8 & 0xFF) * 6 + (pixel & 0xFF)) / 10;
            size_t at = size_t(y) * stride + size_t(x) / 8;
            char bit = char(1 << (x % 8));   // XBM order: the least significant bit first
            shown[at] = char(shown[at] | bit);
            if (luminance < 0x80) dark[at] = char(dark[at] | bit);
        }
    Pixmap source =
        XCreateBitmapFromData(state.display, state.root, dark.data(), unsigned(image.width), unsigned(image.height));
    Pixmap mask =
        XCreateBitmapFromData(state.display, state.root, shown.data(), unsigned(image.width), unsigned(image.height));
    XColor black{}, white{};
    white.red = white.green = white.blue = 0xFFFF;
    ::Cursor xcursor = XCreatePixmapCursor(state.display, source, mask, &black, &white,
                                           unsigned(std::min<LONG>(hotSpot.x, image.width - 1)),
                                           unsigned(std::min<LONG>(hotSpot.y, image.height - 1)));
    XFreePixmap(state.display, source);
    XFreePixmap(state.display, mask);
    if (!xcursor) return nullptr;
    cursors.push_back({resource, xcursor});
    return CursorHandle(SYSTEM_CURSOR_COUNT + cursors.size() - 1);
}

}   // namespace

void ShowCursorOver(HWND hwnd) {
    WindowRecord* window = LookUpWindow(hwnd);
    if (!window) return;
    ::Window xwindow = window->parent ? window->xwindow : window->xwhole;
    if (!xwindow || xwindow == state.root) return;
    const CursorState& cursors = state.cursors;
    HCURSOR cursor = cursors.chosen ? cursors.current : CursorHandle(ARROW);
    long index = CursorIndex(cursor);
    XDefineCursor(state.display, xwindow, cursors.displayCount < 0 || index < 0 ? BlankCursor() : XCursorOf(index));
}

void WarpPointer(int screenX, int screenY) {
    XWarpPointer(state.display, None, state.root, 0, 0, 0, 0, screenX, screenY);
    XFlush(state.display);
}

void ConfinePointer(const RECT* rect) {
    CursorState& cursors = state.cursors;
    if (!rect) {
        if (!cursors.confine) return;
        XUngrabPointer(state.display, CurrentTime);
        XDestroyWindow(state.display, cursors.confine);
        cursors.confine = 0;
        XFlush(state.display);
        return;
    }
    // An input-only window of the rectangle's size, below everything, that the
    // pointer grab is confined to; the grab reports the pointer over the
    // program's own windows as usual (owner_events).
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    unsigned width = unsigned(rect->right - rect->left), height = unsigned(rect->bottom - rect->top);
    if (!cursors.confine) {
        cursors.confine = XCreateWindow(state.display, state.root, rect->left, rect->top, width, height, 0, 0,
                                        InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
        XMapWindow(state.display, cursors.confine);
        XLowerWindow(state.display, cursors.confine);
    } else {
        XMoveResizeWindow(state.display, cursors.confine, rect->left, rect->top, width, height);
    }
    XSync(state.display, False);
    unsigned events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    XGrabPointer(state.display, cursors.confine, True, events, GrabModeAsync, GrabModeAsync, cursors.confine, None,
                 CurrentTime);
    XFlush(state.display);
}

void ApplyCursor(WindowRecord* window) {
    ::Window xwindow = window->parent ? window->xwindow : window->xwhole;
    // The desktop window is the root: its cursor is the other programs' too.
    if (!xwindow || xwindow == state.root) return;
    ::Cursor cursor = CursorFor(window);
    if (cursor)
        XDefineCursor(state.display, xwindow, cursor);
    else
        XUndefineCursor(state.display, xwindow);
}

}   // namespace winx

using namespace winx;

extern "C" {

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance) return LoadProgramCursor(name);
    if (!IS_INTRESOURCE(name)) return nullptr;
    for (size_t i = 0; i < SYSTEM_CURSOR_COUNT; ++i)
        if (SYSTEM_CURSORS[i].id == WORD(uintptr_t(name))) return CursorHandle(i);
    return nullptr;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    CursorState& cursors = state.cursors;
    HCURSOR previous = cursors.chosen ? cursors.current : CursorHandle(ARROW);
    if (cursor && CursorIndex(cursor) < 0) return previous;
    cursors.current = cursor;
    cursors.chosen = true;
    if (cursor != previous) UpdateCursors();
    // Shown at once where the pointer is, until the next WM_SETCURSOR there sets another.
    if (state.pointerWindow) ShowCursorOver(state.pointerWindow);
    return previous;
}

HCURSOR WINAPI GetCursor(void) { return state.cursors.chosen ? state.cursors.current : CursorHandle(ARROW); }

int WINAPI ShowCursor(BOOL show) {
    int& count = state.cursors.displayCount;
    bool wasHidden = count < 0;
    count += show ? 1 : -1;
    if (wasHidden != (count < 0)) UpdateCursors();
    return count;
}

}   // extern "C"
