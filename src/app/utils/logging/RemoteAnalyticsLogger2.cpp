/*
 * Forwards analytics events to a shared tracker and traces the outcome of each. init has to
 * succeed before log can send; until then events are only traced, not queued.
 */
#include "app/utils/logging/RemoteAnalyticsLogger2.h"

#include "platform/core/Debug.h"
#include "platform/device/WebAnalyticsTracker.h"
#include "utils/RuntimeValues.h"

#include <optional>

namespace app {

void RemoteAnalyticsLogger2::init()
{
    if (_isInitialised)
        return;
    if (platform::WebAnalyticsTracker::isSupported()) {
        _tracker = platform::WebAnalyticsTracker::createTracker(ANALYTICS_ID);
        // Set after the tracker is created, so an exception from createTracker leaves init free to
        // try again.
        _isInitialised = true;
    } else {
        platform::trace("Analytics is not supported.");
    }
}

std::string RemoteAnalyticsLogger2::eventText(const std::string& category, const std::string& action,
                                              const std::string& label, double value)
{
    std::string text = category + "/" + action + "/" + label;
    // Compared with -1 exactly, so a value of 0 still adds its own part to the text.
    if (value != AnalyticsEvent::NO_VALUE)
        text += "/" + utils::RuntimeValues::toString(value);
    return text;
}

void RemoteAnalyticsLogger2::log(const std::string& category, const std::string& action, const std::string& label,
                                 double value) noexcept
{
    // Building the text is inside the try as well, since an exception leaving a noexcept function
    // would end the program.
    try {
        std::string text = eventText(category, action, label, value);
        if (_isInitialised && _tracker) {
            // Left empty for -1, so the tracker receives no value instead of a false -1.
            std::optional<double> sent;
            if (value != AnalyticsEvent::NO_VALUE)
                sent = value;
            _tracker->trackEvent(category, action, label, sent);
            platform::trace("REMOTE LOGGER 2 :: Tracking event :: SUCCESS : " + text);
        } else {
            platform::trace("REMOTE LOGGER 2 :: Tracking event :: FAIL : " + text);
        }
    } catch (...) {
        // Analytics must never disturb the app.
    }
}

void RemoteAnalyticsLogger2::reset()
{
    _isInitialised = false;
    _tracker.reset();
}

} // namespace app
