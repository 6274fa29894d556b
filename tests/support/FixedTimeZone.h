#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

// Puts the process in a given time zone (a POSIX TZ text such as "ZZT-5:30", which needs no zone
// files) for the object's lifetime, then restores the one found.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* zone)
    {
        if (const char* tz = std::getenv("TZ"))
            _previous = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone()
    {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

    // ms since the epoch of a wall-clock time in the zone in force.
    static std::int64_t localMs(int year, int month, int day, int hour, int minute)
    {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
    }

private:
    std::optional<std::string> _previous;
};

} // namespace testing_support
