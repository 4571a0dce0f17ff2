// X error traps nest: an error is told to the innermost open trap only, and
// what is trapped is never logged.
#include <gtest/gtest.h>

#include "internal.h"

#include <algorithm>
#include <string>

namespace {

using namespace winx;

// A request that fails: mapping a window that does not exist.
void FailingRequest() { XMapWindow(state.display, ::Window(0x7FFFFFF)); }

TEST(XErrorTest, TrapsNestAndEachTellsItsOwnError) {
    testing::internal::CaptureStderr();
    TrapXErrors();
    TrapXErrors();
    FailingRequest();
    EXPECT_EQ(UntrapXErrors(), BadWindow) << "the inner trap saw the error";
    EXPECT_EQ(UntrapXErrors(), 0) << "the outer trap did not";

    TrapXErrors();
    TrapXErrors();
    EXPECT_EQ(UntrapXErrors(), 0);
    FailingRequest();
    EXPECT_EQ(UntrapXErrors(), BadWindow) << "once the inner trap is closed, the outer one sees it";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "trapped errors are not logged";
}

// A program drawing on into a window that is gone repeats one error every frame.
TEST(XErrorTest, AnErrorIsToldOnceForEachResource) {
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
        XMapWindow(state.display, ::Window(0x7FFFFF0));
        XSync(state.display, False);
    }
    XMapWindow(state.display, ::Window(0x7FFFFF1));
    XSync(state.display, False);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
    EXPECT_NE(told.find("resource 0x7fffff0"), std::string::npos) << told;
    EXPECT_NE(told.find("resource 0x7fffff1"), std::string::npos) << told;
}

}   // namespace
