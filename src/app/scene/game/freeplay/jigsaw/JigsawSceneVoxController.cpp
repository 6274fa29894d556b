/*
 * Turns the view's signals and the pause flag into requests to the voice manager. The constructor
 * subscribes to the config, the manager and the view; after that, everything runs from their
 * callbacks and from the scene's activation. Each request carries a freshly built filter, so the
 * lines are chosen for the number the player has at that moment.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawSceneVoxController.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameSceneView.h"
#include "app/utils/DebugHelper.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Random.h"

namespace app {

using hive::SoundManager;

// The view owns this controller, so _view is weak and has to be locked before use.
JigsawSceneVoxController::JigsawSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                                   std::shared_ptr<JigsawGameSceneView> view, Xml data,
                                                   std::shared_ptr<Config> config_)
    : SceneVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &JigsawSceneVoxController::onPausedStateChanged);
    if (_voxManager) {
        _voxManager->collectionBegin.add(this, &JigsawSceneVoxController::onCollectionBegin);
        _voxManager->collectionComplete.add(this, &JigsawSceneVoxController::onCollectionComplete);
    }
    if (view) {
        view->onCompleteSignal->add(this, &JigsawSceneVoxController::handleCompleteSignal);
        view->onCorrectSignal->add(this, &JigsawSceneVoxController::handleCorrectSignal);
    }
}

// The number is read anew on each call rather than stored; without a player it is 0. The filter is
// also kept in _voxFilter, replacing the previous one.
std::shared_ptr<VoxFilter> JigsawSceneVoxController::filter()
{
    const auto* player = config ? config->playerModel().get() : nullptr;
    VoxFilter::Tests tests;
    tests["currentNumber"] = {VoxFilter::Value(static_cast<double>(player ? player->currentFreePlayNumber() : 0)),
                              std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void JigsawSceneVoxController::onSceneActivated()
{
    SceneVoxController::onSceneActivated();
    // A line still sounding from before the scene would run into the instructions, so the channel
    // is cleared first.
    if (SoundManager::isChannelBusy(SoundManager::CHANNEL_VOX))
        SoundManager::stopChannel(SoundManager::CHANNEL_VOX, 0);
    if (_voxManager)
        _voxManager->playInstructionVox(false, {}, filter());
}

void JigsawSceneVoxController::onPausedStateChanged()
{
    // The view, which hears the flag first, has enabled this controller if it is on screen.
    if (config)
        followPause(config->paused(), _isEnabled);
}

void JigsawSceneVoxController::handleCompleteSignal()
{
    if (!_voxManager)
        return;
    // The completion lines can outlast this controller, so their callback holds the timer weakly
    // and restarts the prompts only if it still exists.
    std::weak_ptr<VOXTimeoutManager> timer = _timeoutManager;
    _voxManager->playCompleteVox(
        true,
        [timer] {
            if (auto t = timer.lock())
                t->restartTimer();
        },
        filter());
}

// A draw of 0.7 sends the voice request, while 0.5 or 0.3 does not. The sound effect stands
// outside that test, so it also plays without a voice manager.
void JigsawSceneVoxController::handleCorrectSignal()
{
    // The file has no "correct" collection: the request only cuts a line that is playing.
    if (platform::random() > 0.5 && _voxManager)
        _voxManager->playCorrectVox(true, {}, filter());
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_JIGSAW_CORRECT, SoundManager::CHANNEL_SFX);
}

void JigsawSceneVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    // The signal may bring a null collection, which has no id to log.
    if (collection)
        DebugHelper::log("JigsawSceneVoxController collection begin: " + collection->id);
}

void JigsawSceneVoxController::onCollectionComplete(VoxManager::CollectionPtr collection)
{
    if (collection)
        DebugHelper::log("JigsawSceneVoxController collection complete: " + collection->id);
}

void JigsawSceneVoxController::destroy()
{
    // The config is shared and may live longer than this controller, so the handler bound to this
    // has to go before the pointer is released below.
    if (config)
        config->pausedStateChanged.remove(this, &JigsawSceneVoxController::onPausedStateChanged);
    // The view may already be gone, and its signals with it; then there is nothing to remove.
    if (auto view = _view.lock()) {
        view->onCompleteSignal->remove(this, &JigsawSceneVoxController::handleCompleteSignal);
        view->onCorrectSignal->remove(this, &JigsawSceneVoxController::handleCorrectSignal);
    }
    config.reset();
    SceneVoxController::destroy();
}

} // namespace app
