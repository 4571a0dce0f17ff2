// winx: the part of the Win32 API (user32, gdi32, opengl32's WGL) that the KX
// programs use, declared for Linux. The values and record layouts are those of
// the Windows API; the declarations are our own.
#pragma once

// What the Windows header brings along: a program that uses memset, strlen,
// malloc or va_start after including only <windows.h> compiles here too.
#include <ctype.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- Basic types --------------------------------------------------------
#define WINAPI
#define CALLBACK
#ifndef APIENTRY   // <GL/gl.h>, included first, has it already
#define APIENTRY
#endif
#define CONST const
// The calling conventions and pointer qualifiers of older sources mean nothing here.
#define WINAPIV
#define PASCAL
#define CDECL
#define FAR
#define NEAR
// The cast to void counts as a use of the parameter, which quiets the unused-parameter warning.
// The argument is still evaluated, so pass a plain name.
#define UNREFERENCED_PARAMETER(parameter) ((void)(parameter))
// Divides the whole array's bytes by one element's bytes, so int widths[96] gives 384 / 4 = 96.
// The argument must be a real array: with a pointer, such as an array parameter inside a function,
// it still compiles but divides the pointer's size instead, 8 / 4 = 2 on a 64-bit system.
#define RTL_NUMBER_OF(array) (sizeof(array) / sizeof((array)[0]))
#define ARRAYSIZE(array) RTL_NUMBER_OF(array)

// A plain int, so a BOOL result may hold a nonzero value other than 1. Test it against zero rather
// than comparing it with TRUE.
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
// Fixed at 32 bits because unsigned long is 64 bits wide on 64-bit Linux. The record layouts below
// and arithmetic that wraps at 2^32 both depend on this width; the same holds for the signed LONG.
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef char CHAR;
typedef void VOID;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* PSTR;
typedef const char* PCSTR;
// From here on come integers as wide as a pointer. WPARAM, LPARAM and LRESULT are among them
// because messages carry pointers as well as numbers; passing such a value through a DWORD or LONG
// would cut off the upper half of a 64-bit address.
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef unsigned short ATOM;
typedef uint32_t COLORREF;
typedef int INT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef uint32_t ULONG;
typedef float FLOAT;
typedef unsigned char UCHAR;
// One byte, unlike the four-byte BOOL, so the two can't stand in for one another in a record, and
// storing 256 here leaves 0.
typedef BYTE BOOLEAN;
// On 64-bit Linux int64_t is a long, not a long long, so a printf format of %lld may draw a
// warning; cast the value to long long for it.
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef uintptr_t DWORD_PTR;
typedef size_t SIZE_T;
typedef void* PVOID;
typedef void* HANDLE;
typedef BYTE* PBYTE;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef DWORD* PDWORD;
typedef LONG* LPLONG;
typedef BOOL* LPBOOL;
typedef int* LPINT;
typedef UINT* LPUINT;
// The sized integers of the API, and the remaining pointer names of the samples.
typedef signed char INT8;
typedef unsigned char UINT8;
typedef int16_t INT16;
typedef uint16_t UINT16;
typedef int32_t INT32;
typedef uint32_t UINT32;
typedef int64_t INT64;
typedef uint64_t UINT64;
typedef int32_t LONG32;
typedef uint32_t ULONG32;
typedef uint32_t DWORD32;
typedef int64_t LONG64;
typedef uint64_t ULONG64;
typedef uint64_t DWORD64;
typedef uint64_t DWORDLONG;
typedef intptr_t SSIZE_T;
typedef SIZE_T* PSIZE_T;
typedef int* PINT;
typedef UINT* PUINT;
typedef LONG* PLONG;
typedef ULONG* PULONG;
typedef SHORT* PSHORT;
typedef USHORT* PUSHORT;
typedef WORD* PWORD;
typedef BOOL* PBOOL;
typedef FLOAT* PFLOAT;
typedef UCHAR* PUCHAR;
typedef CHAR* PCHAR;
typedef CHAR* LPCH;
typedef const CHAR* LPCCH;
typedef const CHAR* PCCH;
typedef LONGLONG* PLONGLONG;
typedef ULONGLONG* PULONGLONG;
typedef INT_PTR* PINT_PTR;
typedef UINT_PTR* PUINT_PTR;
typedef LONG_PTR* PLONG_PTR;
typedef ULONG_PTR* PULONG_PTR;
typedef DWORD_PTR* PDWORD_PTR;
typedef WORD LANGID;
typedef DWORD LCID;
typedef int (*FARPROC)(void);
// A wide character is the platform's wchar_t, as L"..." makes it: on Linux 32 bits
// holding one Unicode code point (on Windows 16 bits of UTF-16).
typedef wchar_t WCHAR;
// Code that turns a character count into bytes must multiply by sizeof(WCHAR), which is 4 here; a
// literal 2 would cover half the buffer.
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef WCHAR* PWSTR;
typedef const WCHAR* PCWSTR;
typedef WCHAR* PWCHAR;
typedef WCHAR* LPWCH;
typedef const WCHAR* LPCWCH;
typedef const WCHAR* PCWCH;
// One 64-bit number seen whole or as two halves. LowPart comes first, which matches little-endian
// memory: LowPart 5 with HighPart 1 reads as QuadPart 4294967296 + 5 = 4294967301. The sign lives
// in HighPart, so LowPart is unsigned.
typedef union _LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    };
    // The same two halves under a name, for sources that write value.u.LowPart; both structs
    // overlay the same bytes and must keep the same order.
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
} LARGE_INTEGER, *PLARGE_INTEGER;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The count includes the terminating zero, so a buffer of this size holds a path of 259
// characters. Linux itself permits longer paths, so lengths still need checking.
#define MAX_PATH 260

