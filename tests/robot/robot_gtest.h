// GoogleTest glue for end-to-end tests: a fixture that saves what the robot
// last captured when the test fails, so a person can look at it.
#pragma once

#include <gtest/gtest.h>

#include "robot.h"

namespace robot {

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { clearLastCapture(); }

    void TearDown() override {
        if (!HasFailure() || lastCapture().width == 0) return;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".png";
        for (char& c : name)
            if (c == '/') c = '_';
        std::string path = outputFile(name);
        if (savePng(lastCapture(), path))
            std::cerr << "last capture saved to " << path << "\n";
        else
            std::cerr << "could not save the last capture to " << path << "\n";
    }
};

}   // namespace robot
