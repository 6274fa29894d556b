/*
 * Turns sound ids into playing handles, places them on channels, and carries stops, fades, mutes
 * and volumes to them. The methods share one State, reached through st(). A play checks the
 * channel's lock, finds the channel, makes the handle and lets the channel start it. A stop first
 * takes the matching handles off their channels, then finishStop stops them at once or hands them
 * to the fade manager. Loops that may run listeners walk copies of the lists, because a listener
 * can call back in and change them.
 */
#include "hive/sound/SoundManager.h"

#include "hive/sound/SoundAnimController.h"
#include "hive/sound/SoundFadeManager.h"
#include "hive/sound/SoundInstance.h"
#include "hive/sound/subtitles/AudioSubtitleManager.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace hive {

namespace {

using InstanceList = std::vector<std::shared_ptr<ISoundInstance>>;

// Owns a sound-driven animation while its sound lasts, together with the connection of the
// listener that removes the entry on "complete".
struct AnimEntry {
    std::shared_ptr<SoundAnimController> controller;
    platform::Connection onComplete;
};

// Everything the service holds. Made on first use and never destroyed (it holds timers, which must
// not outlive the scheduler at exit); reset() swaps in a fresh one.
struct State {
    bool _isMuted = false;
    std::map<std::string, std::shared_ptr<SoundFactory>> registeredSounds;
    // Holders per id: each registration and each retainSound adds one, each releaseSound takes one
    // away.
    std::map<std::string, int> useCountsBySoundID;
    // In the order the channels were made, as every-channel operations visit them.
    std::vector<std::pair<std::string, std::shared_ptr<HiveSoundChannel>>> registeredChannels;
    // Channels replaced by createChannel: kept while their instances play, so those still leave the
    // global list when they end.
    std::vector<std::shared_ptr<HiveSoundChannel>> replacedChannels;
    std::vector<AnimEntry> animControllers;
    // The volume outside a mute. It is kept up to date while muted and goes to the mixer at
    // unmute().
    platform::SoundTransform masterSoundTransform;
    std::shared_ptr<SoundFadeManager> fadeManager = std::make_shared<SoundFadeManager>(SoundFadeManager::DEFAULT_CLOCK);
    std::shared_ptr<AudioSubtitleManager> audioSubtitleManager =
        std::make_shared<AudioSubtitleManager>(AudioSubtitleManager::DEFAULT_POLL_MS);
    // Every channel is given this same pointer when it is made, so the list spans all channels.
    std::shared_ptr<InstanceList> globalSoundBuffer = std::make_shared<InstanceList>();
    // Ids rather than channels: an id can be locked before its channel exists, and the lock
    // outlasts createChannel, destroyChannel and flush.
    std::vector<std::string> lockedChannelRefs;
    SoundManager::SoundResolver resolver;
};

// Hands out the pointer itself so that reset() can swap it and can see that no State exists yet;
// st() would make one.
State*& statePtr()
{
    static State* state = nullptr;
    return state;
}

State& st()
{
    auto*& s = statePtr();
    if (!s)
        s = new State;
    return *s;
}

// These ids get their channel on first use in lookupChannel; other ids need a createChannel call.
bool isNamedChannel(const std::string& id)
{
    return id == SoundManager::CHANNEL_DEFAULT || id == SoundManager::CHANNEL_MUSIC ||
           id == SoundManager::CHANNEL_SFX || id == SoundManager::CHANNEL_VOX;
}

// Gives the shortest text that reads back as the same number, whatever the locale: 0.5 becomes
// "0.5".
std::string numberText(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Matches by address and ignores a controller that is not listed. It runs inside the controller's
// own "complete" dispatch, where the controller holds itself alive, so erasing its owner here does
// not destroy it in mid-call.
void removeAnimController(const SoundAnimController* controller)
{
    auto& list = st().animControllers;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const AnimEntry& e) { return e.controller.get() == controller; });
    if (it != list.end())
        list.erase(it);
}

} // namespace

// ---- registration ------------------------------------------------------------------------------

