#pragma once

#include "hive/sound/CollectionSoundFactory.h"
#include "hive/sound/HiveSoundChannel.h"
#include "hive/sound/ISoundInstance.h"
#include "hive/sound/SoundFactory.h"
#include "hive/sound/subtitles/AudioSubtitleData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class Sound;
class Stage;
} // namespace platform

namespace hive {

class AudioSubtitleManager;
class ISoundAnimClip;
class SoundFadeManager;

// The app's one sound service, process-wide. Sounds are registered under ids with a use count and
// played on named channels; every play makes a new handle. Failed plays are written to the debug
// output and yield no handle.
class SoundManager {
public:
    using Callback = std::function<void()>;
    using SoundList = std::vector<std::shared_ptr<platform::Sound>>;
    // Makes the sound of a sound class (a library symbol) by its name.
    using SoundResolver = std::function<std::shared_ptr<platform::Sound>(const std::string& name)>;

    // A library sound by its name, made through the resolver when registered.
    struct SoundClass {
        std::string name;
    };
    // What quickRegisterSound takes: a sound, a sound class, or nothing (then every play fails).
    struct SoundSource {
        SoundSource() = default;
        SoundSource(std::nullptr_t) {}
        SoundSource(std::shared_ptr<platform::Sound> s) : sound(std::move(s)) {}
        SoundSource(SoundClass c) : soundClass(std::move(c)) {}
        std::shared_ptr<platform::Sound> sound;
        std::optional<SoundClass> soundClass;
    };

    static constexpr int DEFAULT_VOL = 1;
    static constexpr int DEFAULT_PAN = 0;
    static constexpr int DEFAULT_OFFSET = 0;
    static constexpr int MAX_CHANNS = 32;
    static constexpr const char* CHANNEL_DEFAULT = "SoundManager.CHANNEL_DEFAULT";
    static constexpr const char* CHANNEL_MUSIC = "SoundManager.CHANNEL_MUSIC";
    static constexpr const char* CHANNEL_SFX = "SoundManager.CHANNEL_SFX";
    static constexpr const char* CHANNEL_VOX = "SoundManager.CHANNEL_VOX";

    // --- registration ----------------------------------------------------------------------------
    // Registers the sound under the id; an id already registered only gains a use (and none is
    // returned) unless overwrite is set.
    static std::shared_ptr<SoundFactory> quickRegisterSound(const std::string& id, SoundSource sound,
                                                            double volumeMult = 1,
                                                            std::shared_ptr<AudioSubtitleData> subtitleData = nullptr,
                                                            bool overwrite = false);
    // Stores the factory under its id, replacing any, and adds a use.
    static std::shared_ptr<SoundFactory> registerSound(std::shared_ptr<SoundFactory> factory);
    static std::shared_ptr<CollectionSoundFactory>
    quickRegisterCollection(const std::string& id, SoundList sounds,
                            int selectMode = CollectionSoundFactory::PSUEDO_RANDOM,
                            std::vector<std::shared_ptr<AudioSubtitleData>> subtitles = {});
    static void retainSound(const std::string& id);
    // Drops one use; at 0 every instance of the id stops at once and the registration goes. An id
    // without uses is only stopped.
    static void releaseSound(const std::string& id);
    static bool soundIsRegistered(const std::string& id);
    // Sounds of sound classes come from here (the library); without one they are none.
    static SoundResolver setSoundResolver(SoundResolver resolver);

