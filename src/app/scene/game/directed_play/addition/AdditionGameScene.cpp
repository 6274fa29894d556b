#include "app/scene/game/directed_play/addition/AdditionGameScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& AdditionGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<AdditionGameScene>("app.scene.game.directed_play.addition.AdditionGameScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
