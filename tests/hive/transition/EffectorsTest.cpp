/*
 * Drives the three transition effectors step by step and checks their events, opacity, clip frames
 * and sounds. transitionScenes() fires BEGIN and already does the first step of a wipe, later
 * step() calls move it on, and at the end COMPLETE comes before the callback. A snap, or a
 * transition from a scene to itself, goes through all of this inside the call. The fixture's log
 * collects events and callbacks in one list, so comparing it with log.take() checks their order;
 * take() also empties it for the next part of a test.
 */
#include "../scene/SceneFixtures.h"

#include "hive/sound/SoundManager.h"
#include "hive/transition/BasicTransitionEffector2D.h"
#include "hive/transition/FadeTransitionEffector2D.h"
#include "hive/transition/StaticWipeTransitionEffector2D.h"
#include "hive/transition/TransitionModes2D.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"

#include <cmath>
#include <stdexcept>

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

class Effectors : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        a = TestScene::make("A", &log, false);
        b = TestScene::make("B", &log, false);
        // Making the scenes may write to the log, so it is emptied before the test starts.
        log.take();
    }
    // Runs a transition and logs its events and the callback.
    void start(ITransitionEffector& e, std::shared_ptr<IScene> source, std::shared_ptr<IScene> target)
    {
        events.transitions(e, "fx");
        e.transitionScenes(std::move(source), std::move(target), [this] { log.add("callback"); });
    }
    // Steps until the effector ends; the number of steps, counting the one inside transitionScenes.
    int stepsToEnd(ITransitionEffector& e, int limit = 100)
    {
        // Starts at 1 for the step done in the call, so a transition that ended there gives 1. The
        // limit keeps a transition that never ends from hanging the test.
        int steps = 1;
        while (e.isTransiting() && steps < limit) {
            e.step();
            ++steps;
        }
        return steps;
    }

    std::shared_ptr<TestScene> a, b;
};

} // namespace

TEST_F(Effectors, InstantTransitionIsOverInsideTheCall)
{
    auto snap = BasicTransitionEffector2D::SNAP();
    EXPECT_EQ(TransitionModes2D::SNAP(), snap);
    for (bool withSource : {false, true}) {
        SCOPED_TRACE(withSource);
        // An opacity other than 1 shows that the snap itself makes the target opaque, in both
        // rounds.
        b->view()->setAlpha(0.3);
        start(*snap, withSource ? a : nullptr, b);
        EXPECT_EQ(log.take(), withSource ? (Strings{"fx BEGIN A>B", "fx COMPLETE A>B", "callback"})
                                         : (Strings{"fx BEGIN none>B", "fx COMPLETE none>B", "callback"}));
        EXPECT_EQ(b->view()->alpha(), 1);
        EXPECT_FALSE(snap->isTransiting());
        EXPECT_EQ(snap->sourceScene(), nullptr);
        EXPECT_EQ(snap->targetScene(), nullptr);
        // start() attaches the log again in each round, and the same snap object is used twice;
        // listeners left over would log each event double.
        events.clear();
    }
}

TEST_F(Effectors, SameSceneEndsAtOnceForEveryEffector)
{
    auto fade = std::make_shared<FadeTransitionEffector2D>();
    auto clip = clipOf(10);
    auto wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, a->clipSurface());
    for (ITransitionEffector* e :
         {static_cast<ITransitionEffector*>(BasicTransitionEffector2D::SNAP().get()),
          static_cast<ITransitionEffector*>(fade.get()), static_cast<ITransitionEffector*>(wipe.get())}) {
        SCOPED_TRACE(NavigationParams::describe(e));
        start(*e, a, a);
        EXPECT_EQ(log.take(), (Strings{"fx BEGIN A>A", "fx COMPLETE A>A", "callback"}));
        EXPECT_FALSE(e->isTransiting());
        events.clear();
    }
    // The wipe never began: its clip was neither stepped nor put into the container.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(a->clipSurface()->numChildren(), 0);
}

TEST_F(Effectors, FadeEndsOnThe21stUpdate)
{
    auto fade = TransitionModes2D::BASIC_FADE();
    EXPECT_DOUBLE_EQ(fade->transitionSpeed, 0.2);
    start(*fade, a, b);
    EXPECT_EQ(a->view()->alpha(), 1);
    EXPECT_EQ(b->view()->alpha(), 0);
    // Each update keeps 0.8 of the source's opacity, and the target gets the rest. After 20
    // updates 0.8^20 is about 0.0115 and the fade goes on; the 21st would give about 0.0092 but
    // ends it, with exact 0 and 1.
    double expected = 1;
    for (int update = 1; update <= 20; ++update) {
        fade->step();
        expected *= 0.8;
        ASSERT_TRUE(fade->isTransiting()) << update;
        EXPECT_NEAR(a->view()->alpha(), expected, 1e-9);
        EXPECT_NEAR(b->view()->alpha(), 1 - expected, 1e-9);
    }
    fade->step();
    EXPECT_FALSE(fade->isTransiting());
    EXPECT_EQ(a->view()->alpha(), 0);
    EXPECT_EQ(b->view()->alpha(), 1);
    EXPECT_EQ(log.take(), (Strings{"fx BEGIN A>B", "fx COMPLETE A>B", "callback"}));

    // A source already nearly faded ends within the call, on the opacity it has.
    a->view()->setAlpha(0.0125);
    // 0.0125 lies between 0.0144, from which the 20th update above went on, and 0.0115, from which
    // the 21st ended.
    fade->transitionScenes(a, b);
    EXPECT_FALSE(fade->isTransiting());
}

