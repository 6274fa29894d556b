#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

// The last game of a directed-play round: the child takes the round's number of creatures away from
// a group.
class SubtractionGameScene : public DirectedPlayGameScene {
public:
    static constexpr const char* VOCALS_NAME = "vox_directed_play_subtraction_xml";
    static constexpr const char* VOCALS_FILE = "vox/subtraction_game.xml";

    static const SceneClass& sceneClass();

    SubtractionGameScene() : DirectedPlayGameScene(VOCALS_FILE) {}

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    std::shared_ptr<DirectedPlayRules> makeRules(const DirectedPlayRound& round) const override;
};

} // namespace app
