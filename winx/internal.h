// winx's own state: one record for the whole library, one record per window.
// The window, position, focus, input and queue code works on these records and
// messages only; the Xlib, Xft, GLX, XRandR, fontconfig and FreeType calls stay in
// the driver, winx/x11/.
#pragma once

#include <windows.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xft/Xft.h>
#include <GL/glx.h>

#include "resource.h"
#include "gdi/region.h"
#include "gdi/gdi.h"
#include "gdi/dib.h"

#include <locale.h>
#include "kernel/kernel.h"
#include "user.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace winx {

// ---- Handles ---------------------------------------------------------------
// A handle is (kind << 48) | (generation << 24) | (slot + 1); a slot reused for a
// new object gets a new generation, so old handles stop matching.
enum HandleKind : uint64_t {
    KIND_WINDOW = 1,
    KIND_DC = 2,
    KIND_GLRC = 3,
    KIND_ICON = 4,
    KIND_INSTANCE = 5,
    KIND_PROGRAM_ICON = 6,
    KIND_MENU = 7,
    KIND_FONT = 8,
    KIND_CURSOR = 9,
    KIND_BITMAP = 10,
    KIND_PEN = 11,
    KIND_BRUSH = 12,
    KIND_REGION = 13,
    KIND_ACCELERATORS = 40,
    KIND_GLOBAL = 41
};

const uint32_t GENERATION_MASK = 0xFFFFFF;   // the 24 bits of the generation a handle holds

template <typename H>
H MakeHandle(HandleKind kind, size_t slot, uint32_t generation) {
    uint64_t value = (uint64_t(kind) << 48) | (uint64_t(generation & GENERATION_MASK) << 24) | uint64_t(slot + 1);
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
    if (!record.used || (record.generation & GENERATION_MASK) != HandleGeneration(handle)) return nullptr;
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
    std::string name;   // compared without regard to case, as on Windows
    UINT style = 0;
    WNDPROC proc = nullptr;
    HICON icon = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;
    bool builtIn = false;       // "button", "static" and winx's dialog classes
    HCURSOR cursor = nullptr;   // over the class's windows, unless ShowCursor hid it
    bool registered = true;     // false: unregistered, its slot free for another class
    bool unicode = false;       // registered by RegisterClassW/ExW: its procedure takes wide messages
    HINSTANCE instance = nullptr;
    HICON smallIcon = nullptr;
    int windowExtraBytes = 0;       // cbWndExtra: each window's extra bytes
    std::vector<BYTE> extra = {};   // cbClsExtra bytes (GetClassLongPtr at offsets of 0 and more)
};

// What a built-in control keeps beyond the window record. The record owns it,
// so it goes with the window, and with the program when it ends without
// destroying its windows.
struct ControlState {
    virtual ~ControlState() = default;
};

// A scroll bar's numbers: a window's own bars (WS_HSCROLL, WS_VSCROLL) and the
// scroll bar control keep one each (scrollbar.cpp).
struct ScrollBarState {
    bool initialized = false;   // the defaults are set at first use, from the style then
    int min = 0, max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;          // where the thumb is while the user drags it
    UINT arrowsDisabled = 0;   // ESB_DISABLE_* of EnableScrollBar
};

struct WindowRecord {
    bool used = false;
    uint32_t generation = 0;
    HWND handle = nullptr;
    int classIndex = -1;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;   // child windows only
    HWND owner = nullptr;    // owned top-level windows (message boxes)
    int id = 0;              // child identifier
    LONG_PTR userData = 0;
    std::string text;
    bool unicode = false;       // IsWindowUnicode: of a wide class, made by CreateWindowExW or subclassed by a W form
    bool procUnicode = false;   // its procedure takes wide messages (never a built-in control's)
    HINSTANCE instance = nullptr;
    std::vector<BYTE> extra;   // the class's cbWndExtra bytes (GetWindowLongPtr at offsets of 0 and more)

    // The window rectangle: screen coordinates for a top-level window, the
    // parent's client coordinates for a child. The client area follows from it
    // through ClientRectOf (position.cpp).
    RECT rect{};
    bool menuBar = false;   // a menu bar strip lies between the caption and the client area
    HMENU menu = nullptr;   // the menu of that bar (menu.cpp)
    int clientWidth = 0;
    int clientHeight = 0;
    uint64_t stackOrder = 0;   // among siblings, the higher one lies on top
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool maximized = false;
    RECT restoreRect{};   // where a maximised window goes back to
    bool destroying = false;
    bool sizeSent = false;     // the first WM_SIZE has been sent
    bool createSent = false;   // WM_NCCREATE let it be created: destroying it sends WM_DESTROY

    bool updatePending = false;   // the update region is non-empty
    RECT update{};                // bounding box of the update region, client coordinates
    Area updateRegion;            // the region itself, client coordinates
    bool erasePending = false;
    bool eraseLeftToPaint = false;       // an erase sent at once was refused: BeginPaint reports fErase
    bool erasedWithClassBrush = false;   // DefWindowProc filled the last erase with the class brush

