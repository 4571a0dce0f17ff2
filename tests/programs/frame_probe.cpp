// A program on the shared frame for the frame's own tests. It tells on stdout
// every WM_SIZE it gets and every message box the frame opens (the link sends
// the frame's MessageBoxA calls through the wrapper below), and on a key it does
// what the programs do through the frame:
//   F  stops as a set-up error does, with an unowned error box, after writing
//      a line to probe.log that only the normal exit flushes;
//   O  stops with an information box owned by the main window;
//   Q  asks whether to quit (ConfirmQuit); I  shows the program information;
//   S  shrinks its own window and says what is left to repaint.
// With a file refuse-window in its folder its main window cannot be created:
// WM_NCCREATE refuses it, and the end of a window that never was the program's
// main window does not quit.
#include <windows.h>
#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>

#include "frame/frame.h"

const char ProgramName[] = "PROBE";
const ProgramRowRecord ProgramRow = {100, 100, MAIN_WINDOW_STYLE, FALSE, NULL};
WindowSizeRecord WindowSize = {700, 500};

static void Tell(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void Tell(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    fflush(stdout);
}

extern "C" int WINAPI __real_MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
extern "C" int WINAPI __wrap_MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const char* ownerName = !owner ? "no owner" : owner == FrameState.mainWindow ? "main window" : "other window";
    Tell("box \"%s\" \"%s\" %s type 0x%X\n", caption, text, ownerName, type);
    int answer = __real_MessageBoxA(owner, text, caption, type);
    Tell("answer %d\n", answer);
    return answer;
}

static bool windowRefused = false;

static void ShrinkItself(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    // Only what the size change itself makes invalid counts.
    ValidateRect(window, NULL);
    SetWindowPos(window, NULL, 0, 0, outer.right - outer.left - 100, outer.bottom - outer.top - 100,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client, update;
    GetClientRect(window, &client);
    if (!GetUpdateRect(window, &update, FALSE)) update = RECT{0, 0, 0, 0};
    Tell("shrunk to %d x %d, to repaint %d %d %d %d\n", int(client.right), int(client.bottom), int(update.left),
         int(update.top), int(update.right), int(update.bottom));
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        if (FILE* refuse = fopen("refuse-window", "r")) {
            fclose(refuse);
            windowRefused = true;
            return FALSE;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CREATE: CreateGlContext(window); return 0;
    case WM_SIZE:
        WindowSize.width = LOWORD(lParam);
        WindowSize.height = HIWORD(lParam);
        glViewport(0, 0, WindowSize.width, WindowSize.height);
        Tell("size %u: %d x %d\n", unsigned(wParam), WindowSize.width, WindowSize.height);
        return 0;
    case WM_PAINT:
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        PresentFrame(window);
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case 'F': {
            FILE* log = fopen("probe.log", "w");
            if (log) fputs("written before the stop\n", log);
            FatalStop(NULL, "Datei probe.dat nicht gefunden - Stop", MB_ICONERROR);
        }
        case 'O': FatalStop(window, "Bild nicht geladen - Stop", MB_ICONINFORMATION);
        case 'Q':
            ConfirmQuit();
            Tell("asked\n");
            return 0;
        case 'I':
            ShowProgramInfo();
            Tell("informed\n");
            return 0;
        case 'S': ShrinkItself(window); return 0;
        }
        return 0;
    case WM_DESTROY:
        if (!windowRefused) QuitProgram();
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
