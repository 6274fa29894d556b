#pragma once

#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

namespace app {

// The scene of the intro video. It stands as a plain scene with its skin until its own behaviour is built;
// it already keeps its `videos` element from the configuration.
class KobbleCutsceneVideoScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    pugi::xml_node videos;
};

} // namespace app
