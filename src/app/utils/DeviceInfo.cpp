/*
 * Cuts a bar-separated string into optional text fields by walking a list of member pointers,
 * whose order is the order of the text.
 */
#include "app/utils/DeviceInfo.h"

#include "utils/RuntimeValues.h"

#include <array>
#include <limits>

namespace app {

DeviceInfo DeviceInfo::fromString(std::string_view text)
{
    DeviceInfo info;
    std::array<std::optional<std::string>*, 6> fields{&info.MANUFACTURER, &info.MODEL,   &info.BRAND,
                                                      &info.DEVICE,       &info.PRODUCT, &info.SDK_INT};
    std::size_t start = 0;
    for (auto* field : fields) {
        // "a||c" gives "a", an empty MODEL and BRAND "c", leaving the rest unset. The last piece
        // has no bar after it, so it runs to the end of the text and ends the loop.
        std::size_t bar = text.find('|', start);
        *field = std::string(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return info;
}

double DeviceInfo::sdkLevel() const
{
    return SDK_INT ? utils::RuntimeValues::toNumber(*SDK_INT) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace app
