#include "app/scene/colouring/ColouringScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& ColouringScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<ColouringScene>("app.scene.colouring.ColouringScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
