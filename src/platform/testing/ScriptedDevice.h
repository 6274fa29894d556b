#pragma once

#include "platform/device/DeviceExtension.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A device for tests: it answers "GetDeviceInfoString" with a set text (or with no text), records
// every call, and sends status reports when the test says so, as a person pressing a button would.
class ScriptedDevice : public DeviceExtension {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;
    };

    explicit ScriptedDevice(std::optional<std::string> deviceInfo = std::nullopt) : deviceInfo(std::move(deviceInfo)) {}

    // Makes DeviceExtension::create answer with this device; installNone with no device at all.
    static void install(const std::shared_ptr<ScriptedDevice>& device);
    static void installNone();

    std::optional<std::string> call(std::string_view name, const std::vector<std::string>& args) override;

    // The status report "CLICK" with the level, now.
    void click(const std::string& level);
    // Calls of one name, in order.
    std::vector<Call> callsOf(std::string_view name) const;

    std::optional<std::string> deviceInfo;
    std::vector<Call> calls;
};

} // namespace platform