    // --- playing ---------------------------------------------------------------------------------
    static std::shared_ptr<ISoundInstance> playSoundOnChannel(const std::string& id, const std::string& channelId,
                                                              double volume = 1, double pan = 0, double offset = 0,
                                                              int loop = 0, Callback onComplete = {});
    static std::shared_ptr<ISoundInstance> playSoundOnChannel(const std::shared_ptr<platform::Sound>& sound,
                                                              const std::string& channelId, double volume = 1,
                                                              double pan = 0, double offset = 0, int loop = 0,
                                                              Callback onComplete = {});
    static std::shared_ptr<ISoundInstance> playSound(const std::string& id, double volume = 1, double pan = 0,
                                                     double offset = 0, int loop = 0, Callback onComplete = {});
    // Throws "Sound not found :: <id>" for an id that is not registered.
    static std::shared_ptr<ISoundInstance> queueSoundOnChannel(const std::string& id, const std::string& channelId,
                                                               double volume = 1, int loop = 0, double pan = 0,
                                                               double offset = 0, Callback onStart = {},
                                                               Callback onComplete = {});
    // Pans by the emitter's place across the stage.
    static void stageRelativeNoiseOnChannel(const std::string& id, const std::string& channelId,
                                            const platform::DisplayObject& emitter, const platform::Stage& stage,
                                            double volume = 1, double offset = 0, int loop = 0,
                                            Callback onComplete = {});
    // Starts a sound-driven animation of the clip; the handle, or none when the sound was refused.
    static std::shared_ptr<ISoundInstance> playSyncAnimSound(const std::shared_ptr<ISoundAnimClip>& clip,
                                                             const std::string& id, const std::string& channelId,
                                                             int frameRate = 25, double volume = 1, double pan = 0,
                                                             double offset = 0, int loop = 0, Callback onComplete = {});

    // --- stopping --------------------------------------------------------------------------------
    // Takes every matching instance off every channel and stops it, at once (fade 0) or at the end
    // of a fade of that many seconds, then calls back. True when something matched.
    static bool stopSound(const std::string& id, double fade = 0, Callback callback = {});
    static bool stopSound(const std::shared_ptr<ISoundInstance>& instance, double fade = 0, Callback callback = {});
    // False, without calling back, for an id without a channel.
    static bool stopChannel(const std::string& channelId, double fade = 0, Callback callback = {});

    // --- channels --------------------------------------------------------------------------------
    static int countSoundsPlayingWithRef(const std::string& id,
                                         const std::optional<std::string>& channelId = std::nullopt);
    static void pauseAllChannels();
    static void resumeAllChannels();
    static void pauseChannel(const std::string& channelId);
    static void resumeChannel(const std::string& channelId);
    static bool channelIsPaused(const std::string& channelId);
    static void lockChannel(const std::string& channelId);
    static void unlockChannel(const std::string& channelId);
    static bool channelIsLocked(const std::string& channelId);
    static bool isChannelLocked(const std::string& channelId);
    static bool isChannelBusy(const std::string& channelId);
    static bool isChannelAvailable(const std::string& channelId);
    // -1 for a channel never made.
    static int getChannelActiveSoundCount(const std::string& channelId);
    static void createChannel(const std::string& channelId);
    static void destroyChannel(const std::string& channelId);
    static void setChannelVolume(const std::string& channelId, double volume);
    static double getChannelVolume(const std::string& channelId);

    // --- volume ----------------------------------------------------------------------------------
    // Without an id: everything, through the platform's global mixer.
    static void mute();
    static void mute(const std::string& channelId);
    static void unmute();
    static void unmute(const std::string& channelId);
    static bool isMuted();
    static bool isMuted(const std::string& channelId);
    // The master volume; 0 while globally muted.
    static double volume();
    static void setVolume(double v);

    // Stops and forgets every registration and every channel. Locks, the global mute, the master
    // volume, running fades and animations stay.
    static void flush();

    // --- for tests and tools ---------------------------------------------------------------------
    // Back to the state of a fresh process: no registrations, channels, locks, fades, animations or
    // subtitles followed; not muted; master volume 1; no resolver.
    static void reset();
    // The channel under an id, or null.
    static std::shared_ptr<HiveSoundChannel> channel(const std::string& channelId);
    static SoundFadeManager& fadeManager();
    static AudioSubtitleManager& audioSubtitleManager();
    // Every instance playing on a channel, in start order.
    static const std::vector<std::shared_ptr<ISoundInstance>>& globalSoundBuffer();
    static int animControllerCount();

private:
    static std::shared_ptr<HiveSoundChannel> findChannel(const std::string& channelId);
    static std::shared_ptr<HiveSoundChannel> lookupChannel(const std::string& channelId);
    static std::shared_ptr<ISoundInstance> playOnChannel(const std::string& reference, const std::string& channelId,
                                                         const std::function<std::shared_ptr<ISoundInstance>()>& make);
    static bool stopMatching(const HiveSoundChannel::SoundRef& ref, double fade, Callback callback);
    static bool finishStop(std::vector<std::shared_ptr<ISoundInstance>> instances, double fade, Callback callback);
};

} // namespace hive
