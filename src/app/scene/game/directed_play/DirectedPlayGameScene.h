#pragma once

#include "app/scene/core/KobbleScene.h"

#include <string>
#include <vector>

namespace app {

// The base of the three directed-play game scenes: their effect sounds are registered while the
// scene is prepared.
class DirectedPlayGameScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    DirectedPlayGameScene();

    void prepare() override;
    void park() override;
    void destroy() override;

    const std::vector<std::string>& effectSounds() const { return sfx; }
};

} // namespace app
