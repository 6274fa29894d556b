#pragma once

#include <ctime>
#include <string>

namespace app {

// The one form of time stamp the statistics use: ISO 8601 local time to the second with its UTC
// offset, "2026-12-29T14:05:09+01:00".
class LocalTimeStamp {
public:
    // Now, on the wall clock.
    static std::string now();
    // A given moment.
    static std::string format(std::time_t when);
};

} // namespace app
