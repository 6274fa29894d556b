/*
 * Drives a vertical wheel of buttons that is moved by forces and wraps round at its ends. Each
 * update of a running wheel adds one shared force to every button: towards the finger while a
 * button is held, otherwise the pull that brings the nearest button to the centre. Once that
 * button has almost no speed, setCurrentSelection records it and sends its name on
 * navigationSignal. A press starts a drag and waits on the stage for the release, which may also
 * kick the wheel; dropItem ends both the drag and the wait.
 */
#include "app/ui/ScrollWheel.h"

#include "app/signals/NavigationSignal.h"
#include "app/ui/ScrollWheelButton.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "app/utils/SkinParts.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace app {

namespace {
// The wrap band reaches this far beyond the mask at both ends together (twice a margin of 80).
constexpr double WRAP_MARGINS = 160;
// The nearest button must be slower than this before it is chosen, so buttons that pass the centre
// in a quick turn are not sent.
constexpr double REST_SPEED = 0.05;
constexpr double TURN_FADE_SECONDS = 0.25;

std::shared_ptr<platform::DisplayObject> requirePart(platform::MovieClip& skin, const char* name)
{
    return SkinParts::require(skin, name, "ScrollWheel", "skin");
}

void playEffect(const char* id)
{
    // An id the root never registered only leaves the wheel silent.
    if (hive::SoundManager::soundIsRegistered(id))
        hive::SoundManager::playSoundOnChannel(id, hive::SoundManager::CHANNEL_SFX, 1);
}
} // namespace

ScrollWheel::ScrollWheel(std::shared_ptr<platform::MovieClip> skin, std::shared_ptr<NavigationSignal> navigationSignal)
    : _skin(std::move(skin)), navigationSignal(std::move(navigationSignal))
{
    if (_skin)
        _skin->stop();
}

ScrollWheel::~ScrollWheel() = default;

void ScrollWheel::init()
{
    DebugHelper::log("ScrollWheel: init");
    if (!_skin)
        throw std::invalid_argument("ScrollWheel: no skin");
    _skin->setCacheAsBitmap(true);

    buttonContainer =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(requirePart(*_skin, "button_container"));
    if (!buttonContainer)
        throw std::runtime_error("ScrollWheel: button_container holds no buttons");
    buttonContainer->setMouseEnabled(false);
    // Walks from the last child to the first, so registeredButtons runs opposite to the
    // container's order. Children that are not sprites are skipped.
    for (int i = buttonContainer->numChildren() - 1; i >= 0; --i)
        if (auto buttonSkin = std::dynamic_pointer_cast<platform::Sprite>(buttonContainer->getChildAt(i)))
            registerButton(buttonSkin);

    // The button nearest the centre becomes both selections without a signal, so the first one
    // sent is a different button that comes to rest there. With no buttons both are null.
    auto closest = getClosestButtonToCentre();
    currentSelection = closest;
    previousSelection = closest;

    for (auto [name, rect] :
         {std::pair{"upperTouchRegion", &upperTouchRegion}, std::pair{"lowerTouchRegion", &lowerTouchRegion}}) {
        // The regions are hidden and serve only as rectangles, against which onStageRelease tests
        // the press and the release.
        auto region = requirePart(*_skin, name);
        region->setVisible(false);
        *rect = region->getBounds(*region->parent());
    }

    auto mask = requirePart(*_skin, "maskClip");
    buttonContainer->setMask(mask);
    wheelTop = mask->y();
    wheelBottom = mask->y() + mask->height() + WRAP_MARGINS;

    addEventListeners();
    highlightPulseTimer = platform::Timer::create(PULSE_INTERVAL, PULSE_NUMBER);
    highlightPulseTimer->addEventListener(platform::TimerEvent::TIMER, this, &ScrollWheel::onPulseTick);
    highlightPulseTimer->addEventListener(platform::TimerEvent::TIMER_COMPLETE, this, &ScrollWheel::onPulseComplete);
    enable();
}

void ScrollWheel::registerButton(const std::shared_ptr<platform::Sprite>& buttonSkin)
{
    registeredButtons.push_back(ScrollWheelButton::create(buttonSkin));
}

std::shared_ptr<ScrollWheelButton> ScrollWheel::getClosestButtonToCentre() const
{
    std::shared_ptr<ScrollWheelButton> closest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& button : registeredButtons) {
        const double d = centrePoint.y - button->y();
        // Squaring drops the sign: with the centre at 0, a button at -30 scores 900 and one at 20
        // scores 400 and wins. On a tie the button registered earlier stays.
        if (d * d < best) {
            best = d * d;
            closest = button;
        }
    }
    return closest;
}

