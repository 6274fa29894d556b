#include "app/scene/parents/ParentsScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& ParentsScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<ParentsScene>("app.scene.parents.ParentsScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
