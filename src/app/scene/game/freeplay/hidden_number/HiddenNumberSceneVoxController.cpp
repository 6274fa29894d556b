/*
 * Answers game events with spoken lines. Finds and completed pictures arrive through the view's
 * two signals, the pause flag through the config, and prompts through the player's own collection
 * signals. Lines are chosen with a filter built anew for each request, so they follow the
 * free-play number of that moment. The view is held weakly and locked at each use, and destroy()
 * takes back the subscriptions made on the config and the view.
 */
#include "app/scene/game/freeplay/hidden_number/HiddenNumberSceneVoxController.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameSceneView.h"
#include "app/utils/DebugHelper.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "hive/sound/SoundManager.h"

namespace app {

using hive::SoundManager;

HiddenNumberSceneVoxController::HiddenNumberSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                                               std::shared_ptr<HiddenNumberGameSceneView> view,
                                                               Xml data, std::shared_ptr<Config> config_)
    : SceneVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &HiddenNumberSceneVoxController::onPausedStateChanged);
    listenToPlayer();
    if (view) {
        view->itemFoundSignal()->add(this, &HiddenNumberSceneVoxController::onItemFound);
        view->voxCompleteSignal()->add(this, &HiddenNumberSceneVoxController::onVoxComplete);
    }
}

// Runs in the constructor and again at each activation; without a player it does nothing.
void HiddenNumberSceneVoxController::listenToPlayer()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &HiddenNumberSceneVoxController::onCollectionBegin);
    _voxManager->collectionComplete.add(this, &HiddenNumberSceneVoxController::onCollectionComplete);
}

// Builds one test, "currentNumber", whose value is the player's number as a double: number 7 gives
// 7.0. Without a config or a player the value is 0.
std::shared_ptr<VoxFilter> HiddenNumberSceneVoxController::filter()
{
    const auto* player = config ? config->playerModel().get() : nullptr;
    VoxFilter::Tests tests;
    tests["currentNumber"] = {VoxFilter::Value(static_cast<double>(player ? player->currentFreePlayNumber() : 0)),
                              std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void HiddenNumberSceneVoxController::onSceneActivated()
{
    SceneVoxController::onSceneActivated();
    // A view shown again after a deactivation hears its player again.
    listenToPlayer();
    // A line still running on the vox channel is cut here, so that it does not sound over the
    // instructions.
    if (SoundManager::isChannelBusy(SoundManager::CHANNEL_VOX))
        SoundManager::stopChannel(SoundManager::CHANNEL_VOX);
    if (_voxManager)
        _voxManager->playInstructionVox(false, {}, filter());
}

void HiddenNumberSceneVoxController::onPausedStateChanged()
{
    // The view, which hears the flag first, has enabled this controller if it is on screen.
    if (config)
        followPause(config->paused(), _isEnabled);
}

void HiddenNumberSceneVoxController::onItemFound(std::function<void()> callback)
{
    // The praise replaces whatever is being said. The callback is moved into the player's request,
    // and restarting the timer keeps a prompt from following too closely on a find.
    SoundManager::stopChannel(SoundManager::CHANNEL_VOX);
    if (_voxManager)
        _voxManager->playCorrectVox(true, std::move(callback), filter());
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void HiddenNumberSceneVoxController::onVoxComplete()
{
    if (_voxManager)
        _voxManager->playCompleteVox(true, {}, filter());
}

void HiddenNumberSceneVoxController::levelChanged()
{
    if (_voxManager)
        _voxManager->playInstructionVox(true, {}, filter());
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_HIDDEN_SCENE_CHANGE, SoundManager::CHANNEL_SFX);
}

void HiddenNumberSceneVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    // Other collections pass without effect. When the view is already gone the lock yields null
    // and no hint is shown.
    if (collection->id == HINT_PROMPT_4 || collection->id == HINT_PROMPT_5)
        if (auto view = _view.lock())
            view->highlightHidden(true);
}

void HiddenNumberSceneVoxController::onCollectionComplete(VoxManager::CollectionPtr collection)
{
    if (collection)
        DebugHelper::log("HiddenNumberSceneVoxController collection complete: " + collection->id);
}

void HiddenNumberSceneVoxController::destroy()
{
    // The handler is removed while config is still set, since the pointer is released further
    // down. The view may have gone first, and then there are no signals to leave.
    if (config)
        config->pausedStateChanged.remove(this, &HiddenNumberSceneVoxController::onPausedStateChanged);
    if (auto view = _view.lock()) {
        view->itemFoundSignal()->remove(this, &HiddenNumberSceneVoxController::onItemFound);
        view->voxCompleteSignal()->remove(this, &HiddenNumberSceneVoxController::onVoxComplete);
    }
    config.reset();
    SceneVoxController::destroy();
}

} // namespace app
