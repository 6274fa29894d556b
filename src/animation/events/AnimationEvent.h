#pragma once

#include "platform/events/Event.h"

namespace animation {

// What a clip wrapper tells its own listeners; it does not bubble.
class AnimationEvent : public platform::Event {
public:
    static constexpr const char* COMPLETE = "AnimationEvent.COMPLETE";
    static constexpr const char* LOOP_COMPLETE = "AnimationEvent.LOOP_COMPLETE";
    static constexpr const char* PROGRESS = "AnimationEvent.PROGRESS";

    explicit AnimationEvent(std::string type) : Event(std::move(type), false, false) {}
};

} // namespace animation
