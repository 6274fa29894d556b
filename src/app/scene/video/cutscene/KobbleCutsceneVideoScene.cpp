/*
 * Ties the "videos" XML node to the scene, checks it when it is set and passes it to the cut-scene
 * view. The rest of the scene's life cycle comes from the base, whose per-number check is replaced
 * here by one for a single element.
 */
#include "app/scene/video/cutscene/KobbleCutsceneVideoScene.h"

#include "app/scene/core/SceneClass.h"
#include "app/scene/video/cutscene/KobbleCutsceneVideoView.h"

namespace app {

const SceneClass& KobbleCutsceneVideoScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<KobbleCutsceneVideoScene>(
        "app.scene.video.cutscene.KobbleCutsceneVideoScene", &FreeplayVideoScene::sceneClass(),
        {SceneProperty::field<KobbleCutsceneVideoScene>(
            "videos", "XML",
            [](KobbleCutsceneVideoScene& s, const SceneValue& v) {
                s.videos = std::get<pugi::xml_node>(v);
                s.validate();
            })});
    return c;
}

void KobbleCutsceneVideoScene::validate()
{
    validateVideos(videos, "scene " + sceneID() + ": videos");
    // The base prepare() reads this flag and skips a second check.
    _validated = true;
}

std::shared_ptr<hive::ISceneView> KobbleCutsceneVideoScene::factorySceneView()
{
    return KobbleSceneView::create<KobbleCutsceneVideoView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, videos);
}

void KobbleCutsceneVideoScene::destroy()
{
    // An xml_node is only a handle into its document, so clearing it frees no XML.
    videos = {};
    FreeplayVideoScene::destroy();
}

} // namespace app
