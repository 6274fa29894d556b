#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxManager.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

class Config;
class DirectedPlayGameManager;
class DirectedPlayGameSceneView;

// The common base of the directed-play games' voice-over controllers. It hears the pause changes and
// the game's signals, replays the instructions after a pause (never after a right answer: the
// closing line ends the game), opens the game with the instructions and the hub's number panel, and
// drives the finish button's hint from its collection. Games add their own hints through the hooks.
//
// Pause changes are heard only between the scene's activation and deactivation.
class DirectedPlayVoxController : public SceneVoxController {
public:
    static constexpr const char* REPEAT_INSTRUCTIONS = "repeatinstrux";
    static constexpr const char* HIGHLIGHT_FINISH = "highlight_finish";

    DirectedPlayVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<DirectedPlayGameSceneView> view,
                              Xml data = nullptr, std::shared_ptr<Config> config = nullptr,
                              std::shared_ptr<DirectedPlayGameManager> manager = nullptr);

    void destroy() override;

protected:
    void onSceneActivated() override;
    void onSceneDeactivated() override;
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

    void onPausedStateChanged();
    // The instructions' repeat, except after a right answer.
    void playResumeVox() override;
    virtual void onUserInteraction(bool refused) = 0;
    virtual void onIncorrectAnswer(bool);
    virtual void onCorrectAnswer(std::function<void()> gameOver);
    virtual void onCounterClick();
    void onCollectionBegin(VoxManager::CollectionPtr collection);
    void onCollectionComplete(VoxManager::CollectionPtr collection);
    void onSoundInterrupted(VoxManager::CollectionPtr collection);
    void listenToPlayer();

    // On activation: the instructions (their repeat once every session is done), then the panel on.
    virtual void openGame();
    void playOpeningInstructions();
    // After the instructions' repeat that ends a pause, before the inactivity timer restarts.
    virtual void onResumed() {}
    // A collection other than the finish hint's, as it begins and ends.
    virtual void collectionBegan(const std::string&) {}
    virtual void collectionEnded(const std::string&) {}
    // A line was cut off: its collections never end, so the game's hints they turned on go with it.
    virtual void onLineCutOff() {}

    std::shared_ptr<Config> config;
    std::weak_ptr<DirectedPlayGameManager> gameManager;
    std::weak_ptr<DirectedPlayGameSceneView> _view;
    bool _activated = false;
    // A hint turned on by a collection that has not ended yet.
    bool _hintingFinish = false;
};

} // namespace app
