#pragma once

#include "platform/application/UncaughtErrorEvent.h"
#include "platform/backend/Backend.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Stage;
class Renderer;

struct RuntimeOptions {
    bool headless = false;
    bool fullScreen = true;
    int width = 1280; // window size, or the headless stage size
    int height = 800;
    double frameRate = 30;
    bool audio = true;          // headless runs use the null audio device
    bool holdTimelines = false; // timeline clips keep their frame (measuring a still screen)
    std::string title = "Zimzam";
};

// The runtime: the stage, the renderer, a backend and the loop. One loop turn, in this order:
//   1. platform events (window input, then results handed over from worker threads) in arrival order;
//   2. deferred calls, then due timers in due order;
//   3. the playheads of playing timeline clips on the stage advance one frame;
//   4. the per-frame event, to its listeners in registration order;
//   5. tweens step;
//   6. render (skipped when nothing changed) and present only the regions that changed.
// With a window the loop then sleeps until the next turn is due.
// Anything posted during a turn runs on the next one. Headless, the clock is virtual and moves one frame
// period per turn; sound is mixed on that clock into the null device.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();

    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    Backend& backend() { return *_backend; }
    bool isHeadless() const { return _options.headless; }
    double frameRate() const;
    std::int64_t turns() const { return _turns; }

    void runTurn();
    // Runs until the application exits, or for maxTurns turns when given, calling afterTurn (when
    // given) after each turn's present. Returns the exit code.
    int run(std::int64_t maxTurns = -1, const std::function<void()>& afterTurn = {});

    // Renders the current stage into frame(), even when unchanged.
    void renderNow();
    // Renders the current stage (even when unchanged) and writes it as PNG; with a window, the
    // frame is presented as usual (only what changed) and what the window then shows is read back.
    bool writeScreenshot(const std::string& path);
    cairo_surface_t* frame() const { return _frame; }

    // Tests: rethrow instead of reporting, so a failing listener fails the test.
    void setRethrowErrors(bool on) { _rethrow = on; }
    int uncaughtErrors() const { return _uncaught; }

private:
    void guarded(const char* phase, const std::function<void()>& step);
    void ensureFrame();
    void renderAndPresent();

    RuntimeOptions _options;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Backend> _backend;
    cairo_surface_t* _frame = nullptr; // what the renderer draws into: _ownFrame or the backend's
    SurfacePtr _ownFrame;
    std::int64_t _turns = 0;
    bool _rethrow = false;
    int _uncaught = 0;
};

} // namespace platform
