#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DeviceExtension;
class StatusEvent;
} // namespace platform

namespace app {

// The app's own device extension: the device-info string and native alert dialogs, whose button
// presses come back as "CLICK" status reports on a later turn. One instance per app.
class AndroidExtensions : public platform::EventDispatcher {
    struct Token {};

public:
    static constexpr const char* EXTENSION_ID = "net.fernhollow.marrowguild.zimzam.AndroidExtensions";
    static constexpr const char* CONTEXT_ERROR =
        "ERROR - Extension context is null. Please check if extension.xml is setup correctly.";
    static constexpr const char* SINGLETON_ERROR =
        "This is a singleton, use getInstance(), do not call the constructor directly.";

    using Callback = std::function<void()>;

    // The instance, made on first use. Throws std::runtime_error(CONTEXT_ERROR) when the device has
    // no native side for the extension.
    static std::shared_ptr<AndroidExtensions> getInstance();
    // Drops the instance (between tests).
    static void reset();

    // Only getInstance can make one; a second instance throws SINGLETON_ERROR.
    AndroidExtensions(Token, std::shared_ptr<platform::DeviceExtension> context);
    ~AndroidExtensions() override;

    // The device-info string, or nothing when the native side answers without text.
    std::optional<std::string> getDeviceInfo();
    // Replaces the callbacks of any alert still open. The second button is sent only when given.
    void showAlert(const std::string& title, const std::string& message, const std::string& button1 = "OK",
                   Callback callback1 = {}, const std::optional<std::string>& button2 = std::nullopt,
                   Callback callback2 = {});

private:
    void onStatus(platform::StatusEvent& e);

    static inline std::shared_ptr<AndroidExtensions> _instance;
    std::shared_ptr<platform::DeviceExtension> _context;
    Callback alertCallback1;
    Callback alertCallback2;
};

} // namespace app
