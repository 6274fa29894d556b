/*
 * Keeps what the plays of one sound have in common and passes it to a new SoundInstance at each
 * call, so overlapping plays are separate handles on one platform sound. The handle comes back
 * unstarted; starting it is up to the caller.
 */
#include "hive/sound/SoundFactory.h"

#include "hive/sound/SoundInstance.h"

namespace hive {

SoundFactory::SoundFactory(std::string id, std::shared_ptr<platform::Sound> sound, double volumeMult,
                           std::shared_ptr<AudioSubtitleData> subtitleData)
    : _volumeMult(volumeMult), _soundObj(std::move(sound)), _id(std::move(id)), _subtitleData(std::move(subtitleData))
{
}

std::shared_ptr<ISoundInstance> SoundFactory::factorySoundInstance(double volume, int loop, double pan, double offset,
                                                                   Callback onStart, Callback onComplete)
{
    return std::make_shared<SoundInstance>(_id, _soundObj, volume, _volumeMult, loop, pan, offset, std::move(onStart),
                                           std::move(onComplete), _subtitleData);
}

} // namespace hive
