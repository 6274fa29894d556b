/*
 * Stands in for a real device by replacing the factory of DeviceExtension, logging calls and
 * dispatching events on request.
 */
#include "platform/testing/ScriptedDevice.h"

#include "platform/events/StatusEvent.h"

namespace platform {

void ScriptedDevice::install(const std::shared_ptr<ScriptedDevice>& device)
{
    // The lambda holds a shared reference, so the device lives at least as long as the factory,
    // and every request gets this same object.
    DeviceExtension::setFactory([device](std::string_view) { return device; });
}

void ScriptedDevice::installNone()
{
    DeviceExtension::setFactory([](std::string_view) { return std::shared_ptr<DeviceExtension>(); });
}

std::optional<std::string> ScriptedDevice::call(std::string_view name, const std::vector<std::string>& args)
{
    // Recorded before the name is examined, so calls that get no answer are logged too.
    calls.push_back({std::string(name), args});
    if (name == "GetDeviceInfoString")
        return deviceInfo;
    return std::nullopt;
}

void ScriptedDevice::click(const std::string& level)
{
    StatusEvent e("CLICK", level);
    // Keeps the device alive if a listener drops the last other reference during the dispatch; it
    // must therefore be owned by a shared_ptr.
    auto keep = shared_from_this();
    dispatchEvent(e);
}

std::vector<ScriptedDevice::Call> ScriptedDevice::callsOf(std::string_view name) const
{
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

} // namespace platform
