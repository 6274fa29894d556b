/*
 * Checks the easing curves at fixed points, then runs tweens on a simple target whose properties
 * live in a map. Time is virtual: a test names an absolute moment, one tween step is made there,
 * and the values are read back. Tweens in progress are static state shared between tests, so the
 * fixture clears them first.
 */
#include "platform/time/Clock.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

using namespace platform;

namespace {
// The starting values double as the tweens' start points. Lookups use the result of find
// unchecked, so only the two names listed may be tweened; the transparent comparison lets a
// string_view be looked up without building a string.
struct Box : ITweenTarget {
    std::map<std::string, double, std::less<>> values{{"x", 0}, {"alpha", 1}};
    double tweenValue(std::string_view p) const override { return values.find(p)->second; }
    void setTweenValue(std::string_view p, double v) override { values.find(p)->second = v; }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tweener::killAll();
        Clock::useVirtual(0);
    }
    // Takes an absolute time, not a distance: stepTo(500) and then stepTo(1000) moves on by 500
    // ms.
    void stepTo(std::int64_t ms)
    {
        Clock::setVirtualTime(ms);
        Tweener::step();
    }
};
} // namespace

TEST(Easing, KnownPoints)
{
    struct Row {
        const char* name;
        Ease ease;
        double at25, at50;
    };
    // In and out forms mirror each other, out(t) = 1 - in(1 - t): backIn gives -0.0877 halfway and
    // backOut 1.0877. Values below 0 or above 1 are therefore expected here.
    const Row rows[] = {
        {"linear", Easing::linear, 0.25, 0.5},
        {"quadIn", Easing::quadIn, 0.0625, 0.25},
        {"quadOut", Easing::quadOut, 0.4375, 0.75},
        {"backIn", Easing::backIn, -0.0641365625, -0.0876975},
        {"backOut", Easing::backOut, 0.8174096875, 1.0876975},
        {"backInOut", Easing::backInOut, -0.0996818437, 0.5},
        {"elasticOut", Easing::elasticOut, 0.9116116524, 1.015625},
        {"quadInOut", Easing::quadInOut, 0.1250000000, 0.5000000000},
        {"cubicIn", Easing::cubicIn, 0.0156250000, 0.1250000000},
        {"cubicOut", Easing::cubicOut, 0.5781250000, 0.8750000000},
        {"cubicInOut", Easing::cubicInOut, 0.0625000000, 0.5000000000},
        {"sineIn", Easing::sineIn, 0.0761204675, 0.2928932188},
        {"sineOut", Easing::sineOut, 0.3826834324, 0.7071067812},
        {"sineInOut", Easing::sineInOut, 0.1464466094, 0.5000000000},
        {"elasticIn", Easing::elasticIn, -0.0055242717, -0.0156250000},
        {"elasticInOut", Easing::elasticInOut, 0.0119694444, 0.5000000000},
        {"bounceOut", Easing::bounceOut, 0.4726562500, 0.7656250000},
        {"bounceIn", Easing::bounceIn, 0.0273437500, 0.2343750000},
        {"strongIn", Easing::strongIn, 0.0009765625, 0.0312500000},
        {"strongOut", Easing::strongOut, 0.7626953125, 0.9687500000},
    };
    for (auto& r : rows) {
        // The ends are held to a tighter limit than the middle points, whose table values are
        // rounded.
        EXPECT_NEAR(r.ease(0), 0, 1e-9) << r.name;
        EXPECT_NEAR(r.ease(1), 1, 1e-9) << r.name;
        EXPECT_NEAR(r.ease(0.25), r.at25, 1e-6) << r.name;
        EXPECT_NEAR(r.ease(0.5), r.at50, 1e-6) << r.name;
    }
}

TEST_F(TweenTest, ExactEndValueThenOneCompletion)
{
    auto box = std::make_shared<Box>();
    int completions = 0;
    Tweener::to(box, 1.0, {.to = {{"x", 100}}, .ease = Easing::backOut, .onComplete = [&] { ++completions; }});
    stepTo(500);
    EXPECT_NEAR(box->values["x"], 108.76975, 1e-4); // back overshoot is not clamped
    // A step 33 ms past the end must give exactly 100, hence the exact comparison below.
    stepTo(1033);
    EXPECT_EQ(box->values["x"], 100);
    // One more step after the end, to show that completion is not reported again.
    stepTo(2000);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweener::isTweening(box.get()));
}

TEST_F(TweenTest, DelayAndStartValueTakenWhenTheTweenStarts)
{
    auto box = std::make_shared<Box>();
    Tweener::to(box, 1.0, {.to = {{"x", 100}}, .delay = 0.5});
    box->values["x"] = 50; // moved before the delay ran out
    stepTo(500);
    // The delay has just run out, so progress is 0 and the value is still the one found at the
    // start.
    EXPECT_EQ(box->values["x"], 50);
    stepTo(1000);
    // Halfway from 50 to 100. Had the start been read when the tween was made, this would be 50.
    EXPECT_NEAR(box->values["x"], 75, 1e-9);
}

TEST_F(TweenTest, KillByTargetCallsNothing)
{
    auto box = std::make_shared<Box>();
    auto other = std::make_shared<Box>();
    bool called = false;
    Tweener::to(box, 1.0, {.to = {{"x", 100}}, .onComplete = [&] { called = true; }});
    Tweener::to(other, 1.0, {.to = {{"x", 100}}});
    stepTo(100);
    Tweener::killTweensOf(box.get());
    stepTo(2000);
    EXPECT_FALSE(called);
    // The value stays where 100 of 1000 ms left it; killing neither finishes the tween nor puts it
    // back.
    EXPECT_NEAR(box->values["x"], 10, 1e-9);
    EXPECT_EQ(other->values["x"], 100);
}

TEST_F(TweenTest, GoneTargetDropsItsTweenSilently)
{
    auto box = std::make_shared<Box>();
    bool called = false;
    Tweener::to(box, 1.0, {.to = {{"x", 100}}, .onComplete = [&] { called = true; }});
    // This was the only owner, as the tween does not keep its target alive.
    box.reset();
    stepTo(2000);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweener::activeCount(), 0);
}

TEST_F(TweenTest, OverwriteReplacesTheSameProperty)
{
    auto box = std::make_shared<Box>();
    Tweener::to(box, 1.0, {.to = {{"x", 100}, {"alpha", 0}}});
    stepTo(500);
    // Takes over x halfway, at 50, and leaves alpha to the first tween. Both end at 1000.
    Tweener::to(box, 0.5, {.to = {{"x", -100}}, .overwrite = true});
    stepTo(1000);
    // A further step, in which the replaced tween could still write its 100 to x.
    stepTo(1100);
    EXPECT_EQ(box->values["x"], -100);
    EXPECT_EQ(box->values["alpha"], 0);
}

TEST_F(TweenTest, DelayTooLongForTheClockWaitsRatherThanStartsAtOnce)
{
    // Delays are in seconds: 1e17 becomes 1e20 ms, more than a signed 64-bit count can hold.
    for (double delay : {1e17, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(delay);
        auto box = std::make_shared<Box>();
        TweenVars v;
        v.to = {{"x", 100}};
        v.delay = delay;
        Tweener::to(box, 1, v);
        stepTo(0);
        stepTo(2000);
        EXPECT_EQ(box->values["x"], 0);
        Tweener::killAll();
    }
}
