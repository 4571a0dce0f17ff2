// Device contexts, device capabilities and the freeing of GDI objects.
#include "internal.h"

namespace winx {

static HDC AllocateDc(HWND window) {
    size_t slot = FreeSlot(state.dcs);
    DcRecord& dc = state.dcs[slot];
    dc.used = true;
    dc.window = window;
    dc.pixelFormat = 0;
    dc.font = nullptr;
    return MakeHandle<HDC>(KIND_DC, slot, dc.generation);
}

DcRecord* LookUpDc(HDC dc) {
    DcRecord* record = LookUpRecord(state.dcs, dc, KIND_DC);
    // A window's DC dies with the window.
    if (record && record->window && !LookUpWindow(record->window)) return nullptr;
    return record;
}

void ReleaseWindowDc(WindowRecord* window) {
    if (DcRecord* dc = LookUpDc(window->dc)) {
        dc->used = false;
        dc->generation++;
        FreeFontIfUnused(dc->font);
    }
    window->dc = nullptr;
}

}  // namespace winx

using namespace winx;

extern "C" {

HDC WINAPI GetDC(HWND window) {
    if (!window) window = GetDesktopWindow();
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    // Every window keeps one DC of its own for its whole life.
    if (!LookUpDc(record->dc)) record->dc = AllocateDc(window);
    return record->dc;
}

int WINAPI ReleaseDC(HWND, HDC dc) { return LookUpDc(dc) ? 1 : 0; }

int WINAPI GetDeviceCaps(HDC dc, int index) {
    if (!LookUpDc(dc)) return 0;
    int width, height;
    ScreenSize(&width, &height);
    switch (index) {
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return state.visual->depth;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

// Frees a GDI object the program made, by the kind of its handle; stale,
// made-up and stock objects are refused.
BOOL WINAPI DeleteObject(HGDIOBJ object) {
    switch (reinterpret_cast<uintptr_t>(object) >> 48) {
    case KIND_FONT: return DeleteFont(object);
    case KIND_BITMAP: return DeleteBitmap(object);
    case KIND_REGION: return DeleteRegion(object);
    default: return FALSE;
    }
}

}  // extern "C"
