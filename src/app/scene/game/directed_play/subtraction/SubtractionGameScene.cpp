/*
 * Plugs the subtraction game into the shared directed-play scene by supplying a class record
 * chained to the parent scene's, the view to show and the rules that judge each round.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionGameScene.h"

#include "app/model/Config.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/directed_play/subtraction/SubtractionRules.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameSceneView.h"

namespace app {

const SceneClass& SubtractionGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<SubtractionGameScene>(
        "app.scene.game.directed_play.subtraction.SubtractionGameScene", &DirectedPlayGameScene::sceneClass());
    return c;
}

std::shared_ptr<hive::ISceneView> SubtractionGameScene::factorySceneView()
{
    return makeView<SubtractionGameSceneView>();
}

std::shared_ptr<DirectedPlayRules> SubtractionGameScene::makeRules(const DirectedPlayRound& round) const
{
    // With number 3 and targetTotal 8, eight creatures start in the group and five remain at a
    // right answer.
    return std::make_shared<SubtractionRules>(round.number, round.targetTotal);
}

} // namespace app
