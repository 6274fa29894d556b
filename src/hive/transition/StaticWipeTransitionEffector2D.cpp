/*
 * Drives a timeline clip frame by frame over a scene change, in place of the instant effector's
 * begin, step and end. A clip is checked when it is set, so that the stepping is known to hit its
 * middle frame. beginTransition rewinds it and takes the first step itself; later calls of step
 * advance it, announce the midpoint and finish on the last frame. The base class then clears the
 * scenes, dispatches the completion event and runs the callback.
 */
#include "hive/transition/StaticWipeTransitionEffector2D.h"

#include "hive/transition/TransitionEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace hive {

namespace {

// The steps land on frames 1 + k * speed (and finally on the last frame).
bool landsOn(int frame, int speed)
{
    // With speed 4, frame 5 is reached (4 % 4 is 0) but frame 6 is not. Frame 1 is refused because
    // the first step already leaves it.
    return frame > 1 && (frame - 1) % speed == 0;
}

std::string clipName(const platform::MovieClip& clip)
{
    if (clip.timeline() && !clip.timeline()->name().empty())
        return clip.timeline()->name();
    return clip.name();
}

} // namespace

StaticWipeTransitionEffector2D::StaticWipeTransitionEffector2D(
    std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container, int speed,
    std::string soundRef)
    : BasicTransitionEffector2D(std::move(soundRef)), speed(speed), container(std::move(container))
{
    // Must precede setAnimation, whose check takes a remainder by speed: zero would be undefined
    // there.
    if (speed < 1)
        throw std::invalid_argument("wipe speed must be at least 1 frame per step, not " + std::to_string(speed));
    setAnimation(std::move(clip));
}

StaticWipeTransitionEffector2D::~StaticWipeTransitionEffector2D() = default;

void StaticWipeTransitionEffector2D::setAnimation(std::shared_ptr<platform::MovieClip> clip)
{
    if (!clip)
        return;
    int total = clip->totalFrames();
    int midpoint = total / 2;
    // Checked before anything is stored, so a refused clip leaves the current clip and
    // midPointFrame as they were.
    if (!landsOn(midpoint, speed))
        throw std::invalid_argument("wipe clip \"" + clipName(*clip) + "\" never reaches its midpoint frame " +
                                    std::to_string(midpoint) + ": " + std::to_string(total) + " frames stepped by " +
                                    std::to_string(speed) + " from frame 1");
    _clip = std::move(clip);
    midPointFrame = midpoint;
}

void StaticWipeTransitionEffector2D::destroy()
{
    _clip.reset();
}

void StaticWipeTransitionEffector2D::beginTransition()
{
    if (container && _clip && _clip->parent() != container.get())
        container->addChild(_clip);
    progress = 0;
    if (_clip)
        _clip->gotoAndStop(1);
    _isTransiting = true;
    TransitionEvent begin(TransitionEvent::BEGIN, _sourceScene, _targetScene);
    dispatchEvent(begin);
    if (_sourceScene == _targetScene) {
        endTransition();
        return;
    }
    playTransitionSound();
    step();
}

void StaticWipeTransitionEffector2D::step()
{
    if (!_isTransiting)
        return;
    if (!_clip) { // destroyed while running: nothing left to play
        progress = 1;
        endTransition();
        return;
    }
    int total = _clip->totalFrames();
    int next = _clip->currentFrame() + speed;
    progress = static_cast<double>(next) / total;
    // With 10 frames and speed 4 the steps show 5, 9 and then 10: the third computes 13, a
    // progress of 1.3, and is cut back to the end.
    if (progress > 1) {
        next = total;
        progress = 1;
    }
    _clip->gotoAndStop(next);
    if (next == midPointFrame)
        transitionMidPoint();
    if (progress == 1 && _isTransiting)
        endTransition();
}

void StaticWipeTransitionEffector2D::transitionMidPoint()
{
    TransitionEvent midpoint(TransitionEvent::MIDPOINT, _sourceScene, _targetScene);
    dispatchEvent(midpoint);
}

void StaticWipeTransitionEffector2D::cancelTransition()
{
    if (_isTransiting && _clip && container && _clip->parent() == container.get())
        container->removeChild(*_clip);
    BasicTransitionEffector2D::cancelTransition();
}

void StaticWipeTransitionEffector2D::endTransition()
{
    // Taken out before the base class runs the callback, which may start this effector again and
    // put the clip back in.
    if (_clip && container && _clip->parent() == container.get())
        container->removeChild(*_clip);
    BasicTransitionEffector2D::endTransition();
}

} // namespace hive
