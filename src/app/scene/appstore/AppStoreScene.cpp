/*
 * Gives the store page its scene class and its view. The class descriptor is built once, on first
 * use, and names KobbleScene's as its parent; factorySceneView hands over the scene's assets,
 * navigation and skin.
 */
#include "app/scene/appstore/AppStoreScene.h"

#include "app/scene/appstore/AppStoreSceneView.h"
#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& AppStoreScene::sceneClass()
{
    // A function-local static is built on the first call, so it does not depend on the start-up
    // order of other files' globals.
    static const SceneClass c =
        SceneClass::of<AppStoreScene>("app.scene.appstore.AppStoreScene", &KobbleScene::sceneClass());
    return c;
}

std::shared_ptr<hive::ISceneView> AppStoreScene::factorySceneView()
{
    return KobbleSceneView::create<AppStoreSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID});
}

} // namespace app
