/*
 * Runs the top-level scene: it holds the sound effects, the scene manager and the transitions, and
 * sets the title's drop-down panel to suit the child scene being shown. build keeps a typed
 * pointer to the view, through which onSceneStateChanged later reaches the panel. Sounds
 * registered in init are released in park, and destroy drops the list and the view pointer before
 * the base class cleans up.
 */
#include "app/scene/root/RootScene.h"

#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "app/scene/core/KobbleSceneTransitionFactory.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "hive/scene/SpriteSurfaceController.h"
#include "hive/scene/interfaces/SceneStates.h"

namespace app {

const SceneClass& RootScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<RootScene>("app.scene.root.RootScene", &KobbleScene::sceneClass());
    return c;
}

RootScene::RootScene()
{
    sfx = {"sfx_number_select", "sfx_arrow_select",      "sfx_pibbetkobble_toggle", "sfx_wheel_button_select",
           "sfx_wheel_turn",    "sfx_title_play_button", "sfx_title_parent_menu"};
}

void RootScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    registerSFX(sfx);
    addUpdateListener();
}

void RootScene::park()
{
    KobbleScene::park();
    // Only the registration is undone; the list of names stays filled until destroy.
    releaseSFX(sfx);
}

void RootScene::destroy()
{
    sfx.clear();
    _rootSceneView.reset();
    KobbleScene::destroy();
}

void RootScene::build()
{
    KobbleScene::build();
    // The cast gives null if the view is of another type, and state changes then leave the panel
    // alone.
    _rootSceneView = std::dynamic_pointer_cast<RootSceneView>(sceneView);
}

void RootScene::initSceneManager()
{
    _sceneManager = std::make_shared<KobbleSceneManager>(config);
    _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
}

void RootScene::initTransitions()
{
    // Without both config and assets the transition table is left as it is, since the factory call
    // dereferences both.
    if (config && assets)
        KobbleSceneTransitionFactory::createTransitions(config->rootSceneNode(), transitionContainer, *assets,
                                                        transitionTable);
}

std::shared_ptr<hive::ISceneView> RootScene::factorySceneView()
{
    return KobbleSceneView::create<RootSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID},
        kobbleSceneManager());
}

void RootScene::onSceneStateChanged(std::shared_ptr<hive::IScene> scene, unsigned state)
{
    KobbleScene::onSceneStateChanged(scene, state);
    if (!_isEnabled || !scene || !_rootSceneView)
        return;
    auto panel = _rootSceneView->titleDropDownPanel();
    if (!panel)
        return;
    const std::string& id = scene->sceneID();
    using S = hive::SceneStates;
    // The panel changes as a scene is prepared, and for the privacy page also as it is parked:
    // preparing "privacy_policy_scene" hides the panel, parking it brings the drop-down mode back.
    // Other scenes and states leave the mode unchanged.
    if (state == S::STATE_PREPARED && id == "parents_scene")
        panel->mode(DropDownPanel::MODE_DROP_DOWN);
    else if (state == S::STATE_PREPARED && (id == "privacy_policy_scene" || id == "app_store_scene"))
        panel->mode(DropDownPanel::MODE_HIDDEN);
    else if (state == S::STATE_PARKED && id == "privacy_policy_scene")
        panel->mode(DropDownPanel::MODE_DROP_DOWN);
}

} // namespace app
