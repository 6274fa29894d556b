#pragma once

#include "hive/scene/interfaces/IScene.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace hive {

// A scene manager's news about a target scene.
class SceneEvent : public platform::Event {
public:
    // The transition to the scene starts.
    static constexpr const char* TRANSITION_READY = "SceneEvent.TRANSITION_READY";
    // A parked target was prepared.
    static constexpr const char* TRANSITION_TARGETED = "SceneEvent.TRANSITION_TARGETED";

    explicit SceneEvent(std::shared_ptr<IScene> scene) : SceneEvent(TRANSITION_READY, std::move(scene)) {}
    SceneEvent(std::string type, std::shared_ptr<IScene> scene) : Event(std::move(type)), _scene(std::move(scene)) {}

    const std::shared_ptr<IScene>& scene() const { return _scene; }

private:
    std::shared_ptr<IScene> _scene;
};

} // namespace hive
