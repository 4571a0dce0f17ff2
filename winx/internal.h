// winx's own state: one record for the whole library, one record per window.
// window.cpp and queue.cpp work on these records and messages only; the X11,
// GLX and Xft calls stay in x11.cpp, gdi.cpp, wgl.cpp and the control painters.
#pragma once

#include <windows.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xft/Xft.h>
#include <GL/glx.h>

#include "resource.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace winx {

// ---- Handles ---------------------------------------------------------------
// A handle is (kind << 48) | (generation << 24) | (slot + 1); a slot reused for a
// new object gets a new generation, so old handles stop matching.
enum HandleKind : uint64_t { KIND_WINDOW = 1, KIND_DC = 2, KIND_GLRC = 3, KIND_ICON = 4, KIND_INSTANCE = 5,
                           KIND_PROGRAM_ICON = 6, KIND_MENU = 7,
                           KIND_FONT = 8 };

template <typename H>
H MakeHandle(HandleKind kind, size_t slot, uint32_t generation) {
    uint64_t value = (uint64_t(kind) << 48) | (uint64_t(generation & 0xFFFFFF) << 24) | uint64_t(slot + 1);
    return reinterpret_cast<H>(static_cast<uintptr_t>(value));
}
// The slot a handle names, or -1 when it is not of this kind.
long HandleSlot(const void* handle, HandleKind kind);
uint32_t HandleGeneration(const void* handle);

// The record of a table (windows, DCs, GL contexts) that a handle names, or null
// when the handle is stale, of another kind or made up.
template <typename Record>
Record* LookUpRecord(std::vector<Record>& table, const void* handle, HandleKind kind) {
    long slot = HandleSlot(handle, kind);
    if (slot < 0 || size_t(slot) >= table.size()) return nullptr;
    Record& record = table[size_t(slot)];
    if (!record.used || record.generation != HandleGeneration(handle)) return nullptr;
    return &record;
}

// A free slot of a table, reused or new.
template <typename Record>
size_t FreeSlot(std::vector<Record>& table, size_t first = 0) {
    size_t slot = first;
    while (slot < table.size() && table[slot].used) ++slot;
    if (slot == table.size()) table.emplace_back();
    return slot;
}

// ---- Classes and windows -----------------------------------------------------------
struct ClassRecord {
    std::string name;          // compared without regard to case, as on Windows
    UINT style = 0;
    WNDPROC proc = nullptr;
    HICON icon = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;
    bool builtIn = false;      // "button", "static" and winx's dialog classes
};

struct WindowRecord {
    bool used = false;
    uint32_t generation = 0;
    HWND handle = nullptr;
    int classIndex = -1;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;        // child windows only
    HWND owner = nullptr;         // owned top-level windows (message boxes)
    int id = 0;                   // child identifier
    LONG_PTR userData = 0;
    std::string text;

    RECT outer{};                 // outer rectangle: screen coordinates (top-level) or parent client coordinates
    int clientWidth = 0;
    int clientHeight = 0;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool destroying = false;
    bool sizeSent = false;        // the first WM_SIZE has been sent

    bool updatePending = false;   // the update region is non-empty
    RECT update{};                // bounding box of the update region, client coordinates
    bool erasePending = false;

    ::Window xwindow = 0;
    bool mapped = false;          // X has reported the window viewable
    bool unmapRequested = false;  // the next UnmapNotify is our own (hide), not a minimisation
    HDC dc = nullptr;             // own device context (every class behaves as CS_OWNDC)
    XftDraw* xftDraw = nullptr;   // for controls that draw text

    void* control = nullptr;      // state of a built-in control, owned by its class code
};

struct DcRecord {
    bool used = false;
    uint32_t generation = 0;
    HWND window = nullptr;        // null for the screen's DC
    int pixelFormat = 0;
    HFONT font = nullptr;         // the selected font; null: the system font
};

struct GlContextRecord {
    bool used = false;
    uint32_t generation = 0;
    GLXContext context = nullptr;
};

// The character a WM_KEYDOWN produces, kept until TranslateMessage asks for it.
struct KeyCharRecord {
    DWORD time;
    LPARAM lParam;
    unsigned char character;
};

struct TimerRecord {
    HWND window;
    UINT_PTR id;
    UINT interval;                // milliseconds
    uint64_t due;                 // monotonic milliseconds
    TIMERPROC proc;
};

// ---- The library's state ---------------------------------------------------------------
struct State {
    Display* display = nullptr;
    int screen = 0;
    ::Window root = 0;
    bool windowManager = false;   // a window manager announced itself on the root window

    GLXFBConfig fbConfig = nullptr;
    XVisualInfo* visual = nullptr;
    Colormap colormap = 0;

    Atom wmProtocols = 0, wmDeleteWindow = 0, wmState = 0, netWmName = 0, netWmPid = 0,
         netWmPing = 0, netWmState = 0, netWmStateFullscreen = 0, netWmStateModal = 0,
         netWmWindowType = 0, netWmWindowTypeDialog = 0, motifWmHints = 0, utf8String = 0;

