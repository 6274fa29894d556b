#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameSceneView.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

class AdditionGameManager;
class AdditionVoxController;

// The addition game's view: the narrative's game skin with its zone, slots and conveyor, the game's
// bookkeeping on each activation, and the host's voice-over.
class AdditionGameSceneView : public DirectedPlayGameSceneView {
public:
    static constexpr const char* GAME_SKIN_SUFFIX = "AdditionGameSkin";
    static constexpr const char* NUMBER_CLIP_PREFIX = "DirectedPlayNumber";
    static constexpr const char* MARKER_SKIN_PREFIX = "DropTargetMarkerSkin";
    static constexpr const char* ANALYTICS_CATEGORY = "addition";

    using DirectedPlayGameSceneView::DirectedPlayGameSceneView;

    void activate() override;

    std::shared_ptr<AdditionGameManager> additionGameManager() const;
    std::shared_ptr<AdditionVoxController> voxController() const;

protected:
    void initGameManager(const std::string& narrative, int number, int startValue, int targetTotal) override;
    void initVoxController() override;
    void onGameOver() override;
};

} // namespace app