    // A top-level window is two X windows: the whole window (the X top-level a
    // window manager decorates) and the client X window inside it. A child is
    // one X window, both at once.
    ::Window xwhole = 0;
    ::Window xwindow = 0;           // the client X window: GL, control drawing, children
    bool mapped = false;            // X has reported the whole window viewable
    bool fullScreen = false;        // it asks the window manager for full screen (x11window.cpp)
    bool unmapRequested = false;    // the next UnmapNotify is our own (hide), not a minimisation
    std::deque<RECT> askedWholes;   // the last whole X rectangles asked of X, the latest last
    POINT minTrack{}, maxTrack{};   // the window's answer to WM_GETMINMAXINFO; 0: not asked
    HDC dc = nullptr;               // own device context (every class behaves as CS_OWNDC)
    XftDraw* xftDraw = nullptr;     // for controls that draw text
    XftDraw* xftWhole = nullptr;    // for the caption drawn in the whole window

    std::unique_ptr<ControlState> control;   // a built-in control's own state
    ScrollBarState scrollBars[3];            // SB_HORZ, SB_VERT, SB_CTL (the scroll bar control's)
};

// The typed state of a built-in control (or of winx's windows), as its class
// code reads it; null when the window is not of that kind.
template <typename State>
State* ControlOf(WindowRecord* window) {
    return window ? dynamic_cast<State*>(window->control.get()) : nullptr;
}

struct DcRecord {
    bool used = false;
    uint32_t generation = 0;
    HWND window = nullptr;   // null for the screen's DC
    int pixelFormat = 0;
    HFONT font = nullptr;           // the selected font; null: the system font
    DcKind kind = DcKind::Client;   // what it draws into (gdi/gdi.h)
    DcTarget target;                // memory DCs: the selected bitmap's pixmap
    DcState gdi;                    // the GDI state: objects, colours, modes, mapping
    std::vector<SavedDc> saved;     // SaveDC's stack
    int handedOut = 0;              // GetDC and BeginPaint less ReleaseDC and EndPaint
    bool paintClipped = false;      // between BeginPaint and EndPaint: clipped to paintClip
    std::vector<RECT> paintClip;    // device rectangles
};

struct GlContextRecord {
    bool used = false;
    uint32_t generation = 0;
    GLXContext context = nullptr;
};

// The characters a WM_KEYDOWN produces, kept until TranslateMessage asks for
// them: one, two (an accent that did not compose, then the character), or a
// dead key's own.
struct KeyCharRecord {
    DWORD time;
    LPARAM lParam;
    std::string characters;   // Windows-1252
    bool dead;
    unsigned beyond;   // the last character's code point when 1252 lacks it (it holds '?')
};

struct TimerRecord {
    HWND window;
    UINT_PTR id;
    UINT interval;   // milliseconds
    uint64_t due;    // monotonic milliseconds
    TIMERPROC proc;
};

// ---- Menus (menu.cpp) ---------------------------------------------------------------
struct MenuItemRecord {
    UINT flags;   // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT id;
    std::string text;     // with its '&' marks
    HMENU popup;          // MF_POPUP items
    ULONG_PTR data = 0;   // the program's value (MIIM_DATA)
};

struct MenuRecord {
    bool used = false;
    uint32_t generation = 0;
    std::vector<MenuItemRecord> items;
    bool bar = false;   // made by CreateMenu (or a template's top level), not CreatePopupMenu
};

// An open popup of the menu the user works in: its menu, its window and its
// highlighted item.
struct MenuLevel {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int item = -1;
};

// While the user works in a menu bar or a popup menu of TrackPopupMenu: which
// bar item is selected, the popups open (each opened from the highlighted item of
// the one before), and how it ends.
struct MenuTracking {
    HWND owner = nullptr;            // null when no menu is tracked
    bool fromBar = true;             // the window's menu bar (else a popup menu at a point)
    bool system = false;             // the window's system menu
    UINT popupFlags = 0;             // TrackPopupMenu's TPM_ flags
    int barItem = -1;                // the selected item of the bar
    std::vector<MenuLevel> levels;   // the popups open, outermost first
    UINT chosen = 0;                 // the command chosen, when `done`
    bool done = false;
    bool endOnRelease = false;   // a press outside ended the menu: its release is taken too
    bool grabbed = false;        // the owner holds an active X pointer grab for the menu
    bool altAlone = false;       // Alt went down with no other key yet (menu mode on its release)
    POINT pointer{};             // where the pointer was last seen, on the screen
};

// A bitmap (gdi/bitmap.h tells how its pixels are kept): loaded from a file
// (image.cpp), or made by the program (gdi/bitmap.cpp).
struct BitmapRecord {
    bool used = false;
    uint32_t generation = 0;
    LONG width = 0;
    LONG height = 0;
    WORD bitsPerPixel = 0;
    LONG stride = 0;           // bytes per row, a multiple of 4
    bool dibSection = false;   // GetObjectA shows its bits
    std::vector<BYTE> bits;    // DIBs: the rows, laid out as `format` says
    bool dib = false;          // the pixels are in `bits` (and mirrored in `pixmap`)
    DibFormat format;
    bool monochrome = false;   // a 1 bpp device-dependent bitmap
    bool stock = false;        // the default bitmap of memory DCs: never deleted
    ::Pixmap pixmap = 0;
    std::vector<BYTE> synced;   // DIBs: the bits as the pixmap had them at the last sync
    PixelImage mirrored;        // DIBs: the pixmap's pixels at the last sync
    bool drawnInto = false;     // DIBs: GDI may have drawn into the pixmap since
    LONG dimensionWidth = 0;    // SetBitmapDimensionEx, in 0.1 mm
    LONG dimensionHeight = 0;
    int selections = 0;     // memory DCs that hold it
    bool deleted = false;   // DeleteObject came while a DC held it
};

