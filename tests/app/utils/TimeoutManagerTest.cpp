/*
 * Checks when TimeoutManager ticks, using a runtime whose clock moves only as far as the tests
 * advance it. The fixture listens for EV_TIMER and stores the time of each tick, and tests compare
 * these with the time at which they started, resumed or restarted the manager. The rule behind
 * most cases is that a wait is never resumed part way: each new start takes the full delay.
 */
#include "app/utils/TimeoutManager.h"

#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using app::TimeoutManager;

namespace {

// One loop turn per 10 ms; every delay and wait here is a multiple of it, so ticks land exactly.
class TimeoutManagerTest : public ::testing::Test {
protected:
    TimeoutManagerTest() : runtime(1280, 800, 100)
    {
        tickConnection = manager->addEventListener(TimeoutManager::EV_TIMER, [this](platform::Event& e) {
            EXPECT_TRUE(e.bubbles());
            ticks.push_back(runtime.now());
        });
    }

    platform::TestRuntime runtime;
    std::shared_ptr<TimeoutManager> manager = std::make_shared<TimeoutManager>(18000);
    std::vector<std::int64_t> ticks;
    platform::Connection tickConnection;
};

} // namespace

TEST_F(TimeoutManagerTest, RepeatsAFullDelayAfterStart)
{
    auto t0 = runtime.now();
    manager->start();
    // Three whole delays, 54000 ms; the third tick falls exactly on the end of the wait and must
    // still be counted.
    runtime.advance(18000 * 3);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0] - t0, 18000);
    EXPECT_EQ(ticks[1] - t0, 36000);
    EXPECT_EQ(ticks[2] - t0, 54000);
}

TEST_F(TimeoutManagerTest, UnpauseAndRestartWaitAFullDelay)
{
    manager->start();
    runtime.advance(10000);
    manager->pause();
    runtime.advance(30000);
    EXPECT_TRUE(ticks.empty());
    // 10 s were waited before the pause. If that time were kept, the tick would come after 8 s and
    // the difference below would be 8000.
    auto resumedAt = runtime.now();
    manager->unpause();
    runtime.advance(18000);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0] - resumedAt, 18000) << "the 10 s already waited are forgotten";

    // Stops 1 s short of the next tick, so a restart that did nothing would tick 1000 ms later,
    // not 18000.
    runtime.advance(17000);
    auto restartedAt = runtime.now();
    manager->restartTimer();
    runtime.advance(18000);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1] - restartedAt, 18000);
}

TEST_F(TimeoutManagerTest, StopEndAndNewDelay)
{
    manager->start();
    manager->stop();
    runtime.advance(40000);
    EXPECT_TRUE(ticks.empty());

    manager->start();
    manager->end();
    runtime.advance(40000);
    EXPECT_TRUE(ticks.empty());

    // A new delay gives a stopped timer; the old one never ticks again.
    manager->start();
    manager->setDelay(1000);
    // Longer than both the old delay of 18 s and the new one of 1 s, so a timer left running with
    // either would show up.
    runtime.advance(20000);
    EXPECT_TRUE(ticks.empty());
    auto t0 = runtime.now();
    manager->start();
    runtime.advance(1000);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0] - t0, 1000);
}

TEST_F(TimeoutManagerTest, DestroyStopsTicksAndLaterUseIsTheCallersError)
{
    manager->start();
    manager->destroy();
    runtime.advance(40000);
    EXPECT_TRUE(ticks.empty());
    // destroy() is final: every later call tried here throws, a second destroy() included.
    EXPECT_THROW(manager->start(), std::logic_error);
    EXPECT_THROW(manager->destroy(), std::logic_error);
}

TEST_F(TimeoutManagerTest, ListenerMayDestroyTheManagerOnATick)
{
    // Drops the fixture's reference in the middle of the event. 40 s would have room for two ticks
    // at 18 s and 36 s, so a single one shows that the timer ended with the manager.
    auto c = manager->addEventListener(TimeoutManager::EV_TIMER, [this](platform::Event&) {
        manager->destroy();
        manager.reset();
    });
    manager->start();
    runtime.advance(40000);
    EXPECT_EQ(ticks.size(), 1u);
}
