#pragma once

namespace hive {

// The event types a subtitle source sends to its subtitle manager.
class SubtitleEventTypes {
public:
    static constexpr const char* SUBTITLE = "SubtitleEvent.SUBTITLE";
    // Sent as a plain event.
    static constexpr const char* CLEAR_SUBTITLE = "SubtitleEvent.CLEAR_SUBTITLE";
};

} // namespace hive
