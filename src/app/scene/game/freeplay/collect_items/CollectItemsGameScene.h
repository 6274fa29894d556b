#pragma once

#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

#include <memory>

namespace app {

// The collect-items counting game, one of the games of the free-play games menu. Its two effect
// sounds are registered while it is prepared.
class CollectItemsGameScene : public KobbleScene {
public:
    static constexpr const char* VOCALS_FILE = "vox/collect_items_game.xml";

    static const SceneClass& sceneClass();

    CollectItemsGameScene();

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
