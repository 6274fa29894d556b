/*
 * Downloads one file on a worker thread into a ".part" file beside the destination, continuing
 * after the bytes already there, and renames it only once its length, digest and the caller's
 * check have passed. run calls transfer, where curl feeds onHeader and onBody through a shared
 * Attempt, and failureOf sorts a bad ending into an outcome. Progress and the result go to the
 * main queue with a weak pointer to the callbacks, so calls still queued when the object dies do
 * nothing. The destructor sets the cancel flag, which curl's progress callback polls, and joins
 * the worker.
 */
#include "platform/net/FileDownload.h"

#include "platform/core/MainQueue.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr long CONNECT_TIMEOUT_S = 20;
// A transfer that moves less than a byte a second for this long counts as cut.
constexpr long STALL_TIMEOUT_S = 30;
// Without a length there is no percentage, so progress is then reported about once per 1048576
// bytes.
constexpr std::uint64_t UNKNOWN_LENGTH_STEP = 1 << 20;

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets a digest written in capitals match the lower-case output of fileSha256.
std::string lowerHex(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool isLoopbackHost(std::string host)
{
    // curl gives an IPv6 host in brackets, so "[::1]" is compared as "::1".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host == "localhost" || host == "::1")
        return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0)
        return false;
    int parts = 0;
    std::size_t i = 0;
    while (i <= host.size()) {
        std::size_t end = host.find('.', i);
        if (end == std::string::npos)
            end = host.size();
        std::string part = host.substr(i, end - i);
        // The length and digit tests come before stoi, which would throw on letters or a very long
        // number.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        i = end + 1;
    }
    return parts == 4;
}

// Hashes the file on disk, not the incoming stream, because a resumed file also holds bytes from
// earlier attempts. A failure is told through error, with an empty digest.
std::string fileSha256(const std::filesystem::path& path, std::string& error)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot read back the file: ") + std::strerror(errno);
        return {};
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
    std::vector<unsigned char> buf(1 << 16);
    ssize_t n;
    while ((n = ::read(fd, buf.data(), buf.size())) > 0)
        EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<std::size_t>(n));
    // errno is saved before close, which may overwrite it.
    int readErr = n < 0 ? errno : 0;
    ::close(fd);
    if (readErr) {
        error = std::string("cannot read back the file: ") + std::strerror(readErr);
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &len);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: the byte 0xAF picks entries 10 and 15, giving "af".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// A rename changes the directory, so the new name is sure to outlast a power cut only after the
// directory is synced. Errors are ignored, as the file is already in place by then.
void syncDirectory(const std::filesystem::path& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// One attempt's state, shared with curl's callbacks.
struct Attempt {
    int fd = -1;
    std::uint64_t offset = 0;  // bytes the file had when the attempt began (the range start)
    std::uint64_t written = 0; // bytes written by this attempt
    // Zero means unknown, and transfer then skips the comparison with the file's size.
    std::uint64_t total = 0;   // the whole file's length, once known
    bool started = false;      // the first body byte came
    // Read at the first body byte, or by transfer after the attempt when no body came.
    long status = 0;
    bool statusRefused = false; // the response was not one to write down
    bool rangeUnsatisfiable = false;
    bool restartAllowed = true;
    bool restarted = false;    // a 200 answered the range request and the file started over
    bool rangeIgnored = false; // a 200 answered the range request and starting over was not allowed
    // Also set when emptying the file for a restart fails.
    int writeErrno = 0;
    std::string refusal;
    bool hasContentRange = false;
    std::uint64_t rangeStart = 0;
    std::uint64_t rangeTotal = 0;
    std::optional<std::uint64_t> unsatisfiedTotal; // the length a 416 gives ("bytes */N")
    std::chrono::steady_clock::time_point begin = std::chrono::steady_clock::now();
    // Starts below 0 so that 0 percent counts as a change and is reported.
    int lastPercent = -1;
    std::uint64_t lastReported = 0;
    CURL* curl = nullptr;
    std::function<void(const DownloadProgress&)> report;
    const std::atomic<bool>* cancelled = nullptr;
};

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* a = static_cast<Attempt*>(user);
    // curl's buffer has no terminating null, which strncasecmp and sscanf need, so the line is
    // copied.
    std::string line(data, size * count);
    // A new response (after a redirect or a 100) starts over.
    if (line.rfind("HTTP/", 0) == 0) {
        a->hasContentRange = false;
        a->unsatisfiedTotal.reset();
    }
    static const char* key = "content-range:";
    if (line.size() > std::strlen(key) && strncasecmp(line.c_str(), key, std::strlen(key)) == 0) {
        unsigned long long start = 0, end = 0, total = 0;
        // "bytes 500-999/1000" gives a start of 500 and a total of 1000. The end is parsed only to
        // reach the total.
        if (std::sscanf(line.c_str() + std::strlen(key), " bytes %llu-%llu/%llu", &start, &end, &total) == 3) {
            a->hasContentRange = true;
            a->rangeStart = start;
            a->rangeTotal = total;
        } else if (std::sscanf(line.c_str() + std::strlen(key), " bytes */%llu", &total) == 1) {
            a->unsatisfiedTotal = total;
        }
    }
    return size * count;
}

