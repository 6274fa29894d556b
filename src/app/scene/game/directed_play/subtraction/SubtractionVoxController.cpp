#include "app/scene/game/directed_play/subtraction/SubtractionVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameSceneView.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace app {

SubtractionVoxController::SubtractionVoxController(std::shared_ptr<IAssetProvider> assets,
                                                   std::shared_ptr<SubtractionGameSceneView> view, Xml data,
                                                   std::shared_ptr<Config> config_)
    : DirectedPlayVoxController(std::move(assets), view, std::move(data)), config(std::move(config_)), _view(view)
{
    if (config)
        config->pausedStateChanged.add(this, &SubtractionVoxController::onPausedStateChanged);
    if (auto m = view ? view->subtractionGameManager() : nullptr) {
        gameManager = m;
        m->incorrectAnswerSignal.add(this, &SubtractionVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.add(this, &SubtractionVoxController::onCorrectAnswer);
        m->userInteractionSignal.add(this, &SubtractionVoxController::onUserInteraction);
        m->counterClickSignal.add(this, &SubtractionVoxController::onCounterClick);
    }
    listenToPlayer();
}

bool SubtractionVoxController::blinksZone(const std::string& id)
{
    return id == "highlight_targets_1" || id == "highlight_targets_2" || id == "TO1";
}

bool SubtractionVoxController::blinksOrigin(const std::string& id)
{
    return id == "TO4" || id == "TO5" || id == "TO6" || id == REPEAT_INSTRUCTIONS;
}

void SubtractionVoxController::listenToPlayer()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &SubtractionVoxController::onCollectionBegin);
    _voxManager->collectionComplete.add(this, &SubtractionVoxController::onCollectionComplete);
    _voxManager->soundInterrupted.add(this, &SubtractionVoxController::onSoundInterrupted);
}

void SubtractionVoxController::onSceneActivated()
{
    DirectedPlayVoxController::onSceneActivated();
    _activated = true;
    listenToPlayer();
    const bool again = config && config->playerModel() && config->playerModel()->allDirectedPlaySessionCompleted();
    requestVox(again ? REPEAT_INSTRUCTIONS : VoxManager::INSTRUCTION, true);
    if (config)
        setHubNumberPanelEnabled(*config, true);
}

void SubtractionVoxController::onSceneDeactivated()
{
    _activated = false;
    DirectedPlayVoxController::onSceneDeactivated();
}

std::shared_ptr<VoxFilter> SubtractionVoxController::filter()
{
    auto m = manager();
    const auto* model = config ? config->playerModel().get() : nullptr;
    auto number = [](double v) { return VoxFilter::Test{VoxFilter::Value(v), std::nullopt}; };
    VoxFilter::Tests tests;
    tests["narrative"] = {VoxFilter::Value(model ? model->currentDirectedPlayNarrative() : std::string()),
                          std::nullopt};
    tests["targetNumber"] = number(model ? model->currentDirectedPlayTargetTotal() : 0);
    tests["startNumber"] = number(model ? model->currentDirectedPlayStartValue() : 0);
    tests["currentNumber"] = number(model ? model->currentDirectedPlayNumber() : 0);
    tests["difference"] = number(m ? m->getDifference() : 0);
    tests["remaining"] = number(m ? m->getRemaining() : 0);
    tests["waCount"] = number(m ? m->waCount() : 0);
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void SubtractionVoxController::onPausedStateChanged()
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
    if (auto m = manager()) {
        m->cancelAllHighlights();
        m->unHighlightEmptyMarkers();
    }
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void SubtractionVoxController::onUserInteraction(bool refused)
{
    auto m = manager();
    if (refused || (m && m->getDifference() == 0))
        requestVox(VoxManager::INTERACTION, true);
    if (m)
        m->unhighlightDropTargets();
}

void SubtractionVoxController::clearHighlights()
{
    if (auto v = view())
        v->highlightFinishButton(false);
    if (auto m = manager()) {
        m->unhighlightDropTargets();
        m->unHighlightExtraCreatures();
    }
}

void SubtractionVoxController::onIncorrectAnswer(bool)
{
    clearHighlights();
    requestVox(VoxManager::INCORRECT, true);
}

void SubtractionVoxController::onCorrectAnswer(std::function<void()> gameOver)
{
    if (config)
        setHubNumberPanelEnabled(*config, false);
    requestVox(VoxManager::CORRECT, true, std::move(gameOver));
    clearHighlights();
}

void SubtractionVoxController::onCounterClick()
{
    requestVox(REPEAT_INSTRUCTIONS, true);
}

void SubtractionVoxController::onCollectionBegin(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    auto m = manager();
    if (!m)
        return;
    if (id == TARGET_NUMBER)
        m->showNumber();
    if (id == HIGHLIGHT_TOO_MANY) {
        m->highlightEmptyMarkers(m->getDifference());
    } else if (id == HIGHLIGHT_EXTRA_CREATURES) {
        m->highlightExtraCreatures(std::abs(m->getDifference()));
    } else if (blinksZone(id)) {
        _blinking = true;
        m->highlightDropTargets();
    } else if (blinksOrigin(id)) {
        _blinking = true;
        m->highlightBottomDropTargets();
    } else if (id == HIGHLIGHT_FINISH) {
        _hintingFinish = true;
        if (auto v = view())
            v->highlightFinishButton(true);
    } else if (const int rank = countingRank(id, MAX_COUNTED); rank > 0) {
        if (auto v = view())
            v->highlightSingle(rank - 1);
    }
}

void SubtractionVoxController::onCollectionComplete(VoxManager::CollectionPtr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    auto m = manager();
    if (!m)
        return;
    if (blinksZone(id)) {
        _blinking = false;
        m->unhighlightDropTargets();
    } else if (blinksOrigin(id)) {
        _blinking = false;
        m->unhighlightOriginDropTarget();
    } else if (id == HIGHLIGHT_FINISH) {
        _hintingFinish = false;
        if (auto v = view())
            v->highlightFinishButton(false);
    } else if (id == HIGHLIGHT_ACCUMULATE) {
        m->cancelAllHighlights();
    }
}

// A cut-off line's collections never end, so the hints they turned on go with it; the line that
// cut in begins its own collections after this.
void SubtractionVoxController::onSoundInterrupted(VoxManager::CollectionPtr)
{
    if (std::exchange(_hintingFinish, false))
        if (auto v = view())
            v->highlightFinishButton(false);
    if (std::exchange(_blinking, false))
        if (auto m = manager())
            m->unhighlightDropTargets();
}

void SubtractionVoxController::destroy()
{
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &SubtractionVoxController::onSoundInterrupted);
    if (config)
        config->pausedStateChanged.remove(this, &SubtractionVoxController::onPausedStateChanged);
    if (auto m = manager()) {
        m->userInteractionSignal.remove(this, &SubtractionVoxController::onUserInteraction);
        m->incorrectAnswerSignal.remove(this, &SubtractionVoxController::onIncorrectAnswer);
        m->correctAnswerSignal.remove(this, &SubtractionVoxController::onCorrectAnswer);
        m->counterClickSignal.remove(this, &SubtractionVoxController::onCounterClick);
    }
    _activated = false;
    DirectedPlayVoxController::destroy();
    config.reset();
}

} // namespace app
