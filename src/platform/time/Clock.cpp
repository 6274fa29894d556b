#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

namespace {
struct ClockState {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool isVirtual = false;
    std::int64_t virtualMs = 0;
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

void Clock::useVirtual(std::int64_t startMs)
{
    state().isVirtual = true;
    state().virtualMs = startMs;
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
    if (state().isVirtual && ms > 0)
        state().virtualMs += ms;
}

void Clock::setVirtualTime(std::int64_t ms)
{
    state().virtualMs = ms;
}

} // namespace platform
