/*
 * Starts, suspends and shuts down the application. construct() reads the device details, picks a
 * full-screen helper and waits for the ADDED event; stageInit() then lays out the scaled base
 * container, and init() registers the scenes, loads the configuration and activates the root scene
 * before tracking starts. The activate and deactivate handlers pair up through flags, so a resume
 * undoes just what the suspend did. The back key and the system's exit event both end in exit(),
 * while destroy() releases the objects. Device facts and the scale are static and outlive an
 * instance until resetStatics().
 */
#include "app/ZimzamGenericAndroid.h"

#include "app/data/LocalStatsLogging.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/model/Config.h"
#include "app/scene/appstore/AppStoreScene.h"
#include "app/scene/colouring/ColouringScene.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/scene/core/SceneConfigValidator.h"
#include "app/scene/game/GameRootScene.h"
#include "app/scene/game/directed_play/DirectedPlayPayoffScene.h"
#include "app/scene/game/directed_play/addition/AdditionGameScene.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameScene.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameScene.h"
#include "app/scene/game/freeplay/FreePlayGameScene.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameScene.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameScene.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameScene.h"
#include "app/scene/game/freeplay/number_trace/TraceScene.h"
#include "app/scene/parents/ParentsScene.h"
#include "app/scene/privacy/PrivacyPolicyScene.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/video/cutscene/KobbleCutsceneVideoScene.h"
#include "app/scene/video/freeplay/FreeplayVideoScene.h"
#include "app/utils/AndroidExtensions.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/DefaultFullScreenHelper.h"
#include "app/utils/ImmersiveFullScreenHelper.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "app/utils/logging/RemoteAnalyticsLogging.h"
#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/application/NativeApplication.h"
#include "platform/video/VideoStream.h"
#include "platform/core/Debug.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/StageOrientationEvent.h"
#include "platform/time/Timer.h"
#include "utils/LocalDateTime.h"
#include "utils/RuntimeValues.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace app {

namespace {

using platform::NativeApplication;
using platform::StageOrientationEvent;

// The model has to match a listed name exactly. A device that reports no manufacturer or no model
// is not taken for an Amazon one.
bool isAmazon(const DeviceInfo& info, std::initializer_list<const char*> models)
{
    if (info.MANUFACTURER != "Amazon" || !info.MODEL)
        return false;
    for (const char* model : models)
        if (*info.MODEL == model)
            return true;
    return false;
}

std::string fieldText(const std::optional<std::string>& field)
{
    return field ? *field : "undefined";
}

} // namespace

// These values belong to the process and not to an instance, so a second start in the same process
// would otherwise see the device and scale of the first.
void ZimzamGenericAndroid::resetStatics()
{
    scaleFactor = 1;
    deviceInfo.reset();
    isKindleFirePhone = false;
    isKindleFire2ndGen = false;
    isKindleNeedsRotationHack = false;
    _instance.reset();
    DocumentStatics::document.reset();
}

ZimzamGenericAndroid::ZimzamGenericAndroid(LoaderInfo loaderInfo) : rootLoaderInfo(std::move(loaderInfo)) {}

ZimzamGenericAndroid::~ZimzamGenericAndroid() = default;

platform::Stage& ZimzamGenericAndroid::theStage() const
{
    if (!rootLoaderInfo.stage)
        throw std::logic_error("the document class was made without a stage");
    return *rootLoaderInfo.stage;
}

// Kept apart from the constructor because sharedAs() needs an object already owned by a
// shared_ptr. The device details are read first, since the full-screen helper and the run context
// are chosen from them.
void ZimzamGenericAndroid::construct()
{
    initDeviceInfo();
    deviceHacks();
    initFullScreenMode();
    runContext = deviceInfo ? RUN_CONTEXT_DEVICE : RUN_CONTEXT_DESKTOP;
    platform::trace("Run context:" + std::to_string(runContext));
    // _instance is a weak reference, so an earlier instance that has been released does not count
    // as a second one.
    if (!_instance.expired())
        throw std::runtime_error(SECOND_INSTANCE_ERROR);
    _instance = sharedAs<ZimzamGenericAndroid>();
    DocumentStatics::document = _instance;
    // The rest of the setup waits until this object has been added to a parent.
    addEventListener(platform::Event::ADDED, this, &ZimzamGenericAndroid::stageInit);
}

