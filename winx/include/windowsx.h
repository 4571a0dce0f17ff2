// winx: the macro helpers of the Windows API for C programs: message crackers that
// unpack wParam and lParam into typed handler arguments, the control messages as
// calls, and short names for GDI object casts.
#pragma once

#include <windows.h>

// ---- Message crackers and the messages they name ------------------------------
// The messages winx's other headers may not name yet; their values are the API's.
#ifndef WM_SETREDRAW
#define WM_SETREDRAW 0x000B
#endif
#ifndef WM_SYSCOLORCHANGE
// These guarded fallbacks exist because the macros further down mention the names without testing
// for them. A macro body is replaced only where it is used, so an undefined message name would
// surface as an error in the calling code, not here.
#define WM_SYSCOLORCHANGE 0x0015
#endif
#ifndef WM_TIMECHANGE
#define WM_TIMECHANGE 0x001E
#endif
#ifndef WM_SETCURSOR
#define WM_SETCURSOR 0x0020
#endif
#ifndef WM_MOUSEACTIVATE
#define WM_MOUSEACTIVATE 0x0021
#endif
#ifndef WM_DRAWITEM
#define WM_DRAWITEM 0x002B
#endif
#ifndef WM_MEASUREITEM
#define WM_MEASUREITEM 0x002C
#endif
#ifndef WM_SETFONT
#define WM_SETFONT 0x0030
#endif
#ifndef WM_GETFONT
#define WM_GETFONT 0x0031
#endif
#ifndef WM_FONTCHANGE
#define WM_FONTCHANGE 0x001D
#endif
#ifndef WM_NCHITTEST
#define WM_NCHITTEST 0x0084
#endif
#ifndef WM_NCRBUTTONDBLCLK
// FORWARD_WM_NCRBUTTONDOWN needs this name: it sends this message instead of WM_NCRBUTTONDOWN when
// its fDoubleClick argument is true. WM_NCMBUTTONDBLCLK below serves the middle button in the same
// way.
#define WM_NCRBUTTONDBLCLK 0x00A6
#endif
#ifndef WM_NCMBUTTONDBLCLK
#define WM_NCMBUTTONDBLCLK 0x00A9
#endif
#ifndef WM_INITDIALOG
#define WM_INITDIALOG 0x0110
#endif
#ifndef WM_HSCROLL
#define WM_HSCROLL 0x0114
#endif
#ifndef WM_VSCROLL
#define WM_VSCROLL 0x0115
#endif
#ifndef WM_CTLCOLORMSGBOX
#define WM_CTLCOLORMSGBOX 0x0132
#endif
#ifndef WM_CTLCOLORDLG
#define WM_CTLCOLORDLG 0x0136
#endif
#ifndef WM_CTLCOLORSCROLLBAR
// The message numbers run in step with the CTLCOLOR_ types defined below: WM_CTLCOLORMSGBOX
// (0x0132) plus the type gives the message. For example 0x0132 + CTLCOLOR_DLG (4) is 0x0136 and
// 0x0132 + CTLCOLOR_SCROLLBAR (5) is 0x0137.
#define WM_CTLCOLORSCROLLBAR 0x0137
#endif
#ifndef WM_CUT
#define WM_CUT 0x0300
#endif
#ifndef WM_COPY
#define WM_COPY 0x0301
#endif
#ifndef WM_PASTE
#define WM_PASTE 0x0302
#endif
#ifndef WM_CLEAR
#define WM_CLEAR 0x0303
#endif
#ifndef WM_UNDO
#define WM_UNDO 0x0304
#endif
#ifndef CTLCOLOR_MSGBOX
// The guard tests the first name and covers the whole group of seven, so a header that defines
// CTLCOLOR_MSGBOX beforehand has to supply the other six as well. The HANDLE_WM_CTLCOLOR macros
// pass these values as the handler's last argument.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#endif

// Mouse positions in lParam are signed: a captured mouse left of or above the
// client area reports negative coordinates.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
// The cast to short must come before the cast to int, because it is what turns the top bit of the
// 16-bit half into a sign. With lp = 0xFFFB0003, GET_X_LPARAM gives 3 and this gives -5; without
// the short cast y would read as 65531.
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// In a window procedure whose parameters are named wParam and lParam:
//     switch (message) { HANDLE_MSG(hwnd, WM_PAINT, OnPaint); ... }
// calls the handler with the message's arguments unpacked and returns what the
// message's result must be. FORWARD_WM_* packs the arguments again for another
// procedure (DefWindowProc, SendMessage, CallWindowProc's target).
#define HANDLE_MSG(hwnd, message, fn) \
    case (message): return HANDLE_##message((hwnd), (wParam), (lParam), (fn))

// WM_CREATE: BOOL Cls_OnCreate(HWND hwnd, LPCREATESTRUCT lpCreateStruct)
#define HANDLE_WM_CREATE(hwnd, wParam, lParam, fn) ((fn)((hwnd), (LPCREATESTRUCT)(lParam)) ? 0L : (LRESULT)-1L)
// HANDLE_WM_CREATE above translates the handler's BOOL into what window creation expects: TRUE
// becomes 0 and creation goes on, FALSE becomes -1 and the window is destroyed. HANDLE_MSG finds
// it by pasting HANDLE_ onto the message argument as written, so the case must be spelled with the
// WM_ name itself, not with a number or another macro that stands for it.
#define FORWARD_WM_CREATE(hwnd, lpCreateStruct, fn) \
    (BOOL)(DWORD)(fn)((hwnd), WM_CREATE, 0L, (LPARAM)(LPCREATESTRUCT)(lpCreateStruct))
// WM_NCCREATE: BOOL Cls_OnNCCreate(HWND hwnd, LPCREATESTRUCT lpCreateStruct)
#define HANDLE_WM_NCCREATE(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (LPCREATESTRUCT)(lParam))
// Here the handler's BOOL is passed through unchanged, since WM_NCCREATE reads TRUE as "continue"
// and FALSE as "fail the creation". That differs from WM_CREATE, where 0 means success, so the two
// HANDLE macros cannot share one body.
#define FORWARD_WM_NCCREATE(hwnd, lpCreateStruct, fn) \
    (BOOL)(DWORD)(fn)((hwnd), WM_NCCREATE, 0L, (LPARAM)(LPCREATESTRUCT)(lpCreateStruct))
// WM_DESTROY: void Cls_OnDestroy(HWND hwnd)
#define HANDLE_WM_DESTROY(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// A void handler has no value to return, so the HANDLE macro uses the comma operator: it calls fn
// first and then yields 0L as the message result. The crackers for other void handlers follow the
// same pattern. The forward casts to void because there is no result worth keeping.
#define FORWARD_WM_DESTROY(hwnd, fn) (void)(fn)((hwnd), WM_DESTROY, 0L, 0L)
// WM_NCDESTROY: void Cls_OnNCDestroy(HWND hwnd)
#define HANDLE_WM_NCDESTROY(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// WM_NCDESTROY is the last message a window normally receives, after WM_DESTROY and after its
// children are gone. Per-window memory is therefore best freed in this handler, and hwnd should
// not be kept for later use.
#define FORWARD_WM_NCDESTROY(hwnd, fn) (void)(fn)((hwnd), WM_NCDESTROY, 0L, 0L)
// WM_PAINT: void Cls_OnPaint(HWND hwnd)
#define HANDLE_WM_PAINT(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// A handler that draws must call BeginPaint and EndPaint itself, since the cracker passes just the
// window. Without them the update region stays invalid and WM_PAINT keeps coming back. Forwarding
// to DefWindowProc validates the region instead.
#define FORWARD_WM_PAINT(hwnd, fn) (void)(fn)((hwnd), WM_PAINT, 0L, 0L)
// WM_CLOSE: void Cls_OnClose(HWND hwnd)
#define HANDLE_WM_CLOSE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// Forwarding this to DefWindowProc destroys the window, so a handler that wants to keep the window
// open, for instance after a cancelled prompt, simply returns without forwarding.
#define FORWARD_WM_CLOSE(hwnd, fn) (void)(fn)((hwnd), WM_CLOSE, 0L, 0L)
// WM_QUIT: void Cls_OnQuit(HWND hwnd, int exitCode)
#define HANDLE_WM_QUIT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (int)(wParam)), 0L)
// GetMessage returns 0 when it takes WM_QUIT from the queue, which normally ends the message loop,
// so DispatchMessage does not bring this message to a window procedure. The exit code travels in
// wParam.
#define FORWARD_WM_QUIT(hwnd, exitCode, fn) (void)(fn)((hwnd), WM_QUIT, (WPARAM)(exitCode), 0L)
// WM_SIZE: void Cls_OnSize(HWND hwnd, UINT state, int cx, int cy)
#define HANDLE_WM_SIZE(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
// The client size is packed as two 16-bit halves, width low and height high: lParam 0x01E00280
// unpacks to cx = 640 and cy = 480. The halves are sign-extended, so the handler sees true sizes
// up to 32767.
#define FORWARD_WM_SIZE(hwnd, state, cx, cy, fn) \
    (void)(fn)((hwnd), WM_SIZE, (WPARAM)(UINT)(state), MAKELPARAM((cx), (cy)))
// WM_MOVE: void Cls_OnMove(HWND hwnd, int x, int y)
#define HANDLE_WM_MOVE(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
// MAKELPARAM keeps the low 16 bits of each coordinate and the short casts in HANDLE_WM_MOVE
// restore the sign. Moving to x = -10, y = 20 packs as 0x0014FFF6 and unpacks to -10 and 20 again.
#define FORWARD_WM_MOVE(hwnd, x, y, fn) (void)(fn)((hwnd), WM_MOVE, 0L, MAKELPARAM((x), (y)))
// WM_COMMAND: void Cls_OnCommand(HWND hwnd, int id, HWND hwndCtl, UINT codeNotify)
#define HANDLE_WM_COMMAND(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(LOWORD(wParam)), (HWND)(lParam), (UINT)HIWORD(wParam)), 0L)
// The control or menu id sits in the low word of wParam and the notification code in the high
// word: wParam 0x03000064 is id 100 with code 0x0300. For a menu choice hwndCtl is NULL and the
// code is 0; for an accelerator the code is 1. The id is not sign-extended, so a control created
// with id -1 arrives as 65535.
#define FORWARD_WM_COMMAND(hwnd, id, hwndCtl, codeNotify, fn) \
    (void)(fn)((hwnd), WM_COMMAND, MAKEWPARAM((UINT)(id), (UINT)(codeNotify)), (LPARAM)(HWND)(hwndCtl))
// WM_SYSCOMMAND: void Cls_OnSysCommand(HWND hwnd, UINT cmd, int x, int y)
#define HANDLE_WM_SYSCOMMAND(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
// The system uses the low four bits of wParam internally, and the cracker hands them over
// unmasked. A handler should compare (cmd & 0xFFF0) with the SC_ constants, and forward the
// commands it does not handle, or moving, sizing and closing through the system menu stop working.
#define FORWARD_WM_SYSCOMMAND(hwnd, cmd, x, y, fn) \
    (void)(fn)((hwnd), WM_SYSCOMMAND, (WPARAM)(UINT)(cmd), MAKELPARAM((x), (y)))
