/*
 * Builds the subtraction round's manager and voice-over, and adds analytics to the shared view's
 * activation and game over. The manager has to exist before the voice-over controller, whose
 * constructor fetches it through subtractionGameManager and would otherwise hold null.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionGameSceneView.h"

#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionVoxController.h"
#include "platform/timeline/MovieClip.h"

namespace app {

std::shared_ptr<SubtractionVoxController> SubtractionGameSceneView::voxController() const
{
    return voxControllerAs<SubtractionVoxController>();
}

std::shared_ptr<SubtractionGameManager> SubtractionGameSceneView::subtractionGameManager() const
{
    return std::dynamic_pointer_cast<SubtractionGameManager>(_gameManager);
}

void SubtractionGameSceneView::activate()
{
    logLaunch(ANALYTICS_CATEGORY, SubtractionGameManager::ACTIVITY);
    DirectedPlayGameSceneView::activate();
    logRoundStart(StatsActivity::Subtraction);
}

void SubtractionGameSceneView::initGameManager(const std::string& theme, int number, int startValue, int targetTotal)
{
    // Asset names are joined from parts: a startValue of 7 asks for DirectedPlayNumber7, and the
    // theme sits between the marker's prefix and suffix.
    auto gameSkin = assets->getMovieClip(theme + GAME_SKIN_SUFFIX);
    auto numberClip = assets->getMovieClip(NUMBER_CLIP_PREFIX + std::to_string(startValue));
    auto provider = assets;
    const std::string markerClass = MARKER_SKIN_PREFIX + theme + MARKER_SKIN_SUFFIX;
    // targetTotal becomes the manager's creature count. The marker factory captures copies of the
    // provider and the name rather than this, so calling it does not need the view.
    _gameManager = DirectedPlayGameManager::create<SubtractionGameManager>(
        gameSetup(), gameSkin, number, targetTotal, counterContainer, finishButton, numberClip,
        [provider, markerClass] { return provider->getMovieClip(markerClass); });
    placeGameManager();
}

void SubtractionGameSceneView::initVoxController()
{
    makeVoxController<SubtractionVoxController>(sharedAs<SubtractionGameSceneView>());
}

void SubtractionGameSceneView::onGameOver()
{
    addTries(ANALYTICS_CATEGORY);
    if (config)
        config->onDirectedPlayRoundCompleted();
    DirectedPlayGameSceneView::onGameOver();
}

} // namespace app