// The first body byte decides what the response is: the whole file (200, starting over), the
// rest of it (206 from where the file ends), or something not to write down.
bool acceptBody(Attempt& a)
{
    curl_easy_getinfo(a.curl, CURLINFO_RESPONSE_CODE, &a.status);
    if (a.status == 200) {
        if (a.offset > 0) {
            // The server ignores the range: the part can only be kept by not writing this answer down.
            if (!a.restartAllowed) {
                a.rangeIgnored = true;
                a.refusal = "the server answers a resume with the whole file again";
                return false;
            }
            // Both steps are needed: emptying the file leaves the write position at the old end,
            // and the next write would put a hole of zeros before the data.
            if (::ftruncate(a.fd, 0) != 0 || ::lseek(a.fd, 0, SEEK_SET) != 0) {
                a.writeErrno = errno;
                return false;
            }
            // The old bytes are gone, so progress must count from 0 again.
            a.offset = 0;
            a.restarted = true;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(a.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl gives -1 when the server names no length; that becomes 0, the unknown mark.
        a.total = length >= 0 ? static_cast<std::uint64_t>(length) : 0;
        return true;
    }
    // The body of a 416 is no part of the file. transfer decides whether the part is already whole
    // or has to start again.
    if (a.status == 416 && a.offset > 0) {
        a.rangeUnsatisfiable = true;
        return false;
    }
    if (a.status == 206) {
        // Bytes are appended at the end of the part, so with 500 bytes held only a range starting
        // at 500 fits; another start would join the pieces wrongly.
        if (!a.hasContentRange || a.rangeStart != a.offset) {
            a.statusRefused = true;
            a.refusal = "the server sent another part of the file than the one asked for";
            return false;
        }
        // Taken from Content-Range because the Content-Length of a 206 covers only the remaining
        // bytes.
        a.total = a.rangeTotal;
        return true;
    }
    a.statusRefused = true;
    a.refusal = "HTTP " + std::to_string(a.status);
    return false;
}

// Curl's write callback, called for each piece of the body. Returning 0 for a piece that holds
// data makes curl stop with a plain write error, so the true cause is left in the Attempt for
// failureOf.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* a = static_cast<Attempt*>(user);
    std::size_t bytes = size * count;
    if (!a->started) {
        a->started = true;
        if (!acceptBody(*a))
            return 0;
    }
    if (a->statusRefused || a->rangeIgnored)
        return 0;
    std::size_t done = 0;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped. An
    // interrupted call is simply repeated.
    while (done < bytes) {
        ssize_t n = ::write(a->fd, data + done, bytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            a->writeErrno = n < 0 ? errno : ENOSPC;
            return 0;
        }
        done += static_cast<std::size_t>(n);
    }
    a->written += bytes;

    DownloadProgress p;
    // Counts the resumed bytes too: 600 held, 150 new and a total of 1000 show as 75 percent. The
    // speed below uses only the 150, since the rest took none of this attempt's time.
    p.received = a->offset + a->written;
    p.total = a->total;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - a->begin).count();
    p.bytesPerSecond = seconds > 0 ? static_cast<double>(a->written) / seconds : 0;
    bool due;
    if (p.total > 0) {
        // The minimum keeps the result at 100 when more bytes come than were announced. Reporting
        // only changed percentages spares the main queue a post for each piece.
        int percent = static_cast<int>(std::min<std::uint64_t>(p.received, p.total) * 100 / p.total);
        due = percent != a->lastPercent;
        if (due)
            a->lastPercent = percent;
    } else {
        due = p.received - a->lastReported >= UNKNOWN_LENGTH_STEP;
    }
    if (due) {
        a->lastReported = p.received;
        a->report(p);
    }
    return bytes;
}

int onTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* a = static_cast<Attempt*>(user);
    // curl also calls this while no data flows, so a stalled transfer can be cancelled too.
    return a->cancelled->load() ? 1 : 0;
}

// Marks the part file for removal by run, since a resume would only build on bad content.
DownloadResult wrongFile(std::string why)
{
    DownloadResult r{DownloadOutcome::Failed, std::move(why)};
    r.dropPart = true;
    return r;
}

// The part is dropped here as well, which on a full disk frees the space it took.
DownloadResult notWritable(const std::filesystem::path& part, int error)
{
    return wrongFile("cannot write " + part.string() + ": " + std::strerror(error));
}

// Answers that say the server has trouble for now, not that the file is not there: worth resuming.
bool isPassingTrouble(long status)
{
    return status >= 500 || status == 408 || status == 429;
}

// What ended an attempt that did not bring the file, or nothing when it did.
std::optional<DownloadResult> failureOf(const Attempt& a, CURLcode rc, const std::filesystem::path& part)
{
    using O = DownloadOutcome;
    // Causes noted by the callbacks come before rc, which for them would only say that a write
    // failed.
    if (a.writeErrno)
        return notWritable(part, a.writeErrno);
    if (a.rangeUnsatisfiable)
        return DownloadResult{O::Failed, "HTTP 416"};
    if (a.rangeIgnored)
        return DownloadResult{O::Failed, a.refusal};
    // With a refused answer a 503 gives Interrupted and a 404 gives Failed.
    if (a.statusRefused)
        return DownloadResult{isPassingTrouble(a.status) ? O::Interrupted : O::Failed, a.refusal};
    if (rc != CURLE_OK) {
        std::string why = curl_easy_strerror(rc);
        switch (rc) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return DownloadResult{O::NoConnection, why};
        case CURLE_OPERATION_TIMEDOUT:
            // A timeout after some bytes is a cut transfer; one without any is treated as having
            // no connection.
            return DownloadResult{a.written > 0 ? O::Interrupted : O::NoConnection, why};
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            // Worth resuming, even with nothing this time: the caller bounds resumes that bring nothing.
            return DownloadResult{O::Interrupted, why};
        default:
            return DownloadResult{O::Failed, why};
        }
    }
    if (!a.started) {
        // No body at all: only an empty file with a success answer counts.
        if (a.status != 200)
            return DownloadResult{isPassingTrouble(a.status) ? O::Interrupted : O::Failed,
                                  "HTTP " + std::to_string(a.status)};
    }
    return std::nullopt;
}

} // namespace

FileDownload::FileDownload(DownloadRequest request, ProgressCallback onProgress, DoneCallback onDone)
    : _request(std::move(request)),
      _callbacks(std::make_shared<Callbacks>(Callbacks{std::move(onProgress), std::move(onDone)})),
      _weakCallbacks(_callbacks)
{
    initCurlOnce();
    // The worker starts last, because run uses the request and the callbacks straight away.
    _worker = std::thread([this] { run(); });
}

