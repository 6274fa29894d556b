#pragma once

#include "hive/scene/interfaces/IScene.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace hive {

// A transition's begin, midpoint or end, with its source and target scenes (either may be none).
// Effectors dispatch it, and the scene manager dispatches its own copy.
class TransitionEvent : public platform::Event {
public:
    static constexpr const char* BEGIN = "TransitionEvent.BEGIN";
    static constexpr const char* MIDPOINT = "TransitionEvent.MIDPOINT";
    static constexpr const char* COMPLETE = "TransitionEvent.COMPLETE";

    TransitionEvent(std::string type, std::shared_ptr<IScene> source, std::shared_ptr<IScene> target)
        : Event(std::move(type)), _sourceScene(std::move(source)), _targetScene(std::move(target))
    {
    }

    const std::shared_ptr<IScene>& sourceScene() const { return _sourceScene; }
    const std::shared_ptr<IScene>& targetScene() const { return _targetScene; }

private:
    std::shared_ptr<IScene> _sourceScene;
    std::shared_ptr<IScene> _targetScene;
};

} // namespace hive