std::shared_ptr<SoundFactory> SoundManager::quickRegisterSound(const std::string& id, SoundSource sound,
                                                               double volumeMult,
                                                               std::shared_ptr<AudioSubtitleData> subtitleData,
                                                               bool overwrite)
{
    // Registering a known id without overwrite only adds a holder, which needs its own
    // releaseSound. The null returned here means that the earlier registration stands.
    if (soundIsRegistered(id) && !overwrite) {
        retainSound(id);
        return nullptr;
    }
    // A ready platform sound wins over a class name. When neither gives a sound, the id is
    // registered all the same and its handles fail to start.
    std::shared_ptr<platform::Sound> platformSound = sound.sound;
    if (!platformSound && sound.soundClass && st().resolver)
        platformSound = st().resolver(sound.soundClass->name);
    return registerSound(std::make_shared<SoundFactory>(id, platformSound, volumeMult, std::move(subtitleData)));
}

std::shared_ptr<SoundFactory> SoundManager::registerSound(std::shared_ptr<SoundFactory> factory)
{
    if (!factory)
        return nullptr;
    // A replaced factory's instances play on.
    st().registeredSounds[factory->id()] = factory;
    // Replacing a registration counts as well, so two calls for one id need two releases before
    // the id is gone.
    retainSound(factory->id());
    return factory;
}

std::shared_ptr<CollectionSoundFactory>
SoundManager::quickRegisterCollection(const std::string& id, SoundList sounds, int selectMode,
                                      std::vector<std::shared_ptr<AudioSubtitleData>> subtitles)
{
    auto factory = std::make_shared<CollectionSoundFactory>(id, std::move(sounds), DEFAULT_VOL, DEFAULT_VOL, selectMode,
                                                            std::move(subtitles));
    // Replaces whatever the id had, without the overwrite check of quickRegisterSound.
    registerSound(factory);
    return factory;
}

void SoundManager::retainSound(const std::string& id)
{
    // A missing entry starts at 0, so the first holder makes it 1. The id need not be registered.
    ++st().useCountsBySoundID[id];
}

void SoundManager::releaseSound(const std::string& id)
{
    // A holder's release leaves the id sounding while another holder still has it: the scene coming
    // in registers its effects before the one going out releases them, and its opening sound must
    // not be cut. The last release stops every instance.
    auto& counts = st().useCountsBySoundID;
    auto it = counts.find(id);
    // No holder is on record, yet handles playing under the id are still stopped.
    if (it == counts.end()) {
        stopSound(id);
        return;
    }
    // With two holders the first release leaves 1 and returns; the second reaches 0 and goes on to
    // stop and forget the sound.
    if (--it->second > 0)
        return;
    // Stopping may run listeners that change these maps, so the entries are erased by id
    // afterwards and not through the iterator found above.
    stopSound(id);
    st().useCountsBySoundID.erase(id);
    st().registeredSounds.erase(id);
}

bool SoundManager::soundIsRegistered(const std::string& id)
{
    return st().registeredSounds.count(id) > 0;
}

SoundManager::SoundResolver SoundManager::setSoundResolver(SoundResolver resolver)
{
    // The earlier resolver goes back to the caller, who can restore it later. Sounds are resolved
    // when they are registered, so a change here does not touch existing registrations.
    auto previous = std::move(st().resolver);
    st().resolver = std::move(resolver);
    return previous;
}

// ---- playing -----------------------------------------------------------------------------------

std::shared_ptr<ISoundInstance>
SoundManager::playOnChannel(const std::string& reference, const std::string& channelId,
                            const std::function<std::shared_ptr<ISoundInstance>()>& make)
{
    // The lock is on the id as given, before any fallback to the default channel.
    if (isChannelLocked(channelId)) {
        platform::trace("-- attempt to play sound with ref " + reference + " failed because channel " + channelId +
                        " is locked");
        return nullptr;
    }
    // Making the handle belongs inside the try: an unknown id or a null sound throws from make()
    // and ends as a trace and a null result. The channel is looked up first, so it may have been
    // created even when the play then fails.
    try {
        auto channel = lookupChannel(channelId);
        auto instance = make();
        // A handle whose start failed is still given back; it is on no channel and never completes.
        channel->playSound(instance);
        return instance;
    } catch (const std::exception&) {
        platform::trace("*** SOUND MANGER WARNING *** failed attempt to play sound with reference: " + reference);
        return nullptr;
    }
}

