#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Where the expansion files live and where the main one is downloaded from.
struct ExpansionFilesConfig {
    std::filesystem::path directory; // the app's data directory
    std::string packageName;         // the files are "main.<version>.<package>.obb" and "patch...."
    std::string downloadUrl;         // the main file's address: https, or http on a loopback address
    std::uint64_t expectedSize = 0;  // bytes; 0 when unknown
    std::string sha256;              // lower-case hex; empty when not known
};

// The expansion-file service: whether the main and patch files are present, a download of the
// main file, and files inside it. Reports are ExpansionFilesEvent, always delivered on a later
// loop turn than the call that caused them, never inside it.
class ExpansionFiles : public EventDispatcher {
public:
    using Factory = std::function<std::shared_ptr<ExpansionFiles>(const ExpansionFilesConfig&)>;

    // The installed factory's service, or the archive service over config.
    static std::shared_ptr<ExpansionFiles> create(const ExpansionFilesConfig& config);
    // An empty factory goes back to the archive service.
    static void setFactory(Factory factory);

    // Exactly one "STATUS" report answers each request.
    virtual void getStatus(int mainVersion = 1, int patchVersion = 1) = 0;
    // "PROGRESS" and "STATE" reports follow. The key is the store's public key for the app.
    virtual void startDownload(const std::string& publicKey) = 0;
    // Goes on after a "Paused" report.
    virtual void resumeDownload() = 0;
    // A path the video player can open for a file inside the main expansion file, or nothing when
    // the file is not there.
    virtual std::optional<std::string> lookup(const std::string& pathInArchive) = 0;
};

} // namespace platform
