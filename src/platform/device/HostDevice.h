#pragma once

#include "platform/device/DeviceExtension.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The device extension's native side on this desktop.
//
// "GetDeviceInfoString" answers the host's six-field description (HostDeviceInfo). "ShowAlert"
// (title, message, first button, and optionally a second button) returns at once; the dialog shows
// on the next loop turn, modal, and the pressed button comes back one turn later as the status
// report "CLICK" with level "0" or "1". A dialog closed without a button, or one that cannot be
// shown (no window system), reports nothing.
class HostDevice : public DeviceExtension {
public:
    static constexpr const char* GET_DEVICE_INFO_STRING = "GetDeviceInfoString";
    static constexpr const char* SHOW_ALERT = "ShowAlert";
    static constexpr const char* CLICK = "CLICK";

    // Shows a modal dialog and returns the index of the pressed button, or -1 for none.
    using AlertPresenter = std::function<int(const std::string& title, const std::string& message,
                                             const std::vector<std::string>& buttons)>;

    // Without a presenter, alerts are SDL message boxes.
    explicit HostDevice(AlertPresenter presenter = {});
    HostDevice(AlertPresenter presenter, std::string deviceInfo);

    std::optional<std::string> call(std::string_view name, const std::vector<std::string>& args) override;

    // An SDL message box over the app's window; -1 when SDL's video is not running (headless).
    static int showMessageBox(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons);

private:
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons);

    AlertPresenter _presenter;
    std::string _deviceInfo;
};

} // namespace platform
