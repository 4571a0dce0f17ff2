// The navigation formulas: scale, shifts and angles from the stored pointer,
// the viewport below the strip, and what an unusable size leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "viewers/navigation.h"

// The programs define these; each test sets the values it needs.
ViewBoxRecord ViewBox;
ViewSettingsRecord ViewSettings;

namespace {

// The order is left, right, bottom, top, then the two depth limits. Shifts are measured in units
// of top, so 64 here leads to the 128 in the pan rows.
const ViewBoxRecord KX7_BOX = {-100, 100, -64, 64, -100, 100};
const ViewSettingsRecord KX7_SETTINGS = {1.0, FALSE};
// The first value multiplies the zoom result: at the right edge 3 becomes 1.5. The second makes
// StoreViewport derive top and bottom from the shape of the drawing area.
const ViewSettingsRecord KX6_SETTINGS = {0.5, TRUE};

// Values before each case, so a case shows which ones it left alone.
const double OLD_SCALE = 7, OLD_SHIFT_X = -5, OLD_SHIFT_Y = 6, OLD_ROTATION_Y = 11, OLD_ROTATION_X = 12;

// Fills the whole record, so nothing carries over from the case before. The height stays 466
// because the cases vary only the width.
void ResetViewState(int mode, double mouseX, double mouseY, int width) {
    ViewState = {mode, mouseX, mouseY, OLD_SCALE, OLD_SHIFT_X, OLD_SHIFT_Y, OLD_ROTATION_Y, OLD_ROTATION_X, width, 466};
}

// Each row gives one pointer position and the complete state expected afterwards. Fields the mode
// does not own are listed with their OLD_ values, so a mode that writes into a neighbour's field
// fails too. Pan follows (x - w/2) * 2 * top / (w/2): x = 0, w = 692 and top = 64 give -128.
// Vertically the sign turns round, and y is still measured from w/2, not from half the height.
TEST(Navigation, ValuesFromThePointerPositionTable) {
    const double third = 1.0 / 3.0;
    const double t = 50.0 * 466 / 692;   // kx6 box top for a 692 x 466 drawing area
    const struct {
        const char* what;
        ViewSettingsRecord settings;
        double top;
        int mode;
        double mouseX, mouseY;
        int width;
        double scale, shiftX, shiftY, rotationY, rotationX;
    } cases[] = {
        {"zoom, left edge", KX7_SETTINGS, 64, MODE_ZOOM, 0, 200, 692, third, OLD_SHIFT_X, OLD_SHIFT_Y, OLD_ROTATION_Y,
         OLD_ROTATION_X},
        {"zoom, middle", KX7_SETTINGS, 64, MODE_ZOOM, 346, 200, 692, 1, OLD_SHIFT_X, OLD_SHIFT_Y, OLD_ROTATION_Y,
         OLD_ROTATION_X},
        {"zoom, right edge", KX7_SETTINGS, 64, MODE_ZOOM, 692, 200, 692, 3, OLD_SHIFT_X, OLD_SHIFT_Y, OLD_ROTATION_Y,
         OLD_ROTATION_X},
        {"zoom, height does not matter", KX7_SETTINGS, 64, MODE_ZOOM, 346, 0, 692, 1, OLD_SHIFT_X, OLD_SHIFT_Y,
         OLD_ROTATION_Y, OLD_ROTATION_X},
        {"zoom, start position 350 in 692", KX7_SETTINGS, 64, MODE_ZOOM, 350, 0, 692,
         350.0 * 350 * 8 / 3 / 692 / 692 + third, OLD_SHIFT_X, OLD_SHIFT_Y, OLD_ROTATION_Y, OLD_ROTATION_X},
        {"zoom, kx6 factor one half", KX6_SETTINGS, t, MODE_ZOOM, 692, 0, 692, 1.5, OLD_SHIFT_X, OLD_SHIFT_Y,
         OLD_ROTATION_Y, OLD_ROTATION_X},
        {"pan, (w/2, w/2) is unshifted", KX7_SETTINGS, 64, MODE_PAN, 346, 346, 692, OLD_SCALE, 0, 0, OLD_ROTATION_Y,
         OLD_ROTATION_X},
        {"pan, left edge", KX7_SETTINGS, 64, MODE_PAN, 0, 346, 692, OLD_SCALE, -128, 0, OLD_ROTATION_Y, OLD_ROTATION_X},
        {"pan, right edge", KX7_SETTINGS, 64, MODE_PAN, 692, 346, 692, OLD_SCALE, 128, 0, OLD_ROTATION_Y,
         OLD_ROTATION_X},
        {"pan, top edge is above the line y = w/2", KX7_SETTINGS, 64, MODE_PAN, 346, 0, 692, OLD_SCALE, 0, 128,
         OLD_ROTATION_Y, OLD_ROTATION_X},
        {"pan, bottom of a 466-pixel area", KX7_SETTINGS, 64, MODE_PAN, 346, 466, 692, OLD_SCALE, 0, -120.0 * 128 / 346,
         OLD_ROTATION_Y, OLD_ROTATION_X},
        {"pan, kx6 box top", KX6_SETTINGS, t, MODE_PAN, 0, 0, 692, OLD_SCALE, -2 * t, 2 * t, OLD_ROTATION_Y,
         OLD_ROTATION_X},
        {"rotate, one degree a pixel, y turns about y", KX7_SETTINGS, 64, MODE_ROTATE, 120, 45, 692, OLD_SCALE,
         OLD_SHIFT_X, OLD_SHIFT_Y, 45, 120},
        {"zero width keeps every value", KX7_SETTINGS, 64, MODE_ZOOM, 300, 300, 0, OLD_SCALE, OLD_SHIFT_X, OLD_SHIFT_Y,
         OLD_ROTATION_Y, OLD_ROTATION_X},
        {"zero width in pan mode too", KX6_SETTINGS, t, MODE_PAN, 300, 300, 0, OLD_SCALE, OLD_SHIFT_X, OLD_SHIFT_Y,
         OLD_ROTATION_Y, OLD_ROTATION_X},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewSettings = c.settings;
        ViewBox = KX7_BOX;
        // Top and bottom replace those of the kx7 box, so the kx6 rows get t, about 33.67, as
        // StoreViewport would have set it for 692 x 566.
        ViewBox.top = c.top, ViewBox.bottom = -c.top;
        ResetViewState(c.mode, c.mouseX, c.mouseY, c.width);
        UpdateNavigation();
        EXPECT_NEAR(ViewState.scale, c.scale, 1e-12);
        EXPECT_NEAR(ViewState.shiftX, c.shiftX, 1e-12);
        EXPECT_NEAR(ViewState.shiftY, c.shiftY, 1e-12);
        // Angles are compared exactly because they are the pointer coordinates themselves, with no
        // arithmetic that could round.
        EXPECT_EQ(ViewState.rotationY, c.rotationY);
        EXPECT_EQ(ViewState.rotationX, c.rotationX);
        // A division by the zero width of the last two rows would show here as infinity or NaN.
        EXPECT_TRUE(std::isfinite(ViewState.scale) && std::isfinite(ViewState.shiftX) &&
                    std::isfinite(ViewState.shiftY));
    }
}

TEST(Navigation, ZoomConstantsAreAppliedInTheirOrder) {
    // Bit for bit: square, times 8/3, divided by w twice, plus 1/3.
    ViewSettings = KX7_SETTINGS;
    ViewBox = KX7_BOX;
    // Neither 517 nor 691 divides evenly into the other, so the steps round, and a different order
    // of the operations can change the last bit.
    ResetViewState(MODE_ZOOM, 517, 0, 691);
    UpdateNavigation();
    double expected = 517.0 * 517.0 * 2.6666666666666665 / 691.0 / 691.0 + 0.3333333333333333;
    EXPECT_EQ(ViewState.scale, expected);
}

// The strip takes 100 rows: 600 becomes 500, 101 leaves one row, and 100 leaves none and is
// refused. Where the box follows the aspect, top is 50 * height / width, as in 50 * 800 / 300 for
// the tall window.
TEST(Navigation, ViewportIsTheClientAreaBelowTheStrip) {
    const struct {
        const char* what;
        ViewSettingsRecord settings;
        int width, height;
        BOOL usable;
        int viewportWidth, viewportHeight;
        double top;
    } cases[] = {
        {"kx7 creation size", KX7_SETTINGS, 700, 600, TRUE, 700, 500, 64},
        {"kx7 client size", KX7_SETTINGS, 692, 566, TRUE, 692, 466, 64},
        {"kx6 creation size", KX6_SETTINGS, 700, 600, TRUE, 700, 500, 50.0 * 500 / 700},
        {"kx6 tall window", KX6_SETTINGS, 300, 900, TRUE, 300, 800, 50.0 * 800 / 300},
        {"one row below the strip", KX6_SETTINGS, 400, 101, TRUE, 400, 1, 50.0 / 400},
        {"minimised: 0 x 0", KX6_SETTINGS, 0, 0, FALSE, 640, 380, 33},
        {"zero width", KX6_SETTINGS, 0, 500, FALSE, 640, 380, 33},
        {"as high as the strip", KX6_SETTINGS, 500, 100, FALSE, 640, 380, 33},
        {"lower than the strip", KX7_SETTINGS, 500, 60, FALSE, 640, 380, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewSettings = c.settings;
        ViewBox = {-50, 50, -33, 33, -100, 100};
        if (!c.settings.boxFollowsAspect) ViewBox = KX7_BOX;
        // These are the sizes the refused rows expect back, so a refused call that stored anything
        // would show.
        ViewState.viewportWidth = 640, ViewState.viewportHeight = 380;
        double oldTop = ViewBox.top;
        EXPECT_EQ(StoreViewport(c.width, c.height), c.usable);
        EXPECT_EQ(ViewState.viewportWidth, c.viewportWidth);
        EXPECT_EQ(ViewState.viewportHeight, c.viewportHeight);
        // For a refused size the comparison is with the top read before the call, so the table's
        // last column counts only for usable rows.
        EXPECT_DOUBLE_EQ(ViewBox.top, c.usable ? c.top : oldTop);
        EXPECT_EQ(ViewBox.bottom, -ViewBox.top);
        // Left never moves: a change of shape is taken up by top and bottom alone.
        EXPECT_EQ(ViewBox.left, c.settings.boxFollowsAspect ? -50 : -100);
    }
}

TEST(Navigation, AfterAnUnusableSizeTheLastViewportGoesOn) {
    // Minimised and restored: the formulas go on with the last usable width.
    ViewSettings = KX7_SETTINGS;
    ViewBox = KX7_BOX;
    // The width starts as zero, which would leave the scale at 7. Only the 692 stored by the first
    // StoreViewport call can give 8/3 + 1/3 = 3 at the right edge.
    ResetViewState(MODE_ZOOM, 692, 0, 0);
    ASSERT_TRUE(StoreViewport(692, 566));
    ASSERT_FALSE(StoreViewport(0, 0));
    UpdateNavigation();
    EXPECT_DOUBLE_EQ(ViewState.scale, 3);
}

}   // namespace
