/*
 * Carries a scene from init to destroy. Init takes the config, makes the navigation signal and
 * picks an asset library; these are then handed to every view that factorySceneView makes, so init
 * has to come first. A key that the view dispatches on the signal returns through onNavigationKey
 * to navigateTo. Destroy cuts that link before the view itself is destroyed.
 */
#include "app/scene/core/KobbleScene.h"

#include "app/loading/AssetProvider.h"
#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "app/scene/core/KobbleSceneParams.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "hive/sound/SoundManager.h"
#include "hive/transition/BasicTransitionEffector2D.h"
#include "platform/library/SymbolLibrary.h"

namespace app {

const SceneClass& KobbleScene::sceneClass()
{
    using P = SceneProperty;
    // Built once, on the first call, and kept for the whole run, so the factory can store its
    // address. Members listed without a setter are still found by name: isEnabled="true" is
    // answered with the read-only message, and navigationTable="x" with "Unable to convert from
    // String to NavigationTable", not with "has no property".
    static const SceneClass c = SceneClass::of<KobbleScene>(
        "app.scene.core.KobbleScene", nullptr,
        {
            P::field<KobbleScene>(
                "entrySceneID", "String",
                [](KobbleScene& s, const SceneValue& v) { s.entrySceneID = std::get<std::string>(v); }),
            P::writeOnly<KobbleScene>(
                "skinID", "String", [](KobbleScene& s, const SceneValue& v) { s.setSkinID(std::get<std::string>(v)); }),
            P::readWrite<KobbleScene>(
                "sceneID", "String",
                [](KobbleScene& s, const SceneValue& v) { s.setSceneID(std::get<std::string>(v)); }),
            P::readOnly("isEnabled", "Boolean"),
            P::readOnly("updateEnabled", "Boolean"),
            P::readOnly("isTransitionReady", "Boolean"),
            P::readOnly("sceneState", "uint"),
            P::readOnly("view", "DisplayObjectContainer"),
            P::readOnly("sceneManager", "SceneManager"),
            P::readOnly("kobbleSceneManager", "KobbleSceneManager"),
            P::field("navigationTable", "NavigationTable"),
            P::field("transitionTable", "TransitionTable"),
            P::field("navigationSignal", "NavigationSignal"),
        });
    return c;
}

void KobbleScene::init(const hive::SceneManagerSceneParams& params)
{
    // Params of another type leave config null; the asset provider then falls back to the default
    // library.
    if (const auto* p = dynamic_cast<const KobbleSceneParams*>(&params)) {
        config = p->config;
        resourceID = p->resourceID;
    }
    navigationSignal = std::make_shared<NavigationSignal>();
    navigationSignal->add(this, &KobbleScene::onNavigationKey);
    // Reads config, so it must come after the assignment above.
    initAssetProvider();
    hive::SceneManagerScene::init(params);
}

void KobbleScene::initAssetProvider()
{
    auto* library = config ? config->applicationDomain() : nullptr;
    assets = std::make_shared<AssetProvider>(library ? *library : platform::SymbolLibrary::defaultLibrary());
}

void KobbleScene::prepare()
{
    // A snap ends inside gotoScene: the entry scene is current and active before this view exists.
    if (!entrySceneID.empty() && _sceneManager)
        _sceneManager->gotoScene(hive::NavigationParams(entrySceneID, hive::BasicTransitionEffector2D::SNAP()));
    hive::SceneManagerScene::prepare();
}

void KobbleScene::destroy()
{
    disable();
    if (navigationSignal) {
        // The views were given this same signal, so dropping the pointer alone could leave it
        // alive with this scene still listening. Removing the listeners first means a late key can
        // no longer reach a destroyed scene.
        navigationSignal->removeAll();
        navigationSignal.reset();
    }
    config.reset();
    assets.reset();
    hive::SceneManagerScene::destroy();
    // Only a view that is still held after the base has finished is destroyed here.
    if (sceneView) {
        sceneView->destroy();
        sceneView.reset();
    }
}

void KobbleScene::pauseView()
{
    // The cast gives null both for a missing view and for one that is not IPausable, so either
    // case does nothing.
    if (auto p = std::dynamic_pointer_cast<IPausable>(sceneView))
        p->pause();
}

void KobbleScene::unpauseView()
{
    if (auto p = std::dynamic_pointer_cast<IPausable>(sceneView))
        p->unpause();
}

std::shared_ptr<KobbleSceneManager> KobbleScene::kobbleSceneManager() const
{
    return std::dynamic_pointer_cast<KobbleSceneManager>(_sceneManager);
}

std::shared_ptr<hive::ISceneView> KobbleScene::factorySceneView()
{
    return KobbleSceneView::create(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID});
}

void KobbleScene::registerSFX(const std::vector<std::string>& ids)
{
    // Needs the asset provider, so it may only be called between init and destroy.
    for (const auto& id : ids)
        hive::SoundManager::quickRegisterSound(id, assets->getSound(id));
}

void KobbleScene::releaseSFX(const std::vector<std::string>& ids)
{
    // Works by id alone, so unlike registerSFX it does not depend on assets.
    for (const auto& id : ids)
        hive::SoundManager::releaseSound(id);
}

} // namespace app
