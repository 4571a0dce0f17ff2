/* A window procedure written with windowsx.h's message crackers, in C: each
   handler writes the arguments it was given into crackerLog and sends them on
   with the message's FORWARD_ macro to a procedure that keeps what reached it. */
#include <windows.h>
#include <windowsx.h>

/* Takes window messages apart and puts them together again, so that a test can compare both ends.
   CrackerProc hands each message to its handler through HANDLE_MSG; the handler overwrites this
   buffer with its arguments, and the FORWARD_ macro rebuilds the message for Keep, which stores it
   in the forwarded variables. Only the last message is kept, so a caller has to look before
   sending the next. OnCreate and OnEraseBkgnd answer themselves and leave the forwarded variables
   as they were. */
char crackerLog[256];
UINT forwardedMessage;
WPARAM forwardedWParam;
LPARAM forwardedLParam;
/* HANDLE_MSG turns TRUE into 0 and FALSE into -1 for WM_CREATE, so setting this to FALSE makes
   creation of the window fail. */
BOOL crackerCreateAnswer = TRUE;

/* Has the signature of a window procedure because the FORWARD_ macros call their last argument
   like one. The handlers return nothing, so 77 goes no further and CrackerProc answers 0 for them. */
static LRESULT CALLBACK Keep(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)hwnd;
    forwardedMessage = message;
    forwardedWParam = wParam;
    forwardedLParam = lParam;
    return 77;
}

static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT lpCreateStruct)
{
    wsprintfA(crackerLog, "create %d", lpCreateStruct->cx);
    (void)hwnd;
    return crackerCreateAnswer;
}

static void OnSize(HWND hwnd, UINT state, int cx, int cy)
{
    wsprintfA(crackerLog, "size %u %d %d", state, cx, cy);
    FORWARD_WM_SIZE(hwnd, state, cx, cy, Keep);
}

/* Serves both button messages: the cracker passes TRUE for WM_LBUTTONDBLCLK, and the FORWARD_
   macro chooses the message again from that flag. */
static void OnLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
{
    wsprintfA(crackerLog, "lbutton %d %d %d %u", fDoubleClick, x, y, keyFlags);
    FORWARD_WM_LBUTTONDOWN(hwnd, fDoubleClick, x, y, keyFlags, Keep);
}

static void OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags)
{
    wsprintfA(crackerLog, "move %d %d %u", x, y, keyFlags);
    FORWARD_WM_MOUSEMOVE(hwnd, x, y, keyFlags, Keep);
}

static void OnCommand(HWND hwnd, int id, HWND hwndCtl, UINT codeNotify)
{
    /* A handle's value differs from run to run, so the log holds a comparison: 1 when the control
       handle passed is the window itself. */
    wsprintfA(crackerLog, "command %d %d %u", id, hwndCtl == hwnd, codeNotify);
    FORWARD_WM_COMMAND(hwnd, id, hwndCtl, codeNotify, Keep);
}

/* One handler for both directions; fDown says which message came and so which macro must rebuild
   it. The repeat count is the low word of lParam and the flags are the high word. */
static void OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags)
{
    wsprintfA(crackerLog, "key %u %d %d %u", vk, fDown, cRepeat, flags);
    if (fDown) FORWARD_WM_KEYDOWN(hwnd, vk, cRepeat, flags, Keep);
    else FORWARD_WM_KEYUP(hwnd, vk, cRepeat, flags, Keep);
}

static void OnChar(HWND hwnd, TCHAR ch, int cRepeat)
{
    wsprintfA(crackerLog, "char %d %d", (int)ch, cRepeat);
    FORWARD_WM_CHAR(hwnd, ch, cRepeat, Keep);
}

static void OnVScroll(HWND hwnd, HWND hwndCtl, UINT code, int pos)
{
    wsprintfA(crackerLog, "vscroll %d %u %d", hwndCtl == NULL, code, pos);
    FORWARD_WM_VSCROLL(hwnd, hwndCtl, code, pos, Keep);
}

static void OnMouseWheel(HWND hwnd, int xPos, int yPos, int zDelta, UINT fwKeys)
{
    /* The wheel's turn is signed: a high word of 0xFF88 in wParam is logged as -120. */
    wsprintfA(crackerLog, "wheel %d %d %d %u", xPos, yPos, zDelta, fwKeys);
    FORWARD_WM_MOUSEWHEEL(hwnd, xPos, yPos, zDelta, fwKeys, Keep);
}

static void OnTimer(HWND hwnd, UINT id)
{
    wsprintfA(crackerLog, "timer %u", id);
    FORWARD_WM_TIMER(hwnd, id, Keep);
}

static BOOL OnEraseBkgnd(HWND hwnd, HDC hdc)
{
    wsprintfA(crackerLog, "erase %d", hdc != NULL);
    (void)hwnd;
    return TRUE;
}

LRESULT CALLBACK CrackerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    /* Each HANDLE_MSG is a case label with a return, so no break is needed and only messages not
       listed reach DefWindowProc. */
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
        HANDLE_MSG(hwnd, WM_CHAR, OnChar);
        HANDLE_MSG(hwnd, WM_VSCROLL, OnVScroll);
        HANDLE_MSG(hwnd, WM_MOUSEWHEEL, OnMouseWheel);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