// Handles are opaque: each names a slot in one of winx's tables plus a generation,
// so a stale or made-up handle is refused instead of followed.
#define WINX_DECLARE_HANDLE(name) \
    struct name##__ {             \
        int unused;               \
    };                            \
    typedef struct name##__* name
// Each use makes a pointer to a different struct type, so in C++ passing an HDC where an HWND is
// expected fails to compile. The struct exists just to make the type distinct; code must not
// follow the pointer. The macro leaves off the final semicolon, which the use supplies.
WINX_DECLARE_HANDLE(HWND);
WINX_DECLARE_HANDLE(HINSTANCE);
WINX_DECLARE_HANDLE(HDC);
WINX_DECLARE_HANDLE(HGLRC);
WINX_DECLARE_HANDLE(HMENU);
WINX_DECLARE_HANDLE(HICON);
WINX_DECLARE_HANDLE(HBRUSH);
WINX_DECLARE_HANDLE(HFONT);
// Plain aliases, so the compiler can't tell a cursor from an icon, nor an HMODULE from an
// HINSTANCE.
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
// Being void*, it accepts a font, brush or bitmap handle without a cast. The way back needs one in
// C++, as in (HFONT)SelectObject(dc, font), and nothing checks that the kind is right.
typedef void* HGDIOBJ;
// The other handles the API names; memory handles are plain HANDLEs, a file of
// the old C-style calls an int.
WINX_DECLARE_HANDLE(HHOOK);
WINX_DECLARE_HANDLE(HKEY);
WINX_DECLARE_HANDLE(HMONITOR);
WINX_DECLARE_HANDLE(HMETAFILE);
WINX_DECLARE_HANDLE(HENHMETAFILE);
#define WINX_HGLOBAL_DECLARED
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE* PHANDLE;
typedef HANDLE* LPHANDLE;
typedef int HFILE;
// Failure codes have the top bit set and are recognised by being negative. That works because LONG
// is exactly 32 bits; in a 64-bit integer 0x80004005 would be positive.
typedef LONG HRESULT;

// The meaning of wParam, lParam and the result depends on the message. A procedure hands the
// messages it doesn't treat to DefWindowProcA and returns that result. In C++ it must be a free
// function or a static member, since there is no place for a this pointer.
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// Going through ULONG_PTR lets the macro take pointers and 64-bit values. The result is unsigned,
// so signed coordinates need a cast to short: for lParam 0x0014FFF6, LOWORD gives 65526, which as
// a short is -10, and HIWORD gives 20.
#define LOWORD(l) ((WORD)(((ULONG_PTR)(l)) & 0xffff))
// Takes bits 16 to 31 and masks off what lies above, so the upper half of a 64-bit parameter has
// no effect.
#define HIWORD(l) ((WORD)((((ULONG_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((ULONG_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((ULONG_PTR)(w)) >> 8) & 0xff))
// Both parts are cut to 8 bits before they are joined: MAKEWORD(0x34, 0x12) is 0x1234, and a low
// part of 0x1FF counts as 0xFF instead of spilling into the high byte.
#define MAKEWORD(low, high) \
    ((WORD)(((BYTE)(((ULONG_PTR)(low)) & 0xff)) | ((WORD)((BYTE)(((ULONG_PTR)(high)) & 0xff))) << 8))
