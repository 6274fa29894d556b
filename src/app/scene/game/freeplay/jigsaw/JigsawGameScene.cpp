/*
 * Ties the jigsaw to the free-play scenes: the constructor hands its base the vocals and four
 * sound effects, and the factory passes the scene's assets, navigation, config, container, skin
 * and vocal data to a new view.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawGameScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameSceneView.h"

namespace app {

const SceneClass& JigsawGameScene::sceneClass()
{
    // Built on the first call and returned by reference afterwards, so its address stays the same.
    static const SceneClass c =
        SceneClass::of<JigsawGameScene>("app.scene.game.freeplay.jigsaw.JigsawGameScene", &KobbleScene::sceneClass());
    return c;
}

JigsawGameScene::JigsawGameScene()
    : FreePlayActivityScene(VOCALS_NAME, VOCALS_FILE,
                            {SFXDefinitions::SFX_JIGSAW_CORRECT, SFXDefinitions::SFX_JIGSAW_PAYOFF,
                             SFXDefinitions::SFX_JIGSAW_PICKUP, SFXDefinitions::SFX_JIGSAW_WRONG_ANSWER})
{
}

std::shared_ptr<hive::ISceneView> JigsawGameScene::factorySceneView()
{
    return KobbleSceneView::create<JigsawGameSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, vocalData);
}

} // namespace app