// A failure to ask or to parse is no error for the caller: deviceInfo ends up empty, which
// construct() takes as a desktop run.
void ZimzamGenericAndroid::initDeviceInfo()
{
    try {
        auto text = AndroidExtensions::getInstance()->getDeviceInfo();
        if (!text)
            throw std::runtime_error("the device answered without text");
        DeviceInfo info = DeviceInfo::fromString(*text);
        platform::trace("device info :-");
        platform::trace("MANUFACTURER:" + fieldText(info.MANUFACTURER));
        platform::trace("MODEL:" + fieldText(info.MODEL));
        platform::trace("BRAND:" + fieldText(info.BRAND));
        platform::trace("DEVICE:" + fieldText(info.DEVICE));
        platform::trace("PRODUCT:" + fieldText(info.PRODUCT));
        platform::trace("SDK_INT:" + fieldText(info.SDK_INT));
        isKindleFirePhone = isAmazon(info, {"SD4930UR"});
        isKindleFire2ndGen = isAmazon(info, {"KFOT"});
        // Moved from last, because the log lines and the model checks above still read info.
        deviceInfo = std::move(info);
    } catch (const std::exception&) {
        platform::trace("failed to get deviceInfo");
        deviceInfo.reset();
    }
    isKindleNeedsRotationHack = false;
    // KFOT is in this list and is also the second-generation model above, so that tablet gets both
    // the orientation timer and the swapped directions in checkOrientation().
    if (deviceInfo && isAmazon(*deviceInfo, {"KFJWA", "KFJWI", "KFOT", "KFTT"})) {
        isKindleNeedsRotationHack = true;
        platform::trace("device needs rotation fix.");
    }
}

// Level 20 and up gets the immersive helper; level 19, or no device details at all, gets the
// default one.
void ZimzamGenericAndroid::initFullScreenMode()
{
    // A level that is no number compares false, so it gets the default helper.
    if (deviceInfo && deviceInfo->sdkLevel() > 19)
        fullScreenHelper = std::make_unique<ImmersiveFullScreenHelper>(theStage());
    else
        fullScreenHelper = std::make_unique<DefaultFullScreenHelper>(theStage());
}

void ZimzamGenericAndroid::stageInit(platform::Event& e)
{
    // An ADDED event whose target is another object, such as a descendant, must not start the
    // setup.
    if (e.target() != this)
        return;
    // Removed before baseContainer is added below, so the setup runs once.
    removeEventListener(platform::Event::ADDED, this, &ZimzamGenericAndroid::stageInit);
    auto& stage = theStage();
    StageHelper::initialise(stage);
    StageHelper::defaultQuality();
    stage.setScaleMode("noScale");
    stage.setAlign("TL");
    if (stage.autoOrients()) {
        stage.addEventListener(StageOrientationEvent::ORIENTATION_CHANGING, this,
                               &ZimzamGenericAndroid::handleOrientationChanging);
        // Remembered so that exit() removes this listener just when it was added.
        _listeningForOrientation = true;
    }
    stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &ZimzamGenericAndroid::handleKeyDown);
    stage.addEventListener(platform::Event::RESIZE, this, &ZimzamGenericAndroid::onStageResize);
    baseContainer = std::make_shared<platform::Sprite>();
    baseContainer->setName("baseContainer");
    addChild(baseContainer);
    // Needs baseContainer, and comes before the positioning helper because it works out the
    // scaleFactor passed there.
    resize();
    // Once: edge alignments are made in design units at build time and do not follow resizes.
    ScreenPositioningHelper::init(WIDTH, HEIGHT, fullScreenHelper->get_stageW(), fullScreenHelper->get_stageH(),
                                  scaleFactor);
    postStageInit();
}

// Fits the design to the screen by height and centres it. For a design of 1280 by 800 on a 1920 by
// 1080 screen the scale is 1.35, x is 960 - 864 = 96 and y is 0. On a screen narrower than the
// scaled design x turns negative and both sides are cut off equally.
void ZimzamGenericAndroid::resize()
{
    double w = fullScreenHelper->get_stageW();
    double h = fullScreenHelper->get_stageH();
    double scale = 1 / (HEIGHT / h);
    if (std::isnan(scale))
        scale = 1;
    // A height of 0 would scale the whole design to nothing; such a screen is not being looked at.
    if (!std::isfinite(h) || h <= 0)
        return;
    scaleFactor = scale;
    baseContainer->setScaleX(scaleFactor);
    baseContainer->setScaleY(scaleFactor);
    baseContainer->setX(w / 2 - WIDTH / 2 * scaleFactor);
    baseContainer->setY(h / 2 - HEIGHT / 2 * scaleFactor);
}

