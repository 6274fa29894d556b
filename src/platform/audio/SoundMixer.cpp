/*
 * Keeps the master transform in a function-local static, made on first use, and passes each change
 * on to the mixer if one exists.
 */
#include "platform/audio/SoundMixer.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

namespace {
SoundTransform& master()
{
    static SoundTransform t;
    return t;
}
} // namespace

SoundTransform SoundMixer::soundTransform()
{
    return master();
}

void SoundMixer::setSoundTransform(const SoundTransform& transform)
{
    master() = transform;
    if (auto mixer = AudioSystem::mixer())
        mixer->setMasterTransform(transform);
}

} // namespace platform