FileDownload::~FileDownload()
{
    // Set before the join, which would otherwise wait for the whole download.
    _cancelled = true;
    if (_worker.joinable())
        _worker.join();
}

std::filesystem::path FileDownload::partPath(const std::filesystem::path& destination)
{
    auto p = destination;
    // Appends to the full name, so "data.bin" becomes "data.bin.part". Staying in the same folder
    // keeps the final rename within one directory.
    p += ".part";
    return p;
}

bool FileDownload::isAcceptedUrl(std::string_view url)
{
    // This is static and may be called before a FileDownload exists, so it sets curl up itself.
    initCurlOnce();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    std::string text(url);
    // curl's own parser splits the address, so this check reads the host the way the transfer
    // will.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return false;
    char* scheme = nullptr;
    char* host = nullptr;
    bool ok = false;
    if (curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        std::string s = scheme;
        ok = s == "https" || (s == "http" && isLoopbackHost(host));
    }
    // Strings from curl must go back through curl_free, which accepts null, so this also holds
    // when only the scheme was read.
    curl_free(scheme);
    curl_free(host);
    return ok;
}

void FileDownload::report(const DownloadProgress& progress)
{
    // Runs on the worker. The closure takes a copy of the progress and the weak pointer but not
    // this, since it may run after the object is gone.
    postToMain([weak = _weakCallbacks, progress] {
        if (auto c = weak.lock(); c && c->onProgress)
            c->onProgress(progress);
    });
}

void FileDownload::finish(const DownloadResult& result)
{
    postToMain([weak = _weakCallbacks, result] {
        if (auto c = weak.lock(); c && c->onDone)
            c->onDone(result);
    });
}

void FileDownload::run()
{
    DownloadResult result = transfer();
    // After a cancel no result is posted, and the part file stays for a later resume.
    if (_cancelled)
        return;
    result.restarted = _restarted;
    // Only a file known to be wrong is thrown away (and an empty one is not worth keeping): passing
    // trouble leaves what came for the next resume.
    const auto part = partPath(_request.destination);
    // The error_code forms are used because an exception leaving this thread's function would end
    // the process.
    std::error_code ec;
    if (result.outcome == DownloadOutcome::Completed) {
        result.received = std::filesystem::file_size(_request.destination, ec);
    } else {
        auto size = std::filesystem::file_size(part, ec);
        // If the size cannot be read, for instance because no part file was made, ec is set and
        // received keeps its default.
        if (result.dropPart || (!ec && size == 0))
            std::filesystem::remove(part, ec);
        else if (!ec)
            result.received = size;
    }
    finish(result);
}

