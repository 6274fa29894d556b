/*
 * Runs a vertical drag switch from press to signal. A press records where the finger and the knob
 * stood, starts the drag and waits on the stage for the release. The release ends the drag, then
 * takes the new side from the knob's place at the press (a tap) or its place now (a slide), and
 * switchState springs the knob there and dispatches the result. No on/off flag is kept: the state
 * is read from the knob's height against the marker.
 */
#include "app/ui/KobbleToggleSwitch.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"

#include <cmath>
#include <stdexcept>

namespace app {

KobbleToggleSwitch::KobbleToggleSwitch(std::shared_ptr<platform::Sprite> skin) : skin(std::move(skin)) {}

KobbleToggleSwitch::~KobbleToggleSwitch() = default;

bool KobbleToggleSwitch::findParts()
{
    if (!skin)
        return false;
    draggableToggle = std::dynamic_pointer_cast<platform::Sprite>(skin->getChildByName("draggable_toggle"));
    movementMarker = skin->getChildByName("movement_marker");
    return draggableToggle && movementMarker;
}

void KobbleToggleSwitch::init()
{
    if (!findParts())
        throw std::runtime_error(
            "KobbleToggleSwitch: the skin needs the children draggable_toggle and movement_marker");
    skin->setMouseChildren(false);
    // The marker's origin is the middle of the travel, so the knob runs equally far both ways. A
    // marker 100 high and a knob 40 high give yVal 30: the rectangle starts at -30 and is 60 tall,
    // and its zero width rules out sideways movement.
    yVal = (movementMarker->height() - draggableToggle->height()) / 2;
    draggableRect = platform::Rectangle(0, -yVal, 0, 2 * yVal);
    skin->setButtonMode(true);
    addClipEventListeners();
    enable();
}

void KobbleToggleSwitch::addClipEventListeners()
{
    if (skin)
        skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &KobbleToggleSwitch::handleMouseDown);
}

void KobbleToggleSwitch::removeClipEventListeners()
{
    if (skin)
        skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &KobbleToggleSwitch::handleMouseDown);
    // The stage is remembered from the press, so the listener can be removed even after the skin
    // has left the stage.
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &KobbleToggleSwitch::handleMouseUp, true);
    _releaseStage.reset();
}

void KobbleToggleSwitch::enable()
{
    if (skin)
        skin->setMouseEnabled(true);
    _isEnabled = true;
}

void KobbleToggleSwitch::disable()
{
    if (skin)
        skin->setMouseEnabled(false);
    _isEnabled = false;
}

void KobbleToggleSwitch::destroy()
{
    // The tween and the drag act on the knob, so both end before the pointer to it is dropped.
    if (draggableToggle) {
        platform::Tweener::killTweensOf(draggableToggle.get());
        draggableToggle->stopDrag();
    }
    stateChanged.removeAll();
    removeClipEventListeners();
    skin.reset();
    draggableToggle.reset();
    movementMarker.reset();
}

void KobbleToggleSwitch::handleMouseDown(platform::MouseEvent& e)
{
    platform::Stage* stage = skin ? skin->stage() : nullptr;
    if (!stage || !draggableToggle)
        return;
    pressedAt = skin->globalToLocal(platform::Point(e.stageX(), e.stageY()));
    knobAtPress = platform::Point(draggableToggle->x(), draggableToggle->y());
    // The knob keeps the offset at which it was grabbed.
    draggableToggle->startDrag(false, draggableRect);
    // Heard in the capture phase, so no button under the finger can keep it from the switch.
    stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &KobbleToggleSwitch::handleMouseUp, true);
    _releaseStage = std::dynamic_pointer_cast<platform::Stage>(stage->weak_from_this().lock());
}

bool KobbleToggleSwitch::endDrag()
{
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &KobbleToggleSwitch::handleMouseUp, true);
    _releaseStage.reset();
    if (!draggableToggle || !movementMarker)
        return false;
    draggableToggle->stopDrag();
    return true;
}

bool KobbleToggleSwitch::wasTap(const platform::MouseEvent& release) const
{
    const auto at = skin->globalToLocal(platform::Point(release.stageX(), release.stageY()));
    // A finger that moved 3 across and 4 down travelled 5, a tap; a travel of exactly 6 is already
    // a slide.
    return std::hypot(at.x - pressedAt.x, at.y - pressedAt.y) < TAP_TRAVEL;
}

void KobbleToggleSwitch::handleMouseUp(platform::MouseEvent& e)
{
    if (!endDrag())
        return;
    // A knob at or above the marker at the press meant on, so a tap negates that test. With the
    // marker at 0, a tap on a knob at -30 gives off, while a slide that ends exactly at 0 gives
    // on.
    if (wasTap(e))
        switchState(!(knobAtPress.y <= movementMarker->y()));
    else
        switchState(draggableToggle->y() <= movementMarker->y());
}

void KobbleToggleSwitch::tweenKnob(const char* property, double to)
{
    platform::TweenVars vars;
    vars.to = {{property, to}};
    vars.ease = platform::Easing::elasticOut;
    vars.overwrite = true;
    platform::Tweener::to(draggableToggle, TWEEN_SECONDS, std::move(vars));
}

void KobbleToggleSwitch::switchState(bool isOn)
{
    tweenKnob("y", isOn ? -yVal : yVal);
    stateChanged.dispatch(isOn);
}

} // namespace app
