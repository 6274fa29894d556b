/*
 * Wraps a headless Runtime for tests and puts the process-wide services back to a known state
 * around it. Time moves only when a test runs turns, through step() or advance(). Input calls go
 * straight to the stage's input object, and pixel() renders afresh before it reads.
 */
#include "platform/testing/TestRuntime.h"

#include "platform/application/NativeApplication.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceExtension.h"
#include "platform/device/ExpansionFiles.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"

#include <cairo.h>

namespace platform {

// The queue is drained after the scheduler, tweens and application are reset, so tasks posted by
// those resets do not linger either. The fixed seed gives each test the same random sequence.
// Clearing the factories also removes scripted services, so a test must install its own after
// constructing the TestRuntime.
void TestRuntime::resetServices()
{
    Scheduler::reset();
    Tweener::killAll();
    NativeApplication::reset();
    drainMainQueue();
    setRandomSource(nullptr);
    seedRandom(1);
    DeviceExtension::setFactory({});
    ExpansionFiles::setFactory({});
}

TestRuntime::TestRuntime(int width, int height, double frameRate)
{
    resetServices();
    RuntimeOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    o.frameRate = frameRate;
    _runtime = std::make_unique<Runtime>(o);
    _runtime->setRethrowErrors(true);
}

TestRuntime::~TestRuntime()
{
    // The runtime goes first, so whatever its teardown leaves in the services is cleared by the
    // reset that follows.
    _runtime.reset();
    resetServices();
}

void TestRuntime::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _runtime->runTurn();
}

// Whole turns only, so it may overshoot: at 25 frames a second a turn is 40 ms, and advance(100)
// runs three turns and ends 20 ms late. Zero or less runs none.
void TestRuntime::advance(std::int64_t ms)
{
    std::int64_t end = getTimer() + ms;
    while (getTimer() < end)
        _runtime->runTurn();
}

std::int64_t TestRuntime::now() const
{
    return getTimer();
}

void TestRuntime::press(double x, double y)
{
    stage().input().pointerDown(x, y);
}
void TestRuntime::move(double x, double y)
{
    stage().input().pointerMove(x, y);
}
void TestRuntime::release(double x, double y)
{
    stage().input().pointerUp(x, y);
}
void TestRuntime::click(double x, double y)
{
    stage().input().click(x, y);
}
void TestRuntime::wheel(double x, double y, int delta)
{
    stage().input().wheel(x, y, delta);
}
void TestRuntime::click(std::string_view path)
{
    stage().input().click(path);
}
void TestRuntime::press(std::string_view path)
{
    stage().input().press(path);
}
void TestRuntime::release(std::string_view path)
{
    stage().input().release(path);
}
bool TestRuntime::keyDown(unsigned code)
{
    return stage().input().keyDown(code);
}
bool TestRuntime::keyUp(unsigned code)
{
    return stage().input().keyUp(code);
}

std::uint32_t TestRuntime::pixel(int x, int y)
{
    _runtime->renderNow();
    cairo_surface_t* f = _runtime->frame();
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(f);
    int w = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    if (x < 0 || y < 0 || x >= w || y >= h)
        return 0;
    // The stride is in bytes and may include padding, so the row is found with a byte pointer
    // before the cast to 32-bit pixels.
    auto* row = cairo_image_surface_get_data(f) + y * cairo_image_surface_get_stride(f);
    std::uint32_t p = reinterpret_cast<std::uint32_t*>(row)[x];
    std::uint32_t a = p >> 24;
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
    if (a == 0)
        return 0;
    // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest. With a =
    // 128 and c = 64 it gives (16320 + 64) / 128 = 128. The cap keeps a channel from spilling into
    // its neighbour.
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

bool TestRuntime::screenshot(const std::string& path)
{
    return _runtime->writeScreenshot(path);
}

} // namespace platform