// The masks keep a negative low part from overwriting the high half: MAKELONG(-10, 20) joins
// 0xFFF6 and 0x0014 into 0x0014FFF6. The high part becomes a DWORD before the shift because
// shifting 0x8000 or more by 16 would overflow a signed int.
#define MAKELONG(a, b) \
    ((LONG)(((WORD)(((ULONG_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((ULONG_PTR)(b)) & 0xffff))) << 16))
// The step through DWORD stops sign extension. MAKELONG(0, 0x8000) is a negative LONG, and
// widening it directly to 64 bits would give 0xFFFFFFFF80000000; through DWORD it stays
// 0x80000000.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// Stores a 16-bit number in a pointer's low bits so that a name parameter can carry either text or
// a number. The result points at nothing, so test a name with IS_INTRESOURCE before reading it as
// a string.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
// True when nothing is set above bit 15, where real strings don't lie. A null pointer passes the
// test too, as the number 0.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
// Red sits in the lowest byte, the reverse of the usual 0xRRGGBB notation: RGB(255, 128, 0) is
// 0x000080FF. Components are cut to 8 bits, so 256 becomes 0 rather than 255; clamp beforehand.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) (LOBYTE(c))
// Drops the blue byte, then shifts: 0x000080FF becomes 0x80FF, and shifted by 8 that is 0x80, or
// 128.
#define GetGValue(c) (LOBYTE(((WORD)(c)) >> 8))
#define GetBValue(c) (LOBYTE((c) >> 16))

// ---- Records --------------------------------------------------------------
typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

// The right and bottom edges lie just outside the area, so width is right - left with no added 1.
// In a rectangle of 0, 0, 640, 480 the last pixel is 639, 479.
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

// Filled by GetMessageA or PeekMessageA and passed on to TranslateMessage and DispatchMessageA.
// The pt field is in screen coordinates, unlike the client coordinates that WM_MOUSEMOVE carries
// in lParam.
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *PMSG, *LPMSG;

// Zero the record before filling it, since a field left unset is read as a handle, a pointer or a
// byte count when the class is registered.
typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;

typedef struct tagWNDCLASSEXA {
    // Must hold sizeof(WNDCLASSEXA) before RegisterClassExA is called; it is how the call
    // recognises the record.
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, *PWNDCLASSEXA, *LPWNDCLASSEXA;

// WM_NCCREATE and WM_CREATE point to this record with lParam. Its fields run in the reverse order
// of CreateWindowExA's parameters, which is why cy comes before cx and y before x; a positional
// initialiser is easily got wrong.
typedef struct tagCREATESTRUCTA {
    // The last argument of CreateWindowExA, unchanged. A program can pass an object's address here
    // and store it under GWLP_USERDATA during WM_NCCREATE, so that later messages find it.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

// BeginPaint fills it and EndPaint needs the same record back. rcPaint bounds the part to redraw,
// in client coordinates, and a nonzero fErase says the background still has to be erased by the
// program.
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

// WM_GETMINMAXINFO points here with lParam, and the procedure answers by changing the fields in
// place. The track sizes limit the whole window, frame included, not the client area.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    // SWP_ bits that say which other fields count: with SWP_NOMOVE set x and y are to be ignored,
    // and with SWP_NOSIZE cx and cy.
    UINT flags;
} WINDOWPOS, *PWINDOWPOS, *LPWINDOWPOS;

typedef struct tagNCCALCSIZE_PARAMS {
    // WM_NCCALCSIZE supplies the proposed window rectangle in rgrc[0] and takes the client
    // rectangle back from it. When wParam is FALSE, lParam points to a lone RECT; since this array
    // comes first, the first rectangle has the same address either way, but the rest must not be
    // touched.
    RECT rgrc[3];
    WINDOWPOS* lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

// The fields add up to 2 + 2 + 4 + 20 single bytes + 3 * 4 = 40 bytes with no padding. A request
// sets nSize to sizeof of the record and nVersion to 1, and should be zeroed first so that unused
// fields ask for nothing.
typedef struct tagPIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
} PIXELFORMATDESCRIPTOR, *PPIXELFORMATDESCRIPTOR, *LPPIXELFORMATDESCRIPTOR;

// ---- Messages -------------------------------------------------------------
#define WM_NULL 0x0000
// Creation sends WM_NCCREATE before this message, and destruction sends WM_DESTROY before
// WM_NCDESTROY. Per-window data is therefore best made in the first and freed in the last.
// Returning -1 here makes CreateWindowExA fail.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
// Produced while part of the window is marked invalid, not posted once per change. The handler
// must validate that part, normally through BeginPaint and EndPaint, or the message keeps coming
// back.
#define WM_PAINT 0x000F
// A request that a procedure may decline by returning without destroying the window;
// DefWindowProcA answers it with DestroyWindow.
#define WM_CLOSE 0x0010
// Ends the message loop: GetMessageA returns 0 for it. It belongs to no window, so a window
// procedure doesn't see it, and its wParam is the exit code given to PostQuitMessage.
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_GETMINMAXINFO 0x0024
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_CONTEXTMENU 0x007B
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
// Key presses made with Alt held arrive here instead of as WM_KEYDOWN. Pass the ones not used to
// DefWindowProcA, or shortcuts such as Alt+F4 stop working.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_UNINITMENUPOPUP 0x0125
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
// Sent in place of the second WM_LBUTTONDOWN, and just to windows whose class has CS_DBLCLKS.
// Without that style a fast second click is an ordinary press.
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// Its lParam holds screen coordinates, where the button and move messages hold client coordinates;
// convert with ScreenToClient before comparing.
#define WM_MOUSEWHEEL 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_CAPTURECHANGED 0x0215
// The first number free for a window class's own messages, written as WM_USER + n; numbers below
// it belong to the system.
#define WM_USER 0x0400

// ---- Buttons, mouse and keys -----------------------------------------------
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_CLICK 0x00F5
// Notification codes reach the parent in the high word of WM_COMMAND's wParam with the control's
// id in the low word. A double click on button 100 gives 0x00050064.
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2
// A bit that BM_GETSTATE adds to the check state: 5 means checked and held down. Mask before
// comparing with BST_CHECKED.
#define BST_PUSHED 4
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
// One notch of the wheel. The signed distance is (short)HIWORD(wParam), so -240 is two notches
// towards the user. Fine-grained wheels may send less than 120, so add up the remainders instead
// of dividing each message alone.
#define WHEEL_DELTA 120
// Flags in the high word of a key message's lParam, beside the scan code.
#define KF_EXTENDED 0x0100
#define KF_ALTDOWN 0x2000
// Set when the key was down before the message. For lParam 0x401E0001 the high word is 0x401E, so
// a WM_KEYDOWN with this bit is an automatic repeat; the scan code is 0x1E and the count in the
// low word is 1.
#define KF_REPEAT 0x4000
#define KF_UP 0x8000
// Virtual keys; letters and digits are their upper-case ASCII codes ('A', '0').
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_KANA 0x15
// Shares its value with VK_KANA and VK_HANGUL, so a switch can list just one of the three; the two
// names for 0x19 and for 0x92 behave alike.
#define VK_HANGEUL 0x15
#define VK_HANGUL 0x15
#define VK_IME_ON 0x16
#define VK_JUNJA 0x17
#define VK_FINAL 0x18
#define VK_HANJA 0x19
#define VK_KANJI 0x19
#define VK_IME_OFF 0x1A
#define VK_ESCAPE 0x1B
#define VK_CONVERT 0x1C
#define VK_NONCONVERT 0x1D
#define VK_ACCEPT 0x1E
#define VK_MODECHANGE 0x1F
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
// The ten digits are consecutive, so key - VK_NUMPAD0 is the digit. They differ from the '0' to
// '9' codes of the main keyboard, and a program that accepts digits must treat both ranges.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// The function keys run without gaps, so VK_F1 + n - 1 is key n: F5 is 0x70 + 4 = 0x74.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NAVIGATION_VIEW 0x88
#define VK_NAVIGATION_MENU 0x89
#define VK_NAVIGATION_UP 0x8A
#define VK_NAVIGATION_DOWN 0x8B
#define VK_NAVIGATION_LEFT 0x8C
#define VK_NAVIGATION_RIGHT 0x8D
#define VK_NAVIGATION_ACCEPT 0x8E
#define VK_NAVIGATION_CANCEL 0x8F
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_OEM_NEC_EQUAL 0x92
#define VK_OEM_FJ_JISHO 0x92
#define VK_OEM_FJ_MASSHOU 0x93
#define VK_OEM_FJ_TOUROKU 0x94
#define VK_OEM_FJ_LOYA 0x95
#define VK_OEM_FJ_ROYA 0x96
// Key messages carry the general VK_SHIFT, VK_CONTROL and VK_MENU in wParam; these sided codes are
// for asking GetKeyState or GetAsyncKeyState which of the pair is down.
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_BROWSER_BACK 0xA6
#define VK_BROWSER_FORWARD 0xA7
#define VK_BROWSER_REFRESH 0xA8
#define VK_BROWSER_STOP 0xA9
#define VK_BROWSER_SEARCH 0xAA
#define VK_BROWSER_FAVORITES 0xAB
#define VK_BROWSER_HOME 0xAC
#define VK_VOLUME_MUTE 0xAD
#define VK_VOLUME_DOWN 0xAE
#define VK_VOLUME_UP 0xAF
#define VK_MEDIA_NEXT_TRACK 0xB0
#define VK_MEDIA_PREV_TRACK 0xB1
#define VK_MEDIA_STOP 0xB2
#define VK_MEDIA_PLAY_PAUSE 0xB3
#define VK_LAUNCH_MAIL 0xB4
#define VK_LAUNCH_MEDIA_SELECT 0xB5
#define VK_LAUNCH_APP1 0xB6
#define VK_LAUNCH_APP2 0xB7
// The character on a numbered OEM key depends on the keyboard layout. Use WM_CHAR for text and
// these codes for key positions.
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_GAMEPAD_A 0xC3
#define VK_GAMEPAD_B 0xC4
#define VK_GAMEPAD_X 0xC5
#define VK_GAMEPAD_Y 0xC6
#define VK_GAMEPAD_RIGHT_SHOULDER 0xC7
#define VK_GAMEPAD_LEFT_SHOULDER 0xC8
#define VK_GAMEPAD_LEFT_TRIGGER 0xC9
#define VK_GAMEPAD_RIGHT_TRIGGER 0xCA
#define VK_GAMEPAD_DPAD_UP 0xCB
#define VK_GAMEPAD_DPAD_DOWN 0xCC
#define VK_GAMEPAD_DPAD_LEFT 0xCD
#define VK_GAMEPAD_DPAD_RIGHT 0xCE
#define VK_GAMEPAD_MENU 0xCF
#define VK_GAMEPAD_VIEW 0xD0
#define VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON 0xD1
#define VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON 0xD2
#define VK_GAMEPAD_LEFT_THUMBSTICK_UP 0xD3
#define VK_GAMEPAD_LEFT_THUMBSTICK_DOWN 0xD4
#define VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT 0xD5
#define VK_GAMEPAD_LEFT_THUMBSTICK_LEFT 0xD6
#define VK_GAMEPAD_RIGHT_THUMBSTICK_UP 0xD7
#define VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN 0xD8
#define VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT 0xD9
#define VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT 0xDA
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_8 0xDF
#define VK_OEM_AX 0xE1
#define VK_OEM_102 0xE2
#define VK_ICO_HELP 0xE3
#define VK_ICO_00 0xE4
#define VK_PROCESSKEY 0xE5
#define VK_ICO_CLEAR 0xE6
#define VK_PACKET 0xE7
#define VK_OEM_RESET 0xE9
#define VK_OEM_JUMP 0xEA
#define VK_OEM_PA1 0xEB
#define VK_OEM_PA2 0xEC
#define VK_OEM_PA3 0xED
#define VK_OEM_WSCTRL 0xEE
#define VK_OEM_CUSEL 0xEF
#define VK_OEM_ATTN 0xF0
#define VK_OEM_FINISH 0xF1
#define VK_OEM_COPY 0xF2
#define VK_OEM_AUTO 0xF3
#define VK_OEM_ENLW 0xF4
#define VK_OEM_BACKTAB 0xF5
#define VK_ATTN 0xF6
#define VK_CRSEL 0xF7
#define VK_EXSEL 0xF8
#define VK_EREOF 0xF9
#define VK_PLAY 0xFA
#define VK_ZOOM 0xFB
#define VK_NONAME 0xFC
#define VK_PA1 0xFD
#define VK_OEM_CLEAR 0xFE

// ---- Styles -----------------------------------------------------------------
#define WS_OVERLAPPED 0x00000000L
// With the L suffix this is a positive 64-bit number on 64-bit Linux, while a style held in a
// LONG, as in CREATESTRUCTA, turns negative when this bit is set. Test bits with & instead of
// comparing whole values.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// The sum of WS_BORDER and WS_DLGFRAME. A window with a border alone already gives a nonzero style
// & WS_CAPTION, so compare the masked value with WS_CAPTION itself.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// The same bit as WS_GROUP, as WS_MAXIMIZEBOX is the same as WS_TABSTOP. Controls in a dialog read
// the bits one way, windows with a title bar the other.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
// The sum of caption, system menu, thick frame and the two boxes: 0x00C00000 + 0x00080000 +
// 0x00040000 + 0x00020000 + 0x00010000.
#define WS_OVERLAPPEDWINDOW 0x00CF0000L
#define WS_POPUPWINDOW 0x80880000L
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_LEFT 0x00000000L
#define WS_EX_RIGHT 0x00001000L
#define WS_EX_LTRREADING 0x00000000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_RIGHTSCROLLBAR 0x00000000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOINHERITLAYOUT 0x00100000L
#define WS_EX_NOREDIRECTIONBITMAP 0x00200000L
#define WS_EX_LAYOUTRTL 0x00400000L
#define WS_EX_COMPOSITED 0x02000000L
#define WS_EX_NOACTIVATE 0x08000000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)
#define WS_EX_PALETTEWINDOW (WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)
// The button kinds are numbers in the low four bits, not flags. BS_AUTOCHECKBOX (3) contains the
// bit of BS_DEFPUSHBUTTON (1), so mask with BS_TYPEMASK and compare for equality.
#define BS_PUSHBUTTON 0x0
#define BS_DEFPUSHBUTTON 0x1
#define BS_CHECKBOX 0x2
#define BS_AUTOCHECKBOX 0x3
#define BS_RADIOBUTTON 0x4
#define BS_3STATE 0x5
#define BS_AUTO3STATE 0x6
#define BS_GROUPBOX 0x7
#define BS_AUTORADIOBUTTON 0x9
#define BS_USERBUTTON 0x8
#define BS_OWNERDRAW 0xB
#define BS_TYPEMASK 0xF
#define BS_MULTILINE 0x2000
#define BS_NOTIFY 0x4000
#define SS_LEFT 0x0
#define SS_CENTER 0x1
#define SS_LEFTNOWORDWRAP 0xC
#define SS_NOPREFIX 0x80
#define SS_EDITCONTROL 0x2000
#define SS_NOTIFY 0x100
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_NOCLOSE 0x0200

// ---- Message boxes, showing and positioning, system values -----------------------
#define MB_OK 0x0
// A box type takes one value from each group and joins them: MB_YESNO | MB_ICONQUESTION |
// MB_DEFBUTTON2 is 0x124. The MASK names cut the groups apart again, which is needed because
// MB_ICONWARNING (0x30) contains the bits of MB_ICONERROR (0x10).
#define MB_OKCANCEL 0x1
#define MB_ABORTRETRYIGNORE 0x2
#define MB_YESNOCANCEL 0x3
#define MB_YESNO 0x4
#define MB_RETRYCANCEL 0x5
#define MB_TYPEMASK 0xF
#define MB_ICONHAND 0x10
#define MB_ICONERROR 0x10
#define MB_ICONSTOP 0x10
#define MB_ICONQUESTION 0x20
#define MB_ICONEXCLAMATION 0x30
#define MB_ICONWARNING 0x30
#define MB_ICONASTERISK 0x40
#define MB_ICONINFORMATION 0x40
#define MB_ICONMASK 0xF0
#define MB_DEFBUTTON1 0x000
#define MB_DEFBUTTON2 0x100
#define MB_DEFBUTTON3 0x200
#define MB_DEFMASK 0xF00
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
// Pass this after changing a frame style with SetWindowLongPtrA; without it the window keeps the
// frame metrics worked out for the old style.
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_NOCLIENTSIZE 0x0800
#define SWP_NOCLIENTMOVE 0x1000
// These two are special values for SetWindowPos's insertAfter, not windows that other calls can
// use.
#define HWND_TOP ((HWND)0)
#define HWND_TOPMOST ((HWND)(intptr_t)-1)
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define LOGPIXELSX 88
#define LOGPIXELSY 90
// The system uses the low four bits of WM_SYSCOMMAND's wParam itself, so compare (wParam & 0xFFF0)
// with these values: a size drag may arrive as 0xF008 and still mean SC_SIZE.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_DEFAULT 0xF160
#define SC_MONITORPOWER 0xF170
#define SC_CONTEXTHELP 0xF180
#define SC_SEPARATOR 0xF00F
#define SC_ICON SC_MINIMIZE
#define SC_ZOOM SC_MAXIMIZE
#define MF_GRAYED 0x0001
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_HILITE 0x0080
#define MF_SEPARATOR 0x0800
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF
#define SIZE_RESTORED 0
// WM_SIZE reports this in wParam, with a client size of 0 by 0. Code that divides by the height
// for an aspect ratio must guard against it.
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
// Found in the low word of WM_ACTIVATE's wParam. The high word tells whether the window is
// minimized, so comparing the whole wParam with WA_INACTIVE can miss a deactivation.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXFIXEDFRAME 7
#define SM_CYFIXEDFRAME 8
#define SM_CYMENU 15
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXSIZEFRAME 32
#define SM_CYSIZEFRAME 33
#define SM_CXPADDEDBORDER 92
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTMENU 5
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTBORDER 18
#define HTCLOSE 20
// The cast makes it the smallest int; without it the literal is unsigned. It fits overlapped
// windows, not child or popup ones.
#define CW_USEDEFAULT ((int)0x80000000)
// The system's own values have negative indexes because indexes from 0 up address the extra bytes
// reserved by cbWndExtra.
#define GWL_STYLE (-16)
#define GWL_ID (-12)
#define GWLP_USERDATA (-21)
// As a class background these indexes are passed plus 1, as in (HBRUSH)(COLOR_WINDOW + 1), so that
// index 0 can't be confused with a null brush.
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_BTNFACE 15
#define COLOR_3DFACE 15

// The system's cursors and icons (LoadCursorA, LoadIconA with a null instance).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)
#define IDC_PIN MAKEINTRESOURCE(32671)
#define IDC_PERSON MAKEINTRESOURCE(32672)
// The same number as IDC_ARROW. Just the call, LoadIconA or LoadCursorA, decides which kind is
// meant, and the compiler won't notice a mix-up.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)
#define IDI_SHIELD MAKEINTRESOURCE(32518)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// ---- Pixel formats ----------------------------------------------------------
#define PFD_TYPE_RGBA 0
#define PFD_TYPE_COLORINDEX 1
#define PFD_MAIN_PLANE 0
#define PFD_OVERLAY_PLANE 1
#define PFD_UNDERLAY_PLANE (-1)
// Flags to be joined: a double-buffered OpenGL window asks for PFD_DRAW_TO_WINDOW |
// PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, which is 0x25. Without the last one SwapBuffers has no
// back buffer to show.
#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_STEREO 0x00000002
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_DRAW_TO_BITMAP 0x00000008
#define PFD_SUPPORT_GDI 0x00000010
#define PFD_SUPPORT_OPENGL 0x00000020
#define PFD_GENERIC_FORMAT 0x00000040
#define PFD_NEED_PALETTE 0x00000080
#define PFD_NEED_SYSTEM_PALETTE 0x00000100
#define PFD_SWAP_EXCHANGE 0x00000200
#define PFD_SWAP_COPY 0x00000400
#define PFD_SWAP_LAYER_BUFFERS 0x00000800
#define PFD_GENERIC_ACCELERATED 0x00001000
#define PFD_SUPPORT_DIRECTDRAW 0x00002000
#define PFD_DEPTH_DONTCARE 0x20000000
#define PFD_DOUBLEBUFFER_DONTCARE 0x40000000
#define PFD_STEREO_DONTCARE 0x80000000

// ---- Entry point (defined by the program) -----------------------------------------
// The process's arguments, as the C runtime on Windows keeps them.
extern int __argc;
extern char** __argv;
// Declared inside the extern "C" block, so a C++ definition that follows gets C linkage and can be
// found by that name. The result is the process's exit code, normally the wParam of WM_QUIT.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// ---- Windows and classes ------------------------------------------------------------
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass);
ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass);
// The window procedure runs before this call returns, so a global that is to receive the handle is
// still unset during WM_CREATE; use the procedure's own window argument. Width and height include
// the frame, and for a WS_CHILD window the menu argument carries the control's id.
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// A macro with no extended style. It replaces the name wherever it is followed by arguments,
// including in a class that has a method called CreateWindowA.
#define CreateWindowA(c, n, s, x, y, w, h, p, m, i, a) CreateWindowExA(0, c, n, s, x, y, w, h, p, m, i, a)
BOOL WINAPI DestroyWindow(HWND window);
BOOL WINAPI IsWindow(HWND window);
BOOL WINAPI IsWindowVisible(HWND window);
BOOL WINAPI IsWindowEnabled(HWND window);
BOOL WINAPI EnableWindow(HWND window, BOOL enable);
// The result tells whether the window was visible before, not whether the call succeeded.
BOOL WINAPI ShowWindow(HWND window, int command);
BOOL WINAPI UpdateWindow(HWND window);
BOOL WINAPI IsIconic(HWND window);
HWND WINAPI GetParent(HWND window);
BOOL WINAPI IsChild(HWND parent, HWND window);
HWND WINAPI GetDesktopWindow(void);
HWND WINAPI GetFocus(void);
HWND WINAPI SetFocus(HWND window);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI SetActiveWindow(HWND window);
// Keeps mouse messages coming while the pointer is outside the window, which a drag needs to see
// its button release. Pair it with ReleaseCapture, and end the drag on WM_CAPTURECHANGED as well,
// since capture can be taken away.
HWND WINAPI SetCapture(HWND window);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
int WINAPI GetDlgCtrlID(HWND window);
HWND WINAPI GetDlgItem(HWND dialog, int id);
BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text);
// maxCount includes the terminating zero, while GetWindowTextLengthA leaves it out: the text
// "Save" has length 4 and needs a buffer and maxCount of 5.
int WINAPI GetWindowTextA(HWND window, LPSTR text, int maxCount);
int WINAPI GetWindowTextLengthA(HWND window);
// The left and top come back as 0, so right and bottom are the size. GetWindowRect gives the whole
// window in screen coordinates instead.
BOOL WINAPI GetClientRect(HWND window, LPRECT rect);
BOOL WINAPI GetWindowRect(HWND window, LPRECT rect);
BOOL WINAPI ClientToScreen(HWND window, LPPOINT point);
BOOL WINAPI ScreenToClient(HWND window, LPPOINT point);
BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy);
UINT WINAPI GetDoubleClickTime(void);
// Grows a wanted client rectangle into the window's outer one, in place. Left and top may turn
// negative, so pass right - left and bottom - top to CreateWindowExA, not right and bottom.
BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
BOOL WINAPI SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index);
// Returns the previous value, so 0 may mean either a failure or a stored 0.
LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
int WINAPI GetSystemMetrics(int index);
LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name);
HMODULE WINAPI GetModuleHandleA(LPCSTR name);

