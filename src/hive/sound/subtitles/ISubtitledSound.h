#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace hive {

// What the audio subtitle manager needs of a playing sound: where it is, and the events that end
// it. The sound handles implement it; it lives here so subtitles need nothing of the sound engine.
class ISubtitledSound : public platform::EventDispatcher {
public:
    // The natural end, and a stop (the sound handles' "HiveSoundEvent.STOP").
    static constexpr const char* COMPLETE = platform::Event::COMPLETE;
    static constexpr const char* STOP = "HiveSoundEvent.STOP";

    // 0 to 1.
    virtual double progress() = 0;
    // Milliseconds.
    virtual double position() const = 0;
};

} // namespace hive
