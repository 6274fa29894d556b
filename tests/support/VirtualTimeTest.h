#pragma once

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <gtest/gtest.h>

namespace testing_support {

// A fixture on the virtual clock from 0 with a clean scheduler; the real clock is back afterwards.
class VirtualTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Scheduler::reset();
        platform::Clock::useVirtual(0);
    }
    void TearDown() override
    {
        platform::Scheduler::reset();
        platform::Clock::useReal();
    }
    // Loop turns of 1 ms for the given time.
    static void run(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            platform::Clock::advance(1);
            platform::Scheduler::runTurn();
        }
    }
};

} // namespace testing_support
