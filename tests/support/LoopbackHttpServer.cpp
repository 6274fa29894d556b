/*
 * Accepts connections on a thread started by the constructor and handles at most one request on
 * each. run() passes a connection to handle(), which reads the request head, logs it, settles the
 * answer from the file table and then sends from its own copy of the file. The table, its counters
 * and the request log are shared with the test's thread and guarded by _mutex. stop() ends the
 * thread before the listener is closed, and the destructor calls it.
 */
#include "LoopbackHttpServer.h"

#include <cstring>
#include <strings.h>

#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

bool sendAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a client that has gone into an error; otherwise SIGPIPE
        // would end the whole test process. A short send goes on from the first unsent byte.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string statusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    // Started in the body, not the initializer list: _mutex and the maps are declared after
    // _thread and must exist before run() uses them.
    _thread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stop();
}

void LoopbackHttpServer::stop()
{
    // A second call finds -1 here and does nothing, so a test may stop the server before the
    // destructor does.
    if (_socket.listenFd() >= 0) {
        // Wakes the accept call, which then fails and ends the thread.
        ::shutdown(_socket.listenFd(), SHUT_RDWR);
        if (_thread.joinable())
            _thread.join();
        // Only after the join, as run() passes this descriptor to accept4 until it ends.
        _socket.closeListener();
    }
}

void LoopbackHttpServer::serve(const std::string& path, File file)
{
    std::lock_guard lock(_mutex);
    _files[path] = std::move(file);
    // A path served again starts over: its cut is due once more and its rangeAnswers are used from
    // the first.
    _cutDone[path] = false;
    _rangeAnswersUsed[path] = 0;
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_socket.port()) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::run()
{
    for (;;) {
        int fd = ::accept4(_socket.listenFd(), nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        handle(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::handle(int fd)
{
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        head.append(buf, static_cast<std::size_t>(n));
    }
    Request request;
    std::size_t sp1 = head.find(' ');
    std::size_t sp2 = head.find(' ', sp1 + 1);
    request.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t lineStart = head.find("\r\n") + 2;
    while (lineStart < head.size()) {
        std::size_t lineEnd = head.find("\r\n", lineStart);
        std::string line = head.substr(lineStart, lineEnd - lineStart);
        if (line.empty())
            break;
        if (strncasecmp(line.c_str(), "Range:", 6) == 0)
            request.range = line.substr(line.find_first_not_of(' ', 6));
        lineStart = lineEnd + 2;
    }

    File file;
    bool found = false;
    bool cut = false;
    std::optional<int> scripted;
    {
        std::lock_guard lock(_mutex);
        // Logged before anything is sent, so a client that has its answer finds its request in
        // requests().
        _requests.push_back(request);
        auto it = _files.find(request.path);
        if (it != _files.end()) {
            found = true;
            file = it->second;
            cut = file.cutAt && (file.cutEveryTime || !_cutDone[request.path]);
            if (cut)
                _cutDone[request.path] = true;
            std::size_t& used = _rangeAnswersUsed[request.path];
            if (request.range && used < file.rangeAnswers.size())
                scripted = file.rangeAnswers[used++];
        }
    }
    if (scripted) {
        if (*scripted != 0) {
            std::string answer = "HTTP/1.1 " + std::to_string(*scripted) + " " + statusText(*scripted) +
                                 "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            sendAll(fd, answer.data(), answer.size());
        }
        ::shutdown(fd, SHUT_WR);
        return;
    }

    std::string headers;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    const std::string* body = &file.body;
    std::string notFound = "not found";
    int status = 200;
    std::uint64_t size = file.body.size();
    if (!found) {
        status = 404;
        body = &notFound;
        end = notFound.size();
    } else if (file.status != 200) {
        status = file.status;
        end = size;
    } else {
        unsigned long long from = 0;
        // Only the first number counts: "bytes=5-9" on a 20-byte body is answered with bytes 5 to
        // 19.
        bool ranged =
            request.range && file.honourRange && std::sscanf(request.range->c_str(), "bytes=%llu-", &from) == 1;
        if (ranged && from >= size) {
            status = 416;
            headers += "Content-Range: bytes */" + std::to_string(size) + "\r\n";
            body = &notFound;
            end = 0;
        } else if (ranged) {
            status = 206;
            start = from;
            end = size;
            headers += "Content-Range: bytes " + std::to_string(start) + "-" + std::to_string(size - 1) + "/" +
                       std::to_string(size) + "\r\n";
        } else {
            end = size;
        }
    }
    // declaredLength replaces the length only in a 200; a 206 declares what its range holds.
    std::uint64_t length = file.declaredLength && status == 200 ? *file.declaredLength : end - start;
    std::string response = "HTTP/1.1 " + std::to_string(status) + " " + statusText(status) + "\r\n" + headers +
                           "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
    if (!sendAll(fd, response.data(), response.size()))
        return;
    // cutAt counts from the start of the file, not of the response, and the declared length
    // ignores it. With a 1000-byte body and cutAt 400, a cut plain request declares 1000 and sends
    // 400; a cut "bytes=300-" declares 700 and sends 100.
    std::uint64_t stop = cut ? std::min<std::uint64_t>(*file.cutAt, end) : end;
    if (stop > start)
        sendAll(fd, body->data() + start, stop - start);
    ::shutdown(fd, SHUT_WR);
}

} // namespace testing_support
