/*
 * Runs a timeline clip as a small state machine driven by the per-frame event. The calls that move
 * the subject go through restart(), which brings everything back to idle, and then set the
 * counters and the state. From there onEnterFrame() passes the frame to frameStep(), which counts
 * passes and leaves the held end and the COMPLETE event to endPass() and endAnimation(). destroy()
 * drops the subject, and the checks on _subjectClip then turn later calls into no-ops.
 */
#include "animation/BaseAnimation.h"

#include "animation/events/AnimationEvent.h"
#include "platform/timeline/MovieClip.h"

namespace animation {

BaseAnimation::BaseAnimation(std::shared_ptr<platform::MovieClip> subjectclip, bool thiscontain)
    : _subjectClip(std::move(subjectclip))
{
    _subjectClip->gotoAndStop(1);
    // Captured once: the label searches below read this copy, while currentLabels() asks the
    // subject itself.
    _animLabels = _subjectClip->currentLabels();
    if (thiscontain)
        addChild(_subjectClip);
    addEventListener(platform::Event::ENTER_FRAME, this, &BaseAnimation::onEnterFrame);
    setMouseChildren(false);
    BaseAnimation::stop();
}

BaseAnimation::~BaseAnimation()
{
    removeEventListener(platform::Event::ENTER_FRAME, this, &BaseAnimation::onEnterFrame);
}

// After destroy there is no subject to report: no frames, no labels.
int BaseAnimation::totalFrames() const
{
    return _subjectClip ? _subjectClip->totalFrames() : 0;
}

int BaseAnimation::currentFrame() const
{
    return _subjectClip ? _subjectClip->currentFrame() : 0;
}

std::optional<std::string> BaseAnimation::currentLabel() const
{
    return _subjectClip ? _subjectClip->currentLabel() : std::nullopt;
}

const std::vector<platform::FrameLabel>& BaseAnimation::currentLabels() const
{
    // The accessor returns a reference, so the empty answer has to outlive the call.
    static const std::vector<platform::FrameLabel> none;
    return _subjectClip ? _subjectClip->currentLabels() : none;
}

std::optional<std::string> BaseAnimation::currentFrameLabel() const
{
    return _subjectClip ? _subjectClip->currentFrameLabel() : std::nullopt;
}

bool BaseAnimation::restart()
{
    if (!_subjectClip)
        return false;
    // stop() is virtual and clears the counters, and in a subclass more, so callers store their
    // new settings after restart(), not before it.
    stop();
    return true;
}

void BaseAnimation::stop()
{
    if (_subjectClip)
        _subjectClip->stop();
    _isPlaying = false;
    loopCounter = 0;
    paddingCounter = 0;
    _currentState = STATE_IDLE;
}

// Goes on from the frame the subject is at. Plain playback has no end in frameStep(): it sends
// PROGRESS on each frame event until another call changes the state.
void BaseAnimation::play()
{
    if (!restart())
        return;
    _subjectClip->play();
    _isPlaying = true;
    _currentState = STATE_PLAYBACK;
}

void BaseAnimation::loop(unsigned num, unsigned padding)
{
    if (!restart())
        return;
    paddingCounter = padding;
    loopCounter = num;
    _subjectClip->gotoAndPlay(1);
    _isPlaying = true;
    _currentState = STATE_LOOPING_PLAYBACK;
}

void BaseAnimation::gotoAndPlay(int frame)
{
    if (!restart())
        return;
    _subjectClip->gotoAndPlay(frame);
    _isPlaying = true;
    _currentState = STATE_PLAYBACK;
}

void BaseAnimation::gotoAndPlay(std::string_view label)
{
    if (!restart())
        return;
    _subjectClip->gotoAndPlay(label);
    _isPlaying = true;
    _currentState = STATE_PLAYBACK;
}

void BaseAnimation::gotoAndStop(int frame)
{
    if (!restart())
        return;
    // The state stays idle after this, so frameStep() sends nothing.
    _subjectClip->gotoAndStop(frame);
}

void BaseAnimation::gotoAndStop(std::string_view label)
{
    if (!restart())
        return;
    _subjectClip->gotoAndStop(label);
}

std::optional<platform::FrameLabel> BaseAnimation::getLabelObj(std::string_view label) const
{
    for (const auto& l : _animLabels)
        if (l.name == label)
            return l;
    return std::nullopt;
}

int BaseAnimation::getLengthOfLabel(std::string_view label) const
{
    // destroy() empties the labels, so this return also keeps the code below from using a null
    // subject.
    if (_animLabels.empty())
        return 0;
    for (std::size_t i = 0; i < _animLabels.size(); ++i) {
        if (_animLabels[i].name != label)
            continue;
        // Labels at frames 1, 11 and 25 give lengths of 10 and 14 for the first two.
        if (i + 1 < _animLabels.size())
            return _animLabels[i + 1].frame - _animLabels[i].frame;
        return _subjectClip->totalFrames() - _animLabels[i].frame;
    }
    return _subjectClip->totalFrames();
}

std::vector<platform::FrameLabel> BaseAnimation::getFramesByLabel(std::string_view label) const
{
    std::vector<platform::FrameLabel> run;
    for (const auto& l : _animLabels) {
        if (l.name != label)
            continue;
        // Labels of one name on frames 5, 6, 7 and 12 give 5, 6 and 7: 12 does not follow 7, so it
        // is left out.
        if (run.empty() || l.frame == run.back().frame + 1)
            run.push_back(l);
    }
    return run;
}

int BaseAnimation::getFrameLabelStart(std::string_view label) const
{
    auto run = getFramesByLabel(label);
    return run.empty() ? -1 : run.front().frame;
}

int BaseAnimation::getFrameLabelEnd(std::string_view label) const
{
    auto run = getFramesByLabel(label);
    return run.empty() ? -1 : run.back().frame;
}

void BaseAnimation::destroy()
{
    removeEventListener(platform::Event::ENTER_FRAME, this, &BaseAnimation::onEnterFrame);
    _destroyed = true;
    _isPlaying = false;
    _currentState = STATE_IDLE;
    _animLabels.clear();
    _subjectClip.reset();
}

void BaseAnimation::onEnterFrame(platform::Event&)
{
    // A listener or callback may drop the last reference to this wrapper.
    auto keep = weak_from_this().lock();
    if (_destroyed || !_subjectClip)
        return;
    frameStep();
}

void BaseAnimation::frameStep()
{
    if (_currentState == STATE_PLAYBACK) {
        sendEvent(AnimationEvent::PROGRESS);
    } else if (_currentState == STATE_LOOPING_PLAYBACK) {
        sendEvent(AnimationEvent::PROGRESS);
        // A PROGRESS listener may have destroyed, stopped or restarted this wrapper, and then the
        // subject may be gone or the counters belong to another playback.
        if (_destroyed || _currentState != STATE_LOOPING_PLAYBACK)
            return;
        // With loop(2, 3) the last frame is met twice, taking loopCounter to 1 and then 0, which
        // ends the pass. The next three frame events use up the padding and the fourth sends
        // COMPLETE.
        if (_subjectClip->currentFrame() == _subjectClip->totalFrames() && loopCounter > 0)
            --loopCounter;
        if (loopCounter < 1)
            endPass();
    } else if (_currentState == STATE_PADDING) {
        if (paddingCounter > 0)
            --paddingCounter;
        else
            endAnimation();
    }
}

void BaseAnimation::endPass()
{
    if (paddingCounter > 0) {
        _subjectClip->stop();
        _currentState = STATE_PADDING;
    } else {
        endAnimation();
    }
}

void BaseAnimation::endAnimation()
{
    // Stopping comes first, so a COMPLETE listener can start a new playback without having it
    // cancelled here.
    stop();
    sendEvent(AnimationEvent::COMPLETE);
}

void BaseAnimation::sendEvent(const char* type)
{
    // To the wrapper's own listeners only: no capture or bubble over its parents.
    AnimationEvent e(type);
    platform::EventDispatcher::dispatchEvent(e);
}

} // namespace animation
