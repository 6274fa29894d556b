/*
 * Answers questions about the input device from one shared record, in which an empty optional
 * means not decided yet.
 */
#include "app/utils/TouchscreenInfo.h"

#include "app/utils/MultitouchInput.h"

namespace app {

TouchscreenInfo::State& TouchscreenInfo::state()
{
    static State s;
    return s;
}

bool TouchscreenInfo::isTouchScreen()
{
    auto& s = state();
    if (!s.isTouchScreen) {
        const auto& type = MultitouchInput::touchscreenType();
        bool touch = type == MultitouchInput::TOUCHSCREEN_STYLUS || type == MultitouchInput::TOUCHSCREEN_FINGER;
        // Runs only when the answer is first decided, so later calls leave an input mode set in
        // the meantime alone. After reset, the next call may set it again.
        if (touch)
            MultitouchInput::setInputMode(MultitouchInput::INPUT_MODE_TOUCH_POINT);
        s.isTouchScreen = touch;
    }
    return *s.isTouchScreen;
}

bool TouchscreenInfo::isWindowedApp()
{
    auto& s = state();
    if (!s.isWindowedApp)
        s.isWindowedApp = true;
    return *s.isWindowedApp;
}

bool TouchscreenInfo::supportsGestures()
{
    auto& s = state();
    // Tests whether an answer exists, not whether it is true, so a stored false is not worked out
    // again.
    if (!s.supportsGestures)
        s.supportsGestures = MultitouchInput::supportsGestureEvents() && MultitouchInput::supportsTouchEvents();
    return *s.supportsGestures;
}

void TouchscreenInfo::reset()
{
    state() = State{};
}

} // namespace app
