/*
 * Checks, downloads and reads the zip archives that hold an app's expansion data, and reports
 * through ExpansionFilesEvent. getStatus sets the main version, and with it the path that later
 * downloads and lookups use. startDownload clears the resume bookkeeping and calls begin, which
 * makes a FileDownload; its callbacks lead to onProgress and onDone, and after a cut
 * resumeDownload calls begin again from a timer. Either _download or _resumeWaiting marks work
 * under way, not both at once. lookup goes straight from the archive on disk to a cached copy.
 */
#include "platform/device/ArchiveExpansionFiles.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/device/ExpansionFilesEvent.h"
#include "platform/net/FileDownload.h"
#include "platform/time/Scheduler.h"

#include <zip.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace platform {

namespace {

std::mutex factoryMutex;
// Returns a bare reference to shared state, so callers hold factoryMutex for as long as they use
// it.
ExpansionFiles::Factory& installedFactory()
{
    static ExpansionFiles::Factory factory;
    return factory;
}

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openArchive(const std::filesystem::path& path, std::string& error)
{
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        // The text belongs to e, so it is copied into error before zip_error_fini releases it.
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
    }
    return Archive(z);
}

// A relative path of plain names: nothing that could reach outside the cache folder.
bool isPlainRelativePath(const std::string& path)
{
    // The NUL test matters because lookup passes c_str() to libzip, which would stop at the NUL
    // while the cache path would use the whole string.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Whole parts are compared, so "a/../b" is refused but "a..b" passes. A trailing slash, as in
    // "a/", yields an empty last part and is refused too.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == "." || part.empty())
            return false;
    return true;
}

} // namespace

std::shared_ptr<ExpansionFiles> ExpansionFiles::create(const ExpansionFilesConfig& config)
{
    // The factory is copied under the lock and called after its release, so it may itself call
    // create or setFactory without a deadlock.
    Factory factory;
    {
        std::lock_guard lock(factoryMutex);
        factory = installedFactory();
    }
    if (factory)
        return factory(config);
    return std::make_shared<ArchiveExpansionFiles>(config);
}

void ExpansionFiles::setFactory(Factory factory)
{
    std::lock_guard lock(factoryMutex);
    installedFactory() = std::move(factory);
}

ArchiveExpansionFiles::ArchiveExpansionFiles(ExpansionFilesConfig config) : _config(std::move(config)) {}

ArchiveExpansionFiles::~ArchiveExpansionFiles() = default;

std::filesystem::path ArchiveExpansionFiles::filePath(const std::string& kind, int version) const
{
    return _config.directory / (kind + "." + std::to_string(version) + "." + _config.packageName + ".obb");
}

std::string ArchiveExpansionFiles::checkArchive(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return "missing";
    std::string error;
    auto archive = openArchive(path, error);
    return archive ? std::string() : "not a readable zip archive (" + error + ")";
}

void ArchiveExpansionFiles::getStatus(int mainVersion, int patchVersion)
{
    _mainVersion = mainVersion;
    // The weak pointer lets the object go away before the queued check runs. The paths are worked
    // out now, so a later getStatus with other versions does not change this report.
    std::weak_ptr<ArchiveExpansionFiles> weak = sharedAs<ArchiveExpansionFiles>();
    postToMain([weak, main = filePath("main", mainVersion), patch = filePath("patch", patchVersion)] {
        auto self = weak.lock();
        if (!self)
            return;
        std::string mainProblem = checkArchive(main);
        bool patchPresent = checkArchive(patch).empty();
        auto report = ExpansionFilesEvent::statusReport(mainProblem.empty() ? "present" : mainProblem,
                                                        mainProblem.empty(), patchPresent);
        self->dispatchEvent(report);
    });
}

void ArchiveExpansionFiles::startDownload(const std::string& publicKey)
{
    // The key is what a store's licence check asks for; a direct download has no use for it.
    (void)publicKey;
    if (_download)
        return;
    // A fresh start (the person's retry): no back-off, and the bounds begin again.
    _resumeTimer.disconnect();
    _resumeWaiting = false;
    _fruitlessResumes = 0;
    _restarted = false;
    std::error_code ec;
    // Bytes already in the part file are the baseline: with 40 MB on disk, a cut at 40 MB counts
    // as no progress, one at 41 MB does. Without a part file file_size fails and the baseline is
    // 0.
    _mostReceived = std::filesystem::file_size(FileDownload::partPath(mainFile()), ec);
    if (ec)
        _mostReceived = 0;
    begin();
}

