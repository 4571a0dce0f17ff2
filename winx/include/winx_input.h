// winx: scroll bars (a window's own and the scroll bar control), the caret, the
// mouse and the keyboard beyond the game loop. Included by windows.h; the values
// and record layouts are those of the Windows API, the declarations our own.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// ---- Scroll bars ----
#define WM_HSCROLL 0x0114
// The low word of wParam is one of the SB_ codes; the high word is a position for the two thumb
// codes only. It has 16 bits, so 70000 arrives as 4464; GetScrollInfo with SIF_TRACKPOS gives the
// full value.
#define WM_VSCROLL 0x0115
#define WM_CTLCOLORSCROLLBAR 0x0137
#define SB_HORZ 0
#define SB_VERT 1
// With SB_CTL the window argument is the scroll bar control itself, not its parent. SB_BOTH is
// meant for ShowScrollBar and EnableScrollBar.
#define SB_CTL 2
#define SB_BOTH 3
#define SB_LINEUP 0
// Vertical and horizontal codes share their values; the message, WM_VSCROLL or WM_HSCROLL, tells
// which direction is meant.
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
// Comes to 0x17. SIF_DISABLENOSCROLL (0x08) is left out because it asks for a behaviour when
// setting and names no field.
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)
#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
// The alignment bits are shared as well: 0x0002 is read as top, left or the size box's corner
// according to SBS_VERT and SBS_SIZEBOX.
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOXTOPLEFTALIGN 0x0002L
#define SBS_SIZEBOXBOTTOMRIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L
#define SBS_SIZEGRIP 0x0010L
#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_GETRANGE 0x00E3
#define SBM_ENABLE_ARROWS 0x00E4
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10

typedef struct tagSCROLLINFO {
    // Set to sizeof(SCROLLINFO) before each call; the record is recognised by it.
    UINT cbSize;
    // Names the fields that are read or filled; the others are ignored.
    UINT fMask;
    int nMin;
    int nMax;
    // nMax is inclusive, so the highest position reachable is nMax - nPage + 1: a range of 0 to 99
    // with a page of 10 stops at 90.
    UINT nPage;
    int nPos;
    // The thumb's place during a drag. It is for reading; setting ignores it.
    int nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

// SetScrollInfo returns the new position, SetScrollPos the previous one.
int WINAPI SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL WINAPI GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
int WINAPI SetScrollPos(HWND window, int bar, int position, BOOL redraw);
// 0 is both a valid position and the failure result; the last error tells them apart.
int WINAPI GetScrollPos(HWND window, int bar);
// Equal minimum and maximum hide a window's standard bar.
BOOL WINAPI SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
BOOL WINAPI GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum);
BOOL WINAPI ShowScrollBar(HWND window, int bar, BOOL show);
BOOL WINAPI EnableScrollBar(HWND window, int bar, UINT arrows);

// ---- Caret ----
BOOL WINAPI CreateCaret(HWND window, HBITMAP bitmap, int width, int height);
// A window creates its caret when it gains the focus and destroys it when it loses it, since a
// message queue has only one.
BOOL WINAPI DestroyCaret(void);
// In client coordinates of the window that owns the caret; it moves even while hidden.
BOOL WINAPI SetCaretPos(int x, int y);
BOOL WINAPI GetCaretPos(LPPOINT point);
BOOL WINAPI ShowCaret(HWND window);
// Hiding adds up: two calls need two ShowCaret calls. A new caret starts hidden too.
BOOL WINAPI HideCaret(HWND window);
UINT WINAPI GetCaretBlinkTime(void);
BOOL WINAPI SetCaretBlinkTime(UINT milliseconds);

// ---- Mouse ----
#define WM_SETCURSOR 0x0020
#define WM_NCHITTEST 0x0084
// Hover and leave messages come only after a TrackMouseEvent request, and each request is used up
// by its message.
#define WM_MOUSEHOVER 0x02A1
#define WM_MOUSELEAVE 0x02A3
#define WM_NCMOUSEHOVER 0x02A0
#define WM_NCMOUSELEAVE 0x02A2
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDBLCLK 0x00A9
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WMSZ_LEFT 1
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8
// From here on the codes are answers to WM_NCHITTEST. HTTRANSPARENT passes the test on to windows
// of the same thread lying underneath.
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTREDUCE HTMINBUTTON
#define HTZOOM HTMAXBUTTON
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
// The sizing borders run without a gap from 10 to 17, so one range test finds them. Taking away 9
// gives the WMSZ_ edge: HTBOTTOMRIGHT 17 becomes 8.
#define HTSIZEFIRST HTLEFT
#define HTSIZELAST HTBOTTOMRIGHT
#define HTOBJECT 19
#define HTHELP 21
#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY 0x40000000
#define TME_CANCEL 0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF
// The cast to short keeps the sign: a high word of 0xFF88 is -120, one notch towards the user, and
// would otherwise read as 65416.
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))
#define SM_SWAPBUTTON 23
#define SM_MOUSEPRESENT 19
#define SM_CMOUSEBUTTONS 43
#define SM_MOUSEWHEELPRESENT 75
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14

