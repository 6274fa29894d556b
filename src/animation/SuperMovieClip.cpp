/*
 * Adds playback of a labelled frame range to the base state machine. playLabelWithOffset() resets
 * through restart(), stores the callback and counters, and lets setRange() work out the first and
 * last frame. frameStep() then repeats the range until its passes are used up and hands over to
 * the base class's endPass() for padding and completion.
 */
#include "animation/SuperMovieClip.h"

#include "animation/events/AnimationEvent.h"
#include "platform/timeline/MovieClip.h"

namespace animation {

SuperMovieClip::SuperMovieClip(std::shared_ptr<platform::MovieClip> subjectclip, bool thiscontain)
    : BaseAnimation(std::move(subjectclip), thiscontain)
{
}

void SuperMovieClip::stop()
{
    BaseAnimation::stop();
    callbackOnComplete = {};
}

// With labels at frames 1 and 11 in a clip of 30, the first gives 1 to 10. The second has no
// successor, so next wraps to the first label, whose frame less one is 0, and the range ends at
// 30. An unknown label starts at 1 and takes its end from the first label in the same way.
void SuperMovieClip::setRange(std::string_view label)
{
    _startFrame = 1;
    _endFrame = 1;
    const unsigned last = static_cast<unsigned>(_subjectClip->totalFrames());
    if (_animLabels.size() > 1 && !label.empty()) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < _animLabels.size(); ++i) {
            if (_animLabels[i].name == label) {
                _startFrame = static_cast<unsigned>(_animLabels[i].frame);
                next = i + 1 < _animLabels.size() ? i + 1 : 0;
                break;
            }
        }
        int end = _animLabels[next].frame - 1;
        if (end < 1)
            _endFrame = last;
        else if (static_cast<unsigned>(end) > last)
            _endFrame = 1;
        else
            _endFrame = static_cast<unsigned>(end);
    } else {
        _endFrame = last;
    }
}

void SuperMovieClip::playLabel(std::string_view plabel, unsigned loop, unsigned padding, Callback callbackoncomplete)
{
    playLabelWithOffset(plabel, 0, loop, padding, std::move(callbackoncomplete));
}

void SuperMovieClip::playLabelWithOffset(std::string_view plabel, int offset, unsigned loop, unsigned padding,
                                         Callback callbackoncomplete)
{
    if (!restart())
        return;
    // Stored after restart(), whose stop() would clear the callback and both counters.
    callbackOnComplete = std::move(callbackoncomplete);
    loopCounter = loop;
    paddingCounter = padding;
    setRange(plabel);
    _subjectClip->gotoAndPlay(static_cast<int>(_startFrame) + offset);
    _isPlaying = true;
    _currentState = STATE_LABEL_PLAYBACK;
}

void SuperMovieClip::frameStep()
{
    if (_currentState != STATE_LABEL_PLAYBACK) {
        BaseAnimation::frameStep();
        return;
    }
    // Compared by order, not equality, so an offset that starts past the end still finishes the
    // pass.
    if (static_cast<unsigned>(_subjectClip->currentFrame()) < _endFrame)
        return;
    if (loopCounter > 1) {
        --loopCounter;
        _subjectClip->gotoAndPlay(static_cast<int>(_startFrame));
        sendEvent(AnimationEvent::LOOP_COMPLETE);
    } else {
        _subjectClip->gotoAndStop(static_cast<int>(_endFrame));
        endPass();
    }
}

void SuperMovieClip::endAnimation()
{
    // Taken before the ending stop drops it, so the callback may start the next playback.
    Callback done = std::move(callbackOnComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callbackOnComplete = {};
    BaseAnimation::endAnimation();
    if (done)
        done();
}

} // namespace animation
