#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the process started (monotonic). Under the virtual clock (tests, headless runs)
// time moves only when advanced.
std::int64_t getTimer();

// Milliseconds since 1970-01-01 00:00 UTC. Under the virtual clock it is a fixed date plus the
// virtual time, so tests see the same dates on every run.
std::int64_t systemTimeMs();

class Clock {
public:
    // Also puts the virtual date back to its default.
    static void useVirtual(std::int64_t startMs = 0);
    static void useReal();
    static bool isVirtual();
    // Moves the virtual clock forward; ignored under the real clock.
    static void advance(std::int64_t ms);
    static void setVirtualTime(std::int64_t ms);
    // The date systemTimeMs() gives under the virtual clock when the virtual time is 0
    // (by default 2026-01-01 00:00 UTC).
    static void setVirtualEpoch(std::int64_t systemMsAtZero);
};

} // namespace platform
