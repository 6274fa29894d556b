#pragma once

#include "app/scene/core/KobbleScene.h"

#include <memory>

namespace app {

class RootSceneView;

// The top of the scene tree and the title screen. It alone hears the per-frame event and steps the
// whole tree from it (its transition, then its child scenes in configuration order, then its view),
// keeps the effect sounds the title's and the hub's panels and widgets share, and sets the title
// panel's mode as its child scenes are entered and left.
class RootScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    RootScene();

    void init(const hive::SceneManagerSceneParams& params) override;
    void park() override;
    void destroy() override;

    const std::shared_ptr<RootSceneView>& rootSceneView() const { return _rootSceneView; }

protected:
    void build() override;
    void initSceneManager() override;
    // Would fill the root's transition table from its configuration; nothing calls it, so every
    // navigation at the root's level is instant.
    void initTransitions();
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    void onSceneStateChanged(std::shared_ptr<hive::IScene> scene, unsigned state) override;

    std::shared_ptr<RootSceneView> _rootSceneView;
};

} // namespace app
