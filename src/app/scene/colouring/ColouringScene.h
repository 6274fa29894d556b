#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

// The scene of colouring. It stands as a plain scene with its skin until its own behaviour is built.
class ColouringScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();
};

} // namespace app