// ---- Messages, painting and timers ------------------------------------------------
BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
// Returns at once, with 0 when nothing waits, which lets a game loop draw between messages. Unlike
// GetMessageA it reports WM_QUIT as an ordinary message, so the loop must look for it.
BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove);
// Call it before DispatchMessageA: it turns key presses into WM_CHAR messages, and without it
// typed text doesn't arrive.
BOOL WINAPI TranslateMessage(const MSG* message);
LRESULT WINAPI DispatchMessageA(const MSG* message);
// Queues the message and returns before it is handled, so lParam must not point to a local
// variable. SendMessageA waits for the procedure and returns its result.
BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int exitCode);
BOOL WINAPI WaitMessage(void);
BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL WINAPI ValidateRect(HWND window, const RECT* rect);
BOOL WINAPI GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint);
// Timer messages wait behind other messages and don't pile up, so count elapsed time with a clock,
// not by counting WM_TIMER.
UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC timerProc);
BOOL WINAPI KillTimer(HWND window, UINT_PTR id);
// Wraps to 0 after 2^32 ms, about 49.7 days. Subtract as DWORDs and the difference stays right: a
// start of 0xFFFFFFFB and a present value of 5 give 10.
DWORD WINAPI GetTickCount(void);
void WINAPI Sleep(DWORD milliseconds);
// A monotonic counter of QueryPerformanceFrequency ticks a second (10 MHz, as on
// current Windows); both always succeed.
BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* count);
// Multiply before dividing to keep the fraction: 250000 ticks * 1000 / 10000000 is 25 ms, while
// dividing first gives 0.
BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* frequency);

