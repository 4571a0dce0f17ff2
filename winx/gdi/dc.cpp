// Device contexts: the DCs of windows (GetDC, GetWindowDC, BeginPaint's), of the
// display (CreateDC, CreateIC), their state and SaveDC/RestoreDC, and what they
// draw into.
#include "internal.h"

#include "gdi/bitmap.h"

#include <algorithm>

namespace winx {

HDC AllocateDc(HWND window, DcKind kind) {
    size_t slot = FreeSlot(state.dcs);
    DcRecord& dc = state.dcs[slot];
    uint32_t generation = dc.generation;
    dc = DcRecord{};
    dc.used = true;
    dc.generation = generation;
    dc.window = window;
    dc.kind = kind;
    return MakeHandle<HDC>(KIND_DC, slot, dc.generation);
}

DcRecord* LookUpDc(HDC dc) {
    DcRecord* record = LookUpRecord(state.dcs, dc, KIND_DC);
    // A window's DC dies with the window.
    if (record && record->window && !LookUpWindow(record->window)) return nullptr;
    return record;
}

namespace {

// The objects a state holds are let go: those deleted while selected go now.
void LetGoOfObjects(const DcState& gdi, HFONT font) {
    FreePenIfUnused(gdi.pen);
    FreeBrushIfUnused(gdi.brush);
    FreeFontIfUnused(font);
}

}   // namespace

void ResetDcState(DcRecord* dc) {
    DcState old = std::move(dc->gdi);
    HFONT font = dc->font;
    std::vector<SavedDc> saved = std::move(dc->saved);
    dc->gdi = DcState{};
    dc->saved.clear();
    dc->font = nullptr;
    LetGoOfObjects(old, font);
    for (const SavedDc& level : saved) LetGoOfObjects(level.gdi, level.font);
}

void FreeDc(DcRecord* dc) {
    DeselectBitmap(dc);
    ResetDcState(dc);
    dc->used = false;
    dc->generation++;
}

void ReleaseWindowDc(WindowRecord* window) {
    // The window's own DC and every DC GetWindowDC gave out for it.
    for (DcRecord& dc : state.dcs)
        if (dc.used && dc.window == window->handle) FreeDc(&dc);
    window->dc = nullptr;
}

DcTarget TargetOf(DcRecord* dc) {
    DcTarget target;
    switch (dc->kind) {
    case DcKind::Memory: PrepareMemoryTarget(dc); return dc->target;
    case DcKind::Information: return target;
    case DcKind::Screen:
        target.drawable = state.root;
        ScreenSize(&target.width, &target.height);
        return target;
    case DcKind::Client:
    case DcKind::Window: break;
    }
    WindowRecord* window = LookUpWindow(dc->window);
    if (!window) return target;
    if (window == &state.windows[0]) {
        // The desktop window's DC is the screen's.
        target.drawable = state.root;
        ScreenSize(&target.width, &target.height);
        return target;
    }
    if (dc->kind == DcKind::Client) {
        target.drawable = window->xwindow;
        target.width = window->clientWidth;
        target.height = window->clientHeight;
        return target;
    }
    // The whole window: its rectangle, of which X shows the part of the whole X
    // window (a window manager may draw the frame and caption itself).
    target.width = window->rect.right - window->rect.left;
    target.height = window->rect.bottom - window->rect.top;
    // The client X window lies inside the whole window: drawn over, as the
    // whole window's DC draws over the client area.
    target.overChildren = true;
    if (!window->parent) {
        RECT whole = WholeRectOf(window, window->rect);
        target.drawable = window->xwhole;
        target.x = window->rect.left - whole.left;
        target.y = window->rect.top - whole.top;
    } else {
        // A child is one X window, its client area: a border lies outside it.
        RECT thickness = NonClientThickness(window->style, false);
        target.drawable = window->xwindow;
        target.x = -thickness.left;
        target.y = -thickness.top;
    }
    return target;
}

std::vector<RECT> ClipOf(DcRecord* dc, bool* unclipped) {
    DcTarget target = TargetOf(dc);
    std::vector<RECT> rects{RECT{0, 0, target.width, target.height}};
    auto intersect = [](const std::vector<RECT>& a, const std::vector<RECT>& b) {
        std::vector<RECT> out;
        for (const RECT& r : a)
            for (const RECT& s : b) {
                RECT i{std::max(r.left, s.left), std::max(r.top, s.top), std::min(r.right, s.right),
                       std::min(r.bottom, s.bottom)};
                if (i.left < i.right && i.top < i.bottom) out.push_back(i);
            }
        return out;
    };
    bool none = true;
    if (dc->paintClipped) {
        rects = intersect(rects, dc->paintClip);
        none = false;
    }
    if (dc->gdi.clipped) {
        rects = intersect(rects, dc->gdi.clipRects);
        none = false;
    }
    if (unclipped) *unclipped = none;
    return rects;
}

HDC AcquireWindowDc(HWND window) {
    if (!window) window = GetDesktopWindow();
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    // Every window keeps one DC of its own for its whole life.
    DcRecord* dc = LookUpDc(record->dc);
    if (!dc) {
        record->dc = AllocateDc(window, DcKind::Client);
        dc = LookUpDc(record->dc);
    } else if (dc->handedOut == 0 && !(ClassOf(record).style & (CS_OWNDC | CS_CLASSDC))) {
        // A common DC comes with the defaults each time it is taken anew.
        ResetDcState(dc);
    }
    dc->handedOut++;
    return record->dc;
}

void SetPaintClip(HDC handle, const std::vector<RECT>* rects) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return;
    dc->paintClipped = rects != nullptr;
    if (rects)
        dc->paintClip = *rects;
    else
        dc->paintClip.clear();
}

