// The queue's questions and thread messages, registered messages,
// system parameters, beeps, help and MulDiv.
#include "internal.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace winx {

namespace {

// Registered names take numbers from this range in order, which leaves room for 0x4000 = 16384
// names, the last one getting 0xFFFF.
const UINT FIRST_REGISTERED_MESSAGE = 0xC000;
const UINT LAST_REGISTERED_MESSAGE = 0xFFFF;

// What the queue holds now, as QS_ flags.
DWORD QueueKinds() {
    // Worked out afresh from the queues, windows and timers at each call, so there is no flag to
    // keep in step. New X events are not fetched here: callers run ProcessXEvents first, or input
    // still waiting at the X server would be missed.
    DWORD kinds = 0;
    if (!state.posted.empty()) kinds |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    for (const MSG& msg : state.input) {
        // Input that is neither a key nor a mouse move counts as a button, the wheel included.
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
            kinds |= QS_KEY;
        else if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)
            kinds |= QS_MOUSEMOVE;
        else
            kinds |= QS_MOUSEBUTTON;
    }
    // The `used` test skips free slots of the window table, whose other fields mean nothing.
    for (const WindowRecord& window : state.windows)
        if (window.used && window.updatePending) kinds |= QS_PAINT;
    uint64_t now = NowMs();
    for (const TimerRecord& timer : state.timers)
        if (timer.due <= now) kinds |= QS_TIMER;
    // A pending quit is held apart from the posted messages, so it needs its own test; otherwise a
    // wait for posted messages would not see it.
    if (state.quitPending) kinds |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    return kinds;
}

// The same name gives the same number for as long as the list keeps its order, which is why names
// are only appended here. The first name gets 0xC000, the third 0xC002.
UINT RegisterName(const std::string& name) {
    if (name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string upper = name;
    // Folding the case makes "MyMsg" and "MYMSG" one message. The cast matters because toupper is
    // undefined for negative char values other than EOF.
    for (char& c : upper) c = char(toupper((unsigned char)c));
    std::vector<std::string>& names = state.user.messageNames;
    auto at = std::find(names.begin(), names.end(), upper);
    if (at != names.end()) return FIRST_REGISTERED_MESSAGE + UINT(at - names.begin());
    // With 16384 names in the list the sum is 0x10000, beyond the range, and a new name is
    // refused. Names already known were answered above and still work.
    if (FIRST_REGISTERED_MESSAGE + names.size() > LAST_REGISTERED_MESSAGE) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    names.push_back(upper);
    return FIRST_REGISTERED_MESSAGE + UINT(names.size() - 1);
}

// The values Windows' default settings give, as Wine's prefix reports them.
struct Parameter {
    UINT action;
    int value;
};
const Parameter INT_PARAMETERS[] = {
    {SPI_GETBEEP, TRUE},
    {SPI_GETBORDER, 1},
    {SPI_GETKEYBOARDSPEED, 31},
    {SPI_ICONHORIZONTALSPACING, 75},
    {SPI_GETSCREENSAVETIMEOUT, 300},
    {SPI_GETSCREENSAVEACTIVE, TRUE},
    {SPI_GETKEYBOARDDELAY, 1},
    {SPI_ICONVERTICALSPACING, 75},
    {SPI_GETICONTITLEWRAP, TRUE},
    {SPI_GETMENUDROPALIGNMENT, FALSE},
    {SPI_GETFASTTASKSWITCH, TRUE},
    {SPI_GETDRAGFULLWINDOWS, FALSE},
    {SPI_GETSHOWSOUNDS, FALSE},
    {SPI_GETKEYBOARDPREF, TRUE},
    {SPI_GETSCREENREADER, FALSE},
    {SPI_GETFONTSMOOTHING, TRUE},
    {SPI_GETLOWPOWERACTIVE, FALSE},
    {SPI_GETPOWEROFFACTIVE, FALSE},
    {SPI_GETMOUSETRAILS, 0},
    {SPI_GETSNAPTODEFBUTTON, FALSE},
    {SPI_GETMOUSEHOVERWIDTH, 4},
    {SPI_GETMOUSEHOVERHEIGHT, 4},
    {SPI_GETMOUSEHOVERTIME, 400},
    {SPI_GETWHEELSCROLLLINES, 3},
    {SPI_GETMENUSHOWDELAY, 400},
    {SPI_GETMOUSESPEED, 10},
    {SPI_GETSCREENSAVERRUNNING, FALSE},
    {SPI_GETWHEELSCROLLCHARS, 3},
    {SPI_GETMENUANIMATION, FALSE},
    {SPI_GETCARETWIDTH, 1},
};

// One body for the A and W records; `describe` fills a font of the matching type.
template <typename Metrics, typename Font>
BOOL NonClientMetrics(Metrics* metrics, BOOL (*describe)(Font*)) {
    // The record of Windows before Vista lacks the padded border's width.
    UINT older = UINT(sizeof(Metrics) - sizeof(int));
    // cbSize is the caller's statement of how much memory it has, so only the two known sizes are
    // accepted before anything is written.
    if (!metrics || (metrics->cbSize != sizeof(Metrics) && metrics->cbSize != older)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UINT size = metrics->cbSize;
    // Clears only as many bytes as the caller declared and leaves cbSize itself alone.
    memset(reinterpret_cast<char*>(metrics) + sizeof(UINT), 0, size - sizeof(UINT));
    metrics->iBorderWidth = GetSystemMetrics(SM_CXBORDER);
    metrics->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    metrics->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    // SM_CYCAPTION and SM_CYMENU count the line below the caption and the bar.
    metrics->iCaptionHeight = GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    metrics->iCaptionWidth = metrics->iCaptionHeight;
    metrics->iSmCaptionWidth = metrics->iSmCaptionHeight = 15;   // winx draws no small captions: Wine's
    metrics->iMenuHeight = GetSystemMetrics(SM_CYMENU) - GetSystemMetrics(SM_CYBORDER);
    metrics->iMenuWidth = metrics->iMenuHeight;
    if (!describe(&metrics->lfMessageFont)) return FALSE;
    // All fonts start as copies of the message font. The bold weight has to be set after this
    // line, or the copy would undo it.
    metrics->lfStatusFont = metrics->lfMenuFont = metrics->lfSmCaptionFont = metrics->lfCaptionFont =
        metrics->lfMessageFont;
    metrics->lfCaptionFont.lfWeight = FW_BOLD;
    // The field lies beyond the end of the shorter record, so writing it there would overrun the
    // caller's memory.
    if (size == sizeof(Metrics)) metrics->iPaddedBorderWidth = GetSystemMetrics(SM_CXPADDEDBORDER);
    return TRUE;
}

// GetObject returns the number of bytes it stored; anything but a full LOGFONT counts as failure.
BOOL GuiFontA(LOGFONTA* font) {
    return GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof *font, font) == int(sizeof *font);
}

BOOL GuiFontW(LOGFONTW* font) {
    return GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof *font, font) == int(sizeof *font);
}