std::shared_ptr<ISoundInstance> SoundManager::playSoundOnChannel(const std::string& id, const std::string& channelId,
                                                                 double volume, double pan, double offset, int loop,
                                                                 Callback onComplete)
{
    // The lambda runs before playOnChannel returns, so the arguments it captures by reference are
    // still there.
    return playOnChannel(id, channelId, [&]() -> std::shared_ptr<ISoundInstance> {
        auto it = st().registeredSounds.find(id);
        if (it == st().registeredSounds.end())
            throw std::runtime_error("Sound not found :: " + id);
        return it->second->factorySoundInstance(volume, loop, pan, offset, {}, onComplete);
    });
}

std::shared_ptr<ISoundInstance> SoundManager::playSoundOnChannel(const std::shared_ptr<platform::Sound>& sound,
                                                                 const std::string& channelId, double volume,
                                                                 double pan, double offset, int loop,
                                                                 Callback onComplete)
{
    // The name is needed for the trace even without a sound. The null itself is rejected inside
    // the lambda, so it ends like an unknown id, with a trace and a null result.
    return playOnChannel(sound ? sound->name() : "null", channelId, [&]() -> std::shared_ptr<ISoundInstance> {
        if (!sound)
            throw std::invalid_argument("no sound");
        // The random number in the id makes it unlikely that stopping or counting by id takes two
        // one-off sounds for one. There is no registration behind it, hence the multiplier of 1
        // and no subtitles.
        return std::make_shared<SoundInstance>("oneOffSound" + numberText(platform::random()), sound, volume, 1, loop,
                                               pan, offset, Callback{}, onComplete, nullptr);
    });
}

std::shared_ptr<ISoundInstance> SoundManager::playSound(const std::string& id, double volume, double pan, double offset,
                                                        int loop, Callback onComplete)
{
    return playSoundOnChannel(id, CHANNEL_DEFAULT, volume, pan, offset, loop, std::move(onComplete));
}

std::shared_ptr<ISoundInstance> SoundManager::queueSoundOnChannel(const std::string& id, const std::string& channelId,
                                                                  double volume, int loop, double pan, double offset,
                                                                  Callback onStart, Callback onComplete)
{
    // An unknown id throws to the caller here, where playSoundOnChannel traces it and returns
    // null. The check comes before the channel lookup, so a failed call creates no channel.
    auto it = st().registeredSounds.find(id);
    if (it == st().registeredSounds.end())
        throw std::runtime_error("Sound not found :: " + id);
    auto factory = it->second;
    auto channel = lookupChannel(channelId);
    auto instance = factory->factorySoundInstance(volume, loop, pan, offset, std::move(onStart), std::move(onComplete));
    channel->queueSound(instance);
    return instance;
}

void SoundManager::stageRelativeNoiseOnChannel(const std::string& id, const std::string& channelId,
                                               const platform::DisplayObject& emitter, const platform::Stage& stage,
                                               double volume, double offset, int loop, Callback onComplete)
{
    auto bounds = emitter.getBounds(stage);
    const double width = stage.stageWidth();
    double pan = 0;
    // The emitter's centre maps from the stage's left edge to its right edge onto -1 to 1, and the
    // clamp holds emitters beyond the edges. On a stage 800 wide, bounds at x 500 with width 100
    // have their centre at 550, which gives (0.6875 - 0.5) * 2 = 0.375. A stage without width
    // keeps the pan at 0. The pan is worked out once, so it does not follow an emitter that moves
    // later.
    if (width > 0)
        pan = std::clamp(((bounds.x + bounds.width / 2) / width - 0.5) * 2, -1.0, 1.0);
    playSoundOnChannel(id, channelId, volume, pan, offset, loop, std::move(onComplete));
}

