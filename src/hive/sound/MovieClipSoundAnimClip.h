#pragma once

#include "hive/sound/ISoundAnimClip.h"

#include <memory>

namespace platform {
class MovieClip;
}

namespace hive {

// Lets a sound-driven animation move a timeline clip. Holds the clip weakly: a clip that is gone
// is simply no longer moved.
class MovieClipSoundAnimClip : public ISoundAnimClip {
public:
    explicit MovieClipSoundAnimClip(const std::shared_ptr<platform::MovieClip>& clip) : _clip(clip) {}
    static std::shared_ptr<MovieClipSoundAnimClip> wrap(const std::shared_ptr<platform::MovieClip>& clip)
    {
        return std::make_shared<MovieClipSoundAnimClip>(clip);
    }

    void gotoAndStop(int frame) override;
    int totalFrames() const override;
    double stageFrameRate() const override;

private:
    std::weak_ptr<platform::MovieClip> _clip;
};

} // namespace hive