// WM_TIMER: void Cls_OnTimer(HWND hwnd, UINT id)
#define HANDLE_WM_TIMER(hwnd, wParam, lParam, fn) ((fn)((hwnd), (UINT)(wParam)), 0L)
// Just the timer id is unpacked. The callback address that WM_TIMER may carry in lParam is not
// given to the handler, and the forward sends 0 in its place. Ids pass through a UINT, so they
// must fit in 32 bits.
#define FORWARD_WM_TIMER(hwnd, id, fn) (void)(fn)((hwnd), WM_TIMER, (WPARAM)(UINT)(id), 0L)
// WM_CHAR: void Cls_OnChar(HWND hwnd, TCHAR ch, int cRepeat)
#define HANDLE_WM_CHAR(hwnd, wParam, lParam, fn) ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
// The handler receives the repeat count from the low word of lParam; the scan code and key flags
// in the high word are not unpacked, and the forward packs 0 there. The same holds for the
// dead-character and system-character versions below.
#define FORWARD_WM_CHAR(hwnd, ch, cRepeat, fn) \
    (void)(fn)((hwnd), WM_CHAR, (WPARAM)(TCHAR)(ch), MAKELPARAM((cRepeat), 0))
// WM_DEADCHAR: void Cls_OnDeadChar(HWND hwnd, TCHAR ch, int cRepeat)
#define HANDLE_WM_DEADCHAR(hwnd, wParam, lParam, fn) ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_DEADCHAR(hwnd, ch, cRepeat, fn) \
    (void)(fn)((hwnd), WM_DEADCHAR, (WPARAM)(TCHAR)(ch), MAKELPARAM((cRepeat), 0))
// WM_SYSCHAR: void Cls_OnSysChar(HWND hwnd, TCHAR ch, int cRepeat)
#define HANDLE_WM_SYSCHAR(hwnd, wParam, lParam, fn) ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_SYSCHAR(hwnd, ch, cRepeat, fn) \
    (void)(fn)((hwnd), WM_SYSCHAR, (WPARAM)(TCHAR)(ch), MAKELPARAM((cRepeat), 0))
// WM_SYSDEADCHAR: void Cls_OnSysDeadChar(HWND hwnd, TCHAR ch, int cRepeat)
#define HANDLE_WM_SYSDEADCHAR(hwnd, wParam, lParam, fn) ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_SYSDEADCHAR(hwnd, ch, cRepeat, fn) \
    (void)(fn)((hwnd), WM_SYSDEADCHAR, (WPARAM)(TCHAR)(ch), MAKELPARAM((cRepeat), 0))
// WM_KEYDOWN: void Cls_OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags)
#define HANDLE_WM_KEYDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), TRUE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
// The handler's fDown argument is a constant, TRUE here and FALSE in HANDLE_WM_KEYUP, so one
// Cls_OnKey can serve both messages. Neither forward takes fDown, so a shared handler must test it
// to choose between them. The flags argument is the high word of lParam: scan code in the low
// eight bits, 0x0100 for an extended key and 0x4000 if the key was already down.
#define FORWARD_WM_KEYDOWN(hwnd, vk, cRepeat, flags, fn) \
    (void)(fn)((hwnd), WM_KEYDOWN, (WPARAM)(UINT)(vk), MAKELPARAM((cRepeat), (flags)))
// WM_KEYUP: void Cls_OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags)
#define HANDLE_WM_KEYUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), FALSE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_KEYUP(hwnd, vk, cRepeat, flags, fn) \
    (void)(fn)((hwnd), WM_KEYUP, (WPARAM)(UINT)(vk), MAKELPARAM((cRepeat), (flags)))
// WM_SYSKEYDOWN: void Cls_OnSysKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags)
#define HANDLE_WM_SYSKEYDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), TRUE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
// DefWindowProc turns system keys into menu activation and into Alt+F4, so a WM_SYSKEYDOWN handler
// should forward the keys it does not use. As with the plain keys, one handler serves down and up
// and tells them apart by fDown.
#define FORWARD_WM_SYSKEYDOWN(hwnd, vk, cRepeat, flags, fn) \
    (void)(fn)((hwnd), WM_SYSKEYDOWN, (WPARAM)(UINT)(vk), MAKELPARAM((cRepeat), (flags)))
// WM_SYSKEYUP: void Cls_OnSysKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags)
#define HANDLE_WM_SYSKEYUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), FALSE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_SYSKEYUP(hwnd, vk, cRepeat, flags, fn) \
    (void)(fn)((hwnd), WM_SYSKEYUP, (WPARAM)(UINT)(vk), MAKELPARAM((cRepeat), (flags)))
// WM_LBUTTONDOWN: void Cls_OnLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_LBUTTONDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), FALSE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// One handler takes both press and double click, and the forward uses fDoubleClick to pick the
// message to send on. Double-click messages reach just those windows whose class has CS_DBLCLKS,
// and the first click still arrives as an ordinary press, so the usual order is press, release,
// double click, release.
#define FORWARD_WM_LBUTTONDOWN(hwnd, fDoubleClick, x, y, keyFlags, fn)                               \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, (WPARAM)(UINT)(keyFlags), \
               MAKELPARAM((x), (y)))
// WM_LBUTTONDBLCLK: void Cls_OnLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_LBUTTONDBLCLK(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), TRUE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// This expands to the same call as FORWARD_WM_LBUTTONDOWN, because the message is decided by
// fDoubleClick and not by the macro's name. A shared handler can therefore use one of the two for
// both cases. The right and middle button pairs work alike.
#define FORWARD_WM_LBUTTONDBLCLK(hwnd, fDoubleClick, x, y, keyFlags, fn)                             \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, (WPARAM)(UINT)(keyFlags), \
               MAKELPARAM((x), (y)))
// WM_LBUTTONUP: void Cls_OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags)
#define HANDLE_WM_LBUTTONUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// Releases have no double-click form, so the argument is absent here. The coordinates are signed
// client coordinates and may be negative when the mouse is captured and let go outside the window.
#define FORWARD_WM_LBUTTONUP(hwnd, x, y, keyFlags, fn) \
    (void)(fn)((hwnd), WM_LBUTTONUP, (WPARAM)(UINT)(keyFlags), MAKELPARAM((x), (y)))
// WM_RBUTTONDOWN: void Cls_OnRButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_RBUTTONDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), FALSE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_RBUTTONDOWN(hwnd, fDoubleClick, x, y, keyFlags, fn)                               \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, (WPARAM)(UINT)(keyFlags), \
               MAKELPARAM((x), (y)))
// WM_RBUTTONDBLCLK: void Cls_OnRButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_RBUTTONDBLCLK(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), TRUE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_RBUTTONDBLCLK(hwnd, fDoubleClick, x, y, keyFlags, fn)                             \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, (WPARAM)(UINT)(keyFlags), \
               MAKELPARAM((x), (y)))
// WM_RBUTTONUP: void Cls_OnRButtonUp(HWND hwnd, int x, int y, UINT keyFlags)
#define HANDLE_WM_RBUTTONUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// DefWindowProc answers WM_RBUTTONUP by sending WM_CONTEXTMENU. A handler that swallows the
// release without forwarding it also suppresses the context menu for mouse clicks.
#define FORWARD_WM_RBUTTONUP(hwnd, x, y, keyFlags, fn) \
    (void)(fn)((hwnd), WM_RBUTTONUP, (WPARAM)(UINT)(keyFlags), MAKELPARAM((x), (y)))
// WM_MBUTTONDOWN: void Cls_OnMButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_MBUTTONDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), FALSE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_MBUTTONDOWN(hwnd, fDoubleClick, x, y, keyFlags, fn)                               \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN, (WPARAM)(UINT)(keyFlags), \
               MAKELPARAM((x), (y)))
// WM_MBUTTONDBLCLK: void Cls_OnMButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_MBUTTONDBLCLK(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), TRUE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_MBUTTONDBLCLK(hwnd, fDoubleClick, x, y, keyFlags, fn)                             \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN, (WPARAM)(UINT)(keyFlags), \
               MAKELPARAM((x), (y)))
// WM_MBUTTONUP: void Cls_OnMButtonUp(HWND hwnd, int x, int y, UINT keyFlags)
#define HANDLE_WM_MBUTTONUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_MBUTTONUP(hwnd, x, y, keyFlags, fn) \
    (void)(fn)((hwnd), WM_MBUTTONUP, (WPARAM)(UINT)(keyFlags), MAKELPARAM((x), (y)))
// WM_MOUSEMOVE: void Cls_OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags)
#define HANDLE_WM_MOUSEMOVE(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// keyFlags holds the MK_ bits for buttons and modifier keys that are down during the move, so drag
// code can test MK_LBUTTON here instead of keeping a flag of its own.
#define FORWARD_WM_MOUSEMOVE(hwnd, x, y, keyFlags, fn) \
    (void)(fn)((hwnd), WM_MOUSEMOVE, (WPARAM)(UINT)(keyFlags), MAKELPARAM((x), (y)))
// WM_MOUSEWHEEL: void Cls_OnMouseWheel(HWND hwnd, int xPos, int yPos, int zDelta, UINT fwKeys)
#define HANDLE_WM_MOUSEWHEEL(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (int)(short)HIWORD(wParam), \
          (UINT)(short)LOWORD(wParam)),                                                               \
     0L)
// The wheel movement is the signed high word of wParam and the MK_ key flags are the low word.
// With wParam = 0xFF880008 the handler gets zDelta = -120, one notch towards the user, and fwKeys
// = 8, the Ctrl key. Unlike the button messages, xPos and yPos are screen coordinates and need
// ScreenToClient before hit testing in the client area.
#define FORWARD_WM_MOUSEWHEEL(hwnd, xPos, yPos, zDelta, fwKeys, fn) \
    (void)(fn)((hwnd), WM_MOUSEWHEEL, MAKEWPARAM((fwKeys), (zDelta)), MAKELPARAM((xPos), (yPos)))
// WM_VSCROLL: void Cls_OnVScroll(HWND hwnd, HWND hwndCtl, UINT code, int pos)
#define HANDLE_WM_VSCROLL(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (HWND)(lParam), (UINT)(LOWORD(wParam)), (int)(short)HIWORD(wParam)), 0L)
// hwndCtl is NULL when the window's own scroll bar is used and the control's handle otherwise. pos
// has a meaning for SB_THUMBPOSITION and SB_THUMBTRACK alone, and it is a signed 16-bit value, so
// for ranges beyond 32767 the handler should ask GetScrollInfo for the position.
#define FORWARD_WM_VSCROLL(hwnd, hwndCtl, code, pos, fn) \
    (void)(fn)((hwnd), WM_VSCROLL, MAKEWPARAM((UINT)(int)(code), (UINT)(int)(pos)), (LPARAM)(HWND)(hwndCtl))
// WM_HSCROLL: void Cls_OnHScroll(HWND hwnd, HWND hwndCtl, UINT code, int pos)
#define HANDLE_WM_HSCROLL(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (HWND)(lParam), (UINT)(LOWORD(wParam)), (int)(short)HIWORD(wParam)), 0L)
#define FORWARD_WM_HSCROLL(hwnd, hwndCtl, code, pos, fn) \
    (void)(fn)((hwnd), WM_HSCROLL, MAKEWPARAM((UINT)(int)(code), (UINT)(int)(pos)), (LPARAM)(HWND)(hwndCtl))
// WM_INITDIALOG: BOOL Cls_OnInitDialog(HWND hwnd, HWND hwndFocus, LPARAM lParam)
#define HANDLE_WM_INITDIALOG(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(UINT)(BOOL)(fn)((hwnd), (HWND)(wParam), lParam)
// The handler's answer decides the focus: TRUE lets the dialog manager focus hwndFocus, FALSE
// tells it that the handler has already set the focus elsewhere. lParam is the value given to
// DialogBoxParam or CreateDialogParam, passed on without interpretation.
#define FORWARD_WM_INITDIALOG(hwnd, hwndFocus, lParam, fn) \
    (BOOL)(DWORD)(fn)((hwnd), WM_INITDIALOG, (WPARAM)(HWND)(hwndFocus), (lParam))
