// winx: global memory blocks (GlobalAlloc and its family) and the text clipboard,
// shared with other X clients through the CLIPBOARD selection. Included from
// windows.h.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// ---- Global memory ------------------------------------------------------------------
#ifndef WINX_HGLOBAL_DECLARED
#define WINX_HGLOBAL_DECLARED
typedef HANDLE HGLOBAL;
#endif

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GMEM_INVALID_HANDLE 0x8000
// The same bit as GMEM_NOTIFY, but one read from the answer of GlobalFlags, whose low byte is the
// lock count (GMEM_LOCKCOUNT).
#define GMEM_DISCARDED 0x4000
#define GMEM_LOCKCOUNT 0x00FF
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes);
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags);
// Gives null on success and the handle itself on failure.
HGLOBAL WINAPI GlobalFree(HGLOBAL memory);
LPVOID WINAPI GlobalLock(HGLOBAL memory);
// FALSE can mean success: it is also the answer once the lock count has come down to zero, with
// GetLastError at NO_ERROR.
BOOL WINAPI GlobalUnlock(HGLOBAL memory);
SIZE_T WINAPI GlobalSize(HGLOBAL memory);
HGLOBAL WINAPI GlobalHandle(LPCVOID pointer);
UINT WINAPI GlobalFlags(HGLOBAL memory);
#define GlobalDiscard(memory) GlobalReAlloc((memory), 0, GMEM_MOVEABLE)

// ---- Clipboard ----------------------------------------------------------------------
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_PENDATA 10
#define CF_RIFF 11
#define CF_WAVE 12
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_HDROP 15
#define CF_LOCALE 16
#define CF_DIBV5 17
#define CF_OWNERDISPLAY 0x0080
#define CF_DSPTEXT 0x0081
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF

#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_DRAWCLIPBOARD 0x0308
#define WM_CLIPBOARDUPDATE 0x031D

BOOL WINAPI OpenClipboard(HWND owner);
BOOL WINAPI CloseClipboard(void);
// Makes the window that opened the clipboard its owner, so data is placed in the order
// OpenClipboard, EmptyClipboard, SetClipboardData, CloseClipboard.
BOOL WINAPI EmptyClipboard(void);
// After success the block belongs to the clipboard, and the caller must not free it; after failure
// it is still the caller's. Allocate it with GMEM_MOVEABLE and unlock it first.
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data);
// The handle stays the clipboard's: copy the contents out before CloseClipboard and do not free
// it.
HANDLE WINAPI GetClipboardData(UINT format);
BOOL WINAPI IsClipboardFormatAvailable(UINT format);
int WINAPI CountClipboardFormats(void);
// Start with 0 and pass each answer back in while the clipboard is open; 0 ends the list, and is
// the answer on failure too.
UINT WINAPI EnumClipboardFormats(UINT format);
HWND WINAPI GetClipboardOwner(void);
HWND WINAPI GetOpenClipboardWindow(void);
// Registering a name again gives the same number, which is how programs agree on a private format.
UINT WINAPI RegisterClipboardFormatA(LPCSTR name);
UINT WINAPI RegisterClipboardFormatW(LPCWSTR name);
int WINAPI GetClipboardFormatNameA(UINT format, LPSTR name, int size);
int WINAPI GetClipboardFormatNameW(UINT format, LPWSTR name, int size);

#ifdef UNICODE
#define RegisterClipboardFormat RegisterClipboardFormatW
#define GetClipboardFormatName GetClipboardFormatNameW
#else
#define RegisterClipboardFormat RegisterClipboardFormatA
#define GetClipboardFormatName GetClipboardFormatNameA
#endif

#ifdef __cplusplus
}
#endif
