#pragma once

#include "hive/scene/interfaces/ISceneManagerSurfaceController.h"

#include <memory>

namespace hive {

// Shows a manager's scenes as children of one container.
class SpriteSurfaceController : public ISceneManagerSurfaceController {
public:
    explicit SpriteSurfaceController(std::shared_ptr<platform::DisplayObjectContainer> surface);

    // Adds the scene's display root as the top child, unless it is already inside the surface.
    void addSceneToSurface(const std::shared_ptr<IScene>& scene) override;
    // Takes the display root off, when it is inside the surface.
    void removeSceneFromSurface(const std::shared_ptr<IScene>& scene) override;
    // Switch the surface's pointer input off and on again; the scene manager does not call them.
    void transitionStart() override;
    void transitionMidpoint() override;
    void transitionEnd() override;
    std::shared_ptr<platform::DisplayObjectContainer> surface() const override { return _surface; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> _surface;
};

} // namespace hive