    std::vector<ClassRecord> classes;
    std::vector<WindowRecord> windows;      // slot 0 is the desktop window
    std::vector<DcRecord> dcs;
    std::vector<GlContextRecord> glContexts;
    std::vector<TimerRecord> timers;
    std::vector<IconRecord> icons;          // program icons (resource.cpp)
    UINT_PTR lastThreadTimerId = 0x7000;
    std::deque<KeyCharRecord> keyChars;
    bool keyDown[256] = {};                 // by X key code, for the previous-state bit

    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quitPending = false;
    int quitCode = 0;

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HGLRC currentContext = nullptr;
    HDC currentDc = nullptr;
    HWND pointerWindow = nullptr;           // window under the pointer, for WM_MOUSEMOVE
    struct {                                 // the last button press, for double-clicks
        HWND window;
        unsigned button;
        unsigned long time;
        int x, y;
    } lastPress = {};
    XftFont* controlFont = nullptr;         // the system font of the controls
    XftFont* symbolFont = nullptr;          // large bold glyphs of the message box icons
    GC gc = nullptr;                        // for the controls' Xlib drawing
    bool trappingErrors = false;            // X errors are remembered, not logged
    int trappedError = 0;
};
extern State state;

// ---- window.cpp -------------------------------------------------------------------
WindowRecord* LookUpWindow(HWND window);    // null for a stale or made-up handle
WindowRecord* LookUpWindow(::Window xwindow);
DcRecord* LookUpDc(HDC dc);
HWND TopLevelOf(HWND window);
bool IsEnabledForInput(HWND window);         // it and every ancestor and owner are enabled
void NonClientMetrics(DWORD style, bool hasMenu, RECT* frame);  // thickness per side
ClassRecord* FindClass(const char* name);
int RegisterBuiltInClass(const char* name, WNDPROC proc, UINT style);
void ClientSizeChanged(WindowRecord* window, int width, int height);
void MinimizedChanged(WindowRecord* window, bool minimized);
void ActivateWindow(HWND window);

// ---- queue.cpp -------------------------------------------------------------------
uint64_t NowMs();
void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void InvalidateWhole(WindowRecord* window, bool erase);
void KillWindowTimers(HWND window);
void DropWindowMessages(HWND window);

// ---- x11.cpp --------------------------------------------------------------------
void OpenDisplay();                          // ends the process with status 1 when there is none
bool CreateXWindow(WindowRecord* window);
void DestroyXWindow(WindowRecord* window);
void MapXWindow(WindowRecord* window, bool show);
void MoveXWindow(WindowRecord* window);
void RaiseXWindow(WindowRecord* window);
void SetXWindowText(WindowRecord* window);
void SetXFocus(WindowRecord* window);
void ProcessXEvents();                       // translate everything Xlib has queued
void WaitForXEvents(int timeoutMs);          // poll the connection, -1 = no timeout
void ReportError(const char* format, ...);   // one line on stderr, prefixed "winx: "
void TrapXErrors();                          // start remembering X errors instead of logging them
int UntrapXErrors();                         // XSync, stop trapping; the error code or 0
void ScreenSize(int* width, int* height);
bool ShiftHeld();                            // a Shift key is down, as the key events told

// ---- controls (button.cpp, static.cpp) and dialogs --------------------------------------
void RegisterBuiltInClasses();
void RegisterMessageBoxClass();
void ReleaseWindowDc(WindowRecord* window);
std::vector<std::string> WrapText(const std::string& text, int width, bool wrap);
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);

// ---- edit.cpp, listbox.cpp, filedlg.cpp: the open-file dialog and its controls ------------
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
void RegisterFileDialogClass();
struct FolderEntry {
    std::string name;
    bool folder;
};
// The sub-folders (".." first) and then the files matching `patterns` ("*.stl;*.txt",
// without regard to case), each group sorted by name; empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& patterns);
bool MatchesPatterns(const std::string& name, const std::string& patterns);
// An absolute path from a folder and a typed name or path, with "." and ".." resolved.
std::string ResolvePath(const std::string& folder, const std::string& typed);

// ---- gdi.cpp: drawing helpers for the built-in controls ---------------------------------
struct Colour {
    unsigned char r, g, b;
};
const Colour FACE_COLOUR = {212, 208, 200};
const Colour LIGHT_COLOUR = {255, 255, 255};
const Colour SHADOW_COLOUR = {128, 128, 128};
const Colour DARK_COLOUR = {64, 64, 64};
const Colour TEXT_COLOUR = {0, 0, 0};
const Colour GREY_TEXT_COLOUR = {128, 128, 128};
unsigned long PixelOf(Colour colour);
void FillRect(WindowRecord* window, int x, int y, int width, int height, Colour colour);
void DrawLine(WindowRecord* window, int x1, int y1, int x2, int y2, Colour colour);
void DrawBevel(WindowRecord* window, int x, int y, int width, int height, bool sunken);
void DrawControlText(WindowRecord* window, const std::string& text, int x, int y, Colour colour);
void TextExtent(const std::string& text, int* width, int* height);
int FontAscent();
void FillEllipse(WindowRecord* window, int x, int y, int width, int height, Colour colour);
void FillPolygon(WindowRecord* window, const XPoint* points, int count, Colour colour);
std::string ToUtf8(const std::string& text);  // Windows-1252 to UTF-8

// ---- font.cpp --------------------------------------------------------------------
unsigned Windows1252ToUnicode(unsigned char code);

}  // namespace winx
