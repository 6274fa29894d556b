#pragma once

#include "hive/sound/subtitles/ISubtitledSound.h"
#include "platform/events/Event.h"

#include <string_view>

namespace hive {

// The states of a sound handle. Its natural end is the plain event type "complete".
class SoundEvent : public platform::Event {
public:
    static constexpr const char* PLAY = "HiveSoundEvent.PLAY";
    static constexpr const char* STOP = "HiveSoundEvent.STOP";
    static constexpr const char* PAUSE = "HiveSoundEvent.PAUSE";
    static constexpr const char* RESUME = "HiveSoundEvent.RESUME";

    using platform::Event::Event;
};

static_assert(std::string_view(SoundEvent::STOP) == ISubtitledSound::STOP);

} // namespace hive
