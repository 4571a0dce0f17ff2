// winx: the smaller calls of user32 that classic programs make beside their
// windows: window and class longs with their extra bytes, the window tree, the
// message queue's questions, system parameters, beeps and MulDiv.
// Included by windows.h.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- Window longs, class longs and their extra bytes ------------------------------
// Offsets of 0 and more are bytes into the window's cbWndExtra (the class's
// cbClsExtra for the class calls), zero at creation; beyond them the calls fail
// with ERROR_INVALID_INDEX.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_EXSTYLE (-20)
LONG WINAPI GetWindowLongA(HWND window, int index);
LONG WINAPI GetWindowLongW(HWND window, int index);
LONG WINAPI SetWindowLongA(HWND window, int index, LONG value);
LONG WINAPI SetWindowLongW(HWND window, int index, LONG value);
WORD WINAPI GetWindowWord(HWND window, int index);
WORD WINAPI SetWindowWord(HWND window, int index, WORD value);
#define GCLP_MENUNAME (-8)
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR (-12)
#define GCLP_HICON (-14)
#define GCLP_HMODULE (-16)
#define GCL_CBWNDEXTRA (-18)
#define GCL_CBCLSEXTRA (-20)
#define GCLP_WNDPROC (-24)
#define GCL_STYLE (-26)
#define GCW_ATOM (-32)
#define GCLP_HICONSM (-34)
// A class long of a window's class; setting one changes the class, for all its windows.
ULONG_PTR WINAPI GetClassLongPtrA(HWND window, int index);
ULONG_PTR WINAPI GetClassLongPtrW(HWND window, int index);
ULONG_PTR WINAPI SetClassLongPtrA(HWND window, int index, LONG_PTR value);
ULONG_PTR WINAPI SetClassLongPtrW(HWND window, int index, LONG_PTR value);
DWORD WINAPI GetClassLongA(HWND window, int index);
DWORD WINAPI GetClassLongW(HWND window, int index);
DWORD WINAPI SetClassLongA(HWND window, int index, LONG value);
DWORD WINAPI SetClassLongW(HWND window, int index, LONG value);
WORD WINAPI GetClassWord(HWND window, int index);
WORD WINAPI SetClassWord(HWND window, int index, WORD value);
int WINAPI GetClassNameA(HWND window, LPSTR name, int size);
int WINAPI GetClassNameW(HWND window, LPWSTR name, int size);
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA windowClass);
BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW windowClass);
BOOL WINAPI GetClassInfoExA(HINSTANCE instance, LPCSTR className, LPWNDCLASSEXA windowClass);
BOOL WINAPI GetClassInfoExW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSEXW windowClass);

// ---- The window tree ----------------------------------------------------------------
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
// Children and their descendants, top-level windows, the thread's top-level
// windows: each in Z-order (topmost first) until the procedure answers FALSE.
BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam);
BOOL WINAPI EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam);
// Class and title compared without regard to case; a null one matches any.
HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName);
HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName);
HWND WINAPI FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);
HWND WINAPI FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName);
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6
HWND WINAPI GetWindow(HWND window, UINT command);
HWND WINAPI GetTopWindow(HWND window);
#define GetNextWindow(hwnd, command) GetWindow((hwnd), (command))
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3
HWND WINAPI GetAncestor(HWND window, UINT flags);
// Child windows only: a top-level window is not made a child.
HWND WINAPI SetParent(HWND child, HWND parent);
BOOL WINAPI IsZoomed(HWND window);
DWORD WINAPI GetWindowThreadProcessId(HWND window, LPDWORD processId);
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);

