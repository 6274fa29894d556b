#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/core/KobbleScene.h"

#include <memory>
#include <string>

namespace app {

class FreePlayGameSceneView;

// The free-play games menu, the hub's child that holds the three free-play games as its own child
// scenes. Each activation opens one of them at random (through its view); its view lies above the
// games, so their buttons and the jigsaw's piece toggle stay on screen over the running game.
//
// Keys are mapped before they navigate: "six_piece" and "nine_piece" jigsaw keys set and log the
// piece count and become "jigsaw"; every jigsaw key saves the progress record.
class FreePlayGameScene : public KobbleScene {
public:
    static constexpr const char* JIGSAW_KEY = "jigsaw";
    static constexpr const char* SIX_PIECE = "six_piece";
    static constexpr const char* NINE_PIECE = "nine_piece";

    static const SceneClass& sceneClass();

    void activate() override;
    void park() override;
    void enable() override;
    void disable() override;
    void navigateTo(const std::string& key) override;
    void destroy() override;

    const std::shared_ptr<FreePlayGameSceneView>& freePlayGameSceneView() const { return _freePlayGameSceneView; }

protected:
    void initSceneManager() override;
    void build() override;
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    void onSceneStateChanged(std::shared_ptr<hive::IScene> scene, unsigned state) override;

    std::shared_ptr<FreePlayGameSceneView> _freePlayGameSceneView;
    StatsRecord statsParams;
};

} // namespace app
