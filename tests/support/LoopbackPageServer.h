#pragma once

#include "LoopbackPort.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

// A tiny HTTP/1.0 page server (the download tests have a fuller one, LoopbackHttpServer) on 127.0.0.1 for tests: it
// answers GETs from a table of paths, one connection at a time, and closes each connection after its answer. A path not
// in the table gets 404.
class LoopbackPageServer {
public:
    struct Answer {
        int status = 200;
        std::string contentType = "text/html; charset=utf-8";
        std::string body;
        std::string location;       // a Location header (for a redirect)
        bool withoutLength = false; // no Content-Length: the body ends where the connection does
        std::optional<std::size_t> cutAt; // the connection closes after this many bytes of the body
    };

    LoopbackPageServer();
    ~LoopbackPageServer();
    LoopbackPageServer(const LoopbackPageServer&) = delete;
    LoopbackPageServer& operator=(const LoopbackPageServer&) = delete;

    void serve(const std::string& path, Answer answer);
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;
    int port() const { return _socket.port(); }
    int requests() const { return _requests; }
    // Closes the listening socket: later connections are refused, and the port stays held.
    void stop();

private:
    void run();

    LoopbackPort _socket;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::thread _thread;
};

} // namespace testing_support
