#include "app/scene/game/directed_play/subtraction/SubtractionGameScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& SubtractionGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<SubtractionGameScene>("app.scene.game.directed_play.subtraction.SubtractionGameScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
