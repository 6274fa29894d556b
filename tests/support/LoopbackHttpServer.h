#pragma once

#include "LoopbackPort.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP/1.1 server on 127.0.0.1 for download tests, one connection at a time on its own
// thread. It answers GET for the files it was given, honours "Range: bytes=N-" with 206 (416 past
// the end), answers 404 for anything else, and can misbehave on purpose per file.
class LoopbackHttpServer {
public:
    struct File {
        std::string body;
        int status = 200;                            // anything but 200 is sent with the body as is
        bool honourRange = true;                     // false: a range request gets the whole file (200)
        std::optional<std::uint64_t> cutAt;          // the first response closes after this file offset
        bool cutEveryTime = false;                   // every response closes there, not only the first
        std::optional<std::uint64_t> declaredLength; // a Content-Length that differs from the body
        // The first requests with a Range get these answers in turn, without a body: a status, or 0
        // for a connection closed before any answer.
        std::vector<int> rangeAnswers;
    };
    struct Request {
        std::string path;
        std::optional<std::string> range; // the Range header as sent
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve(const std::string& path, File file);
    // Closes the listening socket: later connections are refused, and the port stays held.
    void stop();

    int port() const { return _socket.port(); }
    std::string url(const std::string& path) const;
    std::vector<Request> requests() const;

private:
    void run();
    void handle(int fd);

    LoopbackPort _socket;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, File> _files;
    std::map<std::string, bool> _cutDone;
    std::map<std::string, std::size_t> _rangeAnswersUsed;
    std::vector<Request> _requests;
};

} // namespace testing_support
