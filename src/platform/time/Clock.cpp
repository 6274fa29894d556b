/*
 * Lets the program run on real time or on a hand-driven time: both readers consult one shared
 * state on each call, so a switch takes effect at the next read.
 */
#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

namespace {
constexpr std::int64_t defaultVirtualEpoch = 1767225600000; // 2026-01-01T00:00:00Z
struct ClockState {
    // Taken when state() first runs, so real elapsed time counts from the first use of the clock.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool isVirtual = false;
    std::int64_t virtualMs = 0;
    std::int64_t virtualEpoch = defaultVirtualEpoch;
};
ClockState& state()
{
    static ClockState s;
    return s;
}
} // namespace

std::int64_t getTimer()
{
    auto& s = state();
    if (s.isVirtual)
        return s.virtualMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.start).count();
}

std::int64_t systemTimeMs()
{
    auto& s = state();
    // With the default epoch, 1500 virtual ms read as 2026-01-01T00:00:01.5Z.
    if (s.isVirtual)
        return s.virtualEpoch + s.virtualMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Clock::useVirtual(std::int64_t startMs)
{
    state().isVirtual = true;
    state().virtualMs = startMs;
    state().virtualEpoch = defaultVirtualEpoch;
}

void Clock::useReal()
{
    state().isVirtual = false;
}

bool Clock::isVirtual()
{
    return state().isVirtual;
}

void Clock::advance(std::int64_t ms)
{
    // Zero and negative steps are ignored; moving virtual time back takes setVirtualTime() or
    // useVirtual().
    if (state().isVirtual && ms > 0)
        state().virtualMs += ms;
}

void Clock::setVirtualTime(std::int64_t ms)
{
    state().virtualMs = ms;
}

void Clock::setVirtualEpoch(std::int64_t systemMsAtZero)
{
    state().virtualEpoch = systemMsAtZero;
}

} // namespace platform
