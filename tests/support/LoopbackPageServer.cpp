/*
 * Answers page requests on one background thread, which polls the listener, reads a request head,
 * looks the path up and writes the answer before it takes the next connection. Tests may call
 * serve() while the thread runs, so _mutex guards the table; the request counter and the stop flag
 * are atomic. stop() lets the current connection finish, joins the thread and then closes the
 * listener.
 */
#include "LoopbackPageServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

LoopbackPageServer::LoopbackPageServer()
{
    _thread = std::thread([this] { run(); });
}

LoopbackPageServer::~LoopbackPageServer()
{
    stop();
}

void LoopbackPageServer::serve(const std::string& path, Answer answer)
{
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
}

std::string LoopbackPageServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_socket.port()) + path;
}

void LoopbackPageServer::stop()
{
    // Only the first call gets past the exchange; the destructor's call after an explicit stop()
    // returns here.
    if (_stopping.exchange(true))
        return;
    if (_thread.joinable())
        _thread.join();
    _socket.closeListener();
}

void LoopbackPageServer::run()
{
    while (!_stopping) {
        pollfd p{_socket.listenFd(), POLLIN, 0};
        // The short timeout brings the loop back to _stopping about every 20 ms when no client
        // comes.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        int c = ::accept4(_socket.listenFd(), nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            continue;
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            // Only a client that has gone quiet is given up on: a loaded machine may take seconds
            // between its connect and its request.
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 20000) <= 0)
                break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        ++_requests;
        std::string path;
        // "GET /a HTTP/1.1" gives "/a": the second space is at 6, so two characters are taken from
        // 4. Other methods leave the path empty.
        if (request.rfind("GET ", 0) == 0)
            path = request.substr(4, request.find(' ', 4) - 4);
        Answer a{404, "text/html", "<html><body>Not found</body></html>"};
        {
            std::lock_guard lock(_mutex);
            if (auto it = _answers.find(path); it != _answers.end())
                a = it->second;
        }
        std::string head = "HTTP/1.0 " + std::to_string(a.status) + " Answer\r\nContent-Type: " + a.contentType + "\r\n";
        if (!a.withoutLength)
            head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
        if (!a.location.empty())
            head += "Location: " + a.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        // Content-Length, when sent, stays that of the whole body: with 100 bytes and cutAt 40 the
        // client is promised 100 and gets 40.
        std::string out = head + (a.cutAt ? a.body.substr(0, *a.cutAt) : a.body);
        for (std::size_t sent = 0; sent < out.size();) {
            ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(c, SHUT_WR);
        ::close(c);
    }
}

} // namespace testing_support
