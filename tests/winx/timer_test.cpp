// Timers: intervals hold within loose bounds, a killed or replaced timer stops,
// and a program that is late sees one WM_TIMER, not a backlog.
#include <gtest/gtest.h>

#include "winx_test_support.h"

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
