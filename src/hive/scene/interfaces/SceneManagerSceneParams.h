#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace hive {

// What a scene's init is given. Scene classes with more to pass extend it.
struct SceneManagerSceneParams {
    std::string sceneID;
    // Carried for subclasses; the framework does not read it.
    std::shared_ptr<platform::DisplayObjectContainer> sceneManagerSurface;
    // True: the scene steps itself from the per-frame event (only the root scene does).
    bool manageUpdate = false;

    SceneManagerSceneParams() = default;
    SceneManagerSceneParams(std::string id, std::shared_ptr<platform::DisplayObjectContainer> surface = nullptr,
                            bool manage = false)
        : sceneID(std::move(id)), sceneManagerSurface(std::move(surface)), manageUpdate(manage)
    {
    }
    virtual ~SceneManagerSceneParams() = default;
};

} // namespace hive