// WM_SETFOCUS: void Cls_OnSetFocus(HWND hwnd, HWND hwndOldFocus)
#define HANDLE_WM_SETFOCUS(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HWND)(wParam)), 0L)
// hwndOldFocus can be NULL, for example when no window had the focus before, so a handler must
// check it before use. The same applies to hwndNewFocus in WM_KILLFOCUS.
#define FORWARD_WM_SETFOCUS(hwnd, hwndOldFocus, fn) (void)(fn)((hwnd), WM_SETFOCUS, (WPARAM)(HWND)(hwndOldFocus), 0L)
// WM_KILLFOCUS: void Cls_OnKillFocus(HWND hwnd, HWND hwndNewFocus)
#define HANDLE_WM_KILLFOCUS(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HWND)(wParam)), 0L)
#define FORWARD_WM_KILLFOCUS(hwnd, hwndNewFocus, fn) (void)(fn)((hwnd), WM_KILLFOCUS, (WPARAM)(HWND)(hwndNewFocus), 0L)
// WM_ERASEBKGND: BOOL Cls_OnEraseBkgnd(HWND hwnd, HDC hdc)
#define HANDLE_WM_ERASEBKGND(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (HDC)(wParam))
// A nonzero answer says the background has been erased. With 0 the window stays marked for erasing
// and BeginPaint reports that in fErase. Handlers that paint the whole client area themselves
// often return TRUE without drawing, which avoids flicker.
#define FORWARD_WM_ERASEBKGND(hwnd, hdc, fn) (BOOL)(DWORD)(fn)((hwnd), WM_ERASEBKGND, (WPARAM)(HDC)(hdc), 0L)
// WM_ACTIVATE: void Cls_OnActivate(HWND hwnd, UINT state, HWND hwndActDeact, BOOL fMinimized)
#define HANDLE_WM_ACTIVATE(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)LOWORD(wParam), (HWND)(lParam), (BOOL)HIWORD(wParam)), 0L)
// The low word of wParam gives WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE, and the high word is
// nonzero if the window is minimized. fMinimized should be tested for nonzero rather than compared
// with TRUE. hwndActDeact can be NULL.
#define FORWARD_WM_ACTIVATE(hwnd, state, hwndActDeact, fMinimized, fn) \
    (void)(fn)((hwnd), WM_ACTIVATE, MAKEWPARAM((state), (fMinimized)), (LPARAM)(HWND)(hwndActDeact))
// WM_ACTIVATEAPP: void Cls_OnActivateApp(HWND hwnd, BOOL fActivate, DWORD dwThreadId)
#define HANDLE_WM_ACTIVATEAPP(hwnd, wParam, lParam, fn) ((fn)((hwnd), (BOOL)(wParam), (DWORD)(lParam)), 0L)
#define FORWARD_WM_ACTIVATEAPP(hwnd, fActivate, dwThreadId, fn) \
    (void)(fn)((hwnd), WM_ACTIVATEAPP, (WPARAM)(BOOL)(fActivate), (LPARAM)(dwThreadId))
// WM_ENABLE: void Cls_OnEnable(HWND hwnd, BOOL fEnable)
#define HANDLE_WM_ENABLE(hwnd, wParam, lParam, fn) ((fn)((hwnd), (BOOL)(wParam)), 0L)
#define FORWARD_WM_ENABLE(hwnd, fEnable, fn) (void)(fn)((hwnd), WM_ENABLE, (WPARAM)(BOOL)(fEnable), 0L)
// WM_SHOWWINDOW: void Cls_OnShowWindow(HWND hwnd, BOOL fShow, UINT status)
#define HANDLE_WM_SHOWWINDOW(hwnd, wParam, lParam, fn) ((fn)((hwnd), (BOOL)(wParam), (UINT)(lParam)), 0L)
// status is 0 when the message comes from a ShowWindow call. Otherwise it is an SW_ reason, such
// as the parent being minimized, so a handler can tell a deliberate hide from one caused by
// another window.
#define FORWARD_WM_SHOWWINDOW(hwnd, fShow, status, fn) \
    (void)(fn)((hwnd), WM_SHOWWINDOW, (WPARAM)(BOOL)(fShow), (LPARAM)(UINT)(status))
// WM_SETTEXT: void Cls_OnSetText(HWND hwnd, LPCTSTR lpszText)
#define HANDLE_WM_SETTEXT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (LPCTSTR)(lParam)), 0L)
#define FORWARD_WM_SETTEXT(hwnd, lpszText, fn) (void)(fn)((hwnd), WM_SETTEXT, 0L, (LPARAM)(LPCTSTR)(lpszText))
// WM_GETTEXT: INT Cls_OnGetText(HWND hwnd, int cchTextMax, LPTSTR lpszText)
#define HANDLE_WM_GETTEXT(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(int)(fn)((hwnd), (int)(wParam), (LPTSTR)(lParam))
// cchTextMax counts characters including the terminating null, while the returned length leaves
// the null out. A buffer of 10 characters therefore holds at most 9 characters of text.
#define FORWARD_WM_GETTEXT(hwnd, cchTextMax, lpszText, fn) \
    (int)(DWORD)(fn)((hwnd), WM_GETTEXT, (WPARAM)(int)(cchTextMax), (LPARAM)(LPTSTR)(lpszText))
// WM_GETTEXTLENGTH: INT Cls_OnGetTextLength(HWND hwnd)
#define HANDLE_WM_GETTEXTLENGTH(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(int)(fn)(hwnd)
#define FORWARD_WM_GETTEXTLENGTH(hwnd, fn) (int)(DWORD)(fn)((hwnd), WM_GETTEXTLENGTH, 0L, 0L)
// WM_SETFONT: void Cls_OnSetFont(HWND hwndCtl, HFONT hfont, BOOL fRedraw)
#define HANDLE_WM_SETFONT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HFONT)(wParam), (BOOL)(lParam)), 0L)
// A control does not take ownership of the font it is given. The caller must keep hfont alive
// while the control uses it and delete it afterwards. A NULL font makes the control fall back to
// the system font.
#define FORWARD_WM_SETFONT(hwnd, hfont, fRedraw, fn) \
    (void)(fn)((hwnd), WM_SETFONT, (WPARAM)(HFONT)(hfont), (LPARAM)(BOOL)(fRedraw))
// WM_GETFONT: HFONT Cls_OnGetFont(HWND hwnd)
#define HANDLE_WM_GETFONT(hwnd, wParam, lParam, fn) (LRESULT)(UINT_PTR)(HFONT)(fn)(hwnd)
// The handle goes through UINT_PTR in both directions, because a DWORD in the chain would cut a
// pointer-sized value on 64-bit Windows. A NULL result means that the control uses the system
// font, not that the call failed.
#define FORWARD_WM_GETFONT(hwnd, fn) (HFONT)(UINT_PTR)(fn)((hwnd), WM_GETFONT, 0L, 0L)
// WM_GETMINMAXINFO: void Cls_OnGetMinMaxInfo(HWND hwnd, LPMINMAXINFO lpMinMaxInfo)
#define HANDLE_WM_GETMINMAXINFO(hwnd, wParam, lParam, fn) ((fn)((hwnd), (LPMINMAXINFO)(lParam)), 0L)
// The answer travels through the structure: the system fills it with defaults, the handler changes
// the fields it cares about, and the caller reads them back. Nothing is returned, so fields left
// alone keep their defaults.
#define FORWARD_WM_GETMINMAXINFO(hwnd, lpMinMaxInfo, fn) \
    (void)(fn)((hwnd), WM_GETMINMAXINFO, 0L, (LPARAM)(LPMINMAXINFO)(lpMinMaxInfo))
// WM_WINDOWPOSCHANGING: BOOL Cls_OnWindowPosChanging(HWND hwnd, LPWINDOWPOS lpwpos)
#define HANDLE_WM_WINDOWPOSCHANGING(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (LPWINDOWPOS)(lParam))
// The handler can alter the coming move or resize by editing the structure in place, for example
// by adding SWP_NOSIZE to its flags. DefWindowProc applies the WM_GETMINMAXINFO limits from this
// message, so leaving out the forward also drops those limits.
#define FORWARD_WM_WINDOWPOSCHANGING(hwnd, lpwpos, fn) \
    (BOOL)(DWORD)(fn)((hwnd), WM_WINDOWPOSCHANGING, 0L, (LPARAM)(LPWINDOWPOS)(lpwpos))
// WM_WINDOWPOSCHANGED: void Cls_OnWindowPosChanged(HWND hwnd, const LPWINDOWPOS lpwpos)
#define HANDLE_WM_WINDOWPOSCHANGED(hwnd, wParam, lParam, fn) ((fn)((hwnd), (const LPWINDOWPOS)(lParam)), 0L)
// DefWindowProc produces WM_SIZE and WM_MOVE from this message, so a handler that does not forward
// it will stop receiving those two. The const applies to the pointer itself, as LPWINDOWPOS is a
// typedef for a pointer; it does not make the structure read-only.
#define FORWARD_WM_WINDOWPOSCHANGED(hwnd, lpwpos, fn) \
    (void)(fn)((hwnd), WM_WINDOWPOSCHANGED, 0L, (LPARAM)(const LPWINDOWPOS)(lpwpos))
// WM_NCCALCSIZE: UINT Cls_OnNCCalcSize(HWND hwnd, BOOL fCalcValidRects, NCCALCSIZE_PARAMS* lpcsp)
#define HANDLE_WM_NCCALCSIZE(hwnd, wParam, lParam, fn) \
    (LRESULT)(DWORD)(UINT)(fn)((hwnd), (BOOL)(wParam), (NCCALCSIZE_PARAMS*)(lParam))
// When fCalcValidRects is FALSE, lParam really points to a single RECT. The cast still gives a
// NCCALCSIZE_PARAMS pointer, so in that case the handler may touch just rgrc[0], which lies at the
// same address.
#define FORWARD_WM_NCCALCSIZE(hwnd, fCalcValidRects, lpcsp, fn) \
    (UINT)(DWORD)(fn)((hwnd), WM_NCCALCSIZE, (WPARAM)(fCalcValidRects), (LPARAM)(NCCALCSIZE_PARAMS*)(lpcsp))
// WM_NCACTIVATE: BOOL Cls_OnNCActivate(HWND hwnd, BOOL fActive, HWND hwndActDeact, BOOL fMinimized)
#define HANDLE_WM_NCACTIVATE(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (BOOL)(wParam), 0L, 0L)
// The last two handler arguments are constant zeros, because the message does not carry that
// information; they keep the handler's parameters in line with Cls_OnActivate. The forward accepts
// both names but sends 0 in lParam whatever the caller passes.
#define FORWARD_WM_NCACTIVATE(hwnd, fActive, hwndActDeact, fMinimized, fn) \
    (BOOL)(DWORD)(fn)((hwnd), WM_NCACTIVATE, (WPARAM)(BOOL)(fActive), 0L)
// WM_NCPAINT: void Cls_OnNCPaint(HWND hwnd, HRGN hrgn)
#define HANDLE_WM_NCPAINT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HRGN)(wParam)), 0L)
// hrgn may be the value 1, which means that the whole frame needs painting and is not a real
// region handle. A handler must test for it before giving hrgn to region functions.
#define FORWARD_WM_NCPAINT(hwnd, hrgn, fn) (void)(fn)((hwnd), WM_NCPAINT, (WPARAM)(HRGN)(hrgn), 0L)
// WM_NCHITTEST: UINT Cls_OnNCHitTest(HWND hwnd, int x, int y)
#define HANDLE_WM_NCHITTEST(hwnd, wParam, lParam, fn) \
    (LRESULT)(DWORD)(UINT)(fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam))
