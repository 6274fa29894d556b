/*
 * Finds the cue for a point of a sound by scanning the list from its end; nothing here sorts it,
 * so cues must be added in ascending order for the latest one reached to win.
 */
#include "hive/sound/subtitles/AudioSubtitleData.h"

namespace hive {

AudioSubtitleData::AudioSubtitleData(std::shared_ptr<SubtitleManager> subtitleManager,
                                     std::vector<std::shared_ptr<AudioSubtitleCue>> cues)
    : _subtitleManager(std::move(subtitleManager)), _cues(std::move(cues))
{
}

void AudioSubtitleData::pushCue(std::shared_ptr<AudioSubtitleCue> cue)
{
    // The lookups dereference entries unchecked, so a null is dropped here.
    if (cue)
        _cues.push_back(std::move(cue));
}

std::shared_ptr<AudioSubtitleCue> AudioSubtitleData::getSubtitleCueWithProgress(double progress) const
{
    // An unset -1 would otherwise pass as reached. With cues at 0.2, 0.5 and 0.8, progress 0.6
    // skips 0.8 and returns 0.5.
    for (auto it = _cues.rbegin(); it != _cues.rend(); ++it)
        if ((*it)->progress != -1 && (*it)->progress <= progress)
            return *it;
    return nullptr;
}

std::optional<std::string> AudioSubtitleData::getSubtitleForCueWithProgress(double progress)
{
    auto cue = getSubtitleCueWithProgress(progress);
    if (!cue)
        return std::nullopt;
    // No lookup reads this flag, so a fired cue is returned again.
    cue->alreadyFired = true;
    return cue->value;
}

std::shared_ptr<AudioSubtitleCue> AudioSubtitleData::getSubtitleCueWithTime(double ms) const
{
    for (auto it = _cues.rbegin(); it != _cues.rend(); ++it)
        if ((*it)->time_ms != -1 && (*it)->time_ms <= ms)
            return *it;
    return nullptr;
}

std::optional<std::string> AudioSubtitleData::getSubtitleForCueWithTime(double ms) const
{
    auto cue = getSubtitleCueWithTime(ms);
    if (!cue)
        return std::nullopt;
    return cue->value;
}

} // namespace hive
