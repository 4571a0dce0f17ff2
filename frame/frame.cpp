// The frame every program shares: WinMain with class registration, the main
// window and the message loop, and the helpers the window procedures call.
#include "frame/frame.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <string>

// WinMain registers a window class around the program's own MainWndProc, creates the window and
// dispatches messages until WM_QUIT. The helpers share the device and rendering contexts through
// FrameState: CreateGlContext fills them in, PresentFrame swaps through them, and QuitProgram
// deletes the rendering context before it posts WM_QUIT. What differs between programs comes in
// through ProgramRow, ProgramName and WindowSize.
FrameStateRecord FrameState;

const PIXELFORMATDESCRIPTOR PIXEL_FORMAT_REQUEST = {
    sizeof(PIXELFORMATDESCRIPTOR),                                // nSize: 40
    1,                                                            // nVersion
    PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,   // dwFlags: 0x25
    PFD_TYPE_RGBA,
    32,   // cColorBits
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,   // red, green, blue, alpha bits and shifts
    0,
    0,
    0,
    0,
    0,    // accumulation buffer
    16,   // cDepthBits
    0,    // cStencilBits
    0,    // cAuxBuffers
    PFD_MAIN_PLANE,
    0,
    0,
    0,
    0,   // bReserved and the layer masks
};

static const char WINDOW_TITLE_PREFIX[] = "Unser OpenGL- Programm ";

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // Stored before the window exists, because creation messages already run inside
    // CreateWindowExA and CreateControls reads the instance from here.
    FrameState.instance = instance;

    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = ProgramRow.hasIcon ? LoadIconA(instance, MAKEINTRESOURCE(10)) : NULL;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // Without a background brush Windows does not erase the window before a repaint, so no blank
    // flash precedes the OpenGL picture.
    windowClass.hbrBackground = NULL;
    windowClass.lpszMenuName = ProgramRow.menuName;
    windowClass.lpszClassName = ProgramName;
    windowClass.hIconSm = NULL;
    RegisterClassExA(&windowClass);

    // The popup main window (kx3) covers the screen: its size is the screen's.
    if (ProgramRow.style & WS_POPUP) {
        HWND desktop = GetDesktopWindow();
        HDC desktopDc = GetDC(desktop);
        WindowSize.width = GetDeviceCaps(desktopDc, HORZRES);
        WindowSize.height = GetDeviceCaps(desktopDc, VERTRES);
        ReleaseDC(desktop, desktopDc);
    }

    std::string title = std::string(WINDOW_TITLE_PREFIX) + ProgramName;
    FrameState.mainWindow = CreateWindowExA(0, ProgramName, title.c_str(), ProgramRow.style, ProgramRow.x, ProgramRow.y,
                                            WindowSize.width, WindowSize.height, NULL, NULL, instance, NULL);
    // A failed class registration ends here too, since no window can be created without its class.
    if (!FrameState.mainWindow) {
        MessageBoxA(NULL, "Hauptfenster kann nicht erzeugt werden!", ProgramName, MB_ICONINFORMATION);
        return 0;
    }

    ShowWindow(FrameState.mainWindow, showCommand);
    UpdateWindow(FrameState.mainWindow);

    MSG message = {};
    while (GetMessageA(&message, NULL, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}

void CreateGlContext(HWND window) {
    FrameState.dc = GetDC(window);
    // The request is only a wish: ChoosePixelFormat returns the nearest format the device offers,
    // so depth or colour bits may differ from it.
    int format = ChoosePixelFormat(FrameState.dc, &PIXEL_FORMAT_REQUEST);
    SetPixelFormat(FrameState.dc, format, &PIXEL_FORMAT_REQUEST);
    FrameState.glContext = wglCreateContext(FrameState.dc);
    wglMakeCurrent(FrameState.dc, FrameState.glContext);
}

void DeleteGlContext() {
    wglMakeCurrent(FrameState.dc, NULL);
    wglDeleteContext(FrameState.glContext);
}

void PresentFrame(HWND window) {
    glFlush();
    SwapBuffers(FrameState.dc);
    // Swapping buffers does not clear the update region; unless it is validated here, a window
    // procedure that skips BeginPaint would get WM_PAINT without end.
    ValidateRect(window, NULL);
}

// The window itself is not destroyed here; WinMain's loop ends at WM_QUIT and returns the 0 posted
// here as exit code.
void QuitProgram() {
    DeleteGlContext();
    PostQuitMessage(0);
}

void FatalStop(HWND owner, const char* text, UINT icon) {
    MessageBoxA(owner, text, ProgramName, icon);
    // Leaves the process at once with code 1, passing by the message loop and DeleteGlContext, so
    // callers never get control back.
    exit(1);
}

void ConfirmQuit() {
    std::string question = std::string(ProgramName) + " beenden ?";
    if (MessageBoxA(NULL, question.c_str(), ProgramName, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) QuitProgram();
}

void ShowProgramInfo() {
    std::string info = std::string("Windows- Programm ") + ProgramName;
    MessageBoxA(NULL, info.c_str(), ProgramName, MB_ICONINFORMATION);
}
