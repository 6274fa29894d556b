/*
 * Builds the stage, renderer, backend and audio for one process-wide runtime and drives them turn
 * by turn. A headless run takes a virtual clock, a null audio device and an image surface; a
 * windowed run takes real time and may draw straight into the window. Each phase of a turn runs
 * inside its own error guard, so a failing phase does not cancel those after it. Rendering first
 * picks the target surface, then presents only if the renderer reports a repaint.
 */
#include "platform/backend/Runtime.h"

#include "platform/core/Memory.h"

#include "platform/application/NativeApplication.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tweener.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(const RuntimeOptions& options) : _options(options)
{
    if (g_current)
        throw std::logic_error("only one runtime can run at a time");
    g_current = this;
    tuneAllocator();
    // A runtime that fails to start (no window) must not keep the next one from starting.
    struct Claim {
        // The destructor of Runtime does not run when its constructor throws, so this local object
        // gives up g_current instead.
        bool kept = false;
        ~Claim()
        {
            if (!kept)
                g_current = nullptr;
        }
    } claim;
    _stage = std::make_shared<Stage>(options.width, options.height);
    _stage->setFrameRate(options.frameRate);
    _renderer = std::make_unique<Renderer>();

    if (options.headless) {
        Clock::useVirtual(0);
        _backend = std::make_unique<HeadlessBackend>();
        _stage->setFullScreenSize(options.width, options.height);
        if (options.audio)
            AudioSystem::startNull();
    } else {
        Clock::useReal();
        // Unset, empty or "0" leaves the option as given; another value holds the timelines.
        // Headless runs do not look at it.
        if (const char* still = std::getenv("ZIMZAM_STILL"); still && *still && std::string(still) != "0")
            _options.holdTimelines = true;
        WindowOptions w;
        w.title = options.title;
        w.fullScreen = options.fullScreen;
        w.width = options.width;
        w.height = options.height;
        auto sdl = std::make_unique<SdlBackend>(w);
        int pw = 0, ph = 0, dw = 0, dh = 0;
        sdl->pixelSize(pw, ph);
        sdl->desktopSize(dw, dh);
        // The stage takes the pixel size the window really got, which need not be the size asked
        // for.
        _stage->setStageSize(pw, ph);
        _stage->setFullScreenSize(dw, dh);
        // Done before the handler below is installed, so the initial state does not call back into
        // the backend; the window already got its mode from the options.
        _stage->setDisplayState(options.fullScreen ? Stage::DISPLAY_FULL_SCREEN_INTERACTIVE : Stage::DISPLAY_NORMAL);
        _backend = std::move(sdl);
        if (options.audio && !AudioSystem::startSdl()) {
            trace("no audio device; sound is mixed into silence");
            AudioSystem::startNull();
        }
    }
    // The handler holds a plain pointer, so the destructor must remove the handler before it
    // destroys the backend.
    auto* backend = _backend.get();
    _stage->setDisplayStateHandler(
        [backend](const std::string& state) { backend->setFullScreen(state != Stage::DISPLAY_NORMAL); });
    claim.kept = true;
    setCacheReleaser([this] { _renderer->releaseUnusedRasters(); });
}

Runtime::~Runtime()
{
    // The releaser captures this, so it goes first. The stage is emptied next, while the backend
    // and audio still exist. g_current is cleared last, so current() keeps answering during
    // teardown and no second runtime can start before it is done.
    setCacheReleaser({});
    _stage->setDisplayStateHandler(nullptr);
    _stage->removeChildren();
    _stage.reset();
    _ownFrame.reset();
    _frame = nullptr;
    _backend.reset();
    AudioSystem::shutdown();
    g_current = nullptr;
}

Runtime* Runtime::current()
{
    return g_current;
}

// A stage rate of zero or less falls back to 30, which also keeps the divisions by this value
// valid.
double Runtime::frameRate() const
{
    double fps = _stage->frameRate();
    return fps > 0 ? fps : 30.0;
}

