// winx: the generic-text names of the C runtime: the char forms, or with
// _UNICODE the wide ones (wchar_t, 32 bits here: one code point per character).
//
// The wide forms are the C library's wcs* and wide-character functions where
// they do what Microsoft's do. Where Microsoft's differ or glibc lacks them, they
// are winx's own, with Microsoft's names and meaning:
// - the printf family (_stprintf, _sntprintf, _vstprintf, _vsntprintf,
//   _tprintf, _ftprintf, _vtprintf, _vftprintf) reads %s and %c as wide and %S,
//   %C as narrow, as Microsoft's wide printf does (glibc's reads %s as narrow);
//   _stprintf takes no buffer size (Microsoft's _swprintf);
// - swprintf itself stays the C library's: the ISO form with a size
//   (swprintf(buffer, count, format, ...), as current Microsoft runtimes and
//   MinGW have it), where %s means a narrow text: %ls is wide in both;
// - files: names and wide text are UTF-8 on disk (_tfopen, _fgetts, _fputts);
// - _wcsicmp, _wcsnicmp, _wtoi, _wtol, _wtof, _itow, _ltow, _ultow, _wcsdup,
//   _wcslwr, _wcsupr, _wcstok (the two-argument tokenizer, whose state is the
//   including source's, as strtok's is the program's).
#pragma once

