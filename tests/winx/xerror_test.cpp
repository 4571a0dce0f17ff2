// X error traps nest: an error is told to the innermost open trap only, and
// what is trapped is never logged.
#include <gtest/gtest.h>

#include "internal.h"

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

}  // namespace
