/*
 * Writes an instant as local time with its UTC offset and reads such text back. Only format needs
 * the system's time zone; parse works from calendar arithmetic and the offset in the text, so text
 * written in another zone reads correctly too. The small readers advance one shared position and
 * are chained with &&, so the first mismatch ends the parse.
 */
#include "utils/LocalDateTime.h"

#include "platform/time/Clock.h"

#include <cstdio>
#include <ctime>

namespace utils {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years of 146097 days. For 1970-01-01 the era is 4 and doe 135080, together
    // 719468, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12; parse tests the month before it calls this.
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Reads exactly n digits at pos.
bool digits(std::string_view t, std::size_t& pos, int n, int& out)
{
    // Checked once for all n digits, so the loop cannot read past the end. pos may have moved when
    // a later character fails.
    if (pos + static_cast<std::size_t>(n) > t.size())
        return false;
    out = 0;
    for (int i = 0; i < n; ++i) {
        char c = t[pos++];
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool expect(std::string_view t, std::size_t& pos, char c)
{
    if (pos >= t.size() || t[pos] != c)
        return false;
    ++pos;
    return true;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division drops the fraction towards zero; this rounds down, so -1 ms falls in second -1,
    // not second 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

std::string LocalDateTime::format(std::int64_t epochMs)
{
    std::time_t secs = static_cast<std::time_t>(floorDiv(epochMs, 1000));
    std::tm local{};
    localtime_r(&secs, &local);
    long offset = local.tm_gmtoff / 60;
    char sign = offset < 0 ? '-' : '+';
    // The sign is printed on its own, so hours and minutes must both be positive: -210 minutes
    // gives "-03:30".
    if (offset < 0)
        offset = -offset;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, sign, offset / 60, offset % 60);
    return buf;
}

std::string LocalDateTime::now()
{
    return format(platform::systemTimeMs());
}

std::optional<std::int64_t> LocalDateTime::parse(std::string_view t)
{
    std::size_t p = 0;
    int y, mo, d, h, mi, s;
    if (!(digits(t, p, 4, y) && expect(t, p, '-') && digits(t, p, 2, mo) && expect(t, p, '-') && digits(t, p, 2, d) &&
          expect(t, p, 'T') && digits(t, p, 2, h) && expect(t, p, ':') && digits(t, p, 2, mi) && expect(t, p, ':') &&
          digits(t, p, 2, s)))
        return std::nullopt;
    // The day is checked against its month, so 2026-02-29 is refused, as is second 60.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    int offsetMinutes = 0;
    if (p < t.size() && t[p] == 'Z') {
        ++p;
    } else {
        if (p >= t.size() || (t[p] != '+' && t[p] != '-'))
            return std::nullopt;
        int sign = t[p++] == '-' ? -1 : 1;
        int oh, om;
        if (!digits(t, p, 2, oh))
            return std::nullopt;
        // The colon is optional: "+02:00" and "+0200" both give 120 minutes.
        if (p < t.size() && t[p] == ':')
            ++p;
        if (!digits(t, p, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    }
    if (p != t.size())
        return std::nullopt;
    std::int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // Local time is ahead of UTC by a positive offset, so it is subtracted: 03:30 at +02:00 is
    // 01:30 UTC.
    std::int64_t secs = days * 86400 + h * 3600 + mi * 60 + s - offsetMinutes * 60;
    return secs * 1000;
}

} // namespace utils
