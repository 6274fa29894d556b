/*
 * Declares the common part of a sound handle: stored settings with accessors, and virtual
 * operations that subclasses can replace. Volume, multiplier, channel volume and pan have setters
 * that refresh the transform, while loop, offset and the callbacks are just stored. The callbacks
 * are not run here; HiveSoundChannel calls them when it starts an instance and when one completes.
 */
#pragma once

#include "hive/sound/ISoundInstance.h"
#include "platform/audio/SoundTransform.h"

#include <memory>
#include <string>

namespace hive {

// The state every sound handle shares. On its own it plays nothing: its operations only set their
// flags and send their events.
class BaseSoundInstance : public ISoundInstance {
public:
    explicit BaseSoundInstance(std::string id, double volume = 1, double volumeMult = 1, int loop = 0, double pan = 0,
                               double offset = 0, Callback onStart = {}, Callback onComplete = {},
                               std::shared_ptr<AudioSubtitleData> subtitleData = nullptr);

    // True means started; HiveSoundChannel keeps an instance only when this returns true.
    bool play() override;
    void pause() override;
    void resume() override;
    void stop() override;
    // Must run after a change to a volume factor or the pan, or the transform keeps the old
    // values.
    void updateTransform() override;

    const std::shared_ptr<AudioSubtitleData>& subtitleData() const override { return _subtitleData; }
    double volume() const override { return _volume; }
    void setVolume(double v) override;
    double volumeMult() const override { return _volumeMult; }
    void setVolumeMult(double v) override;
    double channelVolume() const override { return _channelVolume; }
    void setChannelVolume(double v) override;
    std::shared_ptr<platform::SoundChannel> soundChannel() const override { return _soundChannel; }
    double pan() const override { return _pan; }
    void setPan(double v) override;
    int loop() const override { return _loop; }
    void setLoop(int v) override { _loop = v; }
    double offset() const override { return _offset; }
    void setOffset(double v) override { _offset = v; }
    const Callback& onStart() const override { return _onStart; }
    void setOnStart(Callback cb) override { _onStart = std::move(cb); }
    const Callback& onComplete() const override { return _onComplete; }
    void setOnComplete(Callback cb) override { _onComplete = std::move(cb); }
    double progress() override { return _progress; }
    // There is no playback at this level to measure, so position and length are 0.
    double position() const override { return 0; }
    double length() const override { return 0; }
    bool isPaused() const override { return _isPaused; }
    // Need not be unique: HiveSoundChannel's removal by id takes every instance that has it.
    const std::string& id() const override { return _id; }

    // What the playback is given.
    const platform::SoundTransform& soundTransform() const { return _soundTransform; }

protected:
    void dispatchSoundEvent(const char* type);

    std::string _id;
    double _volume;
    double _volumeMult;
    // Until a channel gives one, the instance plays as if on a channel at full volume.
    double _channelVolume = 1;
    double _pan;
    int _loop;
    double _offset;
    bool _isPaused = false;
    Callback _onComplete;
    Callback _onStart;
    std::shared_ptr<AudioSubtitleData> _subtitleData;
    double _progress = 0;
    // Null until a subclass sets it; while it is null, updateTransform changes only the stored
    // transform.
    std::shared_ptr<platform::SoundChannel> _soundChannel;
    platform::SoundTransform _soundTransform;
};

} // namespace hive
