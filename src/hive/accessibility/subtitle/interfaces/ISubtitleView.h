#pragma once

#include <optional>
#include <string>

namespace hive {

// Shows the subtitle manager's current text. The text is none before the first cue of a sound is
// reached; a view shows nothing then.
class ISubtitleView {
public:
    virtual ~ISubtitleView() = default;
    virtual void clear() = 0;
    virtual void displaySubtitle(const std::optional<std::string>& text) = 0;
};

} // namespace hive