std::shared_ptr<ISoundInstance> SoundManager::playSyncAnimSound(const std::shared_ptr<ISoundAnimClip>& clip,
                                                                const std::string& id, const std::string& channelId,
                                                                int frameRate, double volume, double pan, double offset,
                                                                int loop, Callback onComplete)
{
    auto controller = std::make_shared<SoundAnimController>(clip, id, channelId, frameRate, volume, pan, offset, loop,
                                                            std::move(onComplete));
    AnimEntry entry;
    entry.controller = controller;
    // The listener captures a raw pointer because the controller stores the listener: a shared one
    // would make the controller keep itself alive.
    entry.onComplete = controller->addEventListener(
        platform::Event::COMPLETE, [raw = controller.get()](platform::Event&) { removeAnimController(raw); });
    // Listed before play(), so that an end reported during the start already finds its entry. Once
    // this method returns, the list is what keeps the controller alive.
    st().animControllers.push_back(std::move(entry));
    auto instance = controller->play();
    // A refused sound never reports its end: nothing to keep.
    if (!instance)
        removeAnimController(controller.get());
    return instance;
}

// ---- stopping ----------------------------------------------------------------------------------

bool SoundManager::finishStop(std::vector<std::shared_ptr<ISoundInstance>> instances, double fade, Callback callback)
{
    // Read now, because the fade branch moves the vector away. The result tells whether anything
    // was found, not whether it has fallen silent yet.
    const bool matched = !instances.empty();
    // Without a fade the callback runs after the last stop, before this method returns. With one
    // it waits for the end of the batch, and even an empty batch takes its full time. A negative
    // fade has no steps and ends at the first tick.
    if (fade == 0) {
        for (auto& s : instances)
            s->stop();
        if (callback)
            callback();
    } else {
        // Off their channels already: channel mutes, volumes and pauses no longer reach them.
        st().fadeManager->pushBatch(std::move(instances), fade, std::move(callback));
    }
    return matched;
}

bool SoundManager::stopMatching(const HiveSoundChannel::SoundRef& ref, double fade, Callback callback)
{
    // Handles from all channels are gathered before the first is stopped, so a single fade and a
    // single callback cover them all.
    InstanceList taken;
    auto channels = st().registeredChannels;
    for (auto& [id, channel] : channels) {
        auto found = channel->removeSound(ref);
        taken.insert(taken.end(), found.begin(), found.end());
    }
    return finishStop(std::move(taken), fade, std::move(callback));
}

bool SoundManager::stopSound(const std::string& id, double fade, Callback callback)
{
    return stopMatching(HiveSoundChannel::SoundRef{id, nullptr}, fade, std::move(callback));
}

bool SoundManager::stopSound(const std::shared_ptr<ISoundInstance>& instance, double fade, Callback callback)
{
    // A null handle matches nothing and gives false, but the callback still runs.
    if (!instance)
        return finishStop({}, fade, std::move(callback));
    return stopMatching(HiveSoundChannel::SoundRef{{}, instance.get()}, fade, std::move(callback));
}

bool SoundManager::stopChannel(const std::string& channelId, double fade, Callback callback)
{
    // An unknown channel returns straight away and the callback is dropped, unlike in stopSound,
    // which runs it even when nothing matched.
    auto channel = findChannel(channelId);
    if (!channel)
        return false;
    return finishStop(channel->removeAll(), fade, std::move(callback));
}

// ---- channels ----------------------------------------------------------------------------------

std::shared_ptr<HiveSoundChannel> SoundManager::findChannel(const std::string& channelId)
{
    // An id occurs at most once, since createChannel replaces an existing entry in place.
    for (auto& [id, channel] : st().registeredChannels)
        if (id == channelId)
            return channel;
    return nullptr;
}

std::shared_ptr<HiveSoundChannel> SoundManager::lookupChannel(const std::string& channelId)
{
    // Named channels are made on first use. Any other id without a channel falls through to the
    // default channel, itself made if needed, so callers can use the result without a null check.
    // Code that has to tell a missing channel apart uses findChannel.
    if (isNamedChannel(channelId) && !findChannel(channelId))
        createChannel(channelId);
    if (auto channel = findChannel(channelId))
        return channel;
    if (!findChannel(CHANNEL_DEFAULT))
        createChannel(CHANNEL_DEFAULT);
    return findChannel(CHANNEL_DEFAULT);
}

std::shared_ptr<HiveSoundChannel> SoundManager::channel(const std::string& channelId)
{
    return findChannel(channelId);
}

