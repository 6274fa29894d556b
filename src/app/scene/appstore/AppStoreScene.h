#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

// The store page beside each parents' scene; it has no sounds and no state of its own.
class AppStoreScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
};

} // namespace app