TEST_F(Effectors, WipeSignalsItsMidpointOnTheStepThatLandsOnIt)
{
    // The midpoint is frames / 2 and the clip starts on frame 1. With 11 frames at speed 2 it
    // shows 3, 5, 7, 9, 11: midpoint 5 at step 2, end at step 5. With 14 at speed 3 it shows 4, 7,
    // 10, 13 and then 14, as the last step is cut to the final frame.
    struct Case {
        int frames, speed, midpointStep, endStep;
    } cases[] = {{10, 1, 4, 9}, {4, 1, 1, 3}, {24, 1, 11, 23}, {11, 2, 2, 5}, {14, 3, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames at speed " + std::to_string(c.speed));
        auto clip = clipOf(c.frames);
        auto wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, a->clipSurface(), c.speed);
        EXPECT_EQ(wipe->midPointFrame, c.frames / 2);
        int step = 0, midpointAt = 0, completeAt = 0;
        auto m = wipe->addEventListener(TransitionEvent::MIDPOINT, [&](platform::Event&) { midpointAt = step; });
        auto e = wipe->addEventListener(TransitionEvent::COMPLETE, [&](platform::Event&) { completeAt = step; });
        // Set before the call because the first step happens inside it: the 4-frame clip reaches
        // its midpoint, frame 2, right there.
        step = 1;
        wipe->transitionScenes(a, b);
        EXPECT_EQ(a->clipSurface()->numChildren(), c.frames > 1 + c.speed ? 1 : 0);
        while (wipe->isTransiting() && step < 100) {
            ++step;
            wipe->step();
        }
        EXPECT_EQ(midpointAt, c.midpointStep);
        EXPECT_EQ(completeAt, c.endStep);
        EXPECT_EQ(clip->currentFrame(), c.frames);
        EXPECT_DOUBLE_EQ(wipe->progress, 1);
        EXPECT_EQ(a->clipSurface()->numChildren(), 0); // the clip leaves its container at the end
    }
}

TEST_F(Effectors, WipeWhoseMidpointCannotBeReachedIsRefused)
{
    // A midpoint is reached only by a step, so frame 1 does not count. 3 / 2 and 2 / 2 give 1, 1 /
    // 2 gives 0, 12 frames by 2 pass from 5 to 7 over 6, and 10 by 3 pass from 4 to 7 over 5.
    struct Case {
        int frames, speed;
    } cases[] = {{3, 1}, {12, 2}, {1, 1}, {2, 1}, {10, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames at speed " + std::to_string(c.speed));
        EXPECT_THROW(StaticWipeTransitionEffector2D(clipOf(c.frames), nullptr, c.speed), std::invalid_argument);
    }
    try {
        StaticWipeTransitionEffector2D(clipOf(12, "ZigZagWipe"), nullptr, 2);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(
            e.what(),
            "wipe clip \"ZigZagWipe\" never reaches its midpoint frame 6: 12 frames stepped by 2 from frame 1");
    }
    EXPECT_THROW(StaticWipeTransitionEffector2D(clipOf(10), nullptr, 0), std::invalid_argument);

    // A bad clip given later is refused too, and the good one stays.
    auto good = clipOf(10);
    StaticWipeTransitionEffector2D wipe(good, nullptr);
    EXPECT_THROW(wipe.setAnimation(clipOf(3)), std::invalid_argument);
    EXPECT_EQ(wipe.clip(), good);
    EXPECT_EQ(wipe.midPointFrame, 5);
}

TEST_F(Effectors, WipeOrdersItsEventsAndEndsWithTheTargetOpaque)
{
    auto clip = clipOf(6);
    auto other = std::make_shared<platform::Sprite>();
    a->clipSurface()->addChild(other);
    auto wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, a->clipSurface());
    b->view()->setAlpha(0.5);
    start(*wipe, a, b);
    EXPECT_EQ(a->clipSurface()->getChildAt(1), clip); // on top of what the container holds
    stepsToEnd(*wipe);
    EXPECT_EQ(log.take(), (Strings{"fx BEGIN A>B", "fx MIDPOINT A>B", "fx COMPLETE A>B", "callback"}));
    EXPECT_EQ(b->view()->alpha(), 1);
    // Only the sprite that was there before is left; the wipe takes out nothing but its own clip.
    EXPECT_EQ(a->clipSurface()->numChildren(), 1);
}

