#pragma once

#include "platform/device/ExpansionFiles.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class FileDownload;
struct DownloadProgress;
struct DownloadResult;

// The expansion files of this desktop: zip archives "main.<version>.<package>.obb" and
// "patch.<version>.<package>.obb" in the data directory.
//
// A status report says a file is present when it opens as a zip archive. The download fetches the
// main file of the version last asked about from the configured address (FileDownload: a ".part"
// file, resumed after a cut, renamed once its length, checksum and archive are right) and reports
// "Completed", "Paused" after a cut (resumeDownload goes on from there), "Failed_Internet" when the
// server cannot be reached, and "Failed" for everything else. A lookup extracts the file once into
// "expansion-cache" in the data directory and answers that path.
class ArchiveExpansionFiles : public ExpansionFiles {
public:
    static constexpr const char* CACHE_FOLDER = "expansion-cache";

    explicit ArchiveExpansionFiles(ExpansionFilesConfig config);
    ~ArchiveExpansionFiles() override;

    void getStatus(int mainVersion = 1, int patchVersion = 1) override;
    void startDownload(const std::string& publicKey) override;
    void resumeDownload() override;
    std::optional<std::string> lookup(const std::string& pathInArchive) override;

    std::filesystem::path mainFile() const { return filePath("main", _mainVersion); }
    std::filesystem::path filePath(const std::string& kind, int version) const;
    bool downloading() const { return _download != nullptr; }

    // "" when the file opens as a zip archive, else why not.
    static std::string checkArchive(const std::filesystem::path& path);
    // The texts of a "PROGRESS" report.
    static std::string sizeText(std::uint64_t bytes);     // "12.3 MB"
    static std::string speedText(double bytesPerSecond);  // "1.2 MB/s"
    static std::string timeRemainingText(double seconds); // "3 min 05 s left"

private:
    void onProgress(const DownloadProgress& progress);
    void onDone(const DownloadResult& result);

    ExpansionFilesConfig _config;
    int _mainVersion = 1;
    std::unique_ptr<FileDownload> _download;
};

} // namespace platform
