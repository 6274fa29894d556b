/*
 * Plays sound instances at once or through a queue, and lets go of each one when it completes or
 * stops. Both ways give the instance the effective volume, call play, and on success go through
 * startInstance, which runs onStart, hands over subtitles, listens for events and adds the
 * instance to the local and global lists. The COMPLETE and STOP events lead to leave, which takes
 * the instance off again and starts the next queued sound if this one came from the queue.
 * playingQueueSound marks the queued sound now playing, so the queue plays one at a time.
 */
#include "hive/sound/HiveSoundChannel.h"

#include "hive/sound/SoundEvent.h"
#include "hive/sound/subtitles/AudioSubtitleManager.h"

#include <algorithm>

namespace hive {

namespace {
void eraseFirst(HiveSoundChannel::SoundList& list, const std::shared_ptr<ISoundInstance>& instance)
{
    auto it = std::find(list.begin(), list.end(), instance);
    if (it != list.end())
        list.erase(it);
}
} // namespace

HiveSoundChannel::HiveSoundChannel(std::shared_ptr<SoundList> globalSoundBuffer,
                                   std::shared_ptr<AudioSubtitleManager> audioSubtitleManager)
    : globalSoundBuffer(std::move(globalSoundBuffer)), audioSubtitleManager(std::move(audioSubtitleManager))
{
}

HiveSoundChannel::~HiveSoundChannel()
{
    // Callers may keep the instances; they must not call back into a channel that is gone.
    for (auto& s : _localSoundBuffer)
        stopListening(*s);
    for (auto& s : queue)
        stopListening(*s);
}

void HiveSoundChannel::listenTo(ISoundInstance& instance)
{
    instance.addEventListener(platform::Event::COMPLETE, this, &HiveSoundChannel::onSoundComplete);
    instance.addEventListener(SoundEvent::STOP, this, &HiveSoundChannel::onSoundStopped);
}

void HiveSoundChannel::stopListening(ISoundInstance& instance)
{
    instance.removeEventListener(platform::Event::COMPLETE, this, &HiveSoundChannel::onSoundComplete);
    instance.removeEventListener(SoundEvent::STOP, this, &HiveSoundChannel::onSoundStopped);
}

// The global buffer is shared, so only this instance's entry is erased and the rest is left to its
// other users.
void HiveSoundChannel::takeOffLists(const std::shared_ptr<ISoundInstance>& instance)
{
    eraseFirst(_localSoundBuffer, instance);
    if (globalSoundBuffer)
        eraseFirst(*globalSoundBuffer, instance);
}

void HiveSoundChannel::startInstance(const std::shared_ptr<ISoundInstance>& instance)
{
    // The callback is copied, so it may replace the instance's own onStart while it runs.
    if (auto cb = instance->onStart())
        cb();
    if (instance->subtitleData() && audioSubtitleManager)
        audioSubtitleManager->setSubtitledSound(instance, instance->subtitleData());
    listenTo(*instance);
    _localSoundBuffer.push_back(instance);
    if (globalSoundBuffer)
        globalSoundBuffer->push_back(instance);
}

bool HiveSoundChannel::playSound(const std::shared_ptr<ISoundInstance>& instance)
{
    if (!instance)
        return false;
    auto keep = instance;
    // Given before the start, so a muted channel never sounds for a moment.
    instance->setChannelVolume(effectiveVolume());
    // Nothing has been listed or listened to yet, so a failed start needs no undoing.
    if (!instance->play())
        return false;
    startInstance(instance);
    // onStart ran while the instance was not yet listed; a volume or mute change made there missed
    // it and is applied now.
    updateInstanceVolumes();
    return true;
}

void HiveSoundChannel::queueSound(const std::shared_ptr<ISoundInstance>& instance)
{
    if (!instance)
        return;
    // Waiting counts as being on the channel: stopped by its holder meanwhile, it leaves the queue.
    instance->addEventListener(SoundEvent::STOP, this, &HiveSoundChannel::onSoundStopped);
    queue.push_back(instance);
    // A sound already playing from the queue starts the next one when it leaves; sounds from
    // playSound do not hold the queue up.
    if (!playingQueueSound)
        startNextQueued();
}

void HiveSoundChannel::startNextQueued()
{
    while (!playingQueueSound && !queue.empty()) {
        auto next = queue.front();
        queue.erase(queue.begin());
        next->setChannelVolume(effectiveVolume());
        // One that does not start would hold the queue for ever: the next one goes instead.
        if (!next->play()) {
            stopListening(*next);
            continue;
        }
        // Set before onStart runs, so a queueSound call inside that callback only appends instead
        // of starting a second queue sound.
        playingQueueSound = next;
        startInstance(next);
    }
}

HiveSoundChannel::SoundList HiveSoundChannel::removeSound(const SoundRef& ref)
{
    // Starting the next queued sound runs outside code that may drop the last other reference to
    // this channel; if it is shared-owned, this holds it until the return.
    auto keepSelf = weak_from_this().lock();
    SoundList result;
    // Waiting matches go first, so startNextQueued below cannot start one that is being removed.
    for (auto it = queue.begin(); it != queue.end();) {
        if (ref.matches(**it)) {
            stopListening(**it);
            result.push_back(*it);
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // Collected first, because takeOffLists changes _localSoundBuffer and would break a loop over
    // it.
    SoundList playing;
    for (auto& s : _localSoundBuffer)
        if (ref.matches(*s))
            playing.push_back(s);
    bool queueFreed = false;
    for (auto& s : playing) {
        stopListening(*s);
        takeOffLists(s);
        if (s == playingQueueSound) {
            playingQueueSound.reset();
            queueFreed = true;
        }
    }
    if (queueFreed)
        startNextQueued();
    result.insert(result.end(), playing.begin(), playing.end());
    return result;
}

HiveSoundChannel::SoundList HiveSoundChannel::removeAll()
{
    for (auto& s : queue)
        stopListening(*s);
    queue.clear();
    SoundList playing = std::move(_localSoundBuffer);
    _localSoundBuffer.clear();
    for (auto& s : playing) {
        stopListening(*s);
        if (globalSoundBuffer)
            eraseFirst(*globalSoundBuffer, s);
    }
    playingQueueSound.reset();
    return playing;
}

void HiveSoundChannel::pause()
{
    _paused = true;
    // Pausing sends events whose listeners may change the list, so the loop runs over a copy.
    auto playing = _localSoundBuffer;
    for (auto& s : playing)
        s->pause();
}

void HiveSoundChannel::resume()
{
    _paused = false;
    auto playing = _localSoundBuffer;
    for (auto& s : playing)
        s->resume();
}

void HiveSoundChannel::mute()
{
    muted = true;
    updateInstanceVolumes();
}

void HiveSoundChannel::unmute()
{
    muted = false;
    updateInstanceVolumes();
}

void HiveSoundChannel::setVolume(double v)
{
    _volume = v;
    updateInstanceVolumes();
}

void HiveSoundChannel::updateInstanceVolumes()
{
    const double v = effectiveVolume();
    auto all = _localSoundBuffer;
    all.insert(all.end(), queue.begin(), queue.end());
    for (auto& s : all)
        s->setChannelVolume(v);
}

std::shared_ptr<ISoundInstance> HiveSoundChannel::findPlaying(const platform::EventDispatcher* sender) const
{
    for (auto& s : _localSoundBuffer)
        if (s.get() == sender)
            return s;
    return nullptr;
}

void HiveSoundChannel::onSoundComplete(platform::Event& e)
{
    leave(e.currentTarget(), true);
}

// An instance stopped through its own stop leaves the channel, without its completion callback.
void HiveSoundChannel::onSoundStopped(platform::Event& e)
{
    leave(e.currentTarget(), false);
}

void HiveSoundChannel::leave(const platform::EventDispatcher* sender, bool completed)
{
    // A waiting instance was not started from the queue yet, so it leaves with no callback and the
    // queue sound now playing stays in place.
    auto waiting = std::find_if(queue.begin(), queue.end(), [&](const auto& s) { return s.get() == sender; });
    if (waiting != queue.end()) {
        stopListening(**waiting);
        queue.erase(waiting);
        return;
    }
    // The shared pointer keeps the instance alive after it is taken off the lists.
    auto instance = findPlaying(sender);
    if (!instance)
        return;
    bool fromQueue = instance == playingQueueSound;
    if (fromQueue)
        playingQueueSound.reset();
    stopListening(*instance);
    takeOffLists(instance);
    // The channel no longer holds it: the callback may play on this channel at once.
    if (completed)
        if (auto cb = instance->onComplete())
            cb();
    // The callback may already have queued a sound: with B waiting, queueing C appends it and
    // starts B, and this call then finds B playing and does nothing.
    if (fromQueue)
        startNextQueued();
}

} // namespace hive
