#pragma once

#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace hive {

class IScene;

// Puts the display roots of a manager's scenes on and off the surface that shows them.
class ISceneManagerSurfaceController {
public:
    virtual ~ISceneManagerSurfaceController() = default;
    virtual void addSceneToSurface(const std::shared_ptr<IScene>& scene) = 0;
    virtual void removeSceneFromSurface(const std::shared_ptr<IScene>& scene) = 0;
    virtual void transitionStart() = 0;
    virtual void transitionMidpoint() = 0;
    virtual void transitionEnd() = 0;
    virtual std::shared_ptr<platform::DisplayObjectContainer> surface() const = 0;
};

} // namespace hive
