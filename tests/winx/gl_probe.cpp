// A window with an OpenGL context that clears itself red and reads a pixel
// back: status 0 when GL drew, 1 (with a line on stderr) when it did not.
// Run on servers of other colour depths by depth_test.sh.
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>

// Opens a double-buffered OpenGL window, clears it to red and reads one pixel back, turning the
// outcome into an exit status. WinMain runs straight through: window, pixel format, context,
// clear, readback, then a check of the format it was given. The window procedure leaves every
// message to the default.
static LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    // The window keeps one device context for its whole life, so the pixel format set on it stays
    // with the context made from it.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "WinxGlProbe";
    RegisterClassExA(&windowClass);
    HWND window = CreateWindowExA(0, "WinxGlProbe", "winx GL probe", WS_OVERLAPPEDWINDOW, 50, 50, 200, 150, nullptr,
                                  nullptr, instance, nullptr);
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR request = {};
    request.nSize = sizeof(request);
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    request.cColorBits = 32;
    request.cDepthBits = 16;
    // This picks the nearest format, not necessarily the one requested, so the format is described
    // again below and judged by what it really has.
    int format = ChoosePixelFormat(dc, &request);
    SetPixelFormat(dc, format, &request);
    PIXELFORMATDESCRIPTOR given = {};
    DescribePixelFormat(dc, format, sizeof(given), &given);
    HGLRC context = wglCreateContext(dc);
    if (!context || !wglMakeCurrent(dc, context)) {
        fprintf(stderr, "gl probe: no GL context (%d colour bits offered)\n", given.cColorBits);
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    unsigned char pixel[4] = {0, 0, 0, 0};
    // With a double-buffered format the clear and this read both use the back buffer, so no swap
    // is needed.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Pure red reads as 255,0,0; the margins allow for rounding.
    if (pixel[0] < 200 || pixel[1] > 50 || pixel[2] > 50) {
        fprintf(stderr, "gl probe: cleared red, read back %d,%d,%d\n", pixel[0], pixel[1], pixel[2]);
        return 1;
    }
    // Fifteen colour bits are enough, though 32 were requested, so a 16-bit display passes.
    if (given.cDepthBits < 16 || given.cColorBits < 15) {
        fprintf(stderr, "gl probe: the pixel format says %d colour and %d depth bits\n", given.cColorBits,
                given.cDepthBits);
        return 1;
    }
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    DestroyWindow(window);
    return 0;
}
