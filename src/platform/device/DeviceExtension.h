#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The native side of an app's own device extension: calls by name with text arguments, answered at
// once, and status reports (StatusEvent) sent back later on the app's thread. On this desktop the
// native side is HostDevice; tests install a scripted one, or none at all for a device that lacks
// the extension.
class DeviceExtension : public EventDispatcher {
public:
    using Factory = std::function<std::shared_ptr<DeviceExtension>(std::string_view extensionId)>;

    // The native side for the extension id, or null when there is none.
    static std::shared_ptr<DeviceExtension> create(std::string_view extensionId);
    // Replaces how create finds the native side; an empty factory goes back to the host device.
    static void setFactory(Factory factory);

    // The answer when the native side answers with text, nothing otherwise. Never throws.
    virtual std::optional<std::string> call(std::string_view name, const std::vector<std::string>& args) = 0;
};

} // namespace platform
