#pragma once

#include "hive/core/IEnablable.h"
#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Event;
class MouseEvent;
class Sprite;
class Stage;
} // namespace platform

namespace app {

class TransformGestureEvent;

// Swipe detection on one sprite: the system's swipe gesture where the device supports gestures,
// otherwise a drag of more than DRAG_LENGTH in the sprite's own units between a press on the sprite
// and the release. Each release on the sprite reports, also one that was no swipe.
//
// While a press is followed, moves and the release are heard on the stage, so a finger lifted
// outside the sprite still ends the swipe instead of leaving the helper deaf to later presses.
class SwipeHelper : public hive::IEnablable, public std::enable_shared_from_this<SwipeHelper> {
public:
    static constexpr const char* SWIPE_LEFT = "swipe left";
    static constexpr const char* SWIPE_RIGHT = "swipe right";
    static constexpr const char* SWIPE_UP = "swipe up";
    static constexpr const char* SWIPE_DOWN = "swipe down";
    static constexpr const char* SWIPE_NONE = "swipe none";
    static constexpr double DRAG_LENGTH = 50;

    // [horizontal direction, vertical direction] and the event that ended the swipe.
    using SwipeSignal = platform::Signal<const std::vector<std::string>&, platform::Event&>;

    explicit SwipeHelper(const std::shared_ptr<platform::Sprite>& sprite);
    ~SwipeHelper() override;

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    void destroy();

    SwipeSignal& swipeSignal() { return _swipeSignal; }

    double offsetX() const { return _offsetX; }
    double offsetY() const { return _offsetY; }

private:
    void handleSwipe(TransformGestureEvent& e);
    void handleMouseDown(platform::MouseEvent& e);
    void handleMouseMove(platform::MouseEvent& e);
    void handleMouseUp(platform::MouseEvent& e);
    void handleStageMouseUp(platform::MouseEvent& e);
    void finishSwipe(platform::MouseEvent& e);
    void stopFollowing();
    void removeSpriteListeners();
    platform::Point spritePoint(const platform::MouseEvent& e) const;

    bool _isEnabled = false;
    std::weak_ptr<platform::Sprite> _sprite;
    std::weak_ptr<platform::Stage> _stage; // the stage heard while a press is followed
    bool swiping = false;
    platform::Point _pressPosition;
    double _offsetX = 0;
    double _offsetY = 0;
    SwipeSignal _swipeSignal;
};

} // namespace app
