#pragma once

#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

namespace app {

// The scene of the per-number videos. It stands as a plain scene with its skin until its own behaviour is built;
// it already keeps its `videoData` element from the configuration.
class FreeplayVideoScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    pugi::xml_node videoData;
};

} // namespace app
