#pragma once

#include "app/scene/core/KobbleScene.h"

namespace app {

class ParentsSceneView;

// The parents' area: the six tab panels over the statistics and the settings, and the gate to the
// store page. The area has no back control of its own; the panel of the scene above stays over it.
// Each visit builds a fresh view, so the figures are asked again and the gate starts locked.
class ParentsScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();

    ParentsScene();

    void prepare() override;
    void park() override;
    void destroy() override;

    // The view while the scene is prepared, none otherwise.
    std::shared_ptr<ParentsSceneView> parentsSceneView() const;

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
};

} // namespace app