// The point is in screen coordinates and keeps its sign, which matters on monitors to the left of
// or above the primary one. The handler returns an HT code; returning HTCAPTION for a client
// point, for instance, lets the user drag the window by that spot.
#define FORWARD_WM_NCHITTEST(hwnd, x, y, fn) (UINT)(DWORD)(fn)((hwnd), WM_NCHITTEST, 0L, MAKELPARAM((x), (y)))
// WM_SETCURSOR: BOOL Cls_OnSetCursor(HWND hwnd, HWND hwndCursor, UINT codeHitTest, UINT msg)
#define HANDLE_WM_SETCURSOR(hwnd, wParam, lParam, fn) \
    (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (HWND)(wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam))
// Returning TRUE says that the cursor has been set and stops further processing. When
// DefWindowProc gets the message it first offers it to the parent, then sets the frame or class
// cursor, so a handler normally acts on HTCLIENT and forwards the rest. The hit code is an
// unsigned word, so HTERROR (-2) arrives as 65534.
#define FORWARD_WM_SETCURSOR(hwnd, hwndCursor, codeHitTest, msg, fn) \
    (BOOL)(DWORD)(fn)((hwnd), WM_SETCURSOR, (WPARAM)(HWND)(hwndCursor), MAKELPARAM((codeHitTest), (msg)))
// WM_MOUSEACTIVATE: int Cls_OnMouseActivate(HWND hwnd, HWND hwndTopLevel, UINT codeHitTest, UINT msg)
#define HANDLE_WM_MOUSEACTIVATE(hwnd, wParam, lParam, fn) \
    (LRESULT)(DWORD)(int)(fn)((hwnd), (HWND)(wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam))
// The result is one of the MA_ codes, which decide two things: whether the window becomes active
// and whether the click is then delivered or discarded.
#define FORWARD_WM_MOUSEACTIVATE(hwnd, hwndTopLevel, codeHitTest, msg, fn) \
    (int)(DWORD)(fn)((hwnd), WM_MOUSEACTIVATE, (WPARAM)(HWND)(hwndTopLevel), MAKELPARAM((codeHitTest), (msg)))
// WM_CONTEXTMENU: void Cls_OnContextMenu(HWND hwnd, HWND hwndContext, UINT xPos, UINT yPos)
#define HANDLE_WM_CONTEXTMENU(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (HWND)(wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
// The coordinates are in screen space and are unpacked unsigned. When the menu is asked for from
// the keyboard, lParam is -1, and the handler sees xPos and yPos both equal to 65535. It should
// detect that pair and choose a place for the menu itself.
#define FORWARD_WM_CONTEXTMENU(hwnd, hwndContext, xPos, yPos, fn) \
    (void)(fn)((hwnd), WM_CONTEXTMENU, (WPARAM)(HWND)(hwndContext), MAKELPARAM((UINT)(xPos), (UINT)(yPos)))
// WM_PARENTNOTIFY: void Cls_OnParentNotify(HWND hwnd, UINT msg, HWND hwndChild, int idChild)
#define HANDLE_WM_PARENTNOTIFY(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)LOWORD(wParam), (HWND)(lParam), (UINT)HIWORD(wParam)), 0L)
// What lParam holds depends on msg. For WM_CREATE and WM_DESTROY it is the child's handle, and
// idChild is its id. For the button-down messages it is the packed cursor position, so hwndChild
// must not be used as a window before msg has been checked.
#define FORWARD_WM_PARENTNOTIFY(hwnd, msg, hwndChild, idChild, fn) \
    (void)(fn)((hwnd), WM_PARENTNOTIFY, MAKEWPARAM(msg, idChild), (LPARAM)(hwndChild))
// WM_INITMENU: void Cls_OnInitMenu(HWND hwnd, HMENU hMenu)
#define HANDLE_WM_INITMENU(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HMENU)(wParam)), 0L)
#define FORWARD_WM_INITMENU(hwnd, hMenu, fn) (void)(fn)((hwnd), WM_INITMENU, (WPARAM)(HMENU)(hMenu), 0L)
// WM_INITMENUPOPUP: void Cls_OnInitMenuPopup(HWND hwnd, HMENU hMenu, UINT item, BOOL fSystemMenu)
#define HANDLE_WM_INITMENUPOPUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (HMENU)(wParam), (UINT)LOWORD(lParam), (BOOL)HIWORD(lParam)), 0L)
// item is the position of the entry that opens the submenu, not a command id. fSystemMenu is
// nonzero for the window menu, which a handler that enables and disables its own commands will
// usually want to skip.
#define FORWARD_WM_INITMENUPOPUP(hwnd, hMenu, item, fSystemMenu, fn) \
    (void)(fn)((hwnd), WM_INITMENUPOPUP, (WPARAM)(HMENU)(hMenu), MAKELPARAM((item), (fSystemMenu)))
// WM_CANCELMODE: void Cls_OnCancelMode(HWND hwnd)
#define HANDLE_WM_CANCELMODE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// The system sends this when something such as a modal dialog has to interrupt mouse capture.
// DefWindowProc releases the capture and ends menu and scroll bar tracking, so a handler that
// cancels its own drag should still forward the message.
#define FORWARD_WM_CANCELMODE(hwnd, fn) (void)(fn)((hwnd), WM_CANCELMODE, 0L, 0L)
// WM_SYSCOLORCHANGE: void Cls_OnSysColorChange(HWND hwnd)
#define HANDLE_WM_SYSCOLORCHANGE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_SYSCOLORCHANGE(hwnd, fn) (void)(fn)((hwnd), WM_SYSCOLORCHANGE, 0L, 0L)
// WM_TIMECHANGE: void Cls_OnTimeChange(HWND hwnd)
#define HANDLE_WM_TIMECHANGE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_TIMECHANGE(hwnd, fn) (void)(fn)((hwnd), WM_TIMECHANGE, 0L, 0L)
// WM_FONTCHANGE: void Cls_OnFontChange(HWND hwnd)
#define HANDLE_WM_FONTCHANGE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_FONTCHANGE(hwnd, fn) (void)(fn)((hwnd), WM_FONTCHANGE, 0L, 0L)
// WM_DISPLAYCHANGE: void Cls_OnDisplayChange(HWND hwnd, UINT bitsPerPixel, UINT cxScreen, UINT cyScreen)
#define HANDLE_WM_DISPLAYCHANGE(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (UINT)(wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_DISPLAYCHANGE(hwnd, bitsPerPixel, cxScreen, cyScreen, fn) \
    (void)(fn)((hwnd), WM_DISPLAYCHANGE, (WPARAM)(UINT)(bitsPerPixel),       \
               (LPARAM)MAKELPARAM((UINT)(cxScreen), (UINT)(cyScreen)))
// WM_DRAWITEM: void Cls_OnDrawItem(HWND hwnd, const DRAWITEMSTRUCT* lpDrawItem)
#define HANDLE_WM_DRAWITEM(hwnd, wParam, lParam, fn) ((fn)((hwnd), (const DRAWITEMSTRUCT*)(lParam)), 0L)
// The handler gets the structure alone, as it already contains the control id, and the forward
// rebuilds wParam from CtlID. lpDrawItem is therefore dereferenced and appears twice in the
// expansion, so it must be a valid pointer without side effects.
#define FORWARD_WM_DRAWITEM(hwnd, lpDrawItem, fn)                                         \
    (void)(fn)((hwnd), WM_DRAWITEM, (WPARAM)((const DRAWITEMSTRUCT*)(lpDrawItem))->CtlID, \
               (LPARAM)(const DRAWITEMSTRUCT*)(lpDrawItem))
// WM_MEASUREITEM: void Cls_OnMeasureItem(HWND hwnd, MEASUREITEMSTRUCT* lpMeasureItem)
#define HANDLE_WM_MEASUREITEM(hwnd, wParam, lParam, fn) ((fn)((hwnd), (MEASUREITEMSTRUCT*)(lParam)), 0L)
// The handler replies by writing itemWidth and itemHeight into the structure, which is why this
// pointer is not const as it is for WM_DRAWITEM. Here too the pointer is evaluated twice and read
// for CtlID.
#define FORWARD_WM_MEASUREITEM(hwnd, lpMeasureItem, fn)                                      \
    (void)(fn)((hwnd), WM_MEASUREITEM, (WPARAM)((MEASUREITEMSTRUCT*)(lpMeasureItem))->CtlID, \
               (LPARAM)(MEASUREITEMSTRUCT*)(lpMeasureItem))
// WM_CUT: void Cls_OnCut(HWND hwnd)
#define HANDLE_WM_CUT(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// This and the clipboard messages that follow carry no arguments; the window acts on its own
// current selection. Forwarding them with SendMessage to an edit control is a simple way to
// implement Edit menu commands.
#define FORWARD_WM_CUT(hwnd, fn) (void)(fn)((hwnd), WM_CUT, 0L, 0L)
// WM_COPY: void Cls_OnCopy(HWND hwnd)
#define HANDLE_WM_COPY(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_COPY(hwnd, fn) (void)(fn)((hwnd), WM_COPY, 0L, 0L)
// WM_PASTE: void Cls_OnPaste(HWND hwnd)
#define HANDLE_WM_PASTE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_PASTE(hwnd, fn) (void)(fn)((hwnd), WM_PASTE, 0L, 0L)
// WM_CLEAR: void Cls_OnClear(HWND hwnd)
#define HANDLE_WM_CLEAR(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_CLEAR(hwnd, fn) (void)(fn)((hwnd), WM_CLEAR, 0L, 0L)
// WM_UNDO: void Cls_OnUndo(HWND hwnd)
#define HANDLE_WM_UNDO(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_UNDO(hwnd, fn) (void)(fn)((hwnd), WM_UNDO, 0L, 0L)
// WM_CTLCOLORMSGBOX: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLORMSGBOX(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_MSGBOX)
// The seven color messages lead to one handler type, and the constant type argument tells the
// handler which kind of control is asking. The returned brush is used but not freed by the system,
// so the handler should return a stock brush or one it keeps, not a new brush per call. Text
// colors are set on hdc before returning.
#define FORWARD_WM_CTLCOLORMSGBOX(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLORMSGBOX, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_CTLCOLOREDIT: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLOREDIT(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_EDIT)
#define FORWARD_WM_CTLCOLOREDIT(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLOREDIT, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_CTLCOLORLISTBOX: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLORLISTBOX(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_LISTBOX)
#define FORWARD_WM_CTLCOLORLISTBOX(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLORLISTBOX, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_CTLCOLORBTN: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLORBTN(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_BTN)
#define FORWARD_WM_CTLCOLORBTN(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLORBTN, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_CTLCOLORDLG: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLORDLG(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_DLG)
// Here the window asking is the dialog itself, so hwndChild is the dialog's own handle and not
// that of a control inside it.
#define FORWARD_WM_CTLCOLORDLG(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLORDLG, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_CTLCOLORSCROLLBAR: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLORSCROLLBAR(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_SCROLLBAR)
#define FORWARD_WM_CTLCOLORSCROLLBAR(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLORSCROLLBAR, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_CTLCOLORSTATIC: HBRUSH Cls_OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type)
#define HANDLE_WM_CTLCOLORSTATIC(hwnd, wParam, lParam, fn) \
    (LRESULT)(UINT_PTR)(HBRUSH)(fn)((hwnd), (HDC)(wParam), (HWND)(lParam), CTLCOLOR_STATIC)
