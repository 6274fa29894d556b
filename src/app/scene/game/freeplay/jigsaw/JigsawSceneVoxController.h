#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxManager.h"

#include <memory>

namespace app {

class Config;
class JigsawGameSceneView;

// The host in the jigsaw: instructions when the scene starts and when the pause flag clears, prompts
// every 16 s, now and then a cut to the voice channel and always a sound for a piece put in place, and
// the completion lines when a picture is finished. Placing pieces does not restart the prompts.
class JigsawSceneVoxController : public SceneVoxController {
public:
    JigsawSceneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<JigsawGameSceneView> view,
                             Xml data, std::shared_ptr<Config> config);

    void destroy() override;

protected:
    void onSceneActivated() override;
    std::shared_ptr<VoxFilter> filter() override;

private:
    void onPausedStateChanged();
    void handleCompleteSignal();
    void handleCorrectSignal();
    void onCollectionBegin(VoxManager::CollectionPtr collection);
    void onCollectionComplete(VoxManager::CollectionPtr collection);

    std::shared_ptr<Config> config;
    std::weak_ptr<JigsawGameSceneView> _view;
};

} // namespace app
