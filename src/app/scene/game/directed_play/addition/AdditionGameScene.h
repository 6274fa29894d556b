#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

// The second game of a directed-play round: the child adds creatures to a group until the round's
// total stands in it.
class AdditionGameScene : public DirectedPlayGameScene {
public:
    static constexpr const char* VOCALS_NAME = "VocalsXML";
    static constexpr const char* VOCALS_FILE = "vox/addition_game.xml";
    static constexpr const char* BACK_BUTTON_TRACKING_TOKEN = "DirectedPlay";

    static const SceneClass& sceneClass();

    void init(const hive::SceneManagerSceneParams& params) override;
    void activate() override;

    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;

    std::shared_ptr<const pugi::xml_document> vocalData;
};

} // namespace app
