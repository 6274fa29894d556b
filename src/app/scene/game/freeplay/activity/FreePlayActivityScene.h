#pragma once

#include "app/scene/core/KobbleScene.h"

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace app {

// The base of the free-play games nested under the games menu: the game's embedded voice-over file,
// read at init with its lines checked against the library's sounds, and its effect sounds, registered
// while the scene is prepared and released when it is parked.
class FreePlayActivityScene : public KobbleScene {
public:
    FreePlayActivityScene(std::string vocalsName, std::string vocalsFile, std::vector<std::string> effects);

    void init(const hive::SceneManagerSceneParams& params) override;
    void prepare() override;
    void park() override;
    void destroy() override;

    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }
    const std::vector<std::string>& effectSounds() const { return sfx; }

protected:
    std::shared_ptr<const pugi::xml_document> vocalData;

private:
    std::string _vocalsName;
    std::string _vocalsFile;
};

} // namespace app
