/*
 * Checks that LocalDateTime writes a millisecond instant as local time with its UTC offset, and
 * reads such text back to the same instant. The zone comes from the TZ environment variable, which
 * belongs to the whole process, so the fixture sets it before a test and puts it back afterwards.
 * Many cases sit around the two daylight saving changes, where local time skips or repeats an
 * hour. Text that does not name exactly one instant has to give nullopt.
 */
#include "utils/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using utils::LocalDateTime;

namespace {

// Central European time by its rule, so the test needs no time-zone database: summer time starts on
// 2026-03-29 at 01:00 UTC and ends on 2026-10-25 at 01:00 UTC.
class LocalDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied because setenv may invalidate the pointer from getenv. If TZ was not
        // set, _saved stays empty and TearDown unsets it again instead of leaving an empty value.
        if (const char* tz = std::getenv("TZ"))
            _saved = tz;
        // POSIX offsets count westward, so CET-1 is one hour east of UTC. M3.5.0 is the last
        // Sunday in March, at 02:00 by default, and M10.5.0/3 the last Sunday in October at 03:00
        // summer time; both are 01:00 UTC.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library reread TZ; localtime_r, for one, is not required to do so itself.
        tzset();
    }
    void TearDown() override
    {
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static constexpr std::int64_t springForward = 1774746000000; // 2026-03-29T01:00:00Z
    static constexpr std::int64_t fallBack = 1792890000000;      // 2026-10-25T01:00:00Z
    static constexpr std::int64_t hour = 3600000;

private:
    std::optional<std::string> _saved;
};

} // namespace

TEST_F(LocalDateTimeTest, WritesLocalTimeWithItsOffsetOnBothSidesOfEachChange)
{
    // One second later the clock reads 03:00:00, since the hour from 02:00 does not exist on this
    // day.
    EXPECT_EQ(LocalDateTime::format(springForward - 1000), "2026-03-29T01:59:59+01:00");
    EXPECT_EQ(LocalDateTime::format(springForward), "2026-03-29T03:00:00+02:00");
    // The autumn hour from 02:00 to 03:00 comes twice; the offset tells the two apart.
    EXPECT_EQ(LocalDateTime::format(fallBack - hour / 2), "2026-10-25T02:30:00+02:00");
    EXPECT_EQ(LocalDateTime::format(fallBack + hour / 2), "2026-10-25T02:30:00+01:00");
    EXPECT_EQ(LocalDateTime::format(fallBack + 999), "2026-10-25T02:00:00+01:00") << "to the whole second";
}

TEST_F(LocalDateTimeTest, ReadsBackTheSameInstantAcrossDaylightSavingChanges)
{
    // The step is 421 whole seconds, because format drops milliseconds and a fraction would not
    // survive the round trip. It does not divide the hour, so the samples fall on varied minutes
    // and seconds.
    for (std::int64_t change : {springForward, fallBack})
        for (std::int64_t t = change - 3 * hour; t <= change + 3 * hour; t += 7 * 60 * 1000 + 1000) {
            const std::string text = LocalDateTime::format(t);
            EXPECT_EQ(LocalDateTime::parse(text), t) << text;
        }
}

TEST_F(LocalDateTimeTest, ParsesOnlyWhatNamesOneInstant)
{
    const std::int64_t halfPastOneUtc = fallBack + hour / 2;
    // The offset is subtracted to reach UTC: 20:00 at -05:30 is 25:30, which is 01:30 on the next
    // day. February 29 is accepted for 2024, a leap year, and refused for 2026.
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    } cases[] = {
        {"2026-10-25T02:30:00+01:00", halfPastOneUtc},
        {"2026-10-25T02:30:00+02:00", halfPastOneUtc - hour},
        {"2026-10-25T01:30:00Z", halfPastOneUtc},
        {"2026-10-25T02:30:00+0100", halfPastOneUtc},
        {"2026-10-24T20:00:00-05:30", halfPastOneUtc},
        {"2024-02-29T00:00:00Z", 1709164800000},
        {"1969-12-31T23:59:59Z", -1000},
        {"", std::nullopt},
        {"not a time", std::nullopt},
        {"2026-10-25T02:30:00", std::nullopt}, // local time without offset is ambiguous
        {"2026-10-25 02:30:00+01:00", std::nullopt},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-10-25T24:00:00Z", std::nullopt},
        {"2026-10-25T02:30:00+01:00 ", std::nullopt},
        {"2026-10-25T02:30:00+1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalDateTime::parse(c.text), c.ms) << '"' << c.text << '"';
}

TEST_F(LocalDateTimeTest, WritesOffsetsWestOfUtcAndOfHalfHours)
{
    const std::int64_t when = 1798549509000; // 2026-12-29T13:05:09Z
    // The sign covers the minutes too: 13:05 less 3:30 is 09:35. UTC is written as +00:00, though
    // parse also takes Z.
    const std::pair<const char*, const char*> zones[] = {
        {"UTC0", "2026-12-29T13:05:09+00:00"},
        {"NST+3:30", "2026-12-29T09:35:09-03:30"},
    };
    for (const auto& [tz, expected] : zones) {
        setenv("TZ", tz, 1);
        tzset();
        EXPECT_EQ(LocalDateTime::format(when), expected) << tz;
        EXPECT_EQ(LocalDateTime::parse(expected), when) << tz;
    }
}
