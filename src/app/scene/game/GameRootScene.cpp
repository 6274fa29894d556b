/*
 * Runs the hub scene: follows navigation keys to child scenes and sets the number panel, the
 * activity wheel and the video timeouts to suit the child that comes up. A key enters through
 * navigateTo(), which updates playerModel, draws a directed play round where the key calls for one
 * and passes the key to the base class. When a child scene is prepared, onSceneStateChanged()
 * arranges the view for it. A won round is settled in onPayoffPrepared(), which saves progress and
 * draws the next one.
 */
#include "app/scene/game/GameRootScene.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/ModeDefinitions.h"
#include "app/definitions/SceneDefinitions.h"
#include "app/loading/DirectedPlaySheets.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/model/DirectedPlayRoundDraw.h"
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

#include <utility>

namespace app {

namespace {

// What each family of navigation keys means to the hub. A key belongs to the first family whose
// word it contains, so a wheel item may carry one of these words only when it leads there.
enum class KeyFamily { FreePlay, Pibbet, DirectedPlayStart, Colouring, Video, Other };

// The words are tried from top to bottom and match anywhere in a key, so "video_12" would count as
// Video because it contains "video_1". A new word must not be part of a key that belongs to
// another family.
constexpr std::pair<const char*, KeyFamily> KEY_FAMILIES[] = {
    {"kobble", KeyFamily::FreePlay},
    {"pibbet", KeyFamily::Pibbet},
    {"directed_play_start", KeyFamily::DirectedPlayStart},
    {"colour_1", KeyFamily::Colouring},
    {"colour_2", KeyFamily::Colouring},
    {"video_1", KeyFamily::Video},
    {"video_2", KeyFamily::Video},
};

KeyFamily familyOf(const std::string& key)
{
    for (const auto& [word, family] : KEY_FAMILIES)
        if (key.find(word) != std::string::npos)
            return family;
    return KeyFamily::Other;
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
    // Without a library to look in, each sound is taken to exist, so no vocal is ruled out for
    // lack of its sound.
    const auto soundExists = library ? VoxConfigFile::librarySounds(*library)
                                     : VoxConfigFile::SoundExists([](const std::string&) { return true; });
    vocalData = VoxConfigFile::load(EmbeddedAsset{"VocalsXML", VOCALS_FILE}.file().string(), soundExists);
}

void GameRootScene::initSceneManager()
{
    _sceneManager = std::make_shared<KobbleSceneManager>(config);
    // The child scenes are shown in sceneContainer, the same container that factorySceneView()
    // gives the view to draw into its snapshot.
    _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
}

void GameRootScene::initTransitions()
{
    if (config && assets)
        KobbleSceneTransitionFactory::createTransitions(config->rootSceneNode(), transitionContainer, *assets,
                                                        transitionTable);
}

// videoData and vocalData are handed over here, so both must be set before the view is made.
std::shared_ptr<hive::ISceneView> GameRootScene::factorySceneView()
{
    return KobbleSceneView::create<GameRootSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, videoData,
        vocalData);
}

void GameRootScene::build()
{
    KobbleScene::build();
    // The base build comes first because sceneView is read here. A view of another type gives
    // null, and the hub then does without the panel and wheel handling.
    _gameRootSceneView = std::dynamic_pointer_cast<GameRootSceneView>(sceneView);
    if (_gameRootSceneView && _gameRootSceneView->uiManager())
        _gameRootSceneView->uiManager()->numberChanged.add(this, &GameRootScene::onNumberChanged);
}

void GameRootScene::activate()
{
    KobbleScene::activate();
    auto current = _sceneManager ? _sceneManager->currentScene() : nullptr;
    // onSceneStateChanged() ignores scenes prepared while the hub is not enabled, so a number
    // select scene that is already current gets its overlay panel and hidden wheel here.
    if (current && current->sceneID() == SceneDefinitions::NUMBER_SELECT_SCENE && _gameRootSceneView) {
        auto& ui = _gameRootSceneView->uiManager();
        ui->dropDownPanel()->mode(DropDownPanel::MODE_OVERLAY);
        ui->activitySelectorWheel()->visible(false);
        _gameRootSceneView->enableVideoTimeouts();
    }
    LocalStatsLogging::log(StatsRecord::now(StatsEvent::GameStart));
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

// The mode is set here because "free_play_start" contains none of the words in KEY_FAMILIES:
// navigateTo() treats it as Other and leaves the mode alone. The number passed in is not used.
void GameRootScene::onNumberChanged(unsigned)
{
    if (playerModel)
        playerModel->setCurrentMode(ModeDefinitions::FREE_PLAY);
    navigateTo("free_play_start");
}

void GameRootScene::logActivityChosen(StatsActivity activity)
{
    // Without a player model the choice is logged with number 0.
    const int number = playerModel ? static_cast<int>(playerModel->currentFreePlayNumber()) : 0;
    LocalStatsLogging::log(StatsRecord::now(StatsEvent::ActivityChosen, activity, number));
}

void GameRootScene::navigateTo(const std::string& requested)
{
    // The view may go while the key is followed (a rebuilt hub); keep it for the snapshot step.
    auto view = _gameRootSceneView;
    if (view)
        view->disableTimeoutManager();
    // A copy, since a directed play key may be replaced before it is passed on.
    std::string key = requested;
    switch (familyOf(key)) {
    case KeyFamily::FreePlay:
        if (playerModel)
            playerModel->setCurrentMode(ModeDefinitions::FREE_PLAY);
        break;
    case KeyFamily::Pibbet:
        // The mode is tested before it is set below: the number is reset only on coming from
        // another mode, not when a directed play run goes on.
        if (playerModel && playerModel->currentMode() != ModeDefinitions::DIRECTED_PLAY)
            playerModel->resetCurrentNumber();
        RemoteAnalyticsLogger2::log("directplay", "launch", "launch");
        if (playerModel)
            playerModel->setCurrentMode(ModeDefinitions::DIRECTED_PLAY);
        initDirectedPlay(false);
        // The check reads the current narrative, so it follows the draw. It also precedes the
        // intro flag, so a refused entry does not use up the intro. The first accepted "pibbet"
        // key is passed on as it is; the next becomes "directed_play_start", which goes straight
        // to the base class without a second draw.
        if (!directedPlayArtUsable())
            return;
        // The first entry of the run goes through the intro; every later one straight to the games.
        if (_directedPlayIntroPlayed)
            key = "directed_play_start";
        else
            _directedPlayIntroPlayed = true;
        break;
    case KeyFamily::DirectedPlayStart:
        initDirectedPlay(false);
        if (!directedPlayArtUsable())
            return;
        break;
    case KeyFamily::Colouring:
        logActivityChosen(StatsActivity::Colouring);
        break;
    case KeyFamily::Video:
        logActivityChosen(StatsActivity::Video);
        break;
    case KeyFamily::Other:
        break;
    }
    KobbleScene::navigateTo(key);
    // Done after the base class has followed the key, so that a snapshot on show is redrawn from
    // what the hub holds now.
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
    // Only a prepared scene changes the layout; the base class has already been told of each
    // state.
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
    // Timeouts are switched on for each scene that gets this far, and the intro, video and payoff
    // branches switch them off again. A scene not named below keeps the panel and wheel as they
    // were, but with timeouts on.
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
        // The wheel is reset while it may still be hidden, then shown. The panel keeps the mode
        // the previous scene gave it.
        wheel->reset();
        wheel->visible(true);
        view->disableVideoTimeouts();
    } else if (id == S::DIRECTED_PLAY_PAYOFF_SCENE) {
        onPayoffPrepared();
    }
}

// Relies on onSceneStateChanged() having checked the view and its UI manager; neither is checked
// again here.
void GameRootScene::onPayoffPrepared()
{
    auto view = _gameRootSceneView;
    auto panel = view->uiManager()->numberDropDownPanel();
    panel->mode(DropDownPanel::MODE_HIDDEN);
    // The round is won: its number leaves the saved sets. Saved before the next round is drawn,
    // so the saved sets still hold that one's number.
    if (playerModel)
        playerModel->directedPlayRoundCompleted();
    if (config)
        config->saveProgress();
    // This is the one draw that counts as a success. The draws in navigateTo() pass false, as
    // entering a game wins nothing.
    initDirectedPlay(true);
    view->disableVideoTimeouts();
    // The whole panel, not only its toggle: the last game switched it all off at its right answer.
    panel->enable();
    if (auto& toggle = panel->dropDownButton())
        toggle->enable();
}

int GameRootScene::getRandomNumber(int min, int max)
{
    return DirectedPlayRoundDraw::randomNumber(min, max);
}

std::string GameRootScene::getRandomDirectedPlayNarrative()
{
    return DirectedPlayRoundDraw::randomNarrative();
}

int GameRootScene::getDirectedPlayTargetVal(int n)
{
    return DirectedPlayRoundDraw::addendFor(n);
}

void GameRootScene::initDirectedPlay(bool successIncrement)
{
    // Without a player model there is nowhere to keep a round, so none is drawn;
    // directedPlayArtUsable() then answers true and navigation goes on.
    if (playerModel)
        DirectedPlayRoundDraw::draw(*playerModel, successIncrement);
}

} // namespace app