void ZimzamGenericAndroid::postStageInit()
{
    if (isKindleNeedsRotationHack)
        startOrientationFix();
    init();
}

// Polls the device's orientation at a fixed interval on the models flagged in initDeviceInfo(),
// and turns the stage from checkOrientation().
void ZimzamGenericAndroid::startOrientationFix()
{
    _orientationTimer = platform::Timer::create(ORIENTATION_FIX_MS);
    _orientationTimer->addEventListener(platform::TimerEvent::TIMER, this, &ZimzamGenericAndroid::checkOrientation);
    _orientationTimer->start();
}

void ZimzamGenericAndroid::checkOrientation(platform::Event&)
{
    auto& stage = theStage();
    const std::string& held = stage.deviceOrientation();
    // The stage is turned on a change alone, not again at each tick while the device is held
    // still.
    if (_lastDeviceOrientation == held)
        return;
    // Some tablets report left and right the other way round.
    const char* forLeft =
        isKindleFire2ndGen ? StageOrientationEvent::ROTATED_RIGHT : StageOrientationEvent::ROTATED_LEFT;
    const char* forRight =
        isKindleFire2ndGen ? StageOrientationEvent::ROTATED_LEFT : StageOrientationEvent::ROTATED_RIGHT;
    if (held == StageOrientationEvent::ROTATED_LEFT)
        stage.setOrientation(forLeft);
    else if (held == StageOrientationEvent::ROTATED_RIGHT)
        stage.setOrientation(forRight);
    // Other orientations are remembered too, though they do not turn the stage. Going from left to
    // upright and back to left therefore sets the orientation again.
    _lastDeviceOrientation = held;
}

void ZimzamGenericAndroid::init()
{
    // A repeated call would add the application listeners and build the root scene a second time.
    if (_initialised)
        return;
    _initialised = true;
    auto& app = NativeApplication::instance();
    // Added before the root scene exists, which is why the activate and deactivate handlers check
    // rootScene for null.
    app.addEventListener(platform::Event::ACTIVATE, this, &ZimzamGenericAndroid::handleActivateApplication);
    app.addEventListener(platform::Event::DEACTIVATE, this, &ZimzamGenericAndroid::handleDeactivateApplication);
    app.addEventListener(platform::Event::EXITING, this, &ZimzamGenericAndroid::handleExitApplication);
    hive::MobileMovieClipButton::defaultEnabledLabel = "up";
    hive::MobileMovieClipButton::overLabel = "over";
    // The scene classes have to be registered before initRootScene() asks the factory to build
    // from the configuration.
    KobbleSceneFactory::activate({
        &RootScene::sceneClass(),
        &AppStoreScene::sceneClass(),
        &ParentsScene::sceneClass(),
        &PrivacyPolicyScene::sceneClass(),
        &GameRootScene::sceneClass(),
        &FreeplayVideoScene::sceneClass(),
        &KobbleCutsceneVideoScene::sceneClass(),
        &TraceScene::sceneClass(),
        &ColouringScene::sceneClass(),
        &FreePlayGameScene::sceneClass(),
        &HiddenNumberGameScene::sceneClass(),
        &CollectItemsGameScene::sceneClass(),
        &JigsawGameScene::sceneClass(),
        &OneToOneGameScene::sceneClass(),
        &AdditionGameScene::sceneClass(),
        &SubtractionGameScene::sceneClass(),
        &DirectedPlayPayoffScene::sceneClass(),
    });
    // Files that scenes read by name (the voice-over files, the built-in privacy page, the sheets),
    // for either edition's model.
    EmbeddedAsset::setAssetsDir(rootLoaderInfo.assetsDir);
    // Videos the configuration names by relative path are among the built assets too.
    platform::VideoStream::setAssetsDir(rootLoaderInfo.assetsDir.string());
    // Has to come before initRootScene(), which reads the root scene's node from config and passes
    // config on to the scenes.
    initConfig();
    LocalStatsLogging::init();
    // The logger starts after the title's activation: the panel's showing then is no back-button
    // press, and its event goes unsent, so "applaunch" is the run's first.
    initRootScene();
    initTracking();
}