int SoundManager::countSoundsPlayingWithRef(const std::string& id, const std::optional<std::string>& channelId)
{
    // Without a channel id, or with one that has no channel, the count runs over the global list.
    std::shared_ptr<HiveSoundChannel> channel = channelId ? findChannel(*channelId) : nullptr;
    const auto& list = channel ? channel->localSoundBuffer() : *st().globalSoundBuffer;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& s) { return s->id() == id; }));
}

void SoundManager::pauseAllChannels()
{
    // The copy keeps the loop valid when a listener makes or destroys a channel while the handles
    // are being paused.
    auto channels = st().registeredChannels;
    for (auto& [id, channel] : channels)
        channel->pause();
}

void SoundManager::resumeAllChannels()
{
    auto channels = st().registeredChannels;
    for (auto& [id, channel] : channels)
        channel->resume();
}

void SoundManager::pauseChannel(const std::string& channelId)
{
    // Goes through lookupChannel, so pausing a named channel that has not been used yet creates
    // it.
    lookupChannel(channelId)->pause();
}

void SoundManager::resumeChannel(const std::string& channelId)
{
    // Resuming does not create a channel: an id without one throws.
    auto channel = findChannel(channelId);
    if (!channel)
        throw std::runtime_error("Channel " + channelId + " not defined");
    channel->resume();
}

bool SoundManager::channelIsPaused(const std::string& channelId)
{
    auto channel = findChannel(channelId);
    if (!channel)
        throw std::runtime_error("Channel " + channelId + " not defined");
    return channel->isPaused();
}

void SoundManager::lockChannel(const std::string& channelId)
{
    // An id is listed once however often it is locked, so locks do not nest and one unlockChannel
    // undoes them all.
    if (!isChannelLocked(channelId))
        st().lockedChannelRefs.push_back(channelId);
}

void SoundManager::unlockChannel(const std::string& channelId)
{
    auto& locked = st().lockedChannelRefs;
    locked.erase(std::remove(locked.begin(), locked.end(), channelId), locked.end());
}

bool SoundManager::channelIsLocked(const std::string& channelId)
{
    const auto& locked = st().lockedChannelRefs;
    return std::find(locked.begin(), locked.end(), channelId) != locked.end();
}

bool SoundManager::isChannelLocked(const std::string& channelId)
{
    return channelIsLocked(channelId);
}

bool SoundManager::isChannelBusy(const std::string& channelId)
{
    auto channel = findChannel(channelId);
    return channel && channel->isBusy();
}

bool SoundManager::isChannelAvailable(const std::string& channelId)
{
    // An id without a channel counts as not busy, so it is available unless locked.
    return !isChannelBusy(channelId) && !isChannelLocked(channelId);
}

int SoundManager::getChannelActiveSoundCount(const std::string& channelId)
{
    auto channel = findChannel(channelId);
    // -1 tells a missing channel from an idle one, which gives 0.
    return channel ? static_cast<int>(channel->localSoundBuffer().size()) : -1;
}

void SoundManager::createChannel(const std::string& channelId)
{
    auto& s = st();
    auto fresh = std::make_shared<HiveSoundChannel>(s.globalSoundBuffer, s.audioSubtitleManager);
    for (auto& [id, channel] : s.registeredChannels) {
        if (id == channelId) {
            // Replaced without stopping anything: the old channel's instances play on.
            auto& kept = s.replacedChannels;
            // Replaced channels that have gone quiet are dropped at each replacement, so the list
            // does not fill up with finished ones.
            kept.erase(std::remove_if(kept.begin(), kept.end(), [](const auto& c) { return !c->isBusy(); }),
                       kept.end());
            if (channel->isBusy())
                kept.push_back(channel);
            // Assigned in place, so the new channel keeps the old one's position in the visiting
            // order. Nothing is copied over from the old channel.
            channel = fresh;
            return;
        }
    }
    s.registeredChannels.emplace_back(channelId, fresh);
}

