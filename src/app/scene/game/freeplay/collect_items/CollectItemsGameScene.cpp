#include "app/scene/game/freeplay/collect_items/CollectItemsGameScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& CollectItemsGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<CollectItemsGameScene>(
        "app.scene.game.freeplay.collect_items.CollectItemsGameScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
