#pragma once

#include "app/scene/core/KobbleScene.h"

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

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

protected:
    // A game's embedded voice-over file, its lines checked against the library's sounds.
    std::shared_ptr<const pugi::xml_document> loadVocals(const char* name, const char* file) const;
};

} // namespace app
