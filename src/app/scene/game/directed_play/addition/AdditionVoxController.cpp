/*
 * Links the host's voice-over to the addition round in both directions. filter() hands the
 * manager's current numbers to the line selection, while collectionBegan() and collectionEnded()
 * turn named collections into hints on the manager and the view. Both are held weakly, so the code
 * tests for null before it uses them. One shared flag, _introInterruptable, gates the lines for
 * moves: the instructions line closes it, and a resume, an answer or a counter press opens it.
 */
#include "app/scene/game/directed_play/addition/AdditionVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "app/scene/game/directed_play/addition/AdditionGameSceneView.h"
#include "app/vox/VoxFilter.h"

#include <string>
#include <utility>

namespace app {

// The view is copied into the base, not moved, because the last argument still reads it and the
// order in which arguments are evaluated isn't fixed.
AdditionVoxController::AdditionVoxController(std::shared_ptr<IAssetProvider> assets,
                                             std::shared_ptr<AdditionGameSceneView> view, Xml data,
                                             std::shared_ptr<Config> config)
    : DirectedPlayVoxController(std::move(assets), view, std::move(data), std::move(config),
                                view ? view->additionGameManager() : nullptr)
{
}

std::shared_ptr<AdditionGameSceneView> AdditionVoxController::view() const
{
    return std::static_pointer_cast<AdditionGameSceneView>(_view.lock());
}

std::shared_ptr<AdditionGameManager> AdditionVoxController::manager() const
{
    return std::static_pointer_cast<AdditionGameManager>(gameManager.lock());
}

// Builds a new filter on each call, so its tests carry the numbers of that moment. Without a
// manager the numbers are 0, and without a player model the narrative is an empty string.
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
    // Compares counts, not moves: adding one creature and taking one out again reads as unchanged.
    tests["gameStateChanged"] = {VoxFilter::Value(placed != start), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void AdditionVoxController::onResumed()
{
    if (auto m = manager())
        m->cancelAllHighlights();
    _introInterruptable = true;
}

void AdditionVoxController::onUserInteraction(bool refused)
{
    // A move made while the flag is closed is dropped, not stored for later, and leaves the
    // highlights as they are.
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

void AdditionVoxController::onIncorrectAnswer(bool flag)
{
    _introInterruptable = true;
    DirectedPlayVoxController::onIncorrectAnswer(flag);
}

void AdditionVoxController::onCorrectAnswer(std::function<void()> gameOver)
{
    _introInterruptable = true;
    DirectedPlayVoxController::onCorrectAnswer(std::move(gameOver));
}

void AdditionVoxController::onCounterClick()
{
    _introInterruptable = true;
    DirectedPlayVoxController::onCounterClick();
}

void AdditionVoxController::collectionBegan(const std::string& id)
{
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
    } else if (const int rank = countingRank(id, MAX_COUNTED); rank > 0) {
        // Ranks count from 1 and highlightSingle() from 0, so rank 1 lights index 0; a rank of 0
        // means the id is no counting line.
        if (auto v = view())
            v->highlightSingle(rank - 1);
    }
}

void AdditionVoxController::collectionEnded(const std::string& id)
{
    // Accepts exactly one digit from 1 to 3 after the prefix: "highlight_accumulate_2" clears the
    // highlights, "highlight_accumulate_12" doesn't.
    if (id.rfind(HIGHLIGHT_ACCUMULATE, 0) == 0 && id.size() == std::string(HIGHLIGHT_ACCUMULATE).size() + 1 &&
        id.back() >= '1' && id.back() <= '3') {
        if (auto m = manager())
            m->cancelAllHighlights();
    }
}

} // namespace app