void ScrollWheel::addEventListeners()
{
    DebugHelper::log("ScrollWheel: addEventListeners");
    for (const auto& button : registeredButtons)
        button->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollWheel::onButtonPress);
}

void ScrollWheel::removeEventListeners()
{
    DebugHelper::log("ScrollWheel: removeEventListeners");
    for (const auto& button : registeredButtons)
        button->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollWheel::onButtonPress);
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &ScrollWheel::onStageRelease, true);
    _releaseStage.reset();
}

void ScrollWheel::highlightOn()
{
    // The flag outlives the pulse, so a second call is ignored until highlightOff. The timer used
    // below is made by init.
    if (isHighlit || !_skin)
        return;
    if (_skin->hasLabel(highlightedLabel)) {
        _skin->gotoAndStop(highlightedLabel);
        highlightPulseTimer->start();
        isHighlit = true;
    } else {
        _skin->gotoAndStop(1);
    }
}

void ScrollWheel::highlightOff()
{
    isHighlit = false;
    if (_skin)
        _skin->gotoAndStop(1);
    if (highlightPulseTimer) {
        highlightPulseTimer->stop();
        highlightPulseTimer->reset();
    }
}

void ScrollWheel::showLabel(const std::string& label)
{
    // Uses _skin unchecked; both pulse handlers test it before they call this.
    if (_skin->hasLabel(label))
        _skin->gotoAndStop(label);
    else
        _skin->gotoAndStop(1);
}

void ScrollWheel::onPulseTick(platform::Event&)
{
    if (!_skin)
        return;
    if (_skin->currentFrameLabel() == highlightedLabel)
        _skin->gotoAndStop(1);
    else
        showLabel(highlightedLabel);
}

void ScrollWheel::onPulseComplete(platform::Event&)
{
    if (_skin)
        showLabel(highlightedLabel);
}

void ScrollWheel::enable()
{
    DebugHelper::log("ScrollWheel: enable");
    _isEnabled = true;
    if (_skin)
        _skin->setMouseEnabled(true);
    for (const auto& button : registeredButtons)
        button->enable();
}

void ScrollWheel::disable()
{
    DebugHelper::log("ScrollWheel: disable");
    _isEnabled = false;
    if (_skin)
        _skin->setMouseEnabled(false);
    for (const auto& button : registeredButtons)
        button->disable();
}

void ScrollWheel::reset()
{
    DebugHelper::log("ScrollWheel: reset");
    // At rest and let go, so a wheel that was hidden while it turned cannot settle later on a button
    // the child never chose.
    dropItem();
    for (const auto& button : registeredButtons) {
        button->reset();
        button->stopMoving();
    }
    // Looked up only after every button has been reset, so it reflects where they now stand. It is
    // recorded without a signal, and update does not send it later either, since it already is the
    // current selection.
    setCurrentSelection(getClosestButtonToCentre(), false);
    if (_skin)
        DisplayObjectHighlighter::highlightOff(_skin);
}

bool ScrollWheel::running() const
{
    // A hidden or disabled wheel is frozen: update returns before it adds any force, and a release
    // gives no kick.
    return _isEnabled && _skin && _skin->visible();
}

void ScrollWheel::update()
{
    if (!running() || registeredButtons.empty())
        return;
    // A listener of the navigation key may tear the wheel down; it stays in memory until we return.
    auto keep = shared_from_this();

    if (dragObject) {
        // The spring pulls the grabbed spot to the finger. With the finger at 150, the button at
        // 100 and an offset of 20, the gap is 30, which the strength then scales. Every button
        // gets the same force, so the wheel moves as one.
        const double force = (_skin->mouseY() - (dragObject->y() + dragObjectOffset.y)) * userInteractionSpringStrength;
        for (const auto& button : registeredButtons) {
            button->accumulateForce(0, force);
            button->update();
        }
        // Started again only when no copy is playing, so a long drag does not pile up one sound
        // per update.
        if (hive::SoundManager::countSoundsPlayingWithRef(SFX_TURN) == 0)
            playEffect(SFX_TURN);
    } else {
        auto nearest = getClosestButtonToCentre();
        // A nearest button at 30 with the centre at 0 gives a negative force, back up towards the
        // centre. The list is not empty here, so nearest is set.
        const double force = (centrePoint.y - nearest->y()) * centreSpringStrength;
        for (const auto& button : registeredButtons) {
            button->accumulateForce(0, force);
            button->update();
        }
        const auto& v = nearest->velocity();
        if (nearest != currentSelection && std::hypot(v.x, v.y) < REST_SPEED) {
            setCurrentSelection(nearest);
            // No skin means a listener called destroy, which also emptied registeredButtons, and
            // back() below needs a button.
            if (!_skin)
                return;
        }
        if (hive::SoundManager::countSoundsPlayingWithRef(SFX_TURN) > 1)
            hive::SoundManager::stopSound(SFX_TURN, TURN_FADE_SECONDS);
    }

    // With wheelTop 0, wheelBottom 560 and h 40, the band runs from -40 to 600. A button at -45
    // moves to 595 and one at 610 to -30: the overshoot is carried across, so each jump is exactly
    // the band's length, 640.
    const double h = registeredButtons.back()->height() / 2;
    const double top = wheelTop - h;
    const double bottom = wheelBottom + h;
    for (const auto& button : registeredButtons) {
        const double y = button->y();
        if (y < top)
            button->setY(bottom + (y - top));
        else if (y > bottom)
            button->setY(top + (y - bottom));
        else
            continue;
        // The spring would drag a held button back across the whole band after its jump, so
        // wrapping ends the drag. The release that follows is no longer heard and gives no kick.
        if (button == dragObject)
            dropItem();
    }
}