// Answers the queries that need no A or W form. A null `out` gives FALSE without a last error,
// while an action not found in the table sets ERROR_INVALID_SPI_VALUE.
BOOL Parameters(UINT action, PVOID out) {
    if (action == SPI_GETWORKAREA) {
        // The whole screen: winx keeps no panels' space free.
        if (!out) return FALSE;
        int width, height;
        ScreenSize(&width, &height);
        *static_cast<RECT*>(out) = RECT{0, 0, width, height};
        return TRUE;
    }
    if (action == SPI_GETMOUSE) {
        if (!out) return FALSE;
        int* values = static_cast<int*>(out);   // the two thresholds and the acceleration
        values[0] = 6;
        values[1] = 10;
        values[2] = 1;
        return TRUE;
    }
    for (const Parameter& parameter : INT_PARAMETERS) {
        if (parameter.action != action) continue;
        if (!out) return FALSE;
        *static_cast<int*>(out) = parameter.value;
        return TRUE;
    }
    SetLastError(ERROR_INVALID_SPI_VALUE);
    return FALSE;
}

}   // namespace

void NoteMessageTaken(const MSG& message) {
    state.user.messageTime = message.time;
    state.user.messagePos = message.pt;
}

}   // namespace winx

using namespace winx;

extern "C" {

// Only the calling thread's own queue can be reached. The message is posted with a null window, so
// it belongs to the thread and not to a window.
BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    if (threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostMessageA(nullptr, message, wParam, lParam);
}

BOOL WINAPI PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    if (threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostMessageW(nullptr, message, wParam, lParam);
}

DWORD WINAPI GetMessagePos(void) {
    // Each coordinate is cut to a signed 16-bit half, x low and y high: (-5, 100) becomes
    // 0x0064FFFB. Callers must read the halves as signed to get -5 back.
    return DWORD(MAKELONG(WORD(short(state.user.messagePos.x)), WORD(short(state.user.messagePos.y))));
}

LONG WINAPI GetMessageTime(void) { return LONG(state.user.messageTime); }

DWORD WINAPI GetQueueStatus(UINT flags) {
    ProcessXEvents();
    DWORD now = QueueKinds();
    // The low word of the answer holds kinds that were absent at the last call, the high word all
    // that are there now. If painting was seen before and a timer has come due since, the low word
    // has QS_TIMER alone and the high word both.
    DWORD fresh = now & ~state.user.queueSeen;
    state.user.queueSeen = now;
    return MAKELONG(WORD(fresh & flags), WORD(now & flags));
}

BOOL WINAPI GetInputState(void) {
    ProcessXEvents();
    return (QueueKinds() & (QS_KEY | QS_MOUSEBUTTON)) != 0;
}

BOOL WINAPI InSendMessage(void) { return FALSE; }

BOOL WINAPI ReplyMessage(LRESULT) { return FALSE; }

// Checks the handle itself because the result of SendMessage is dropped, so a bad window could not
// be told from it. The window procedure has finished by the time this returns.
BOOL WINAPI SendNotifyMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!LookUpWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SendMessageA(window, message, wParam, lParam);
    return TRUE;
}

