#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace platform {

class InteractiveObject;

// A pointer event. localX/localY are in the target's space, stageX/stageY in stage pixels.
class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    // The wheel turned over the target; delta > 0 is away from the user (scroll up).
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0, double localY = 0,
               double stageX = 0, double stageY = 0, std::shared_ptr<InteractiveObject> related = nullptr,
               bool buttonDown = false, int delta = 0)
        : Event(std::move(type), bubbles, cancelable), _localX(localX), _localY(localY), _stageX(stageX),
          _stageY(stageY), _related(std::move(related)), _buttonDown(buttonDown), _delta(delta)
    {
    }

    double localX() const { return _localX; }
    double localY() const { return _localY; }
    double stageX() const { return _stageX; }
    double stageY() const { return _stageY; }
    // For over/out events: the object the pointer came from or goes to.
    const std::shared_ptr<InteractiveObject>& relatedObject() const { return _related; }
    bool buttonDown() const { return _buttonDown; }
    // Wheel steps, for MOUSE_WHEEL.
    int delta() const { return _delta; }

private:
    double _localX;
    double _localY;
    double _stageX;
    double _stageY;
    std::shared_ptr<InteractiveObject> _related;
    bool _buttonDown;
    int _delta;
};

} // namespace platform
