#pragma once

#include "platform/events/Event.h"

#include <string>
#include <utility>

namespace platform {

// Sent on the application when an exception escapes a listener, timer, tween or frame step. Cancelable:
// a listener that prevents the default keeps it from being logged.
class UncaughtErrorEvent : public Event {
public:
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";
    explicit UncaughtErrorEvent(std::string message) : Event(UNCAUGHT_ERROR, false, true), _message(std::move(message))
    {
    }
    const std::string& message() const { return _message; }

private:
    std::string _message;
};

} // namespace platform