void RedrawClassBrush(WindowRecord* window) {
    HBRUSH brush = ClassOf(window).background;
    if (!brush) return;
    HWND hwnd = window->handle;
    HDC dc = GetDC(hwnd);
    SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    RECT client{0, 0, window->clientWidth, window->clientHeight};
    ::FillRect(dc, &client, brush);
    RestoreDC(dc, -1);
    ReleaseDC(hwnd, dc);
}

}   // namespace winx

using namespace winx;

extern "C" {

HDC WINAPI GetDC(HWND window) { return AcquireWindowDc(window); }

HDC WINAPI GetWindowDC(HWND window) {
    if (!window) window = GetDesktopWindow();
    if (!LookUpWindow(window)) return nullptr;
    // A DC of its own each time, freed by ReleaseDC.
    return AllocateDc(window, DcKind::Window);
}

int WINAPI ReleaseDC(HWND, HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return 0;
    if (dc->kind == DcKind::Window) {
        FreeDc(dc);
        return 1;
    }
    if (dc->kind != DcKind::Client) return 0;
    if (dc->handedOut > 0) dc->handedOut--;
    return 1;
}

HWND WINAPI WindowFromDC(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc && dc->window != GetDesktopWindow() ? dc->window : nullptr;
}

namespace {

// The display's DC: "DISPLAY" as the driver or the device (or no names at all).
HDC CreateDisplayDc(const char* driver, const char* device, DcKind kind) {
    auto isDisplay = [](const char* name) { return name && strcasecmp(name, "DISPLAY") == 0; };
    bool display =
        isDisplay(driver) || (!driver && (!device || isDisplay(device) || strcmp(device, "\\\\.\\DISPLAY1") == 0));
    if (!display) return nullptr;
    return AllocateDc(nullptr, kind);
}

}   // namespace

HDC WINAPI CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR, const void*) {
    return CreateDisplayDc(driver, device, DcKind::Screen);
}

HDC WINAPI CreateICA(LPCSTR driver, LPCSTR device, LPCSTR, const void*) {
    return CreateDisplayDc(driver, device, DcKind::Information);
}

HDC WINAPI CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const void*) {
    std::string d = AnsiOf(driver), n = AnsiOf(device);
    return CreateDisplayDc(driver ? d.c_str() : nullptr, device ? n.c_str() : nullptr, DcKind::Screen);
}

HDC WINAPI CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const void*) {
    std::string d = AnsiOf(driver), n = AnsiOf(device);
    return CreateDisplayDc(driver ? d.c_str() : nullptr, device ? n.c_str() : nullptr, DcKind::Information);
}

