// The message queue: posted and input messages, WM_QUIT, WM_PAINT and WM_TIMER
// manufactured from window and timer state, in Windows' order of retrieval.
#include "internal.h"

#include "gdi/bitmap.h"
#include "wide.h"

#include <algorithm>
#include <ctime>

namespace winx {

// Hands the program one message at a time and delivers it to the window procedure. GetMessageA and
// PeekMessageA let ProcessXEvents run, then TakeMessage tries posted messages, the quit flag,
// input, pending paints and due timers in that order; GetMessageA waits only when all of them have
// nothing. Quit, paint and timer messages are made on the spot from flags and deadlines in the
// shared state, so a paint is offered until BeginPaint or ValidateRect clears its flag.
// TranslateMessage belongs between fetching and dispatching, since it puts the character at the
// front of the queue. Deadlines use the monotonic clock, so changing the system date does not
// disturb timers.
uint64_t NowMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000;
}

namespace {

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = DWORD(NowMs());
    msg.pt = state.user.pointer;
    return msg;
}

}   // namespace

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A move that waits behind another move of the same window replaces it: a slow
    // program sees only the latest pointer position, but every button transition.
    if ((message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) && !state.input.empty()) {
        MSG& last = state.input.back();
        if (last.message == message && last.hwnd == window) {
            last = MakeMessage(window, message, wParam, lParam);
            NoteInputReceived(last);
            return;
        }
    }
    state.input.push_back(MakeMessage(window, message, wParam, lParam));
    NoteInputReceived(state.input.back());
}

namespace {

// The update region's bounding box and whether there is any, after a change.
void UpdateBounds(WindowRecord* window) {
    window->updatePending = !window->updateRegion.Empty();
    window->update = window->updateRegion.Bounds();
    if (!window->updatePending) window->erasePending = false;
}

}   // namespace

void InvalidateArea(WindowRecord* window, const Area& area, bool erase) {
    if (!window->visible) return;
    Area inside = CombineRegions(area, RectRegion(0, 0, window->clientWidth, window->clientHeight), RGN_AND);
    if (inside.Empty()) return;
    window->updateRegion = CombineRegions(window->updateRegion, inside, RGN_OR);
    UpdateBounds(window);
    window->erasePending = window->erasePending || erase;
}

void ValidateArea(WindowRecord* window, const Area* area) {
    // What is left of the region stays to be painted, erased if it was to be.
    if (area)
        window->updateRegion = CombineRegions(window->updateRegion, *area, RGN_DIFF);
    else
        window->updateRegion = Area{};
    UpdateBounds(window);
}

void InvalidateWhole(WindowRecord* window, bool erase) {
    if (!window->visible) return;
    window->updateRegion = RectRegion(0, 0, window->clientWidth, window->clientHeight);
    UpdateBounds(window);
    window->erasePending = window->erasePending || erase;
}

void EraseNow(WindowRecord* window) {
    if (!window->visible || !window->erasePending) return;
    HWND hwnd = window->handle;
    window->erasePending = false;
    // The DC is clipped to the update region, as BeginPaint's is.
    HDC dc = GetDC(hwnd);
    std::vector<RECT> region = window->updateRegion.Rectangles();
    SetPaintClip(dc, &region);
    window->erasedWithClassBrush = false;
    bool erased = SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) != 0;
    SetPaintClip(dc, nullptr);
    ReleaseDC(hwnd, dc);
    if ((window = LookUpWindow(hwnd))) window->eraseLeftToPaint = !erased;
}

void KillWindowTimers(HWND window) {
    std::erase_if(state.timers, [&](const TimerRecord& timer) { return timer.window == window; });
}

// WM_QUIT from PostQuitMessage is a flag and not an entry here, so it survives the loss of a
// window.
void DropWindowMessages(HWND window) {
    std::erase_if(state.posted, [&](const MSG& msg) { return msg.hwnd == window; });
    std::erase_if(state.input, [&](const MSG& msg) { return msg.hwnd == window; });
}

namespace {

bool Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
    if (filter && !IsSelfOrDescendant(filter, msg.hwnd)) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

bool TakeFrom(std::deque<MSG>& queue, MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!Matches(*it, filter, filterMin, filterMax)) continue;
        *msg = *it;
        if (remove) queue.erase(it);
        return true;
    }
    return false;
}