// Read-only and disabled edit controls send this message instead of WM_CTLCOLOREDIT. A handler
// that colors edit fields must therefore look at hwndChild under CTLCOLOR_STATIC too, or the color
// changes when the field is locked.
#define FORWARD_WM_CTLCOLORSTATIC(hwnd, hdc, hwndChild, fn) \
    (HBRUSH)(UINT_PTR)(fn)((hwnd), WM_CTLCOLORSTATIC, (WPARAM)(HDC)(hdc), (LPARAM)(HWND)(hwndChild))
// WM_NCLBUTTONDOWN: void Cls_OnNCLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCLBUTTONDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), FALSE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// For the frame messages wParam holds the hit-test code instead of key flags, and x and y are
// screen coordinates. DefWindowProc starts moving, sizing and the caption buttons from this press,
// so codes that the handler does not use should be forwarded.
#define FORWARD_WM_NCLBUTTONDOWN(hwnd, fDoubleClick, x, y, codeHitTest, fn)                                 \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN, (WPARAM)(UINT)(codeHitTest), \
               MAKELPARAM((x), (y)))
// WM_NCLBUTTONUP: void Cls_OnNCLButtonUp(HWND hwnd, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCLBUTTONUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_NCLBUTTONUP(hwnd, x, y, codeHitTest, fn) \
    (void)(fn)((hwnd), WM_NCLBUTTONUP, (WPARAM)(UINT)(codeHitTest), MAKELPARAM((x), (y)))
// WM_NCRBUTTONDOWN: void Cls_OnNCRButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCRBUTTONDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), FALSE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_NCRBUTTONDOWN(hwnd, fDoubleClick, x, y, codeHitTest, fn)                                 \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_NCRBUTTONDBLCLK : WM_NCRBUTTONDOWN, (WPARAM)(UINT)(codeHitTest), \
               MAKELPARAM((x), (y)))
// WM_NCRBUTTONUP: void Cls_OnNCRButtonUp(HWND hwnd, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCRBUTTONUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_NCRBUTTONUP(hwnd, x, y, codeHitTest, fn) \
    (void)(fn)((hwnd), WM_NCRBUTTONUP, (WPARAM)(UINT)(codeHitTest), MAKELPARAM((x), (y)))
// WM_NCMBUTTONDOWN: void Cls_OnNCMButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCMBUTTONDOWN(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), FALSE, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_NCMBUTTONDOWN(hwnd, fDoubleClick, x, y, codeHitTest, fn)                                 \
    (void)(fn)((hwnd), (fDoubleClick) ? WM_NCMBUTTONDBLCLK : WM_NCMBUTTONDOWN, (WPARAM)(UINT)(codeHitTest), \
               MAKELPARAM((x), (y)))
// WM_NCMBUTTONUP: void Cls_OnNCMButtonUp(HWND hwnd, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCMBUTTONUP(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_NCMBUTTONUP(hwnd, x, y, codeHitTest, fn) \
    (void)(fn)((hwnd), WM_NCMBUTTONUP, (WPARAM)(UINT)(codeHitTest), MAKELPARAM((x), (y)))
// WM_NCMOUSEMOVE: void Cls_OnNCMouseMove(HWND hwnd, int x, int y, UINT codeHitTest)
#define HANDLE_WM_NCMOUSEMOVE(hwnd, wParam, lParam, fn) \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
// This arrives while the pointer is over the frame and no window has captured the mouse; over the
// client area WM_MOUSEMOVE comes instead. The position is in screen coordinates, so the two
// handlers cannot share theirs without a conversion.
#define FORWARD_WM_NCMOUSEMOVE(hwnd, x, y, codeHitTest, fn) \
    (void)(fn)((hwnd), WM_NCMOUSEMOVE, (WPARAM)(UINT)(codeHitTest), MAKELPARAM((x), (y)))

// ---- Window helpers ------------------------------------------------------------
#define SNDMSG SendMessage
// The cast converts the pointer-sized value that GetWindowLongPtr returns. The instance handle is
// as wide as a pointer, which is why GetWindowLong, used for the styles below, would not do here.
#define GetWindowInstance(hwnd) ((HMODULE)GetWindowLongPtr((hwnd), GWLP_HINSTANCE))
// The cast to DWORD makes the style unsigned. WS_POPUP occupies the top bit, so as a signed LONG
// the style of a popup window would be negative and would spread its sign when widened to 64 bits.
#define GetWindowStyle(hwnd) ((DWORD)GetWindowLong((hwnd), GWL_STYLE))
#define GetWindowExStyle(hwnd) ((DWORD)GetWindowLong((hwnd), GWL_EXSTYLE))
#define GetWindowOwner(hwnd) GetWindow((hwnd), GW_OWNER)
// GetTopWindow returns the child at the top of the Z order, or NULL if there is none. Together
// with GetNextSibling, which gives NULL after the last window, it walks the children. The walk
// follows the live Z order, so a loop that destroys or reorders windows must fetch the next one
// first.
#define GetFirstChild(hwnd) GetTopWindow(hwnd)
#define GetFirstSibling(hwnd) GetWindow((hwnd), GW_HWNDFIRST)
#define GetLastSibling(hwnd) GetWindow((hwnd), GW_HWNDLAST)
#define GetNextSibling(hwnd) GetWindow((hwnd), GW_HWNDNEXT)
#define GetPrevSibling(hwnd) GetWindow((hwnd), GW_HWNDPREV)
#define GetWindowID(hwnd) GetDlgCtrlID(hwnd)
// Turning redraw back on does not repaint what changed in the meantime, so follow it with
// InvalidateRect. The usual sequence is FALSE, many changes, TRUE, invalidate.
#define SetWindowRedraw(hwnd, fRedraw) ((void)SNDMSG((hwnd), WM_SETREDRAW, (WPARAM)(BOOL)(fRedraw), 0L))
// The macro returns the previous procedure, and the caller must store it: the new procedure needs
// it for CallWindowProc, and it is needed to undo the subclassing. CallWindowProc takes that
// pointer as an extra first argument, so it cannot be given directly as the fn of a FORWARD macro.
#define SubclassWindow(hwnd, lpfn) ((WNDPROC)SetWindowLongPtr((hwnd), GWLP_WNDPROC, (LONG_PTR)(WNDPROC)(lpfn)))
#define IsMinimized(hwnd) IsIconic(hwnd)
#define IsMaximized(hwnd) IsZoomed(hwnd)
// The test requires both style bits to be clear, so it says nothing about visibility: a hidden
// window of normal size counts as restored. GetWindowLong returns 0 on failure, so an invalid
// handle also yields true.
#define IsRestored(hwnd) ((GetWindowStyle(hwnd) & (WS_MINIMIZE | WS_MAXIMIZE)) == 0L)
// SNDMSG takes the place of fn, which the forward writes in parentheses before the argument list.
// A function-like macro would not expand in that position; a function name or a plain alias for
// one does.
#define SetWindowFont(hwnd, hfont, fRedraw) FORWARD_WM_SETFONT((hwnd), (hfont), (fRedraw), SNDMSG)
#define GetWindowFont(hwnd) FORWARD_WM_GETFONT((hwnd), SNDMSG)
// A RECT is laid out as two POINTs, top-left and then bottom-right, so the count is 2 and the
// rectangle is converted in place. Passing NULL for one of the windows means screen coordinates.
#define MapWindowRect(hwndFrom, hwndTo, lprc) MapWindowPoints((hwndFrom), (hwndTo), (POINT*)(lprc), 2)
// GetKeyState returns a SHORT whose top bit is set while the button is down, so "down" is the same
// as negative. The low bit is a toggle and must not count: 0x0001 is positive and gives false. The
// state is that of the last message the thread took from its queue, not of this very moment.
#define IsLButtonDown() (GetKeyState(VK_LBUTTON) < 0)
#define IsRButtonDown() (GetKeyState(VK_RBUTTON) < 0)
#define IsMButtonDown() (GetKeyState(VK_MBUTTON) < 0)
// This replaces the dialog procedure, not the window procedure that SubclassWindow replaces.
// Dialog procedures answer TRUE or FALSE for "handled" and must not call DefWindowProc, so the old
// DLGPROC returned here is to be called with the dialog rules in mind.
#define SubclassDialog(hwndDlg, lpfn) ((DLGPROC)SetWindowLongPtr(hwndDlg, DWLP_DLGPROC, (LONG_PTR)(DLGPROC)(lpfn)))
// A dialog procedure returns the result directly for the listed messages; for others it must store
// the result in DWLP_MSGRESULT and return TRUE. So a brush for WM_CTLCOLOREDIT is returned itself,
// while 1 for WM_ERASEBKGND is stored and TRUE comes back. Use it as the value of the return
// statement. msg can be evaluated up to twelve times, so it must have no side effects, while
// result is evaluated once.
#define SetDlgMsgResult(hwnd, msg, result)                                                                         \
    (((msg) == WM_CTLCOLORMSGBOX || (msg) == WM_CTLCOLOREDIT || (msg) == WM_CTLCOLORLISTBOX ||                     \
      (msg) == WM_CTLCOLORBTN || (msg) == WM_CTLCOLORDLG || (msg) == WM_CTLCOLORSCROLLBAR ||                       \
      (msg) == WM_CTLCOLORSTATIC || (msg) == WM_COMPAREITEM || (msg) == WM_VKEYTOITEM || (msg) == WM_CHARTOITEM || \
      (msg) == WM_QUERYDRAGICON || (msg) == WM_INITDIALOG)                                                         \
         ? (BOOL)(result)                                                                                          \
         : (SetWindowLongPtr((hwnd), DWLP_MSGRESULT, (LPARAM)(LRESULT)(result)), TRUE))

// ---- GDI object helpers -----------------------------------------------------------
#define DeletePen(hpen) DeleteObject((HGDIOBJ)(HPEN)(hpen))
// The return value is the pen that was selected before. Keep it and select it back before deleting
// the new one, because a pen must not be deleted while it is selected into a device context.
// SelectBrush, SelectFont and SelectBitmap follow the same rule.
#define SelectPen(hdc, hpen) ((HPEN)SelectObject((hdc), (HGDIOBJ)(HPEN)(hpen)))
// The cast is unchecked, so i has to be the index of a stock pen; GetStockBrush and GetStockFont
// likewise expect an index of their own kind. Stock objects belong to the system and need no
// deletion.
#define GetStockPen(i) ((HPEN)GetStockObject(i))
#define DeleteBrush(hbr) DeleteObject((HGDIOBJ)(HBRUSH)(hbr))
#define SelectBrush(hdc, hbr) ((HBRUSH)SelectObject((hdc), (HGDIOBJ)(HBRUSH)(hbr)))
#define GetStockBrush(i) ((HBRUSH)GetStockObject(i))
#define DeleteRgn(hrgn) DeleteObject((HGDIOBJ)(HRGN)(hrgn))
// CombineRgn writes into an existing region and does not create one, so hrgnDst must already be a
// valid handle, for example an empty region from CreateRectRgn. RGN_COPY ignores the second
// source, hence the 0. The result is the region's type, or ERROR on failure.
#define CopyRgn(hrgnDst, hrgnSrc) CombineRgn(hrgnDst, hrgnSrc, 0, RGN_COPY)
#define IntersectRgn(hrgnResult, hrgnA, hrgnB) CombineRgn(hrgnResult, hrgnA, hrgnB, RGN_AND)
// The order of the sources matters here: the result is the part of hrgnA that is not in hrgnB. The
// other combinations in this group give the same result with the two exchanged.
#define SubtractRgn(hrgnResult, hrgnA, hrgnB) CombineRgn(hrgnResult, hrgnA, hrgnB, RGN_DIFF)
#define UnionRgn(hrgnResult, hrgnA, hrgnB) CombineRgn(hrgnResult, hrgnA, hrgnB, RGN_OR)
#define XorRgn(hrgnResult, hrgnA, hrgnB) CombineRgn(hrgnResult, hrgnA, hrgnB, RGN_XOR)
#define DeletePalette(hpal) DeleteObject((HGDIOBJ)(HPALETTE)(hpal))
#define DeleteFont(hfont) DeleteObject((HGDIOBJ)(HFONT)(hfont))
#define SelectFont(hdc, hfont) ((HFONT)SelectObject((hdc), (HGDIOBJ)(HFONT)(hfont)))
#define GetStockFont(i) ((HFONT)GetStockObject(i))
#define DeleteBitmap(hbm) DeleteObject((HGDIOBJ)(HBITMAP)(hbm))
// A bitmap can be selected into a memory device context alone, and into one at a time.
// SelectObject returns NULL otherwise, so the result should be checked before it is kept for
// restoring.
#define SelectBitmap(hdc, hbm) ((HBITMAP)SelectObject((hdc), (HGDIOBJ)(HBITMAP)(hbm)))
// Negating the amounts makes InflateRect shrink the rectangle. With (0, 0, 100, 50), dx = 2 and dy
// = 3 the result is (2, 3, 98, 47). Width and height each lose twice the amount, and the
// parentheses keep an argument such as a + b correct under the minus sign.
#define InsetRect(lprc, dx, dy) InflateRect((lprc), -(dx), -(dy))

