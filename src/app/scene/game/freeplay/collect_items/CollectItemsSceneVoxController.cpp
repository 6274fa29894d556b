/*
 * Turns game events into voice lines and lets the lines drive the game in return. Each request
 * builds a fresh filter from the current number, level index and placed count, then goes to the
 * voice player. A completed level starts the count-out, during which each count collection that
 * begins makes the level eject a creature, and its end runs the level's stored completion. A
 * non-empty _completion is what marks a count-out in progress, so it must be set before the
 * request and emptied before it is run.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsSceneVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameLevel.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameSceneView.h"
#include "app/scene/game/freeplay/collect_items/HubControls.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Scheduler.h"

#include <string>
#include <utility>

namespace app {

namespace {

// The count a collection id names, "1" to "20"; 0 otherwise.
int countRank(const std::string& id)
{
    // Length and digits are checked before std::stoi, so it cannot throw here. "07" gives 7, while
    // "0" and "25" give 0.
    if (id.empty() || id.size() > 2 || id.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int rank = std::stoi(id);
    return rank >= 1 && rank <= 20 ? rank : 0;
}

} // namespace

CollectItemsSceneVoxController::CollectItemsSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                                               std::shared_ptr<CollectItemsGameSceneView> view,
                                                               Xml data, std::shared_ptr<Config> config_)
    : SceneVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &CollectItemsSceneVoxController::onPausedStateChanged);
    if (view) {
        view->correctPlacementSignal->add(this, &CollectItemsSceneVoxController::onCorrectPlacement);
        view->completeSignal->add(this, &CollectItemsSceneVoxController::onComplete);
    }
    listenToPlayer();
}

void CollectItemsSceneVoxController::listenToPlayer()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &CollectItemsSceneVoxController::onCollectionBegin);
    _voxManager->soundInterrupted.add(this, &CollectItemsSceneVoxController::onSoundInterrupted);
}

unsigned CollectItemsSceneVoxController::numberToCollect() const
{
    return config && config->playerModel() ? config->playerModel()->currentFreePlayNumber() : 0;
}

std::shared_ptr<VoxFilter> CollectItemsSceneVoxController::filter()
{
    auto view = _view.lock();
    VoxFilter::Tests tests;
    tests["currentNumber"] = {VoxFilter::Value(static_cast<double>(numberToCollect())), std::nullopt};
    tests["currentObjects"] = {VoxFilter::Value(static_cast<double>(view ? view->currentLevelIndex() : 0)),
                               std::nullopt};
    tests["userPlacedCount"] = {VoxFilter::Value(static_cast<double>(_userPlacedCount)), std::nullopt};
    // Rebuilt for each request, because the values are copied in as plain numbers and would go
    // stale.
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void CollectItemsSceneVoxController::request(const std::string& id, bool interrupt, VoxManager::Callback callback)
{
    if (!_voxManager)
        return;
    if (id == VoxManager::INSTRUCTION)
        _voxManager->playInstructionVox(interrupt, std::move(callback), filter());
    else if (id == VoxManager::TIMEOUT)
        _voxManager->playTimeoutVox(interrupt, std::move(callback), filter());
    else
        _voxManager->playVox(id, interrupt, std::move(callback), filter());
}

void CollectItemsSceneVoxController::onSceneActivated()
{
    SceneVoxController::onSceneActivated();
    _activated = true;
    // A scene shown again hears its collections again (deactivation dropped the listeners).
    listenToPlayer();
    // The instruction request below does not interrupt, so a line still on the voice channel is
    // stopped first.
    if (hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX))
        hive::SoundManager::stopChannel(hive::SoundManager::CHANNEL_VOX);
    request(VoxManager::INSTRUCTION, false);
}

void CollectItemsSceneVoxController::onSceneDeactivated()
{
    _activated = false;
    // Emptied before the base class shuts down, so a line cut off by that no longer counts as a
    // count-out and cannot end the round of a scene that is leaving.
    _completion = nullptr;
    SceneVoxController::onSceneDeactivated();
    HubControls::setPanelEnabled(config.get(), true);
}

void CollectItemsSceneVoxController::onTimeout(platform::Event&)
{
    auto view = _view.lock();
    auto level = view ? view->getCurrentGameLevel() : nullptr;
    if (level && level->isDragging())
        return;
    request(VoxManager::TIMEOUT, false);
}

void CollectItemsSceneVoxController::onPausedStateChanged()
{
    // The count-out ends the round: repeating the instructions over it would cut it off.
    if (_activated && config)
        followPause(config->paused(), !countingOut());
}

void CollectItemsSceneVoxController::onCorrectPlacement(int count, std::function<void()> callback)
{
    _userPlacedCount = count;
    // The last creature turns the drop-down button off: with 5 to collect, counts 1 to 4 leave it
    // alone and count 5 disables it.
    if (count == static_cast<int>(numberToCollect()))
        HubControls::setDropDownButtonEnabled(config.get(), false);
    request(VoxManager::CORRECT, true, std::move(callback));
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void CollectItemsSceneVoxController::onComplete(std::function<void()> callback)
{
    // Cleared before the request, so the filter for the "complete" line sees a userPlacedCount of
    // 0.
    _userPlacedCount = 0;
    _completion = std::move(callback);
    // An empty function would make countingOut() false during the count-out, so a callback that
    // does nothing stands in for it.
    if (!_completion)
        _completion = [] {};
    std::weak_ptr<bool> alive = aliveToken;
    // The line this request cuts off is not the count-out being cut off.
    _startingCountOut = true;
    request(VoxManager::COMPLETE, true, [this, alive] {
        if (!alive.expired())
            finishCountOut();
    });
    _startingCountOut = false;
    // No prompts during the count-out; the timer starts again in levelChanged, once the new
    // instructions are over.
    if (_timeoutManager)
        _timeoutManager->stop();
}

void CollectItemsSceneVoxController::finishCountOut()
{
    // Taken out before the call, so a second finish does nothing and countingOut() is already
    // false while the completion starts the next round.
    auto completion = std::exchange(_completion, nullptr);
    if (completion)
        completion();
}

void CollectItemsSceneVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    // Collections not named as a count, such as instructions and prompts, pop nothing out. The
    // rank only filters: which creature leaves is decided by the level's own payoffCount.
    if (!collection || countRank(collection->id) == 0)
        return;
    auto view = _view.lock();
    if (auto level = view ? view->getCurrentGameLevel() : nullptr)
        level->ejectObject(level->payoffCount());
}

void CollectItemsSceneVoxController::onSoundInterrupted(VoxManager::CollectionPtr)
{
    if (!countingOut() || _startingCountOut)
        return;
    // A count-out cut off never ends by itself; the round still does, after the line that cut in
    // has begun.
    std::weak_ptr<bool> alive = aliveToken;
    // Should the count-out's own callback come before this deferred call, finishCountOut finds
    // _completion empty and the round still ends once.
    platform::callLater(alive, [this, alive] {
        if (!alive.expired())
            finishCountOut();
    });
}

void CollectItemsSceneVoxController::levelChanged()
{
    std::weak_ptr<bool> alive = aliveToken;
    request(VoxManager::INSTRUCTION, true, [this, alive] {
        if (!alive.expired() && _timeoutManager)
            _timeoutManager->restartTimer();
    });
}

void CollectItemsSceneVoxController::destroy()
{
    // Dropped first, so callbacks still pending find the token expired and return before touching
    // a member.
    aliveToken.reset();
    _completion = nullptr;
    if (config)
        config->pausedStateChanged.remove(this, &CollectItemsSceneVoxController::onPausedStateChanged);
    // The view is held weakly and may be gone already, in which case its signals went with it.
    if (auto view = _view.lock()) {
        view->correctPlacementSignal->remove(this, &CollectItemsSceneVoxController::onCorrectPlacement);
        view->completeSignal->remove(this, &CollectItemsSceneVoxController::onComplete);
    }
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &CollectItemsSceneVoxController::onSoundInterrupted);
    SceneVoxController::destroy();
}

} // namespace app
