#pragma once

#include "platform/events/Event.h"

namespace app {

// A swipe gesture on an object: offsetX is 1 to the right and -1 to the left, offsetY 1 down and -1
// up, 0 along an axis the swipe did not take. The platform layer sends no gestures yet; devices with
// gesture support deliver them as this event.
class TransformGestureEvent : public platform::Event {
public:
    static constexpr const char* GESTURE_SWIPE = "gestureSwipe";

    TransformGestureEvent(std::string type, double offsetX, double offsetY, bool bubbles = true)
        : Event(std::move(type), bubbles), _offsetX(offsetX), _offsetY(offsetY)
    {
    }

    double offsetX() const { return _offsetX; }
    double offsetY() const { return _offsetY; }

private:
    double _offsetX;
    double _offsetY;
};

} // namespace app
