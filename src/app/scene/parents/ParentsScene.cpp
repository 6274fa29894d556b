/*
 * Ties the parents' area to the scene life cycle: the sound names set in the constructor are
 * registered after the base class has prepared and released after it has parked, and the view is
 * built from the scene's own members.
 */
#include "app/scene/parents/ParentsScene.h"

#include "app/scene/core/SceneClass.h"
#include "app/scene/parents/ParentsSceneView.h"

namespace app {

const SceneClass& ParentsScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<ParentsScene>("app.scene.parents.ParentsScene", &KobbleScene::sceneClass());
    return c;
}

ParentsScene::ParentsScene()
{
    // Registered while the area is shown; nothing in it plays them.
    sfx = {"sfx_parents_exit", "sfx_parents_submenu", "sfx_parents_tab"};
}

void ParentsScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void ParentsScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void ParentsScene::destroy()
{
    // The names are dropped only here: park() keeps them, so a parked scene can be prepared again.
    sfx.clear();
    KobbleScene::destroy();
}

std::shared_ptr<ParentsSceneView> ParentsScene::parentsSceneView() const
{
    return std::dynamic_pointer_cast<ParentsSceneView>(sceneView);
}

std::shared_ptr<hive::ISceneView> ParentsScene::factorySceneView()
{
    return KobbleSceneView::create<ParentsSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID});
}

} // namespace app
