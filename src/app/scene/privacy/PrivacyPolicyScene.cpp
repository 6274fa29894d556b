/*
 * Answers a navigation request by unsetting the current scene of the manager above its own, and
 * builds the privacy view from the scene's assets, signal and tables.
 */
#include "app/scene/privacy/PrivacyPolicyScene.h"

#include "app/scene/core/SceneClass.h"
#include "app/scene/privacy/PrivacyPolicySceneView.h"
#include "hive/scene/SceneManager.h"

namespace app {

const SceneClass& PrivacyPolicyScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<PrivacyPolicyScene>("app.scene.privacy.PrivacyPolicyScene", &KobbleScene::sceneClass());
    return c;
}

void PrivacyPolicyScene::navigateTo(const std::string&)
{
    // With no manager, no parent or a parent of another type this is null, and the request does
    // nothing.
    auto* parent = _sceneManager ? dynamic_cast<hive::SceneManager*>(_sceneManager->parentSceneManager()) : nullptr;
    if (parent)
        parent->unsetCurrentScene();
}

std::shared_ptr<hive::ISceneView> PrivacyPolicyScene::factorySceneView()
{
    return KobbleSceneView::create<PrivacyPolicySceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID});
}

} // namespace app
