#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "platform/events/Connection.h"
#include "platform/signals/Signal.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Timer;
}

namespace app {

class BitmapCachedBrushTool;
class TraceGameCanvas;
class TraceGameDrawManager;
class TraceSceneVoxController;

// Tracing the chosen number: its tracing clip in place of "game_container", a stencilled canvas
// over the number, an orange brush and the stroke controller with the hot spots. 1250 ms after
// activation a short animation shows the number; once every hot spot is passed the number shows
// "complete", the host praises, and the activity logs its completion and goes on to the videos.
class TraceSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr std::uint32_t toolColour = 0xFF6C00;
    static constexpr int TOOL_STEP = 4;
    static constexpr double SAMPLE_SCALE = 0.75;
    static constexpr std::uint32_t CANVAS_FILL = 0x00FFFFFF;
    static constexpr double APPEAR_DELAY_MS = 1250;
    static constexpr double END_OF_DRAWING_MS = 500;
    // Longer than the completion lines: the game ends even when they never report their end.
    static constexpr double GAME_OVER_SAFETY_MS = 15000;
    static constexpr const char* GAME_CONTAINER = "game_container";
    static constexpr const char* TRACE_GAME_PREFIX = "TraceGame";
    static constexpr const char* TRACE_ANIMATION = "trace_animation";
    static constexpr const char* CANVAS_CONTAINER = "canvas_container";
    static constexpr const char* NUMBER_CLIP = "number_clip";
    static constexpr const char* COMPLETE_LABEL = "complete";
    static constexpr const char* HOT_SPOT_MARK = "zone";
    static constexpr const char* BRUSH_TIP = "TraceGameBrushTip";
    static constexpr const char* TRACE_COMPLETE_KEY = "trace_complete";
    static constexpr const char* ANALYTICS_CATEGORY = "numbers";
    static constexpr const char* ANALYTICS_START = "start_trace";
    static constexpr const char* ANALYTICS_COMPLETE = "complete_trace";
    static constexpr StatsActivity STATS_ACTIVITY = StatsActivity::Trace;

    using Xml = std::shared_ptr<const pugi::xml_document>;

    TraceSceneView(Args args, Xml vocalData);
    ~TraceSceneView() override;

    void activate() override;
    void update() override;
    void enable() override;
    void disable() override;
    void pause() override;
    void unpause() override;
    void destroy() override;

    const std::shared_ptr<TraceGameDrawManager>& drawManager() const { return _drawManager; }
    const std::shared_ptr<TraceGameCanvas>& canvas() const { return _canvas; }
    const std::shared_ptr<BitmapCachedBrushTool>& drawingTool() const { return _drawingTool; }
    const std::shared_ptr<platform::MovieClip>& traceGameClip() const { return traceGame; }
    const std::shared_ptr<platform::MovieClip>& traceAnimation() const { return _traceAnimation; }
    const std::shared_ptr<platform::MovieClip>& numberClip() const { return _numberClip; }
    const std::shared_ptr<TraceSceneVoxController>& voxController() const { return sceneVoxController; }
    bool animationStarted() const { return _animationStarted; }
    bool animationComplete() const { return _animationComplete; }
    bool appearPending() const { return traceAnimationTimeout != nullptr || _appearWaiting; }
    int number() const { return currentNumber; }

    // Sent once, at completion, with the game over: the voice-over runs it after its lines.
    platform::Signal<std::function<void()>> onCompleteSignal;

protected:
    void init() override;

private:
    void setUpTracing();
    void onAppearTimeout();
    void startAppearAnimation();
    void playAppearSound();
    void cancelAppear();
    void onDrawingComplete();
    void endDrawing();
    void gameOver();
    void stopTimer(std::shared_ptr<platform::Timer>& timer, platform::Connection& connection);
    std::shared_ptr<platform::Timer> oneShot(double ms, void (TraceSceneView::*then)(),
                                             platform::Connection& connection);

    Xml vocalData;
    std::shared_ptr<TraceSceneVoxController> sceneVoxController;
    std::shared_ptr<platform::MovieClip> traceGame;
    std::shared_ptr<platform::MovieClip> _traceAnimation;
    std::shared_ptr<platform::DisplayObjectContainer> canvasContainer;
    std::shared_ptr<platform::MovieClip> _numberClip;
    std::shared_ptr<TraceGameCanvas> _canvas;
    std::shared_ptr<BitmapCachedBrushTool> _drawingTool;
    std::shared_ptr<TraceGameDrawManager> _drawManager;
    std::shared_ptr<platform::Timer> traceAnimationTimeout;
    std::shared_ptr<platform::Timer> endOfDrawingTimeout;
    std::shared_ptr<platform::Timer> gameOverSafetyTimeout;
    platform::Connection appearConnection, endOfDrawingConnection, safetyConnection, addedConnection;
    bool _animationStarted = false;
    bool _animationComplete = false;
    // The start came while the panel was down: it waits for the panel to go up.
    bool _appearWaiting = false;
    bool _completed = false;
    // The 500 ms after completion have passed: no more strokes.
    bool _drawingEnded = false;
    bool _gameOverDone = false;
    std::int64_t traceStartTime = 0;
    int currentNumber = 0;
};

} // namespace app
