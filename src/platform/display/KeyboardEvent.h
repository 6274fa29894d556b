#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform {

// A key press or release. Key codes follow the app's table: Enter 13, Space 32, the back key 16777238
// (Escape and the platform back key both produce it).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0, bool cancelable = false)
        : Event(std::move(type), true, cancelable), _keyCode(keyCode), _charCode(charCode)
    {
    }

    unsigned keyCode() const { return _keyCode; }
    unsigned charCode() const { return _charCode; }

private:
    unsigned _keyCode;
    unsigned _charCode;
};

} // namespace platform
