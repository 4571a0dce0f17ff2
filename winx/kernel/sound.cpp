// Sound: winx plays none, so every request to play one answers FALSE, as
// Windows does on a machine without a sound device. Stopping answers TRUE.
#include "../internal.h"

#include <mmsystem.h>

extern "C" {

BOOL WINAPI PlaySoundA(LPCSTR sound, HMODULE, DWORD flags) { return !sound || (flags & SND_PURGE) ? TRUE : FALSE; }

BOOL WINAPI PlaySoundW(LPCWSTR sound, HMODULE, DWORD flags) { return !sound || (flags & SND_PURGE) ? TRUE : FALSE; }

BOOL WINAPI sndPlaySoundA(LPCSTR sound, UINT) { return !sound ? TRUE : FALSE; }

BOOL WINAPI sndPlaySoundW(LPCWSTR sound, UINT) { return !sound ? TRUE : FALSE; }

MMRESULT WINAPI timeGetDevCaps(LPTIMECAPS caps, UINT size) {
    if (!caps || size < sizeof(TIMECAPS)) return TIMERR_NOCANDO;
    caps->wPeriodMin = 1;
    caps->wPeriodMax = 1000000;
    return TIMERR_NOERROR;
}

}   // extern "C"