void SoundManager::destroyChannel(const std::string& channelId)
{
    // Has to come before the erase, because stopChannel finds the channel through the list.
    stopChannel(channelId);
    auto& channels = st().registeredChannels;
    channels.erase(
        std::remove_if(channels.begin(), channels.end(), [&](const auto& e) { return e.first == channelId; }),
        channels.end());
}

void SoundManager::setChannelVolume(const std::string& channelId, double volume)
{
    // An unknown id is ignored here, while getChannelVolume throws for one.
    if (auto channel = findChannel(channelId))
        channel->setVolume(volume);
}

double SoundManager::getChannelVolume(const std::string& channelId)
{
    auto channel = findChannel(channelId);
    if (!channel)
        throw std::runtime_error("Channel" + channelId + " not found");
    return channel->volume();
}

// ---- volume ------------------------------------------------------------------------------------

void SoundManager::mute()
{
    // Silences the mixer and leaves the handles and channels alone, so their own volumes and mutes
    // are unchanged after unmute().
    platform::SoundMixer::setSoundTransform({0, 0});
    st()._isMuted = true;
}

void SoundManager::mute(const std::string& channelId)
{
    lookupChannel(channelId)->mute();
}

void SoundManager::unmute()
{
    platform::SoundMixer::setSoundTransform(st().masterSoundTransform);
    st()._isMuted = false;
}

void SoundManager::unmute(const std::string& channelId)
{
    lookupChannel(channelId)->unmute();
}

bool SoundManager::isMuted()
{
    return st()._isMuted;
}

bool SoundManager::isMuted(const std::string& channelId)
{
    auto channel = findChannel(channelId);
    if (!channel)
        throw std::runtime_error("Channel" + channelId + " not found");
    return channel->isMuted();
}

double SoundManager::volume()
{
    return st()._isMuted ? 0 : st().masterSoundTransform.volume;
}

void SoundManager::setVolume(double v)
{
    // Stored even while muted: after setVolume(0.4) during a mute, volume() still gives 0, and
    // unmute() brings 0.4 to the mixer.
    st().masterSoundTransform.volume = v;
    if (!st()._isMuted)
        platform::SoundMixer::setSoundTransform(st().masterSoundTransform);
}

// ---- whole service -----------------------------------------------------------------------------

void SoundManager::flush()
{
    // The ids are gathered first because the loop below erases from the map, and a listener may
    // change it too.
    std::vector<std::string> ids;
    for (auto& [id, factory] : st().registeredSounds)
        ids.push_back(id);
    for (auto& id : ids) {
        stopSound(id);
        st().registeredSounds.erase(id);
    }
    st().useCountsBySoundID.clear();
    // Reaches what the pass over the ids did not, such as one-off sounds that were never
    // registered. Locks, the mute and the resolver stay as they are.
    auto channels = st().registeredChannels;
    for (auto& [id, channel] : channels)
        stopChannel(id);
    st().registeredChannels.clear();
}

void SoundManager::reset()
{
    if (auto* old = statePtr()) {
        // stopChannel works through st(), so the old State must still be the current one during
        // this loop.
        auto channels = old->registeredChannels;
        for (auto& [id, channel] : channels)
            stopChannel(id);
        old->fadeManager->destroy();
        old->audioSubtitleManager->destroy();
        // The new State is in place before the old one is deleted, so code that calls st() during
        // the deletion reaches a live one. Locks, the resolver and the stored volume start afresh
        // with it.
        statePtr() = new State;
        delete old;
    }
    // Done even when no State was ever made, so the mixer ends up at its default transform either
    // way.
    platform::SoundMixer::setSoundTransform({});
}

SoundFadeManager& SoundManager::fadeManager()
{
    // The reference is good only until reset(), which deletes the State that owns the manager, so
    // callers should fetch it anew instead of storing it.
    return *st().fadeManager;
}

AudioSubtitleManager& SoundManager::audioSubtitleManager()
{
    return *st().audioSubtitleManager;
}

const std::vector<std::shared_ptr<ISoundInstance>>& SoundManager::globalSoundBuffer()
{
    // This is the live list, not a copy: a loop over it that stops sounds needs its own copy
    // first.
    return *st().globalSoundBuffer;
}

int SoundManager::animControllerCount()
{
    return static_cast<int>(st().animControllers.size());
}

} // namespace hive
