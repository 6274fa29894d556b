#include "platform/device/WebAnalyticsTracker.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// UTC, to the millisecond: 2024-05-01T09:30:00.250Z.
std::string utcNow()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm {};
    ::gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
        tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

// One write() with O_APPEND, so that a line is never split by another writer of the log.
void appendLine(const std::filesystem::path& path, const std::string& line)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (ok) {
        ssize_t n;
        do
            n = ::write(fd, line.data(), line.size());
        while (n < 0 && errno == EINTR);
        ok = n == static_cast<ssize_t>(line.size());
    }
    int err = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        std::string message = "WebAnalyticsTracker: cannot append to " + path.string() + ": " + std::strerror(err);
        postToMain([message] { trace(message); });
    }
}

} // namespace

bool WebAnalyticsTracker::isSupported()
{
    return true;
}

std::shared_ptr<WebAnalyticsTracker> WebAnalyticsTracker::createTracker(const std::string& propertyId)
{
    return std::make_shared<WebAnalyticsTracker>(propertyId);
}

void WebAnalyticsTracker::trackEvent(const std::string& category, const std::string& action,
    const std::string& label, std::optional<double> value) noexcept
{
    try {
        nlohmann::json event = {
            { "time", utcNow() },
            { "propertyId", _propertyId },
            { "category", category },
            { "action", action },
            { "label", label },
        };
        if (value)
            event["value"] = *value;
        // Texts that are not UTF-8 are written with replacement characters rather than dropped.
        std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        FileWorker::post([path = PrivateDirectory::join(LOG_FILE), line = std::move(line)] { appendLine(path, line); });
    } catch (...) {
        // Analytics must never disturb the app.
    }
}

} // namespace platform
