// winx: texts and characters in the two forms, and the code pages between them:
// the string and character functions of user32 and kernel32, and kernel32's
// conversions (on Windows in winuser.h, winbase.h and winnls.h). windows.h
// includes it.
//
// The ANSI code page is Windows-1252 (CP_ACP, CP_THREAD_ACP), the OEM code page
// (CP_OEMCP) the user's locale's: 437 for the United States, 850 for Western
// Europe; wide text is one code point per WCHAR (see winwide.h).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// ---- Strings ------------------------------------------------------------------------
// Null pointers count as empty texts.
int WINAPI lstrlenA(LPCSTR text);
int WINAPI lstrlenW(LPCWSTR text);
LPSTR WINAPI lstrcpyA(LPSTR to, LPCSTR from);
LPWSTR WINAPI lstrcpyW(LPWSTR to, LPCWSTR from);
// At most count - 1 characters and the zero.
LPSTR WINAPI lstrcpynA(LPSTR to, LPCSTR from, int count);
LPWSTR WINAPI lstrcpynW(LPWSTR to, LPCWSTR from, int count);
LPSTR WINAPI lstrcatA(LPSTR to, LPCSTR from);
LPWSTR WINAPI lstrcatW(LPWSTR to, LPCWSTR from);
// As a word sort orders them: letters alike without regard to case and accents
// first (punctuation before digits before letters; hyphens and apostrophes count
// only when all else is equal), then accents, then case (lower before upper).
// Negative, zero or positive.
int WINAPI lstrcmpA(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b);
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b);
// The format subset of user32's wsprintf: %[-][#][0][width][.precision] with
// the sizes h, l, I64 and the types c C d i u x X s S p and %; %s and %c are of
// the function's own form, %S and %C of the other, %hs/%hc narrow, %ls/%lc wide.
// No floating point; a type letter it does not know comes out as it is. At most
// 1024 characters with the zero, as on Windows.
int WINAPI wsprintfA(LPSTR out, LPCSTR format, ...);
int WINAPI wsprintfW(LPWSTR out, LPCWSTR format, ...);
int WINAPI wvsprintfA(LPSTR out, LPCSTR format, va_list arguments);
int WINAPI wvsprintfW(LPWSTR out, LPCWSTR format, va_list arguments);

// ---- Characters ----------------------------------------------------------------------
// A pointer whose high word is zero stands for the one character in its low
// word, converted and given back the same way; otherwise the text is converted
// where it is. Case and classes: Windows-1252's letters for the A forms,
// Unicode's for the W forms.
LPSTR WINAPI CharUpperA(LPSTR text);
LPWSTR WINAPI CharUpperW(LPWSTR text);
LPSTR WINAPI CharLowerA(LPSTR text);
LPWSTR WINAPI CharLowerW(LPWSTR text);
DWORD WINAPI CharUpperBuffA(LPSTR text, DWORD length);
DWORD WINAPI CharUpperBuffW(LPWSTR text, DWORD length);
DWORD WINAPI CharLowerBuffA(LPSTR text, DWORD length);
DWORD WINAPI CharLowerBuffW(LPWSTR text, DWORD length);
// The next character (not past the terminating zero), the previous one (not before the start).
LPSTR WINAPI CharNextA(LPCSTR text);
LPWSTR WINAPI CharNextW(LPCWSTR text);
LPSTR WINAPI CharPrevA(LPCSTR start, LPCSTR current);
LPWSTR WINAPI CharPrevW(LPCWSTR start, LPCWSTR current);
BOOL WINAPI IsCharAlphaA(CHAR c);
BOOL WINAPI IsCharAlphaW(WCHAR c);
BOOL WINAPI IsCharAlphaNumericA(CHAR c);
BOOL WINAPI IsCharAlphaNumericW(WCHAR c);
BOOL WINAPI IsCharUpperA(CHAR c);
BOOL WINAPI IsCharUpperW(WCHAR c);
BOOL WINAPI IsCharLowerA(CHAR c);
BOOL WINAPI IsCharLowerW(WCHAR c);
// The 16-bit names of older sources.
#define AnsiNext CharNextA
#define AnsiPrev CharPrevA
#define AnsiUpper CharUpperA
#define AnsiLower CharLowerA
#define AnsiUpperBuff CharUpperBuffA
#define AnsiLowerBuff CharLowerBuffA

