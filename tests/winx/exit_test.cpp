// A program that ends the way the KX programs do, with PostQuitMessage and
// without destroying its windows: the controls' state goes with it, so that
// LeakSanitizer finds nothing and the status stays 0.
#include <windows.h>

static LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = MainProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "WinxExitTest";
    RegisterClassExA(&windowClass);
    HWND main = CreateWindowExA(0, "WinxExitTest", "winx exit test", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr,
                                nullptr, instance, nullptr);
    const char* classes[] = {"button", "static", "edit", "listbox"};
    int y = 10;
    for (const char* name : classes) {
        CreateWindowExA(0, name, name, WS_CHILD | WS_VISIBLE, 10, y, 120, 24, main, nullptr, instance, nullptr);
        y += 30;
    }
    ShowWindow(main, SW_SHOW);
    SetTimer(main, 1, 100, nullptr);
    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return int(message.wParam);
}