DownloadResult FileDownload::transfer()
{
    using O = DownloadOutcome;
    // Tested before the part file is opened, so a refused address creates no file.
    if (!isAcceptedUrl(_request.url))
        return {O::Failed, "the address is not https (or http on this machine): " + _request.url};

    const auto part = partPath(_request.destination);
    // One handle serves both rounds; the reset inside the loop clears its options but keeps open
    // connections for reuse.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {O::Failed, "cannot start a transfer"};

    // A range the server cannot satisfy means the ".part" file is not a beginning of the file: one
    // more attempt from nothing.
    for (int round = 0; round < 2; ++round) {
        Attempt a;
        a.restartAllowed = _request.restartAllowed && !_restarted;
        a.curl = curl.get();
        a.cancelled = &_cancelled;
        a.report = [this](const DownloadProgress& p) { report(p); };
        // There is no O_TRUNC, as the bytes already there are what a resume builds on. Mode 0600
        // gives a new file to its owner alone.
        a.fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (a.fd < 0)
            return notWritable(part, errno);
        // Closes the file on each way out of the round, the continue included. It is declared
        // after the Attempt whose fd it refers to, so it is destroyed first.
        struct FdCloser {
            int& fd;
            ~FdCloser()
            {
                if (fd >= 0)
                    ::close(fd);
            }
        } closer{a.fd};
        // One call both finds the length and sets the position for appending.
        off_t end = ::lseek(a.fd, 0, SEEK_END);
        a.offset = end > 0 ? static_cast<std::uint64_t>(end) : 0;

        CURL* h = curl.get();
        curl_easy_reset(h);
        curl_easy_setopt(h, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        // The first address may be plain http on this machine, but a redirect may lead only to
        // https.
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
        // The total time has no limit, since a large file may take long. Only a stall ends the
        // transfer, with CURLE_OPERATION_TIMEDOUT.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_S);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "zimzam");
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &a);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &a);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &a);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        // With 500 bytes held this is "500-", meaning from offset 500 to the end. An empty part
        // sends no range and asks for the whole file.
        std::string range = std::to_string(a.offset) + "-";
        if (a.offset > 0)
            curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());

        CURLcode rc = curl_easy_perform(h);
        // Kept before the returns below, so run reports a restart even when the attempt then
        // fails.
        _restarted = _restarted || a.restarted;
        if (_cancelled)
            return {O::Failed, "cancelled"};
        // acceptBody reads the status only when a body arrives, but a 416 or an empty answer may
        // have none.
        if (!a.started)
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &a.status);

        // The server's file ends where the part file does: it was cut, or the app stopped, after the
        // last byte and before the checks, which are all that is left.
        const bool partIsWhole = a.status == 416 && a.offset > 0 && a.unsatisfiedTotal == a.offset;
        // With 1000 bytes held and a 416 that names 1000, nothing is left to fetch. failureOf is
        // skipped and the checks below still run.
        if (partIsWhole) {
            a.total = a.offset;
        } else if (a.status == 416 && a.offset > 0 && round == 0) {
            // Leaves the file empty, so the next round finds offset 0 and sends no range.
            if (::ftruncate(a.fd, 0) != 0)
                return notWritable(part, errno);
            continue;
        }
        if (!partIsWhole)
            if (auto failed = failureOf(a, rc, part))
                return *failed;

        // The data must reach the disk before the rename, or a crash could leave the final name on
        // an incomplete file.
        if (::fsync(a.fd) != 0)
            return notWritable(part, errno);
        struct stat st {};
        ::fstat(a.fd, &st);
        // Measured on the file itself, so bytes kept from earlier attempts are counted.
        auto size = static_cast<std::uint64_t>(st.st_size);
        if (a.total > 0 && size != a.total)
            return wrongFile("the file has " + std::to_string(size) + " bytes, the server said " +
                             std::to_string(a.total));
        // An expected size of 0, an empty digest and an unset verify each switch off their own
        // check.
        if (_request.expectedSize > 0 && size != _request.expectedSize)
            return wrongFile("the file has " + std::to_string(size) + " bytes, not " +
                             std::to_string(_request.expectedSize));
        if (!_request.sha256.empty()) {
            std::string error;
            std::string digest = fileSha256(part, error);
            // A failed read does not prove the content wrong, so the part file is kept, unlike on
            // a mismatch.
            if (!error.empty())
                return {O::Failed, error};
            if (digest != lowerHex(_request.sha256))
                return wrongFile("the file's SHA-256 is " + digest + ", not " + lowerHex(_request.sha256));
        }
        if (_request.verify) {
            // The caller's check runs on the worker thread and gets the ".part" path, as the
            // destination is not yet replaced. An empty answer accepts the file; other text
            // becomes the error.
            std::string why = _request.verify(part);
            if (!why.empty())
                return wrongFile(why);
        }
        std::error_code ec;
        // On POSIX the rename replaces an existing destination in one step, so a reader finds
        // either the old file or the complete new one.
        std::filesystem::rename(part, _request.destination, ec);
        if (ec)
            return {O::Failed, "cannot rename " + part.string() + ": " + ec.message()};
        syncDirectory(_request.destination.parent_path());
        return {O::Completed, {}};
    }
    return {O::Failed, "the server cannot send the file from its start"};
}

} // namespace platform
