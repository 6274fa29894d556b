/*
 * Turns game signals, pause changes and scene activation into voice-over requests, and turns
 * collection events back into the finish button's highlight. The constructor subscribes to the
 * config, the manager and the player; activation then plays the opening line and enables the hub's
 * number panel. Requests pass through requestVox, which adds the controller's filter, except those
 * sent to requestUnfilteredVox. The manager and the view are held weakly, so each use locks them
 * first. destroy disconnects the signals before it lets go of the config.
 */
#include "app/scene/game/directed_play/DirectedPlayVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/DropDownPanel.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/DirectedPlayGameSceneView.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"

#include <utility>

namespace app {

// Data, config and manager may be null. The view goes to the base as a shared pointer and is kept
// here as a weak one.
DirectedPlayVoxController::DirectedPlayVoxController(std::shared_ptr<IAssetProvider> assets,
                                                     std::shared_ptr<DirectedPlayGameSceneView> view, Xml data,
                                                     std::shared_ptr<Config> config_,
                                                     std::shared_ptr<DirectedPlayGameManager> manager)
    : SceneVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &DirectedPlayVoxController::onPausedStateChanged);
    if (manager) {
        gameManager = manager;
        manager->userInteractionSignal.add(this, &DirectedPlayVoxController::onUserInteraction);
        manager->incorrectAnswerSignal.add(this, &DirectedPlayVoxController::onIncorrectAnswer);
        manager->correctAnswerSignal.add(this, &DirectedPlayVoxController::onCorrectAnswer);
        manager->counterClickSignal.add(this, &DirectedPlayVoxController::onCounterClick);
    }
    listenToPlayer();
}

void DirectedPlayVoxController::listenToPlayer()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &DirectedPlayVoxController::onCollectionBegin);
    _voxManager->collectionComplete.add(this, &DirectedPlayVoxController::onCollectionComplete);
    _voxManager->soundInterrupted.add(this, &DirectedPlayVoxController::onSoundInterrupted);
}

void DirectedPlayVoxController::onSceneActivated()
{
    SceneVoxController::onSceneActivated();
    // Set before the game opens, so a pause change that arrives during the opening line is already
    // followed.
    _activated = true;
    // A scene shown again (a rebuilt view's controller is new; a reactivated one hears again).
    listenToPlayer();
    openGame();
}

void DirectedPlayVoxController::openGame()
{
    playOpeningInstructions();
    if (config)
        setHubNumberPanelEnabled(*config, true);
}

void DirectedPlayVoxController::playOpeningInstructions()
{
    // Without a config or a player model the full instructions play, as for a child who has not
    // finished the sessions.
    const bool again = config && config->playerModel() && config->playerModel()->allDirectedPlaySessionCompleted();
    requestVox(again ? REPEAT_INSTRUCTIONS : VoxManager::INSTRUCTION, true);
}

void DirectedPlayVoxController::onSceneDeactivated()
{
    // Cleared before the base deactivates, so a pause change raised during that call is ignored.
    _activated = false;
    SceneVoxController::onSceneDeactivated();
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
    // Instructions and timeouts have their own player calls; other ids go to playVox. The callback
    // is moved in one branch only, so it is handed over once.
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
    // Limiting the id to one or two digits keeps std::stoi from throwing on text or overflow. With
    // max 10, "7" gives 7, while "12", "0" and "highlight_finish" give 0.
    if (id.empty() || id.size() > 2 || id.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int rank = std::stoi(id);
    return rank >= 1 && rank <= max ? rank : 0;
}

void DirectedPlayVoxController::setHubNumberPanelEnabled(const Config& config, bool on)
{
    // The hub's UI manager and its panel can each be absent; the call then does nothing.
    const auto& ui = config.gameRootUIManager();
    auto panel = ui ? ui->dropDownPanel() : nullptr;
    if (!panel)
        return;
    if (on)
        panel->enable();
    else
        panel->disable();
}

void DirectedPlayVoxController::onPausedStateChanged()
{
    // followPause comes from the base; playResumeVox below supplies the line for a resume.
    if (_activated && config)
        followPause(config->paused());
}

void DirectedPlayVoxController::playResumeVox()
{
    // After a right answer the closing line ends the game: replaying the instructions would cut it.
    if (auto m = gameManager.lock(); m && m->isWon())
        return;
    // The repeat is requested before onResumed, so a game's hook runs with that request already
    // made.
    requestVox(REPEAT_INSTRUCTIONS, true);
    onResumed();
}

void DirectedPlayVoxController::onIncorrectAnswer(bool)
{
    requestVox(VoxManager::INCORRECT, true);
}

void DirectedPlayVoxController::onCorrectAnswer(std::function<void()> gameOver)
{
    // The panel goes off before the closing line is requested; openGame is what turns it on again.
    if (config)
        setHubNumberPanelEnabled(*config, false);
    // gameOver travels as the request's callback, so ending the game is left to the voice-over
    // player. If there is no player, requestVox returns without calling it.
    requestVox(VoxManager::CORRECT, true, std::move(gameOver));
}

void DirectedPlayVoxController::onCounterClick()
{
    requestVox(REPEAT_INSTRUCTIONS, true);
}

void DirectedPlayVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    // Other ids go to the game's own hook and leave the finish hint untouched.
    if (collection->id != HIGHLIGHT_FINISH) {
        collectionBegan(collection->id);
        return;
    }
    // The flag is set even if the view is gone, so it follows the collection and not the button.
    _hintingFinish = true;
    if (auto v = _view.lock())
        v->highlightFinishButton(true);
}

void DirectedPlayVoxController::onCollectionComplete(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    if (collection->id != HIGHLIGHT_FINISH) {
        collectionEnded(collection->id);
        return;
    }
    // Cleared on a normal end, so a later interruption does not switch the highlight off again.
    _hintingFinish = false;
    if (auto v = _view.lock())
        v->highlightFinishButton(false);
}

// The line that cut in begins its own collections after this.
void DirectedPlayVoxController::onSoundInterrupted(VoxManager::CollectionPtr)
{
    // The flag is read and cleared in one step: the highlight is touched only when the finish hint
    // was on, and once per hint. The game's hook below runs either way.
    if (std::exchange(_hintingFinish, false))
        if (auto v = _view.lock())
            v->highlightFinishButton(false);
    onLineCutOff();
}

void DirectedPlayVoxController::destroy()
{
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &DirectedPlayVoxController::onSoundInterrupted);
    if (config)
        config->pausedStateChanged.remove(this, &DirectedPlayVoxController::onPausedStateChanged);
    // If the manager is already gone there is nothing left to disconnect from.
    if (auto m = gameManager.lock()) {
        m->userInteractionSignal.remove(this, &DirectedPlayVoxController::onUserInteraction);
        m->incorrectAnswerSignal.remove(this, &DirectedPlayVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.remove(this, &DirectedPlayVoxController::onCorrectAnswer);
        m->counterClickSignal.remove(this, &DirectedPlayVoxController::onCounterClick);
    }
    _activated = false;
    SceneVoxController::destroy();
    config.reset();
}

} // namespace app
