#pragma once

#include "hive/sound/ISoundInstance.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace hive {

class AudioSubtitleManager;

// A named channel of the sound engine: the instances it plays, in start order, and a first-in
// first-out queue, with a volume, a mute flag and a pause flag. Every instance on it, playing or
// queued, carries the channel's effective volume (0 while muted).
class HiveSoundChannel : public platform::EventDispatcher {
public:
    using SoundList = std::vector<std::shared_ptr<ISoundInstance>>;

    // A reference to instances: all those with an id, or one instance.
    struct SoundRef {
        std::string id;
        const ISoundInstance* instance = nullptr;
        bool matches(const ISoundInstance& s) const { return instance ? instance == &s : s.id() == id; }
    };

    HiveSoundChannel(std::shared_ptr<SoundList> globalSoundBuffer,
                     std::shared_ptr<AudioSubtitleManager> audioSubtitleManager);
    ~HiveSoundChannel() override;

    // Starts the instance; false (keeping nothing of it) when it does not start.
    bool playSound(const std::shared_ptr<ISoundInstance>& instance);
    void queueSound(const std::shared_ptr<ISoundInstance>& instance);
    // Takes matching instances off the queue, then off the playing list; stops none of them.
    SoundList removeSound(const SoundRef& ref);
    // Drops the queue and takes every playing instance off; returns those.
    SoundList removeAll();

    void pause();
    void resume();
    void mute();
    void unmute();
    bool isMuted() const { return muted; }
    bool isBusy() const { return !_localSoundBuffer.empty(); }
    bool isPlayingQueue() const { return playingQueueSound != nullptr; }
    void updateInstanceVolumes();

    double volume() const { return _volume; }
    void setVolume(double v);
    double effectiveVolume() const { return muted ? 0.0 : _volume; }
    bool isPaused() const { return _paused; }

    const SoundList& localSoundBuffer() const { return _localSoundBuffer; }
    // Also the playing instances, not the waiting ones.
    const SoundList& queuedSounds() const { return _localSoundBuffer; }

private:
    void listenTo(ISoundInstance& instance);
    void stopListening(ISoundInstance& instance);
    void takeOffLists(const std::shared_ptr<ISoundInstance>& instance);
    void startInstance(const std::shared_ptr<ISoundInstance>& instance);
    void startNextQueued();
    std::shared_ptr<ISoundInstance> findPlaying(const platform::EventDispatcher* sender) const;
    void onSoundComplete(platform::Event& e);
    void onSoundStopped(platform::Event& e);
    // Takes a finished or self-stopped instance off the channel; only a natural end runs its callback.
    void leave(const platform::EventDispatcher* sender, bool completed);

    std::shared_ptr<ISoundInstance> playingQueueSound;
    bool _paused = false;
    double _volume = 1;
    bool muted = false;
    std::shared_ptr<SoundList> globalSoundBuffer;
    std::shared_ptr<AudioSubtitleManager> audioSubtitleManager;
    SoundList queue;
    SoundList _localSoundBuffer;
};

} // namespace hive
