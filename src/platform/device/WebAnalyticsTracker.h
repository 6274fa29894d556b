#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// The web-analytics extension. On this platform events never leave the machine: each one becomes a
// JSON line in "analytics.log" of the private directory, appended on the file worker, so trackEvent
// returns at once and never throws.
class WebAnalyticsTracker {
public:
    static constexpr const char* LOG_FILE = "analytics.log";

    static bool isSupported();
    // The property id is the caller's setting.
    static std::shared_ptr<WebAnalyticsTracker> createTracker(const std::string& propertyId);

    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    std::optional<double> value = std::nullopt) noexcept;

    const std::string& propertyId() const { return _propertyId; }

    explicit WebAnalyticsTracker(std::string propertyId) : _propertyId(std::move(propertyId)) {}

private:
    std::string _propertyId;
};

} // namespace platform
