/*
 * Turns the player's actions and the voice-over's named collections into lines and hints on the
 * game manager. filter supplies the round's values for choosing lines, collectionBegan starts the
 * hint tied to a collection id, and collectionEnded stops the blinking ones. _blinking remembers a
 * blink still running, so that it can be stopped when a line is cut off before its collection
 * ends. The manager and the view may be gone by the time a callback runs, so the callbacks test
 * them for null.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameSceneView.h"
#include "app/vox/VoxFilter.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace app {

// view is copied, not moved, into the base call because the last argument reads it as well and the
// order of evaluation is not fixed.
SubtractionVoxController::SubtractionVoxController(std::shared_ptr<IAssetProvider> assets,
                                                   std::shared_ptr<SubtractionGameSceneView> view, Xml data,
                                                   std::shared_ptr<Config> config)
    : DirectedPlayVoxController(std::move(assets), view, std::move(data), std::move(config),
                                view ? view->subtractionGameManager() : nullptr)
{
}

std::shared_ptr<SubtractionGameSceneView> SubtractionVoxController::view() const
{
    return std::static_pointer_cast<SubtractionGameSceneView>(_view.lock());
}

std::shared_ptr<SubtractionGameManager> SubtractionVoxController::manager() const
{
    return std::static_pointer_cast<SubtractionGameManager>(gameManager.lock());
}

bool SubtractionVoxController::blinksZone(const std::string& id)
{
    return id == "highlight_targets_1" || id == "highlight_targets_2" || id == "TO1";
}

bool SubtractionVoxController::blinksOrigin(const std::string& id)
{
    return id == "TO4" || id == "TO5" || id == "TO6" || id == REPEAT_INSTRUCTIONS;
}

std::shared_ptr<VoxFilter> SubtractionVoxController::filter()
{
    // The tests are built anew on each call so that the counts are current; a missing model or
    // manager yields zeros and an empty narrative.
    auto m = manager();
    const auto* model = config ? config->playerModel().get() : nullptr;
    auto number = [](double v) { return VoxFilter::Test{VoxFilter::Value(v), std::nullopt}; };
    VoxFilter::Tests tests;
    tests["narrative"] = {VoxFilter::Value(model ? model->currentDirectedPlayNarrative() : std::string()),
                          std::nullopt};
    // targetNumber carries the target total, while the number to take away goes under
    // currentNumber.
    tests["targetNumber"] = number(model ? model->currentDirectedPlayTargetTotal() : 0);
    tests["startNumber"] = number(model ? model->currentDirectedPlayStartValue() : 0);
    tests["currentNumber"] = number(model ? model->currentDirectedPlayNumber() : 0);
    tests["difference"] = number(m ? m->getDifference() : 0);
    tests["remaining"] = number(m ? m->getRemaining() : 0);
    tests["waCount"] = number(m ? m->waCount() : 0);
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void SubtractionVoxController::onResumed()
{
    if (auto m = manager()) {
        m->cancelAllHighlights();
        m->unHighlightEmptyMarkers();
    }
}

void SubtractionVoxController::onUserInteraction(bool refused)
{
    auto m = manager();
    // A refusal asks for a line even without a manager; an accepted interaction does so only when
    // the count in the zone is exact.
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

void SubtractionVoxController::onIncorrectAnswer(bool flag)
{
    // Cleared before the base call, so that a hint started from there is not wiped at once.
    clearHighlights();
    DirectedPlayVoxController::onIncorrectAnswer(flag);
}

void SubtractionVoxController::onCorrectAnswer(std::function<void()> gameOver)
{
    DirectedPlayVoxController::onCorrectAnswer(std::move(gameOver));
    clearHighlights();
}

void SubtractionVoxController::collectionBegan(const std::string& id)
{
    auto m = manager();
    if (!m)
        return;
    if (id == TARGET_NUMBER)
        m->showNumber();
    // With number 3, five taken marks 2 empty places; one taken gives a difference of -2, hence
    // the absolute value in the next branch.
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
    } else if (const int rank = countingRank(id, MAX_COUNTED); rank > 0) {
        // Ranks count from 1 and the view from 0, so rank 1 lights index 0.
        if (auto v = view())
            v->highlightSingle(rank - 1);
    }
}

void SubtractionVoxController::collectionEnded(const std::string& id)
{
    auto m = manager();
    if (!m)
        return;
    if (blinksZone(id)) {
        _blinking = false;
        m->unhighlightDropTargets();
    } else if (blinksOrigin(id)) {
        _blinking = false;
        m->unhighlightOriginDropTarget();
    } else if (id == HIGHLIGHT_ACCUMULATE) {
        m->cancelAllHighlights();
    }
}

void SubtractionVoxController::onLineCutOff()
{
    // The exchange clears the flag as it reads it, so a second cut-off, or one with no blink
    // running, does nothing.
    if (std::exchange(_blinking, false))
        if (auto m = manager())
            m->unhighlightDropTargets();
}

} // namespace app
