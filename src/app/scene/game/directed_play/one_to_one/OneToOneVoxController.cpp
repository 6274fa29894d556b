/*
 * Gives the voice-over the game state it picks lines by, and turns its named collections into
 * visual hints. filter gathers the values, among them the refusal flag set by onUserInteraction.
 * collectionBegan and collectionEnded switch highlights through the view or the manager, while two
 * flags remember which hints are on so that onLineCutOff can take off just those. View and manager
 * are held weakly, so they are checked for null before use.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameManager.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameSceneView.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxFilter.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace app {

// view is copied to the base, not moved, because the same argument list reads it again to get the
// manager.
OneToOneVoxController::OneToOneVoxController(std::shared_ptr<IAssetProvider> assets,
                                             std::shared_ptr<OneToOneGameSceneView> view, Xml data,
                                             std::shared_ptr<Config> config)
    : DirectedPlayVoxController(std::move(assets), view, std::move(data), std::move(config),
                                view ? view->oneToOneGameManager() : nullptr)
{
}

std::shared_ptr<OneToOneGameSceneView> OneToOneVoxController::view() const
{
    return std::static_pointer_cast<OneToOneGameSceneView>(_view.lock());
}

std::shared_ptr<OneToOneGameManager> OneToOneVoxController::manager() const
{
    return std::static_pointer_cast<OneToOneGameManager>(gameManager.lock());
}

void OneToOneVoxController::openGame()
{
    if (config)
        setHubNumberPanelEnabled(*config, true);
    playOpeningInstructions();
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
    // Passed as a magnitude: with n = 5 and 3 served, getDifference gives -2 and the tests see 2.
    // Without a manager the numeric values are 0.
    tests["difference"] = {VoxFilter::Value(static_cast<double>(m ? std::abs(m->getDifference()) : 0)), std::nullopt};
    tests["waCount"] = {VoxFilter::Value(static_cast<double>(m ? m->waCount() : 0)), std::nullopt};
    tests["attemptToPlaceOnOccupiedTarget"] = {VoxFilter::Value(_attemptToPlaceOnOccupiedTarget), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void OneToOneVoxController::onResumed()
{
    if (auto m = manager())
        m->cancelAllHighlights();
}

void OneToOneVoxController::onUserInteraction(bool refused)
{
    // Set before the request, so that a filter built for this line sees the new value.
    _attemptToPlaceOnOccupiedTarget = refused;
    requestVox(VoxManager::INTERACTION, true);
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void OneToOneVoxController::collectionBegan(const std::string& id)
{
    auto v = view();
    if (id == NUMBERS) {
        if (auto m = manager())
            m->showNumber();
    } else if (id == HIGHLIGHT_EMPTY) {
        _hintingEmpty = true;
        if (v)
            v->highlightEmpty(true);
    } else if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() <= 2) {
        // At most two digits get here, so atoi cannot overflow. Ranks count from 1 and creatures
        // from 0: "7" lights index 6. "0" and "21" light nothing, though they still set _pointing.
        const int rank = std::atoi(id.c_str());
        _pointing = true;
        if (v && rank >= 1 && rank <= 20)
            v->highlightSingle(rank - 1);
    }
}

void OneToOneVoxController::collectionEnded(const std::string& id)
{
    auto v = view();
    if (id == HIGHLIGHT_EMPTY) {
        _hintingEmpty = false;
        if (v)
            v->highlightEmpty(false);
    } else if (id == HIGHLIGHT_ACCUMULATE) {
        // The end of a numbered collection matches no branch, so creatures pointed at one after
        // another stay lit until this collection ends.
        _pointing = false;
        if (auto m = manager())
            m->cancelAllHighlights();
    }
}

void OneToOneVoxController::onLineCutOff()
{
    // Only what a hint turned on: resetting a creature nobody points at would cut its hop short.
    if (std::exchange(_hintingEmpty, false))
        if (auto v = view())
            v->highlightEmpty(false);
    // exchange clears the flag as it reads it, so a second cut-off does not cancel again.
    if (std::exchange(_pointing, false))
        if (auto m = manager())
            m->cancelAllHighlights();
}

} // namespace app
