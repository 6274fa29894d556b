/*
 * Builds the one-to-one game's manager and voice-over and does the round's bookkeeping when the
 * view is activated and when the game ends. The manager is stored in the base's _gameManager, and
 * oneToOneGameManager casts it back to its own type. The voice-over controller takes the manager
 * from here and sends its empty-creature hints through highlightEmpty.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneGameSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameManager.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneVoxController.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/timeline/MovieClip.h"
#include "utils/LocalDateTime.h"

namespace app {

std::shared_ptr<OneToOneVoxController> OneToOneGameSceneView::voxController() const
{
    return voxControllerAs<OneToOneVoxController>();
}

std::shared_ptr<OneToOneGameManager> OneToOneGameSceneView::oneToOneGameManager() const
{
    return std::dynamic_pointer_cast<OneToOneGameManager>(_gameManager);
}

void OneToOneGameSceneView::activate()
{
    // Without a config nothing is recorded, but the view is still activated.
    if (config) {
        config->onDirectedPlayRoundStarted();
        logLaunch(ANALYTICS_CATEGORY, OneToOneGameManager::ACTIVITY);
        auto record = StatsRecord::now(StatsEvent::ActivityChosen, StatsActivity::OneToOne, currentNumber);
        record.narrative = narrative;
        LocalStatsLogging::log(record);
    }
    DirectedPlayGameSceneView::activate();
}

void OneToOneGameSceneView::initGameManager(const std::string& theme, int number, int, int)
{
    // Asset names are put together from parts: number 7 asks for "DirectedPlayNumber7". The two
    // unnamed arguments, start value and target total, play no part in this game.
    auto gameSkin = assets->getMovieClip(theme + GAME_SKIN_SUFFIX);
    auto numberClip = assets->getMovieClip(NUMBER_CLIP_PREFIX + std::to_string(number));
    _gameManager = DirectedPlayGameManager::create<OneToOneGameManager>(gameSetup(), gameSkin, number, counterContainer,
                                                                        finishButton, numberClip);
    placeGameManager();
}

void OneToOneGameSceneView::initVoxController()
{
    // The controller's constructor asks this view for the manager, so initGameManager has to run
    // first or it is given null.
    makeVoxController<OneToOneVoxController>(sharedAs<OneToOneGameSceneView>());
}

void OneToOneGameSceneView::highlightEmpty(bool on)
{
    auto manager = oneToOneGameManager();
    if (!manager)
        return;
    if (on)
        manager->highlightUnmatchedCreatures();
    else
        manager->unHighlightUnmatchedCreatures();
}

void OneToOneGameSceneView::onGameOver()
{
    addTries(ANALYTICS_CATEGORY);
    DirectedPlayGameSceneView::onGameOver();
}

} // namespace app