typedef struct tagTRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    // In milliseconds, or HOVER_DEFAULT for the system's setting; it matters only with TME_HOVER.
    DWORD dwHoverTime;
} TRACKMOUSEEVENT, *LPTRACKMOUSEEVENT;

BOOL WINAPI GetCursorPos(LPPOINT point);
BOOL WINAPI SetCursorPos(int x, int y);
// The pointer stays inside the rectangle (screen coordinates) until ClipCursor(NULL).
BOOL WINAPI ClipCursor(const RECT* rect);
BOOL WINAPI GetClipCursor(LPRECT rect);
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track);
// Returns whether the buttons were swapped before, not whether the call worked.
BOOL WINAPI SwapMouseButton(BOOL swap);
BOOL WINAPI SetDoubleClickTime(UINT milliseconds);
HWND WINAPI WindowFromPoint(POINT point);
// The point is in the parent's client coordinates, whereas WindowFromPoint takes screen
// coordinates. A point inside the parent but on no child gives the parent itself.
HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point);

// ---- Keyboard ----
WINX_DECLARE_HANDLE(HKL);
#define MAPVK_VK_TO_VSC 0
#define MAPVK_VSC_TO_VK 1
#define MAPVK_VK_TO_CHAR 2
#define MAPVK_VSC_TO_VK_EX 3
#define MAPVK_VK_TO_VSC_EX 4
// Eight hexadecimal digits and the closing zero.
#define KL_NAMELENGTH 9

// The name of the key that lParam's scan code (bits 16-24) names; bit 25 set:
// left and right keys alike.
int WINAPI GetKeyNameTextA(LONG lParam, LPSTR name, int size);
int WINAPI GetKeyNameTextW(LONG lParam, LPWSTR name, int size);
// A result of 0 means that there is no translation.
UINT WINAPI MapVirtualKeyA(UINT code, UINT mapType);
UINT WINAPI MapVirtualKeyW(UINT code, UINT mapType);
UINT WINAPI MapVirtualKeyExA(UINT code, UINT mapType, HKL layout);
UINT WINAPI MapVirtualKeyExW(UINT code, UINT mapType, HKL layout);
// The virtual key in the low byte, the shift state in the high byte (1 Shift,
// 2 Ctrl, 4 Alt); -1 when no key types the character.
SHORT WINAPI VkKeyScanA(CHAR character);
// Capital A on a US layout gives 0x0141: virtual key 0x41 with Shift. Compare with -1 before
// splitting the bytes.
SHORT WINAPI VkKeyScanW(WCHAR character);
SHORT WINAPI VkKeyScanExA(CHAR character, HKL layout);
SHORT WINAPI VkKeyScanExW(WCHAR character, HKL layout);
// The buffer must have 256 bytes, one per virtual key. The high bit means down, the low bit
// toggled, as for Caps Lock.
BOOL WINAPI GetKeyboardState(PBYTE keys);
BOOL WINAPI SetKeyboardState(LPBYTE keys);
int WINAPI ToAscii(UINT virtualKey, UINT scanCode, const BYTE* keys, LPWORD character, UINT flags);
// Returns how many characters were written, 0 for none and a negative number for a dead key. Use
// that count, as a closing zero isn't promised.
int WINAPI ToUnicode(UINT virtualKey, UINT scanCode, const BYTE* keys, LPWSTR text, int size, UINT flags);
// Thread 0 is the calling one; the low word of the result is the language identifier.
HKL WINAPI GetKeyboardLayout(DWORD thread);

#ifdef UNICODE
#define GetKeyNameText GetKeyNameTextW
#define MapVirtualKey MapVirtualKeyW
#define MapVirtualKeyEx MapVirtualKeyExW
#define VkKeyScan VkKeyScanW
#define VkKeyScanEx VkKeyScanExW
#else
#define GetKeyNameText GetKeyNameTextA
#define MapVirtualKey MapVirtualKeyA
#define MapVirtualKeyEx MapVirtualKeyExA
#define VkKeyScan VkKeyScanA
#define VkKeyScanEx VkKeyScanExA
#endif

#ifdef __cplusplus
}
#endif
