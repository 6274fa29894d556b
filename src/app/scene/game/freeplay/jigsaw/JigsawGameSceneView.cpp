/*
 * Runs three jigsaws of one number as an endless loop and records each start and finish. init()
 * reads the player's settings, creates the levels and joins each levelComplete to
 * onLevelComplete(), which logs the finish and then swaps the next level into the skin. The view's
 * two signals are handed to the levels, and the voice controller listens on the same pair.
 * activate() sets the clock that finish times are measured against, and pause() and unpause() act
 * through disable() and enable() so that the level on show follows the view.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawGameSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/SFXDefinitions.h"
#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameLevel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"
#include "app/scene/game/freeplay/jigsaw/JigsawSceneVoxController.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/time/Clock.h"
#include "platform/timeline/MovieClip.h"

#include <string>

namespace app {

JigsawGameSceneView::JigsawGameSceneView(Args args, std::shared_ptr<const pugi::xml_document> vocalData_)
    : KobbleSceneView(std::move(args)), vocalData(std::move(vocalData_))
{
}

void JigsawGameSceneView::init()
{
    KobbleSceneView::init();
    const auto* player = config ? config->playerModel().get() : nullptr;
    // Only an exact 6 selects the six-piece cut; any other setting, or no player, gives 9, so just
    // two template names can be asked for.
    _numPieces = player && player->numJigsawPieces() == 6 ? 6 : 9;
    _number = player ? player->currentFreePlayNumber() : 0;
    const bool hint = player && player->getJigsawHintVisible();
    for (unsigned k = 1; k <= NUM_LEVELS; ++k) {
        // For number 4 and nine pieces, the second pass asks for the clip JigsawTemplate9 and the
        // picture Jigsaw4Level2. k starts at 1 because the picture names do, while _gameLevels is
        // indexed from 0.
        auto level = JigsawGameLevel::create(assets->getMovieClip(JigsawRound::templateName(_numPieces)),
                                             JigsawRound::pictureName(_number, k), assets, _numPieces, hint,
                                             onCompleteSignal, onCorrectSignal);
        level->levelComplete.add(this, &JigsawGameSceneView::onLevelComplete);
        _gameLevels.push_back(level);
    }
    _currentLevelIndex = 0;
    _currentLevel = _gameLevels.front();
    if (sceneSkin)
        sceneSkin->addChildAt(_currentLevel, 0);
    musicRef = SFXDefinitions::MUSIC_JIGSAW;
    initVoxController();
}

void JigsawGameSceneView::initVoxController()
{
    // The controller takes a shared pointer to this view, which a constructor could not supply
    // yet, so it is built from init().
    sceneVoxController =
        std::make_shared<JigsawSceneVoxController>(assets, sharedAs<JigsawGameSceneView>(), vocalData, config);
    registerEnableable(sceneVoxController);
}

void JigsawGameSceneView::activate()
{
    const auto* player = config ? config->playerModel().get() : nullptr;
    const std::string label = std::to_string(_number);
    auto start = StatsRecord::now(StatsEvent::RoundStart, StatsActivity::Jigsaw, static_cast<int>(_number));
    start.narrative = player ? player->currentDirectedPlayNarrative() : "";
    LocalStatsLogging::log(start);

    const std::string action = START_ACTION + std::to_string(_numPieces);
    // The answer may arrive after the view has gone, so the callback holds it weakly and neither
    // keeps it alive nor touches a dead one.
    std::weak_ptr<JigsawGameSceneView> weak = sharedAs<JigsawGameSceneView>();
    statsRequest = LocalStatsLogging::requestActivityDataByActivity(
        LocalStatsLogging::ACTIVITY_JIGSAW, static_cast<int>(_number),
        [weak, label, action](const std::vector<ActivityItem>& rows) {
            auto self = weak.lock();
            // An empty result has no front() to read, so a number without rows sends no count.
            if (!self || !self->config || rows.empty())
                return;
            RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, action, label, rows.front().numTimesSelected);
        });
    timeStart = platform::getTimer();
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, action, label);
    KobbleSceneView::activate();
}

void JigsawGameSceneView::enable()
{
    KobbleSceneView::enable();
    if (_currentLevel)
        _currentLevel->enable();
}

void JigsawGameSceneView::disable()
{
    KobbleSceneView::disable();
    if (_currentLevel)
        _currentLevel->disable();
}

void JigsawGameSceneView::pause()
{
    KobbleSceneView::pause();
    disable();
}

void JigsawGameSceneView::unpause()
{
    KobbleSceneView::unpause();
    enable();
}

void JigsawGameSceneView::onLevelComplete()
{
    const std::string label = std::to_string(_number);
    // The record is filled once and logged three times: first as ActivityCompleted under the
    // general jigsaw activity, then twice under the activity of the piece count with only the
    // event changed.
    statsParams = StatsRecord::now(StatsEvent::ActivityCompleted, StatsActivity::Jigsaw, static_cast<int>(_number));
    LocalStatsLogging::log(statsParams);
    // The round's end and the jigsaw's completion name the kind of jigsaw.
    statsParams.activity = _numPieces == 6 ? StatsActivity::JigsawSixPiece : StatsActivity::JigsawNinePiece;
    for (const auto event : {StatsEvent::RoundEnd, StatsEvent::JigsawCompleted}) {
        statsParams.event = event;
        LocalStatsLogging::log(statsParams);
    }

    const std::string action = COMPLETE_ACTION + std::to_string(_numPieces);
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, action, label);
    // getTimer() counts milliseconds, so a difference of 42500 is sent as 42.5 seconds.
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, action, label,
                                static_cast<double>(platform::getTimer() - timeStart) / 1000.0);

    // The finish is logged even when there is no skin to show a next picture in.
    if (!_currentLevel || !sceneSkin)
        return;
    _currentLevel->disable();
    if (_currentLevel->parent() == sceneSkin.get())
        sceneSkin->removeChild(*_currentLevel);
    // The index wraps: after the third picture, (2 + 1) % 3 gives 0 and the first one returns.
    _currentLevelIndex = (_currentLevelIndex + 1) % NUM_LEVELS;
    _currentLevel = _gameLevels[_currentLevelIndex];
    // A level that comes round again still carries its finished state, so it is cleared before it
    // goes back on show.
    _currentLevel->reset();
    // Under the panel the next picture waits, disabled, for the unpause.
    if (isEnabled())
        _currentLevel->enable();
    else
        _currentLevel->disable();
    sceneSkin->addChildAt(_currentLevel, 0);
}

void JigsawGameSceneView::destroy()
{
    // The pending request goes first, so that no late answer reaches a view that is half taken
    // down.
    statsRequest.disconnect();
    onCorrectSignal->removeAll();
    onCompleteSignal->removeAll();
    if (sceneVoxController) {
        sceneVoxController->destroy();
        sceneVoxController.reset();
    }
    for (const auto& level : _gameLevels) {
        // The listener is bound to a bare this, and a level may have other owners, so it is
        // removed before the view lets go of the level.
        level->levelComplete.remove(this, &JigsawGameSceneView::onLevelComplete);
        level->destroy();
    }
    _gameLevels.clear();
    _currentLevel.reset();
    vocalData.reset();
    KobbleSceneView::destroy();
}

} // namespace app
