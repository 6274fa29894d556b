/*
 * Connects a directed-play game to its scene's skin, the player's model, the analytics and the
 * navigation. init() finds the skin's parts, copies the round's values from the model and then
 * calls the two hooks in which a game makes its manager and its voice-over controller. From then
 * on frame updates, enabling and highlights pass to the manager, and its gameOver signal comes
 * back as a navigation key. The base hook makes no manager, so the methods that use one check for
 * it first.
 */
#include "app/scene/game/directed_play/DirectedPlayGameSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/model/Config.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/DirectedPlayVoxController.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>

namespace app {

DirectedPlayGameSceneView::DirectedPlayGameSceneView(Args args, std::shared_ptr<const pugi::xml_document> vocalData_,
                                                     std::shared_ptr<DirectedPlayRules> rules)
    : KobbleSceneView(std::move(args)), vocalData(std::move(vocalData_)), roundRules(std::move(rules))
{
}

std::string DirectedPlayGameSceneView::numberTrackingRangeString(int number)
{
    // Five numbers share a range: 5 gives 4 * 4 / 20 = 0, "1-5"; 6 gives 5 * 4 / 20 = 1, "6-10";
    // 20 gives 3. The clamp keeps larger numbers in the last range: 21 gives 4, which becomes 3.
    static const char* const RANGES[] = {"1-5", "6-10", "11-15", "16-20"};
    // Whole-number arithmetic: (n - 1) / 20 * 4 would be 0 for every n.
    const int index = std::clamp((std::max(number, 1) - 1) * 4 / 20, 0, 3);
    return RANGES[index];
}

std::string DirectedPlayGameSceneView::getCurrentNumberTrackingRangeString() const
{
    // The model's present number wins over the copy taken in init(); the copy serves when there is
    // no model.
    int n = currentNumber;
    if (config && config->playerModel())
        n = static_cast<int>(config->playerModel()->currentDirectedPlayNumber());
    return numberTrackingRangeString(n);
}

void DirectedPlayGameSceneView::init()
{
    KobbleSceneView::init();
    // Without a skin neither hook runs, so the view stays without a manager and a voice-over
    // controller.
    if (!sceneSkin)
        return;
    gameContainer = sceneSkin->getChildByName(GAME_CONTAINER);
    auto counterUI = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sceneSkin->getChildByName(COUNTER_UI));
    if (counterUI) {
        // A failed alignment leaves the panel unaligned but still usable: the counter and the
        // button are looked up all the same.
        try {
            ScreenPositioningHelper::alignToScreenEdge(counterUI, ScreenPositioningHelper::BOUNDS_RIGHT);
        } catch (const std::exception&) {
        }
        counterContainer = std::dynamic_pointer_cast<platform::MovieClip>(counterUI->getChildByName(COUNTER_CONTAINER));
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(counterUI->getChildByName(FINISH_BUTTON))) {
            finishButton = hive::MobileMovieClipButton::create(clip);
            // Indices start at 0, so numChildren() - 1 is the last one, which puts the button in
            // front of its siblings.
            counterUI->setChildIndex(*finishButton, counterUI->numChildren() - 1);
        }
    }
    int startValue = 0;
    int targetTotal = 0;
    if (config && config->playerModel()) {
        const auto& model = *config->playerModel();
        narrative = model.currentDirectedPlayNarrative();
        currentNumber = static_cast<int>(model.currentDirectedPlayNumber());
        startValue = static_cast<int>(model.currentDirectedPlayStartValue());
        targetTotal = static_cast<int>(model.currentDirectedPlayTargetTotal());
    }
    musicRef = MUSIC_PREFIX + narrative;
    // The manager's hook runs before the voice-over's, so a controller made on this view can
    // already find the manager.
    initGameManager(narrative, currentNumber, startValue, targetTotal);
    initVoxController();
}

void DirectedPlayGameSceneView::initGameManager(const std::string&, int, int, int) {}

void DirectedPlayGameSceneView::logLaunch(const std::string& category, const std::string& activity)
{
    if (!config)
        return;
    // Taken once, so that both log entries and the play count use the same range.
    const std::string range = getCurrentNumberTrackingRangeString();
    RemoteAnalyticsLogger2::log(category, "launch", range);
    config->trackingPatchIncrementGamePlay(range, activity);
    RemoteAnalyticsLogger2::log(category, "launch", range, config->trackingPatchGetGamePlays(range, activity));
}

