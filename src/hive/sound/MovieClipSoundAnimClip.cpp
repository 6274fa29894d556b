/*
 * Each call locks the weak clip reference for its own duration, so a destroyed clip turns a move
 * into a no-op and both queries into 0.
 */
#include "hive/sound/MovieClipSoundAnimClip.h"

#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

namespace hive {

void MovieClipSoundAnimClip::gotoAndStop(int frame)
{
    if (auto c = _clip.lock())
        c->gotoAndStop(frame);
}

int MovieClipSoundAnimClip::totalFrames() const
{
    auto c = _clip.lock();
    return c ? c->totalFrames() : 0;
}

double MovieClipSoundAnimClip::stageFrameRate() const
{
    auto c = _clip.lock();
    return c && c->stage() ? c->stage()->frameRate() : 0;
}

} // namespace hive
