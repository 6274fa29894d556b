#pragma once

#include "hive/sound/BaseSoundInstance.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <memory>

namespace platform {
class Sound;
}

namespace hive {

// The handle of one play of a platform sound.
//
// An endless play (negative loop) runs on the platform as one gapless playback of the most passes
// it takes, each from the offset; every further pass is announced with "HiveSoundEvent.PLAY" as a
// restart. Pause keeps the playback handle and remembers the whole millisecond reached; resume plays
// on from there (an endless sound to the end of its pass, then again from its offset).
class SoundInstance : public BaseSoundInstance {
public:
    SoundInstance(std::string id, std::shared_ptr<platform::Sound> sound, double volume = 1, double volumeMult = 1,
                  int loop = 0, double pan = 0, double offset = 0, Callback onStart = {}, Callback onComplete = {},
                  std::shared_ptr<AudioSubtitleData> subtitleData = nullptr);
    ~SoundInstance() override;

    bool play() override;
    void pause() override;
    void resume() override;
    void stop() override;

    double progress() override;
    // Where the playback is within the sound, in milliseconds.
    double position() const override;
    double length() const override;

    const std::shared_ptr<platform::Sound>& sound() const { return _soundObj; }

private:
    std::shared_ptr<platform::SoundChannel> startPlayback(double startMs, int loops);
    void attach(std::shared_ptr<platform::SoundChannel> channel);
    void detach();
    void onPlaybackComplete(platform::Event& e);
    void onPlaybackLoop(platform::Event& e);

    std::shared_ptr<platform::Sound> _soundObj;
    std::uint32_t _playbackprogress = 0;
    bool _infinitePlayBack = false;
    // The loop count the current play was started with (a later write of loop waits for the next play).
    int _playLoops = 0;
};

} // namespace hive
