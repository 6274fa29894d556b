/*
 * Runs one round of tracing from clip to result. init fetches the number's clip and its parts; the
 * canvas, brush and draw manager are made once the view reaches the stage. activate starts the
 * delay before the appear animation, and update drives the strokes and watches for that
 * animation's end. When the draw manager reports completion, a safety timer and the voice-over's
 * callback both lead to gameOver, which takes effect once. The state flags decide what pause,
 * unpause and enable may resume.
 */
#include "app/scene/game/freeplay/number_trace/TraceSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/SFXDefinitions.h"
#include "app/drawing/BitmapCachedBrushTool.h"
#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/game/freeplay/number_trace/TraceGameCanvas.h"
#include "app/scene/game/freeplay/number_trace/TraceGameDrawManager.h"
#include "app/scene/game/freeplay/number_trace/TraceSceneVoxController.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

using hive::SoundManager;

TraceSceneView::TraceSceneView(Args args, Xml vocals) : KobbleSceneView(std::move(args)), vocalData(std::move(vocals))
{
}

TraceSceneView::~TraceSceneView() = default;

void TraceSceneView::init()
{
    KobbleSceneView::init();
    if (config && config->playerModel())
        currentNumber = int(config->playerModel()->currentFreePlayNumber());
    // Number 7 asks for the clip TraceGame7; without a config or player model the number stays 0.
    const std::string clipName = TRACE_GAME_PREFIX + std::to_string(currentNumber);
    traceGame = assets ? assets->getMovieClip(clipName) : nullptr;
    if (!traceGame)
        throw std::runtime_error("Could not make the tracing clip " + clipName);
    if (sceneSkin) {
        // The clip takes the placeholder's depth: a placeholder at index 3 is removed and the clip
        // goes in at 3, so what lay above it stays above. Without a placeholder it goes on top.
        int index = sceneSkin->numChildren();
        if (auto placeholder = sceneSkin->getChildByName(GAME_CONTAINER)) {
            index = sceneSkin->getChildIndex(*placeholder);
            sceneSkin->removeChild(*placeholder);
        }
        sceneSkin->addChildAt(traceGame, index);
    }
    _traceAnimation = std::dynamic_pointer_cast<platform::MovieClip>(traceGame->getChildByName(TRACE_ANIMATION));
    _numberClip = std::dynamic_pointer_cast<platform::MovieClip>(traceGame->getChildByName(NUMBER_CLIP));
    canvasContainer =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(traceGame->getChildByName(CANVAS_CONTAINER));
    // A child that is absent or of another type gives null from the cast. Later steps use these
    // three without a test, so it has to stop here.
    if (!_traceAnimation || !_numberClip || !canvasContainer)
        throw std::runtime_error("The tracing clip " + clipName +
                                 " needs \"trace_animation\", \"canvas_container\" and \"number_clip\"");
    _traceAnimation->gotoAndStop(1);

    sceneVoxController =
        std::make_shared<TraceSceneVoxController>(assets, sharedAs<TraceSceneView>(), vocalData, config);
    registerEnableable(sceneVoxController);

    // Disconnecting first makes the setup run once, even if the view leaves the stage and returns.
    // The handler holds a bare this, so destroy also disconnects it.
    addedConnection = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        addedConnection.disconnect();
        setUpTracing();
    });
}