// A region a program made (gdi/region.cpp).
struct RegionRecord {
    bool used = false;
    uint32_t generation = 0;
    Area region;
};

// The screen saver's question to the active window (x11screensaver.cpp).
struct ScreenSaverWatch {
    bool queried = false;   // whether the X server has the extension was asked
    bool present = false;
    uint64_t nextLook = 0;   // monotonic milliseconds
    bool asked = false;      // the window was asked before the saver's coming start
    bool passedOn = false;   // DefWindowProcA got the question: the saver may start
};

// The mouse cursor (x11cursor.cpp).
struct CursorState {
    int displayCount = 0;           // ShowCursor's count: hidden while below 0
    HCURSOR current = nullptr;      // SetCursor's, over windows of classes without a cursor
    bool chosen = false;            // SetCursor was called (before: the arrow)
    std::vector<::Cursor> shapes;   // X cursors of the system's cursors, made at first use
    ::Cursor blank = 0;             // the invisible one
    ::Window confine = 0;           // ClipCursor's: an input-only window the grab keeps the pointer in
};

// The caret (caret.cpp): one for the program, in one window's client area.
struct CaretState {
    HWND window = nullptr;   // null: no caret
    int width = 0, height = 0;
    bool grey = false;       // made with the bitmap handle 1
    POINT at{};              // client coordinates
    int hideCount = 1;       // shown while 0; CreateCaret makes it hidden
    bool drawn = false;      // inverted on the screen now
    bool painting = false;   // taken off while the window paints
    UINT blinkTime = 530;    // milliseconds between two blinks
};

// A timer of winx's own (caret blink, scroll bar repeat): run between messages,
// never seen by the program.
struct OwnTimer {
    int id;
    UINT interval;   // milliseconds
    uint64_t due;    // monotonic milliseconds
    std::function<void()> run;
};

// The scroll bar part the user holds down with the mouse (scrollbar.cpp).
struct ScrollTracking {
    HWND window = nullptr;   // null: none
    int bar = 0;             // SB_HORZ, SB_VERT or SB_CTL
    int part = 0;            // one of scrollbar.cpp's parts
    bool pressed = false;    // the pointer is over the part held (drawn pushed)
    int thumbOffset = 0;     // where in the thumb it was taken, pixels along the bar
    int thumbAt = 0;         // the thumb's place while dragged, pixels along the bar
};

// Mouse tracking of TrackMouseEvent (input.cpp).
struct MouseTracking {
    HWND window = nullptr;   // whose leaving or hovering is asked for
    DWORD flags = 0;         // TME_LEAVE, TME_HOVER
    UINT hoverTime = 400;
    POINT hoverAt{};   // screen point the hover rectangle is centred on
};

// WINX_TRACE=1 (trace.cpp): how deep the calls nest, and whether the line of the
// call that encloses the current one has been written yet (it waits for its
// result as long as no nested call comes first).
inline bool TraceRequested() {
    const char* value = std::getenv("WINX_TRACE");
    return value && std::strcmp(value, "1") == 0;
}
struct TraceState {
    bool enabled = TraceRequested();
    int depth = 0;
    bool enclosingPending = false;
    std::string pendingLine;
};

// The display modes (x11mode.cpp): the screen's at the start and what the
// program set.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int rate = 0;   // refresh rate in Hz, 0 when the server gives none
};
struct DisplayModeState {
    bool known = false;     // the start mode has been read
    DisplayMode start;      // the screen's mode when the program first asked
    DWORD startBits = 32;   // the screen's own bits per pixel
    DWORD bits = 32;        // what the program set last (or the screen's own)
    bool changed = false;   // the program has set a mode other than the start
    bool guarded = false;   // the keeper and the exit handler are in place
    int keeperPipe = -1;    // the keeper's pipe, whose end it waits for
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

    Atom wmProtocols = 0, wmDeleteWindow = 0, netWmName = 0, netWmPid = 0, netWmPing = 0, netWmState = 0,
         netWmStateFullscreen = 0, netWmStateModal = 0, netWmWindowType = 0, netWmWindowTypeDialog = 0,
         motifWmHints = 0, utf8String = 0;