// ---- The message queue's questions ------------------------------------------------------
#ifndef WM_KEYFIRST
#define WM_KEYFIRST 0x0100
#define WM_KEYLAST 0x0109
#endif
#ifndef WM_APP
#define WM_APP 0x8000
#endif
#ifndef WM_MOUSEFIRST
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSELAST 0x020E
#endif
// A message without a window for the thread: GetMessage takes it, DispatchMessage
// calls nobody. Only the calling thread's own identifier is taken.
BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// The time and the pointer's screen position of the message GetMessage or
// PeekMessage took last (the position as LOWORD x, HIWORD y).
DWORD WINAPI GetMessagePos(void);
LONG WINAPI GetMessageTime(void);
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_HOTKEY 0x0080
#define QS_ALLPOSTMESSAGE 0x0100
#define QS_RAWINPUT 0x0400
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY | QS_RAWINPUT)
#define QS_ALLEVENTS (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY)
#define QS_ALLINPUT (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE)
// HIWORD: what waits in the queue; LOWORD: what came since the last call.
DWORD WINAPI GetQueueStatus(UINT flags);
BOOL WINAPI GetInputState(void);
// One thread: every message is sent from the thread itself.
BOOL WINAPI InSendMessage(void);
BOOL WINAPI ReplyMessage(LRESULT result);
BOOL WINAPI SendNotifyMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_TIMEOUT 0x00000102L
#define WAIT_FAILED ((DWORD)0xFFFFFFFF)
#define MWMO_WAITALL 0x0001
#define MWMO_ALERTABLE 0x0002
#define MWMO_INPUTAVAILABLE 0x0004
// With no objects of its own (winx has no events): waits until a message the
// mask names arrives (WAIT_OBJECT_0 + count) or the time runs out (WAIT_TIMEOUT).
DWORD WINAPI MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                       DWORD wakeMask);
DWORD WINAPI MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
                                         DWORD flags);
// Names without regard to case get the same number, from 0xC000 up.
UINT WINAPI RegisterWindowMessageA(LPCSTR name);
UINT WINAPI RegisterWindowMessageW(LPCWSTR name);

// ---- System parameters, beeps, help, arithmetic --------------------------------------
#define SPI_GETBEEP 0x0001
#define SPI_GETMOUSE 0x0003
#define SPI_GETBORDER 0x0005
#define SPI_GETKEYBOARDSPEED 0x000A
#define SPI_ICONHORIZONTALSPACING 0x000D
#define SPI_GETSCREENSAVETIMEOUT 0x000E
#define SPI_GETSCREENSAVEACTIVE 0x0010
#define SPI_GETKEYBOARDDELAY 0x0016
#define SPI_ICONVERTICALSPACING 0x0018
#define SPI_GETICONTITLEWRAP 0x0019
#define SPI_GETMENUDROPALIGNMENT 0x001B
#define SPI_GETICONTITLELOGFONT 0x001F
#define SPI_GETFASTTASKSWITCH 0x0023
#define SPI_GETDRAGFULLWINDOWS 0x0026
#define SPI_GETNONCLIENTMETRICS 0x0029
#define SPI_GETWORKAREA 0x0030
#define SPI_GETSHOWSOUNDS 0x0038
#define SPI_GETKEYBOARDPREF 0x0044
#define SPI_GETSCREENREADER 0x0046
#define SPI_GETFONTSMOOTHING 0x004A
#define SPI_GETLOWPOWERACTIVE 0x0053
#define SPI_GETPOWEROFFACTIVE 0x0054
#define SPI_GETMOUSETRAILS 0x005E
#define SPI_GETSNAPTODEFBUTTON 0x005F
#define SPI_GETMOUSEHOVERWIDTH 0x0062
#define SPI_GETMOUSEHOVERHEIGHT 0x0064
#define SPI_GETMOUSEHOVERTIME 0x0066
#define SPI_GETWHEELSCROLLLINES 0x0068
#define SPI_GETMENUSHOWDELAY 0x006A
#define SPI_GETMOUSESPEED 0x0070
#define SPI_GETSCREENSAVERRUNNING 0x0072
#define SPI_GETWHEELSCROLLCHARS 0x006C
#define SPI_GETMENUANIMATION 0x1002
#define SPI_GETCARETWIDTH 0x2006
#define SPIF_UPDATEINIFILE 0x0001
#define SPIF_SENDWININICHANGE 0x0002
#define SPIF_SENDCHANGE SPIF_SENDWININICHANGE
// SPI_GETNONCLIENTMETRICS: winx's own frame, caption, menu and scroll bar
// sizes; the fonts the default GUI font's, the caption's bold.
typedef struct tagNONCLIENTMETRICSA {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONTA lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONTA lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONTA lfMenuFont;
    LOGFONTA lfStatusFont;
    LOGFONTA lfMessageFont;
    int iPaddedBorderWidth;
} NONCLIENTMETRICSA, *PNONCLIENTMETRICSA, *LPNONCLIENTMETRICSA;
typedef struct tagNONCLIENTMETRICSW {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONTW lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONTW lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONTW lfMenuFont;
    LOGFONTW lfStatusFont;
    LOGFONTW lfMessageFont;
    int iPaddedBorderWidth;
} NONCLIENTMETRICSW, *PNONCLIENTMETRICSW, *LPNONCLIENTMETRICSW;
// The answers winx knows; FALSE (ERROR_INVALID_PARAMETER) for others and for
// every SPI_SET...
BOOL WINAPI SystemParametersInfoA(UINT action, UINT uiParam, PVOID pvParam, UINT winIni);
BOOL WINAPI SystemParametersInfoW(UINT action, UINT uiParam, PVOID pvParam, UINT winIni);
// MB_OK and the MB_ICON... sounds, and 0xFFFFFFFF: the X server's bell.
BOOL WINAPI MessageBeep(UINT type);
BOOL WINAPI Beep(DWORD frequency, DWORD duration);
// number * numerator / denominator with a 64-bit product, rounded half away
// from zero; -1 when the denominator is 0 or the result does not fit an int.
int WINAPI MulDiv(int number, int numerator, int denominator);
#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_KEY 0x0101
#define HELP_FINDER 0x000B
// There is no help viewer: FALSE.
BOOL WINAPI WinHelpA(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data);
BOOL WINAPI WinHelpW(HWND window, LPCWSTR helpFile, UINT command, ULONG_PTR data);