// A press on a child tells its parent, and so on up to the top-level window,
// unless a window on the way has WS_EX_NOPARENTNOTIFY; each hears the point in
// its own client coordinates. The parents hear of it before the child does.
void NotifyParentsOfPress(const MSG& press) {
    POINT at{short(LOWORD(press.lParam)), short(HIWORD(press.lParam))};
    ClientToScreen(press.hwnd, &at);
    for (WindowRecord* child = LookUpWindow(press.hwnd); child && child->parent;) {
        if (child->exStyle & WS_EX_NOPARENTNOTIFY) return;
        HWND parent = child->parent;
        POINT inParent = at;
        ScreenToClient(parent, &inParent);
        SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(press.message, 0), MAKELPARAM(inParent.x, inParent.y));
        child = LookUpWindow(parent);
    }
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

// Keys go to the window that has the focus when the program takes them, as on
// Windows: a key that moves the focus sends the keys after it elsewhere.
bool TakeInput(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    for (auto it = state.input.begin(); it != state.input.end();) {
        if (IsKeyMessage(it->message)) {
            HWND target = LookUpWindow(state.focus) ? state.focus : state.active;
            if (!LookUpWindow(target) || !IsEnabledForInput(target)) {
                it = state.input.erase(it);
                continue;
            }
            it->hwnd = target;
        }
        if (!Matches(*it, filter, filterMin, filterMax)) {
            ++it;
            continue;
        }
        *msg = *it;
        if (remove && !IsKeyMessage(msg->message)) {
            // A mouse message: its window is asked what part the pointer is on now.
            MSG taken = *msg;
            state.input.erase(it);
            if (!PrepareMouseMessage(&taken)) return TakeInput(msg, filter, filterMin, filterMax, remove);
            *msg = taken;
            if (msg->message == WM_LBUTTONDOWN || msg->message == WM_MBUTTONDOWN || msg->message == WM_RBUTTONDOWN) {
                NotifyParentsOfPress(*msg);
                return true;
            }
            NoteInputTaken(*msg);
            return true;
        }
        if (remove) {
            // As on Windows, the key state a program asks for is the one of the key
            // messages it has taken so far, not of keys typed ahead of them.
            if (IsKeyMessage(msg->message))
                state.keyDownAsTaken[HIWORD(msg->lParam) & (0xFF | KF_EXTENDED)] = !(HIWORD(msg->lParam) & KF_UP);
            NoteInputTaken(*msg);
            state.input.erase(it);
        }
        return true;
    }
    return false;
}

bool TakePaint(MSG* msg, HWND filter, UINT filterMin, UINT filterMax) {
    for (WindowRecord& window : state.windows) {
        if (!window.used || !window.updatePending || window.destroying) continue;
        if (!IsWindowVisible(window.handle)) continue;
        WindowRecord* top = LookUpWindow(TopLevelOf(window.handle));
        if (top && top->minimized) continue;
        MSG candidate = MakeMessage(window.handle, WM_PAINT, 0, 0);
        if (!Matches(candidate, filter, filterMin, filterMax)) continue;
        *msg = candidate;
        return true;
    }
    return false;
}

bool TakeTimer(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    uint64_t now = NowMs();
    TimerRecord* chosen = nullptr;
    for (TimerRecord& timer : state.timers) {
        if (timer.due > now) continue;
        MSG candidate = MakeMessage(timer.window, WM_TIMER, timer.id, LPARAM(timer.proc));
        if (!Matches(candidate, filter, filterMin, filterMax)) continue;
        if (!chosen || timer.due < chosen->due) chosen = &timer;
    }
    if (!chosen) return false;
    *msg = MakeMessage(chosen->window, WM_TIMER, chosen->id, LPARAM(chosen->proc));
    // However late the program is, one WM_TIMER stands for all the ticks it missed.
    if (remove) chosen->due = now + chosen->interval;
    return true;
}

bool TakeMessage(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    if (TakeFrom(state.posted, msg, filter, filterMin, filterMax, remove)) return true;
    if (state.quitPending && state.posted.empty()) {
        *msg = MakeMessage(nullptr, WM_QUIT, WPARAM(state.quitCode), 0);
        if (remove) state.quitPending = false;
        return true;
    }
    if (TakeInput(msg, filter, filterMin, filterMax, remove)) return true;
    if (TakePaint(msg, filter, filterMin, filterMax)) return true;
    return TakeTimer(msg, filter, filterMin, filterMax, remove);
}

// Milliseconds until the next timer the filter lets through is due, or -1 when
// there is none: a due timer of another window must not make the wait spin.
int NextTimerTimeout(HWND filter = nullptr, UINT filterMin = 0, UINT filterMax = 0) {
    uint64_t now = NowMs();
    uint64_t next = UINT64_MAX;
    for (const TimerRecord& timer : state.timers)
        if (Matches(MakeMessage(timer.window, WM_TIMER, timer.id, 0), filter, filterMin, filterMax))
            next = std::min(next, timer.due);
    if (next == UINT64_MAX) return -1;
    return next <= now ? 0 : int(std::min<uint64_t>(next - now, 0x7FFFFFFF));
}