#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <wchar.h>
#include <wctype.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- Wide C functions of Microsoft's runtime ---------------------------------------
// Compared letter by letter in lower case (what C's strict modes leave out of glibc's).
static inline int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count) {
    size_t i;
    for (i = 0; i < count; ++i) {
        wint_t x = towlower((wint_t)a[i]), y = towlower((wint_t)b[i]);
        if (x != y) return x < y ? -1 : 1;
        if (!x) break;
    }
    return 0;
}
static inline int _wcsicmp(const wchar_t* a, const wchar_t* b) { return _wcsnicmp(a, b, (size_t)-1); }
static inline long _wtol(const wchar_t* text) { return wcstol(text, NULL, 10); }
static inline int _wtoi(const wchar_t* text) { return (int)wcstol(text, NULL, 10); }
static inline double _wtof(const wchar_t* text) { return wcstod(text, NULL); }
static inline wchar_t* _wcsdup(const wchar_t* text) {
    wchar_t* copy = (wchar_t*)malloc((wcslen(text) + 1) * sizeof(wchar_t));
    return copy ? wcscpy(copy, text) : NULL;
}
static inline int _wcscmpi(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
// The digits of a value in a radix from 2 to 36, lower-case letters, a '-' before
// a negative value in radix 10 only; the other radixes show the bits unsigned.
static inline wchar_t* _ultow(unsigned long value, wchar_t* out, int radix) {
    wchar_t digits[8 * sizeof value + 1];
    int count = 0, i;
    if (radix < 2 || radix > 36) {
        out[0] = 0;
        return out;
    }
    do {
        int digit = (int)(value % (unsigned)radix);
        digits[count++] = (wchar_t)(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= (unsigned)radix;
    } while (value);
    for (i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
    out[count] = 0;
    return out;
}
static inline wchar_t* _ltow(long value, wchar_t* out, int radix) {
    if (radix == 10 && value < 0) {
        out[0] = '-';
        _ultow(0UL - (unsigned long)value, out + 1, radix);
        return out;
    }
    return _ultow((unsigned long)value, out, radix);
}
static inline wchar_t* _itow(int value, wchar_t* out, int radix) {
    // An int's bits, not a long's, in the radixes that show them unsigned.
    return radix == 10 ? _ltow(value, out, radix) : _ultow((unsigned)value, out, radix);
}
static inline wchar_t* _wcslwr(wchar_t* text) {
    wchar_t* c;
    for (c = text; *c; ++c) *c = (wchar_t)towlower((wint_t)*c);
    return text;
}
static inline wchar_t* _wcsupr(wchar_t* text) {
    wchar_t* c;
    for (c = text; *c; ++c) *c = (wchar_t)towupper((wint_t)*c);
    return text;
}
static inline wchar_t* _wcstok(wchar_t* text, const wchar_t* delimiters) {
    static wchar_t* rest;
    return wcstok(text, delimiters, &rest);
}
// The narrow ones that glibc names otherwise.
static inline char* _itoa(int value, char* out, int radix) {
    wchar_t wide[8 * sizeof(int) + 2];
    int i;
    _itow(value, wide, radix);
    for (i = 0; wide[i]; ++i) out[i] = (char)wide[i];
    out[i] = 0;
    return out;
}

// winx's own: Microsoft's wide printf (see above), and wide files as UTF-8.
int _swprintf(wchar_t* buffer, const wchar_t* format, ...);
int _vswprintf(wchar_t* buffer, const wchar_t* format, va_list arguments);
int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...);
int _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list arguments);
int winx_wprintf(const wchar_t* format, ...);
int winx_fwprintf(FILE* file, const wchar_t* format, ...);
int winx_vwprintf(const wchar_t* format, va_list arguments);
int winx_vfwprintf(FILE* file, const wchar_t* format, va_list arguments);
FILE* _wfopen(const wchar_t* name, const wchar_t* mode);
wchar_t* winx_fgetws(wchar_t* buffer, int count, FILE* file);
int winx_fputws(const wchar_t* text, FILE* file);

// ---- The generic-text names -------------------------------------------------------
#ifdef _UNICODE

#ifndef _TCHAR_DEFINED
#define _TCHAR_DEFINED
typedef wchar_t TCHAR;
#endif
typedef wchar_t _TCHAR;
typedef wchar_t _TUCHAR;
typedef wchar_t _TSCHAR;
typedef wint_t _TINT;
#define __T(text) L##text
#define _TEOF WEOF

#define _tWinMain wWinMain
#define _tmain wmain
#define _tcslen wcslen
#define _tcsnlen wcsnlen
#define _tcscpy wcscpy
#define _tcsncpy wcsncpy
#define _tcscat wcscat
#define _tcsncat wcsncat
#define _tcscmp wcscmp
#define _tcsncmp wcsncmp
#define _tcsicmp _wcsicmp
#define _tcsnicmp _wcsnicmp
#define _tcscmpi _wcsicmp
#define _tcschr wcschr
#define _tcsrchr wcsrchr
#define _tcsstr wcsstr
#define _tcsspn wcsspn
#define _tcscspn wcscspn
#define _tcspbrk wcspbrk
#define _tcstok _wcstok
#define _tcsdup _wcsdup
#define _tcslwr _wcslwr
#define _tcsupr _wcsupr
#define _tcstol wcstol
#define _tcstoul wcstoul
#define _tcstod wcstod
#define _ttoi _wtoi
#define _ttol _wtol
#define _tstof _wtof
#define _tstoi _wtoi
#define _tstol _wtol
#define _itot _itow
#define _ltot _ltow
#define _ultot _ultow
#define _istalpha iswalpha
#define _istdigit iswdigit
#define _istxdigit iswxdigit
#define _istspace iswspace
#define _istupper iswupper
#define _istlower iswlower
#define _istalnum iswalnum
#define _istpunct iswpunct
#define _istprint iswprint
#define _istgraph iswgraph
#define _istcntrl iswcntrl
#define _totupper towupper
#define _totlower towlower
#define _tprintf winx_wprintf
#define _ftprintf winx_fwprintf
#define _vtprintf winx_vwprintf
#define _vftprintf winx_vfwprintf
#define _stprintf _swprintf
#define _vstprintf _vswprintf
#define _sntprintf _snwprintf
#define _vsntprintf _vsnwprintf
#define _tscanf wscanf
#define _stscanf swscanf
#define _ftscanf fwscanf
#define _tfopen _wfopen
#define _fgetts winx_fgetws
#define _fputts winx_fputws

#else

#ifndef _TCHAR_DEFINED
#define _TCHAR_DEFINED
typedef char TCHAR;
#endif
typedef char _TCHAR;
typedef unsigned char _TUCHAR;
typedef char _TSCHAR;
typedef int _TINT;
#define __T(text) text
#define _TEOF EOF

#define _tWinMain WinMain
#define _tmain main
#define _tcslen strlen
#define _tcsnlen strnlen
#define _tcscpy strcpy
#define _tcsncpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcsicmp strcasecmp
#define _tcsnicmp strncasecmp
#define _tcscmpi strcasecmp
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcsspn strspn
#define _tcscspn strcspn
#define _tcspbrk strpbrk
#define _tcstok strtok
#define _tcsdup strdup
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstod strtod
#define _ttoi atoi
#define _ttol atol
#define _tstof atof
#define _tstoi atoi
#define _tstol atol
#define _itot _itoa
#define _istalpha isalpha
#define _istdigit isdigit
#define _istxdigit isxdigit
#define _istspace isspace
#define _istupper isupper
#define _istlower islower
#define _istalnum isalnum
#define _istpunct ispunct
#define _istprint isprint
#define _istgraph isgraph
#define _istcntrl iscntrl
#define _totupper toupper
#define _totlower tolower
#define _tprintf printf
#define _ftprintf fprintf
#define _vtprintf vprintf
#define _vftprintf vfprintf
#define _stprintf sprintf
#define _sntprintf snprintf
#define _vstprintf vsprintf
#define _vsntprintf vsnprintf
#define _tscanf scanf
#define _stscanf sscanf
#define _ftscanf fscanf
#define _tfopen fopen
#define _fgetts fgets
#define _fputts fputs

#endif

#define _T(text) __T(text)
#define _TEXT(text) __T(text)
#ifdef _UNICODE
#define _puttchar putwchar
#define _gettchar getwchar
#define _tgetenv _wgetenv
#define _tremove _wremove
#define _trename _wrename
#else
#define _puttchar putchar
#define _gettchar getchar
#define _tgetenv getenv
#define _tremove remove
#define _trename rename
#endif
// The environment's value as wide text (UTF-8 decoded), kept until the variable's next look-up.
wchar_t* _wgetenv(const wchar_t* name);
int _wremove(const wchar_t* name);
int _wrename(const wchar_t* from, const wchar_t* to);

#ifdef __cplusplus
}
#endif
