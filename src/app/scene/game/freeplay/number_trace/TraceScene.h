#pragma once

#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

#include <memory>

namespace app {

// Free play's first activity: tracing the chosen number. It plays no music and leaves the hub's
// back-button token as it was.
class TraceScene : public KobbleScene {
public:
    static constexpr const char* VOCALS_FILE = "vox/trace_game.xml";

    static const SceneClass& sceneClass();

    TraceScene();

    void init(const hive::SceneManagerSceneParams& params) override;
    void prepare() override;
    void park() override;
    void destroy() override;

    const std::shared_ptr<const pugi::xml_document>& vocals() const { return vocalData; }

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;

    std::shared_ptr<const pugi::xml_document> vocalData;
};

} // namespace app
