#include "app/scene/game/directed_play/one_to_one/OneToOneVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameManager.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameSceneView.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace app {

OneToOneVoxController::OneToOneVoxController(std::shared_ptr<IAssetProvider> assets,
                                             std::shared_ptr<OneToOneGameSceneView> view, Xml data,
                                             std::shared_ptr<Config> config_)
    : DirectedPlayVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &OneToOneVoxController::onPausedStateChanged);
    if (auto m = view ? view->oneToOneGameManager() : nullptr) {
        oneToOneGameManager = m;
        m->userInteractionSignal.add(this, &OneToOneVoxController::onUserInteraction);
        m->incorrectAnswerSignal.add(this, &OneToOneVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.add(this, &OneToOneVoxController::onCorrectAnswer);
        m->counterClickSignal.add(this, &OneToOneVoxController::onCounterClick);
    }
    listenToPlayer();
}

void OneToOneVoxController::listenToPlayer()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &OneToOneVoxController::onCollectionBegin);
    _voxManager->collectionComplete.add(this, &OneToOneVoxController::onCollectionComplete);
    _voxManager->soundInterrupted.add(this, &OneToOneVoxController::onSoundInterrupted);
}

void OneToOneVoxController::onSceneActivated()
{
    DirectedPlayVoxController::onSceneActivated();
    _activated = true;
    // A scene shown again (a rebuilt view's controller is new; a reactivated one hears again).
    listenToPlayer();
    if (config)
        setHubNumberPanelEnabled(*config, true);
    const bool again = config && config->playerModel() && config->playerModel()->allDirectedPlaySessionCompleted();
    requestVox(again ? REPEAT_INSTRUCTIONS : VoxManager::INSTRUCTION, true);
}

void OneToOneVoxController::onSceneDeactivated()
{
    _activated = false;
    DirectedPlayVoxController::onSceneDeactivated();
}

std::shared_ptr<VoxFilter> OneToOneVoxController::filter()
{
    auto m = manager();
    VoxFilter::Tests tests;
    tests["paused"] = {VoxFilter::Value(config ? config->paused() : false), std::nullopt};
    tests["number"] = {VoxFilter::Value(static_cast<double>(m ? m->number() : 0)), std::nullopt};
    std::string narrative =
        config && config->playerModel() ? config->playerModel()->currentDirectedPlayNarrative() : "";
    tests["narrative"] = {VoxFilter::Value(narrative), std::nullopt};
    tests["difference"] = {VoxFilter::Value(static_cast<double>(m ? std::abs(m->getDifference()) : 0)), std::nullopt};
    tests["waCount"] = {VoxFilter::Value(static_cast<double>(m ? m->waCount() : 0)), std::nullopt};
    tests["attemptToPlaceOnOccupiedTarget"] = {VoxFilter::Value(_attemptToPlaceOnOccupiedTarget), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void OneToOneVoxController::onPausedStateChanged()
{
    if (!_activated || !config)
        return;
    if (config->paused()) {
        if (_timeoutManager)
            _timeoutManager->pause();
        return;
    }
    // After a right answer the closing line ends the game: replaying the instructions would cut it.
    if (auto m = manager(); m && m->isWon()) {
        if (_timeoutManager)
            _timeoutManager->restartTimer();
        return;
    }
    requestVox(REPEAT_INSTRUCTIONS, true);
    if (_timeoutManager)
        _timeoutManager->restartTimer();
    if (auto m = manager())
        m->cancelAllHighlights();
}

void OneToOneVoxController::onUserInteraction(bool refused)
{
    _attemptToPlaceOnOccupiedTarget = refused;
    requestVox(VoxManager::INTERACTION, true);
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void OneToOneVoxController::onIncorrectAnswer(bool)
{
    requestVox(VoxManager::INCORRECT, true);
}

void OneToOneVoxController::onCorrectAnswer(std::function<void()> gameOver)
{
    if (config)
        setHubNumberPanelEnabled(*config, false);
    requestVox(VoxManager::CORRECT, true, std::move(gameOver));
}

void OneToOneVoxController::onCounterClick()
{
    requestVox(REPEAT_INSTRUCTIONS, true);
}

void OneToOneVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    auto v = view();
    if (id == NUMBERS) {
        if (auto m = manager())
            m->showNumber();
    } else if (id == HIGHLIGHT_EMPTY) {
        _hintingEmpty = true;
        if (v)
            v->highlightEmpty(true);
    } else if (id == HIGHLIGHT_FINISH) {
        _hintingFinish = true;
        if (v)
            v->highlightFinishButton(true);
    } else if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() <= 2) {
        const int rank = std::atoi(id.c_str());
        _pointing = true;
        if (v && rank >= 1 && rank <= 20)
            v->highlightSingle(rank - 1);
    }
}

void OneToOneVoxController::onCollectionComplete(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    auto v = view();
    if (id == HIGHLIGHT_EMPTY) {
        _hintingEmpty = false;
        if (v)
            v->highlightEmpty(false);
    } else if (id == HIGHLIGHT_FINISH) {
        _hintingFinish = false;
        if (v)
            v->highlightFinishButton(false);
    } else if (id == HIGHLIGHT_ACCUMULATE) {
        _pointing = false;
        if (auto m = manager())
            m->cancelAllHighlights();
    }
}

// A cut-off line's collections never complete, so their hints go with it; the line that cut in
// begins its own collections after this.
void OneToOneVoxController::onSoundInterrupted(VoxManager::CollectionPtr)
{
    // Only what a hint turned on: resetting a creature nobody points at would cut its hop short.
    auto v = view();
    if (std::exchange(_hintingEmpty, false) && v)
        v->highlightEmpty(false);
    if (std::exchange(_hintingFinish, false) && v)
        v->highlightFinishButton(false);
    if (std::exchange(_pointing, false))
        if (auto m = manager())
            m->cancelAllHighlights();
}

void OneToOneVoxController::destroy()
{
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &OneToOneVoxController::onSoundInterrupted);
    if (config)
        config->pausedStateChanged.remove(this, &OneToOneVoxController::onPausedStateChanged);
    if (auto m = manager()) {
        m->userInteractionSignal.remove(this, &OneToOneVoxController::onUserInteraction);
        m->incorrectAnswerSignal.remove(this, &OneToOneVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.remove(this, &OneToOneVoxController::onCorrectAnswer);
        m->counterClickSignal.remove(this, &OneToOneVoxController::onCounterClick);
    }
    _activated = false;
    DirectedPlayVoxController::destroy();
    config.reset();
}

} // namespace app
