/*
 * Turns a system swipe gesture or a mouse drag into one signal that carries a horizontal and a
 * vertical direction name. enable chooses between the two routes. On the mouse route a press
 * starts the following, moves heard on the stage update the offsets, and either release handler
 * ends in finishSwipe, which stops the following before it dispatches. Disabling and destruction
 * share the same two removal helpers.
 */
#include "app/utils/SwipeHelper.h"

#include "app/utils/DebugHelper.h"
#include "app/utils/MultitouchInput.h"
#include "app/utils/TouchscreenInfo.h"
#include "app/utils/TransformGestureEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace app {

SwipeHelper::SwipeHelper(const std::shared_ptr<platform::Sprite>& sprite) : _sprite(sprite) {}

// Unlike disable, this leaves the system-wide input mode as it is.
SwipeHelper::~SwipeHelper()
{
    stopFollowing();
    removeSpriteListeners();
}

void SwipeHelper::enable()
{
    auto sprite = _sprite.lock();
    if (sprite) {
        if (TouchscreenInfo::supportsGestures()) {
            MultitouchInput::setInputMode(MultitouchInput::INPUT_MODE_GESTURE);
            sprite->addEventListener(TransformGestureEvent::GESTURE_SWIPE, this, &SwipeHelper::handleSwipe);
        } else {
            sprite->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SwipeHelper::handleMouseDown);
            sprite->addEventListener(platform::MouseEvent::MOUSE_UP, this, &SwipeHelper::handleMouseUp);
        }
    }
    // Set even when the sprite has gone, so destroy still goes through disable and puts the input
    // mode back to touch points.
    _isEnabled = true;
}

void SwipeHelper::disable()
{
    // A press being followed ends here too, so a later enable starts afresh.
    stopFollowing();
    removeSpriteListeners();
    MultitouchInput::setInputMode(MultitouchInput::INPUT_MODE_TOUCH_POINT);
    _isEnabled = false;
}

void SwipeHelper::destroy()
{
    // Listeners on the sprite would outlive the helper's use otherwise, and gesture input stays on.
    if (_isEnabled)
        disable();
    _sprite.reset();
    _swipeSignal.removeAll();
}

// Takes off the listeners of both routes, so no record of the route enable chose is needed.
void SwipeHelper::removeSpriteListeners()
{
    auto sprite = _sprite.lock();
    if (!sprite)
        return;
    sprite->removeEventListener(TransformGestureEvent::GESTURE_SWIPE, this, &SwipeHelper::handleSwipe);
    sprite->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SwipeHelper::handleMouseDown);
    sprite->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &SwipeHelper::handleMouseUp);
}

void SwipeHelper::stopFollowing()
{
    // The stage remembered at the press is used, not the sprite's present one, because the sprite
    // may have left it since.
    if (auto stage = _stage.lock()) {
        stage->removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &SwipeHelper::handleMouseMove, true);
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &SwipeHelper::handleStageMouseUp, true);
    }
    _stage.reset();
    swiping = false;
}

// The press is kept in the sprite's own coordinates, so scale counts: on a sprite shown at twice
// its size, 120 stage units make an offset of 60. A sprite that moves along with the pointer sees
// little or no offset.
platform::Point SwipeHelper::spritePoint(const platform::MouseEvent& e) const
{
    auto sprite = _sprite.lock();
    if (!sprite)
        return {};
    return sprite->globalToLocal(platform::Point(e.stageX(), e.stageY()));
}

void SwipeHelper::handleSwipe(TransformGestureEvent& e)
{
    auto keep = weak_from_this().lock();
    DebugHelper::log("[SwipeHelper] handleSwipe");
    // Only exactly 1 or -1 names a direction: offsets 1 and 0 give "swipe right" and "swipe none".
    std::string horizontal = e.offsetX() == 1 ? SWIPE_RIGHT : e.offsetX() == -1 ? SWIPE_LEFT : SWIPE_NONE;
    std::string vertical = e.offsetY() == 1 ? SWIPE_DOWN : e.offsetY() == -1 ? SWIPE_UP : SWIPE_NONE;
    _swipeSignal.dispatch({horizontal, vertical}, e);
}

void SwipeHelper::handleMouseDown(platform::MouseEvent& e)
{
    DebugHelper::log("[SwipeHelper] handleMouseDown");
    // A second press during a drag must not move the starting point or add the stage listeners
    // again.
    if (swiping)
        return;
    auto sprite = _sprite.lock();
    if (!sprite)
        return;
    swiping = true;
    _pressPosition = spritePoint(e);
    if (auto* stage = sprite->stage()) {
        _stage = std::dynamic_pointer_cast<platform::Stage>(stage->weak_from_this().lock());
        stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, this, &SwipeHelper::handleMouseMove, true);
        stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &SwipeHelper::handleStageMouseUp, true);
    }
}

void SwipeHelper::handleMouseMove(platform::MouseEvent& e)
{
    platform::Point p = spritePoint(e);
    _offsetX = p.x - _pressPosition.x;
    _offsetY = p.y - _pressPosition.y;
}

void SwipeHelper::handleStageMouseUp(platform::MouseEvent& e)
{
    // A release on the sprite reaches the sprite's own listener next; only one that lands
    // elsewhere is taken here.
    auto sprite = _sprite.lock();
    auto* target = e.targetAs<platform::DisplayObject>();
    if (sprite && target && sprite->contains(*target))
        return;
    DebugHelper::log("[SwipeHelper] handleMouseUp");
    finishSwipe(e);
}

void SwipeHelper::handleMouseUp(platform::MouseEvent& e)
{
    DebugHelper::log("[SwipeHelper] handleMouseUp");
    finishSwipe(e);
}

void SwipeHelper::finishSwipe(platform::MouseEvent& e)
{
    // The offsets are cleared after the dispatch so that listeners can still read them; the helper
    // therefore has to outlive a listener that drops its last owner.
    auto keep = weak_from_this().lock();
    stopFollowing();
    // The limit itself is no swipe: offsets of -60 and 50 give "swipe left" and "swipe none".
    std::string horizontal = _offsetX < -DRAG_LENGTH ? SWIPE_LEFT : _offsetX > DRAG_LENGTH ? SWIPE_RIGHT : SWIPE_NONE;
    std::string vertical = _offsetY < -DRAG_LENGTH ? SWIPE_UP : _offsetY > DRAG_LENGTH ? SWIPE_DOWN : SWIPE_NONE;
    _swipeSignal.dispatch({horizontal, vertical}, e);
    _offsetX = 0;
    _offsetY = 0;
}

} // namespace app
