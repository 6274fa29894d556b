#pragma once

#include "platform/device/ExpansionFiles.h"
#include "platform/events/Connection.h"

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
// "Completed", "Paused" after a cut or passing server trouble (resumeDownload goes on from there after a
// back-off), "Failed_Internet" when the server cannot be reached, and "Failed" for everything else. A
// resume that brings no new bytes counts against a bound; past it, "Failed" comes instead of "Paused",
// so a server that keeps cutting (or ignores ranges) cannot keep the download going round. A whole-file
// answer to a resume starts the file over once per download. A lookup extracts the file once into
// "expansion-cache" in the data directory and answers that path.
class ArchiveExpansionFiles : public ExpansionFiles {
public:
    static constexpr const char* CACHE_FOLDER = "expansion-cache";
    // The wait before the first resume after a cut; it doubles with each resume that brought nothing,
    // up to the longest.
    static constexpr double FIRST_RESUME_DELAY_MS = 1000;
    static constexpr double LONGEST_RESUME_DELAY_MS = 30000;
    // Resumes in a row that may bring no new bytes; one more fails the download.
    static constexpr int MAX_FRUITLESS_RESUMES = 4;

    explicit ArchiveExpansionFiles(ExpansionFilesConfig config);
    ~ArchiveExpansionFiles() override;

    void getStatus(int mainVersion = 1, int patchVersion = 1) override;
    void startDownload(const std::string& publicKey) override;
    void resumeDownload() override;
    std::optional<std::string> lookup(const std::string& pathInArchive) override;

    std::filesystem::path mainFile() const { return filePath("main", _mainVersion); }
    std::filesystem::path filePath(const std::string& kind, int version) const;
    bool downloading() const { return _download != nullptr; }
    // A resume waits for its back-off.
    bool resumePending() const { return _resumeWaiting; }
    // The back-off the next resume waits.
    double resumeDelayMs() const;

    // "" when the file opens as a zip archive, else why not.
    static std::string checkArchive(const std::filesystem::path& path);
    // The texts of a "PROGRESS" report.
    static std::string sizeText(std::uint64_t bytes);     // "12.3 MB"
    static std::string speedText(double bytesPerSecond);  // "1.2 MB/s"
    static std::string timeRemainingText(double seconds); // "3 min 05 s left"

private:
    void onProgress(const DownloadProgress& progress);
    void onDone(const DownloadResult& result);
    void begin();

    ExpansionFilesConfig _config;
    int _mainVersion = 1;
    std::unique_ptr<FileDownload> _download;
    // Of the download since the last startDownload.
    std::uint64_t _mostReceived = 0;
    int _fruitlessResumes = 0;
    bool _restarted = false;
    bool _resumeWaiting = false;
    Connection _resumeTimer;
};

} // namespace platform
