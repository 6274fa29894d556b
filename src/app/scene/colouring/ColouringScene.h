#pragma once

#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

#include <memory>

namespace app {

// Free play's colouring page: the scene owns the effect sounds and the host's lines; its view owns
// the canvases and the controls. It sets the hub's back-button token to its own id.
class ColouringScene : public KobbleScene {
public:
    static constexpr const char* VOCALS_FILE = "vox/colouring_scene.xml";

    static const SceneClass& sceneClass();

    ColouringScene();

    void init(const hive::SceneManagerSceneParams& params) override;
    void prepare() override;
    void park() override;
    void activate() override;
    void destroy() override;

    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;

    std::shared_ptr<const pugi::xml_document> vocalData;
};

} // namespace app
