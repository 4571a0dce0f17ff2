// A full-screen-style program and the X screen saver, on a private X server
// whose saver starts after 4 idle seconds. "block": its window procedure answers
// SC_SCREENSAVE with 0, so the saver must not start in three times that; "pass":
// it hands the command to DefWindowProc, so the saver must start. Exit 0 when so.
#include <windows.h>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <cstring>

static bool block;
static int asked;

static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_SCREENSAVE) {
        ++asked;
        if (block) return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

static bool SaverOn(Display* display) {
    XScreenSaverInfo info{};
    return XScreenSaverQueryInfo(display, DefaultRootWindow(display), &info) && info.state == ScreenSaverOn;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    block = __argc > 1 && strcmp(__argv[1], "block") == 0;
    Display* display = XOpenDisplay(nullptr);
    int event, error;
    if (!display || !XScreenSaverQueryExtension(display, &event, &error)) {
        fprintf(stderr, "no screen saver extension\n");
        return 2;
    }
    const int SAVER_SECONDS = 4;
    XSetScreenSaver(display, SAVER_SECONDS, 0, DontPreferBlanking, AllowExposures);
    XResetScreenSaver(display);
    XFlush(display);

    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "Saver";
    RegisterClass(&windowClass);
    HWND window = CreateWindowEx(WS_EX_APPWINDOW, "Saver", "screen saver", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200,
                                 nullptr, nullptr, instance, nullptr);
    SetForegroundWindow(window);
    SetTimer(window, 1, 100, nullptr);
    DWORD start = GetTickCount();
    DWORD limit = block ? 3 * SAVER_SECONDS * 1000 : 20000;
    MSG msg;
    while (GetTickCount() - start < limit && GetMessage(&msg, nullptr, 0, 0) > 0) {
        DispatchMessage(&msg);
        if (SaverOn(display)) break;
    }
    bool on = SaverOn(display);
    printf("%s: asked %d times, the saver is %s after %lu ms\n", block ? "block" : "pass", asked, on ? "on" : "off",
           (unsigned long)(GetTickCount() - start));
    if (block) return !on && asked >= 2 ? 0 : 1;
    return on && asked == 1 ? 0 : 1;
}
