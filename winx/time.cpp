// The clocks of a program's loop: GetTickCount, timeGetTime and the performance
// counter all read the monotonic clock the timers use; Sleep waits on it.
#include "internal.h"

#include <mmsystem.h>

#include <cerrno>
#include <ctime>

using namespace winx;

namespace {

const LONGLONG COUNTER_FREQUENCY = 10000000;   // ticks a second

}   // namespace

extern "C" {

DWORD WINAPI GetTickCount(void) { return DWORD(NowMs()); }

DWORD WINAPI timeGetTime(void) { return DWORD(NowMs()); }

MMRESULT WINAPI timeBeginPeriod(UINT milliseconds) { return milliseconds ? TIMERR_NOERROR : TIMERR_NOCANDO; }

MMRESULT WINAPI timeEndPeriod(UINT milliseconds) { return milliseconds ? TIMERR_NOERROR : TIMERR_NOCANDO; }

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (!frequency) return FALSE;
    frequency->QuadPart = COUNTER_FREQUENCY;
    return TRUE;
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (!count) return FALSE;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    count->QuadPart = LONGLONG(now.tv_sec) * COUNTER_FREQUENCY + now.tv_nsec / (1000000000 / COUNTER_FREQUENCY);
    return TRUE;
}

void WINAPI Sleep(DWORD milliseconds) {
    timespec duration{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000};
    while (nanosleep(&duration, &duration) == -1 && errno == EINTR) {}
}

}   // extern "C"
