#pragma once

#include <memory>
#include <vector>

namespace platform {

// One registered listener, as the lists of events, signals and timers hold it. A listener that is
// switched off is never called again, even by a dispatch that is already running.
struct ListenerSlot {
    bool active = true;
    virtual ~ListenerSlot() = default;
};

// The handle of a listener given as a lambda. Releasing the handle (destroying it or calling
// disconnect) removes the listener; a handle can be moved but not copied.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<ListenerSlot> slot) : _slot(std::move(slot)) {}
    Connection(Connection&& other) noexcept : _slot(std::move(other._slot)) { other._slot.reset(); }
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            disconnect();
            _slot = std::move(other._slot);
            other._slot.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect()
    {
        if (auto s = _slot.lock())
            s->active = false;
        _slot.reset();
    }
    bool connected() const
    {
        auto s = _slot.lock();
        return s && s->active;
    }

private:
    std::weak_ptr<ListenerSlot> _slot;
};

// A bag of connections that an object releases all at once in its destroy().
class ConnectionScope {
public:
    void add(Connection c) { _connections.push_back(std::move(c)); }
    ConnectionScope& operator+=(Connection c)
    {
        add(std::move(c));
        return *this;
    }
    void clear() { _connections.clear(); }
    std::size_t size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

} // namespace platform
