#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

// The privacy page, a child of the title. Every key it is sent clears its parent's current scene, so
// the title shows again; its configured "back" target is only there to make the back button.
class PrivacyPolicyScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    void navigateTo(const std::string& key) override;

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
};

} // namespace app
