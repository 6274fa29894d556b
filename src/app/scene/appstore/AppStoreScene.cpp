#include "app/scene/appstore/AppStoreScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& AppStoreScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<AppStoreScene>("app.scene.appstore.AppStoreScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
