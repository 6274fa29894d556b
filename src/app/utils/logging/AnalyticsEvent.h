#pragma once

#include <string>

namespace app {

// One analytics event. Callers hand its four parts to RemoteAnalyticsLogger2::log rather than an
// object; this names what they are.
struct AnalyticsEvent {
    // The value that stands for "no value".
    static constexpr double NO_VALUE = -1;

    std::string category;
    std::string action;
    std::string label;
    double value = NO_VALUE;
};

} // namespace app
