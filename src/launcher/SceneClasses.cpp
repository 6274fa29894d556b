/*
 * Passes the scene factory one fixed list of scene classes in a single call; SceneTreeStart makes
 * that call before it reads the configuration and builds scenes from it.
 */
#include "launcher/SceneClasses.h"

#include "app/scene/appstore/AppStoreScene.h"
#include "app/scene/colouring/ColouringScene.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/scene/game/GameRootScene.h"
#include "app/scene/game/directed_play/addition/AdditionGameScene.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameScene.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameScene.h"
#include "app/scene/game/freeplay/FreePlayGameScene.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameScene.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameScene.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameScene.h"
#include "app/scene/game/freeplay/number_trace/TraceScene.h"
#include "app/scene/parents/ParentsScene.h"
#include "app/scene/privacy/PrivacyPolicyScene.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/video/cutscene/KobbleCutsceneVideoScene.h"
#include "app/scene/video/freeplay/FreeplayVideoScene.h"

namespace launcher {

// The list is kept by hand: for this call to cover a further scene class, its header must be
// included above and its sceneClass() added below.
void activateSceneClasses()
{
    using namespace app;
    // The address of each sceneClass() result is passed, so these functions must return
    // references, and the objects behind them must live as long as the factory uses the pointers.
    KobbleSceneFactory::activate({
        &RootScene::sceneClass(),
        &AppStoreScene::sceneClass(),
        &ParentsScene::sceneClass(),
        &PrivacyPolicyScene::sceneClass(),
        &GameRootScene::sceneClass(),
        &FreeplayVideoScene::sceneClass(),
        &KobbleCutsceneVideoScene::sceneClass(),
        &TraceScene::sceneClass(),
        &ColouringScene::sceneClass(),
        &FreePlayGameScene::sceneClass(),
        &HiddenNumberGameScene::sceneClass(),
        &CollectItemsGameScene::sceneClass(),
        &JigsawGameScene::sceneClass(),
        &OneToOneGameScene::sceneClass(),
        &AdditionGameScene::sceneClass(),
        &SubtractionGameScene::sceneClass(),
    });
}

} // namespace launcher