std::shared_ptr<pugi::xml_document> ZimzamGenericAndroid::factoryConfigData()
{
    auto path = rootLoaderInfo.assetsDir / CONFIG_FILE;
    auto doc = std::make_shared<pugi::xml_document>();
    auto parsed = doc->load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8);
    // A file that is absent or malformed ends the start with an exception that gives the file
    // name, the parser's reason and the offset.
    if (!parsed)
        throw std::runtime_error(std::string(CONFIG_FILE) + ": " + parsed.description() + " at offset " +
                                 std::to_string(parsed.offset));
    return doc;
}

void ZimzamGenericAndroid::initConfig()
{
    config = std::make_shared<Config>(factoryConfigData(), rootLoaderInfo.applicationDomain);
    config->setIsRetina(true);
}

void ZimzamGenericAndroid::initRootScene()
{
    // Configuration faults are found now, naming the file, rather than when a child presses a button.
    if (rootLoaderInfo.applicationDomain)
        SceneConfigValidator::validate(config->rootSceneNode(), CONFIG_FILE, *rootLoaderInfo.applicationDomain);
    rootScene = std::dynamic_pointer_cast<RootScene>(KobbleSceneFactory::fromXML(config->rootSceneNode(), config));
    // The cast gives null both for no scene and for a scene of another class, so either case stops
    // here instead of failing at prepare().
    if (!rootScene)
        throw std::runtime_error(std::string(CONFIG_FILE) + ": the scene \"root\" is not a RootScene");
    // The scene is prepared before its view is put on display, and activated once the view is in
    // place. onWillActivateRootScene() runs between the two, when the scene is built but not yet
    // active.
    rootScene->prepare();
    baseContainer->addChild(rootScene->view());
    onWillActivateRootScene();
    rootScene->activate();
    if (!releaseBuild) {
        debugHelper = std::make_shared<DebugHelper>();
        // Added after the root scene's view, so it is drawn on top of it.
        baseContainer->addChild(debugHelper);
    }
}

void ZimzamGenericAndroid::initTracking()
{
    RemoteAnalyticsLogging::init();
    RemoteAnalyticsLogging::log("launch");
    RemoteAnalyticsLogger2::init();
    RemoteAnalyticsLogger2::log("launch", "launch", "applaunch");
}

void ZimzamGenericAndroid::handleOrientationChanging(StageOrientationEvent& e)
{
    // Cancelling the change keeps the stage out of these two orientations; a change to any other
    // goes through.
    if (e.afterOrientation() == StageOrientationEvent::DEFAULT ||
        e.afterOrientation() == StageOrientationEvent::UPSIDE_DOWN)
        e.preventDefault();
}

void ZimzamGenericAndroid::handleKeyDown(platform::KeyboardEvent& e)
{
    if (e.keyCode() != BACK_KEY)
        return;
    // Suppresses the platform's own handling of the back key, so the application leaves by exit()
    // with its clean-up.
    e.preventDefault();
    NativeApplication::instance().setSystemIdleMode(NativeApplication::IDLE_NORMAL);
    exit();
}

void ZimzamGenericAndroid::handleActivateApplication(platform::Event&)
{
    // A repeated ACTIVATE without a DEACTIVATE between would log a second game start. The flag is
    // cleared when the application is suspended.
    if (activated)
        return;
    activated = true;
    DebugHelper::log("Activating application");
    NativeApplication::instance().setSystemIdleMode(NativeApplication::IDLE_KEEP_AWAKE);
    // When a game is already under way, coming back is logged as a new GameStart with its own
    // time.
    if (LocalStatsLogging::gameStarted()) {
        statsParams = StatsRecord::now(StatsEvent::GameStart);
        date = statsParams->timeStamp;
        LocalStatsLogging::log(*statsParams);
    }
    // Unmutes just what the suspend muted, so sound that was already off before it stays off.
    if (didMuteOnSuspend) {
        hive::SoundManager::unmute();
        didMuteOnSuspend = false;
    }
    // Channels that were never paused are left alone: resuming them would restart the title music.
    if (didPauseOnSuspend) {
        hive::SoundManager::resumeAllChannels();
        didPauseOnSuspend = false;
    }
    if (rootScene)
        rootScene->enable();
}