double ArchiveExpansionFiles::resumeDelayMs() const
{
    // With no fruitless resume the wait is 1000 ms, after one 2000, after four 16000; a fifth
    // doubling gives 32000, which is cut to 30000. The loop stops at the cap, so a larger count
    // adds nothing.
    double delay = FIRST_RESUME_DELAY_MS;
    for (int i = 0; i < _fruitlessResumes && delay < LONGEST_RESUME_DELAY_MS; ++i)
        delay *= 2;
    return std::min(delay, LONGEST_RESUME_DELAY_MS);
}

void ArchiveExpansionFiles::begin()
{
    std::error_code ec;
    std::filesystem::create_directories(_config.directory, ec);
    DownloadRequest request;
    request.url = _config.downloadUrl;
    request.destination = mainFile();
    request.expectedSize = _config.expectedSize;
    request.sha256 = _config.sha256;
    request.restartAllowed = !_restarted;
    request.verify = [](const std::filesystem::path& part) {
        std::string error;
        auto archive = openArchive(part, error);
        return archive ? std::string() : "the file is not a readable zip archive (" + error + ")";
    };
    _download = std::make_unique<FileDownload>(
        std::move(request), [this](const DownloadProgress& p) { onProgress(p); },
        [this](const DownloadResult& r) { onDone(r); });
}

void ArchiveExpansionFiles::resumeDownload()
{
    if (_download || _resumeWaiting)
        return;
    // Starting again resumes from what the ".part" file holds, after the back-off.
    std::weak_ptr<ArchiveExpansionFiles> weak = sharedAs<ArchiveExpansionFiles>();
    _resumeWaiting = true;
    _resumeTimer = callAfter(resumeDelayMs(), [weak] {
        auto self = weak.lock();
        // startDownload clears the flag, so a timer callback that still runs after it starts
        // nothing.
        if (self && self->_resumeWaiting) {
            self->_resumeWaiting = false;
            if (!self->_download)
                self->begin();
        }
    });
}

void ArchiveExpansionFiles::onProgress(const DownloadProgress& p)
{
    std::string percent = "0%";
    std::string progress = sizeText(p.received);
    std::string remaining;
    // Without a total the percentage stays "0%" and the remaining time empty. With 5,000,000 of
    // 20,000,000 bytes at 1,500,000 a second the texts are "25%", "5.0 MB of 20.0 MB" and "10 s
    // left". The division rounds down, and min keeps surplus bytes from passing 100%.
    if (p.total > 0) {
        auto whole = std::min(p.received, p.total) * 100 / p.total;
        percent = std::to_string(whole) + "%";
        progress += " of " + sizeText(p.total);
        if (p.bytesPerSecond > 0)
            remaining =
                timeRemainingText(static_cast<double>(p.total - std::min(p.received, p.total)) / p.bytesPerSecond);
    }
    auto report = ExpansionFilesEvent::progressReport(percent, progress, remaining, speedText(p.bytesPerSecond));
    // A listener may release the last owner during the dispatch; this reference keeps the object
    // alive until the dispatch returns.
    auto keep = shared_from_this();
    dispatchEvent(report);
}

void ArchiveExpansionFiles::onDone(const DownloadResult& result)
{
    _download.reset();
    const char* state = ExpansionFilesEvent::STATE_FAILED;
    switch (result.outcome) {
    case DownloadOutcome::Completed:
        state = ExpansionFilesEvent::STATE_COMPLETED;
        break;
    case DownloadOutcome::Interrupted:
        state = ExpansionFilesEvent::STATE_PAUSED;
        break;
    case DownloadOutcome::NoConnection:
        state = ExpansionFilesEvent::STATE_FAILED_INTERNET;
        break;
    case DownloadOutcome::Failed:
        break;
    }
    _restarted = _restarted || result.restarted;
    if (result.outcome == DownloadOutcome::Interrupted) {
        // A start over brings bytes again that were there before: only bytes past the most the file
        // ever held are progress.
        if (result.received > _mostReceived) {
            _mostReceived = result.received;
            _fruitlessResumes = 0;
        } else if (++_fruitlessResumes > MAX_FRUITLESS_RESUMES) {
            state = ExpansionFilesEvent::STATE_FAILED;
            trace("expansion file download: " + std::to_string(MAX_FRUITLESS_RESUMES) +
                  " resumes in a row brought nothing new; giving up until asked again");
        }
    }
    if (!result.reason.empty())
        trace("expansion file download: " + result.reason);
    // _download is already empty here, so a listener that answers the report with resumeDownload
    // or startDownload is not turned away by their check for a running download.
    auto report = ExpansionFilesEvent::stateReport(state);
    auto keep = shared_from_this();
    dispatchEvent(report);
}

