#include "app/scene/video/cutscene/KobbleCutsceneVideoScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& KobbleCutsceneVideoScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<KobbleCutsceneVideoScene>(
        "app.scene.video.cutscene.KobbleCutsceneVideoScene", &KobbleScene::sceneClass(),
        {SceneProperty::field<KobbleCutsceneVideoScene>(
            "videos", "XML",
            [](KobbleCutsceneVideoScene& s, const SceneValue& v) { s.videos = std::get<pugi::xml_node>(v); })});
    return c;
}

} // namespace app