void ZimzamGenericAndroid::handleDeactivateApplication(platform::Event&)
{
    DebugHelper::log("Deactivating application");
    activated = false;
    NativeApplication::instance().setSystemIdleMode(NativeApplication::IDLE_NORMAL);
    // A second DEACTIVATE finds the sound muted and leaves didMuteOnSuspend set, so the next
    // activation still unmutes.
    if (!hive::SoundManager::isMuted()) {
        hive::SoundManager::mute();
        didMuteOnSuspend = true;
    }
    hive::SoundManager::pauseAllChannels();
    // Tells the next activation that there are paused channels to resume.
    didPauseOnSuspend = true;
    if (rootScene)
        rootScene->disable();
}

void ZimzamGenericAndroid::handleExitApplication(platform::Event&)
{
    DebugHelper::log("handleExitApplication");
    NativeApplication::instance().setSystemIdleMode(NativeApplication::IDLE_NORMAL);
    exit();
}

void ZimzamGenericAndroid::exit()
{
    // The application listeners go first, so that closing down does not come back into these
    // handlers, above all handleExitApplication(), which would call exit() again.
    auto& app = NativeApplication::instance();
    app.removeEventListener(platform::Event::ACTIVATE, this, &ZimzamGenericAndroid::handleActivateApplication);
    app.removeEventListener(platform::Event::DEACTIVATE, this, &ZimzamGenericAndroid::handleDeactivateApplication);
    app.removeEventListener(platform::Event::EXITING, this, &ZimzamGenericAndroid::handleExitApplication);
    auto& stage = theStage();
    if (_listeningForOrientation) {
        stage.removeEventListener(StageOrientationEvent::ORIENTATION_CHANGING, this,
                                  &ZimzamGenericAndroid::handleOrientationChanging);
        _listeningForOrientation = false;
    }
    stage.removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &ZimzamGenericAndroid::handleKeyDown);
    onGameOver();
}

void ZimzamGenericAndroid::onGameOver()
{
    hive::SoundManager::flush();
    DebugHelper::log("Goodbye");
    // The session's last end time and any queued counts are still on their way to the file.
    LocalStatsLogging::destroy();
    // Comes last, after the sound has been flushed and the statistics closed.
    NativeApplication::instance().exit();
}

void ZimzamGenericAndroid::logGameEnd()
{
    // The record is kept, and its time copied to date, so both agree with what is logged.
    statsParams = StatsRecord::now(StatsEvent::GameEnd);
    date = statsParams->timeStamp;
    LocalStatsLogging::log(*statsParams);
}

// Pointers are checked before use, so this also works on an instance that never reached init(),
// where there is no config, root scene or timer.
void ZimzamGenericAndroid::destroy()
{
    SpriteSheetClip::purgeFrameCache();
    if (debugHelper) {
        if (debugHelper->parent())
            debugHelper->parent()->removeChild(*debugHelper);
        debugHelper.reset();
    }
    if (_orientationTimer) {
        // Stopped before it is released, so that no later tick reaches checkOrientation().
        _orientationTimer->stop();
        _orientationTimer.reset();
    }
    // The model is told to wind up here, but the reference is held until the root scene, which was
    // built with it, has been destroyed.
    if (config)
        config->destroy();
    // This may be the second such call, since onGameOver() makes it as well.
    LocalStatsLogging::destroy();
    RemoteAnalyticsLogging::destroy();
    RemoteAnalyticsLogger2::destroy();
    if (rootScene) {
        // The view is taken off just when baseContainer is still its parent, as removeChild() is
        // meant for a container's own children.
        if (baseContainer && rootScene->view() && rootScene->view()->parent() == baseContainer.get())
            baseContainer->removeChild(*rootScene->view());
        // Deactivated before it is destroyed, in the reverse order of initRootScene().
        rootScene->deactivate();
        rootScene->destroy();
        rootScene.reset();
    }
    config.reset();
    statsParams.reset();
    date.clear();
}

} // namespace app
