#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxManager.h"

#include <memory>
#include <string>

namespace app {

class Config;

// The common base of the directed-play games' voice-over controllers.
class DirectedPlayVoxController : public SceneVoxController {
public:
    DirectedPlayVoxController(std::shared_ptr<IAssetProvider> assets,
                              std::shared_ptr<hive::AbstractSceneView> sceneView, Xml data = nullptr);

protected:
    // "timeout", never cutting a line off.
    void onTimeout(platform::Event& event) override;
    // Every play of the games' controllers goes through here, with the controller's filter:
    // "instructions" and "timeout" through the player's own requests, so their lines are logged.
    virtual void requestVox(const std::string& collectionID, bool interrupt, VoxManager::Callback callback = {});
    // A collection played without the controller's filter: any of its lines may be chosen.
    virtual void requestUnfilteredVox(const std::string& collectionID, bool interrupt);
    // The rank a counting collection's id names ("1" to max); 0 for any other id.
    static int countingRank(const std::string& id, int max);
    // The hub's number panel on or off; nothing before the hub has published its controls.
    virtual void setHubNumberPanelEnabled(const Config& config, bool on);
};

} // namespace app
