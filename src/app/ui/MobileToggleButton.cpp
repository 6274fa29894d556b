/*
 * Shows the faces of a two-state button by moving its skin to labelled frames, and turns a press
 * and the release after it into a call of onClick. The stage is listened to only between the two,
 * and the click itself leaves _selected alone. Separately, highlightOn starts a timer that
 * alternates two frames until its count runs out or highlightOff stops it. The pulse and the state
 * changes write to the same skin frame, so the latest one shows.
 */
#include "app/ui/MobileToggleButton.h"

#include "hive/sound/SoundManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"

namespace app {

MobileToggleButton::MobileToggleButton(std::shared_ptr<platform::MovieClip> skin, ClickHandler onClick,
                                       ClickParams onClickParams)
    : onClick(std::move(onClick)), onClickParams(std::move(onClickParams)), _skin(std::move(skin))
{
}

MobileToggleButton::~MobileToggleButton() = default;

void MobileToggleButton::init()
{
    if (_skin)
        _skin->setMouseChildren(false);
    unselect();
    addClipEventListeners();
    enable();
    pulseTimer = platform::Timer::create(PULSE_INTERVAL, PULSE_NUMBER);
    pulseTimer->addEventListener(platform::TimerEvent::TIMER, this, &MobileToggleButton::handlePulseTimerTick);
    pulseTimer->addEventListener(platform::TimerEvent::TIMER_COMPLETE, this, &MobileToggleButton::handleTimerComplete);
}

void MobileToggleButton::addClipEventListeners()
{
    if (_skin)
        _skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MobileToggleButton::handleMouseDown);
}

void MobileToggleButton::removeClipEventListeners()
{
    if (_skin)
        _skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MobileToggleButton::handleMouseDown);
    stopListeningForRelease();
}

void MobileToggleButton::destroy()
{
    // Removing the press listener needs _skin, so this comes before the skin is dropped.
    removeClipEventListeners();
    if (pulseTimer) {
        pulseTimer->stop();
        pulseTimer->removeListenersOf(this);
        pulseTimer.reset();
    }
    isHighlit = false;
    onClick = nullptr;
    onClickParams.clear();
    _skin.reset();
}

void MobileToggleButton::listenForRelease(bool useCapture)
{
    // An earlier wait is dropped first, so two presses with no release between them still leave
    // one listener and one click.
    stopListeningForRelease();
    platform::Stage* stage = _skin ? _skin->stage() : nullptr;
    if (!stage)
        return;
    stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &MobileToggleButton::handleMouseUp, useCapture);
    _releaseStage = std::dynamic_pointer_cast<platform::Stage>(stage->weak_from_this().lock());
    _releaseCapture = useCapture;
}

void MobileToggleButton::stopListeningForRelease()
{
    // Removal passes the capture flag the listener was added with, which is why listenForRelease
    // stores it. The weak pointer skips a stage that no longer exists.
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &MobileToggleButton::handleMouseUp,
                                   _releaseCapture);
    _releaseStage.reset();
}

void MobileToggleButton::showLabel(const std::string& label)
{
    if (!_skin)
        return;
    if (_skin->hasLabel(label))
        _skin->gotoAndStop(label);
    else
        _skin->gotoAndStop(1);
}

void MobileToggleButton::showDefaultEnabledState()
{
    showLabel(_selected ? SELECTED_LABEL : UNSELECTED_LABEL);
}

void MobileToggleButton::showDisabledState()
{
    showLabel(DISABLED_LABEL);
}

void MobileToggleButton::enable()
{
    if (_skin)
        _skin->setMouseEnabled(true);
    _isEnabled = true;
    showDefaultEnabledState();
}

void MobileToggleButton::disable()
{
    if (_skin)
        _skin->setMouseEnabled(false);
    _isEnabled = false;
    showDisabledState();
}

void MobileToggleButton::select()
{
    if (_selected)
        return;
    showLabel(SELECTED_LABEL);
    _selected = true;
}

void MobileToggleButton::unselect()
{
    if (!_selected)
        return;
    showLabel(UNSELECTED_LABEL);
    _selected = false;
}

void MobileToggleButton::show()
{
    if (_skin)
        _skin->setVisible(true);
}

void MobileToggleButton::hide()
{
    if (_skin)
        _skin->setVisible(false);
}

void MobileToggleButton::highlightOn()
{
    // isHighlit stays set after the pulse has run out, so another call does nothing until
    // highlightOff clears it.
    if (isHighlit || !_skin)
        return;
    // The pair is picked from the state at this moment; a select or unselect during the pulse does
    // not change it.
    highlightLabel = _selected ? selectedHighlightLabel : unselectedHighlightLabel;
    unHighlightLabel = _selected ? selectedUnhighlightLabel : unselectedUnhighlightLabel;
    // Without the highlight frame the other label is shown, no timer starts and isHighlit stays
    // false, so a later call tries again.
    if (!_skin->hasLabel(highlightLabel)) {
        showLabel(unHighlightLabel);
        return;
    }
    _skin->gotoAndStop(highlightLabel);
    if (pulseTimer)
        pulseTimer->start();
    isHighlit = true;
}

void MobileToggleButton::highlightOff()
{
    isHighlit = false;
    showDefaultEnabledState();
    if (pulseTimer) {
        pulseTimer->stop();
        pulseTimer->reset();
    }
}

void MobileToggleButton::handlePulseTimerTick(platform::Event&)
{
    if (!_skin)
        return;
    // An unselected button with the default labels starts on _unselected_highlight; its four ticks
    // then show _unselected, _unselected_highlight, _unselected and _unselected_highlight. A frame
    // that is not the highlight, such as a face set by select during the pulse, is followed by the
    // highlight.
    const std::string& next = _skin->currentFrameLabel() == highlightLabel ? unHighlightLabel : highlightLabel;
    if (_skin->hasLabel(next))
        _skin->gotoAndStop(next);
}

void MobileToggleButton::handleTimerComplete(platform::Event&)
{
    if (!_skin)
        return;
    // The pulse ends on the highlight whatever frame the last tick left, and the button stays lit
    // until highlightOff.
    if (_skin->hasLabel(highlightLabel))
        _skin->gotoAndStop(highlightLabel);
    else if (_skin->hasLabel(unHighlightLabel))
        _skin->gotoAndStop(unHighlightLabel);
}

void MobileToggleButton::playClickSound()
{
    // An empty or unregistered reference only makes the click silent; handleMouseUp calls onClick
    // all the same.
    if (!onClickSoundRef.empty() && hive::SoundManager::soundIsRegistered(onClickSoundRef))
        hive::SoundManager::playSoundOnChannel(onClickSoundRef, hive::SoundManager::CHANNEL_SFX);
}

void MobileToggleButton::handleMouseDown(platform::MouseEvent&)
{
    showLabel(_selected ? SELECTED_OVER_LABEL : UNSELECTED_OVER_LABEL);
    listenForRelease(true);
}

void MobileToggleButton::handleMouseUp(platform::MouseEvent& e)
{
    // The wait ends before the handler runs, so one press gives at most one click.
    stopListeningForRelease();
    playClickSound();
    e.stopImmediatePropagation();
    if (onClick) {
        // The handler may destroy this button; call copies and touch nothing afterwards.
        ClickHandler handler = onClick;
        ClickParams params = onClickParams;
        handler(params);
    }
}

} // namespace app
