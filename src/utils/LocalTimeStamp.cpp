/*
 * Formats a moment with localtime_r and strftime, then puts the colon into the offset.
 */
#include "utils/LocalTimeStamp.h"

#include <array>

namespace app {

std::string LocalTimeStamp::now()
{
    return format(std::time(nullptr));
}

std::string LocalTimeStamp::format(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 40> buf{};
    // n is 0 when the text does not fit, which leaves out empty.
    const std::size_t n = std::strftime(buf.data(), buf.size(), "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string out(buf.data(), n);
    // strftime gives "+0100"; ISO 8601's extended form wants "+01:00".
    if (out.size() >= 5)
        out.insert(out.size() - 2, ":");
    return out;
}

} // namespace app