// ---- Code pages ----------------------------------------------------------------------
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_SYMBOL 42
#define CP_UTF7 65000
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_COMPOSITECHECK 0x00000200
#define WC_NO_BEST_FIT_CHARS 0x00000400
#ifndef ERROR_INVALID_PARAMETER
#define ERROR_INVALID_PARAMETER 87L
#endif
#ifndef ERROR_INSUFFICIENT_BUFFER
#define ERROR_INSUFFICIENT_BUFFER 122L
#endif
#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif
#ifndef ERROR_NO_UNICODE_TRANSLATION
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#endif
UINT WINAPI GetACP(void);
UINT WINAPI GetOEMCP(void);
BOOL WINAPI IsValidCodePage(UINT codePage);
// The code pages CP_ACP, CP_THREAD_ACP, 1252, CP_OEMCP, 437, 850, 28591
// (Latin-1) and CP_UTF8. A length of -1 takes the text up to its zero, the zero included;
// an output size of 0 asks for the size needed. A code point beyond U+FFFF is one
// WCHAR here (two on Windows). The error, through GetLastError:
// ERROR_INSUFFICIENT_BUFFER, ERROR_NO_UNICODE_TRANSLATION (MB_ERR_INVALID_CHARS,
// WC_ERR_INVALID_CHARS), ERROR_INVALID_FLAGS, ERROR_INVALID_PARAMETER.
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR wide, int wideLength);
// A character the code page lacks becomes the default character (its first byte;
// '?' without one) and sets *usedDefaultChar; CP_UTF8 takes neither.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR text, int length,
                               LPCSTR defaultChar, LPBOOL usedDefaultChar);
#define IS_TEXT_UNICODE_ASCII16 0x0001
#define IS_TEXT_UNICODE_REVERSE_ASCII16 0x0010
#define IS_TEXT_UNICODE_STATISTICS 0x0002
#define IS_TEXT_UNICODE_REVERSE_STATISTICS 0x0020
#define IS_TEXT_UNICODE_CONTROLS 0x0004
#define IS_TEXT_UNICODE_REVERSE_CONTROLS 0x0040
#define IS_TEXT_UNICODE_SIGNATURE 0x0008
#define IS_TEXT_UNICODE_REVERSE_SIGNATURE 0x0080
#define IS_TEXT_UNICODE_ILLEGAL_CHARS 0x0100
#define IS_TEXT_UNICODE_ODD_LENGTH 0x0200
#define IS_TEXT_UNICODE_DBCS_LEADBYTE 0x0400
#define IS_TEXT_UNICODE_NULL_BYTES 0x1000
#define IS_TEXT_UNICODE_UNICODE_MASK 0x000F
#define IS_TEXT_UNICODE_REVERSE_MASK 0x00F0
#define IS_TEXT_UNICODE_NOT_UNICODE_MASK 0x0F00
#define IS_TEXT_UNICODE_NOT_ASCII_MASK 0xF000
// Whether bytes (a file's) are likely UTF-16, little-endian as Windows writes it:
// the tests asked for in *result (all of them when result is null) are applied
// and those that hold are left in it.
BOOL WINAPI IsTextUnicode(const VOID* buffer, int size, LPINT result);

// ---- Generic names of strings and characters -------------------------------------------
#ifdef UNICODE
#define lstrlen lstrlenW
#define lstrcpy lstrcpyW
#define lstrcpyn lstrcpynW
#define lstrcat lstrcatW
#define lstrcmp lstrcmpW
#define lstrcmpi lstrcmpiW
#define wsprintf wsprintfW
#define wvsprintf wvsprintfW
#define CharUpper CharUpperW
#define CharLower CharLowerW
#define CharUpperBuff CharUpperBuffW
#define CharLowerBuff CharLowerBuffW
#define CharNext CharNextW
#define CharPrev CharPrevW
#define IsCharAlpha IsCharAlphaW
#define IsCharAlphaNumeric IsCharAlphaNumericW
#define IsCharUpper IsCharUpperW
#define IsCharLower IsCharLowerW
#else
#define lstrlen lstrlenA
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA
#define wsprintf wsprintfA
#define wvsprintf wvsprintfA
#define CharUpper CharUpperA
#define CharLower CharLowerA
#define CharUpperBuff CharUpperBuffA
#define CharLowerBuff CharLowerBuffA
#define CharNext CharNextA
#define CharPrev CharPrevA
#define IsCharAlpha IsCharAlphaA
#define IsCharAlphaNumeric IsCharAlphaNumericA
#define IsCharUpper IsCharUpperA
#define IsCharLower IsCharLowerA
#endif

#ifdef __cplusplus
}
#endif
