/*
 * Drives timers and deferred calls on a virtual clock, so a delay passes only when a test moves
 * the time and no test sleeps. Advancing the clock fires nothing by itself: due calls run inside a
 * scheduler turn, so the tests pair the two. Listeners and calls write to counters and logs in the
 * test body by reference, and the connections are kept in locals. The last test stands apart, as
 * it needs a process of its own whose exit it can watch.
 */
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {
// Scheduler and clock are static state shared by the tests. The scheduler is reset on both sides
// of a test because its calls hold references to that test's locals.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Scheduler::reset();
        Clock::useVirtual(0);
    }
    void TearDown() override { Scheduler::reset(); }
    // One loop turn every 10 ms.
    void runFor(int ms)
    {
        // Rounds up to whole turns: 90 gives nine, at 10 to 90, and 45 would give five. Zero gives
        // none.
        for (int t = 0; t < ms; t += 10) {
            // Time moves first, so a call due exactly at the new time runs in this turn.
            Clock::advance(10);
            Scheduler::runTurn();
        }
    }
};
} // namespace

TEST_F(TimeTest, EveryStartWaitsAFullDelay)
{
    auto t = Timer::create(100);
    int ticks = 0;
    Connection c = t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t->start();
    runFor(90);
    EXPECT_EQ(ticks, 0);
    t->stop();
    t->start(); // at 90: due at 190, not at 100
    // Runs from 90 to 150, past 100, where the first start would have ticked had stop() left it
    // scheduled.
    runFor(60);
    EXPECT_EQ(ticks, 0);
    runFor(40);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeTest, StallGivesOneTickNotThree)
{
    auto t = Timer::create(30);
    int ticks = 0;
    Connection c = t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t->start();
    // Jumps over the due times 30, 60 and 90 at once.
    Clock::advance(100);
    Scheduler::runTurn();
    EXPECT_EQ(ticks, 1);
    // The next delay counts from the late tick: 100 + 30 = 130. A timer keeping its first rhythm
    // would tick at 120 and fail here at 129.
    Clock::advance(29);
    Scheduler::runTurn();
    EXPECT_EQ(ticks, 1);
    Clock::advance(1);
    Scheduler::runTurn();
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimeTest, RepeatCountResetAndComplete)
{
    auto t = Timer::create(10, 2);
    std::string log;
    Connection a = t->addEventListener(TimerEvent::TIMER, [&](Event&) { log += "t"; });
    Connection b = t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log += "C"; });
    t->start();
    // The ticks come at 10 and 20, with completion right after the second; the eight turns left
    // must add nothing.
    runFor(100);
    EXPECT_EQ(log, "ttC");
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 2);
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
}

TEST_F(TimeTest, TiesFireInStartOrder)
{
    auto a = Timer::create(50, 1);
    auto b = Timer::create(50, 1);
    std::string log;
    Connection ca = a->addEventListener(TimerEvent::TIMER, [&](Event&) { log += "a"; });
    Connection cb = b->addEventListener(TimerEvent::TIMER, [&](Event&) { log += "b"; });
    // Started against the order of creation, so the log tells the two orders apart.
    b->start();
    a->start();
    runFor(50);
    EXPECT_EQ(log, "ba");
}

TEST_F(TimeTest, TimerDestroyedByAnEarlierHandlerDoesNotFire)
{
    auto a = Timer::create(10, 1);
    auto b = Timer::create(10, 1);
    int bTicks = 0;
    // Drops the last owner of b while b is due in this same turn.
    Connection ca = a->addEventListener(TimerEvent::TIMER, [&](Event&) { b.reset(); });
    Connection cb = b->addEventListener(TimerEvent::TIMER, [&](Event&) { ++bTicks; });
    a->start();
    b->start();
    runFor(10);
    EXPECT_EQ(bTicks, 0);
}

TEST_F(TimeTest, CallLaterRunsOnTheNextTurnNotInsideTheCurrentOne)
{
    std::string log;
    callLater([&] {
        log += "1";
        callLater([&] { log += "2"; });
    });
    EXPECT_EQ(log, "");
    Scheduler::runTurn();
    EXPECT_EQ(log, "1");
    Scheduler::runTurn();
    EXPECT_EQ(log, "12");
}

TEST_F(TimeTest, CancelledOrOrphanedCallsNeverRun)
{
    int runs = 0;
    {
        // The connection dies at the closing brace, and that cancels the call.
        Connection c = callAfter(20, [&] { ++runs; });
    }
    auto owner = std::make_shared<int>(0);
    callLater(owner, [&] { ++runs; });
    callAfter(owner, 20, [&] { ++runs; });
    owner.reset();
    runFor(50);
    EXPECT_EQ(runs, 0);

    Connection kept = callAfter(20, [&] { ++runs; });
    runFor(10);
    EXPECT_EQ(runs, 0);
    runFor(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeTest, ThrowingCallDoesNotTakeTheRestOfItsTurnWithIt)
{
    // The loop reports what a call throws and runs on; the calls after it still run, once.
    std::string log;
    callLater([&] { log += "a"; });
    callLater([&] { throw std::runtime_error("boom"); });
    callLater([&] { log += "b"; });
    Connection later = callAfter(0, [&] { log += "c"; });
    // The exception leaves runTurn after "a", with the two later calls still queued for the next
    // turn.
    EXPECT_THROW(Scheduler::runTurn(), std::runtime_error);
    EXPECT_EQ(log, "a");
    Scheduler::runTurn();
    EXPECT_EQ(log, "abc");
    Scheduler::runTurn();
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(Scheduler::nextDue(), -1);
}

TEST_F(TimeTest, DelaysTooLongForTheClockWaitRatherThanFireAtOnce)
{
    // A delay past what the millisecond clock holds must not wrap round to "already due".
    int runs = 0;
    // A signed 64-bit count ends near 9.2e18, so even the smallest of these does not fit.
    for (double ms : {1e19, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(ms);
        auto t = Timer::create(ms);
        Connection c = t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++runs; });
        t->start();
        Connection later = callAfter(ms, [&] { ++runs; });
        runFor(100);
        EXPECT_EQ(runs, 0);
    }
}

namespace {

// Process-wide state made before the scheduler's own, as the statistics' state is when it is the
// first to be asked for: the exit tears it down after the scheduler's.
struct EarlyHolder {
    std::shared_ptr<Timer> timer;
    Connection call;
};

// Static objects are destroyed in reverse order of construction, so the first call must come
// before anything touches the scheduler.
EarlyHolder& earlyHolder()
{
    static EarlyHolder holder;
    return holder;
}

} // namespace

// A plain TEST, because the fixture's SetUp would touch the scheduler before the holder exists.
TEST(TimerExitTest, AnExitLetsStateMadeBeforeTheSchedulersLeaveItCleanly)
{
    // This style runs the test binary afresh for the child, which therefore inherits no scheduler
    // state from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto& holder = earlyHolder();
            holder.timer = Timer::create(30000);
            holder.timer->start();
            holder.call = callAfter(30000, [] {});
            // The sanitizers end a process with another code when the teardown touches freed state.
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
