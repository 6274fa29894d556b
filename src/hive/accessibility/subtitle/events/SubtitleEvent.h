#pragma once

#include "hive/accessibility/subtitle/events/SubtitleEventTypes.h"
#include "platform/events/Event.h"

#include <string>

namespace hive {

// A text for the subtitle manager to show. A flush delay of -1 means the manager's default.
class SubtitleEvent : public platform::Event {
public:
    static constexpr const char* SUBTITLE = SubtitleEventTypes::SUBTITLE;

    explicit SubtitleEvent(std::string subtitleText, int flushDelay = -1)
        : platform::Event(SUBTITLE), _subtitleText(std::move(subtitleText)), _flushDelay(flushDelay)
    {
    }

    const std::string& subtitleText() const { return _subtitleText; }
    int flushDelay() const { return _flushDelay; }

private:
    std::string _subtitleText;
    int _flushDelay;
};

} // namespace hive
