#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The device record read from the device-info string: six text fields from its "|"-separated
// pieces 0 to 5. A piece the string lacks leaves its field undefined; an empty string still gives
// an empty MANUFACTURER.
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
