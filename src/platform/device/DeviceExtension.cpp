/*
 * Hands out the native side of a device extension: a HostDevice, unless setFactory has installed a
 * factory to make it.
 */
#include "platform/device/DeviceExtension.h"

#include "platform/device/HostDevice.h"

#include <mutex>

namespace platform {

namespace {
std::mutex factoryMutex;
DeviceExtension::Factory& installedFactory()
{
    static DeviceExtension::Factory factory;
    return factory;
}
} // namespace

std::shared_ptr<DeviceExtension> DeviceExtension::create(std::string_view extensionId)
{
    // Copied under the lock and called outside it, so a factory may itself call setFactory.
    Factory factory;
    {
        std::lock_guard lock(factoryMutex);
        factory = installedFactory();
    }
    if (factory)
        return factory(extensionId);
    return std::make_shared<HostDevice>();
}

void DeviceExtension::setFactory(Factory factory)
{
    std::lock_guard lock(factoryMutex);
    installedFactory() = std::move(factory);
}

} // namespace platform
