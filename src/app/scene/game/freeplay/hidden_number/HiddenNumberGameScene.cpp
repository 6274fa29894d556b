#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& HiddenNumberGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<HiddenNumberGameScene>(
        "app.scene.game.freeplay.hidden_number.HiddenNumberGameScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
