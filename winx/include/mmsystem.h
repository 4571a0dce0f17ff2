// winx: the multimedia timer of the Windows API (winmm), declared for Linux.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef UINT MMRESULT;
#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97

// Milliseconds on the same clock as GetTickCount; it wraps after about 49.7 days.
DWORD WINAPI timeGetTime(void);
// The timer's resolution is already one millisecond: these only check their argument.
MMRESULT WINAPI timeBeginPeriod(UINT milliseconds);
MMRESULT WINAPI timeEndPeriod(UINT milliseconds);

#ifdef __cplusplus
}
#endif
