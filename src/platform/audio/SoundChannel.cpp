/*
 * Controls one mixer voice and tracks whether its playback is over. stop(), ended() and released()
 * each close it once through _over, and whichever comes first makes the later ones return early.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/SoundData.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<AudioMixer::Voice> voice, std::weak_ptr<AudioMixer> mixer,
                           const SoundTransform& transform)
    : _voice(std::move(voice)), _mixer(std::move(mixer)), _transform(transform)
{
}

void SoundChannel::stop()
{
    if (_over)
        return;
    // Read before _over is set, because afterwards position() returns _finalPosition itself.
    _finalPosition = position();
    _over = true;
    if (auto m = _mixer.lock())
        m->stop(*_voice);
}

double SoundChannel::position() const
{
    if (_over)
        return _finalPosition;
    // framesPlayed counts mixer frames: 22050 of them after a start at 200 ms give 700 ms.
    return _voice->startMs +
           static_cast<double>(_voice->framesPlayed.load(std::memory_order_acquire)) * 1000.0 / SoundData::MIX_RATE;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform)
{
    _transform = transform;
    if (_over)
        return;
    if (auto m = _mixer.lock())
        m->setTransform(*_voice, transform);
}

bool SoundChannel::playing() const
{
    return !_over && !_mixer.expired();
}

void SoundChannel::passBegan()
{
    if (_over)
        return;
    // Counted before the event, so a listener already sees the new pass number.
    ++_pass;
    Event e(SOUND_LOOP);
    dispatchEvent(e);
}

void SoundChannel::ended()
{
    if (_over)
        return;
    _finalPosition = position();
    // Set before the event, so a listener finds playing() false and a stop() from there does
    // nothing.
    _over = true;
    Event e(SOUND_COMPLETE);
    dispatchEvent(e);
}

// Closes the channel as ended() does, but without an event.
void SoundChannel::released()
{
    if (_over)
        return;
    _finalPosition = position();
    _over = true;
}

} // namespace platform
