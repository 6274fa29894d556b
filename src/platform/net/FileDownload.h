#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

struct DownloadRequest {
    std::string url;
    // The final name. Bytes go to the same name with ".part" added; it is renamed only once
    // complete and verified, so the final name never holds a partial or a wrong file.
    std::filesystem::path destination;
    std::uint64_t expectedSize = 0; // 0: take the length the server gives
    std::string sha256;             // hex; empty: not checked
    // Runs on the worker over the complete temporary file; returns "" when it is good, else why not.
    std::function<std::string(const std::filesystem::path&)> verify;
    // Whether a whole-file answer (200) to a range request may empty the ".part" file and start over.
    // Without it such an answer fails the download and the ".part" file stays as it was.
    bool restartAllowed = true;
};

struct DownloadProgress {
    std::uint64_t received = 0; // bytes in the file so far, earlier attempts included
    std::uint64_t total = 0;    // 0 while unknown
    double bytesPerSecond = 0;  // this attempt's average
};

enum class DownloadOutcome {
    Completed,    // the destination holds the verified file
    Interrupted,  // cut, or passing server trouble (a 5xx answer, a connection closed before any answer);
                  // the ".part" file stays, and a new download resumes it
    NoConnection, // the server could not be reached; a ".part" file stays
    Failed,       // refused, wrong, or not writable; the ".part" file is removed only when it is known
                  // to be wrong or cannot be written (dropPart)
};

struct DownloadResult {
    DownloadOutcome outcome = DownloadOutcome::Failed;
    std::string reason;       // for the debug output
    std::uint64_t received = 0; // bytes the ".part" file (or the destination) holds at the end
    bool restarted = false;   // a whole-file answer to a range request emptied the ".part" file
    // The ".part" file goes: the whole file came and its length or checksum is wrong, or the part cannot
    // be written (a full disk gets its space back).
    bool dropPart = false;
};

// One HTTP(S) download of a file on a worker thread, resumed from an existing ".part" file with a
// range request; a ".part" file that the server says already holds the whole file is only checked. Only https
// addresses, and http ones on a loopback address, are accepted; redirects may lead only to https. Certificates are
// verified.
//
// Progress comes whenever the whole percentage changes (every MiB while the length is unknown).
// Both callbacks run on the app's thread from the main queue, and never once the download is gone.
class FileDownload {
public:
    using ProgressCallback = std::function<void(const DownloadProgress&)>;
    using DoneCallback = std::function<void(const DownloadResult&)>;

    FileDownload(DownloadRequest request, ProgressCallback onProgress, DoneCallback onDone);
    // Stops the transfer and waits for the worker; nothing more is reported.
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    static bool isAcceptedUrl(std::string_view url);
    static std::filesystem::path partPath(const std::filesystem::path& destination);

private:
    struct Callbacks {
        ProgressCallback onProgress;
        DoneCallback onDone;
    };

    void run();
    DownloadResult transfer();
    void report(const DownloadProgress& progress);
    void finish(const DownloadResult& result);

    DownloadRequest _request;
    std::shared_ptr<Callbacks> _callbacks;
    std::weak_ptr<Callbacks> _weakCallbacks;
    std::atomic<bool> _cancelled{false};
    bool _restarted = false; // on the worker
    std::thread _worker;
};

} // namespace platform
