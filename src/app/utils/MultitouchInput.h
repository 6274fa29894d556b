#pragma once

#include <string>

namespace app {

// The device's touch input as the system reports it: the kind of touch screen, whether gesture and
// touch events exist, and the system-wide multi-touch input mode. The platform layer reports none
// of these yet, so they live here with this desktop's answers (no touch screen, no gestures, the
// input mode stored only); a backend that learns them, and tests, set them.
class MultitouchInput {
public:
    static constexpr const char* INPUT_MODE_TOUCH_POINT = "touchPoint";
    static constexpr const char* INPUT_MODE_GESTURE = "gesture";
    static constexpr const char* TOUCHSCREEN_FINGER = "finger";
    static constexpr const char* TOUCHSCREEN_STYLUS = "stylus";
    static constexpr const char* TOUCHSCREEN_NONE = "none";

    static const std::string& inputMode() { return state().inputMode; }
    static void setInputMode(std::string mode) { state().inputMode = std::move(mode); }

    static const std::string& touchscreenType() { return state().touchscreenType; }
    static void setTouchscreenType(std::string type) { state().touchscreenType = std::move(type); }

    static bool supportsGestureEvents() { return state().gestureEvents; }
    static bool supportsTouchEvents() { return state().touchEvents; }
    static void setSupport(bool gestureEvents, bool touchEvents)
    {
        state().gestureEvents = gestureEvents;
        state().touchEvents = touchEvents;
    }

    // Back to this desktop's answers (between tests).
    static void reset() { state() = State{}; }

private:
    struct State {
        std::string inputMode = INPUT_MODE_TOUCH_POINT;
        std::string touchscreenType = TOUCHSCREEN_NONE;
        bool gestureEvents = false;
        bool touchEvents = false;
    };
    static State& state()
    {
        static State s;
        return s;
    }
};

} // namespace app
