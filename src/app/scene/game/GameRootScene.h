#pragma once

#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

namespace app {

// The scene of the hub. It stands as a plain scene with its skin until its own behaviour is built;
// it already keeps its `videoData` element from the configuration.
// Its child scenes run in a scene manager that rebuilds a current scene asked for again.
class GameRootScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    pugi::xml_node videoData;

protected:
    void initSceneManager() override;
};

} // namespace app