// How long the queue may wait for X: until the next timer, or the next look at the screen saver.
int WaitTimeout(HWND filter = nullptr, UINT filterMin = 0, UINT filterMax = 0) {
    int timer = NextTimerTimeout(filter, filterMin, filterMax), saver = ScreenSaverLookIn();
    int wait = timer < 0 ? saver : saver < 0 ? timer : std::min(timer, saver);
    // And no longer than winx's own timers allow.
    int own = OwnTimersIn();
    return own < 0 ? wait : wait < 0 ? own : std::min(wait, own);
}

}   // namespace

// The queue holds character messages as code points: the A forms give the 1252 byte.
BOOL GetMessageInForm(LPMSG message, HWND window, UINT filterMin, UINT filterMax, bool wide) {
    if (!message || (window && !LookUpWindow(window))) return -1;
    // What GDI drew into DIB sections shows in their bits once the program asks for messages.
    SyncAllDibs();
    for (;;) {
        ProcessXEvents();
        WatchScreenSaver();
        RunOwnTimers();
        if (TakeMessage(message, window, filterMin, filterMax, true)) {
            NoteMessageTaken(*message);
            if (!wide && IsCharacterMessage(message->message)) message->wParam = AnsiCharacterOf(message->wParam);
            return message->message != WM_QUIT;
        }
        WaitForXEvents(WaitTimeout(window, filterMin, filterMax));
    }
}

BOOL PeekMessageInForm(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove, bool wide) {
    if (!message) return FALSE;
    SyncAllDibs();
    ProcessXEvents();
    WatchScreenSaver();
    RunOwnTimers();
    if (!TakeMessage(message, window, filterMin, filterMax, (remove & PM_REMOVE) != 0)) return FALSE;
    NoteMessageTaken(*message);
    if (!wide && IsCharacterMessage(message->message)) message->wParam = AnsiCharacterOf(message->wParam);
    return TRUE;
}

BOOL PostMessageInForm(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wide) {
    if (window && !LookUpWindow(window)) return FALSE;
    if (CarriesTextPointer(message)) {   // as on Windows: such a message is only sent
        SetLastError(ERROR_MESSAGE_SYNC_ONLY);
        return FALSE;
    }
    if (!wide && IsCharacterMessage(message)) wParam = WideCharacterOf(wParam);
    state.posted.push_back(MakeMessage(window, message, wParam, lParam));
    return TRUE;
}

}   // namespace winx

using namespace winx;

extern "C" {

BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
    return GetMessageInForm(message, window, filterMin, filterMax, false);
}

BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    return PeekMessageInForm(message, window, filterMin, filterMax, remove, false);
}

BOOL WINAPI WaitMessage(void) {
    MSG msg;
    while (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) WaitForXEvents(WaitTimeout());
    return TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* message) {
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
    for (auto it = state.keyChars.begin(); it != state.keyChars.end(); ++it) {
        if (it->time != message->time || it->lParam != message->lParam) continue;
        bool sys = message->message == WM_SYSKEYDOWN;
        UINT charMessage = it->dead ? (sys ? WM_SYSDEADCHAR : WM_DEADCHAR) : (sys ? WM_SYSCHAR : WM_CHAR);
        // The characters come next, in order, before anything else that is waiting;
        // the queue holds them as code points (GetMessageA gives the 1252 byte).
        for (size_t i = it->characters.size(); i-- > 0;) {
            bool last = i + 1 == it->characters.size();
            unsigned code = last && it->beyond ? it->beyond : Windows1252ToUnicode((unsigned char)it->characters[i]);
            state.posted.push_front(MakeMessage(message->hwnd, charMessage, WPARAM(code), message->lParam));
        }
        state.keyChars.erase(it);
        return TRUE;
    }
    return FALSE;
}

LRESULT WINAPI DispatchMessageA(const MSG* message) {
    if (!message) return 0;
    // A timer with a procedure goes straight to it and bypasses the window procedure.
    if (message->message == WM_TIMER && message->lParam) {
        TIMERPROC proc = reinterpret_cast<TIMERPROC>(message->lParam);
        // Only a timer that still exists runs its procedure.
        for (const TimerRecord& timer : state.timers)
            if (timer.window == message->hwnd && timer.id == message->wParam && timer.proc == proc) {
                // The procedure may set or kill timers and so invalidate the loop's position;
                // returning straight after it is required.
                proc(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
                return 0;
            }
        return 0;
    }
    // The window may have been destroyed between fetching and dispatching. Messages posted without
    // a window also end here, so a program must handle those in its own loop.
    if (!LookUpWindow(message->hwnd)) return 0;
    return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageInForm(window, message, wParam, lParam, false);
}

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendInForm(window, message, wParam, lParam, false);
}

