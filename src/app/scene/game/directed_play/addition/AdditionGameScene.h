#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

// The scene of the addition game. It stands as a plain scene with its skin until its own behaviour is built.
class AdditionGameScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();
};

} // namespace app
