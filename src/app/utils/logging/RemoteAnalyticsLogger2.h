#pragma once

#include "app/utils/logging/AnalyticsEvent.h"
#include "app/utils/logging/AnalyticsSettings.h"

#include <memory>
#include <string>

namespace platform {
class WebAnalyticsTracker;
}

namespace app {

// Sends the app's analytics events through the web-analytics extension. log returns at once and
// never fails, whether or not analytics is available; its trace lines go to the debug output
// directly, whatever the debug-log switch says.
class RemoteAnalyticsLogger2 {
public:
    static constexpr const char* ANALYTICS_ID = AnalyticsSettings::PROPERTY_ID;

    // Creates the tracker once, when the extension is supported; otherwise traces "Analytics is not
    // supported." and stays uninitialised, so a later init tries again.
    static void init();
    // category/action/label, and "/value" unless the value is -1. Before init, or where analytics
    // is not supported, the event is traced as a failure and dropped.
    static void log(const std::string& category, const std::string& action, const std::string& label,
                    double value = AnalyticsEvent::NO_VALUE) noexcept;
    static void destroy() {}

    static bool isInitialised() { return _isInitialised; }
    // The event's text as log forms it.
    static std::string eventText(const std::string& category, const std::string& action, const std::string& label,
                                 double value = AnalyticsEvent::NO_VALUE);

    // Uninitialised again, tracker dropped (between tests).
    static void reset();

private:
    static inline bool _isInitialised = false;
    static inline std::shared_ptr<platform::WebAnalyticsTracker> _tracker;
};

} // namespace app
