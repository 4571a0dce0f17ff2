// winx's own timers: the caret's blink, the repeat of a scroll bar arrow held
// down, the mouse's hover. They run between messages, from GetMessageA and
// PeekMessageA, and the queue waits no longer than until the next is due; the
// program never sees them.
#include "internal.h"

#include <algorithm>

namespace winx {

void SetOwnTimer(int id, UINT interval, std::function<void()> run) {
    KillOwnTimer(id);
    state.ownTimers.push_back(OwnTimer{id, interval, NowMs() + interval, std::move(run)});
}

void KillOwnTimer(int id) {
    std::erase_if(state.ownTimers, [&](const OwnTimer& timer) { return timer.id == id; });
}

void RunOwnTimers() {
    uint64_t now = NowMs();
    // A timer's run may set or kill timers: each due one runs from a copy, once.
    std::vector<int> due;
    for (const OwnTimer& timer : state.ownTimers)
        if (timer.due <= now) due.push_back(timer.id);
    for (int id : due) {
        auto it = std::find_if(state.ownTimers.begin(), state.ownTimers.end(),
                               [&](const OwnTimer& timer) { return timer.id == id; });
        if (it == state.ownTimers.end() || it->due > now) continue;
        it->due = now + it->interval;
        std::function<void()> run = it->run;
        run();
    }
}

int OwnTimersIn() {
    if (state.ownTimers.empty()) return -1;
    uint64_t next = UINT64_MAX, now = NowMs();
    for (const OwnTimer& timer : state.ownTimers) next = std::min(next, timer.due);
    return next <= now ? 0 : int(std::min<uint64_t>(next - now, 0x7FFFFFFF));
}

}   // namespace winx
