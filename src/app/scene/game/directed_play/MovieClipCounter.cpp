/*
 * Moves a clip from frame to frame to show a count and lights it briefly at each change. The
 * stepping methods leave early when the frame would stay the same; otherwise they go through
 * highlightChange, which starts a timer that ends in unhighlight. Without a skin they do nothing.
 */
#include "app/scene/game/directed_play/MovieClipCounter.h"

#include "app/utils/DisplayObjectHighlighter.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>

namespace app {

MovieClipCounter::MovieClipCounter(std::shared_ptr<platform::MovieClip> skin_,
                                   std::shared_ptr<platform::DisplayObject> highlightClip_)
    : skin(std::move(skin_)), highlightClip(std::move(highlightClip_))
{
    reset();
}

MovieClipCounter::~MovieClipCounter() = default;

void MovieClipCounter::reset()
{
    if (skin)
        skin->gotoAndStop(1);
    unhighlight();
}

int MovieClipCounter::currentFrame() const
{
    return skin ? skin->currentFrame() : 0;
}

// The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order even for a
// clip that reports no frames.
void MovieClipCounter::showFrame(int frame)
{
    if (!skin)
        return;
    // Compared after bounding, so asking again for a frame beyond the last does not flash again.
    const int target = std::clamp(frame, 1, std::max(1, skin->totalFrames()));
    // With 11 frames, a request for 15 becomes 11 and one for 0 becomes 1.
    if (target == skin->currentFrame())
        return;
    skin->gotoAndStop(target);
    highlightChange();
    if (hive::SoundManager::soundIsRegistered(COUNTER_SOUND))
        hive::SoundManager::playSoundOnChannel(COUNTER_SOUND, hive::SoundManager::CHANNEL_SFX);
}

void MovieClipCounter::increment()
{
    if (!skin || skin->currentFrame() >= skin->totalFrames())
        return;
    skin->gotoAndStop(skin->currentFrame() + 1);
    highlightChange();
}

void MovieClipCounter::decrement()
{
    if (!skin || skin->currentFrame() <= 1)
        return;
    skin->gotoAndStop(skin->currentFrame() - 1);
    highlightChange();
}

void MovieClipCounter::setVisible(bool visible)
{
    if (skin)
        skin->setVisible(visible);
}

void MovieClipCounter::highlightChange()
{
    // Restarts the wait: at the default 1000 ms, changes at 0 and 600 ms keep the highlight on
    // until 1600.
    pendingUnhighlight.disconnect();
    if (highlightClip)
        highlightClip->setVisible(true);
    else
        DisplayObjectHighlighter::highlightOn(skin);
    _highlighted = true;
    pendingUnhighlight = platform::callAfter(highlightDurationMS, [this] { unhighlight(); });
}

void MovieClipCounter::unhighlight()
{
    pendingUnhighlight.disconnect();
    // The skin is checked here because reset comes this way without one too; the callers of
    // highlightChange have checked it already.
    if (highlightClip)
        highlightClip->setVisible(false);
    else if (skin)
        DisplayObjectHighlighter::highlightOff(skin);
    _highlighted = false;
}

void MovieClipCounter::destroy()
{
    // Must run while the clips are still held, or the glow could not be taken off them.
    unhighlight();
    skin.reset();
    highlightClip.reset();
}

} // namespace app
