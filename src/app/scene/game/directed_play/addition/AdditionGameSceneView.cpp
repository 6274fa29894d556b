/*
 * Connects the addition game to its assets, voice-over and statistics. activate() logs the launch
 * and the round start before the base activation runs, and onGameOver() adds the tries before the
 * base ends the game. In between, the manager built by initGameManager() is kept in the base's
 * _gameManager, and additionGameManager() casts it back, giving null when there is none.
 */
#include "app/scene/game/directed_play/addition/AdditionGameSceneView.h"

#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "app/scene/game/directed_play/addition/AdditionVoxController.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/timeline/MovieClip.h"

namespace app {

std::shared_ptr<AdditionVoxController> AdditionGameSceneView::voxController() const
{
    return voxControllerAs<AdditionVoxController>();
}

std::shared_ptr<AdditionGameManager> AdditionGameSceneView::additionGameManager() const
{
    return std::dynamic_pointer_cast<AdditionGameManager>(_gameManager);
}

void AdditionGameSceneView::activate()
{
    logLaunch(ANALYTICS_CATEGORY, AdditionGameManager::ACTIVITY);
    logRoundStart(StatsActivity::Addition);
    DirectedPlayGameSceneView::activate();
}

void AdditionGameSceneView::initGameManager(const std::string& theme, int number, int startValue, int targetTotal)
{
    auto gameSkin = assets->getMovieClip(theme + GAME_SKIN_SUFFIX);
    // The clip follows the total, not the number being added: a total of 7 loads
    // "DirectedPlayNumber7".
    auto numberClip = assets->getMovieClip(NUMBER_CLIP_PREFIX + std::to_string(targetTotal));
    auto provider = assets;
    const std::string markerClass = MARKER_SKIN_PREFIX + theme;
    // The marker factory holds its own copies of the provider and the class name, so it doesn't
    // depend on this view.
    _gameManager = DirectedPlayGameManager::create<AdditionGameManager>(
        gameSetup(), gameSkin, number, startValue, targetTotal, counterContainer, finishButton, numberClip,
        [provider, markerClass] { return provider->getMovieClip(markerClass); });
    placeGameManager();
}

void AdditionGameSceneView::initVoxController()
{
    makeVoxController<AdditionVoxController>(sharedAs<AdditionGameSceneView>());
}

void AdditionGameSceneView::onGameOver()
{
    addTries(ANALYTICS_CATEGORY);
    DirectedPlayGameSceneView::onGameOver();
}

} // namespace app