// ---- Message boxes --------------------------------------------------------------
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// ---- Menus from resources ---------------------------------------------------------
#define MF_ENABLED 0x0000
#define MF_STRING 0x0000
#define MF_DISABLED 0x0002
HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU WINAPI GetMenu(HWND window);
BOOL WINAPI SetMenu(HWND window, HMENU menu);
BOOL WINAPI DestroyMenu(HMENU menu);
// Goes in the message loop before TranslateMessage. A nonzero result means the message has been
// processed and must not be dispatched again.
BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG message);

// ---- GDI: device contexts, pixel formats --------------------------------------------
HDC WINAPI GetDC(HWND window);
int WINAPI ReleaseDC(HWND window, HDC dc);
int WINAPI GetDeviceCaps(HDC dc, int index);
int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request);
// The order is ChoosePixelFormat, SetPixelFormat, wglCreateContext, wglMakeCurrent. A window's
// format can be set once, so choosing another means making a new window.
BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* request);
int WINAPI GetPixelFormat(HDC dc);
int WINAPI DescribePixelFormat(HDC dc, int format, UINT size, LPPIXELFORMATDESCRIPTOR descriptor);
// The back buffer's contents are undefined after an exchange, so draw the whole frame again.
BOOL WINAPI SwapBuffers(HDC dc);

