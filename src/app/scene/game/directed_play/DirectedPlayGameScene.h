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
// scene is prepared, each game's voice-over file is read at init, and an active game sets the
// back-button tracking token.
class DirectedPlayGameScene : public KobbleScene {
public:
    static constexpr const char* VOCALS_NAME = "VocalsXML";
    static constexpr const char* BACK_BUTTON_TRACKING_TOKEN = "DirectedPlay";

    static const SceneClass& sceneClass();

    // vocalsFile: the game's embedded voice-over file; none for the base alone.
    explicit DirectedPlayGameScene(const char* vocalsFile = nullptr);

    void init(const hive::SceneManagerSceneParams& params) override;
    void activate() override;
    void prepare() override;
    void park() override;
    void destroy() override;

    const std::vector<std::string>& effectSounds() const { return sfx; }
    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }

protected:
    // A game's embedded voice-over file, its lines checked against the library's sounds.
    std::shared_ptr<const pugi::xml_document> loadVocals(const char* name, const char* file) const;

    std::shared_ptr<const pugi::xml_document> vocalData;

private:
    const char* _vocalsFile;
};

} // namespace app
