// WGL over GLX: pixel formats, rendering contexts on a window's device context,
// and buffer swaps.
#include "internal.h"

namespace winx {

namespace {

GlContextRecord* LookUpContext(HGLRC context) { return LookUpRecord(state.glContexts, context, KIND_GLRC); }

::Window DrawableOf(HDC dc) {
    // Gives 0 both for an unknown DC and for one whose window can't be found; the callers below
    // take 0 as failure and make no GLX call on it.
    DcRecord* record = LookUpDc(dc);
    if (!record) return 0;
    WindowRecord* window = LookUpWindow(record->window);
    return window ? window->xwindow : 0;
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// winx offers one pixel format, the visual every window is created with.
int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
    // The request only has to be non-null: its fields are not compared with what the visual
    // offers.
    if (!LookUpDc(dc) || !request) return 0;
    return 1;
}

BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    DcRecord* record = LookUpDc(dc);
    // A format that has been set stays: with 1 in place, asking for 1 again returns TRUE and
    // changes nothing, while asking for 2 returns FALSE.
    if (!record || format != 1 || record->pixelFormat != 0) return record && record->pixelFormat == format;
    record->pixelFormat = format;
    return TRUE;
}

int WINAPI GetPixelFormat(HDC dc) {
    DcRecord* record = LookUpDc(dc);
    return record ? record->pixelFormat : 0;
}

int WINAPI DescribePixelFormat(HDC dc, int format, UINT size, LPPIXELFORMATDESCRIPTOR descriptor) {
    if (!LookUpDc(dc)) return 0;
    if (descriptor && format == 1 && size >= sizeof(PIXELFORMATDESCRIPTOR)) {
        // What the visual chosen at start-up really has (5-6-5 on a 16-bit server).
        auto attribute = [](int name) {
            // Stays 0 when there is no framebuffer configuration to ask, so the sizes then read as
            // 0 bits.
            int value = 0;
            if (state.fbConfig) glXGetFBConfigAttrib(state.display, state.fbConfig, name, &value);
            return BYTE(value);
        };
        const Visual* visual = state.visual->visual;
        *descriptor = PIXELFORMATDESCRIPTOR{};
        descriptor->nSize = sizeof(PIXELFORMATDESCRIPTOR);
        descriptor->nVersion = 1;
        descriptor->dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        descriptor->iPixelType = PFD_TYPE_RGBA;
        descriptor->cRedBits = attribute(GLX_RED_SIZE);
        descriptor->cGreenBits = attribute(GLX_GREEN_SIZE);
        descriptor->cBlueBits = attribute(GLX_BLUE_SIZE);
        descriptor->cAlphaBits = attribute(GLX_ALPHA_SIZE);
        // Alpha is left out of the sum: 5-6-5 gives 16, and 8-8-8 with 8 bits of alpha gives 24.
        descriptor->cColorBits = BYTE(descriptor->cRedBits + descriptor->cGreenBits + descriptor->cBlueBits);
        // The shift is the position of the mask's lowest set bit, so a red mask of 0xF800 gives
        // 11.
        descriptor->cRedShift = BYTE(MaskShift(visual->red_mask));
        descriptor->cGreenShift = BYTE(MaskShift(visual->green_mask));
        descriptor->cBlueShift = BYTE(MaskShift(visual->blue_mask));
        descriptor->cDepthBits = attribute(GLX_DEPTH_SIZE);
        descriptor->cStencilBits = attribute(GLX_STENCIL_SIZE);
        descriptor->iLayerType = PFD_MAIN_PLANE;
    }
    // The number of formats, returned even when the descriptor is null, too small or for another
    // format and so was left unwritten.
    return 1;
}

HGLRC WINAPI wglCreateContext(HDC dc) {
    if (!state.fbConfig || !DrawableOf(dc)) return nullptr;
    // A legacy context: Mesa gives it the compatibility profile with all of OpenGL 1.1.
    TrapXErrors();
    GLXContext context = glXCreateNewContext(state.display, state.fbConfig, GLX_RGBA_TYPE, nullptr, True);
    // UntrapXErrors stands first so that it runs even when no context came back; otherwise the
    // trap would stay set.
    if (UntrapXErrors() != 0 || !context) return nullptr;
    // A slot is taken only once GLX has succeeded, so a failure leaves no record marked as used.
    size_t slot = FreeSlot(state.glContexts);
    GlContextRecord& record = state.glContexts[slot];
    record.used = true;
    record.context = context;
    return MakeHandle<HGLRC>(KIND_GLRC, slot, record.generation);
}

BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context) {
    if (!context) {
        // Releasing ignores the DC and succeeds even when nothing is current.
        if (state.currentContext) glXMakeCurrent(state.display, None, nullptr);
        state.currentContext = nullptr;
        state.currentDc = nullptr;
        return TRUE;
    }
    GlContextRecord* record = LookUpContext(context);
    ::Window drawable = DrawableOf(dc);
    if (!record || !drawable) return FALSE;
    // The current pair is recorded only after GLX accepts it, so a failed call leaves the previous
    // context and DC on record.
    if (!glXMakeCurrent(state.display, drawable, record->context)) return FALSE;
    state.currentContext = context;
    state.currentDc = dc;
    return TRUE;
}

BOOL WINAPI wglDeleteContext(HGLRC context) {
    GlContextRecord* record = LookUpContext(context);
    if (!record) return FALSE;
    // Released first, so that wglGetCurrentContext does not go on returning a deleted handle and
    // GLX can destroy the context at once rather than when it stops being current.
    if (state.currentContext == context) wglMakeCurrent(nullptr, nullptr);
    glXDestroyContext(state.display, record->context);
    record->used = false;
    record->context = nullptr;
    // Handles are made with the slot's generation, so the next context in this slot gets a
    // different handle from the one deleted here.
    record->generation++;
    return TRUE;
}

HGLRC WINAPI wglGetCurrentContext(void) { return state.currentContext; }
HDC WINAPI wglGetCurrentDC(void) { return state.currentDc; }

BOOL WINAPI SwapBuffers(HDC dc) {
    ::Window drawable = DrawableOf(dc);
    // The DC's own window is swapped, whichever context is current.
    if (!drawable || !state.fbConfig) return FALSE;
    glXSwapBuffers(state.display, drawable);
    return TRUE;
}

}   // extern "C"
