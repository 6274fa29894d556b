/*
 * Joins the number panel, the host's voice and the snapshot of the child scene into one sequence.
 * init() builds the timer, the skin parts, the UI manager and the voice controller in that order,
 * then publishes the manager through Config. From then on the panel's signals drive the view: a
 * descent logs the back-button event, swaps the live content for a still picture and, at its end,
 * has the host speak; a retraction clears the highlights and, at its end, brings the live content
 * back. destroy() disconnects what the constructor and init() connected.
 */
#include "app/scene/game/GameRootSceneView.h"

#include "app/model/Config.h"
#include "app/scene/game/GameRootSceneVoxController.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/SkinParts.h"
#include "app/utils/TimeoutManager.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <stdexcept>

namespace app {

namespace {

std::shared_ptr<platform::DisplayObject> requirePart(const platform::DisplayObjectContainer& skin,
                                                     const std::string& name)
{
    return SkinParts::require(skin, name, "GameRootSceneView", "hub skin");
}

// A case-sensitive search anywhere in the text, so "colour" is found in "my_colour_2" but not in
// "Colour".
bool hasText(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

GameRootSceneView::GameRootSceneView(Args args, pugi::xml_node videoData_, Xml vocalData_)
    : KobbleSceneView(std::move(args)), videoData(videoData_), vocalData(std::move(vocalData_))
{
    // After the hub's own handler, which the scene connected when it was made.
    if (navigationSignal)
        navigationSignal->add(this, &GameRootSceneView::onNavigationKey);
}

GameRootSceneView::~GameRootSceneView() = default;

void GameRootSceneView::init()
{
    KobbleSceneView::init();
    videoTimeoutManager = std::make_shared<TimeoutManager>(PROMPT_DELAY_MS);
    videoTimeoutManager->addEventListener(TimeoutManager::EV_TIMER, this, &GameRootSceneView::onPromptTick);

    // The skin is dereferenced from here on, so a hub without one stops with a clear error.
    if (!sceneSkin)
        throw std::runtime_error("GameRootSceneView: the hub needs a skin");
    // A part can exist and still not be a container; the cast then gives null, which the check
    // below turns into an error.
    dropDownPanelSkin = std::dynamic_pointer_cast<platform::Sprite>(requirePart(*sceneSkin, "dropDownPanel"));
    _rasterableContent = std::dynamic_pointer_cast<platform::Sprite>(requirePart(*sceneSkin, "rasterableContent"));
    if (!dropDownPanelSkin || !_rasterableContent)
        throw std::runtime_error("GameRootSceneView: \"dropDownPanel\" and \"rasterableContent\" must be containers");
    rasterableContainer = _rasterableContent;
    // Unlike the two parts above, this one may be absent: a skin without it is accepted as it is.
    if (auto video = sceneSkin->getChildByName("videoContainer"); video && video->parent())
        video->parent()->removeChild(*video);

    auto wheelSkin = SkinParts::requireClip(*_rasterableContent, "activity_selector", "GameRootSceneView", "hub skin");
    using SPH = ScreenPositioningHelper;
    // Align first, then shift: the 4:3 offset is added to the x that the alignment left, so an
    // aligned x of 900 would become 974.
    SPH::alignToScreenEdge(wheelSkin, SPH::BOUNDS_RIGHT);
    if (SPH::closestAspect == SPH::ASPECT_4x3)
        wheelSkin->setX(wheelSkin->x() + WHEEL_OFFSET_4X3);

    _uiManager = std::make_shared<GameRootUIManager>(dropDownPanelSkin, wheelSkin, config, navigationSignal);
    // The panel enables its own buttons at the end of its init, so they are switched off again
    // here until the view's enable().
    _uiManager->disable();
    if (auto& panel = _uiManager->numberDropDownPanel()) {
        panel->onUnsummonComplete.add(this, &GameRootSceneView::onPanelUnsummonComplete);
        panel->onUnsummonBegin.add(this, &GameRootSceneView::onPanelUnsummonBegin);
        panel->onSummonBegin.add(this, &GameRootSceneView::onPanelSummonBegin);
        panel->onSummonComplete.add(this, &GameRootSceneView::onPanelSummonComplete);
    }

    // The controller looks the panel up through Config at each highlight, so it can be made before
    // the manager is published below.
    initVoxController();
    if (config)
        config->setGameRootUIManager(_uiManager);
}

void GameRootSceneView::initVoxController()
{
    // shared_from_this() needs a shared_ptr that already owns the view, which is why this runs
    // from init() and not from the constructor.
    auto self = std::dynamic_pointer_cast<hive::AbstractSceneView>(shared_from_this());
    sceneVoxController = std::make_shared<GameRootSceneVoxController>(assets, self, vocalData, config);
}

void GameRootSceneView::enable()
{
    KobbleSceneView::enable();
    if (_uiManager)
        _uiManager->enable();
    // Covers a hub that is enabled while the panel is already down: no new pause() need come then,
    // so the timer is started here. With the pause flag clear or the prompts turned off it stays
    // stopped.
    if (playVideoTimeouts && config && config->paused() && videoTimeoutManager) {
        videoTimeoutManager->start();
        _promptTimerRunning = true;
    }
}

void GameRootSceneView::disable()
{
    KobbleSceneView::disable();
    if (_uiManager)
        _uiManager->disable();
    // Stops the prompts even if the panel is still down; enable() starts them again if the pause
    // flag is still set.
    disableTimeoutManager();
}

void GameRootSceneView::activate()
{
    // Raised only around the base's activation, so that a pause() made from inside it returns
    // early.
    _activating = true;
    KobbleSceneView::activate();
    _activating = false;
}

void GameRootSceneView::pause()
{
    // Before its activation (a rebuilt view syncing the flag) the hub prompts nobody yet; the
    // activation's enable decides then.
    if (_activating || !_activated || !videoTimeoutManager)
        return;
    videoTimeoutManager->start();
    _promptTimerRunning = true;
}

void GameRootSceneView::unpause()
{
    disableTimeoutManager();
}

void GameRootSceneView::update()
{
    KobbleSceneView::update();
    if (_uiManager)
        _uiManager->update();
}

// Can be called at any time, also before init() or after destroy(): without a timer it only clears
// the flag.
void GameRootSceneView::disableTimeoutManager()
{
    if (videoTimeoutManager)
        videoTimeoutManager->stop();
    _promptTimerRunning = false;
}

bool GameRootSceneView::promptTimerRunning() const
{
    return _promptTimerRunning;
}

// Takes the view apart while the base's fields are still there: config and navigationSignal are
// read on the way, so the base's destroy comes last. The snapshot goes first, because ending it
// may need the live content, whose pointer is dropped further down.
void GameRootSceneView::destroy()
{
    bitmapViewOff();
    if (_uiManager) {
        // The four listeners go before the manager destroys the panel, so nothing the panel
        // announces while it is torn down can reach this view.
        if (auto& panel = _uiManager->numberDropDownPanel()) {
            panel->onUnsummonComplete.remove(this, &GameRootSceneView::onPanelUnsummonComplete);
            panel->onUnsummonBegin.remove(this, &GameRootSceneView::onPanelUnsummonBegin);
            panel->onSummonBegin.remove(this, &GameRootSceneView::onPanelSummonBegin);
            panel->onSummonComplete.remove(this, &GameRootSceneView::onPanelSummonComplete);
        }
        // No scene may reach a panel that is gone.
        if (config && config->gameRootUIManager() == _uiManager)
            config->setGameRootUIManager(nullptr);
        _uiManager->destroy();
        _uiManager.reset();
    }
    if (sceneVoxController) {
        sceneVoxController->destroy();
        sceneVoxController.reset();
    }
    if (navigationSignal)
        navigationSignal->remove(this, &GameRootSceneView::onNavigationKey);
    if (videoTimeoutManager) {
        videoTimeoutManager->removeEventListener(TimeoutManager::EV_TIMER, this, &GameRootSceneView::onPromptTick);
        videoTimeoutManager->stop();
        videoTimeoutManager->destroy();
        videoTimeoutManager.reset();
    }
    _promptTimerRunning = false;
    dropDownPanelSkin.reset();
    _rasterableContent.reset();
    vocalData.reset();
    KobbleSceneView::destroy();
}

void GameRootSceneView::addRasterisedView(std::shared_ptr<platform::Bitmap> bitmap)
{
    rasterisedContentView = std::move(bitmap);
    // Without a parent there is no position to take over, so the picture simply becomes a child of
    // the view itself.
    auto* parent = _rasterableContent ? _rasterableContent->parent() : nullptr;
    if (!parent) {
        addChild(rasterisedContentView);
    } else {
        // Directly beneath the live content it replaces, so the panel stays above it.
        parent->addChildAt(rasterisedContentView, parent->getChildIndex(*_rasterableContent));
    }
    // Its first pixel column is the left screen edge.
    rasterisedContentView->setX(snapshotSpan().left);
    // Hidden, not removed: the live content keeps its place in the display list and only has to be
    // made visible again afterwards.
    if (_rasterableContent)
        _rasterableContent->setVisible(false);
}

// The counterpart of addRasterisedView(). Calling it with no snapshot in place is an error and
// throws before anything is changed.
void GameRootSceneView::removeRasterisedView()
{
    if (!rasterisedContentView)
        throw std::runtime_error("no rasterisedContentView");
    if (_rasterableContent)
        _rasterableContent->setVisible(true);
    disposeSnapshot();
}

// The still picture stays until the slide is over, so the child scene is not live while the panel
// moves across it.
void GameRootSceneView::onPanelUnsummonComplete()
{
    bitmapViewOff();
}

void GameRootSceneView::onPanelUnsummonBegin()
{
    // Whatever the host was pointing at is gone from view.
    if (sceneVoxController)
        sceneVoxController->clearHighlights();
}

// The event is logged before the snapshot is made; its label takes the free-play number as it
// stands when the descent begins.
void GameRootSceneView::onPanelSummonBegin()
{
    sendBackButtonEvent();
    bitmapViewOn();
}

// Waits for the end of the descent, so the host speaks about buttons that are in view.
void GameRootSceneView::onPanelSummonComplete()
{
    if (sceneVoxController)
        sceneVoxController->playInteractionVox();
}

void GameRootSceneView::onPromptTick(platform::Event&)
{
    if (sceneVoxController)
        sceneVoxController->playTimeoutVox();
}

// Gives "0" when there is no config or no player model, so the callers can log without checks of
// their own.
std::string GameRootSceneView::freePlayNumberText() const
{
    auto model = config ? config->playerModel() : nullptr;
    return std::to_string(model ? model->currentFreePlayNumber() : 0u);
}

void GameRootSceneView::sendBackButtonEvent()
{
    // The token is optional: while none is set, a descent of the panel logs nothing.
    if (!config || !config->backButtonTrackingToken)
        return;
    const std::string& token = *config->backButtonTrackingToken;
    const std::string label = "backbutton_" + freePlayNumberText();
    // The first match wins, so the order matters: a token with both "video" and "game" in it is
    // logged as video. With number 7 the label is "backbutton_7". A token that matches none of the
    // four is not logged.
    if (hasText(token, "DirectedPlay"))
        RemoteAnalyticsLogger2::log("Pibbet", "utilityclick", label);
    else if (hasText(token, "colour"))
        RemoteAnalyticsLogger2::log("drawing", "utilityclick", label);
    else if (hasText(token, "video"))
        RemoteAnalyticsLogger2::log("video", "utilityclick", label);
    else if (hasText(token, "game"))
        RemoteAnalyticsLogger2::log("game", "utilityclick", label);
}

// Because the hub's handler is connected first, the number logged here is read after the hub has
// dealt with the key. Keys with neither word in them pass without a log entry.
void GameRootSceneView::onNavigationKey(std::string key)
{
    if (hasText(key, "game"))
        RemoteAnalyticsLogger2::log("numbers_gaming", "buttonclick", freePlayNumberText());
    else if (hasText(key, "colour"))
        RemoteAnalyticsLogger2::log("numbers_coloring", "buttonclick", freePlayNumberText());
}

} // namespace app
