#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

// A repeating timer driven by the main loop. Every start waits a full delay; a timer ticks at most
// once per loop turn and the next tick is due one delay after the turn of the last, so missed ticks
// are never caught up. Ties fire in start order. repeatCount 0 means forever.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0)
    {
        return std::make_shared<Timer>(delayMs, repeatCount);
    }

    double delay() const { return _delay; }
    // A new delay applies from the next start or tick.
    void setDelay(double ms);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }
    int currentCount() const { return _currentCount; }
    bool running() const { return _running; }

    void start(); // no-op while running
    void stop();  // keeps the count
    void reset(); // stops and zeroes the count

    // Called by the scheduler.
    std::int64_t dueAt() const { return _dueAt; }
    std::uint64_t startOrder() const { return _startOrder; }
    void fire(std::int64_t now);

private:
    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    std::int64_t _dueAt = 0;
    std::uint64_t _startOrder = 0;
};

} // namespace platform