    std::vector<ClassRecord> classes;
    std::vector<WindowRecord> windows;   // slot 0 is the desktop window
    std::vector<DcRecord> dcs;
    std::vector<GlContextRecord> glContexts;
    std::vector<TimerRecord> timers;
    std::vector<IconRecord> icons;   // program icons (resource.cpp)
    std::vector<MenuRecord> menus;   // menus and their popups (menu.cpp)
    MenuTracking menuTracking;       // the menu the user works in, if any
    ResourceState resourceArea;      // accelerators, strings, global memory, clipboard (resource.h)
    UINT_PTR lastThreadTimerId = 0x7000;
    std::deque<KeyCharRecord> keyChars;
    bool keyDown[256] = {};             // by X key code, for the previous-state bit
    bool keyDownAsTaken[512] = {};      // by scan code (EXTENDED_KEY added), as of the key message taken last
    bool altAlone = false;              // Alt is down and no other key went down since
    unsigned char pendingDeadKey = 0;   // the accent of a dead key typed last, waiting for a letter
    BYTE keyStateTaken[256] = {};       // by virtual key, as of the input messages taken (keystate.cpp)
    BYTE keyStateReceived[256] = {};    // by virtual key, as of the input read from X
    bool keysTakenByGrab = false;       // another client grabbed the keyboard since the last press

    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quitPending = false;
    int quitCode = 0;

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HGLRC currentContext = nullptr;
    HDC currentDc = nullptr;
    HWND pointerWindow = nullptr;   // where the router last saw the pointer (null: outside)
    struct {                        // the last press, for double-clicks
        HWND window;
        UINT button;
        unsigned long time;
        int x, y;
        bool wasDouble;
    } lastPress{};
    std::vector<HWND> zOrder;   // top-level windows, topmost first
    uint64_t nextStackOrder = 1;
    XftFont* controlFont = nullptr;   // the system font of the controls (opened when first used)
    XftFont* symbolFont = nullptr;    // large bold glyphs of the message box icons
    GC gc = nullptr;                  // for the controls' Xlib drawing
    std::vector<int> trappedErrors;   // one per open trap, innermost last: its first error
    struct {                          // the caption box held down with the mouse
        HWND window;
        int hit;       // HTCLOSE, HTMINBUTTON, HTMAXBUTTON
        bool pushed;   // the pointer is over it
    } captionBox{};
    CursorState cursors;
    TraceState trace;
    DWORD commonDialogError = 0;         // CommDlgExtendedError's answer
    struct FontTable* fonts = nullptr;   // the logical fonts (x11/font.cpp), made at the first use
    DisplayModeState modes;              // read by the exit handler too: the state is never destroyed
    ScreenSaverWatch screenSaver;
    std::vector<BitmapRecord> bitmaps;
    std::vector<RegionRecord> regions;
    GdiState gdi;                                         // pens, brushes, stock objects (gdi/)
    GC bitmapGc = nullptr;                                // blits and bitmap drawing (x11/gdi_bitmap_x11.cpp)
    HBITMAP defaultBitmap = nullptr;                      // memory DCs' 1 x 1 monochrome bitmap
    ::Pixmap patternTile = 0;                             // the last pattern brush's tile (gdi/blit.cpp)
    std::set<std::pair<int, unsigned long>> toldErrors;   // X errors reported: code and resource
    bool wideCreation = false;                            // CreateWindowExW is making the next window
    struct {                                              // Unicode's letter classes and case (strings.cpp)
        bool localeOpened;
        locale_t unicode;                                   // C.UTF-8's, or null where it cannot be had
        std::map<std::wstring, std::wstring> environment;   // _wgetenv's values, by name
    } text{};
    KernelState kernel;   // open files, searches, local memory (winx/kernel/)
    CaretState caret;
    std::vector<OwnTimer> ownTimers;
    ScrollTracking scrollTracking;
    MouseTracking mouseTracking;
    bool clipCursor = false;   // ClipCursor holds the pointer in clipRect
    RECT clipRect{};
    bool buttonsSwapped = false;   // SwapMouseButton
    UINT doubleClickTime = 500;
    UserState user;   // the queue's last message, registered messages (user.cpp)
};
extern State& state;   // never destroyed: windows open at exit stay valid (and reachable)

// ---- window.cpp: the window tree ------------------------------------------------
WindowRecord* LookUpWindow(HWND window);        // null for a stale or made-up handle
WindowRecord* LookUpWindow(::Window xwindow);   // by its whole or client X window
// True when `window` is `ancestor` or lies anywhere below it.
bool IsSelfOrDescendant(HWND ancestor, HWND window);
DcRecord* LookUpDc(HDC dc);
HWND TopLevelOf(HWND window);
bool IsEnabledForInput(HWND window);   // it and every ancestor are enabled
void ReleaseControlStates();           // at exit, for the windows a program leaves open
void ShowRecord(WindowRecord* window);
void HideRecord(WindowRecord* window);

// ---- class.cpp --------------------------------------------------------------------
ClassRecord* FindClass(const char* name);
ClassRecord& ClassOf(const WindowRecord* window);
int RegisterBuiltInClass(const char* name, WNDPROC proc, UINT style);
void RegisterBuiltInClasses();

