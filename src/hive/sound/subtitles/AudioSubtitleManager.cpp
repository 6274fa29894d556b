/*
 * Follows one sound at a time and shows its subtitles: a timer polls the sound's progress and
 * position, and the text found for them goes to the subtitle manager held by the data. Following
 * starts in setSubtitledSound and ends when the sound completes or stops, when another call
 * replaces it, or on destroy.
 */
#include "hive/sound/subtitles/AudioSubtitleManager.h"

#include "hive/accessibility/subtitle/SubtitleManager.h"

#include <climits>
#include <cmath>

namespace hive {

namespace {
// Heard before every other listener of the sound's end and stop, so the following has ended before
// a channel calls the sound's completion callback, which may start the next subtitled sound.
constexpr int FIRST = INT_MAX;
} // namespace

AudioSubtitleManager::AudioSubtitleManager(double pollMs) : mainTimer(platform::Timer::create(pollMs))
{
    mainTimer->addEventListener(platform::TimerEvent::TIMER, this, &AudioSubtitleManager::onTick);
}

AudioSubtitleManager::~AudioSubtitleManager()
{
    // Both the sound and the timer hold listeners bound to this object, so they are removed before
    // it goes.
    destroy();
    mainTimer->removeEventListener(platform::TimerEvent::TIMER, this, &AudioSubtitleManager::onTick);
}

void AudioSubtitleManager::setSubtitledSound(const std::shared_ptr<ISubtitledSound>& sound,
                                             const std::shared_ptr<AudioSubtitleData>& data)
{
    // onSoundOver does not check which sound sent the event, so a replaced sound still listened to
    // would end the following of the new one.
    if (_soundInst) {
        _soundInst->removeEventListener(ISubtitledSound::COMPLETE, this, &AudioSubtitleManager::onSoundOver);
        _soundInst->removeEventListener(ISubtitledSound::STOP, this, &AudioSubtitleManager::onSoundOver);
    }
    mainTimer->reset();
    _soundInst = sound;
    _subtitleData = data;
    // A null sound just ends the current following.
    if (!_soundInst)
        return;
    _soundInst->addEventListener(ISubtitledSound::COMPLETE, this, &AudioSubtitleManager::onSoundOver, false, FIRST);
    _soundInst->addEventListener(ISubtitledSound::STOP, this, &AudioSubtitleManager::onSoundOver, false, FIRST);
    // Shows a cue at 0 at once, without waiting for the first tick.
    update();
    mainTimer->start();
}

void AudioSubtitleManager::update()
{
    if (!_soundInst || !_subtitleData)
        return;
    auto text = _subtitleData->getSubtitleForCueWithProgress(_soundInst->progress());
    // Time cues count only when no progress cue is reached or its text is missing or empty. If
    // they give none either, that result is still passed on.
    if (!text || text->empty())
        text = _subtitleData->getSubtitleForCueWithTime(std::trunc(_soundInst->position()));
    if (auto& manager = _subtitleData->subtitleManager())
        manager->setSubtitle(text, -1);
}

void AudioSubtitleManager::letGo()
{
    mainTimer->reset();
    if (_soundInst) {
        _soundInst->removeEventListener(ISubtitledSound::COMPLETE, this, &AudioSubtitleManager::onSoundOver);
        _soundInst->removeEventListener(ISubtitledSound::STOP, this, &AudioSubtitleManager::onSoundOver);
    }
    _soundInst.reset();
    _subtitleData.reset();
}

void AudioSubtitleManager::destroy()
{
    letGo();
}

void AudioSubtitleManager::onTick(platform::Event&)
{
    update();
}

void AudioSubtitleManager::onSoundOver(platform::Event&)
{
    letGo();
}

} // namespace hive
