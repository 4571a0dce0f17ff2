// The wall clock as SYSTEMTIME and FILETIME, and the conversions between them:
// the proleptic Gregorian calendar from 1601, the local zone from TZ.
#include "../internal.h"

#include <ctime>

namespace winx {

namespace {

// Times travel through here as one unsigned 64-bit count of 100-nanosecond ticks since 1 January
// 1601, the value a FILETIME holds in two halves. The exported functions get such a count from the
// clock or from their argument, then split it into halves or break it into calendar fields. The
// calendar arithmetic itself counts days from 1970, so the two epochs meet through the constants
// below. A local time is the same count with the zone's offset added, which lets one breakdown
// serve both UTC and local time.
const uint64_t TICKS_PER_SECOND = 10000000;
// The span of DAYS_1601_TO_1970 in ticks: 134774 * 86400 * 10,000,000. The two constants must
// agree.
const uint64_t TICKS_1601_TO_1970 = 116444736000000000ULL;
const int64_t DAYS_1601_TO_1970 = 134774;

// Days since 1 January 1970 of a civil date, and back (Howard Hinnant's algorithms).
int64_t DaysOfDate(int64_t year, unsigned month, unsigned day) {
    // Years run from March here, so January and February count to the year before and a leap day
    // comes last in its year.
    year -= month <= 2;
    // Division truncates towards zero; taking off 399 first rounds negative years down, so -1
    // falls in era -1.
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    unsigned yearOfEra = unsigned(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 January 1970 is year 1969 here: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(dayOfEra) - 719468;
}

void DateOfDays(int64_t days, int64_t* year, unsigned* month, unsigned* day) {
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    unsigned dayOfEra = unsigned(days - era * 146097);
    // Takes the leap days out before dividing by 365. The last term holds the era's final day,
    // 146096, in year 399 instead of 400.
    unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month from March again: day 306 gives 1532 / 153 = 10, which is January and so belongs to
    // the next civil year.
    unsigned mp = (5 * dayOfYear + 2) / 153;
    *day = dayOfYear - (153 * mp + 2) / 5 + 1;
    *month = mp < 10 ? mp + 3 : mp - 9;
    *year = int64_t(yearOfEra) + era * 400 + (*month <= 2);
}

bool LeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
unsigned DaysInMonth(unsigned year, unsigned month) {
    static const unsigned days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

// Widened before the shift, because shifting a 32-bit value by 32 is undefined.
uint64_t TicksOf(const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

FILETIME FileTimeOfTicks(uint64_t ticks) { return FILETIME{DWORD(ticks), DWORD(ticks >> 32)}; }

uint64_t NowTicks() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return uint64_t(now.tv_sec) * TICKS_PER_SECOND + uint64_t(now.tv_nsec) / 100 + TICKS_1601_TO_1970;
}

// The local zone's offset from UTC now, in seconds (east positive).
int64_t ZoneOffsetNow() {
    // The offset of this moment, summer time included, whatever date the caller is converting.
    time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

void SystemTimeOfTicks(uint64_t ticks, SYSTEMTIME* out) {
    uint64_t seconds = ticks / TICKS_PER_SECOND;
    int64_t days = int64_t(seconds / 86400) - DAYS_1601_TO_1970;
    unsigned secondOfDay = unsigned(seconds % 86400);
    int64_t year;
    unsigned month, day;
    DateOfDays(days, &year, &month, &day);
    out->wYear = WORD(year);
    out->wMonth = WORD(month);
    out->wDay = WORD(day);
    // 1 January 1601 was a Monday.
    out->wDayOfWeek = WORD((seconds / 86400 + 1) % 7);
    out->wHour = WORD(secondOfDay / 3600);
    out->wMinute = WORD(secondOfDay / 60 % 60);
    out->wSecond = WORD(secondOfDay % 60);
    // 10000 ticks make a millisecond; the finer part is dropped.
    out->wMilliseconds = WORD(ticks / 10000 % 1000);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

void WINAPI GetSystemTimeAsFileTime(LPFILETIME time) {
    if (time) *time = FileTimeOfTicks(NowTicks());
}

void WINAPI GetSystemTime(LPSYSTEMTIME time) {
    if (time) SystemTimeOfTicks(NowTicks(), time);
}

void WINAPI GetLocalTime(LPSYSTEMTIME time) {
    if (!time) return;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    // A zone west of UTC has a negative offset; cast to unsigned, it wraps and the addition
    // subtracts.
    SystemTimeOfTicks(NowTicks() + uint64_t(local.tm_gmtoff * int64_t(TICKS_PER_SECOND)), time);
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
    if (!fileTime || !systemTime || (fileTime->dwHighDateTime & 0x80000000u)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SystemTimeOfTicks(TicksOf(*fileTime), systemTime);
    return TRUE;
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* time, LPFILETIME fileTime) {
    // The month is tested before DaysInMonth uses it. The day of the week is not looked at.
    if (!time || !fileTime || time->wYear < 1601 || time->wYear > 30827 || time->wMonth < 1 || time->wMonth > 12 ||
        time->wDay < 1 || time->wDay > DaysInMonth(time->wYear, time->wMonth) || time->wHour > 23 ||
        time->wMinute > 59 || time->wSecond > 59 || time->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t days = DaysOfDate(time->wYear, time->wMonth, time->wDay) + DAYS_1601_TO_1970;
    uint64_t seconds = uint64_t(days) * 86400 + time->wHour * 3600u + time->wMinute * 60u + time->wSecond;
    *fileTime = FileTimeOfTicks(seconds * TICKS_PER_SECOND + time->wMilliseconds * 10000ULL);
    return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime) {
    if (!fileTime || !localFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *localFileTime = FileTimeOfTicks(TicksOf(*fileTime) + uint64_t(ZoneOffsetNow() * int64_t(TICKS_PER_SECOND)));
    return TRUE;
}

// Undoes FileTimeToLocalFileTime as long as the zone's offset has not changed between the two
// calls.
BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime) {
    if (!fileTime || !localFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *fileTime = FileTimeOfTicks(TicksOf(*localFileTime) - uint64_t(ZoneOffsetNow() * int64_t(TICKS_PER_SECOND)));
    return TRUE;
}

LONG WINAPI CompareFileTime(const FILETIME* first, const FILETIME* second) {
    uint64_t a = TicksOf(*first), b = TicksOf(*second);
    return a < b ? -1 : a > b ? 1 : 0;
}

ULONGLONG WINAPI GetTickCount64(void) { return NowMs(); }

}   // extern "C"
