#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform {

// The stage turning with the device. "orientationChanging" is sent before the turn and is
// cancelable: preventing it keeps the stage as it is. This desktop never turns, so only tests send it.
class StageOrientationEvent : public Event {
public:
    static constexpr const char* ORIENTATION_CHANGING = "orientationChanging";
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    // The orientation names of the stage and the device.
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";
    static constexpr const char* UPSIDE_DOWN = "upsideDown";
    static constexpr const char* UNKNOWN = "unknown";

    StageOrientationEvent(std::string type, std::string beforeOrientation, std::string afterOrientation)
        : Event(std::move(type), false, true), _before(std::move(beforeOrientation)),
          _after(std::move(afterOrientation))
    {
    }

    const std::string& beforeOrientation() const { return _before; }
    const std::string& afterOrientation() const { return _after; }

private:
    std::string _before;
    std::string _after;
};

} // namespace platform
