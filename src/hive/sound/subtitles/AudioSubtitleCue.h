#pragma once

#include <optional>
#include <string>

namespace hive {

// One subtitle text and the point of its sound where it begins, as a fraction of the sound
// (progress) or in milliseconds (time_ms); -1 leaves one unset.
class AudioSubtitleCue {
public:
    explicit AudioSubtitleCue(std::optional<std::string> value = std::nullopt) : value(std::move(value)) {}

    double progress = -1;
    int time_ms = -1;
    std::optional<std::string> value;
    // Set when a text lookup by progress returns the cue.
    bool alreadyFired = false;
};

} // namespace hive
