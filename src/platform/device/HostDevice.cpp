/*
 * Answers named calls from the app by returning a stored machine description or by putting up an
 * alert. An alert passes through two queued steps on the main queue: the first runs the presenter,
 * which blocks until the dialog is gone, and the second dispatches the pressed button as a status
 * event. Both steps hold the device weakly, so a queued alert doesn't keep it alive.
 */
#include "platform/device/HostDevice.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/device/HostDeviceInfo.h"
#include "platform/events/StatusEvent.h"

#include <SDL.h>

namespace platform {

// The description is read once here, so later calls for it touch no system files.
HostDevice::HostDevice(AlertPresenter presenter) : HostDevice(std::move(presenter), HostDeviceInfo::current()) {}

HostDevice::HostDevice(AlertPresenter presenter, std::string deviceInfo)
    : _presenter(presenter ? std::move(presenter) : AlertPresenter(&HostDevice::showMessageBox)),
      _deviceInfo(std::move(deviceInfo))
{
}

std::optional<std::string> HostDevice::call(std::string_view name, const std::vector<std::string>& args)
{
    if (name == GET_DEVICE_INFO_STRING)
        return _deviceInfo;
    // Three arguments give one button and four give two. Other counts fall through to the trace
    // below and show nothing.
    if (name == SHOW_ALERT && (args.size() == 3 || args.size() == 4)) {
        showAlert(args[0], args[1], {args.begin() + 2, args.end()});
        return std::nullopt;
    }
    trace("HostDevice: no call \"" + std::string(name) + "\" with " + std::to_string(args.size()) + " arguments");
    return std::nullopt;
}

void HostDevice::showAlert(std::string title, std::string message, std::vector<std::string> buttons)
{
    // The caller's turn finishes before the modal dialog takes over, and the answer comes on the
    // turn after the dialog, as it would from a dialog of the system.
    std::weak_ptr<HostDevice> weak = sharedAs<HostDevice>();
    postToMain([weak, title = std::move(title), message = std::move(message), buttons = std::move(buttons)] {
        // The strong reference lasts until the presenter returns, so the device can't be destroyed
        // while its dialog is open.
        auto self = weak.lock();
        if (!self)
            return;
        int pressed = self->_presenter(title, message, buttons);
        // With two buttons, 0 and 1 go on; -1 or 2 ends here and no CLICK is sent.
        if (pressed < 0 || pressed >= static_cast<int>(buttons.size()))
            return;
        postToMain([weak, pressed] {
            if (auto device = weak.lock()) {
                StatusEvent click(CLICK, std::to_string(pressed));
                device->dispatchEvent(click);
            }
        });
    });
}

int HostDevice::showMessageBox(const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        trace("alert not shown (no window): " + title + ": " + message);
        return -1;
    }
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        // Return and Escape both mean the first button, which is the plain acknowledgement.
        if (i == 0)
            flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // The button id is the index in the list, so the id SDL hands back needs no translation.
        // The text pointer is borrowed from buttons, which outlives the blocking call.
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    // With neither keyboard nor mouse focus the window stays null, and SDL shows the box without a
    // parent.
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window)
        window = SDL_GetMouseFocus();
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = window;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    // SDL also reports -1 when the box is closed without a button, so both cases look the same to
    // showAlert.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        trace(std::string("alert not shown: ") + SDL_GetError());
        return -1;
    }
    return pressed;
}

} // namespace platform
