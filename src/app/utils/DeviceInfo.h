#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The device record read from the device-info string: six text fields from the string split at
// "|", in order; anything after the sixth is ignored. A field the string does not reach stays
// undefined; an empty string still gives an empty MANUFACTURER.
struct DeviceInfo {
    std::optional<std::string> MANUFACTURER;
    std::optional<std::string> MODEL;
    std::optional<std::string> BRAND;
    std::optional<std::string> DEVICE;
    std::optional<std::string> PRODUCT;
    std::optional<std::string> SDK_INT;

    static DeviceInfo fromString(std::string_view text);
    // SDK_INT as a number: NaN when it is undefined or no number, so every comparison is false.
    double sdkLevel() const;
};

} // namespace app
