#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace utils {

// The date-time text of statistics events: ISO 8601 local time to the second with its UTC offset,
// "2026-03-29T03:30:00+02:00". The offset makes the text name one instant, so an hour that the
// clocks go through twice in autumn still reads back to the time it was written at.
class LocalDateTime {
public:
    // The instant (ms since 1970-01-01 00:00 UTC; the part below a second is dropped) in the
    // process's local time zone.
    static std::string format(std::int64_t epochMs);
    // The current time (platform::systemTimeMs, virtual in tests), formatted.
    static std::string now();
    // Back to ms since the epoch. Also takes "Z" for UTC and an offset without its colon. Anything
    // else, an impossible date included, gives nothing.
    static std::optional<std::int64_t> parse(std::string_view text);
};

} // namespace utils
