/*
 * Ties a sound id to its platform sound, volume multiplier and optional subtitles, and makes
 * handles from them through a virtual method that subclasses can replace.
 */
#pragma once

#include "hive/sound/ISoundInstance.h"
#include "hive/sound/subtitles/AudioSubtitleData.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform {
class Sound;
}

namespace hive {

// One registration of a sound id: a new handle for every play.
class SoundFactory : public platform::EventDispatcher {
public:
    using Callback = ISoundInstance::Callback;

    SoundFactory(std::string id, std::shared_ptr<platform::Sound> sound, double volumeMult = 1,
                 std::shared_ptr<AudioSubtitleData> subtitleData = nullptr);

    // The order here is volume, loop, pan, offset, while SoundManager's play calls take loop last.
    // Numbers convert silently, so a mixed-up call still compiles.
    virtual std::shared_ptr<ISoundInstance> factorySoundInstance(double volume = 1, int loop = 0, double pan = 0,
                                                                 double offset = 0, Callback onStart = {},
                                                                 Callback onComplete = {});

    double volumeMult() const { return _volumeMult; }
    const std::shared_ptr<platform::Sound>& sound() const { return _soundObj; }
    const std::string& id() const { return _id; }
    const std::shared_ptr<AudioSubtitleData>& subtitleData() const { return _subtitleData; }

protected:
    // Handed to the handle apart from the play's own volume, which a fade can then lower without
    // touching this factor.
    double _volumeMult;
    // May be null; a handle made from it then returns false from play().
    std::shared_ptr<platform::Sound> _soundObj;
    std::string _id;
    std::shared_ptr<AudioSubtitleData> _subtitleData;
};

} // namespace hive
