#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

// The first game of a directed-play round: one item for each of the round's creatures.
class OneToOneGameScene : public DirectedPlayGameScene {
public:
    static constexpr const char* VOCALS_FILE = "vox/one_to_one_game.xml";

    static const SceneClass& sceneClass();

    OneToOneGameScene() : DirectedPlayGameScene(VOCALS_FILE) {}

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    std::shared_ptr<DirectedPlayRules> makeRules(const DirectedPlayRound& round) const override;
};

} // namespace app
