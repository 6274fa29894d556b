#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

// The scene of the free-play games menu. It stands as a plain scene with its skin until its own behaviour is built;
// its child scenes run in a scene manager that rebuilds a current scene asked for again.
class FreePlayGameScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

protected:
    void initSceneManager() override;
};

} // namespace app