// ---- Controls: their messages as calls --------------------------------------------
// Values of the control messages that winx's own controls do not take yet; a
// control that does not know a message answers 0.
#ifndef BM_SETSTYLE
#define BM_SETSTYLE 0x00F4
#endif
#ifndef BM_GETIMAGE
#define BM_GETIMAGE 0x00F6
#endif
#ifndef BM_SETIMAGE
#define BM_SETIMAGE 0x00F7
#endif
#ifndef EM_GETRECT
#define EM_GETRECT 0x00B2
#endif
#ifndef EM_SETRECT
#define EM_SETRECT 0x00B3
#endif
#ifndef EM_SETRECTNP
#define EM_SETRECTNP 0x00B4
#endif
#ifndef EM_SCROLL
#define EM_SCROLL 0x00B5
#endif
#ifndef EM_LINESCROLL
#define EM_LINESCROLL 0x00B6
#endif
#ifndef EM_SCROLLCARET
#define EM_SCROLLCARET 0x00B7
#endif
#ifndef EM_GETMODIFY
#define EM_GETMODIFY 0x00B8
#endif
#ifndef EM_SETMODIFY
#define EM_SETMODIFY 0x00B9
#endif
#ifndef EM_GETLINECOUNT
#define EM_GETLINECOUNT 0x00BA
#endif
#ifndef EM_LINEINDEX
#define EM_LINEINDEX 0x00BB
#endif
#ifndef EM_SETHANDLE
#define EM_SETHANDLE 0x00BC
#endif
#ifndef EM_GETHANDLE
#define EM_GETHANDLE 0x00BD
#endif
#ifndef EM_GETTHUMB
#define EM_GETTHUMB 0x00BE
#endif
#ifndef EM_LINELENGTH
#define EM_LINELENGTH 0x00C1
#endif
#ifndef EM_REPLACESEL
#define EM_REPLACESEL 0x00C2
#endif
#ifndef EM_GETLINE
#define EM_GETLINE 0x00C4
#endif
#ifndef EM_CANUNDO
#define EM_CANUNDO 0x00C6
#endif
#ifndef EM_UNDO
#define EM_UNDO 0x00C7
#endif
#ifndef EM_FMTLINES
#define EM_FMTLINES 0x00C8
#endif
#ifndef EM_LINEFROMCHAR
#define EM_LINEFROMCHAR 0x00C9
#endif
#ifndef EM_SETTABSTOPS
#define EM_SETTABSTOPS 0x00CB
#endif
#ifndef EM_SETPASSWORDCHAR
#define EM_SETPASSWORDCHAR 0x00CC
#endif
#ifndef EM_EMPTYUNDOBUFFER
#define EM_EMPTYUNDOBUFFER 0x00CD
#endif
#ifndef EM_GETFIRSTVISIBLELINE
#define EM_GETFIRSTVISIBLELINE 0x00CE
#endif
#ifndef EM_SETREADONLY
#define EM_SETREADONLY 0x00CF
#endif
#ifndef EM_SETWORDBREAKPROC
#define EM_SETWORDBREAKPROC 0x00D0
#endif
#ifndef EM_GETWORDBREAKPROC
#define EM_GETWORDBREAKPROC 0x00D1
#endif
#ifndef EM_GETPASSWORDCHAR
#define EM_GETPASSWORDCHAR 0x00D2
#endif
#ifndef EM_GETLIMITTEXT
#define EM_GETLIMITTEXT 0x00D5
#endif
#ifndef LB_SELITEMRANGEEX
#define LB_SELITEMRANGEEX 0x0183
#endif
#ifndef LB_SETSEL
#define LB_SETSEL 0x0185
#endif
#ifndef LB_GETSEL
#define LB_GETSEL 0x0187
#endif
#ifndef LB_SELECTSTRING
#define LB_SELECTSTRING 0x018C
#endif
#ifndef LB_DIR
#define LB_DIR 0x018D
#endif
#ifndef LB_GETSELCOUNT
#define LB_GETSELCOUNT 0x0190
#endif
#ifndef LB_GETSELITEMS
#define LB_GETSELITEMS 0x0191
#endif
#ifndef LB_SETTABSTOPS
#define LB_SETTABSTOPS 0x0192
#endif
#ifndef LB_GETHORIZONTALEXTENT
#define LB_GETHORIZONTALEXTENT 0x0193
#endif
#ifndef LB_SETHORIZONTALEXTENT
#define LB_SETHORIZONTALEXTENT 0x0194
#endif
#ifndef LB_SETCOLUMNWIDTH
#define LB_SETCOLUMNWIDTH 0x0195
#endif
#ifndef LB_ADDFILE
#define LB_ADDFILE 0x0196
#endif
#ifndef LB_GETITEMRECT
#define LB_GETITEMRECT 0x0198
#endif
#ifndef LB_GETITEMDATA
#define LB_GETITEMDATA 0x0199
#endif
#ifndef LB_SETITEMDATA
#define LB_SETITEMDATA 0x019A
#endif
#ifndef LB_SELITEMRANGE
#define LB_SELITEMRANGE 0x019B
#endif
#ifndef LB_SETANCHORINDEX
#define LB_SETANCHORINDEX 0x019C
#endif
#ifndef LB_GETANCHORINDEX
#define LB_GETANCHORINDEX 0x019D
#endif
#ifndef LB_SETCARETINDEX
#define LB_SETCARETINDEX 0x019E
#endif
#ifndef LB_GETCARETINDEX
#define LB_GETCARETINDEX 0x019F
#endif
#ifndef LB_SETITEMHEIGHT
#define LB_SETITEMHEIGHT 0x01A0
#endif
#ifndef CB_GETEDITSEL
// The whole block hangs on this first name. If an earlier header defines CB_GETEDITSEL, none of
// the values below are defined here, so that header must provide the full set. The error codes
// have a separate guard of their own.
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_DIR 0x0145
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_SETEXTENDEDUI 0x0155
#define CB_GETEXTENDEDUI 0x0156
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#endif
#ifndef CB_ERR
#define CB_OKAY 0
// The parentheses keep the minus sign bound to the number wherever the macro is placed in an
// expression. CB_ERR reports a failed request or no selection, CB_ERRSPACE a lack of memory, so
// testing for a result below 0 catches both.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#endif
#ifndef STM_SETICON
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173
#endif

// Enabling and text go through the ordinary window functions, and the same macros reappear for
// buttons, edits and combo boxes. The prefixes exist for readable calls; they do not check that
// hwndCtl is a control of that class.
#define Static_Enable(hwndCtl, fEnable) EnableWindow((hwndCtl), (fEnable))
#define Static_GetText(hwndCtl, lpch, cchMax) GetWindowText((hwndCtl), (lpch), (cchMax))
#define Static_GetTextLength(hwndCtl) GetWindowTextLength(hwndCtl)
#define Static_SetText(hwndCtl, lpsz) SetWindowText((hwndCtl), (lpsz))
// The result is the icon shown before, or NULL if there was none. The control does not free it, so
// a caller that created the old icon destroys it after this call.
#define Static_SetIcon(hwndCtl, hIcon) ((HICON)(UINT_PTR)SNDMSG((hwndCtl), STM_SETICON, (WPARAM)(HICON)(hIcon), 0L))
// The second argument has to be written to satisfy the macro but does not appear in the expansion,
// so it is not evaluated and receives nothing. The icon is the value of the expression.
#define Static_GetIcon(hwndCtl, hIcon) ((HICON)(UINT_PTR)SNDMSG((hwndCtl), STM_GETICON, 0L, 0L))

#define Button_Enable(hwndCtl, fEnable) EnableWindow((hwndCtl), (fEnable))
#define Button_GetText(hwndCtl, lpch, cchMax) GetWindowText((hwndCtl), (lpch), (cchMax))
#define Button_GetTextLength(hwndCtl) GetWindowTextLength(hwndCtl)
#define Button_SetText(hwndCtl, lpsz) SetWindowText((hwndCtl), (lpsz))
#define Button_GetCheck(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), BM_GETCHECK, 0L, 0L))
#define Button_SetCheck(hwndCtl, check) ((void)SNDMSG((hwndCtl), BM_SETCHECK, (WPARAM)(int)(check), 0L))
#define Button_GetState(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), BM_GETSTATE, 0L, 0L))
// This sets the pushed look of the button, not its check mark, for which Button_SetCheck is used.
// It does not send a click notification to the parent.
#define Button_SetState(hwndCtl, state) ((UINT)(DWORD)SNDMSG((hwndCtl), BM_SETSTATE, (WPARAM)(int)(state), 0L))
// fRedraw is reduced to TRUE or FALSE before packing, because MAKELPARAM keeps 16 bits: a nonzero
// value such as 0x10000 would otherwise turn into 0 and suppress the redraw. LOWORD is used
// because button styles lie in the lower half of the style.
#define Button_SetStyle(hwndCtl, style, fRedraw) \
    ((void)SNDMSG((hwndCtl), BM_SETSTYLE, (WPARAM)LOWORD(style), MAKELPARAM(((fRedraw) ? TRUE : FALSE), 0)))

#define Edit_Enable(hwndCtl, fEnable) EnableWindow((hwndCtl), (fEnable))
#define Edit_GetText(hwndCtl, lpch, cchMax) GetWindowText((hwndCtl), (lpch), (cchMax))
#define Edit_GetTextLength(hwndCtl) GetWindowTextLength(hwndCtl)
#define Edit_SetText(hwndCtl, lpsz) SetWindowText((hwndCtl), (lpsz))
// The limit governs what the user can type or paste. It does not shorten text that is already
// present, nor text set by Edit_SetText. A limit of 0 selects the control's own maximum.
#define Edit_LimitText(hwndCtl, cchMax) ((void)SNDMSG((hwndCtl), EM_LIMITTEXT, (WPARAM)(cchMax), 0L))
#define Edit_GetLineCount(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), EM_GETLINECOUNT, 0L, 0L))
// EM_GETLINE reads the buffer size from the start of the buffer itself, so the comma operator
// stores cchMax there before sending. The store is a whole int, so the buffer needs at least
// sizeof(int) bytes and suitable alignment even for a tiny cchMax. The copied line has no
// terminating null: use the returned count to add one, and leave a character free for it.
#define Edit_GetLine(hwndCtl, line, lpch, cchMax) \
    ((*((int*)(lpch)) = (cchMax)),                \
     ((int)(DWORD)SNDMSG((hwndCtl), EM_GETLINE, (WPARAM)(int)(line), (LPARAM)(LPTSTR)(lpch))))