// ---- Generic names of these calls ------------------------------------------------------
#ifdef UNICODE
typedef NONCLIENTMETRICSW NONCLIENTMETRICS;
typedef PNONCLIENTMETRICSW PNONCLIENTMETRICS;
typedef LPNONCLIENTMETRICSW LPNONCLIENTMETRICS;
#define GetWindowLong GetWindowLongW
#define SetWindowLong SetWindowLongW
#define GetClassLongPtr GetClassLongPtrW
#define SetClassLongPtr SetClassLongPtrW
#define GetClassLong GetClassLongW
#define SetClassLong SetClassLongW
#define GetClassName GetClassNameW
#define GetClassInfo GetClassInfoW
#define GetClassInfoEx GetClassInfoExW
#define FindWindow FindWindowW
#define FindWindowEx FindWindowExW
#define PostThreadMessage PostThreadMessageW
#define SendNotifyMessage SendNotifyMessageW
#define RegisterWindowMessage RegisterWindowMessageW
#define SystemParametersInfo SystemParametersInfoW
#define WinHelp WinHelpW
#else
typedef NONCLIENTMETRICSA NONCLIENTMETRICS;
typedef PNONCLIENTMETRICSA PNONCLIENTMETRICS;
typedef LPNONCLIENTMETRICSA LPNONCLIENTMETRICS;
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define GetClassLongPtr GetClassLongPtrA
#define SetClassLongPtr SetClassLongPtrA
#define GetClassLong GetClassLongA
#define SetClassLong SetClassLongA
#define GetClassName GetClassNameA
#define GetClassInfo GetClassInfoA
#define GetClassInfoEx GetClassInfoExA
#define FindWindow FindWindowA
#define FindWindowEx FindWindowExA
#define PostThreadMessage PostThreadMessageA
#define SendNotifyMessage SendNotifyMessageA
#define RegisterWindowMessage RegisterWindowMessageA
#define SystemParametersInfo SystemParametersInfoA
#define WinHelp WinHelpA
#endif

#ifdef __cplusplus
}
#endif
