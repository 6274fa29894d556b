/*
 * Keeps a sound's volume factors, pan and paused flag, and announces play, pause, resume and stop
 * as events. Each volume or pan setter stores its value and then runs updateTransform, which
 * rebuilds the transform from all the factors and passes it to the playback channel if there is
 * one. State is changed before the event goes out, so listeners see the new state.
 */
#include "hive/sound/BaseSoundInstance.h"

#include "hive/sound/SoundEvent.h"
#include "platform/audio/SoundChannel.h"

namespace hive {

BaseSoundInstance::BaseSoundInstance(std::string id, double volume, double volumeMult, int loop, double pan,
                                     double offset, Callback onStart, Callback onComplete,
                                     std::shared_ptr<AudioSubtitleData> subtitleData)
    : _id(std::move(id)), _volume(volume), _volumeMult(volumeMult), _pan(pan), _loop(loop), _offset(offset),
      _onComplete(std::move(onComplete)), _onStart(std::move(onStart)), _subtitleData(std::move(subtitleData))
{
    // No playback channel exists yet, so this only fills the transform.
    BaseSoundInstance::updateTransform();
}

void BaseSoundInstance::dispatchSoundEvent(const char* type)
{
    SoundEvent e(type);
    dispatchEvent(e);
}

bool BaseSoundInstance::play()
{
    _isPaused = false;
    dispatchSoundEvent(SoundEvent::PLAY);
    return true;
}

// Pause and resume act only on a change of state, as the sound handles do.
void BaseSoundInstance::pause()
{
    if (_isPaused)
        return;
    _isPaused = true;
    dispatchSoundEvent(SoundEvent::PAUSE);
}

void BaseSoundInstance::resume()
{
    if (!_isPaused)
        return;
    _isPaused = false;
    dispatchSoundEvent(SoundEvent::RESUME);
}

void BaseSoundInstance::stop()
{
    _progress = 0;
    // With the channel gone, later setters only update the stored transform.
    _soundChannel.reset();
    dispatchSoundEvent(SoundEvent::STOP);
}

void BaseSoundInstance::updateTransform()
{
    // A volume of 0.5, a multiplier of 0.8 and a channel volume of 1 give 0.4; a channel volume of
    // 0 silences the sound without losing the other two.
    _soundTransform.volume = _volume * _volumeMult * _channelVolume;
    _soundTransform.pan = _pan;
    if (_soundChannel)
        _soundChannel->setSoundTransform(_soundTransform);
}

void BaseSoundInstance::setVolume(double v)
{
    _volume = v;
    updateTransform();
}

void BaseSoundInstance::setVolumeMult(double v)
{
    _volumeMult = v;
    updateTransform();
}

void BaseSoundInstance::setChannelVolume(double v)
{
    _channelVolume = v;
    updateTransform();
}

void BaseSoundInstance::setPan(double v)
{
    _pan = v;
    updateTransform();
}

} // namespace hive
