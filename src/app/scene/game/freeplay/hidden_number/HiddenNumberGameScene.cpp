/*
 * Connects the free-play activity scene to the hidden-number view. The constructor gives the base
 * the vocals and the four sound effects the pictures play, and factorySceneView builds the view
 * from the scene's own members.
 */
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameSceneView.h"

namespace app {

const SceneClass& HiddenNumberGameScene::sceneClass()
{
    // Built on the first call and kept, so each call returns the same object.
    static const SceneClass c = SceneClass::of<HiddenNumberGameScene>(
        "app.scene.game.freeplay.hidden_number.HiddenNumberGameScene", &KobbleScene::sceneClass());
    return c;
}

HiddenNumberGameScene::HiddenNumberGameScene()
    : FreePlayActivityScene(VOCALS_NAME, VOCALS_FILE,
                            {SFXDefinitions::SFX_HIDDEN_NUMBER_FOUND, SFXDefinitions::SFX_HIDDEN_PAYOFF,
                             SFXDefinitions::SFX_HIDDEN_SCENE_CHANGE, SFXDefinitions::SFX_HIDDEN_TAP_SCREEN})
{
}

std::shared_ptr<hive::ISceneView> HiddenNumberGameScene::factorySceneView()
{
    return KobbleSceneView::create<HiddenNumberGameSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, vocalData);
}

} // namespace app
