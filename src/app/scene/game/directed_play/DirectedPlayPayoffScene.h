#pragma once

#include "app/scene/core/KobbleScene.h"
#include "platform/events/Connection.h"

namespace app {

// The end of a directed-play round: a cheer and the host's praise over the moving payoff (its skin
// animates by itself) for a few seconds, then the scene completes by itself ("complete"). The hub saves the child's progress and draws the next round when this scene
// is prepared.
class DirectedPlayPayoffScene : public KobbleScene {
public:
    static constexpr const char* CHEER_LINE = "vox_zimzam_9_1_1";
    static constexpr const char* CHEER_SOUND = "sfx_payoff_cheer";
    static constexpr const char* COMPLETE_KEY = "complete";
    static constexpr int CELEBRATION_MS = 3500;

    static const SceneClass& sceneClass();

    DirectedPlayPayoffScene();

    void prepare() override;
    void activate() override;
    void deactivate() override;
    void park() override;
    void destroy() override;

private:
    platform::Connection celebration;
};

} // namespace app
