#pragma once

namespace app {

// Settings of the analytics account, supplied with the build. Change them here for a release.
struct AnalyticsSettings {
    // The property identifier of the app's account with the analytics service: two capital
    // letters, a hyphen, eight digits, a hyphen and one digit.
    static constexpr const char* PROPERTY_ID = "ZZ-00000000-1";
};

} // namespace app
