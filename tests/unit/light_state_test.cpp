// The light cycle and the move switch.
#include <gtest/gtest.h>

#include <string>

#include "viewers/lights.h"

namespace {

// Exercises two small global states, the light selection and the move mode, by calling their step
// functions and looking up the text each state selects. Both values count from one, so the tests
// subtract one before indexing the tables. Each test sets its global first and therefore does not
// depend on what ran before it.
TEST(LightCycle, SixClicksCycleThroughTheCombinationsBackToAllThree) {
    const struct {
        const char* text;
        bool on0, on1, on2;
    } expected[] = {
        {"Lichter 0 + 1", true, true, false},  {"Lichter 0 + 2", true, false, true},
        {"Lichtquelle 0", true, false, false}, {"Lichtquelle 1", false, true, false},
        {"Lichtquelle 2", false, false, true}, {"Lichter 0+1+2", true, true, true},
    };
    lightSelection = 1;
    EXPECT_STREQ(LIGHT_COMBINATIONS[0].text, "Lichter 0+1+2");
    for (int click = 0; click < 6; ++click) {
        SCOPED_TRACE("click " + std::to_string(click + 1));
        AdvanceLightSelection();
        ASSERT_GE(lightSelection, 1);
        ASSERT_LE(lightSelection, 6);
        // The two assertions above end the test before a selection outside 1 to 6 could index past
        // the table.
        const LightCombination& now = LIGHT_COMBINATIONS[lightSelection - 1];
        EXPECT_STREQ(now.text, expected[click].text);
        EXPECT_EQ(bool(now.on[0]), expected[click].on0);
        EXPECT_EQ(bool(now.on[1]), expected[click].on1);
        EXPECT_EQ(bool(now.on[2]), expected[click].on2);
    }
    EXPECT_EQ(lightSelection, 1);
}

TEST(MoveSwitch, NamesWhatTheMouseMovesAndSwitchesBack) {
    MoveMode = MovePart;
    EXPECT_STREQ(MOVE_BUTTON_TEXTS[MoveMode - 1], "Bewege Teil ");
    SwitchMoveMode();
    EXPECT_EQ(MoveMode, MoveLight);
    EXPECT_STREQ(MOVE_BUTTON_TEXTS[MoveMode - 1], "Bewege Licht");
    SwitchMoveMode();
    EXPECT_EQ(MoveMode, MovePart);
    EXPECT_STREQ(MOVE_BUTTON_TEXTS[MoveMode - 1], "Bewege Teil ");
}

}   // namespace
