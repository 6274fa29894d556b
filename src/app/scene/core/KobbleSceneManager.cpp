#include "app/scene/core/KobbleSceneManager.h"

#include "hive/scene/SceneManagerScene.h"

namespace app {

KobbleSceneManager::KobbleSceneManager(std::shared_ptr<Config> cfg) : config(std::move(cfg)) {}

void KobbleSceneManager::gotoScene(const hive::NavigationParams& params)
{
    auto target = getSceneByID(params.sceneID); // an unknown id throws first
    if (target && target == _currentScene && !isTransiting()) {
        if (auto scene = std::dynamic_pointer_cast<hive::SceneManagerScene>(target)) {
            auto self = weak_from_this().lock(); // the rebuilt view may tear down its own scene
            scene->resetView();
            return;
        }
    }
    hive::SceneManager::gotoScene(params);
}

void KobbleSceneManager::destroy()
{
    config.reset();
    hive::SceneManager::destroy();
}

} // namespace app
