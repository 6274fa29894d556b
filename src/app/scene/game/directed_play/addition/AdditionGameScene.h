#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

// The second game of a directed-play round: the child adds creatures to a group until the round's
// total stands in it.
class AdditionGameScene : public DirectedPlayGameScene {
public:
    static constexpr const char* VOCALS_FILE = "vox/addition_game.xml";

    static const SceneClass& sceneClass();

    AdditionGameScene() : DirectedPlayGameScene(VOCALS_FILE) {}

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    std::shared_ptr<DirectedPlayRules> makeRules(const DirectedPlayRound& round) const override;
};

} // namespace app
