// winx: the generic-text names of the C runtime, in their single-byte (ANSI) forms.
#pragma once

#if defined(_UNICODE)
#error "winx takes ANSI builds only: build without _UNICODE (the generic-text names are the char forms)"
#endif

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

typedef char _TCHAR;
typedef unsigned char _TUCHAR;
typedef char _TSCHAR;
#define _T(text) text
#define _TEXT(text) text
#define __T(text) text
#define _TEOF EOF

#define _tWinMain WinMain
#define _tmain main
#define _tcslen strlen
#define _tcscpy strcpy
#define _tcsncpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcsicmp strcasecmp
#define _tcsnicmp strncasecmp
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcstok strtok
#define _tcsdup strdup
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstod strtod
#define _ttoi atoi
#define _ttol atol
#define _tstof atof
#define _tstoi atoi
#define _istalpha isalpha
#define _istdigit isdigit
#define _istspace isspace
#define _istupper isupper
#define _istlower islower
#define _istalnum isalnum
#define _totupper toupper
#define _totlower tolower
#define _tprintf printf
#define _ftprintf fprintf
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
#define _puttchar putchar
#define _gettchar getchar
#define _tgetenv getenv
#define _tremove remove
#define _trename rename