// DCs of CreateDC, CreateIC and CreateCompatibleDC; a window's DC is refused.
BOOL WINAPI DeleteDC(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || dc->kind == DcKind::Client || dc->kind == DcKind::Window) return FALSE;
    FreeDc(dc);
    return TRUE;
}

int WINAPI SaveDC(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return 0;
    dc->saved.push_back(SavedDc{dc->gdi, dc->font});
    return int(dc->saved.size());
}

// A positive level names the state SaveDC returned it for; a negative one counts
// back from the latest (-1). The levels above it go.
BOOL WINAPI RestoreDC(HDC handle, int level) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    int count = int(dc->saved.size());
    if (level < 0) level = count + 1 + level;
    if (level <= 0 || level > count) return FALSE;
    DcState old = std::move(dc->gdi);
    HFONT oldFont = dc->font;
    SavedDc restored = std::move(dc->saved[size_t(level - 1)]);
    std::vector<SavedDc> dropped(std::make_move_iterator(dc->saved.begin() + level),
                                 std::make_move_iterator(dc->saved.end()));
    dc->saved.resize(size_t(level - 1));
    dc->gdi = std::move(restored.gdi);
    dc->font = restored.font;
    // Objects that were deleted while held by the dropped states go now.
    for (const SavedDc& level : dropped) {
        FreePenIfUnused(level.gdi.pen);
        FreeBrushIfUnused(level.gdi.brush);
        FreeFontIfUnused(level.font);
    }
    FreePenIfUnused(old.pen);
    FreeBrushIfUnused(old.brush);
    FreeFontIfUnused(oldFont);
    return TRUE;
}

#define WINX_DC_SETTING(Set, Get, Type, field, check) \
    Type WINAPI Set(HDC handle, Type value) {         \
        DcRecord* dc = LookUpDc(handle);              \
        if (!dc || !(check)) return 0;                \
        Type previous = dc->gdi.field;                \
        dc->gdi.field = value;                        \
        return previous;                              \
    }                                                 \
    Type WINAPI Get(HDC handle) {                     \
        DcRecord* dc = LookUpDc(handle);              \
        return dc ? dc->gdi.field : 0;                \
    }

WINX_DC_SETTING(SetBkMode, GetBkMode, int, backgroundMode, value == OPAQUE || value == TRANSPARENT)
WINX_DC_SETTING(SetROP2, GetROP2, int, rop2, value >= R2_BLACK && value <= R2_WHITE)
WINX_DC_SETTING(SetPolyFillMode, GetPolyFillMode, int, polyFillMode, value == ALTERNATE || value == WINDING)
WINX_DC_SETTING(SetStretchBltMode, GetStretchBltMode, int, stretchMode, value >= BLACKONWHITE && value <= HALFTONE)
WINX_DC_SETTING(SetArcDirection, GetArcDirection, int, arcDirection,
                value == AD_COUNTERCLOCKWISE || value == AD_CLOCKWISE)

COLORREF WINAPI SetTextColor(HDC handle, COLORREF colour) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->gdi.textColour;
    dc->gdi.textColour = colour;
    return previous;
}

COLORREF WINAPI GetTextColor(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? dc->gdi.textColour : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC handle, COLORREF colour) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->gdi.backgroundColour;
    dc->gdi.backgroundColour = colour;
    return previous;
}

COLORREF WINAPI GetBkColor(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? dc->gdi.backgroundColour : CLR_INVALID;
}

BOOL WINAPI SetBrushOrgEx(HDC handle, int x, int y, LPPOINT previous) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return FALSE;
    if (previous) *previous = dc->gdi.brushOrigin;
    dc->gdi.brushOrigin = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC handle, LPPOINT origin) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !origin) return FALSE;
    *origin = dc->gdi.brushOrigin;
    return TRUE;
}

// Where the DC's device point (0, 0) lies on the screen.
BOOL WINAPI GetDCOrgEx(HDC handle, LPPOINT origin) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !origin) return FALSE;
    *origin = POINT{0, 0};
    if (dc->window && dc->window != GetDesktopWindow()) {
        if (dc->kind == DcKind::Client) {
            ClientToScreen(dc->window, origin);
        } else {
            RECT rect;
            GetWindowRect(dc->window, &rect);
            *origin = POINT{rect.left, rect.top};
        }
    }
    return TRUE;
}

}   // extern "C"
