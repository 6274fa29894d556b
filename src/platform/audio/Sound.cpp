/*
 * Turns a file path or ready PCM into a Sound whose data pointer is not null, and starts playbacks
 * by pairing a mixer voice with the channel that controls it.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundCache.h"
#include "platform/audio/SoundChannel.h"

namespace platform {

std::shared_ptr<Sound> Sound::fromFile(const std::string& path)
{
    return std::make_shared<Sound>(SoundCache::load(path));
}

std::shared_ptr<Sound> Sound::fromData(std::shared_ptr<const SoundData> data)
{
    return std::make_shared<Sound>(std::move(data));
}

Sound::Sound(std::shared_ptr<const SoundData> data) : _data(std::move(data))
{
    // Null becomes a sound of zero frames, so length() and name() can dereference _data without a
    // check.
    if (!_data)
        _data = std::make_shared<const SoundData>("", std::vector<float>{});
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform)
{
    std::shared_ptr<AudioMixer> mixer = AudioSystem::mixer();
    if (!mixer)
        return nullptr;
    auto voice = mixer->start(_data, startMs, loops, transform);
    if (!voice)
        return nullptr;
    auto channel = std::make_shared<SoundChannel>(voice, mixer, transform);
    // The channel takes the voice in its constructor, so the link back can only be set once both
    // exist.
    voice->channel = channel;
    return channel;
}

} // namespace platform