void DirectedPlayGameSceneView::logRoundStart(StatsActivity activity)
{
    // Uses the number copied in init(), whereas the tracking ranges read the model again at the
    // time of the call.
    auto record = StatsRecord::now(StatsEvent::RoundStart, activity, currentNumber);
    record.narrative = narrative;
    LocalStatsLogging::log(record);
}

void DirectedPlayGameSceneView::addTries(const std::string& category)
{
    if (!_gameManager || !config)
        return;
    // The final right answer counts as a try: no wrong answers logs "completed_1", two log
    // "completed_3".
    const int tries = _gameManager->waCount() + 1;
    config->sumDirectedPlayTries += tries;
    RemoteAnalyticsLogger2::log(category, "completed_" + std::to_string(tries), getCurrentNumberTrackingRangeString());
}

DirectedPlayGameSetup DirectedPlayGameSceneView::gameSetup() const
{
    return {DirectedPlayAssetFactory(config ? config->isRetina() : true), roundRules};
}

void DirectedPlayGameSceneView::placeGameManager()
{
    if (!_gameManager || !sceneSkin)
        return;
    _gameManager->gameOver().add(this, &DirectedPlayGameSceneView::onGameOver);
    // Without a container in this skin the manager goes on top of the children. Otherwise it takes
    // the container's index, which must be read before the removal: a container at 2 of 5 leaves 4
    // children, and inserting at 2 restores the order around it.
    int index = sceneSkin->numChildren();
    if (gameContainer && gameContainer->parent() == sceneSkin.get()) {
        index = sceneSkin->getChildIndex(*gameContainer);
        sceneSkin->removeChild(*gameContainer);
    }
    sceneSkin->addChildAt(_gameManager, index);
    // A game takes input only once its view is active: not through the incoming wipe.
    _gameManager->disable();
}

void DirectedPlayGameSceneView::activate()
{
    KobbleSceneView::activate();
    // A view that came in paused stays disabled until the pause ends.
    if (_gameManager && isEnabled())
        _gameManager->enable();
}

void DirectedPlayGameSceneView::update()
{
    KobbleSceneView::update();
    if (_gameManager)
        _gameManager->update();
}

void DirectedPlayGameSceneView::enable()
{
    KobbleSceneView::enable();
    // A prepared view hears the pause flag too; its game waits for the activation.
    if (_gameManager && _activated)
        _gameManager->enable();
}

void DirectedPlayGameSceneView::disable()
{
    KobbleSceneView::disable();
    if (_gameManager)
        _gameManager->disable();
}

void DirectedPlayGameSceneView::highlightSingle(int index)
{
    if (_gameManager)
        _gameManager->highlightSingle(index);
}

void DirectedPlayGameSceneView::unhighlightSingle(int index)
{
    if (_gameManager)
        _gameManager->unhighlightSingle(index);
}

void DirectedPlayGameSceneView::highlightFinishButton(bool on)
{
    if (!_gameManager)
        return;
    if (on)
        _gameManager->highlightFinishButton();
    else
        _gameManager->unhighlightFinishButton();
}

void DirectedPlayGameSceneView::onGameOver()
{
    if (navigationSignal)
        navigationSignal->dispatch(COMPLETE_KEY);
}

void DirectedPlayGameSceneView::destroy()
{
    // The controller goes first because it was made on this view, whose manager and button are
    // still whole at this point.
    if (_voxController) {
        _voxController->destroy();
        _voxController.reset();
    }
    vocalData.reset();
    roundRules.reset();
    if (_gameManager) {
        _gameManager->destroy();
        // A manager that was not placed has no parent. For a placed one, this removes the skin's
        // reference before the view drops its own.
        if (_gameManager->parent())
            _gameManager->parent()->removeChild(*_gameManager);
        _gameManager.reset();
    }
    // Comes after the manager, whose constructor takes a finish button and which may hold this one
    // until its own clean-up.
    if (finishButton) {
        finishButton->destroy();
        finishButton.reset();
    }
    gameContainer.reset();
    counterContainer.reset();
    // The base is torn down last, once the view has let go of the parts it took from the skin.
    KobbleSceneView::destroy();
}

} // namespace app
