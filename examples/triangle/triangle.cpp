// A program of one's own: a window with a menu from triangle.rc and an OpenGL
// triangle that fills it, whatever its size. Esc or "Beenden" ends it.
#include <windows.h>
#include <GL/gl.h>

#include "triangle_ids.h"

// Window messages drive everything here: WM_CREATE makes the rendering context and leaves it
// current, so WM_SIZE and WM_PAINT can call OpenGL directly, and WM_DESTROY gives it up and ends
// the message loop. Both handles stay in these globals for the window's whole life.
HDC dc;
HGLRC context;

void Draw(void) {
    glClearColor(0.1f, 0.1f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    // No matrix is set, so vertices are given in the viewport's -1 to 1 range: at 400 pixels wide,
    // x = -0.8 lands at pixel 40 and 0.8 at 360.
    glColor3f(1.0f, 0.0f, 0.0f); glVertex2f(-0.8f, -0.8f);
    glColor3f(0.0f, 1.0f, 0.0f); glVertex2f(0.8f, -0.8f);
    glColor3f(0.0f, 0.0f, 1.0f); glVertex2f(0.0f, 0.8f);
    glEnd();
    SwapBuffers(dc);
}

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        PIXELFORMATDESCRIPTOR format = {};
        format.nSize = sizeof format;
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.iPixelType = PFD_TYPE_RGBA;
        format.cColorBits = 24;
        dc = GetDC(window);
        // The pixel format must be in place before wglCreateContext, and a window accepts it only
        // once.
        SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format);
        context = wglCreateContext(dc);
        wglMakeCurrent(dc, context);
        return 0;
    }
    case WM_SIZE:
        glViewport(0, 0, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Drawing goes through the global dc, but BeginPaint is still needed: it validates the
        // window, without which WM_PAINT would keep coming.
        BeginPaint(window, &paint);
        Draw();
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) DestroyWindow(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_QUIT) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(context);
        ReleaseDC(window, dc);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASS windowClass = {};
    // CS_OWNDC lets the window keep one device context, and the redraw flags repaint all of it
    // when its size changes.
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.lpszMenuName = "TRIANGLE";
    windowClass.lpszClassName = "Triangle";
    if (!RegisterClass(&windowClass)) return 1;
    HWND window = CreateWindowEx(0, "Triangle", "A triangle", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  480, 400, NULL, NULL, instance, NULL);
    if (!window) return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessage(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return (int)message.wParam;
}
