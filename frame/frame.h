// The program frame every program shares: entry point, window class, main
// window, message loop, rendering context, and the helpers the window procedures
// call (GL context, presenting a frame, quitting, fatal stops, the info box).
#pragma once

#include <windows.h>

// The program's short name: class name, menu name and every message box title.
// Defined by each program.
extern const char ProgramName[];

struct FrameStateRecord {
    HINSTANCE instance;
    HWND mainWindow;
    HDC dc;   // the main window's own device context, never released
    HGLRC glContext;
};
extern FrameStateRecord FrameState;

// Outer size until the first WM_SIZE, client size afterwards.
struct WindowSizeRecord {
    int width;
    int height;
};
extern WindowSizeRecord WindowSize;   // defined by each program with its initial size

// How the frame makes the program's main window and class, defined by each program.
struct ProgramRowRecord {
    int x, y;               // position of the main window
    DWORD style;            // main window style
    BOOL hasIcon;           // class icon from icon resource 10
    const char* menuName;   // class menu resource, or NULL
};
extern const ProgramRowRecord ProgramRow;

// Style of an overlapped main window and of kx3's caption-less full-screen window.
const DWORD MAIN_WINDOW_STYLE = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
const DWORD POPUP_WINDOW_STYLE = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

extern const PIXELFORMATDESCRIPTOR PIXEL_FORMAT_REQUEST;

// Each program's window procedure.
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void CreateGlContext(HWND window);
void DeleteGlContext();
void PresentFrame(HWND window);
void QuitProgram();
// Shows the box and ends the process with status 1 through the normal exit,
// so open files are flushed and closed. Never returns.
[[noreturn]] void FatalStop(HWND owner, const char* text, UINT icon);
void ConfirmQuit();
void ShowProgramInfo();
