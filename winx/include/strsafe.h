// winx: the bounded string functions of the Windows API. Every call writes within
// the destination's size and leaves it zero-terminated (when its size is not 0);
// text that does not fit is cut at the size and the call answers
// STRSAFE_E_INSUFFICIENT_BUFFER. Cch forms count characters, Cb forms bytes.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define STRSAFE_MAX_CCH 2147483647
#define STRSAFE_E_INSUFFICIENT_BUFFER ((HRESULT)0x8007007AL)
#define STRSAFE_E_INVALID_PARAMETER ((HRESULT)0x80070057L)
#define STRSAFE_E_END_OF_FILE ((HRESULT)0x80070026L)
typedef char* STRSAFE_LPSTR;
typedef const char* STRSAFE_LPCSTR;
typedef WCHAR* STRSAFE_LPWSTR;
typedef const WCHAR* STRSAFE_LPCWSTR;

HRESULT WINAPI StringCchCopyA(LPSTR destination, size_t size, LPCSTR source);
HRESULT WINAPI StringCchCopyW(LPWSTR destination, size_t size, LPCWSTR source);
HRESULT WINAPI StringCchCopyNA(LPSTR destination, size_t size, LPCSTR source, size_t toCopy);
HRESULT WINAPI StringCchCopyNW(LPWSTR destination, size_t size, LPCWSTR source, size_t toCopy);
HRESULT WINAPI StringCchCatA(LPSTR destination, size_t size, LPCSTR source);
HRESULT WINAPI StringCchCatW(LPWSTR destination, size_t size, LPCWSTR source);
HRESULT WINAPI StringCchCatNA(LPSTR destination, size_t size, LPCSTR source, size_t toAppend);
HRESULT WINAPI StringCchCatNW(LPWSTR destination, size_t size, LPCWSTR source, size_t toAppend);
// The format is Windows': in the W forms %s and %c take wide text and %S, %hs, %C
// narrow; I64, I32 and I size an integer.
HRESULT WINAPI StringCchPrintfA(LPSTR destination, size_t size, LPCSTR format, ...);
HRESULT WINAPI StringCchPrintfW(LPWSTR destination, size_t size, LPCWSTR format, ...);
HRESULT WINAPI StringCchVPrintfA(LPSTR destination, size_t size, LPCSTR format, va_list arguments);
HRESULT WINAPI StringCchVPrintfW(LPWSTR destination, size_t size, LPCWSTR format, va_list arguments);
// The length without the closing zero; STRSAFE_E_INVALID_PARAMETER when no zero
// lies within `size` characters.
HRESULT WINAPI StringCchLengthA(LPCSTR text, size_t size, size_t* length);
HRESULT WINAPI StringCchLengthW(LPCWSTR text, size_t size, size_t* length);

HRESULT WINAPI StringCbCopyA(LPSTR destination, size_t bytes, LPCSTR source);
HRESULT WINAPI StringCbCopyW(LPWSTR destination, size_t bytes, LPCWSTR source);
HRESULT WINAPI StringCbCopyNA(LPSTR destination, size_t bytes, LPCSTR source, size_t bytesToCopy);
HRESULT WINAPI StringCbCopyNW(LPWSTR destination, size_t bytes, LPCWSTR source, size_t bytesToCopy);
HRESULT WINAPI StringCbCatA(LPSTR destination, size_t bytes, LPCSTR source);
HRESULT WINAPI StringCbCatW(LPWSTR destination, size_t bytes, LPCWSTR source);
HRESULT WINAPI StringCbCatNA(LPSTR destination, size_t bytes, LPCSTR source, size_t bytesToAppend);
HRESULT WINAPI StringCbCatNW(LPWSTR destination, size_t bytes, LPCWSTR source, size_t bytesToAppend);
HRESULT WINAPI StringCbPrintfA(LPSTR destination, size_t bytes, LPCSTR format, ...);
HRESULT WINAPI StringCbPrintfW(LPWSTR destination, size_t bytes, LPCWSTR format, ...);
HRESULT WINAPI StringCbVPrintfA(LPSTR destination, size_t bytes, LPCSTR format, va_list arguments);
HRESULT WINAPI StringCbVPrintfW(LPWSTR destination, size_t bytes, LPCWSTR format, va_list arguments);
HRESULT WINAPI StringCbLengthA(LPCSTR text, size_t bytes, size_t* length);
HRESULT WINAPI StringCbLengthW(LPCWSTR text, size_t bytes, size_t* length);

#ifdef UNICODE
#define StringCchCopy StringCchCopyW
#define StringCchCopyN StringCchCopyNW
#define StringCchCat StringCchCatW
#define StringCchCatN StringCchCatNW
#define StringCchPrintf StringCchPrintfW
#define StringCchVPrintf StringCchVPrintfW
#define StringCchLength StringCchLengthW
#define StringCbCopy StringCbCopyW
#define StringCbCopyN StringCbCopyNW
#define StringCbCat StringCbCatW
#define StringCbCatN StringCbCatNW
#define StringCbPrintf StringCbPrintfW
#define StringCbVPrintf StringCbVPrintfW
#define StringCbLength StringCbLengthW
#else
#define StringCchCopy StringCchCopyA
#define StringCchCopyN StringCchCopyNA
#define StringCchCat StringCchCatA
#define StringCchCatN StringCchCatNA
#define StringCchPrintf StringCchPrintfA
#define StringCchVPrintf StringCchVPrintfA
#define StringCchLength StringCchLengthA
#define StringCbCopy StringCbCopyA
#define StringCbCopyN StringCbCopyNA
#define StringCbCat StringCbCatA
#define StringCbCatN StringCbCatNA
#define StringCbPrintf StringCbPrintfA
#define StringCbVPrintf StringCbVPrintfA
#define StringCbLength StringCbLengthA
#endif

#ifdef __cplusplus
}
#endif
