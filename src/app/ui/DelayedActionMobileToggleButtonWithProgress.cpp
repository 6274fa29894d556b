/*
 * Turns a long press into one click by means of a gauge that is updated every frame. A press sets
 * isDown; handleEnterFrame() then adds the elapsed milliseconds to accumulatedTime, or shrinks it
 * once the finger is up, and draws the result on the progress clip. When the gauge reaches
 * delayTime_ms, timeoutComplete() calls the handler and empties it. reset() is the shared way to
 * drop a hold, used by unselect(), disable() and destroy() as well.
 */
#include "app/ui/DelayedActionMobileToggleButtonWithProgress.h"

#include "platform/display/MouseEvent.h"
#include "platform/time/Clock.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>

namespace app {

// The delay arrives in seconds and is kept in whole milliseconds, the rest cut off: 2 becomes 2000
// and 0.0005 becomes 0.
DelayedActionMobileToggleButtonWithProgress::DelayedActionMobileToggleButtonWithProgress(
    std::shared_ptr<platform::MovieClip> skin, double delayTime_sec, ClickHandler onClick, ClickParams onClickParams)
    : MobileToggleButton(std::move(skin), std::move(onClick), std::move(onClickParams)),
      delayTime_ms(static_cast<int>(delayTime_sec * 1000))
{
}

DelayedActionMobileToggleButtonWithProgress::~DelayedActionMobileToggleButtonWithProgress() = default;

void DelayedActionMobileToggleButtonWithProgress::init()
{
    if (_skin)
        _skin->setMouseChildren(false);
    unselect();
    addClipEventListeners();
    enable();
    if (!_skin)
        return;
    // Null if the child is missing or is no movie clip; the hold then works without a display.
    _progressClip = std::dynamic_pointer_cast<platform::MovieClip>(_skin->getChildByName("progress"));
    if (_progressClip) {
        _progressClip->gotoAndStop(1);
        _progressClip->setVisible(false);
    }
    _skin->addEventListener(platform::Event::ADDED_TO_STAGE, this,
                            &DelayedActionMobileToggleButtonWithProgress::handleStageAdded);
    _skin->addEventListener(platform::Event::REMOVED_FROM_STAGE, this,
                            &DelayedActionMobileToggleButtonWithProgress::handleStageRemoved);
    // A skin already on the stage has had its ADDED_TO_STAGE event, so the handler is called by
    // hand; otherwise the per-frame step would not start until the skin was added again.
    if (_skin->stage()) {
        platform::Event added(platform::Event::ADDED_TO_STAGE);
        handleStageAdded(added);
    }
}

void DelayedActionMobileToggleButtonWithProgress::destroy()
{
    reset();
    if (_skin) {
        _skin->removeEventListener(platform::Event::ENTER_FRAME, this,
                                   &DelayedActionMobileToggleButtonWithProgress::handleEnterFrame);
        _skin->removeEventListener(platform::Event::ADDED_TO_STAGE, this,
                                   &DelayedActionMobileToggleButtonWithProgress::handleStageAdded);
        _skin->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this,
                                   &DelayedActionMobileToggleButtonWithProgress::handleStageRemoved);
    }
    _progressClip.reset();
    MobileToggleButton::destroy();
}

void DelayedActionMobileToggleButtonWithProgress::reset()
{
    // The progress clip is not touched here: the next frame step finds a fraction of 0, sends it
    // to frame 1 and hides it.
    isDown = false;
    accumulatedTime = 0;
    stopListeningForRelease();
}

void DelayedActionMobileToggleButtonWithProgress::unselect()
{
    reset();
    MobileToggleButton::unselect();
}

void DelayedActionMobileToggleButtonWithProgress::disable()
{
    reset();
    MobileToggleButton::disable();
}

void DelayedActionMobileToggleButtonWithProgress::handleMouseDown(platform::MouseEvent&)
{
    showLabel(_selected ? SELECTED_OVER_LABEL : UNSELECTED_OVER_LABEL);
    listenForRelease(true);
    // Counting starts at the press itself, not at the last frame before it.
    lastTime = platform::getTimer();
    isDown = true;
}

void DelayedActionMobileToggleButtonWithProgress::handleMouseUp(platform::MouseEvent&)
{
    stopListeningForRelease();
    showLabel(_selected ? SELECTED_LABEL : UNSELECTED_LABEL);
    playClickSound();
    isDown = false;
}

void DelayedActionMobileToggleButtonWithProgress::handleEnterFrame(platform::Event&)
{
    const std::int64_t now = platform::getTimer();
    if (isDown) {
        // Summed in 64 bits and capped, so a very long gap between frames cannot overflow the
        // 32-bit total.
        const std::int64_t grown = accumulatedTime + (now - lastTime);
        accumulatedTime = static_cast<std::int32_t>(std::min<std::int64_t>(grown, INT32_MAX));
    } else {
        // The cast cuts off the fraction, so the total does reach 0: 1000 goes to 900, then 810,
        // and at the end 1 goes to 0. The shrinking goes by frames, not by elapsed time.
        accumulatedTime = static_cast<std::int32_t>(accumulatedTime * 0.9);
    }
    // The lower bound of 1 prevents a division by zero when the delay was cut to 0.
    const double fraction = static_cast<double>(accumulatedTime) / std::max(delayTime_ms, 1);
    if (_progressClip) {
        // With 40 frames and a delay of 2000, a total of 500 gives 0.25 and frame 10. Frames count
        // from 1, hence the lower bound below.
        const int frame = static_cast<int>(_progressClip->totalFrames() * fraction);
        _progressClip->gotoAndStop(std::max(frame, 1));
        // Hidden for the first hundredth, which is 20 ms of a 2000 ms delay, so a brief touch does
        // not flash the clip.
        _progressClip->setVisible(fraction > 0.01);
    }
    if (fraction >= 1)
        timeoutComplete();
    lastTime = now;
}

void DelayedActionMobileToggleButtonWithProgress::timeoutComplete()
{
    if (onClick) {
        // The copies keep the running function and its parameters alive even if the handler
        // replaces or clears onClick.
        ClickHandler handler = onClick;
        ClickParams params = onClickParams;
        handler(params);
    }
    // Clears isDown as well as the total; otherwise a finger kept down would fire again after
    // another full delay.
    reset();
}

void DelayedActionMobileToggleButtonWithProgress::handleStageAdded(platform::Event&)
{
    if (_skin)
        _skin->addEventListener(platform::Event::ENTER_FRAME, this,
                                &DelayedActionMobileToggleButtonWithProgress::handleEnterFrame);
}

void DelayedActionMobileToggleButtonWithProgress::handleStageRemoved(platform::Event&)
{
    if (_skin)
        _skin->removeEventListener(platform::Event::ENTER_FRAME, this,
                                   &DelayedActionMobileToggleButtonWithProgress::handleEnterFrame);
}

} // namespace app
