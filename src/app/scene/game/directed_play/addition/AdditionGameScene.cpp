/*
 * Fills in what the shared directed-play scene leaves to this game: a scene class record whose
 * parent is the base scene's, the view, and the rules. makeRules() builds a fresh rules object
 * from the round's number, start value and target total.
 */
#include "app/scene/game/directed_play/addition/AdditionGameScene.h"

#include "app/model/Config.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/directed_play/addition/AdditionRules.h"
#include "app/scene/game/directed_play/addition/AdditionGameSceneView.h"

namespace app {

const SceneClass& AdditionGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<AdditionGameScene>(
        "app.scene.game.directed_play.addition.AdditionGameScene", &DirectedPlayGameScene::sceneClass());
    return c;
}

std::shared_ptr<hive::ISceneView> AdditionGameScene::factorySceneView()
{
    return makeView<AdditionGameSceneView>();
}

std::shared_ptr<DirectedPlayRules> AdditionGameScene::makeRules(const DirectedPlayRound& round) const
{
    return std::make_shared<AdditionRules>(round.number, round.startValue, round.targetTotal);
}

} // namespace app