// ---- WGL ----------------------------------------------------------------------
HGLRC WINAPI wglCreateContext(HDC dc);
// A context is current for the calling thread, and OpenGL calls need one. Passing null handles
// releases it, which should come before wglDeleteContext and ReleaseDC.
BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context);
BOOL WINAPI wglDeleteContext(HGLRC context);
HGLRC WINAPI wglGetCurrentContext(void);
HDC WINAPI wglGetCurrentDC(void);

// ---- Edit fields and list boxes (the open-file dialog's controls) ----------------
#define WM_GETDLGCODE 0x0087
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define ES_LEFT 0x0000
#define ES_AUTOHSCROLL 0x0080
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_REPLACESEL 0x00C2
// Before sending it, store the buffer's size in the buffer's first WORD. The copied line has no
// terminating zero; the result is its length.
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_NOINTEGRALHEIGHT 0x0100
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETCURSEL 0x0186
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_DIR 0x018D
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_OKAY 0
// LB_GETCURSEL also returns this when nothing is selected, so check before using the result as an
// index.
#define LB_ERR (-1)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2

// ---- Fonts: GDI logical fonts and their OpenGL bitmap display lists ---------------
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_TT_PRECIS 4
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
// The pitch takes the low bits and the FF_ family the high four, joined in one argument:
// FIXED_PITCH | FF_MODERN is 0x31.
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// A negative height asks for the character height, a positive one for the whole cell: 12 points at
// 96 dots per inch is -(12 * 96 / 72) = -16. Angles are in tenths of a degree.
HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
// Returns the object that was selected before. Keep it and select it again before deleting the new
// one or releasing the context.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
// widths needs last - first + 1 entries, since both ends count: 32 to 126 is 95.
BOOL WINAPI GetCharWidthA(HDC dc, UINT first, UINT last, LPINT widths);
// Uses the font selected in dc and needs a current context. Character first + i gets list listBase
// + i: with first 32 and base 1000, 'A' (65) is list 1033.
BOOL WINAPI wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase);

