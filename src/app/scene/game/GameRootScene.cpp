#include "app/scene/game/GameRootScene.h"

#include "app/scene/core/SceneClass.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "hive/scene/SpriteSurfaceController.h"

namespace app {

const SceneClass& GameRootScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<GameRootScene>(
        "app.scene.game.GameRootScene", &KobbleScene::sceneClass(),
        {SceneProperty::field<GameRootScene>("videoData", "XML",
                                 [](GameRootScene& s, const SceneValue& v) { s.videoData = std::get<pugi::xml_node>(v); })});
    return c;
}

void GameRootScene::initSceneManager()
{
    _sceneManager = std::make_shared<KobbleSceneManager>(config);
    _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
}

} // namespace app
