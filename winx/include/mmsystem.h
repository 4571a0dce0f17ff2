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
typedef struct timecaps_tag {
    UINT wPeriodMin;
    UINT wPeriodMax;
} TIMECAPS, *PTIMECAPS, *LPTIMECAPS;
MMRESULT WINAPI timeGetDevCaps(LPTIMECAPS caps, UINT size);

// ---- Sounds ---------------------------------------------------------------------
// winx plays no sound: PlaySound and sndPlaySound answer FALSE for every sound
// (as Windows does where none can be played), TRUE for a request to stop.
#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define SND_PURGE 0x0040
#define SND_APPLICATION 0x0080
#define SND_NOWAIT 0x00002000L
#define SND_ALIAS 0x00010000L
#define SND_ALIAS_ID 0x00110000L
#define SND_FILENAME 0x00020000L
#define SND_RESOURCE 0x00040004L
#define SND_SYSTEM 0x00200000L
BOOL WINAPI PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags);
BOOL WINAPI PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags);
BOOL WINAPI sndPlaySoundA(LPCSTR sound, UINT flags);
BOOL WINAPI sndPlaySoundW(LPCWSTR sound, UINT flags);
#ifdef UNICODE
#define PlaySound PlaySoundW
#define sndPlaySound sndPlaySoundW
#else
#define PlaySound PlaySoundA
#define sndPlaySound sndPlaySoundA
#endif

#ifdef __cplusplus
}
#endif
