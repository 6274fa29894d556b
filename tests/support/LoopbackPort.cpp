/*
 * Binds two sockets to one loopback port and lets only the second listen. The constructor has the
 * system choose the port for the first, reads the number back and binds the second to it.
 */
#include "LoopbackPort.h"

#include <cstdint>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Both sockets share the port, which only address reuse on each of them allows.
int boundSocket(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("cannot make a socket");
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind a port on the loopback address");
    }
    return fd;
}

} // namespace

LoopbackPort::LoopbackPort()
{
    _hold = boundSocket(0);
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(_hold, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // A constructor that throws gets no destructor call, so the sockets opened so far are closed
    // by hand here and below.
    try {
        _listen = boundSocket(_port);
    } catch (...) {
        ::close(_hold);
        throw;
    }
    // Listening comes after both binds: Linux refuses to bind a port that already has a listener,
    // even with address reuse.
    if (::listen(_listen, 8) != 0) {
        ::close(_listen);
        ::close(_hold);
        throw std::runtime_error("cannot listen on the loopback address");
    }
}

LoopbackPort::~LoopbackPort()
{
    closeListener();
    ::close(_hold);
}

void LoopbackPort::closeListener()
{
    if (_listen >= 0)
        ::close(_listen);
    // With -1 the destructor does not close the same number again.
    _listen = -1;
}

} // namespace testing_support
