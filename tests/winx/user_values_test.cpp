// The user32 calls that need no window: MulDiv's rounding and overflow,
// rectangles, registered messages, system parameters, PlaySound and WinHelp.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Each row is checked against the exact quotient. -5 * 3 / 2 is -7.5 and gives -8, and 7 * -3 / -2
// is 10.5 and gives 11. 0x7FFFFFFF * 2 / 2 succeeds because only the final result has to fit in 32
// bits, not the product.
TEST(UserValues, MulDivRoundsHalfAwayFromZeroAndSaysMinusOneOnOverflow) {
    struct Case {
        // A result of -1 is ambiguous: it is the rounded value of -1 * 1 / 2, but also the answer
        // to a zero denominator or an overflow.
        int number, numerator, denominator, result;
    };
    // As Windows answers them (Wine's prefix gives the same).
    const Case cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {2, 3, -4, -2},
        {-5, 3, 2, -8},
        {7, -3, -2, 11},
        {10, 1, 3, 3},
        {11, 1, 3, 4},
        {5, 0, 0, -1},
        {0x7FFFFFFF, 2, 1, -1},
        {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
        {-0x7FFFFFFF - 1, 1, 1, -0x7FFFFFFF - 1},
        {-0x7FFFFFFF - 1, -1, 1, -1},
        {100000, 100000, 100, 100000000},
        {12, 96, 72, 16},
        {0, 5, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(UserValues, RectanglesAsUser32ComputesThem) {
    RECT a, b, out;
    SetRect(&a, 0, 0, 10, 10);
    SetRect(&b, 5, 5, 15, 15);
    EXPECT_TRUE(IntersectRect(&out, &a, &b));
    // The cast binds the temporary to a const reference, so that its address can be taken for the
    // call.
    EXPECT_TRUE(EqualRect(&out, &(const RECT&)RECT{5, 5, 10, 10}));
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    EXPECT_TRUE(EqualRect(&out, &(const RECT&)RECT{0, 0, 15, 15}));
    SetRect(&b, 20, 20, 30, 30);
    // The rectangles no longer meet, so the result is FALSE and the output is emptied, not left as
    // it was.
    EXPECT_FALSE(IntersectRect(&out, &a, &b));
    EXPECT_TRUE(IsRectEmpty(&out));
    // Subtracting leaves a rectangle only where a whole side is covered.
    SetRect(&b, 5, -1, 12, 11);
    // b spans the full height of a and covers it from x = 5 to the right edge, which leaves 0 to
    // 5.
    EXPECT_TRUE(SubtractRect(&out, &a, &b));
    EXPECT_TRUE(EqualRect(&out, &(const RECT&)RECT{0, 0, 5, 10}));
    SetRect(&b, 2, 2, 4, 4);
    // A hole in the middle would not leave a rectangle, so a comes back whole.
    EXPECT_TRUE(SubtractRect(&out, &a, &b));
    EXPECT_TRUE(EqualRect(&out, &a));
    // Widens by 2 on each side and shrinks by 3 at top and bottom: 0, 0, 10, 10 becomes -2, 3, 12,
    // 7.
    InflateRect(&a, 2, -3);
    EXPECT_TRUE(EqualRect(&a, &(const RECT&)RECT{-2, 3, 12, 7}));
    EXPECT_TRUE(PtInRect(&a, POINT{-2, 3}));
    EXPECT_FALSE(PtInRect(&a, POINT{12, 3}));   // right and bottom lie outside
    SetRectEmpty(&a);
    EXPECT_TRUE(IsRectEmpty(&a));
    CopyRect(&a, &b);
    EXPECT_TRUE(EqualRect(&a, &b));
}

TEST(UserValues, RegisteredMessagesShareANumberPerNameWithoutRegardToCase) {
    UINT first = RegisterWindowMessageA("WinxTestMessage");
    // Registered messages have the range 0xC000 to 0xFFFF, apart from the fixed message numbers.
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageA("WINXTESTMESSAGE"), first);
    EXPECT_EQ(RegisterWindowMessageW(L"winxtestmessage"), first);
    EXPECT_NE(RegisterWindowMessageA("WinxOtherMessage"), first);
    SetLastError(0);
    // Zero is the failure value here, so an empty name gets no number.
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(UserValues, SystemParametersAndWhatHasNothingToDo) {
    UINT lines = 0;
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);
    int mouse[3] = {};
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0));
    EXPECT_EQ(mouse[0], 6);
    EXPECT_EQ(mouse[1], 10);
    EXPECT_EQ(mouse[2], 1);
    int speed = 0;
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
    EXPECT_EQ(speed, 31);
    SetLastError(0);
    // An unknown action must fail with its own error code.
    EXPECT_FALSE(SystemParametersInfoA(0x9999, 0, &speed, 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_SPI_VALUE));
    EXPECT_FALSE(PlaySoundA("SystemAsterisk", nullptr, SND_ALIAS | SND_ASYNC));
    EXPECT_FALSE(PlaySoundW(L"kx.wav", nullptr, SND_FILENAME));
    // A null name asks to stop what is playing, which succeeds even when nothing is; the calls
    // that name a sound report FALSE.
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
    EXPECT_FALSE(sndPlaySoundA("kx.wav", SND_ASYNC));
    EXPECT_FALSE(WinHelpA(nullptr, "kx.hlp", HELP_CONTENTS, 0));
}

}   // namespace
