#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxManager.h"

#include <functional>
#include <memory>

namespace platform {
class Event;
}

namespace app {

class CollectItemsGameSceneView;
class Config;

// The host in the collect-items game: instructions at activation, at each new level and when the
// pause flag clears; a prompt after 16 s without progress unless a creature is held; "correct" for
// each creature in the jar; "complete" when all are in, whose count collections "1" to "20" each
// pop the next creature out as they begin.
//
// The count-out always ends the round: the instructions are not replayed over it, and should it be
// cut off all the same, the level's completion runs on the next turn.
class CollectItemsSceneVoxController : public SceneVoxController {
public:
    CollectItemsSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                   std::shared_ptr<CollectItemsGameSceneView> view, Xml data,
                                   std::shared_ptr<Config> config);

    // The next level has started.
    void levelChanged();
    void destroy() override;

    int userPlacedCount() const { return _userPlacedCount; }
    bool countingOut() const { return static_cast<bool>(_completion); }

protected:
    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void onTimeout(platform::Event& event) override;
    std::shared_ptr<VoxFilter> filter() override;

private:
    void listenToPlayer();
    void request(const std::string& id, bool interrupt, VoxManager::Callback callback = {});
    void onPausedStateChanged();
    void onCorrectPlacement(int count, std::function<void()> callback);
    void onComplete(std::function<void()> callback);
    void onCollectionBegin(VoxManager::CollectionPtr collection);
    void onSoundInterrupted(VoxManager::CollectionPtr collection);
    void finishCountOut();
    unsigned numberToCollect() const;

    std::shared_ptr<Config> config;
    std::weak_ptr<CollectItemsGameSceneView> _view;
    std::function<void()> _completion;
    // Deferred calls and player callbacks hold it weakly: none runs after destroy.
    std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
    int _userPlacedCount = 0;
    bool _startingCountOut = false;
    bool _activated = false;
};

} // namespace app
