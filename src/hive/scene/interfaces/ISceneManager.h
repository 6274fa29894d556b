#pragma once

#include "hive/scene/interfaces/NavigationParams.h"

#include <memory>
#include <string>

namespace hive {

class IScene;

// Moves between the child scenes of one scene. The implementation is also the event dispatcher of the
// "SceneEvent." and "TransitionEvent." events it sends.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual void destroy() = 0;
    virtual void gotoScene(const NavigationParams& params) = 0;
    // Throws "Scene <id> not found" when no registered scene has the id.
    virtual std::shared_ptr<IScene> getSceneByID(const std::string& id) const = 0;
    virtual std::shared_ptr<IScene> currentScene() const = 0;
    // The manager that holds this manager's owning scene (a back-reference).
    virtual void setParentSceneManager(ISceneManager* manager) = 0;
    virtual ISceneManager* parentSceneManager() const = 0;
};

} // namespace hive