// ---- position.cpp: window <-> client rectangles ----------------------------------------
// The thickness of the non-client area on each side: frame and caption (fixed
// metrics), and the menu bar strip below the caption when there is one.
RECT NonClientThickness(DWORD style, bool menuBar, DWORD exStyle = 0);
RECT ClientRectOf(DWORD style, bool menuBar, const RECT& window, DWORD exStyle = 0);   // same coordinates as `window`
RECT WindowRectOf(DWORD style, bool menuBar, const RECT& client, DWORD exStyle = 0);
RECT ClientRectOf(const WindowRecord* window);    // in the window's own coordinates
RECT MenuBarRectOf(const WindowRecord* window);   // window coordinates; empty without one
// Under a window manager that decorates a window, the whole X window is the
// window rectangle less the fixed frame and caption; otherwise all of it.
bool ManagerDrawsFrame(const WindowRecord* window);
RECT WholeRectOf(const WindowRecord* window, const RECT& rect);
RECT WindowRectOfWhole(const WindowRecord* window, const RECT& whole);
POINT ClientOriginOnScreen(const WindowRecord* window);
RECT WindowRectOnScreen(const WindowRecord* window);
void SetWindowRectangle(WindowRecord* window, const RECT& rect);   // and the client size it gives
// The menu code gives a top-level window a menu bar or takes it away: the window
// keeps its rectangle, the client area gives up the strip or takes it back.
void SetMenuBarPresent(WindowRecord* window, bool present);
// The non-client area changed (menu bar, scroll bars): the client area follows,
// with WM_NCCALCSIZE and the moves and sizes SetWindowPos(SWP_FRAMECHANGED) reports;
// `clientUnchanged` says with SWP_NOCLIENTMOVE or SWP_NOCLIENTSIZE what stayed.
void FrameChanged(WindowRecord* window, UINT clientUnchanged);
void TopLevelMoved(WindowRecord* window, const RECT& rect);   // X reports a new window rectangle
// WM_GETMINMAXINFO with Windows' defaults for the window; its answer's track
// sizes are kept for the window manager's size hints.
MINMAXINFO AskMinMaxInfo(WindowRecord* window);
void MinimizedChanged(WindowRecord* window, bool minimized);
WINDOWPOS PositionOf(WindowRecord* window, UINT flags);
// WM_WINDOWPOSCHANGING/CHANGED; with repaint, the whole client area is
// invalidated and erased between the two, as a size change does.
void SendPositionChange(WindowRecord* window, UINT flags, bool repaint = false);
LPARAM MovePosition(const WindowRecord* window);   // WM_MOVE's lParam
// The fixed non-client metrics: a frame around every window with a caption or a
// frame, the caption inside it above the client area, the menu bar below the
// caption, a border around a child window or a frameless one.
const int FRAME_WIDTH = 4;
const int CAPTION_HEIGHT = 26;
const int MENU_BAR_HEIGHT = 20;
const int BORDER_WIDTH = 1;
const int FIXED_FRAME_WIDTH = 3;   // the dialog frame of a window that cannot be sized
const int CLIENT_EDGE_WIDTH = 2;   // WS_EX_CLIENTEDGE's sunken edge
// The smallest window the frame sizes to: the caption's boxes and the frame
// (SM_CXMINTRACK, SM_CYMINTRACK).
const int MIN_TRACK_WIDTH = 112;
const int MIN_TRACK_HEIGHT = CAPTION_HEIGHT + 2 * FRAME_WIDTH;

// ---- focus.cpp: focus, activation, Z-order ----------------------------------------------
void ActivateWindow(HWND window);
void BringToTop(HWND window);   // topmost in the Z-order list
HWND NextActiveWindow(HWND leaving);
void FocusLeavesWindow(HWND window);   // the focused window or its ancestor goes away

// ---- modal.cpp: the one modal loop ------------------------------------------------------
// Dispatches the program's messages (timers and paints of its other windows go
// on) until `ended` holds; `filter` sees each message first and returns true
// when it has handled it. False when WM_QUIT came, which is posted again so
// that the program's own loop ends on it.
bool RunModalLoop(const std::function<bool()>& ended, const std::function<bool(MSG&)>& filter);
// A hidden dialog window (caption, no sizing frame) with the given client
// size, centred on its owner or, without one, on the screen.
HWND CreateModalDialog(const char* className, const char* title, int clientWidth, int clientHeight, HWND owner);
// A modal dialog after its creation: the owner is disabled (when it was
// enabled), the dialog shown and `start` run (to place the focus), the loop run
// with IsDialogMessageA until `ended` holds or the dialog goes; then the owner
// is enabled again before the dialog is destroyed, so that it takes the
// activation. True when `ended` held.
bool RunModalDialog(HWND dialog, HWND owner, const std::function<void()>& start, const std::function<bool()>& ended);

// ---- defwnd.cpp --------------------------------------------------------------------
void PaintNonClient(WindowRecord* window);   // frame, caption and menu bar strip
// A box of the caption winx draws itself (HTCLOSE, HTMAXBUTTON, HTMINBUTTON),
// in window coordinates; empty when the window has none there.
RECT CaptionBoxOf(const WindowRecord* window, int hit);

