/*
 * Builds a sideways switch on the base class's press and drag handling, replacing its set-up, its
 * release test and its state change. The side is kept in _selected, which a tap inverts, while a
 * slide compares the knob with the marker. switchState starts the spring, lets select or unselect
 * set the flag and the labels, and dispatches last, when selected() already gives the new side.
 */
#include "app/ui/OptionsPanelToggleSwitch.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace app {

namespace {

void showLabel(platform::MovieClip* clip, const char* label)
{
    if (clip && clip->hasLabel(label))
        clip->gotoAndStop(label);
}

} // namespace

OptionsPanelToggleSwitch::OptionsPanelToggleSwitch(std::shared_ptr<platform::Sprite> skin)
    : KobbleToggleSwitch(std::move(skin))
{
}

void OptionsPanelToggleSwitch::init()
{
    if (!findParts())
        throw std::runtime_error(
            "OptionsPanelToggleSwitch: the skin needs the children draggable_toggle and movement_marker");
    buttonStateClip = std::dynamic_pointer_cast<platform::MovieClip>(skin->getChildByName("button_state_skin"));
    skin->setMouseChildren(false);
    movementMarker->setVisible(false);
    // A marker 120 wide and a knob 40 wide give xVal 40, so the knob runs from -40 to 40. unselect
    // below places the knob by this value, so it is set first.
    xVal = (movementMarker->width() - draggableToggle->width()) / 2;
    draggableRect = platform::Rectangle(-xVal, 0, 2 * xVal, 0);
    unselect();
    skin->setButtonMode(true);
    addClipEventListeners();
    enable();
}

void OptionsPanelToggleSwitch::showSide(const char* label)
{
    showLabel(buttonStateClip.get(), label);
    // A knob that is not a MovieClip casts to null, which showLabel skips.
    showLabel(dynamic_cast<platform::MovieClip*>(draggableToggle.get()), label);
}

void OptionsPanelToggleSwitch::select()
{
    showSide("_selected");
    _selected = true;
    if (draggableToggle && !platform::Tweener::isTweening(draggableToggle.get()))
        draggableToggle->setX(-xVal);
}

void OptionsPanelToggleSwitch::unselect()
{
    showSide("_unselected");
    _selected = false;
    if (draggableToggle && !platform::Tweener::isTweening(draggableToggle.get()))
        draggableToggle->setX(xVal);
}

void OptionsPanelToggleSwitch::handleMouseUp(platform::MouseEvent& e)
{
    if (!endDrag())
        return;
    // A parent taps as often as slides: a tap flips the switch.
    switchState(wasTap(e) ? !_selected : draggableToggle->x() <= movementMarker->x());
}

void OptionsPanelToggleSwitch::switchState(bool isOn)
{
    // The spring starts first: select and unselect put the knob straight at its end when they find
    // no tween on it.
    tweenKnob("x", isOn ? -xVal : xVal);
    if (isOn)
        select();
    else
        unselect();
    stateChanged.dispatch(_selected);
}

void OptionsPanelToggleSwitch::destroy()
{
    buttonStateClip.reset();
    KobbleToggleSwitch::destroy();
}

} // namespace app
