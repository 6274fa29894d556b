#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameSceneView.h"

#include <memory>

#include <pugixml.hpp>

namespace app {

class OneToOneGameManager;
class OneToOneVoxController;

// The one-to-one game's view: the narrative's game skin with its creatures and conveyor, the
// round's bookkeeping on each activation, and the host's voice-over.
class OneToOneGameSceneView : public DirectedPlayGameSceneView {
public:
    static constexpr const char* GAME_SKIN_SUFFIX = "OneToOneGameSkin";
    static constexpr const char* NUMBER_CLIP_PREFIX = "DirectedPlayNumber";
    static constexpr const char* ANALYTICS_CATEGORY = "1:1";

    using DirectedPlayGameSceneView::DirectedPlayGameSceneView;

    void activate() override;
    void highlightEmpty(bool on);

    std::shared_ptr<OneToOneGameManager> oneToOneGameManager() const;
    std::shared_ptr<OneToOneVoxController> voxController() const;

protected:
    void initGameManager(const std::string& narrative, int number, int startValue, int targetTotal) override;
    void initVoxController() override;
    void onGameOver() override;
};

} // namespace app