// An exception ends only the rest of its own step. It is counted and offered to the application as
// an event, and traced if dispatchEvent returns true. Exceptions not derived from std::exception
// pass through.
void Runtime::guarded(const char* phase, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& ex) {
        if (_rethrow)
            throw;
        ++_uncaught;
        UncaughtErrorEvent e(ex.what());
        if (NativeApplication::instance().dispatchEvent(e))
            trace(std::string("Error (") + phase + "): " + ex.what());
    }
}

void Runtime::runTurn()
{
    ++_turns;
    if (_options.headless) {
        // Derived from the turn count instead of adding rounded periods, so it does not drift: at
        // 30 frames per second, turns 1, 2 and 3 land on 33, 66 and 100 ms. Set before the phases,
        // so they all see the same time.
        Clock::setVirtualTime(static_cast<std::int64_t>(std::floor(_turns * 1000.0 / frameRate())));
        if (auto* null = AudioSystem::nullDevice())
            null->advanceTo(static_cast<double>(getTimer()));
    }
    Scheduler::beginTurn();
    guarded("events", [&] { _backend->pollEvents(*_stage); });
    guarded("results", [] { drainMainQueue(); });
    guarded("timers", [] { Scheduler::runTurn(); });
    if (!_options.holdTimelines)
        guarded("playheads", [] { MovieClip::advancePlayheads(); });
    guarded("enterFrame", [] { EventDispatcher::broadcastEnterFrame(); });
    guarded("tweens", [] { Tweener::step(); });
    guarded("render", [&] { renderAndPresent(); });
}

void Runtime::ensureFrame()
{
    // Keeps both sides at 1 pixel or more when the stage has no area.
    const int w = std::max(1, _stage->stageWidth());
    const int h = std::max(1, _stage->stageHeight());
    // Drawn straight into the window where the backend allows it; the renderer repaints a new
    // target whole, so a changed one is presented whole.
    if (cairo_surface_t* target = _backend->frameTarget(w, h)) {
        _frame = target;
        return;
    }
    // The own surface is reused from turn to turn and replaced only when the stage size changes.
    if (!_ownFrame || cairo_image_surface_get_width(_ownFrame.get()) != w ||
        cairo_image_surface_get_height(_ownFrame.get()) != h)
        _ownFrame.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    _frame = _ownFrame.get();
}

void Runtime::renderAndPresent()
{
    ensureFrame();
    if (_renderer->render(*_stage, _frame, false))
        _backend->present(_frame, _renderer->lastRepaintedRegions());
}

// A negative maxTurns sets no limit, and 0 runs no turn at all.
int Runtime::run(std::int64_t maxTurns, const std::function<void()>& afterTurn)
{
    auto& app = NativeApplication::instance();
    const double period = 1000.0 / frameRate();
    std::int64_t n = 0;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    while (!app.exitRequested() && (maxTurns < 0 || n < maxTurns)) {
        runTurn();
        ++n;
        if (afterTurn)
            afterTurn();
        if (!_options.headless) {
            // The deadline moves on by whole periods from the previous deadline, not from now, so
            // the time a turn takes is absorbed by a shorter sleep. With a 33 ms period and a 10
            // ms turn, about 23 ms are slept.
            next += static_cast<Uint64>(period * freq / 1000.0);
            Uint64 now = SDL_GetPerformanceCounter();
            // Compared before subtracting, since the counters are unsigned and a late turn would
            // wrap to a huge delay.
            if (next > now)
                SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
            else
                next = now; // running late: do not try to catch up
        }
    }
    return app.exitCode();
}

void Runtime::renderNow()
{
    ensureFrame();
    _renderer->render(*_stage, _frame, true);
    // Finishes pending cairo drawing, so code that reads the pixels of frame() directly sees the
    // result.
    cairo_surface_flush(_frame);
}

bool Runtime::writeScreenshot(const std::string& path)
{
    // With a window the picture comes from the backend, so the result is false if that cannot
    // capture; headless, the frame itself is written.
    if (!_options.headless) {
        // What the changed regions presented so far add up to, so a region left out shows.
        renderAndPresent();
        return _backend->capture(path);
    }
    renderNow();
    return cairo_surface_write_to_png(_frame, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform
