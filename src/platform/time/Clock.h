#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the process started (monotonic). Under the virtual clock (tests, headless runs)
// time moves only when advanced.
std::int64_t getTimer();

class Clock {
public:
    static void useVirtual(std::int64_t startMs = 0);
    static void useReal();
    static bool isVirtual();
    // Moves the virtual clock forward; ignored under the real clock.
    static void advance(std::int64_t ms);
    static void setVirtualTime(std::int64_t ms);
};

} // namespace platform
