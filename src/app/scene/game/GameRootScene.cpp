#include "app/scene/game/GameRootScene.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/DirectedPlayDefinitions.h"
#include "app/definitions/ModeDefinitions.h"
#include "app/definitions/SceneDefinitions.h"
#include "app/loading/DirectedPlaySheets.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "app/scene/core/KobbleSceneTransitionFactory.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/GameRootSceneView.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/ui/MobileToggleButton.h"
#include "app/ui/ScrollWheel.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "app/vox/VoxConfigFile.h"
#include "hive/scene/SpriteSurfaceController.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "platform/core/Random.h"
#include "utils/LocalDateTime.h"

#include <cmath>

namespace app {

namespace {

bool hasText(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

const SceneClass& GameRootScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<GameRootScene>(
        "app.scene.game.GameRootScene", &KobbleScene::sceneClass(),
        {SceneProperty::field<GameRootScene>("videoData", "XML", [](GameRootScene& s, const SceneValue& v) {
            s.videoData = std::get<pugi::xml_node>(v);
        })});
    return c;
}

void GameRootScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    playerModel = config ? config->playerModel() : nullptr;
    initTransitions();
    auto* library = config ? config->applicationDomain() : nullptr;
    const auto soundExists = library ? VoxConfigFile::librarySounds(*library)
                                     : VoxConfigFile::SoundExists([](const std::string&) { return true; });
    vocalData = VoxConfigFile::load(EmbeddedAsset{"VocalsXML", VOCALS_FILE}.file().string(), soundExists);
}

void GameRootScene::initSceneManager()
{
    _sceneManager = std::make_shared<KobbleSceneManager>(config);
    _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
}

void GameRootScene::initTransitions()
{
    if (config && assets)
        KobbleSceneTransitionFactory::createTransitions(config->rootSceneNode(), transitionContainer, *assets,
                                                        transitionTable);
}

std::shared_ptr<hive::ISceneView> GameRootScene::factorySceneView()
{
    return KobbleSceneView::create<GameRootSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, videoData,
        vocalData);
}

void GameRootScene::build()
{
    KobbleScene::build();
    _gameRootSceneView = std::dynamic_pointer_cast<GameRootSceneView>(sceneView);
    if (_gameRootSceneView && _gameRootSceneView->uiManager())
        _gameRootSceneView->uiManager()->numberChanged.add(this, &GameRootScene::onNumberChanged);
}

void GameRootScene::activate()
{
    KobbleScene::activate();
    auto current = _sceneManager ? _sceneManager->currentScene() : nullptr;
    if (current && current->sceneID() == SceneDefinitions::NUMBER_SELECT_SCENE && _gameRootSceneView) {
        auto& ui = _gameRootSceneView->uiManager();
        ui->dropDownPanel()->mode(DropDownPanel::MODE_OVERLAY);
        ui->activitySelectorWheel()->visible(false);
        _gameRootSceneView->enableVideoTimeouts();
    }
    LoggingParams params;
    params.eventType = LocalStatsLogging::EVENT_GAME_START;
    params.timeStamp = utils::LocalDateTime::now();
    LocalStatsLogging::log(LocalStatsLogging::EVENT_GAME_START, params);
}

void GameRootScene::park()
{
    KobbleScene::park();
    _gameRootSceneView.reset();
    // The next visit starts at home.
    if (_sceneManager)
        _sceneManager->unsetCurrentScene();
}

void GameRootScene::destroy()
{
    vocalData.reset();
    _gameRootSceneView.reset();
    playerModel.reset();
    KobbleScene::destroy();
}

void GameRootScene::onNumberChanged()
{
    if (playerModel)
        playerModel->setCurrentMode(ModeDefinitions::FREE_PLAY);
    navigateTo("free_play_start");
}

void GameRootScene::logActivityChosen(const char* activity)
{
    LoggingParams params;
    params.eventType = LocalStatsLogging::EVENT_ACTIVITY_CHOSEN;
    params.timeStamp = utils::LocalDateTime::now();
    params.activity = activity;
    params.number = playerModel ? static_cast<int>(playerModel->currentFreePlayNumber()) : 0;
    LocalStatsLogging::log(LocalStatsLogging::EVENT_ACTIVITY_CHOSEN, params);
}

