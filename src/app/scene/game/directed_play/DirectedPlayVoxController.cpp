#include "app/scene/game/directed_play/DirectedPlayVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/DropDownPanel.h"
#include "app/scene/game/GameRootUIManager.h"

namespace app {

DirectedPlayVoxController::DirectedPlayVoxController(std::shared_ptr<IAssetProvider> assets,
                                                     std::shared_ptr<hive::AbstractSceneView> sceneView, Xml data)
    : SceneVoxController(std::move(assets), std::move(sceneView), std::move(data))
{
}

void DirectedPlayVoxController::onTimeout(platform::Event&)
{
    requestVox(VoxManager::TIMEOUT, false);
}

void DirectedPlayVoxController::requestVox(const std::string& collectionID, bool interrupt,
                                           VoxManager::Callback callback)
{
    if (!_voxManager)
        return;
    if (collectionID == VoxManager::INSTRUCTION)
        _voxManager->playInstructionVox(interrupt, std::move(callback), filter());
    else if (collectionID == VoxManager::TIMEOUT)
        _voxManager->playTimeoutVox(interrupt, std::move(callback), filter());
    else
        _voxManager->playVox(collectionID, interrupt, std::move(callback), filter());
}

void DirectedPlayVoxController::requestUnfilteredVox(const std::string& collectionID, bool interrupt)
{
    if (_voxManager)
        _voxManager->playVox(collectionID, interrupt);
}

int DirectedPlayVoxController::countingRank(const std::string& id, int max)
{
    if (id.empty() || id.size() > 2 || id.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int rank = std::stoi(id);
    return rank >= 1 && rank <= max ? rank : 0;
}

void DirectedPlayVoxController::setHubNumberPanelEnabled(const Config& config, bool on)
{
    const auto& ui = config.gameRootUIManager();
    auto panel = ui ? ui->dropDownPanel() : nullptr;
    if (!panel)
        return;
    if (on)
        panel->enable();
    else
        panel->disable();
}

} // namespace app
