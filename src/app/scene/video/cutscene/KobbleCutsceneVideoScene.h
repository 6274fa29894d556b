#pragma once

#include "app/scene/video/freeplay/FreeplayVideoScene.h"

#include <pugixml.hpp>

namespace app {

// A cut-scene: one video from its `videos` element plays at once; a release anywhere, or its end,
// leaves with "complete". The intro between the title and the hub, and the directed-play intro.
class KobbleCutsceneVideoScene : public FreeplayVideoScene {
public:
    static const SceneClass& sceneClass();

    void destroy() override;

    pugi::xml_node videos;

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    void validate() override;
};

} // namespace app
