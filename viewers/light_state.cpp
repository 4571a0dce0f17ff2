// The light cycle and the move switch as state: no window or GL calls, so the
// rules can be checked on their own.
#include "viewers/lights.h"

int lightSelection = 1;
int MoveMode = MovePart;
PartPoseRecord partPose;

// The two-light texts have blanks around "+", the three-light text has none.
const LightCombination LIGHT_COMBINATIONS[6] = {
    {"Lichter 0+1+2", {TRUE, TRUE, TRUE}},   {"Lichter 0 + 1", {TRUE, TRUE, FALSE}},
    {"Lichter 0 + 2", {TRUE, FALSE, TRUE}},  {"Lichtquelle 0", {TRUE, FALSE, FALSE}},
    {"Lichtquelle 1", {FALSE, TRUE, FALSE}}, {"Lichtquelle 2", {FALSE, FALSE, TRUE}},
};

const char* const MOVE_BUTTON_TEXTS[2] = {"Bewege Teil ", "Bewege Licht"};

void AdvanceLightSelection() { lightSelection = lightSelection % 6 + 1; }

void SwitchMoveMode() { MoveMode = MoveMode == MovePart ? MoveLight : MovePart; }