// ---- input.cpp: the input router ------------------------------------------------------
// Pointer events in screen coordinates with the MK_ flags after the event; the
// router hit-tests the window tree (or honours SetCapture) and queues messages.
void RoutePointerButton(int screenX, int screenY, int button, bool press, WPARAM keyState, unsigned long time);
void RoutePointerWheel(int screenX, int screenY, int delta, WPARAM keyState);
void RoutePointerMotion(int screenX, int screenY, WPARAM keyState);
void PointerEntered(int screenX, int screenY, WPARAM keyState);
void PointerLeft();                    // the pointer left all of the program's windows
void ForgetInputWindow(HWND window);   // a window goes: capture, pointer and clicks forget it
HWND WindowAtPoint(int screenX, int screenY, int* hitCode);
// A mouse message the program takes: its window answers WM_NCHITTEST and
// WM_SETCURSOR, and the message becomes the client or non-client one the answer
// says; false when it goes to nobody (the window went, HTERROR).
bool PrepareMouseMessage(MSG* msg);
// DefWindowProcA's answer to WM_NCHITTEST: what part of the window a screen point is on.
int HitTestWindow(const WindowRecord* window, int screenX, int screenY);
const int HOVER_SLACK = 2;   // half the hover rectangle (SM_CXMOUSEHOVER / 2)
void NoteHoverMove(HWND window, int screenX, int screenY, WPARAM keyState);
void StartHover(HWND window, POINT screen, WPARAM keyState);

// ---- scrollbar.cpp: a window's own scroll bars and the scroll bar control ---------------
// Where a window's bar lies, in window coordinates; empty when it shows none.
RECT ScrollBarRectOf(const WindowRecord* window, int bar);
void PaintScrollBars(WindowRecord* window);   // the window's own, in its whole window
// DefWindowProcA's press on a window's own bar (HTHSCROLL, HTVSCROLL), at a screen point.
void TrackScrollBar(HWND window, int bar, POINT screen);
void RegisterScrollBarClass();

// ---- caret.cpp ---------------------------------------------------------------------
void CaretPaintStarts(HWND window);    // BeginPaint: the caret comes off the screen
void CaretPaintEnds(HWND window);      // EndPaint: and back
void ForgetCaretWindow(HWND window);   // the window goes: so does its caret

// ---- owntimer.cpp: winx's own timers ------------------------------------------------------
void SetOwnTimer(int id, UINT interval, std::function<void()> run);
void KillOwnTimer(int id);
void RunOwnTimers();   // those due, between messages
int OwnTimersIn();     // milliseconds until the next is due; -1: none
const int CARET_TIMER = 1;
const int SCROLL_TIMER = 2;
const int HOVER_TIMER = 3;

// ---- image.cpp ----------------------------------------------------------------------
bool DeleteBitmap(HGDIOBJ object);          // false when it is no bitmap of the program's
void ReleaseBitmap(BitmapRecord& bitmap);   // its pixmap freed, its slot free (gdi/bitmap.cpp)

// ---- gdi/region.cpp ---------------------------------------------------------------
RegionRecord* LookUpRegion(HGDIOBJ object);   // null for a stale or made-up handle
HRGN MakeRegion(Area region);
bool DeleteRegion(HGDIOBJ object);   // false when it is no region

// ---- keystate.cpp ----------------------------------------------------------------
void NoteInputReceived(const MSG& msg);   // an input message was queued
void NoteInputTaken(const MSG& msg);      // the program took an input message

// ---- queue.cpp -------------------------------------------------------------------
uint64_t NowMs();
void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void InvalidateWhole(WindowRecord* window, bool erase);
// Sends the pending WM_ERASEBKGND at once, as showing and sizing a window do
// before they report its new place (WM_WINDOWPOSCHANGED, WM_SIZE).
void EraseNow(WindowRecord* window);
void KillWindowTimers(HWND window);
void DropWindowMessages(HWND window);
// The update region grows by an area (client coordinates, cut to the client
// area), or loses one (null: all of it).
void InvalidateArea(WindowRecord* window, const Area& area, bool erase);
void ValidateArea(WindowRecord* window, const Area* area);

// ---- x11.cpp, x11window.cpp, x11event.cpp: the X driver -----------------------------------
POINT PointerPosition();   // where the pointer is now, on the screen
void WarpPointer(int screenX, int screenY);
// Keeps the pointer in a screen rectangle (a grab confined to a window of that
// size) or, with null, lets it go.
void ConfinePointer(const RECT* rect);
// Shows the cursor SetCursor set last over the window the pointer is on.
void ShowCursorOver(HWND window);

