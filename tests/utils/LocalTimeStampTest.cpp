/*
 * Checks that LocalTimeStamp writes a time in seconds as local time with its UTC offset under
 * several zones, and that now() has the same shape. A scoped Zone object switches TZ and restores
 * it when it goes out of scope.
 */
#include "utils/LocalTimeStamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

namespace {

// Runs with a time zone for the life of the object.
struct Zone {
    explicit Zone(const char* tz)
    {
        const char* was = std::getenv("TZ");
        // Copied before setenv, which may invalidate the pointer.
        if (was)
            previous = was;
        hadPrevious = was != nullptr;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~Zone()
    {
        if (hadPrevious)
            setenv("TZ", previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string previous;
    bool hadPrevious = false;
};

TEST(LocalTimeStamp, IsLocalTimeToTheSecondWithItsOffset)
{
    const std::time_t when = 1798549509; // 2026-12-29 13:05:09 UTC
    const std::pair<const char*, const char*> zones[] = {
        {"UTC0", "2026-12-29T13:05:09+00:00"},
        {"CET-1", "2026-12-29T14:05:09+01:00"},
        {"NST+3:30", "2026-12-29T09:35:09-03:30"},
    };
    for (const auto& [tz, expected] : zones) {
        Zone zone(tz);
        EXPECT_EQ(app::LocalTimeStamp::format(when), expected) << tz;
    }
    // The current time cannot be known beforehand, so only the pattern is matched, in whatever
    // zone the process started with.
    EXPECT_TRUE(std::regex_match(app::LocalTimeStamp::now(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
}

} // namespace
