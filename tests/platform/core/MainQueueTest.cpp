#include "platform/core/MainQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace platform;

TEST(MainQueue, ThrowingTaskDoesNotLoseTheResultsBehindIt)
{
    while (pendingMainTasks() > 0)
        drainMainQueue();
    // Results from workers are handed over once; one task that throws must not drop the others.
    std::string log;
    postToMain([&] { log += "a"; });
    postToMain([] { throw std::runtime_error("boom"); });
    postToMain([&] { log += "b"; });
    postToMain([&] { log += "c"; });
    EXPECT_THROW(drainMainQueue(), std::runtime_error);
    EXPECT_EQ(log, "a");
    postToMain([&] { log += "d"; });
    EXPECT_EQ(drainMainQueue(), 3);
    EXPECT_EQ(log, "abcd");
    EXPECT_EQ(pendingMainTasks(), 0);
}