// Of several top-level windows under the pointer, the one X shows on top.
WindowRecord* TopmostOnScreen(const std::vector<WindowRecord*>& candidates);
void OpenDisplay();   // ends the process with status 1 when there is none
bool CreateXWindow(WindowRecord* window);
void DestroyXWindow(WindowRecord* window);
// Another client destroyed the whole or the client X window of a top-level
// window: it and everything below it on the server are gone.
void ForgetDestroyedXWindow(WindowRecord* window, ::Window destroyed);
void MapXWindow(WindowRecord* window, bool show);
void MoveXWindow(WindowRecord* window);        // after a change of the window rectangle
void FitClientXWindow(WindowRecord* window);   // the client X window to the client area
void RaiseXWindow(WindowRecord* window);
void LowerXWindow(WindowRecord* window);   // under its siblings, as a group box lies under what it frames
void SetXWindowText(WindowRecord* window);
void SetXFocus(WindowRecord* window);
void RequestXActivation(WindowRecord* window);   // raised and focused, by the window manager if one runs
// An active pointer grab on the window's whole X window, so that presses
// outside all of the program's windows reach it too; false when X refused it.
bool GrabPointer(WindowRecord* window);
void UngrabPointer();
bool XFocusOnOwnWindow();   // X has the keyboard focus on one of the program's windows
void UpdateSizeHints(WindowRecord* window);
void ProcessXEvents();                       // translate everything Xlib has queued
void WaitForXEvents(int timeoutMs);          // poll the connection, -1 = no timeout
void AwaitExposure(HWND window);             // a top-level window just mapped: until X exposes it
void ReportError(const char* format, ...);   // one line on stderr, prefixed "winx: "
void TrapXErrors();                          // remember X errors instead of logging them; nests
int UntrapXErrors();                         // XSync, end the innermost trap; its first error or 0
void ScreenSize(int* width, int* height);
bool ShiftHeld();   // a Shift key is down, as the key messages taken so far tell

// ---- x11keys.cpp: keys as Windows reports them, for the current X layout ---------------------
const unsigned EXTENDED_KEY = 0x100;     // in a scan code: lParam's bit 24
unsigned ScanCodeOf(unsigned keycode);   // set 1, as Windows numbers keys; 0 for none
// The virtual key of a key whose keysym is `plain` at the first level of the
// current group and `now` with the modifiers held; 0 when it has none.
UINT VirtualKeyOf(KeySym plain, KeySym now, unsigned scan);
struct KeyCharacters {
    std::string text;      // Windows-1252
    bool dead = false;     // a dead key's accent, waiting for a letter
    unsigned beyond = 0;   // the last character's code point when 1252 lacks it ('?' in text)
};
KeyCharacters CharactersOf(KeySym now, UINT vk, bool control, bool alt, bool shift);
// The keysym of the key Windows numbers `scan` (EXTENDED_KEY for bit 24) at a
// level of the current group: 0 plain, 1 Shift, 2 AltGr, 3 Shift+AltGr.
KeySym KeysymOfScan(unsigned scan, int level);
// The Unicode character a keysym types, or a dead key's accent alone (`dead` set); 0 for none.
unsigned CharacterOfKeysym(KeySym keysym, bool* dead);
// What a key typed after the dead key `pending` gives.
void ComposeWithDeadKey(unsigned char pending, KeyCharacters& typed);
void ApplyCursor(WindowRecord* window);
// Between messages: asks the active window before the screen saver starts.
void WatchScreenSaver();
int ScreenSaverLookIn();   // milliseconds until the next look; -1: nothing to watch
void LetScreenSaverStart();   // DefWindowProcA's SC_SCREENSAVE      // the X cursor over a window just made, as things stand

// ---- controls (button.cpp, static.cpp) and dialogs --------------------------------------
void ReleaseWindowDc(WindowRecord* window);
std::vector<std::string> WrapText(const std::string& text, int width, bool wrap, bool breakWords = false);
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
// A button's label as it shows: each '&' marks the next letter, its access key,
// which is underlined ("&Ja" shows "Ja"), and "&&" is one '&'; `marked` gets the
// position of that letter in the label shown (npos without one).
std::string ShownText(const std::string& text, size_t* marked = nullptr);
char AccessKeyOf(const std::string& text);   // lower case; 0 without one
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);

// ---- edit.cpp, listbox.cpp, filedlg.cpp: the open-file dialog and its controls ------------
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
void RegisterFileDialogClass();

// ---- folders.cpp: the dialog's folders and names ----------------------------------------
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
bool IsFolder(const std::string& path);
bool Exists(const std::string& path);
// A path that stat cannot reach because a folder on the way may not be searched.
bool Unreachable(const std::string& path);
// Whether a folder's names can be read and its files reached with the program's own rights.
bool CanReadFolder(const std::string& folder);
std::string FolderOf(const std::string& path);   // "/" for a name at the root
std::string NameOf(const std::string& path);     // the part after the last '/'
// A name on disk (UTF-8) as the dialog shows it (Windows-1252).
std::string Shown(const std::string& diskName);
// An absolute path as typed (Windows-1252) turned into the path on disk.
std::string OnDisk(const std::string& typedPath);
std::string CurrentFolder();

