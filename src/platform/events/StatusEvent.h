#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform {

// A report from a device extension's native side: a code naming what happened and a level that
// qualifies it ("CLICK" with "0" or "1" for the pressed button of an alert).
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string code, std::string level) : Event(STATUS), _code(std::move(code)), _level(std::move(level))
    {
    }

    const std::string& code() const { return _code; }
    const std::string& level() const { return _level; }

private:
    std::string _code;
    std::string _level;
};

} // namespace platform