void TraceSceneView::setUpTracing()
{
    // Measured before the children go, since they give the container its extent; the result is in
    // the tracing clip's coordinates.
    const platform::Rectangle area = canvasContainer->getRect(*traceGame);
    canvasContainer->removeChildren();
    _numberClip->gotoAndStop(1);

    _canvas = TraceGameCanvas::create(area.width, area.height, CANVAS_FILL, SAMPLE_SCALE, _numberClip);
    canvasContainer->addChild(_canvas);

    auto tip = assets->getMovieClip(BRUSH_TIP);
    if (!tip)
        throw std::runtime_error(std::string("Could not make the brush tip ") + BRUSH_TIP);
    _drawingTool = BaseTool::create<BitmapCachedBrushTool>(nullptr, tip, toolColour, TOOL_STEP);

    auto stagePtr = stage() ? std::static_pointer_cast<platform::Stage>(stage()->shared_from_this()) : nullptr;
    _drawManager = std::make_shared<TraceGameDrawManager>(stagePtr, sharedAs<platform::InteractiveObject>());
    _drawManager->drawingComplete.add(this, &TraceSceneView::onDrawingComplete);
    _drawManager->setCanvas(_canvas);
    _drawManager->setTool(_drawingTool);
    // Registering a clip takes it off the display, so the walk goes down from the top index:
    // removing child 5 leaves 0 to 4 where they were, while an upward walk would skip the next
    // child. The topmost spot is thus registered first and wins an overlap.
    for (int i = traceGame->numChildren() - 1; i >= 0; --i) {
        auto child = traceGame->getChildAt(i);
        if (child->name().find(HOT_SPOT_MARK) != std::string::npos)
            _drawManager->registerHotSpot(child);
    }
    // Strokes wait for the view's enable, which activation brings; a view enabled and shown before
    // it reached the stage takes strokes at once.
    if (_activated && _isEnabled)
        _drawManager->enable();
    // If the scene was activated before the draw manager existed, the controller could not
    // subscribe then; this call makes up for it, and does nothing while the controller is not
    // active.
    if (sceneVoxController)
        sceneVoxController->followStrokes();
}

void TraceSceneView::activate()
{
    KobbleSceneView::activate();
    if (_drawManager && _isEnabled && !_drawingEnded)
        _drawManager->enable();
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_START, std::to_string(currentNumber));
    traceStartTime = platform::getTimer();
    stopTimer(traceAnimationTimeout, appearConnection);
    traceAnimationTimeout = oneShot(APPEAR_DELAY_MS, &TraceSceneView::onAppearTimeout, appearConnection);
}

void TraceSceneView::onAppearTimeout()
{
    stopTimer(traceAnimationTimeout, appearConnection);
    // Under the number panel nobody sees it: it starts when the panel has gone up.
    if (config && config->paused()) {
        _appearWaiting = true;
        return;
    }
    startAppearAnimation();
}

void TraceSceneView::startAppearAnimation()
{
    _appearWaiting = false;
    playAppearSound();
    _animationStarted = true;
    _traceAnimation->gotoAndStop(1);
    _traceAnimation->play();
}

void TraceSceneView::playAppearSound()
{
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_TRACE_NUMBER_APPEAR_LOOP, SoundManager::CHANNEL_SFX, 1, 0, 0,
                                     -1);
}

void TraceSceneView::cancelAppear()
{
    stopTimer(traceAnimationTimeout, appearConnection);
    _appearWaiting = false;
}

void TraceSceneView::update()
{
    KobbleSceneView::update();
    if (_drawManager)
        _drawManager->update();
    // The end is found by polling the frame. onDrawingComplete can run inside the draw manager's
    // update just above and jump to the last frame; this test then also ends the appear sound in
    // the same call.
    if (!_animationComplete && _traceAnimation && _traceAnimation->currentFrame() == _traceAnimation->totalFrames()) {
        SoundManager::stopSound(SFXDefinitions::SFX_TRACE_NUMBER_APPEAR_LOOP);
        _animationComplete = true;
        _traceAnimation->stop();
    }
}

void TraceSceneView::enable()
{
    KobbleSceneView::enable();
    // Once drawing has ended after completion, no later enable opens it again.
    if (_drawManager && !_drawingEnded)
        _drawManager->enable();
    if (sceneVoxController)
        sceneVoxController->enable();
}

void TraceSceneView::disable()
{
    KobbleSceneView::disable();
    if (_drawManager)
        _drawManager->disable();
    if (sceneVoxController)
        sceneVoxController->disable();
}

void TraceSceneView::pause()
{
    if (_animationStarted && !_animationComplete) {
        SoundManager::stopSound(SFXDefinitions::SFX_TRACE_NUMBER_APPEAR_LOOP);
        _traceAnimation->stop();
    }
    KobbleSceneView::pause();
}

void TraceSceneView::unpause()
{
    // Three cases: an animation cut short goes on from its frame, one held back by the panel
    // starts now, and otherwise nothing plays.
    if (_animationStarted && !_animationComplete) {
        playAppearSound();
        _traceAnimation->play();
    } else if (_appearWaiting && !_completed) {
        startAppearAnimation();
    }
    KobbleSceneView::unpause();
}

