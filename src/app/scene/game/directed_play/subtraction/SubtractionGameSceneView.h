#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameSceneView.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

class SubtractionGameManager;
class SubtractionVoxController;

// The subtraction game's view: the narrative's game skin with the group, the take-away zone and the
// origin, the game's bookkeeping on each activation, the round's end in the analytics, and the
// host's voice-over.
class SubtractionGameSceneView : public DirectedPlayGameSceneView {
public:
    static constexpr const char* GAME_SKIN_SUFFIX = "SubtractionGameSkin";
    static constexpr const char* NUMBER_CLIP_PREFIX = "DirectedPlayNumber";
    static constexpr const char* MARKER_SKIN_PREFIX = "DropTargetMarkerSkin";
    static constexpr const char* MARKER_SKIN_SUFFIX = "Subtraction";
    static constexpr const char* ANALYTICS_CATEGORY = "subtraction";

    using DirectedPlayGameSceneView::DirectedPlayGameSceneView;

    void activate() override;

    std::shared_ptr<SubtractionGameManager> subtractionGameManager() const;
    std::shared_ptr<SubtractionVoxController> voxController() const;

protected:
    void initGameManager(const std::string& narrative, int number, int startValue, int targetTotal) override;
    void initVoxController() override;
    void onGameOver() override;
};

} // namespace app
