/*
 * Hands the answer to an HTTP GET from a service over to a callback on the app's thread, and keeps
 * the service that runs such requests. The caller's handle and the service share one State:
 * started() makes it, deliver() posts the answer to the main queue, and cancel() marks it so that
 * the posted task drops the answer. The current service sits behind a mutex and is made on first
 * use.
 */
#include "platform/net/HttpService.h"

#include "platform/core/MainQueue.h"
#include "platform/net/CurlHttpService.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform {

namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Installed {
    std::mutex mutex;
    std::shared_ptr<HttpService> service;
};

// Made after the main queue, so that at exit it goes first: a worker finishing then still has a
// queue to post into.
Installed& installed()
{
    pendingMainTasks();
    static Installed i;
    return i;
}

} // namespace

bool HttpResponse::isHtml() const
{
    // Parameters and spaces go, so "Text/HTML ; charset=utf-8" becomes "text/html"; without a
    // semicolon the whole string is compared.
    std::string type = lower(contentType.substr(0, contentType.find(';')));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    return type == "text/html" || type == "application/xhtml+xml";
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept
{
    if (this != &other) {
        // The request held until now is dropped first, or its callback could still run with no
        // handle left to cancel it.
        cancel();
        _state = std::move(other._state);
        _started = other._started;
        _startError = std::move(other._startError);
        other._started = false;
    }
    return *this;
}

HttpRequest HttpRequest::refused(std::string error)
{
    HttpRequest r;
    r._startError = std::move(error);
    return r;
}

HttpRequest HttpRequest::started(const std::string& url, Callback onDone, std::shared_ptr<State>& state)
{
    state = std::make_shared<State>();
    state->url = url;
    state->onDone = std::move(onDone);
    HttpRequest r;
    r._state = state;
    r._started = true;
    return r;
}

void HttpRequest::deliver(const std::shared_ptr<State>& state, HttpResponse response)
{
    postToMain([state, response = std::move(response)]() mutable {
        // Tested when the task runs, since the handle may be released while the task waits in the
        // queue.
        if (state->cancelled || state->delivered)
            return;
        state->delivered = true;
        // Moved out so that the captures go when this task ends, even if the state lives on.
        auto done = std::move(state->onDone);
        state->onDone = nullptr;
        if (done)
            done(response);
    });
}

bool HttpRequest::pending() const
{
    return _state && !_state->delivered && !_state->cancelled;
}

void HttpRequest::cancel()
{
    if (!_state)
        return;
    _state->cancelled = true;
    if (!_state->delivered)
        _state->onDone = nullptr;
    _state.reset();
}

HttpService& HttpService::current()
{
    auto& i = installed();
    std::lock_guard lock(i.mutex);
    if (!i.service)
        i.service = std::make_shared<CurlHttpService>();
    return *i.service;
}

void HttpService::install(std::shared_ptr<HttpService> service)
{
    std::shared_ptr<HttpService> old;
    {
        auto& i = installed();
        std::lock_guard lock(i.mutex);
        old = std::move(i.service);
        i.service = std::move(service);
    }
    // A libcurl service that goes joins its worker here, outside the lock.
}

bool HttpService::isFetchable(const std::string& url)
{
    std::string l = lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::size_t rest = 0;
    if (l.rfind("http://", 0) == 0)
        rest = 7;
    else if (l.rfind("https://", 0) == 0)
        rest = 8;
    else
        return false;
    if (url.size() <= rest)
        return false;
    char first = url[rest];
    if (first == '/' || first == '?' || first == '#' || first == ':')
        return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

} // namespace platform
