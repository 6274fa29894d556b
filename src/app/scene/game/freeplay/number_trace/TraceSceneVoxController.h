#pragma once

#include "app/vox/SceneVoxController.h"

#include <functional>
#include <memory>

namespace app {

class Config;
class TraceSceneView;

// The host while a number is traced: the instruction with the number at the start and whenever the
// number panel has gone back up, a prompt in turn after 16 s without a stroke starting or ending, and
// at the end a praise line, the statement and the number, after which the view's game over runs.
// The hub's panel toggle is off from the end until the scene goes.
class TraceSceneVoxController : public SceneVoxController {
public:
    TraceSceneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<TraceSceneView> sceneView,
                            Xml data, std::shared_ptr<Config> config);

    void destroy() override;
    std::shared_ptr<VoxFilter> filter() override;
    // Hears the strokes of the view's draw manager while the scene is active (the view calls it
    // again once it has made its draw manager on reaching the stage).
    void followStrokes();

protected:
    void onSceneActivated() override;
    void onSceneDeactivated() override;

private:
    void onPausedStateChanged();
    void onComplete(std::function<void()> gameOver);
    void onDrawStart();
    void onDrawStop();
    // The hub's number-panel toggle, on or off; nothing without the hub.
    void setDropDownToggleEnabled(bool on);

    std::shared_ptr<Config> config;
    std::weak_ptr<TraceSceneView> _view;
    bool _activated = false;
};

} // namespace app
