/*
 * Drives the main loop turn by turn on a virtual clock and checks what a turn does and in which
 * order: queued results, deferred calls, timers, playheads, the per-frame event, tweens, then
 * drawing. TestRuntime owns the loop, and step runs whole turns, so results do not depend on real
 * time. Tests log into local variables from listeners and compare the log after stepping. The last
 * test leaves the loop out and works on the NativeApplication singleton directly.
 */
#include "platform/application/NativeApplication.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/MainQueue.h"
#include "platform/display/Shape.h"
#include "platform/testing/TestRuntime.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tweener.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Records when a tween writes its value.
struct LoggedTarget : ITweenTarget {
    // Not owned. The test sets it before starting the tween, since every write goes through it.
    std::vector<std::string>* log;
    double v = 0;
    double tweenValue(std::string_view) const override { return v; }
    void setTweenValue(std::string_view, double value) override
    {
        v = value;
        log->push_back("tween");
    }
};

} // namespace

TEST(Runtime, OneTurnRunsItsStepsInOrder)
{
    TestRuntime rt;
    std::vector<std::string> log;

    auto clip = std::make_shared<MovieClip>(
        std::make_shared<Timeline>("clip", std::vector<TimelineLayer>{}, std::vector<FrameLabel>{}, false, 5));
    rt.stage().addChild(clip);
    int seenFrame = 0;

    // The work is registered in another order than it should run in, timer before deferred call
    // before result, so the log shows the turn's own order.
    auto timer = Timer::create(1, 1);
    Connection t = timer->addEventListener(TimerEvent::TIMER, [&](Event&) { log.push_back("timer"); });
    timer->start();
    callLater([&] { log.push_back("deferred"); });
    postToMain([&] { log.push_back("result"); });
    auto dispatcher = std::make_shared<EventDispatcher>();
    Connection f = dispatcher->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("enterFrame");
        seenFrame = clip->currentFrame();
        // Posted during the turn: runs on the next one.
        callLater([&] { log.push_back("posted-in-turn"); });
    });
    auto target = std::make_shared<LoggedTarget>();
    target->log = &log;
    Tweener::to(target, 10, {.to = {{"v", 1}}});

    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"result", "deferred", "timer", "enterFrame", "tween"}));
    // The clip starts on frame 1, and the listener already sees 2 in the first turn.
    EXPECT_EQ(seenFrame, 2) << "playheads advance before the per-frame event";

    log.clear();
    rt.step();
    // Only the first entry is checked, because the per-frame listener and the tween add more in
    // this turn.
    EXPECT_EQ(log.front(), "posted-in-turn");
    f.disconnect();
}

// A call posted in the turn's first phase, while results or platform events are delivered, waits for
// the next turn like one posted later in the turn: a button's deferred work never runs before the
// frame that shows its press.
TEST(Runtime, ACallPostedWhileResultsAreDeliveredRunsOnTheNextTurn)
{
    TestRuntime rt(32, 32);
    // -1 marks a call that has not run, as turn numbers here start at 1.
    std::int64_t posted = -1, later = -1, after = -1;
    auto owner = std::make_shared<int>(0);
    // This runs in turn 1 while results are delivered. Both calls it posts must wait for turn 2,
    // even the one with a delay of 0.
    postToMain([&] {
        posted = rt.runtime().turns();
        callLater([&] { later = rt.runtime().turns(); });
        callAfter(owner, 0, [&] { after = rt.runtime().turns(); });
    });
    rt.step(2);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(after, 2);
}

TEST(Runtime, RenderComesAfterTweensInTheSameTurn)
{
    TestRuntime rt(100, 100);
    rt.stage().setColor(0xFFFFFF);
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    box->graphics().endFill();
    rt.stage().addChild(box);
    // A tween of zero length reaches its end in the first turn, so the box covers x 50 to 60 by
    // the time the frame is drawn.
    Tweener::to(box, 0.0, {.to = {{"x", 50}}});
    rt.step();
    cairo_surface_t* frame = rt.runtime().frame();
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(frame));
    // Cairo gives the stride in bytes and may pad rows, so it is divided by 4 to step in 32-bit
    // pixels. The masks below drop the top byte, which holds no colour.
    int stride = cairo_image_surface_get_stride(frame) / 4;
    EXPECT_EQ(data[5 * stride + 55] & 0xFFFFFF, 0xFF0000u) << "the presented frame shows the tween's end";
    EXPECT_EQ(data[5 * stride + 5] & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Runtime, VirtualClockMovesOneFramePeriodPerTurn)
{
    TestRuntime rt(64, 64, 30);
    std::int64_t start = rt.now();
    rt.step(30);
    // A frame at 30 per second lasts 33.33 ms. Thirty turns must give exactly 1000, so the
    // fraction is carried along; whole steps of 33 would give 990.
    EXPECT_EQ(rt.now() - start, 1000);
    rt.advance(500);
    EXPECT_GE(rt.now() - start, 1500);
    // advance runs whole turns and may overshoot by less than one frame, hence the limit of 1500 +
    // 34.
    EXPECT_LT(rt.now() - start, 1534);
}

