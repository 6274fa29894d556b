/*
 * Runs HTTP requests one after another away from the calling thread. get queues a request's shared
 * state and wakes the worker, which runs a blocking curl transfer in fetch and passes the answer
 * to HttpRequest::deliver. The mutex guards the queue and the stopping flag but is not held during
 * a transfer, so get does not wait for the network. The destructor sets the flag, wakes the worker
 * and joins it before the members go.
 */
#include "platform/net/CurlHttpService.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace platform {

namespace {

void initCurlOnce()
{
    // Global set-up has to come before other curl use and is not thread-safe in every libcurl
    // build, so services made on several threads share one call.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What curl's callbacks share during one transfer. It lives on the stack of fetch, so the pointers
// given to curl hold only for that call.
struct Transfer {
    const HttpRequest::State* state;
    std::string body;
    bool tooLarge = false;
    bool chunked = false; // of the last response's headers
};

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    // Header names ignore case, so the whole line is lowered before it is matched.
    for (char& c : line)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (line.rfind("http/", 0) == 0)
        t->chunked = false; // a new response (after a redirect or a 100)
    else if (line.rfind("transfer-encoding:", 0) == 0 && line.find("chunked") != std::string::npos)
        t->chunked = true;
    return size * count;
}

size_t onData(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // A body of exactly 8388608 bytes still passes; the piece that would go beyond it is not
    // stored.
    if (t->body.size() + n > CurlHttpService::MAX_BODY_BYTES) {
        t->tooLarge = true;
        return 0; // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A cancelled request stops its transfer at the next progress report.
    return static_cast<Transfer*>(user)->state->cancelled ? 1 : 0;
}

} // namespace

CurlHttpService::CurlHttpService()
{
    initCurlOnce();
    // Started last, because run uses the mutex, the queue and the flag at once.
    _worker = std::thread([this] { run(); });
}

CurlHttpService::~CurlHttpService()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Queued requests are dropped without an answer. One the worker has already taken is no
        // longer in the queue, and the join below waits for it.
        for (auto& s : _queue)
            s->cancelled = true;
        _queue.clear();
    }
    _wake.notify_all();
    if (_worker.joinable())
        _worker.join();
}

HttpRequest CurlHttpService::get(const std::string& url, HttpRequest::Callback onDone)
{
    if (!isFetchable(url))
        return HttpRequest::refused("cannot fetch \"" + url + "\": only http and https addresses are fetched");
    std::shared_ptr<HttpRequest::State> state;
    // The queue shares the state with the request, which is how the worker sees a cancel made
    // after this call.
    HttpRequest request = HttpRequest::started(url, std::move(onDone), state);
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(state);
    }
    _wake.notify_one();
    return request;
}

void CurlHttpService::run()
{
    for (;;) {
        std::shared_ptr<HttpRequest::State> next;
        {
            std::unique_lock lock(_mutex);
            // The predicate covers spurious wakes and a request queued before the wait began.
            // Stopping is tested first, so it wins over queued work.
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping)
                return;
            next = std::move(_queue.front());
            _queue.pop_front();
        }
        // Cancelled while it waited: no connection is opened and nothing is delivered.
        if (next->cancelled)
            continue;
        HttpRequest::deliver(next, fetch(*next));
    }
}

HttpResponse CurlHttpService::fetch(const HttpRequest::State& state)
{
    HttpResponse r;
    r.url = state.url;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start a transfer";
        return r;
    }
    Transfer t{&state, {}, false, false};
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, state.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TOTAL_TIMEOUT_S);
    // Without this curl may use signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Zimzam");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // curl calls onProgress only when this is 0; without it a cancel would not stop a running
    // transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    CURLcode code = curl_easy_perform(curl);
    // This speaks of the transport alone: a 404 answer also lands here, and its meaning is left to
    // the status.
    if (code == CURLE_OK) {
        r.transportOk = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        char* type = nullptr;
        // curl owns this string and frees it in the clean-up below, so it is copied now.
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
            r.contentType = type;
        char* effective = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            r.effectiveUrl = effective;
        r.body = std::move(t.body);
        curl_off_t length = -1;
        long version = 0;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        curl_easy_getinfo(curl, CURLINFO_HTTP_VERSION, &version);
        // An HTTP/1 body with neither a length nor chunks ends when the connection closes, so a
        // cut looks like the end. Length -1, no chunks and HTTP/1.1 therefore give false, while
        // HTTP/2 frames mark the end themselves.
        r.bodyWhole = length >= 0 || t.chunked || version >= CURL_HTTP_VERSION_2_0;
    } else if (t.tooLarge) {
        // Tested before curl's own text, which would only speak of a failed write.
        r.error = "the answer is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
    } else {
        r.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    if (r.effectiveUrl.empty())
        r.effectiveUrl = r.url;
    curl_easy_cleanup(curl);
    return r;
}

} // namespace platform
