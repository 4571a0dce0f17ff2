// A full-screen program for the display mode tests: it switches the screen to
// 640 x 480 at 16 bits, as programs of the classic tutorial style do, shows a
// popup window covering it and then ends as its one argument says:
//   return   WinMain returns 0          exit   exit(0) from the message loop
//   wait     runs its loop until a signal or the X server ends it
// Status 3: the switch was refused; 4: the program does not see the new size.
#include <windows.h>

#include <cstdlib>
#include <cstring>

static LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) exit(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = 640;
    mode.dmPelsHeight = 480;
    mode.dmBitsPerPel = 16;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return 3;
    if (GetSystemMetrics(SM_CXSCREEN) != 640 || GetSystemMetrics(SM_CYSCREEN) != 480) return 4;

    WNDCLASSA cls;
    memset(&cls, 0, sizeof cls);
    cls.lpfnWndProc = ProbeProc;
    cls.hInstance = instance;
    cls.lpszClassName = "ModeProbe";
    RegisterClassA(&cls);
    HWND window = CreateWindowExA(0, "ModeProbe", "Mode probe", WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 640, 480, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    if (strcmp(commandLine, "return") == 0) return 0;
    if (strcmp(commandLine, "exit") == 0) SetTimer(window, 1, 10, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return int(message.wParam);
}
