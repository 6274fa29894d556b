#pragma once

#include "platform/events/Connection.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Timer;

// Deferred calls. callLater runs on the next loop turn, never inside the current one; callAfter
// after a delay. A call whose owner is gone, or whose Connection was released, never runs.
void callLater(std::function<void()> fn);
void callLater(std::weak_ptr<const void> owner, std::function<void()> fn);
[[nodiscard]] Connection callAfter(double ms, std::function<void()> fn);
void callAfter(std::weak_ptr<const void> owner, double ms, std::function<void()> fn);

// The main loop's timer step: deferred calls posted before this turn, then due timers in due order.
class Scheduler {
public:
    // Marks the start of a loop turn, before its platform events and results are delivered: calls
    // posted from here on run on the next turn. A driver that does not call it gets a turn begun by
    // runTurn itself.
    static void beginTurn();
    static void runTurn();
    // Earliest time at which something is due (deferred calls count as now); -1 when nothing waits.
    static std::int64_t nextDue();
    // Drops every pending call and timer registration (between tests).
    static void reset();

    // Used by Timer.
    static void add(Timer* timer);
    static void remove(Timer* timer);
    static std::uint64_t nextStartOrder();
    // A delay in whole milliseconds, rounded up. NaN is no delay; one too long for the clock waits
    // for ever instead of wrapping round to "due now".
    static std::int64_t delayMs(double ms);
};

} // namespace platform