BOOL WINAPI SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!LookUpWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SendMessageW(window, message, wParam, lParam);
    return TRUE;
}

DWORD WINAPI MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE*, DWORD milliseconds, DWORD wakeMask, DWORD) {
    if (count > 0) {
        // winx has no objects to wait for.
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    // An absolute end time, so passes through the loop do not lengthen the wait. INFINITE becomes
    // the largest value, which the clock does not reach.
    uint64_t end = milliseconds == INFINITE ? UINT64_MAX : NowMs() + milliseconds;
    for (;;) {
        ProcessXEvents();
        // Tested before the time, so a wait of 0 ms still reports what is already in the queue.
        if (QueueKinds() & wakeMask) return WAIT_OBJECT_0 + count;
        uint64_t now = NowMs();
        if (now >= end) return WAIT_TIMEOUT;
        // Until X has something, the next timer is due, or the time is over.
        uint64_t next = end;
        // Timers bound the sleep because a timer coming due sends no X event that would end it.
        for (const TimerRecord& timer : state.timers) next = std::min(next, std::max(timer.due, now));
        uint64_t wait = next - now;
        // -1 waits without a limit. A wait too long for an int is cut to INT_MAX, and the loop
        // then works out the rest.
        WaitForXEvents(next == UINT64_MAX ? -1 : int(std::min<uint64_t>(wait, INT_MAX)));
    }
}

// The wait-all flag is dropped: it would matter only with handles, and a call with handles fails
// in the Ex form.
DWORD WINAPI MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL, DWORD milliseconds, DWORD wakeMask) {
    return MsgWaitForMultipleObjectsEx(count, handles, milliseconds, wakeMask, 0);
}

UINT WINAPI RegisterWindowMessageA(LPCSTR name) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterName(name);
}

UINT WINAPI RegisterWindowMessageW(LPCWSTR name) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Goes through the narrow form, so a name registered by an A call and the same name from a W
    // call share one number.
    return RegisterName(AnsiOf(name));
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT, PVOID pvParam, UINT) {
    if (action == SPI_GETNONCLIENTMETRICS) return NonClientMetrics(static_cast<NONCLIENTMETRICSA*>(pvParam), GuiFontA);
    if (action == SPI_GETICONTITLELOGFONT) return pvParam && GuiFontA(static_cast<LOGFONTA*>(pvParam));
    return Parameters(action, pvParam);
}

BOOL WINAPI SystemParametersInfoW(UINT action, UINT, PVOID pvParam, UINT) {
    if (action == SPI_GETNONCLIENTMETRICS) return NonClientMetrics(static_cast<NONCLIENTMETRICSW*>(pvParam), GuiFontW);
    if (action == SPI_GETICONTITLELOGFONT) return pvParam && GuiFontW(static_cast<LOGFONTW*>(pvParam));
    return Parameters(action, pvParam);
}

BOOL WINAPI MessageBeep(UINT) {
    RingBell();
    return TRUE;
}

BOOL WINAPI Beep(DWORD, DWORD duration) {
    // Windows plays the tone for its whole duration before it returns.
    RingBell();
    // Holds the calling thread, so it handles no messages until the time is over.
    Sleep(duration);
    return TRUE;
}

int WINAPI MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // The product of two ints is at most 2^62 in size, so it fits in 64 bits along with the half
    // divisor added later.
    long long product = (long long)number * numerator;
    long long divisor = denominator;
    // Moves the sign to the product, so the rounding below looks at one sign only: 10 * 1 / -4
    // becomes -10 / 4, then (-10 - 2) / 4 = -3.
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Half a divisor away from zero before the division rounds to the nearest.
    long long result = (product >= 0 ? product + divisor / 2 : product - divisor / 2) / divisor;
    // A result outside int gives -1, as a zero denominator does; callers cannot tell either from a
    // true result of -1.
    if (result > INT_MAX || result < INT_MIN) return -1;
    return int(result);
}

BOOL WINAPI WinHelpA(HWND, LPCSTR, UINT, ULONG_PTR) { return FALSE; }

BOOL WINAPI WinHelpW(HWND, LPCWSTR, UINT, ULONG_PTR) { return FALSE; }

}   // extern "C"
