#pragma once

#include "platform/net/HttpService.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

// The libcurl service: one worker thread takes the requests in turn. HTTPS is verified, redirects are
// followed within http and https, and every transfer is bounded in time and size.
class CurlHttpService : public HttpService {
public:
    static constexpr long CONNECT_TIMEOUT_S = 10;
    static constexpr long TOTAL_TIMEOUT_S = 30;
    static constexpr std::size_t MAX_BODY_BYTES = 8 * 1024 * 1024;

    CurlHttpService();
    ~CurlHttpService() override;

    HttpRequest get(const std::string& url, HttpRequest::Callback onDone) override;

private:
    void run();
    static HttpResponse fetch(const HttpRequest::State& state);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<HttpRequest::State>> _queue;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace platform
