#include "app/scene/game/freeplay/FreePlayGameScene.h"

#include "app/scene/core/SceneClass.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "hive/scene/SpriteSurfaceController.h"

namespace app {

const SceneClass& FreePlayGameScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<FreePlayGameScene>("app.scene.game.freeplay.FreePlayGameScene", &KobbleScene::sceneClass());
    return c;
}

void FreePlayGameScene::initSceneManager()
{
    _sceneManager = std::make_shared<KobbleSceneManager>(config);
    _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
}

} // namespace app