// Only sets a flag, so messages posted earlier are still delivered first. A second call replaces
// the exit code. RunModalLoop uses this to raise WM_QUIT again for the outer loop.
void WINAPI PostQuitMessage(int exitCode) {
    state.quitPending = true;
    state.quitCode = exitCode;
}

// ---- Painting ----------------------------------------------------------------------
BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (!window) {
        for (WindowRecord& record : state.windows)
            if (record.used && !record.parent && &record != &state.windows[0]) InvalidateWhole(&record, erase);
        return TRUE;
    }
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    if (!rect) {
        InvalidateWhole(record, erase);
        return TRUE;
    }
    // An upside-down rectangle is empty here, unlike a region's.
    if (rect->left < rect->right && rect->top < rect->bottom) InvalidateArea(record, RectRegion(*rect), erase);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND window, const RECT* rect) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    if (rect) {
        Area area = rect->left < rect->right && rect->top < rect->bottom ? RectRegion(*rect) : Area{};
        ValidateArea(record, &area);
    } else {
        ValidateArea(record, nullptr);
    }
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND window, LPRECT rect, BOOL erase) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    // Asked to, the background is erased now, and BeginPaint erases it no more.
    if (erase && record->updatePending) EraseNow(record);
    if (!(record = LookUpWindow(window))) return FALSE;
    if (rect) *rect = record->updatePending ? record->update : RECT{0, 0, 0, 0};
    return record->updatePending;
}

HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || !paint) return nullptr;
    CaretPaintStarts(window);
    *paint = PAINTSTRUCT{};
    HDC dc = GetDC(window);
    paint->hdc = dc;
    paint->rcPaint = record->updatePending ? record->update : RECT{0, 0, 0, 0};
    bool erase = record->erasePending;
    paint->fErase = record->eraseLeftToPaint;
    // Until EndPaint the DC draws only into what was to be painted.
    std::vector<RECT> painted = record->updateRegion.Rectangles();
    SetPaintClip(dc, &painted);
    ValidateArea(record, nullptr);
    record->eraseLeftToPaint = false;
    if (erase) paint->fErase = SendMessageA(window, WM_ERASEBKGND, WPARAM(dc), 0) == 0;
    return dc;
}

BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint) {
    CaretPaintEnds(window);
    if (!LookUpWindow(window)) return FALSE;
    if (paint) {
        SetPaintClip(paint->hdc, nullptr);
        ReleaseDC(window, paint->hdc);
    }
    return TRUE;
}

// Sends WM_PAINT directly, so the window paints before this returns, ahead of input already
// waiting.
BOOL WINAPI UpdateWindow(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return FALSE;
    if (record->updatePending && IsWindowVisible(window)) SendMessageA(window, WM_PAINT, 0, 0);
    return TRUE;
}

// ---- Timers ----------------------------------------------------------------------------
UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC timerProc) {
    if (window && !LookUpWindow(window)) return 0;
    // The lower limit is 10 ms, so an elapse of 0 does not make a timer that is due all the time.
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (!window) {
        // A timer without a window gets an identifier of its own, unless the one
        // given names such a timer already: that one is replaced.
        bool existing = std::any_of(state.timers.begin(), state.timers.end(),
                                    [&](const TimerRecord& timer) { return !timer.window && timer.id == id; });
        // Asking for 7 when no windowless timer 7 exists gives a fresh number, so the program must
        // keep the returned id.
        if (!id || !existing) id = ++state.lastThreadTimerId;
    }
    TimerRecord timer{window, id, elapse, NowMs() + elapse, timerProc};
    // Window and id together identify a timer. Setting it again replaces it in place and starts
    // its interval afresh.
    for (TimerRecord& existing : state.timers)
        if (existing.window == window && existing.id == id) {
            existing = timer;
            // A window's timer may have id 0, but a return value of 0 means failure, so 1 is
            // reported instead.
            return id ? id : 1;
        }
    state.timers.push_back(timer);
    return id ? id : 1;
}

// A WM_TIMER fetched before this call no longer runs its procedure, since DispatchMessageA checks
// the list.
BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
    size_t before = state.timers.size();
    std::erase_if(state.timers, [&](const TimerRecord& timer) { return timer.window == window && timer.id == id; });
    return state.timers.size() != before;
}

}   // extern "C"
