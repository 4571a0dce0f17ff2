// Timers: intervals hold within loose bounds, a killed or replaced timer stops,
// and a program that is late sees one WM_TIMER, not a backlog.
#include <gtest/gtest.h>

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
    HWND window = nullptr;
};

TEST_F(TimerTest, TenMillisecondTimerTicksAboutAHundredTimesASecond) {
    SetTimer(window, 1, 10, nullptr);
    PumpFor(1000);
    EXPECT_GE(Ticks(1), 30);
    EXPECT_LE(Ticks(1), 110);
}

TEST_F(TimerTest, HalfSecondTimerFiresNotBeforeItsTime) {
    SetTimer(window, 2, 500, nullptr);
    PumpFor(300);
    EXPECT_EQ(Ticks(2), 0);
    EXPECT_TRUE(PumpUntil([&] { return Ticks(2) > 0; }, 1200));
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
    SetTimer(window, 1, 500, nullptr);
    PumpFor(300);
    EXPECT_EQ(Ticks(1), 0);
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

TEST_F(TimerTest, IntervalsBelowTenMillisecondsBecomeTen) {
    SetTimer(window, 1, 1, nullptr);
    PumpFor(500);
    EXPECT_LE(Ticks(1), 55);
    EXPECT_GE(Ticks(1), 10);
}

}  // namespace
