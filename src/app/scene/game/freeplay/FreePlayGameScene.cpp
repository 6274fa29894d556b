/*
 * Runs the free-play menu as a scene with its own nested scene manager for the games. navigateTo
 * turns a menu choice into a scene key, storing a chosen jigsaw size first; when a game then
 * reports itself prepared, onSceneStateChanged shows or hides the jigsaw toggle. The typed view
 * pointer is taken in build and dropped in park and destroy, so the methods that use it test it
 * for null.
 */
#include "app/scene/game/freeplay/FreePlayGameScene.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/SceneDefinitions.h"
#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/freeplay/FreePlayGameSceneView.h"
#include "app/ui/MobileToggleButton.h"
#include "hive/scene/SpriteSurfaceController.h"
#include "hive/scene/interfaces/SceneStates.h"

#include <optional>

namespace app {

namespace {

bool hasText(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

const SceneClass& FreePlayGameScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<FreePlayGameScene>("app.scene.game.freeplay.FreePlayGameScene", &KobbleScene::sceneClass());
    return c;
}

void FreePlayGameScene::initSceneManager()
{
    _sceneManager = std::make_shared<KobbleSceneManager>(config);
    _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
}

std::shared_ptr<hive::ISceneView> FreePlayGameScene::factorySceneView()
{
    return KobbleSceneView::create<FreePlayGameSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID});
}

void FreePlayGameScene::build()
{
    KobbleScene::build();
    _freePlayGameSceneView = std::dynamic_pointer_cast<FreePlayGameSceneView>(sceneView);
}

void FreePlayGameScene::activate()
{
    KobbleScene::activate();
    if (config)
        config->backButtonTrackingToken = sceneID();
    if (auto view = _freePlayGameSceneView)
        view->prepare();
}

void FreePlayGameScene::park()
{
    // The next visit opens a game afresh.
    if (_sceneManager)
        _sceneManager->unsetCurrentScene();
    KobbleScene::park();
    _freePlayGameSceneView.reset();
}

void FreePlayGameScene::enable()
{
    // The games are registered without the enablable flag: this is how they follow the menu.
    if (auto current = _sceneManager ? _sceneManager->currentScene() : nullptr)
        current->enable();
    KobbleScene::enable();
}

void FreePlayGameScene::disable()
{
    // Passed on by hand for the same reason as in enable; with no game open, only the menu is
    // disabled.
    if (auto current = _sceneManager ? _sceneManager->currentScene() : nullptr)
        current->disable();
    KobbleScene::disable();
}

void FreePlayGameScene::navigateTo(const std::string& requested)
{
    std::string key = requested;
    auto model = config ? config->playerModel() : nullptr;
    // Only a key naming both the jigsaw and a piece count is rewritten to the plain jigsaw key. A
    // jigsaw key without a count goes through unchanged and logs no statistics, though progress is
    // still saved.
    if (hasText(key, JIGSAW_KEY)) {
        std::optional<StatsActivity> pieces;
        if (hasText(key, NINE_PIECE)) {
            if (model)
                model->setNumJigsawPieces(9);
            pieces = StatsActivity::JigsawNinePiece;
        } else if (hasText(key, SIX_PIECE)) {
            if (model)
                model->setNumJigsawPieces(6);
            pieces = StatsActivity::JigsawSixPiece;
        }
        if (pieces) {
            key = JIGSAW_KEY;
            // Without a player model the choice is logged with number 0.
            statsParams = StatsRecord::now(StatsEvent::JigsawChosen, *pieces,
                                           model ? static_cast<int>(model->currentFreePlayNumber()) : 0);
            LocalStatsLogging::log(statsParams);
        }
        if (config)
            config->saveProgress();
    }
    // Navigation comes last, so the piece count is already in the model when the game is asked
    // for.
    KobbleScene::navigateTo(key);
}

void FreePlayGameScene::onSceneStateChanged(std::shared_ptr<hive::IScene> scene, unsigned state)
{
    KobbleScene::onSceneStateChanged(scene, state);
    // Other states, and reports arriving while this scene is disabled or has no view, leave the
    // toggle as it was.
    if (!_isEnabled || state != hive::SceneStates::STATE_PREPARED || !scene || !_freePlayGameSceneView)
        return;
    auto toggle = _freePlayGameSceneView->jigsawToggleButton();
    if (!toggle)
        return;
    if (scene->sceneID() == SceneDefinitions::JIGSAW_GAME_SCENE)
        toggle->show();
    else
        toggle->hide();
}

void FreePlayGameScene::destroy()
{
    _freePlayGameSceneView.reset();
    KobbleScene::destroy();
}

} // namespace app