std::optional<std::string> ArchiveExpansionFiles::lookup(const std::string& pathInArchive)
{
    if (!isPlainRelativePath(pathInArchive)) {
        trace("expansion file lookup: not a path inside the archive: " + pathInArchive);
        return std::nullopt;
    }
    const auto archivePath = mainFile();
    std::string error;
    auto archive = openArchive(archivePath, error);
    if (!archive)
        return std::nullopt;
    zip_int64_t index = zip_name_locate(archive.get(), pathInArchive.c_str(), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0 || zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0)
        return std::nullopt;

    const auto cached = _config.directory / CACHE_FOLDER / pathInArchive;
    std::error_code ec;
    // A cached copy counts as fresh when it has the entry's uncompressed size and is not older
    // than the archive, so an archive written later makes the file be extracted again.
    bool fresh = std::filesystem::is_regular_file(cached, ec) && std::filesystem::file_size(cached, ec) == st.size &&
                 std::filesystem::last_write_time(cached, ec) >= std::filesystem::last_write_time(archivePath, ec);
    if (fresh && !ec)
        return cached.string();

    std::filesystem::create_directories(cached.parent_path(), ec);
    // The data goes to a temporary name in the same folder and is renamed when complete, so an
    // extraction cut short leaves no partial file under the name a later lookup would accept.
    auto temp = cached;
    temp += ".tmp";
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(
        zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    bool ok = in && out;
    std::vector<char> buf(1 << 16);
    zip_uint64_t copied = 0;
    while (ok) {
        zip_int64_t n = zip_fread(in.get(), buf.data(), buf.size());
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        out.write(buf.data(), n);
        ok = static_cast<bool>(out);
        copied += static_cast<zip_uint64_t>(n);
    }
    // Closing flushes the last buffered bytes, so a full disk may show only now; that is why out
    // is tested again. The byte count catches an entry that ended early.
    out.close();
    ok = ok && out && copied == st.size;
    if (ok) {
        std::filesystem::rename(temp, cached, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        trace("expansion file lookup: cannot extract " + pathInArchive + " to " + cached.string());
        return std::nullopt;
    }
    return cached.string();
}

std::string ArchiveExpansionFiles::sizeText(std::uint64_t bytes)
{
    char buf[32];
    // Kilobytes are rounded down so that 999,999 bytes give "999 kB" and not "1000 kB"; 1,500
    // bytes give "1 kB".
    if (bytes < 1000 * 1000)
        std::snprintf(buf, sizeof buf, "%.0f kB", std::floor(static_cast<double>(bytes) / 1000));
    else
        std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return buf;
}

std::string ArchiveExpansionFiles::speedText(double bytesPerSecond)
{
    return sizeText(static_cast<std::uint64_t>(std::max(0.0, bytesPerSecond))) + "/s";
}

std::string ArchiveExpansionFiles::timeRemainingText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return {};
    // Rounding up comes before the choice of units: 59.2 becomes 60 and reads "1 min 00 s left",
    // not "60 s left". From an hour on the seconds are dropped, so 3725 reads "1 h 02 min left".
    auto s = static_cast<long long>(std::ceil(seconds));
    char buf[48];
    if (s < 60)
        std::snprintf(buf, sizeof buf, "%lld s left", s);
    else if (s < 3600)
        std::snprintf(buf, sizeof buf, "%lld min %02lld s left", s / 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%lld h %02lld min left", s / 3600, (s % 3600) / 60);
    return buf;
}

} // namespace platform
