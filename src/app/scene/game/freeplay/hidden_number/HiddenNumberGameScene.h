#pragma once

#include "app/scene/game/freeplay/activity/FreePlayActivityScene.h"

namespace app {

// The hidden-number game: copies of the chosen number tucked into three busy pictures in turn.
class HiddenNumberGameScene : public FreePlayActivityScene {
public:
    static constexpr const char* VOCALS_NAME = "vox_hidden_number_scene_xml";
    static constexpr const char* VOCALS_FILE = "vox/hidden_number_scene.xml";

    static const SceneClass& sceneClass();

    HiddenNumberGameScene();

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
};

} // namespace app
