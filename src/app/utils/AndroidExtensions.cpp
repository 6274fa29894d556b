/*
 * Keeps one shared link to the native extension and turns its status events back into alert
 * callbacks. getInstance builds the context first, then the object, then hooks up the status
 * listener, and stores the instance last. showAlert parks its callbacks in two members, and
 * onStatus picks one by the level text when a click is reported.
 */
#include "app/utils/AndroidExtensions.h"

#include "platform/device/DeviceExtension.h"
#include "platform/events/StatusEvent.h"

#include <stdexcept>

namespace app {

std::shared_ptr<AndroidExtensions> AndroidExtensions::getInstance()
{
    if (_instance)
        return _instance;
    auto context = platform::DeviceExtension::create(EXTENSION_ID);
    if (!context)
        throw std::runtime_error(CONTEXT_ERROR);
    // The constructor throws if an instance is already stored, so the new object may be stored
    // only after it is built. A throw before that point leaves nothing stored, and the next call
    // tries again.
    auto made = std::make_shared<AndroidExtensions>(Token{}, std::move(context));
    // Added once the instance is shared, so the context holds it weakly.
    made->_context->addEventListener(platform::StatusEvent::STATUS, made.get(), &AndroidExtensions::onStatus);
    _instance = made;
    return _instance;
}

void AndroidExtensions::reset()
{
    _instance.reset();
}

AndroidExtensions::AndroidExtensions(Token, std::shared_ptr<platform::DeviceExtension> context)
    : _context(std::move(context))
{
    if (_instance)
        throw std::runtime_error(SINGLETON_ERROR);
}

AndroidExtensions::~AndroidExtensions()
{
    if (_context)
        _context->removeEventListener(platform::StatusEvent::STATUS, this, &AndroidExtensions::onStatus);
}

std::optional<std::string> AndroidExtensions::getDeviceInfo()
{
    return _context->call("GetDeviceInfoString", {});
}

void AndroidExtensions::showAlert(const std::string& title, const std::string& message, const std::string& button1,
                                  Callback callback1, const std::optional<std::string>& button2, Callback callback2)
{
    // Both callbacks are in place before the native call, so a click report finds them however
    // early it comes.
    alertCallback1 = std::move(callback1);
    alertCallback2 = std::move(callback2);
    std::vector<std::string> args{title, message, button1};
    if (button2)
        args.push_back(*button2);
    _context->call("ShowAlert", args);
}

void AndroidExtensions::onStatus(platform::StatusEvent& e)
{
    if (e.code() != "CLICK")
        return;
    // The chosen callback is taken out and both members are emptied before it runs. It can
    // therefore open another alert without having the new callbacks wiped afterwards. Level "1"
    // runs the second callback; a level other than "0" or "1" runs none but still clears both.
    Callback taken;
    if (e.level() == "0")
        taken = alertCallback1;
    else if (e.level() == "1")
        taken = alertCallback2;
    alertCallback1 = nullptr;
    alertCallback2 = nullptr;
    if (taken)
        taken();
}

} // namespace app
