#include "app/scene/game/directed_play/addition/AdditionVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "app/scene/game/directed_play/addition/AdditionGameSceneView.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"

#include <string>
#include <utility>

namespace app {

AdditionVoxController::AdditionVoxController(std::shared_ptr<IAssetProvider> assets,
                                             std::shared_ptr<AdditionGameSceneView> view, Xml data,
                                             std::shared_ptr<Config> config_)
    : DirectedPlayVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &AdditionVoxController::onPausedStateChanged);
    if (auto m = view ? view->additionGameManager() : nullptr) {
        gameManager = m;
        m->userInteractionSignal.add(this, &AdditionVoxController::onUserInteraction);
        m->incorrectAnswerSignal.add(this, &AdditionVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.add(this, &AdditionVoxController::onCorrectAnswer);
        m->counterClickSignal.add(this, &AdditionVoxController::onCounterClick);
    }
    listenToPlayer();
}

void AdditionVoxController::listenToPlayer()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &AdditionVoxController::onCollectionBegin);
    _voxManager->collectionComplete.add(this, &AdditionVoxController::onCollectionComplete);
    _voxManager->soundInterrupted.add(this, &AdditionVoxController::onSoundInterrupted);
}

void AdditionVoxController::onSceneActivated()
{
    DirectedPlayVoxController::onSceneActivated();
    _activated = true;
    listenToPlayer();
    const bool again = config && config->playerModel() && config->playerModel()->allDirectedPlaySessionCompleted();
    requestVox(again ? REPEAT_INSTRUCTIONS : VoxManager::INSTRUCTION, true);
    if (config)
        setHubNumberPanelEnabled(*config, true);
}

void AdditionVoxController::onSceneDeactivated()
{
    _activated = false;
    DirectedPlayVoxController::onSceneDeactivated();
}

std::shared_ptr<VoxFilter> AdditionVoxController::filter()
{
    auto m = manager();
    const auto* model = config ? config->playerModel().get() : nullptr;
    auto number = [](double v) { return VoxFilter::Test{VoxFilter::Value(v), std::nullopt}; };
    const int placed = m ? m->getPlacedCount() : 0;
    const int start = m ? m->startValue() : 0;
    VoxFilter::Tests tests;
    tests["narrative"] = {VoxFilter::Value(model ? model->currentDirectedPlayNarrative() : std::string()),
                          std::nullopt};
    tests["targetNumber"] = number(m ? m->targetTotal() : 0);
    tests["startNumber"] = number(start);
    tests["currentNumber"] = number(m ? m->number() : 0);
    tests["difference"] = number(m ? m->getDifference() : 0);
    tests["totalNumber"] = number(placed);
    tests["waCount"] = number(m ? m->waCount() : 0);
    tests["gameStateChanged"] = {VoxFilter::Value(placed != start), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void AdditionVoxController::onPausedStateChanged()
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
    if (auto m = manager())
        m->cancelAllHighlights();
    if (_timeoutManager)
        _timeoutManager->restartTimer();
    _introInterruptable = true;
}

void AdditionVoxController::onUserInteraction(bool refused)
{
    if (!_introInterruptable)
        return;
    if (refused) {
        requestUnfilteredVox(TOO_MANY, true);
        return;
    }
    requestVox(VoxManager::INTERACTION, true);
    if (auto m = manager())
        m->cancelAllHighlights();
}

void AdditionVoxController::onIncorrectAnswer(bool)
{
    _introInterruptable = true;
    requestVox(VoxManager::INCORRECT, true);
}

void AdditionVoxController::onCorrectAnswer(std::function<void()> gameOver)
{
    _introInterruptable = true;
    if (config)
        setHubNumberPanelEnabled(*config, false);
    requestVox(VoxManager::CORRECT, true, std::move(gameOver));
}

void AdditionVoxController::onCounterClick()
{
    _introInterruptable = true;
    requestVox(REPEAT_INSTRUCTIONS, true);
}

void AdditionVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    auto m = manager();
    if (id == TARGET_NUMBER) {
        if (m)
            m->showNumber();
    } else if (id == INSTRUCTIONS_LINE) {
        _introInterruptable = false;
    } else if (id == HIGHLIGHT_TOO_MANY) {
        if (m)
            m->highlightPlacedCreatures(m->getDifference());
    } else if (id == HIGHLIGHT_TOO_FEW) {
        if (m)
            m->highlightEmptyMarkers(m->getDifference());
    } else if (id == HIGHLIGHT_FINISH) {
        _hintingFinish = true;
        if (auto v = view())
            v->highlightFinishButton(true);
    } else if (const int rank = countingRank(id, MAX_COUNTED); rank > 0) {
        if (auto v = view())
            v->highlightSingle(rank - 1);
    }
}

void AdditionVoxController::onCollectionComplete(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    if (id == HIGHLIGHT_FINISH) {
        _hintingFinish = false;
        if (auto v = view())
            v->highlightFinishButton(false);
    } else if (id.rfind(HIGHLIGHT_ACCUMULATE, 0) == 0 && id.size() == std::string(HIGHLIGHT_ACCUMULATE).size() + 1 &&
               id.back() >= '1' && id.back() <= '3') {
        if (auto m = manager())
            m->cancelAllHighlights();
    }
}

// A cut-off line's collections never end, so the hints they turned on go with it; the line that
// cut in begins its own collections after this.
void AdditionVoxController::onSoundInterrupted(VoxManager::CollectionPtr)
{
    if (std::exchange(_hintingFinish, false))
        if (auto v = view())
            v->highlightFinishButton(false);
}

void AdditionVoxController::destroy()
{
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &AdditionVoxController::onSoundInterrupted);
    if (config)
        config->pausedStateChanged.remove(this, &AdditionVoxController::onPausedStateChanged);
    if (auto m = manager()) {
        m->userInteractionSignal.remove(this, &AdditionVoxController::onUserInteraction);
        m->incorrectAnswerSignal.remove(this, &AdditionVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.remove(this, &AdditionVoxController::onCorrectAnswer);
        m->counterClickSignal.remove(this, &AdditionVoxController::onCounterClick);
    }
    _activated = false;
    DirectedPlayVoxController::destroy();
    config.reset();
}

} // namespace app