TEST(Runtime, ThrowingListenerIsReportedAndTheLoopRunsOn)
{
    TestRuntime rt(32, 32);
    // Errors should arrive as events here and not leave step as exceptions, which would end the
    // test.
    rt.runtime().setRethrowErrors(false);
    auto d = std::make_shared<EventDispatcher>();
    int frames = 0;
    Connection bad = d->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        ++frames;
        throw std::runtime_error("boom");
    });
    std::string reported;
    Connection seen = NativeApplication::instance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
        reported = static_cast<UncaughtErrorEvent&>(e).message();
        e.preventDefault();
    });
    int laterFrames = 0;
    // Added after the throwing listener on the same dispatcher, so it shows that one listener's
    // exception does not cut off the rest.
    Connection good = d->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++laterFrames; });
    rt.step(3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(laterFrames, 3) << "a listener after the throwing one still gets its frame";
    EXPECT_EQ(rt.runtime().uncaughtErrors(), 3);
    EXPECT_EQ(reported, "boom");
}

TEST(Runtime, UnchangedFrameIsNotPresentedAgain)
{
    TestRuntime rt(64, 64);
    auto& backend = static_cast<HeadlessBackend&>(rt.runtime().backend());
    // The first turn shows the initial frame; what it leaves is the base for the counts below.
    rt.step();
    int presented = backend.presentedFrames();
    rt.step(5);
    EXPECT_EQ(backend.presentedFrames(), presented);
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0x00FF00);
    box->graphics().drawRect(0, 0, 8, 8);
    box->graphics().endFill();
    rt.stage().addChild(box);
    rt.step();
    EXPECT_EQ(backend.presentedFrames(), presented + 1);
    // Only what changed goes to the screen; a new size shows the whole frame.
    ASSERT_EQ(backend.lastPresentedRegions().size(), 1u);
    const Rectangle shown = backend.lastPresentedRegions().front();
    EXPECT_TRUE(shown.x <= 0 && shown.y <= 0 && shown.right() >= 8 && shown.bottom() >= 8);
    // The region may exceed the 8 by 8 box by a small margin, up to 144 pixels, but presenting the
    // full 64 by 64 frame, 4096 pixels, would fail.
    EXPECT_LE(shown.width * shown.height, 12 * 12);
    rt.stage().setStageSize(80, 70);
    rt.step();
    ASSERT_EQ(backend.lastPresentedRegions().size(), 1u);
    const Rectangle whole = backend.lastPresentedRegions().front();
    EXPECT_EQ(whole.width * whole.height, 80.0 * 70.0);
}

TEST(NativeApplication, ActivateAndDeactivateOnlyOnARealChange)
{
    // The instance is shared by the whole process, so it is reset before and after to keep state
    // and listeners from passing between tests.
    NativeApplication::reset();
    auto& app = NativeApplication::instance();
    std::string log;
    Connection a = app.addEventListener(Event::ACTIVATE, [&](Event&) { log += "A"; });
    Connection d = app.addEventListener(Event::DEACTIVATE, [&](Event&) { log += "D"; });
    // The application starts active, so the first call logs D. The repeated calls change nothing
    // and log nothing.
    app.setActive(false);
    app.setActive(false);
    app.setActive(true);
    app.setActive(true);
    EXPECT_EQ(log, "DA");
    Connection x = app.addEventListener(Event::EXITING, [](Event& e) { e.preventDefault(); });
    // A listener that prevents the default of EXITING turns the request down.
    EXPECT_FALSE(app.requestExit());
    NativeApplication::reset();
}