void GameRootScene::navigateTo(const std::string& requested)
{
    // The view may go while the key is followed (a rebuilt hub); keep it for the snapshot step.
    auto view = _gameRootSceneView;
    if (view)
        view->disableTimeoutManager();
    std::string key = requested;
    if (hasText(key, "kobble")) {
        if (playerModel)
            playerModel->setCurrentMode(ModeDefinitions::FREE_PLAY);
    } else if (hasText(key, "pibbet")) {
        if (playerModel && playerModel->currentMode() != ModeDefinitions::DIRECTED_PLAY)
            playerModel->resetCurrentNumber();
        RemoteAnalyticsLogger2::log("directplay", "launch", "launch");
        if (playerModel)
            playerModel->setCurrentMode(ModeDefinitions::DIRECTED_PLAY);
        initDirectedPlay(false);
        if (!directedPlayArtUsable())
            return;
        // The first entry of the run goes through the intro; every later one straight to the games.
        if (_directedPlayIntroPlayed)
            key = "directed_play_start";
        else
            _directedPlayIntroPlayed = true;
    } else if (hasText(key, "directed_play_start")) {
        initDirectedPlay(false);
        if (!directedPlayArtUsable())
            return;
    }
    if ((hasText(key, "pibbet") || hasText(key, "directed_play_start")) && !directedPlayArtUsable())
        return; else if (hasText(key, "colour_1") || hasText(key, "colour_2")) {
        logActivityChosen(LocalStatsLogging::ACTIVITY_COLOURING);
    } else if (hasText(key, "video_1") || hasText(key, "video_2")) {
        logActivityChosen(LocalStatsLogging::ACTIVITY_VIDEO);
    }
    KobbleScene::navigateTo(key);
    if (view)
        view->updateBitmapView();
}

bool GameRootScene::directedPlayArtUsable() const
{
    // A round whose creatures' sheets were reported unusable would show an empty belt: it is not
    // entered (the report said why).
    return !playerModel || DirectedPlaySheets::narrativeUsable(playerModel->currentDirectedPlayNarrative());
}

void GameRootScene::onSceneStateChanged(std::shared_ptr<hive::IScene> scene, unsigned state)
{
    KobbleScene::onSceneStateChanged(scene, state);
    if (!_isEnabled || state != hive::SceneStates::STATE_PREPARED || !_gameRootSceneView)
        return;
    if (!std::dynamic_pointer_cast<KobbleScene>(scene))
        return;
    auto view = _gameRootSceneView;
    auto& ui = view->uiManager();
    if (!ui)
        return;
    auto panel = ui->dropDownPanel();
    auto wheel = ui->activitySelectorWheel();
    view->enableVideoTimeouts();
    const std::string& id = scene->sceneID();
    using S = SceneDefinitions;
    if (id == S::NUMBER_SELECT_SCENE) {
        panel->mode(DropDownPanel::MODE_OVERLAY);
        wheel->visible(false);
    } else if (id == S::TRACE_SCENE || id == S::ONE_TO_ONE_GAME_SCENE || id == S::PARENTS_SCENE) {
        panel->mode(DropDownPanel::MODE_DROP_DOWN);
        wheel->visible(false);
    } else if (id == S::DIRECTED_PLAY_INTRO_SCENE) {
        panel->mode(DropDownPanel::MODE_HIDDEN);
        wheel->visible(false);
        view->disableVideoTimeouts();
    } else if (id == S::APP_STORE_SCENE) {
        panel->mode(DropDownPanel::MODE_HIDDEN);
        wheel->visible(false);
    } else if (id == S::FREEPLAY_VIDEO_SCENE) {
        wheel->reset();
        wheel->visible(true);
        view->disableVideoTimeouts();
    } else if (id == S::DIRECTED_PLAY_PAYOFF_SCENE) {
        onPayoffPrepared();
    }
}

void GameRootScene::onPayoffPrepared()
{
    auto view = _gameRootSceneView;
    auto panel = view->uiManager()->numberDropDownPanel();
    panel->mode(DropDownPanel::MODE_HIDDEN);
    // Saved before the next round is drawn, so the saved sets still hold its number.
    if (config)
        config->saveProgress();
    initDirectedPlay(true);
    view->disableVideoTimeouts();
    // The whole panel, not only its toggle: the last game switched it all off at its right answer.
    panel->enable();
    if (auto& toggle = panel->dropDownButton())
        toggle->enable();
}

int GameRootScene::getRandomNumber(int min, int max)
{
    return min + static_cast<int>(std::floor(platform::random() * static_cast<double>(max - min)));
}

std::string GameRootScene::getRandomDirectedPlayNarrative()
{
    const auto& all = DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES;
    return all[static_cast<std::size_t>(getRandomNumber(0, static_cast<int>(all.size())))];
}

int GameRootScene::getDirectedPlayTargetVal(int n)
{
    if (n >= 1 && n <= 15)
        return getRandomNumber(1, 5);
    if (n >= 16 && n <= 19)
        return getRandomNumber(1, 20 - n);
    return 0;
}

void GameRootScene::initDirectedPlay(bool successIncrement)
{
    if (!playerModel)
        return;
    playerModel->initCurrentDirectedPlayNumber(successIncrement);
    const int n = static_cast<int>(playerModel->currentDirectedPlayNumber());

    const std::string previous = playerModel->currentDirectedPlayNarrative();
    std::string narrative = getRandomDirectedPlayNarrative();
    while (!previous.empty() && narrative == previous)
        narrative = getRandomDirectedPlayNarrative();
    playerModel->setCurrentDirectedPlayNarrative(narrative);

    int t = getDirectedPlayTargetVal(n);
    while (t == n)
        t = getDirectedPlayTargetVal(n);
    const int targetTotal = n + t;
    playerModel->setCurrentDirectedPlayTargetTotal(static_cast<unsigned>(targetTotal));
    playerModel->setCurrentDirectedPlayStartValue(static_cast<unsigned>(targetTotal - n));
}

} // namespace app
