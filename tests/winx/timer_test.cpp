// Timers: intervals hold within bounds a loaded machine keeps, yet tight enough
// that a timer running at twice its interval fails; a killed or replaced timer
// stops, and a program that is late sees one WM_TIMER, not a backlog.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "winx_test_support.h"

#include <ctime>

namespace {

using namespace winxtest;

class TimerTest : public testing::Test {
protected:
    void SetUp() override {
        received.clear();
        paintValidates = true;
        window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    }
    void TearDown() override { DestroyWindow(window); }
    int Ticks(UINT_PTR id) {
        int count = 0;
        for (const Received& r : received)
            if (r.window == window && r.message == WM_TIMER && r.wParam == id) ++count;
        return count;
    }
    // The message times of the timer's ticks while the loop runs for
    // `milliseconds`, or until `enough` ticks have come.
    std::vector<DWORD> TickTimes(UINT_PTR id, int milliseconds, size_t enough = SIZE_MAX) {
        std::vector<DWORD> times;
        DWORD start = GetTickCount();
        // A thread timer wakes the loop so that the deadline is looked at.
        UINT_PTR wake = SetTimer(nullptr, 0, 10, nullptr);
        MSG msg;
        while (times.size() < enough && int(GetTickCount() - start) < milliseconds &&
               GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == id) times.push_back(msg.time);
            DispatchMessageA(&msg);
        }
        KillTimer(nullptr, wake);
        return times;
    }
    // Milliseconds from `start` to the timer's first tick, or -1 when none comes
    // within 1.5 s.
    int FirstTickAfter(DWORD start, UINT_PTR id) {
        std::vector<DWORD> times = TickTimes(id, 1500, 1);
        return times.empty() ? -1 : int(times[0] - start);
    }
    HWND window = nullptr;
};

int ShortestGap(const std::vector<DWORD>& times) {
    int shortest = INT_MAX;
    for (size_t i = 1; i < times.size(); ++i) shortest = std::min(shortest, int(times[i] - times[i - 1]));
    return shortest;
}

// A timer never ticks before its interval has passed since its last tick, and a
// loaded machine delays only some of the ticks: the shortest gap between two
// ticks stays near the interval however busy the machine is, where a timer
// running at twice its interval has no gap below 20 ms. Intervals below 10 ms
// become 10: a faster timer would tick more than a hundred-odd times.
TEST_F(TimerTest, TicksFollowTheInterval) {
    for (UINT interval : {10u, 1u}) {
        SetTimer(window, 1, interval, nullptr);
        std::vector<DWORD> times = TickTimes(1, 1000);
        KillTimer(window, 1);
        EXPECT_GE(times.size(), 40u) << interval << " ms: ticks in a second";
        EXPECT_LE(times.size(), 110u) << interval << " ms: ticks in a second";
        EXPECT_LE(ShortestGap(times), 15) << interval << " ms: the shortest gap between two ticks";
    }
}

TEST_F(TimerTest, HalfSecondTimerFiresOnItsTime) {
    DWORD start = GetTickCount();
    SetTimer(window, 2, 500, nullptr);
    int first = FirstTickAfter(start, 2);
    EXPECT_GE(first, 500) << "the first tick came early";
    // Twice the interval would make it 1000 ms; a loaded machine was seen to add
    // nearly 200 ms.
    EXPECT_LE(first, 850) << "the first tick came late (-1: not at all)";
}

TEST_F(TimerTest, KilledTimerFiresNoMore) {
    SetTimer(window, 1, 10, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Ticks(1) >= 3; }));
    EXPECT_TRUE(KillTimer(window, 1));
    PumpFor(50);
    int ticks = Ticks(1);
    PumpFor(200);
    EXPECT_EQ(Ticks(1), ticks);
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(TimerTest, SettingTheSameIdAgainReplacesTheInterval) {
    SetTimer(window, 1, 10, nullptr);
    DWORD start = GetTickCount();
    SetTimer(window, 1, 500, nullptr);
    int first = FirstTickAfter(start, 1);
    EXPECT_GE(first, 500) << "the old 10 ms interval still ticks";
    EXPECT_LE(first, 850) << "the new interval came late (-1: not at all)";
}

int threadTicks = 0;
void CALLBACK CountThreadTick(HWND, UINT, UINT_PTR, DWORD) { ++threadTicks; }

TEST_F(TimerTest, SettingAThreadTimerAgainReplacesIt) {
    threadTicks = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 10, CountThreadTick);
    EXPECT_EQ(SetTimer(nullptr, id, 500, CountThreadTick), id) << "the same timer keeps its identifier";
    PumpFor(300);
    EXPECT_EQ(threadTicks, 0) << "no timer of 10 ms is left";
    EXPECT_TRUE(KillTimer(nullptr, id));
}

double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

TEST_F(TimerTest, WaitingForOneWindowDoesNotSpinOnAnotherWindowsTimer) {
    HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200);
    SetTimer(other, 1, 10, nullptr);
    SetTimer(window, 2, 400, nullptr);
    Sleep(30);   // the other window's timer is due and stays due: nobody takes it
    DWORD start = GetTickCount();
    double cpuStart = CpuSeconds();
    MSG msg;
    ASSERT_GT(GetMessageA(&msg, window, 0, 0), 0);
    double cpu = CpuSeconds() - cpuStart;
    double waited = (GetTickCount() - start) / 1000.0;
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.wParam, WPARAM(2));
    EXPECT_LT(cpu, waited / 4) << "the wait took " << cpu << " s of CPU in " << waited << " s";
    DestroyWindow(other);
}

TEST_F(TimerTest, LateProgramGetsOneTimerMessage) {
    SetTimer(window, 1, 10, nullptr);
    Sleep(200);   // twenty intervals pass without the loop running
    MSG msg;
    int timers = 0;
    while (PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE)) ++timers;
    EXPECT_EQ(timers, 1);
}

}   // namespace
