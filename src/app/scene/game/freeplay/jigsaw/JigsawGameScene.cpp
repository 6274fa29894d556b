#include "app/scene/game/freeplay/jigsaw/JigsawGameScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& JigsawGameScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<JigsawGameScene>("app.scene.game.freeplay.jigsaw.JigsawGameScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
