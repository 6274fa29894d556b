#include "app/scene/video/freeplay/FreeplayVideoScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& FreeplayVideoScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<FreeplayVideoScene>(
        "app.scene.video.freeplay.FreeplayVideoScene", &KobbleScene::sceneClass(),
        {SceneProperty::field<FreeplayVideoScene>("videoData", "XML", [](FreeplayVideoScene& s, const SceneValue& v) {
            s.videoData = std::get<pugi::xml_node>(v);
        })});
    return c;
}

} // namespace app