// ---- Display modes: the screen's sizes, switched for full-screen programs ----------
typedef struct _POINTL {
    LONG x;
    LONG y;
} POINTL, *PPOINTL;
#define CCHDEVICENAME 32
#define CCHFORMNAME 32
typedef struct _devicemodeA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    // The DM_ bits naming the fields that hold values. A size set without DM_PELSWIDTH and
    // DM_PELSHEIGHT here is not taken as part of the request; dmSize must be set too.
    DWORD dmFields;
    // Both views take 16 bytes, eight shorts or a position plus two DWORDs, so the fields after
    // the union keep their offsets.
    union {
        struct {   // printers
            short dmOrientation;
            short dmPaperSize;
            short dmPaperLength;
            short dmPaperWidth;
            short dmScale;
            short dmCopies;
            short dmDefaultSource;
            short dmPrintQuality;
        };
        struct {   // displays
            POINTL dmPosition;
            DWORD dmDisplayOrientation;
            DWORD dmDisplayFixedOutput;
        };
    };
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    union {
        DWORD dmDisplayFlags;
        DWORD dmNup;
    };
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
} DEVMODEA, *PDEVMODEA, *LPDEVMODEA;
#define DM_SPECVERSION 0x0401
#define DM_POSITION 0x00000020L
#define DM_DISPLAYORIENTATION 0x00000080L
#define DM_LOGPIXELS 0x00020000L
#define DM_BITSPERPEL 0x00040000L
#define DM_PELSWIDTH 0x00080000L
#define DM_PELSHEIGHT 0x00100000L
#define DM_DISPLAYFLAGS 0x00200000L
#define DM_DISPLAYFREQUENCY 0x00400000L
#define DM_DISPLAYFIXEDOUTPUT 0x20000000L
#define DMDO_DEFAULT 0
// Used as modeNumber in place of an index. Real modes count up from 0 until EnumDisplaySettingsA
// returns FALSE.
#define ENUM_CURRENT_SETTINGS ((DWORD)-1)
#define ENUM_REGISTRY_SETTINGS ((DWORD)-2)
#define CDS_UPDATEREGISTRY 0x00000001
#define CDS_TEST 0x00000002
#define CDS_FULLSCREEN 0x00000004
#define CDS_GLOBAL 0x00000008
#define CDS_SET_PRIMARY 0x00000010
#define CDS_NORESET 0x10000000
#define CDS_RESET 0x40000000
// Success is 0 and a needed restart is positive, so compare with this name instead of testing for
// truth.
#define DISP_CHANGE_SUCCESSFUL 0
#define DISP_CHANGE_RESTART 1
#define DISP_CHANGE_FAILED (-1)
#define DISP_CHANGE_BADMODE (-2)
#define DISP_CHANGE_NOTUPDATED (-3)
#define DISP_CHANGE_BADFLAGS (-4)
#define DISP_CHANGE_BADPARAM (-5)
#define DISP_CHANGE_BADDUALVIEW (-6)
#define WM_DISPLAYCHANGE 0x007E
BOOL WINAPI EnumDisplaySettingsA(LPCSTR deviceName, DWORD modeNumber, DEVMODEA* mode);
LONG WINAPI ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags);
LONG WINAPI ChangeDisplaySettingsExA(LPCSTR deviceName, DEVMODEA* mode, HWND window, DWORD flags, LPVOID parameter);

