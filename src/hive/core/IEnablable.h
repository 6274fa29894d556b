#pragma once

namespace hive {

// Switches an object's input and activity on and off.
class IEnablable {
public:
    virtual ~IEnablable() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool isEnabled() const = 0;
};

} // namespace hive
