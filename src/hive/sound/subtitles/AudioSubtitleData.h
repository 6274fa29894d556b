#pragma once

#include "hive/sound/subtitles/AudioSubtitleCue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hive {

class SubtitleManager;

// The subtitles of one registered sound, shared by all its plays: the cues, and the subtitle
// manager that shows them.
class AudioSubtitleData {
public:
    explicit AudioSubtitleData(std::shared_ptr<SubtitleManager> subtitleManager,
                               std::vector<std::shared_ptr<AudioSubtitleCue>> cues = {});

    void pushCue(std::shared_ptr<AudioSubtitleCue> cue);
    const std::shared_ptr<SubtitleManager>& subtitleManager() const { return _subtitleManager; }
    const std::vector<std::shared_ptr<AudioSubtitleCue>>& cues() const { return _cues; }

    // Each lookup takes, walking from the last cue back, the first cue whose value of the asked kind
    // is set and not past the asked value: with cues in order, the latest cue reached. Only the text
    // lookup by progress marks the cue fired.
    std::optional<std::string> getSubtitleForCueWithProgress(double progress);
    std::shared_ptr<AudioSubtitleCue> getSubtitleCueWithProgress(double progress) const;
    std::shared_ptr<AudioSubtitleCue> getSubtitleCueWithTime(double ms) const;
    std::optional<std::string> getSubtitleForCueWithTime(double ms) const;

private:
    std::shared_ptr<SubtitleManager> _subtitleManager;
    std::vector<std::shared_ptr<AudioSubtitleCue>> _cues;
};

} // namespace hive