// ---- draw.cpp: the drawing layer of the built-in controls (into the client X window) ---------
struct Colour {
    unsigned char r, g, b;
};
const Colour FACE_COLOUR = {212, 208, 200};
const Colour LIGHT_COLOUR = {255, 255, 255};
const Colour WINDOW_COLOUR = {255, 255, 255};    // COLOR_WINDOW: edit fields and lists
const Colour HIGHLIGHT_COLOUR = {10, 36, 106};   // the active caption and the chosen menu item
const Colour SELECTION_COLOUR = {0, 0, 128};     // selected text and list items
const Colour SHADOW_COLOUR = {128, 128, 128};
const Colour DARK_COLOUR = {64, 64, 64};
const Colour TEXT_COLOUR = {0, 0, 0};
const Colour GREY_TEXT_COLOUR = {128, 128, 128};
unsigned long PixelOf(Colour colour);
// The position of a colour mask's lowest bit (0 for an empty mask).
int MaskShift(unsigned long mask);
void FillRect(WindowRecord* window, int x, int y, int width, int height, Colour colour);
void DrawLine(WindowRecord* window, int x1, int y1, int x2, int y2, Colour colour);
void DrawThickLine(WindowRecord* window, int x1, int y1, int x2, int y2, int width, Colour colour);
void DrawBevel(WindowRecord* window, int x, int y, int width, int height, bool sunken);
void DrawControlText(WindowRecord* window, const std::string& text, int x, int y, Colour colour);
void DrawWholeText(WindowRecord* window, const std::string& text, int x, int y, Colour colour);   // in the whole window
void TextExtent(const std::string& text, int* width, int* height);
XftFont* ControlFont();   // opened at its first use; null when no font could be had
void FillEllipse(WindowRecord* window, int x, int y, int width, int height, Colour colour);
void FillPolygon(WindowRecord* window, const XPoint* points, int count, Colour colour);
void DrawSymbol(WindowRecord* window, const char* symbol, int x, int y, int size, Colour colour);
void DrawCaption(WindowRecord* window, const RECT& caption, bool active);   // in the whole window
enum class CaptionGlyph { Minimise, Maximise, Restore, Close };
void DrawCaptionBox(WindowRecord* window, const RECT& box, CaptionGlyph glyph, bool pushed, bool enabled);
void FillWholeRect(WindowRecord* window, const RECT& area, Colour colour);   // in the whole window
// The parts of a scroll bar, into the whole window (a window's own bars) or the
// client X window (the scroll bar control): a raised box with its arrow, pushed
// flat, grey when disabled; the track, checkered or in a brush's colour; the thumb.
enum class ScrollGlyph { Up, Down, Left, Right };
void DrawScrollArrow(WindowRecord* window, bool whole, const RECT& box, ScrollGlyph glyph, bool pushed, bool enabled);
void DrawScrollTrack(WindowRecord* window, bool whole, const RECT& area, bool pushed, const Colour* brush);
void DrawScrollThumb(WindowRecord* window, bool whole, const RECT& box);
// Inverts a rectangle of the client X window (the caret), every other pixel when grey.
void InvertClientRect(WindowRecord* window, const RECT& area, bool grey);
void ReleaseDrawing(WindowRecord* window);
std::string ToUtf8(const std::string& text);   // Windows-1252 to UTF-8
// UTF-8 to Windows-1252, '?' for what it lacks; text that is no UTF-8 stays as it is.
std::string FromUtf8(const std::string& text);

// ---- text.cpp: the ANSI code page (Windows-1252) and wide text --------------------------
// Wide text holds one Unicode code point per WCHAR. winx keeps its texts in the
// ANSI code page; the W forms convert at the boundary.
unsigned Windows1252ToUnicode(unsigned char code);
unsigned char Windows1252Of(unsigned unicode);   // '?' for characters it lacks
// Up to `length` characters, or up to the terminating zero without one; "" for null.
std::string AnsiOf(const WCHAR* text, size_t length = std::string::npos);
std::wstring WideOf(const std::string& ansi);

// ---- menu.cpp ------------------------------------------------------------------------
// A top-level window's menu at creation: hMenu, or else the class menu resource.
void AttachCreationMenu(WindowRecord* window, const ClassRecord& cls, HMENU menu);
void PaintMenuBarItems(WindowRecord* window, const RECT& strip);   // strip in whole-window coordinates
void RegisterMenuClass();
bool IsMenuPopup(const WindowRecord* window);
// DefWindowProcA's part: a press on the bar, Alt+letter, Alt alone or F10; true when taken.
bool MenuKeyOrClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void StartMenuFromKey(HWND window, char letter);   // WM_SYSCOMMAND(SC_KEYMENU)
// The menu of `window` (any menu when null) ends at once without a command: the
// program lost the focus, or WM_CANCELMODE came.
void CancelMenu(HWND window = nullptr);

// ---- trace.cpp: WINX_TRACE=1 ------------------------------------------------------------
// Calls the window procedure and writes the message and its result to stderr.
LRESULT TraceCall(WindowRecord* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- font.cpp, font_outline.cpp ------------------------------------------------------
// The face of the font selected in a DC, opened anew with FreeType for its
// outlines (the caller ends it with FT_Done_Face); false when there is none.
struct OutlineFace {
    FT_FaceRec_* face = nullptr;
    bool unicode = false;    // codes go through its Unicode map as Windows-1252
    bool embolden = false;   // winx makes it bold or slanted, as it draws its bitmaps
    bool oblique = false;
};
bool OpenSelectedFace(HDC dc, OutlineFace* out);
unsigned GlyphOfCode(const OutlineFace& face, unsigned char code);
std::string FamilyOfFont(HFONT font);   // the family of the face a font was given, "" when none
bool DeleteFont(HGDIOBJ object);        // false when it is no font (or the system font)
void FreeFontIfUnused(HFONT font);      // a deleted font that no DC holds any more goes

}   // namespace winx
