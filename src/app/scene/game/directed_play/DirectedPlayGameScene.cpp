#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& DirectedPlayGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<DirectedPlayGameScene>(
        "app.scene.game.directed_play.DirectedPlayGameScene", &KobbleScene::sceneClass());
    return c;
}

DirectedPlayGameScene::DirectedPlayGameScene()
{
    sfx = {SFXDefinitions::SFX_DIRECTED_COUNTER, SFXDefinitions::SFX_DIRECTED_PICK_UP, SFXDefinitions::SFX_DIRECTED_PLACE};
}

void DirectedPlayGameScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void DirectedPlayGameScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void DirectedPlayGameScene::destroy()
{
    sfx.clear();
    KobbleScene::destroy();
}

} // namespace app