#define Edit_GetRect(hwndCtl, lprc) ((void)SNDMSG((hwndCtl), EM_GETRECT, 0L, (LPARAM)(RECT*)(lprc)))
#define Edit_SetRect(hwndCtl, lprc) ((void)SNDMSG((hwndCtl), EM_SETRECT, 0L, (LPARAM)(const RECT*)(lprc)))
// It does the same as Edit_SetRect but without repainting, which suits a caller that makes several
// changes and redraws once at the end. Both apply to multiline edits.
#define Edit_SetRectNoPaint(hwndCtl, lprc) ((void)SNDMSG((hwndCtl), EM_SETRECTNP, 0L, (LPARAM)(const RECT*)(lprc)))
// The start is in the low word and the end, one past the last selected character, in the high
// word: 0x00080003 means characters 3 to 7. Equal halves mean a bare caret. Positions above 65535
// do not fit in this form.
#define Edit_GetSel(hwndCtl) ((DWORD)SNDMSG((hwndCtl), EM_GETSEL, 0L, 0L))
// The positions are sent as full wParam and lParam, not packed into words. 0 and -1 select the
// whole text, and -1 as the start removes the selection.
#define Edit_SetSel(hwndCtl, ichStart, ichEnd) ((void)SNDMSG((hwndCtl), EM_SETSEL, (ichStart), (ichEnd)))
// wParam is 0, which tells the control that the replacement cannot be undone. With no selection
// the text is inserted at the caret.
#define Edit_ReplaceSel(hwndCtl, lpszReplace) \
    ((void)SNDMSG((hwndCtl), EM_REPLACESEL, 0L, (LPARAM)(LPCTSTR)(lpszReplace)))
#define Edit_GetModify(hwndCtl) ((BOOL)(DWORD)SNDMSG((hwndCtl), EM_GETMODIFY, 0L, 0L))
#define Edit_SetModify(hwndCtl, fModified) ((void)SNDMSG((hwndCtl), EM_SETMODIFY, (WPARAM)(UINT)(fModified), 0L))
#define Edit_ScrollCaret(hwndCtl) ((BOOL)(DWORD)SNDMSG((hwndCtl), EM_SCROLLCARET, 0, 0L))
// An ich of -1 asks for the line holding the caret, or the line where the selection starts. The
// cast to int before WPARAM keeps that -1 negative at pointer width. Lines are numbered from 0.
#define Edit_LineFromChar(hwndCtl, ich) ((int)(DWORD)SNDMSG((hwndCtl), EM_LINEFROMCHAR, (WPARAM)(int)(ich), 0L))
// A line of -1 means the line with the caret, and the answer is -1 if the line does not exist. The
// casts keep that value: the result -1 becomes 0xFFFFFFFF as a DWORD and -1 again as an int.
#define Edit_LineIndex(hwndCtl, line) ((int)(DWORD)SNDMSG((hwndCtl), EM_LINEINDEX, (WPARAM)(int)(line), 0L))
#define Edit_LineLength(hwndCtl, line) ((int)(DWORD)SNDMSG((hwndCtl), EM_LINELENGTH, (WPARAM)(int)(line), 0L))
// The macro takes the vertical amount first, while the message wants the horizontal amount in
// wParam, so the two are exchanged here. Edit_Scroll(hwnd, 3, 0) scrolls three lines down;
// negative values go up or left.
#define Edit_Scroll(hwndCtl, dv, dh) ((void)SNDMSG((hwndCtl), EM_LINESCROLL, (WPARAM)(dh), (LPARAM)(dv)))
#define Edit_CanUndo(hwndCtl) ((BOOL)(DWORD)SNDMSG((hwndCtl), EM_CANUNDO, 0L, 0L))
#define Edit_Undo(hwndCtl) ((BOOL)(DWORD)SNDMSG((hwndCtl), EM_UNDO, 0L, 0L))
#define Edit_EmptyUndoBuffer(hwndCtl) ((void)SNDMSG((hwndCtl), EM_EMPTYUNDOBUFFER, 0L, 0L))
// A ch of 0 removes masking and shows the text as typed. Redraw the control afterwards, since
// characters already on the screen are not repainted by this message.
#define Edit_SetPasswordChar(hwndCtl, ch) ((void)SNDMSG((hwndCtl), EM_SETPASSWORDCHAR, (WPARAM)(UINT)(ch), 0L))
#define Edit_GetPasswordChar(hwndCtl) ((TCHAR)(DWORD)SNDMSG((hwndCtl), EM_GETPASSWORDCHAR, 0L, 0L))
#define Edit_SetTabStops(hwndCtl, cTabs, lpTabs) \
    ((void)SNDMSG((hwndCtl), EM_SETTABSTOPS, (WPARAM)(int)(cTabs), (LPARAM)(const int*)(lpTabs)))
// With fAddEOL true, the soft breaks made by word wrapping are included as CR CR LF in text
// fetched later, so text lengths and offsets change. What the control displays does not.
#define Edit_FmtLines(hwndCtl, fAddEOL) ((BOOL)(DWORD)SNDMSG((hwndCtl), EM_FMTLINES, (WPARAM)(BOOL)(fAddEOL), 0L))
// The handle still belongs to the control. It applies to multiline edits, and the text behind it
// has to be locked with LocalLock for reading and unlocked before the control uses it again.
#define Edit_GetHandle(hwndCtl) ((HLOCAL)(UINT_PTR)SNDMSG((hwndCtl), EM_GETHANDLE, 0L, 0L))
// The control takes over the new memory but does not free the old block. Fetch the old one with
// Edit_GetHandle and free it first. Setting a handle also clears the undo buffer and the modified
// flag.
#define Edit_SetHandle(hwndCtl, h) ((void)SNDMSG((hwndCtl), EM_SETHANDLE, (WPARAM)(UINT_PTR)(HLOCAL)(h), 0L))
#define Edit_GetFirstVisibleLine(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), EM_GETFIRSTVISIBLELINE, 0L, 0L))
#define Edit_SetReadOnly(hwndCtl, fReadOnly) \
    ((BOOL)(DWORD)SNDMSG((hwndCtl), EM_SETREADONLY, (WPARAM)(BOOL)(fReadOnly), 0L))

// SB_CTL makes hwndCtl the scroll bar control itself. Passing a window that merely owns a standard
// scroll bar will not reach that bar, which needs SB_HORZ or SB_VERT. The other calls in this
// group share this rule.
#define ScrollBar_Enable(hwndCtl, flags) EnableScrollBar((hwndCtl), SB_CTL, (flags))
#define ScrollBar_Show(hwndCtl, fShow) ShowWindow((hwndCtl), (fShow) ? SW_SHOWNORMAL : SW_HIDE)
#define ScrollBar_SetPos(hwndCtl, pos, fRedraw) SetScrollPos((hwndCtl), SB_CTL, (pos), (fRedraw))
#define ScrollBar_GetPos(hwndCtl) GetScrollPos((hwndCtl), SB_CTL)
#define ScrollBar_SetRange(hwndCtl, posMin, posMax, fRedraw) \
    SetScrollRange((hwndCtl), SB_CTL, (posMin), (posMax), (fRedraw))
#define ScrollBar_GetRange(hwndCtl, lpposMin, lpposMax) GetScrollRange((hwndCtl), SB_CTL, (lpposMin), (lpposMax))

#define ListBox_Enable(hwndCtl, fEnable) EnableWindow((hwndCtl), (fEnable))
#define ListBox_GetCount(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETCOUNT, 0L, 0L))
#define ListBox_ResetContent(hwndCtl) ((BOOL)(DWORD)SNDMSG((hwndCtl), LB_RESETCONTENT, 0L, 0L))
// The result is the index where the string was placed, which in a sorted list box need not be the
// end. Use it for a following ListBox_SetItemData. Negative results are errors: -1 in general, -2
// when memory runs out.
#define ListBox_AddString(hwndCtl, lpsz) ((int)(DWORD)SNDMSG((hwndCtl), LB_ADDSTRING, 0L, (LPARAM)(LPCTSTR)(lpsz)))
#define ListBox_InsertString(hwndCtl, index, lpsz) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_INSERTSTRING, (WPARAM)(int)(index), (LPARAM)(LPCTSTR)(lpsz)))
// This sends the same message as ListBox_AddString but passes a value instead of text. It is meant
// for owner-drawn lists without LBS_HASSTRINGS, which store lParam itself as the item's data. A
// list that holds strings would take the value for a pointer to text.
#define ListBox_AddItemData(hwndCtl, data) ((int)(DWORD)SNDMSG((hwndCtl), LB_ADDSTRING, 0L, (LPARAM)(data)))
#define ListBox_InsertItemData(hwndCtl, index, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_INSERTSTRING, (WPARAM)(int)(index), (LPARAM)(data)))
// Items after the deleted one move down by one index, so a loop that removes several should run
// from the highest index to the lowest. The result is the number of items left.
#define ListBox_DeleteString(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), LB_DELETESTRING, (WPARAM)(int)(index), 0L))
#define ListBox_GetTextLen(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETTEXTLEN, (WPARAM)(int)(index), 0L))
// The message carries no buffer size, so the caller must provide room beforehand:
// ListBox_GetTextLen plus one character for the terminating null. A length of 12 needs 13
// characters.
#define ListBox_GetText(hwndCtl, index, lpszBuffer) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_GETTEXT, (WPARAM)(int)(index), (LPARAM)(LPCTSTR)(lpszBuffer)))
// The result is kept at pointer width, so an item can carry a pointer. A stored value of -1 looks
// the same as LB_ERR. Cast the result back to the type that was stored.
#define ListBox_GetItemData(hwndCtl, index) \
    ((LRESULT)(ULONG_PTR)SNDMSG((hwndCtl), LB_GETITEMDATA, (WPARAM)(int)(index), 0L))
