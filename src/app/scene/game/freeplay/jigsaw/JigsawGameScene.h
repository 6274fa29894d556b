#pragma once

#include "app/scene/game/freeplay/activity/FreePlayActivityScene.h"

namespace app {

// The jigsaw: three pictures of the chosen number in turn, each cut into 6 or 9 pieces.
class JigsawGameScene : public FreePlayActivityScene {
public:
    static constexpr const char* VOCALS_NAME = "vox_jigsaw_scene_xml";
    static constexpr const char* VOCALS_FILE = "vox/jigsaw_scene.xml";

    static const SceneClass& sceneClass();

    JigsawGameScene();

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
};

} // namespace app
