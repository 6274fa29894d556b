#include "hive/sound/SoundInstance.h"

#include "hive/sound/SoundEvent.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace hive {

SoundInstance::SoundInstance(std::string id, std::shared_ptr<platform::Sound> sound, double volume, double volumeMult,
                             int loop, double pan, double offset, Callback onStart, Callback onComplete,
                             std::shared_ptr<AudioSubtitleData> subtitleData)
    : BaseSoundInstance(std::move(id), volume, volumeMult, loop, pan, offset, std::move(onStart), std::move(onComplete),
                        std::move(subtitleData)),
      _soundObj(std::move(sound))
{
}

SoundInstance::~SoundInstance()
{
    // A handle let go of while it plays leaves the sound playing, as a platform playback does.
    detach();
}

std::shared_ptr<platform::SoundChannel> SoundInstance::startPlayback(double startMs, int loops)
{
    if (!_soundObj) {
        platform::trace("Warning: Sound failed to play ( " + _id + " )");
        return nullptr;
    }
    try {
        return _soundObj->play(startMs, loops, _soundTransform);
    } catch (const std::exception&) {
        platform::trace("Warning: Sound failed to play ( " + _id + " )");
        return nullptr;
    }
}

bool SoundInstance::play()
{
    // A second play replaces the first rather than leaving it sounding out of reach.
    if (_soundChannel) {
        auto old = _soundChannel;
        detach();
        old->stop();
    }
    _infinitePlayBack = _loop < 0;
    _playLoops = _infinitePlayBack ? platform::Sound::LOOPS_MAX : _loop;
    auto channel = startPlayback(_offset, _playLoops);
    if (!channel)
        return false;
    attach(std::move(channel));
    _isPaused = false;
    dispatchSoundEvent(SoundEvent::PLAY);
    return true;
}

void SoundInstance::pause()
{
    if (_isPaused)
        return;
    if (_soundChannel) {
        auto channel = _soundChannel;
        _playbackprogress = static_cast<std::uint32_t>(std::max(0.0, std::floor(position())));
        detach();
        channel->stop();
        // Kept: a held handle is what tells resume there is something to play on.
        _soundChannel = channel;
    }
    _isPaused = true;
    dispatchSoundEvent(SoundEvent::PAUSE);
}

void SoundInstance::resume()
{
    if (!_isPaused)
        return;
    if (_soundChannel) {
        _soundChannel.reset();
        // An endless sound plays out its pass, then starts over from its offset at the end.
        auto channel = startPlayback(_playbackprogress, _infinitePlayBack ? 0 : _playLoops);
        if (channel)
            attach(std::move(channel));
    }
    _isPaused = false;
    dispatchSoundEvent(SoundEvent::RESUME);
}

void SoundInstance::stop()
{
    _progress = 0;
    if (_soundChannel) {
        auto channel = _soundChannel;
        detach();
        channel->stop();
    }
    dispatchSoundEvent(SoundEvent::STOP);
}

double SoundInstance::length() const
{
    return _soundChannel && _soundObj ? _soundObj->length() : 0;
}

double SoundInstance::position() const
{
    double len = length();
    if (len <= 0)
        return 0;
    double p = _soundChannel->position();
    if (p < len)
        return p;
    // The platform's position runs on across passes, each of which starts again at the start offset.
    double start = _soundChannel->startMs();
    double pass = len - start;
    if (pass <= 0)
        return std::fmod(p, len);
    return start + std::fmod(p - start, pass);
}

double SoundInstance::progress()
{
    double len = length();
    if (len > 0)
        _progress = std::clamp(position() / len, 0.0, 1.0);
    return _progress;
}

void SoundInstance::attach(std::shared_ptr<platform::SoundChannel> channel)
{
    _soundChannel = std::move(channel);
    _soundChannel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, this, &SoundInstance::onPlaybackComplete);
    _soundChannel->addEventListener(platform::SoundChannel::SOUND_LOOP, this, &SoundInstance::onPlaybackLoop);
}

void SoundInstance::detach()
{
    if (!_soundChannel)
        return;
    _soundChannel->removeEventListener(platform::SoundChannel::SOUND_COMPLETE, this,
                                       &SoundInstance::onPlaybackComplete);
    _soundChannel->removeEventListener(platform::SoundChannel::SOUND_LOOP, this, &SoundInstance::onPlaybackLoop);
    _soundChannel.reset();
}

void SoundInstance::onPlaybackComplete(platform::Event&)
{
    detach();
    if (_infinitePlayBack) {
        // A failed restart leaves the instance without sound; it never completes.
        play();
        return;
    }
    _progress = 1;
    platform::Event e(platform::Event::COMPLETE);
    dispatchEvent(e);
}

void SoundInstance::onPlaybackLoop(platform::Event&)
{
    if (_infinitePlayBack)
        dispatchSoundEvent(SoundEvent::PLAY);
}

} // namespace hive
