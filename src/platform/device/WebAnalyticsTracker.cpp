/*
 * Turns analytics events into JSON lines in a local log file. trackEvent builds the whole line on
 * the calling thread and posts only the finished text and path to the file worker, so the tracker
 * may be destroyed before the write happens. Write failures come back through the main queue as
 * trace messages, and the caller isn't told of them.
 */
#include "platform/device/WebAnalyticsTracker.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace platform {

namespace {

// UTC, to the millisecond: 2024-05-01T09:30:00.250Z.
std::string utcNow()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    // The part of the current second: a count of 1714555800250 ms gives 250.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    ::gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

// Runs on the file worker, so the message is traced from the main thread.
void appendToLog(const std::filesystem::path& path, const std::string& line)
{
    FileWriteResult written = appendLine(path, line);
    if (!written) {
        std::string message = "WebAnalyticsTracker: " + written.error;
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

void WebAnalyticsTracker::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                     std::optional<double> value) noexcept
{
    // The method is noexcept, so an exception leaving it would end the program. This covers
    // building and posting the line, not the later write.
    try {
        nlohmann::json event = {
            {"time", utcNow()}, {"propertyId", _propertyId}, {"category", category}, {"action", action},
            {"label", label},
        };
        // The key is left out when there is no value, which keeps a recorded 0 distinct from none.
        if (value)
            event["value"] = *value;
        // Texts that are not UTF-8 are written with replacement characters rather than dropped.
        std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        FileWorker::post(
            [path = PrivateDirectory::join(LOG_FILE), line = std::move(line)] { appendToLog(path, line); });
    } catch (...) {
        // Analytics must never disturb the app.
    }
}

} // namespace platform
