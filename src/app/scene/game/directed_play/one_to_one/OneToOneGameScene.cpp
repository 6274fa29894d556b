#include "app/scene/game/directed_play/one_to_one/OneToOneGameScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& OneToOneGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<OneToOneGameScene>("app.scene.game.directed_play.one_to_one.OneToOneGameScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