TEST_F(Effectors, WipeWithoutASourceStartsFromItsFirstFrameToo)
{
    auto clip = clipOf(10);
    auto wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, a->clipSurface());
    clip->gotoAndStop(7); // left there by whatever showed it before
    start(*wipe, nullptr, b);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Frame 2 after the call, then eight more steps to frame 10. Going on from frame 7 would have
    // taken only three.
    EXPECT_EQ(stepsToEnd(*wipe), 9);
    EXPECT_EQ(log.take(), (Strings{"fx BEGIN none>B", "fx MIDPOINT none>B", "fx COMPLETE none>B", "callback"}));

    // Started again while running, it starts afresh with the new scenes and callback.
    wipe->transitionScenes(a, b, [&] { log.add("first"); });
    // Moves to frame 3, so the return to frame 2 below shows a real restart.
    wipe->step();
    wipe->transitionScenes(b, a, [&] { log.add("second"); });
    EXPECT_EQ(clip->currentFrame(), 2);
    stepsToEnd(*wipe);
    // The transition that was replaced sends no COMPLETE and its callback is dropped.
    EXPECT_EQ(log.take(), (Strings{"fx BEGIN A>B", "fx BEGIN B>A", "fx MIDPOINT B>A", "fx COMPLETE B>A", "second"}));
}

TEST_F(Effectors, CallbackMayStartTheNextTransitionOnTheSameEffector)
{
    auto snap = BasicTransitionEffector2D::SNAP();
    events.transitions(*snap, "fx");
    // The second run starts and finishes inside the callback of the first, so the effector must
    // have put its own state in order before calling it; clearing it afterwards would wipe out a
    // nested transition still running.
    snap->transitionScenes(a, b, [&] {
        log.add("first done");
        snap->transitionScenes(b, a, [&] { log.add("second done"); });
    });
    EXPECT_EQ(log.take(), (Strings{"fx BEGIN A>B", "fx COMPLETE A>B", "first done", "fx BEGIN B>A", "fx COMPLETE B>A",
                                   "second done"}));
    EXPECT_FALSE(snap->isTransiting());
}

TEST_F(Effectors, CancelledTransitionStopsQuietly)
{
    auto clip = clipOf(10);
    auto wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, a->clipSurface());
    start(*wipe, a, b);
    wipe->step();
    wipe->cancelTransition();
    EXPECT_FALSE(wipe->isTransiting());
    EXPECT_EQ(wipe->sourceScene(), nullptr);
    EXPECT_EQ(wipe->targetScene(), nullptr);
    EXPECT_EQ(a->clipSurface()->numChildren(), 0);
    // Seven steps would take the clip from frame 3 to its end, so ten would bring out a COMPLETE
    // or callback still pending.
    for (int i = 0; i < 10; ++i)
        wipe->step();
    EXPECT_EQ(log.take(), (Strings{"fx BEGIN A>B"}));

    // The scene that stays shown gets its opacity back from a cancelled fade.
    auto fade = std::make_shared<FadeTransitionEffector2D>();
    fade->transitionScenes(a, b);
    fade->step();
    fade->cancelTransition();
    EXPECT_EQ(a->view()->alpha(), 1);
    EXPECT_FALSE(fade->isTransiting());
}

TEST_F(Effectors, SoundPlaysOnlyWhenATransitionReallyStarts)
{
    platform::AudioSystem::startNull();
    SoundManager::reset();
    const int rate = platform::SoundData::MIX_RATE;
    // One second of two interleaved channels, long enough that a sound started by a case is still
    // playing when it is counted.
    std::vector<float> oneSecond(std::size_t(rate) * 2, 0.5f);
    SoundManager::quickRegisterSound(
        "sfx_whoosh", platform::Sound::fromData(platform::SoundData::fromSamples("sfx_whoosh", oneSecond, 2, rate)));
    BasicTransitionEffector2D snap("sfx_whoosh");
    FadeTransitionEffector2D fade("sfx_whoosh");
    StaticWipeTransitionEffector2D wipe(clipOf(10), nullptr, 1, "sfx_whoosh");
    // Without a source the snap and the fade stay silent while the wipe still plays; from a scene
    // to itself the snap and the wipe stay silent.
    struct Case {
        ITransitionEffector* effector;
        bool withSource, same;
        int plays;
    } cases[] = {{&snap, true, false, 1},  {&snap, false, false, 0}, {&snap, true, true, 0},   {&fade, true, false, 1},
                 {&fade, false, false, 0}, {&wipe, true, false, 1},  {&wipe, false, false, 1}, {&wipe, true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NavigationParams::describe(c.effector) + (c.withSource ? " with source" : " without") +
                     (c.same ? ", same scene" : ""));
        // The one-second sound of the case before would still be counted otherwise.
        SoundManager::stopChannel(SoundManager::CHANNEL_SFX);
        c.effector->transitionScenes(c.withSource ? a : nullptr, c.same ? a : b);
        EXPECT_EQ(SoundManager::countSoundsPlayingWithRef("sfx_whoosh", std::string(SoundManager::CHANNEL_SFX)),
                  c.plays);
        stepsToEnd(*c.effector);
    }
    // An id nobody registered plays nothing and the transition runs as usual.
    BasicTransitionEffector2D unknown("sfx_nobody");
    unknown.transitionScenes(a, b);
    EXPECT_FALSE(unknown.isTransiting());
    SoundManager::reset();
    platform::AudioSystem::shutdown();
}