#define ListBox_SetItemData(hwndCtl, index, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SETITEMDATA, (WPARAM)(int)(index), (LPARAM)(data)))
// The search begins after indexStart and wraps round to the top, so -1 searches the whole list
// from its first item. It matches the beginning of an item without regard to case;
// ListBox_FindStringExact compares the whole string instead.
#define ListBox_FindString(hwndCtl, indexStart, lpszFind) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_FINDSTRING, (WPARAM)(int)(indexStart), (LPARAM)(LPCTSTR)(lpszFind)))
#define ListBox_FindItemData(hwndCtl, indexStart, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_FINDSTRING, (WPARAM)(int)(indexStart), (LPARAM)(data)))
#define ListBox_FindStringExact(hwndCtl, indexStart, lpszFind) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_FINDSTRINGEXACT, (WPARAM)(int)(indexStart), (LPARAM)(LPCTSTR)(lpszFind)))
#define ListBox_SelectString(hwndCtl, indexStart, lpszFind) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SELECTSTRING, (WPARAM)(int)(indexStart), (LPARAM)(LPCTSTR)(lpszFind)))
#define ListBox_SelectItemData(hwndCtl, indexStart, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SELECTSTRING, (WPARAM)(int)(indexStart), (LPARAM)(data)))
// Here the flag is in wParam and the index in lParam, the reverse of what the neighbouring calls
// might suggest. It works on multiple-selection lists, and an index of -1 changes the whole list
// at once.
#define ListBox_SetSel(hwndCtl, fSelect, index) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SETSEL, (WPARAM)(BOOL)(fSelect), (LPARAM)(index)))
// Both ends travel in one lParam, first in the low word and last in the high word: 2 to 5 packs as
// 0x00050002. Indexes must therefore fit in 16 bits. The range includes both ends.
#define ListBox_SelItemRange(hwndCtl, fSelect, first, last) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SELITEMRANGE, (WPARAM)(BOOL)(fSelect), MAKELPARAM((first), (last))))
#define ListBox_GetCurSel(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETCURSEL, 0L, 0L))
// An index of -1 clears the selection, and the message then returns LB_ERR although nothing went
// wrong. It is for single-selection lists; ListBox_SetSel serves the others.
#define ListBox_SetCurSel(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), LB_SETCURSEL, (WPARAM)(int)(index), 0L))
#define ListBox_GetSel(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETSEL, (WPARAM)(int)(index), 0L))
#define ListBox_GetSelCount(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETSELCOUNT, 0L, 0L))
#define ListBox_GetTopIndex(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETTOPINDEX, 0L, 0L))
// cItems is the capacity of lpItems in ints, and the result is the number written. Ask
// ListBox_GetSelCount first to size the array, and check it for -1, which a single-selection list
// returns.
#define ListBox_GetSelItems(hwndCtl, cItems, lpItems) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_GETSELITEMS, (WPARAM)(int)(cItems), (LPARAM)(int*)(lpItems)))
#define ListBox_SetTopIndex(hwndCtl, indexTop) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SETTOPINDEX, (WPARAM)(int)(indexTop), 0L))
#define ListBox_SetColumnWidth(hwndCtl, cxColumn) \
    ((void)SNDMSG((hwndCtl), LB_SETCOLUMNWIDTH, (WPARAM)(int)(cxColumn), 0L))
#define ListBox_GetHorizontalExtent(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETHORIZONTALEXTENT, 0L, 0L))
// The extent is a width in pixels that the caller has to measure, since the list box does not
// derive it from its strings. Without it a list with WS_HSCROLL has nothing to scroll.
#define ListBox_SetHorizontalExtent(hwndCtl, cxExtent) \
    ((void)SNDMSG((hwndCtl), LB_SETHORIZONTALEXTENT, (WPARAM)(int)(cxExtent), 0L))
#define ListBox_SetTabStops(hwndCtl, cTabs, lpTabs) \
    ((BOOL)(DWORD)SNDMSG((hwndCtl), LB_SETTABSTOPS, (WPARAM)(int)(cTabs), (LPARAM)(int*)(lpTabs)))
// The rectangle is in the list box's client coordinates. An item scrolled out of view still gets a
// rectangle, which then lies outside the client area.
#define ListBox_GetItemRect(hwndCtl, index, lprc) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_GETITEMRECT, (WPARAM)(int)(index), (LPARAM)(RECT*)(lprc)))
#define ListBox_SetCaretIndex(hwndCtl, index) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SETCARETINDEX, (WPARAM)(int)(index), 0L))
#define ListBox_GetCaretIndex(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETCARETINDEX, 0L, 0L))
#define ListBox_SetAnchorIndex(hwndCtl, index) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SETANCHORINDEX, (WPARAM)(int)(index), 0L))
#define ListBox_GetAnchorIndex(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), LB_GETANCHORINDEX, 0L, 0L))
#define ListBox_Dir(hwndCtl, attrs, lpszFileSpec) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_DIR, (WPARAM)(UINT)(int)(attrs), (LPARAM)(LPCTSTR)(lpszFileSpec)))
#define ListBox_AddFile(hwndCtl, lpszFilename) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_ADDFILE, 0L, (LPARAM)(LPCTSTR)(lpszFilename)))
// The height is packed into the low word of lParam. index matters for lists with
// LBS_OWNERDRAWVARIABLE; in others the height applies to the whole list and index should be 0.
#define ListBox_SetItemHeight(hwndCtl, index, cy) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_SETITEMHEIGHT, (WPARAM)(int)(index), MAKELPARAM((cy), 0)))
#define ListBox_GetItemHeight(hwndCtl, index) \
    ((int)(DWORD)SNDMSG((hwndCtl), LB_GETITEMHEIGHT, (WPARAM)(int)(index), 0L))

#define ComboBox_Enable(hwndCtl, fEnable) EnableWindow((hwndCtl), (fEnable))
#define ComboBox_GetText(hwndCtl, lpch, cchMax) GetWindowText((hwndCtl), (lpch), (cchMax))
#define ComboBox_GetTextLength(hwndCtl) GetWindowTextLength(hwndCtl)
#define ComboBox_SetText(hwndCtl, lpsz) SetWindowText((hwndCtl), (lpsz))
#define ComboBox_LimitText(hwndCtl, cchLimit) ((int)(DWORD)SNDMSG((hwndCtl), CB_LIMITTEXT, (WPARAM)(int)(cchLimit), 0L))
#define ComboBox_GetEditSel(hwndCtl) ((DWORD)SNDMSG((hwndCtl), CB_GETEDITSEL, 0L, 0L))
// Both positions are packed as words, unlike in Edit_SetSel. 0 and -1 pack as 0xFFFF0000, where
// the high word still reads as -1 and selects the whole text. It applies to combo boxes that have
// an edit field.
#define ComboBox_SetEditSel(hwndCtl, ichStart, ichEnd) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_SETEDITSEL, 0L, MAKELPARAM((ichStart), (ichEnd))))
#define ComboBox_GetCount(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), CB_GETCOUNT, 0L, 0L))
#define ComboBox_ResetContent(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), CB_RESETCONTENT, 0L, 0L))
#define ComboBox_AddString(hwndCtl, lpsz) ((int)(DWORD)SNDMSG((hwndCtl), CB_ADDSTRING, 0L, (LPARAM)(LPCTSTR)(lpsz)))
#define ComboBox_InsertString(hwndCtl, index, lpsz) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_INSERTSTRING, (WPARAM)(int)(index), (LPARAM)(LPCTSTR)(lpsz)))
// As with list boxes, this suits owner-drawn combo boxes without CBS_HASSTRINGS, where the value
// is stored as the item's data. Otherwise it would be read as a string pointer.
#define ComboBox_AddItemData(hwndCtl, data) ((int)(DWORD)SNDMSG((hwndCtl), CB_ADDSTRING, 0L, (LPARAM)(data)))
#define ComboBox_InsertItemData(hwndCtl, index, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_INSERTSTRING, (WPARAM)(int)(index), (LPARAM)(data)))
#define ComboBox_DeleteString(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), CB_DELETESTRING, (WPARAM)(int)(index), 0L))
#define ComboBox_GetLBTextLen(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), CB_GETLBTEXTLEN, (WPARAM)(int)(index), 0L))
// No size is passed here either, so allocate ComboBox_GetLBTextLen plus one character first. It
// reads an item of the list, whereas ComboBox_GetText reads the edit or selection field.
#define ComboBox_GetLBText(hwndCtl, index, lpszBuffer) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_GETLBTEXT, (WPARAM)(int)(index), (LPARAM)(LPCTSTR)(lpszBuffer)))
#define ComboBox_GetItemData(hwndCtl, index) \
    ((LRESULT)(ULONG_PTR)SNDMSG((hwndCtl), CB_GETITEMDATA, (WPARAM)(int)(index), 0L))
#define ComboBox_SetItemData(hwndCtl, index, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_SETITEMDATA, (WPARAM)(int)(index), (LPARAM)(data)))
#define ComboBox_FindString(hwndCtl, indexStart, lpszFind) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_FINDSTRING, (WPARAM)(int)(indexStart), (LPARAM)(LPCTSTR)(lpszFind)))
#define ComboBox_FindItemData(hwndCtl, indexStart, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_FINDSTRING, (WPARAM)(int)(indexStart), (LPARAM)(data)))
#define ComboBox_FindStringExact(hwndCtl, indexStart, lpszFind) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_FINDSTRINGEXACT, (WPARAM)(int)(indexStart), (LPARAM)(LPCTSTR)(lpszFind)))
// This searches like ComboBox_FindString, by prefix and from the item after indexStart, and also
// selects the match and updates the edit field. If nothing matches it returns CB_ERR and leaves
// the selection as it was.
#define ComboBox_SelectString(hwndCtl, indexStart, lpszSelect) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_SELECTSTRING, (WPARAM)(int)(indexStart), (LPARAM)(LPCTSTR)(lpszSelect)))
#define ComboBox_SelectItemData(hwndCtl, indexStart, data) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_SELECTSTRING, (WPARAM)(int)(indexStart), (LPARAM)(data)))
#define ComboBox_Dir(hwndCtl, attrs, lpszFileSpec) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_DIR, (WPARAM)(UINT)(attrs), (LPARAM)(LPCTSTR)(lpszFileSpec)))
#define ComboBox_ShowDropdown(hwndCtl, fShow) \
    ((BOOL)(DWORD)SNDMSG((hwndCtl), CB_SHOWDROPDOWN, (WPARAM)(BOOL)(fShow), 0L))
#define ComboBox_GetDroppedState(hwndCtl) ((BOOL)(DWORD)SNDMSG((hwndCtl), CB_GETDROPPEDSTATE, 0L, 0L))
// The rectangle is in screen coordinates. Use MapWindowRect from NULL to the parent before
// comparing it with the positions of other controls.
#define ComboBox_GetDroppedControlRect(hwndCtl, lprc) \
    ((void)SNDMSG((hwndCtl), CB_GETDROPPEDCONTROLRECT, 0L, (LPARAM)(RECT*)(lprc)))
// wParam is fixed at 0, so this reports the height of list items. The height of the selection
// field, which the message gives for -1, is not available through this macro.
#define ComboBox_GetItemHeight(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), CB_GETITEMHEIGHT, 0L, 0L))
// An index of -1 sets the height of the selection field and 0 that of the list items; larger
// indexes matter with CBS_OWNERDRAWVARIABLE. The height goes in lParam as a whole int, not packed
// as ListBox_SetItemHeight does it.
#define ComboBox_SetItemHeight(hwndCtl, index, cyItem) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_SETITEMHEIGHT, (WPARAM)(int)(index), (LPARAM)(int)(cyItem)))
#define ComboBox_GetExtendedUI(hwndCtl) ((UINT)(DWORD)SNDMSG((hwndCtl), CB_GETEXTENDEDUI, 0L, 0L))
#define ComboBox_SetExtendedUI(hwndCtl, flags) \
    ((int)(DWORD)SNDMSG((hwndCtl), CB_SETEXTENDEDUI, (WPARAM)(UINT)(flags), 0L))
#define ComboBox_GetCurSel(hwndCtl) ((int)(DWORD)SNDMSG((hwndCtl), CB_GETCURSEL, 0L, 0L))
// An index of -1 clears the selection and empties the edit field; CB_ERR is then the normal
// answer. The parent gets no CBN_SELCHANGE for a selection made by this call, so code that depends
// on that notification has to be run by the caller.
#define ComboBox_SetCurSel(hwndCtl, index) ((int)(DWORD)SNDMSG((hwndCtl), CB_SETCURSEL, (WPARAM)(int)(index), 0L))