void TraceSceneView::onDrawingComplete()
{
    if (_completed)
        return;
    _completed = true;
    // The cast comes before the division, so a difference of 12500 is logged as 12.5 and not 12.
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_COMPLETE, std::to_string(currentNumber),
                                double(platform::getTimer() - traceStartTime) / 1000);
    _numberClip->gotoAndStop(COMPLETE_LABEL);
    if (!_animationComplete)
        _traceAnimation->gotoAndStop(_traceAnimation->totalFrames());
    cancelAppear();
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_TRACE_CORRECT, SoundManager::CHANNEL_SFX, 1, 0, 0, 0);
    endOfDrawingTimeout = oneShot(END_OF_DRAWING_MS, &TraceSceneView::endDrawing, endOfDrawingConnection);
    // The voice-over's callback and this timer both lead to gameOver; whichever comes first wins.
    gameOverSafetyTimeout = oneShot(GAME_OVER_SAFETY_MS, &TraceSceneView::gameOver, safetyConnection);
    // The voice-over may keep the callback after the view is gone, so it holds the view weakly and
    // then does nothing.
    std::weak_ptr<TraceSceneView> self = sharedAs<TraceSceneView>();
    onCompleteSignal.dispatch([self] {
        if (auto view = self.lock())
            view->gameOver();
    });
}

void TraceSceneView::endDrawing()
{
    stopTimer(endOfDrawingTimeout, endOfDrawingConnection);
    _drawingEnded = true;
    if (_drawManager)
        _drawManager->disable();
}

void TraceSceneView::gameOver()
{
    if (_gameOverDone)
        return;
    _gameOverDone = true;
    stopTimer(gameOverSafetyTimeout, safetyConnection);
    LocalStatsLogging::log(StatsRecord::now(StatsEvent::ActivityCompleted, STATS_ACTIVITY, currentNumber));
    // Dispatch comes last because listeners may change the scene; nothing after it touches the
    // view.
    if (auto signal = navigationSignal)
        signal->dispatch(TRACE_COMPLETE_KEY);
}

// Makes a timer that fires once and calls the given member on the view, held weakly so that a
// pending timer does not keep it alive. The listener goes into connection and the timer is
// returned; the caller keeps both for stopTimer.
std::shared_ptr<platform::Timer> TraceSceneView::oneShot(double ms, void (TraceSceneView::*then)(),
                                                         platform::Connection& connection)
{
    auto timer = platform::Timer::create(ms, 1);
    std::weak_ptr<TraceSceneView> self = sharedAs<TraceSceneView>();
    connection = timer->addEventListener(platform::TimerEvent::TIMER, [self, then](platform::Event&) {
        if (auto view = self.lock())
            ((*view).*then)();
    });
    timer->start();
    return timer;
}

// Takes the members by reference so that both are cleared. The listener goes first, so a stopped
// timer cannot call back; a null timer is accepted, which lets destroy call this whether or not
// one was started.
void TraceSceneView::stopTimer(std::shared_ptr<platform::Timer>& timer, platform::Connection& connection)
{
    connection.disconnect();
    if (timer)
        timer->stop();
    timer.reset();
}

void TraceSceneView::destroy()
{
    cancelAppear();
    stopTimer(endOfDrawingTimeout, endOfDrawingConnection);
    stopTimer(gameOverSafetyTimeout, safetyConnection);
    addedConnection.disconnect();
    if (_animationStarted && !_animationComplete)
        SoundManager::stopSound(SFXDefinitions::SFX_TRACE_NUMBER_APPEAR_LOOP);
    onCompleteSignal.removeAll();
    // The controller goes before the draw manager, because its destroy reaches the stroke signals
    // through drawManager() to unsubscribe.
    if (sceneVoxController) {
        sceneVoxController->destroy();
        sceneVoxController.reset();
    }
    if (_canvas) {
        if (auto* parent = _canvas->parent())
            parent->removeChild(*_canvas);
        _canvas->destroy();
        _canvas.reset();
    }
    if (_drawingTool) {
        _drawingTool->destroy();
        _drawingTool.reset();
    }
    if (_drawManager) {
        _drawManager->destroy();
        _drawManager.reset();
    }
    KobbleSceneView::destroy();
}

} // namespace app
