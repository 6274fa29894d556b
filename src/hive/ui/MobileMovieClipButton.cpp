/*
 * Wraps a clip in an interactive sprite and maps button states to the clip's labelled frames. init
 * places the sprite and wires the press listener and the pulse timer; destroy takes both down
 * again. A press registers a release listener on the stage, and the release removes it, restores
 * the look and calls onClick with its parameters. Separately, the pulse timer toggles the clip's
 * frame while a highlight runs.
 */
#include "hive/ui/MobileMovieClipButton.h"

#include "hive/sound/SoundManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/geom/Matrix.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"

namespace hive {

MobileMovieClipButton::MobileMovieClipButton(std::shared_ptr<platform::MovieClip> clip, ClickHandler onClick,
                                             ClickParams onClickParams)
    : onClick(std::move(onClick)), onClickParams(std::move(onClickParams)), _clip(std::move(clip))
{
}

MobileMovieClipButton::~MobileMovieClipButton() = default;

// Runs after construction because a virtual call made in the constructor would not reach a
// subclass's override.
void MobileMovieClipButton::init()
{
    if (_clip) {
        // The button stands where the clip stood, and the clip sits in it untransformed.
        setTransform(_clip->transform());
        // The index is read while the clip is still in its old parent. A clip without a parent is
        // wrapped too, which leaves placing the button to the caller.
        if (auto* parent = _clip->parent()) {
            int index = parent->getChildIndex(*_clip);
            parent->addChildAt(sharedAs<MobileMovieClipButton>(), index);
        }
        addChild(_clip);
        _clip->setTransform(platform::Matrix());
        // Presses land on the clip as a whole, not on its parts.
        _clip->setMouseChildren(false);
    }
    addClipEventListeners();
    enable();
    highlightPulseTimer = platform::Timer::create(PULSE_INTERVAL, PULSE_NUMBER);
    highlightPulseTimer->addEventListener(platform::TimerEvent::TIMER, this,
                                          &MobileMovieClipButton::handlePulseTimerTick);
    highlightPulseTimer->addEventListener(platform::TimerEvent::TIMER_COMPLETE, this,
                                          &MobileMovieClipButton::handleTimerComplete);
}

void MobileMovieClipButton::destroy()
{
    onClick = nullptr;
    onClickParams.clear();
    onClickSoundRef.clear();
    // Needs _clip still set to remove the press listener, so it comes before the clip is dropped.
    removeClipEventListeners();
    if (highlightPulseTimer) {
        highlightPulseTimer->stop();
        highlightPulseTimer->removeListenersOf(this);
        highlightPulseTimer.reset();
    }
    if (_clip) {
        if (_clip->parent() == this)
            removeChild(*_clip);
        _clip.reset();
    }
}

void MobileMovieClipButton::addClipEventListeners()
{
    if (_clip)
        _clip->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MobileMovieClipButton::handleMouseDown);
}

void MobileMovieClipButton::removeClipEventListeners()
{
    if (_clip)
        _clip->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MobileMovieClipButton::handleMouseDown);
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &MobileMovieClipButton::handleMouseUp, true);
    _releaseStage.reset();
}

void MobileMovieClipButton::enable()
{
    if (_clip)
        _clip->setMouseEnabled(true);
    _isEnabled = true;
    showDefaultEnabledState();
}

void MobileMovieClipButton::disable()
{
    if (_clip)
        _clip->setMouseEnabled(false);
    _isEnabled = false;
    // highlightOff shows the enabled label, so the disabled label has to be set after it.
    highlightOff();
    showDisabledState();
}

void MobileMovieClipButton::highlightOn()
{
    // A second call during a highlight returns here and does not restart the pulse.
    if (isHighlit || !_clip)
        return;
    if (_clip->hasLabel(highlightedLabel)) {
        _clip->gotoAndStop(highlightedLabel);
        if (highlightPulseTimer)
            highlightPulseTimer->start();
        isHighlit = true;
    } else {
        // Without the label there is no highlight: isHighlit stays false and the timer is not
        // started.
        _clip->gotoAndStop(1);
    }
}

void MobileMovieClipButton::highlightOff()
{
    isHighlit = false;
    showDefaultEnabledState();
    if (highlightPulseTimer) {
        highlightPulseTimer->stop();
        highlightPulseTimer->reset();
    }
}

void MobileMovieClipButton::showLabel(const std::string& label)
{
    if (!_clip)
        return;
    if (_clip->hasLabel(label))
        _clip->gotoAndStop(label);
    else
        _clip->gotoAndStop(1);
}

void MobileMovieClipButton::showDefaultEnabledState()
{
    showLabel(defaultEnabledLabel);
}

void MobileMovieClipButton::showEnabledOverState()
{
    showLabel(overLabel);
}

void MobileMovieClipButton::showDisabledState()
{
    showLabel(disabledLabel);
}

void MobileMovieClipButton::handlePulseTimerTick(platform::Event&)
{
    if (!_clip)
        return;
    // A tick that fails changes nothing; the next one tries again.
    try {
        // highlightOn already shows the label, so the four ticks show frame 1, label, frame 1,
        // label.
        if (_clip->currentLabel() == highlightedLabel)
            _clip->gotoAndStop(1);
        else
            _clip->gotoAndStop(highlightedLabel);
    } catch (...) {
    }
}

void MobileMovieClipButton::handleTimerComplete(platform::Event&)
{
    // Sets the label whatever frame the last tick left, as an odd number of ticks would end on
    // frame 1. isHighlit stays true until highlightOff.
    showLabel(highlightedLabel);
}

void MobileMovieClipButton::playClickSound()
{
    if (!onClickSoundRef.empty() && SoundManager::soundIsRegistered(onClickSoundRef))
        SoundManager::playSoundOnChannel(onClickSoundRef, SoundManager::CHANNEL_SFX);
}

void MobileMovieClipButton::handleMouseDown(platform::MouseEvent&)
{
    // Off the stage there is nothing to hear the release on, so the press shows and sounds but
    // brings no click.
    if (platform::Stage* stage = this->stage()) {
        stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &MobileMovieClipButton::handleMouseUp, true);
        // Held weakly, so a pending release does not keep the stage alive, and remembered because
        // the button may have left the stage by then.
        _releaseStage = std::dynamic_pointer_cast<platform::Stage>(stage->weak_from_this().lock());
    }
    showEnabledOverState();
    playClickSound();
}

void MobileMovieClipButton::handleMouseUp(platform::MouseEvent&)
{
    // Removed before the handler runs, so a later release without a new press does not click
    // again.
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &MobileMovieClipButton::handleMouseUp, true);
    _releaseStage.reset();
    // A button disabled since the press keeps its disabled label.
    if (_isEnabled)
        showDefaultEnabledState();
    if (onClick) {
        // The handler may destroy this button (clearing onClick) or free its owner; call copies and
        // touch nothing afterwards. The listener machinery keeps this object alive until we return.
        ClickHandler handler = onClick;
        ClickParams params = onClickParams;
        handler(params);
    }
}

} // namespace hive