void ScrollWheel::setCurrentSelection(const std::shared_ptr<ScrollWheelButton>& button, bool send)
{
    auto chosen = button; // the argument may be the field it replaces
    currentSelection = chosen;
    DebugHelper::log("currentSelection", currentSelection ? currentSelection->name() : std::string("null"));
    DebugHelper::log("previousSelection", previousSelection ? previousSelection->name() : std::string("null"));
    // A null button, or the one recorded last, is stored but not sent.
    const bool changed = chosen && chosen != previousSelection;
    // Updated before the dispatch, so a listener that calls back into the wheel finds both
    // selections current.
    previousSelection = chosen;
    if (send && changed && navigationSignal) {
        // A listener may call destroy, which drops navigationSignal; the local copy keeps the
        // signal alive until dispatch returns.
        auto signal = navigationSignal;
        signal->dispatch(chosen->name());
    }
}

void ScrollWheel::dropItem()
{
    dragObject.reset();
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &ScrollWheel::onStageRelease, true);
    _releaseStage.reset();
}

void ScrollWheel::kickWheel(double force)
{
    for (const auto& button : registeredButtons)
        button->accumulateForce(0, force);
}

void ScrollWheel::onButtonPress(platform::MouseEvent& e)
{
    auto* pressed = e.targetAs<ScrollWheelButton>();
    if (!pressed || !_skin || !pressed->skin())
        return;
    dragObject = std::static_pointer_cast<ScrollWheelButton>(pressed->shared_from_this());
    // Where on the button the finger took hold. update adds this to the button's y; without it the
    // wheel would jump to bring the button's origin under the finger.
    dragObjectOffset = {pressed->skin()->mouseX(), pressed->skin()->mouseY()};
    mouseDownLoc = {_skin->mouseX(), _skin->mouseY()};
    if (platform::Stage* stage = _skin->stage()) {
        // Heard in the capture phase, so nothing under the finger can keep the release from the wheel.
        stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &ScrollWheel::onStageRelease, true);
        _releaseStage = std::dynamic_pointer_cast<platform::Stage>(stage->weak_from_this().lock());
    }
    playEffect(SFX_BUTTON_SELECT);
}

void ScrollWheel::onStageRelease(platform::MouseEvent&)
{
    if (_skin && running()) {
        const platform::Point at{_skin->mouseX(), _skin->mouseY()};
        // A kick needs the press and the release in the same region. The upper one pushes the
        // buttons down, as y grows towards wheelBottom, and the lower one pushes them up.
        if (upperTouchRegion.containsPoint(mouseDownLoc) && upperTouchRegion.containsPoint(at))
            kickWheel(touchKickMag);
        else if (lowerTouchRegion.containsPoint(mouseDownLoc) && lowerTouchRegion.containsPoint(at))
            kickWheel(-touchKickMag);
    }
    // Reached also when the wheel was disabled or hidden during the press, so a drag never
    // outlasts its release.
    dropItem();
}

void ScrollWheel::visible(bool value)
{
    if (_skin)
        _skin->setVisible(value);
}

void ScrollWheel::destroy()
{
    DebugHelper::log("ScrollWheel: destroy");
    if (highlightPulseTimer) {
        highlightPulseTimer->stop();
        highlightPulseTimer->removeListenersOf(this);
        highlightPulseTimer.reset();
    }
    // Goes through registeredButtons to remove the press listeners, so it must come before the
    // list is cleared.
    removeEventListeners();
    dragObject.reset();
    for (const auto& button : registeredButtons)
        button->destroy();
    registeredButtons.clear();
    currentSelection.reset();
    previousSelection.reset();
    buttonContainer.reset();
    navigationSignal.reset();
    _skin.reset();
}

} // namespace app
