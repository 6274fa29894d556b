#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

// The scene of the privacy page. It stands as a plain scene with its skin until its own behaviour is built;
// it already leaves itself the way the title expects: every key clears its parent's current scene,
// so its configured "back" target is never followed.
class PrivacyPolicyScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    void navigateTo(const std::string& key) override;
};

} // namespace app
