/*
 * Plugs the one-to-one game into the directed-play scene: it registers the scene class under its
 * parent and supplies the view and the round's rules.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneGameScene.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneRules.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameSceneView.h"
#include "app/vox/VoxConfigFile.h"

namespace app {

const SceneClass& OneToOneGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<OneToOneGameScene>(
        "app.scene.game.directed_play.one_to_one.OneToOneGameScene", &DirectedPlayGameScene::sceneClass());
    return c;
}

std::shared_ptr<hive::ISceneView> OneToOneGameScene::factorySceneView()
{
    return makeView<OneToOneGameSceneView>();
}

std::shared_ptr<DirectedPlayRules> OneToOneGameScene::makeRules(const DirectedPlayRound& round) const
{
    // The number serves both as the count of creatures and as the served count that wins.
    return std::make_shared<OneToOneRules>(round.number);
}

} // namespace app