// ---- Outline fonts: glyph outlines as OpenGL display lists ---------------------------
typedef struct _POINTFLOAT {
    FLOAT x;
    FLOAT y;
} POINTFLOAT, *PPOINTFLOAT;
typedef struct _GLYPHMETRICSFLOAT {
    FLOAT gmfBlackBoxX;
    FLOAT gmfBlackBoxY;
    POINTFLOAT gmfptGlyphOrigin;
    // How far to move for the next glyph, in units where the font's em is 1.0. Adding it up over a
    // string gives the width needed to centre text.
    FLOAT gmfCellIncX;
    FLOAT gmfCellIncY;
} GLYPHMETRICSFLOAT, *PGLYPHMETRICSFLOAT, *LPGLYPHMETRICSFLOAT;
#define WGL_FONT_LINES 0
#define WGL_FONT_POLYGONS 1
// metrics needs room for count entries. A smaller deviation follows the curves more closely with
// more vertices, and an extrusion of 0 makes flat glyphs.
BOOL WINAPI wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                                int format, LPGLYPHMETRICSFLOAT metrics);
// Deselect the object from its device context first, and don't use the handle afterwards.
BOOL WINAPI DeleteObject(HGDIOBJ object);

// ---- Cursor, keys, classes, bitmaps from files: what a program's game loop calls ------
WINX_DECLARE_HANDLE(HBITMAP);
typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    // The step from one row to the next, padding included. A 24-bit row 5 pixels wide uses 15
    // bytes but takes 16, so bmWidth * 3 would drift by a byte per row.
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_LOADTRANSPARENT 0x00000020
#define LR_DEFAULTSIZE 0x00000040
#define LR_VGACOLOR 0x00000080
#define LR_LOADMAP3DCOLORS 0x00001000
#define LR_CREATEDIBSECTION 0x00002000
#define LR_SHARED 0x00008000
// ShowCursor returns the new display count; the pointer is hidden over the
// program's windows while it is below 0.
int WINAPI ShowCursor(BOOL show);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HCURSOR WINAPI GetCursor(void);
BOOL WINAPI SetForegroundWindow(HWND window);
HWND WINAPI GetForegroundWindow(void);
// Fails while windows of the class exist.
BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance);
// As of the input messages taken so far; GetAsyncKeyState: as of the input read.
SHORT WINAPI GetKeyState(int virtualKey);
// The top bit means the key is down, which makes the SHORT negative. Test the result & 0x8000, not
// the whole value, as the low bit has another meaning.
SHORT WINAPI GetAsyncKeyState(int virtualKey);
// IMAGE_BITMAP from a BMP file (LR_LOADFROMFILE) at its own size (width and height 0).
HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
int WINAPI GetObjectA(HANDLE object, int size, LPVOID buffer);

// The usual helpers on memory blocks.
#define ZeroMemory(destination, length) memset((destination), 0, (length))
// The fill value comes last here, whereas memset takes it second; swapping them compiles silently.
#define FillMemory(destination, length, fill) memset((destination), (fill), (length))
// The blocks must not overlap, as this is memcpy; use MoveMemory when shifting data within one
// buffer.
#define CopyMemory(destination, source, length) memcpy((destination), (source), (length))
#define MoveMemory(destination, source, length) memmove((destination), (source), (length))

#ifdef __cplusplus
}
#endif

// GDI drawing.
#include <winx_gdi.h>

// Dialog boxes from templates and the dialog manager.
#include <winx_dialogs.h>

// Menus built at run time, resources and accelerators; global memory and the clipboard.
#include <winx_menus.h>
#include <winx_clipboard.h>

// The wide (W) forms and the generic names; the open-file dialog, and (as on
// Windows, unless WIN32_LEAN_AND_MEAN) the multimedia timer.
#include <winwide.h>
#include <wintext.h>
// The source annotations, and the system calls beside the window.
#include <sal.h>
#include <winx_kernel.h>
#include <commdlg.h>
// Regions, clipping, bitmaps, blits and scrolling.
#include <winx_bitmaps.h>
// GDI text: fonts, text output and metrics.
#include <winx_text.h>
#ifndef WIN32_LEAN_AND_MEAN
#include <mmsystem.h>
#endif
// Scroll bars, the caret, the mouse and the keyboard beyond the game loop.
#include <winx_input.h>
// The smaller user32 calls (after the text header: they describe fonts).
#include <winx_user.h>
