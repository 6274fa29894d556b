#pragma once

#include "hive/sound/subtitles/AudioSubtitleData.h"
#include "hive/sound/subtitles/ISubtitledSound.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class SoundChannel;
}

namespace hive {

// The handle of one play of a sound. Events: "HiveSoundEvent.PLAY" at every start (each restart of
// an endless sound too), "HiveSoundEvent.PAUSE", "HiveSoundEvent.RESUME", "HiveSoundEvent.STOP", and
// "complete" at a natural end.
class ISoundInstance : public ISubtitledSound {
public:
    using Callback = std::function<void()>;

    // True when the sound started.
    virtual bool play() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Hands volume x volume multiplier x channel volume, and the pan, to the playback.
    virtual void updateTransform() = 0;

    virtual const std::shared_ptr<AudioSubtitleData>& subtitleData() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double v) = 0;
    virtual double volumeMult() const = 0;
    virtual void setVolumeMult(double v) = 0;
    virtual double channelVolume() const = 0;
    virtual void setChannelVolume(double v) = 0;
    // The current platform playback, or null.
    virtual std::shared_ptr<platform::SoundChannel> soundChannel() const = 0;
    virtual double pan() const = 0;
    virtual void setPan(double v) = 0;
    // Negative: endless. Loop, offset and the callbacks take effect at the next play.
    virtual int loop() const = 0;
    virtual void setLoop(int v) = 0;
    // Milliseconds.
    virtual double offset() const = 0;
    virtual void setOffset(double v) = 0;
    virtual const Callback& onStart() const = 0;
    virtual void setOnStart(Callback cb) = 0;
    virtual const Callback& onComplete() const = 0;
    virtual void setOnComplete(Callback cb) = 0;
    // Milliseconds; 0 without a playback.
    virtual double length() const = 0;
    virtual bool isPaused() const = 0;
    virtual const std::string& id() const = 0;
};

} // namespace hive
