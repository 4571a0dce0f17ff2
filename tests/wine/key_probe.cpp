// A small Win32 program that logs every keyboard message its window gets, and
// the system commands they lead to, one decoded line each, into key_probe.log
// in its working folder. The same source is built for winx and with MinGW for
// Wine; the tests type the same keys into both and compare the two logs.
//
// A line: the message, wParam in hex, then the fields of lParam (repeat count,
// scan code, extended, Alt context, previous state, transition). WM_SYSCOMMAND
// lines give wParam & 0xFFF0 and lParam. SC_KEYMENU is logged and not passed
// on, so no menu mode eats the keys after it.
#include <windows.h>

#include <cstdio>

namespace {

FILE* logFile;

const char* KeyMessageName(UINT message) {
    switch (message) {
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_DEADCHAR: return "WM_DEADCHAR";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    case WM_SYSCHAR: return "WM_SYSCHAR";
    case WM_SYSDEADCHAR: return "WM_SYSDEADCHAR";
    default: return nullptr;
    }
}

void LogKey(const char* name, WPARAM wParam, LPARAM lParam) {
    unsigned long bits = (unsigned long)lParam;
    fprintf(logFile, "%s 0x%02lx n %lu scan 0x%02lx ext %lu alt %lu prev %lu up %lu\n", name, (unsigned long)wParam,
            bits & 0xFFFF, (bits >> 16) & 0xFF, (bits >> 24) & 1, (bits >> 29) & 1, (bits >> 30) & 1, (bits >> 31) & 1);
    fflush(logFile);
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const char* name = KeyMessageName(message)) {
        LogKey(name, wParam, lParam);
    } else if (message == WM_SYSCOMMAND) {
        fprintf(logFile, "WM_SYSCOMMAND 0x%04lx 0x%lx\n", (unsigned long)(wParam & 0xFFF0), (unsigned long)lParam);
        fflush(logFile);
        if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
    } else if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}   // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    logFile = fopen("key_probe.log", "wb");
    if (!logFile) return 1;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "KeyProbe";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "KeyProbe", "key probe", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr, nullptr,
                                  instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    fclose(logFile);
    return int(msg.wParam);
}
