#pragma once

namespace testing_support {

// A TCP port on 127.0.0.1 for a test server, held by this object until it goes. A second socket
// that never listens keeps the port bound after the listener has closed: connections to it are
// refused, and no other server (another test's, running at the same time) can be given the port
// meanwhile, so a test of "the server is gone" never reaches somebody else's server.
class LoopbackPort {
public:
    // Throws std::runtime_error when no port can be had.
    LoopbackPort();
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    int port() const { return _port; }
    // The listening socket, -1 once closed.
    int listenFd() const { return _listen; }
    // Later connections are refused; the port stays held.
    void closeListener();

private:
    int _hold = -1;
    int _listen = -1;
    int _port = 0;
};

} // namespace testing_support
