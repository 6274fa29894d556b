#include "app/scene/game/freeplay/number_trace/TraceScene.h"

#include "app/scene/core/SceneClass.h"

namespace app {

const SceneClass& TraceScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<TraceScene>("app.scene.game.freeplay.number_trace.TraceScene", &KobbleScene::sceneClass());
    return c;
}

} // namespace app
