#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The answer to one GET. transportOk is false when no answer came at all (host unreachable, timeout,
// refused, too large); then error says why and the rest is empty.
struct HttpResponse {
    std::string url;          // as asked
    std::string effectiveUrl; // after redirects
    bool transportOk = false;
    long status = 0;
    std::string contentType; // as the server sent it, e.g. "text/html; charset=utf-8"
    std::string body;
    std::string error;
    // The server marked where the body ends (a Content-Length, chunks, or an HTTP/2 stream), so a body
    // that came without an error is whole; one that ends with the connection may have been cut.
    bool bodyWhole = false;

    bool isSuccess() const { return transportOk && status >= 200 && status < 300; }
    // The content type names an HTML page.
    bool isHtml() const;
};

// A GET in flight. The handle stands for the caller's interest in the answer: releasing it (or cancel)
// drops the answer, and a transfer still running is aborted, so an owner that is gone is never called.
class HttpRequest {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // What a service keeps of a request it runs; deliver() hands the answer to the app's thread.
    struct State {
        std::string url;
        Callback onDone;
        std::atomic<bool> cancelled{false};
        bool delivered = false; // on the app's thread only
    };

    HttpRequest() = default;
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() { cancel(); }

    // A request that could not even start (a malformed address, a scheme other than http or https).
    static HttpRequest refused(std::string error);
    // A started request and the state its service keeps.
    static HttpRequest started(const std::string& url, Callback onDone, std::shared_ptr<State>& state);
    // Posts the answer to the app's thread; it is dropped there when the request was cancelled meanwhile.
    static void deliver(const std::shared_ptr<State>& state, HttpResponse response);

    bool isStarted() const { return _started; }
    const std::string& startError() const { return _startError; }
    // True until the answer has been delivered or dropped.
    bool pending() const;
    void cancel();

private:
    std::shared_ptr<State> _state;
    bool _started = false;
    std::string _startError;
};

// GETs over HTTP and HTTPS, answered on the app's thread through the main queue, never inside get().
// One process-wide service is current: the libcurl one unless a test installs a scripted one.
class HttpService {
public:
    virtual ~HttpService() = default;

    [[nodiscard]] virtual HttpRequest get(const std::string& url, HttpRequest::Callback onDone) = 0;

    static HttpService& current();
    // Installs a service (tests); null goes back to the libcurl one.
    static void install(std::shared_ptr<HttpService> service);

    // Only http:// and https:// addresses with a host are fetched.
    static bool isFetchable(const std::string& url);
};

} // namespace platform
