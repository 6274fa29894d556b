/*
 * Wraps artless clips in a BaseAnimation and checks the effect on the clip, the label arithmetic,
 * counted loops with padding, open-ended playback and teardown. The tests advance with
 * runtime.step(), so an expected count is a number of frame events since playback began. Where
 * events matter, record() is called before playback starts, and the log then shows both the order
 * of events and the subject's frame at each one.
 */
#include "animation/BaseAnimation.h"

#include "ClipFixture.h"

#include <algorithm>

using animation::BaseAnimation;

namespace {

class BaseAnimationTest : public ClipFixture {};

} // namespace

TEST_F(BaseAnimationTest, WrapsTheSubject)
{
    auto subject = makeSubject({{"a", 1}, {"b", 10}}, 20);
    subject->gotoAndPlay(7);
    auto wrapper = std::make_shared<BaseAnimation>(subject);
    // Wrapping rewinds and halts the clip: it was playing from frame 7 and comes out stopped on
    // frame 1.
    EXPECT_EQ(subject->currentFrame(), 1);
    EXPECT_FALSE(subject->isPlaying());
    EXPECT_EQ(subject->parent(), wrapper.get());
    EXPECT_FALSE(wrapper->mouseChildren());
    EXPECT_EQ(wrapper->currentState(), BaseAnimation::STATE_IDLE);
    EXPECT_FALSE(wrapper->isPlaying());
    EXPECT_EQ(wrapper->totalFrames(), 20);
    EXPECT_EQ(wrapper->currentLabel(), "a");

    // With false as the second argument the clip is not adopted, so its parent stays null.
    auto loose = makeSubject({}, 3);
    BaseAnimation outside(loose, false);
    EXPECT_EQ(loose->parent(), nullptr);
}

TEST_F(BaseAnimationTest, LabelQueries)
{
    BaseAnimation w(makeSubject({{"a", 1}, {"b", 10}, {"c", 11}}, 20));
    // A length is the next label's start minus the label's own: 10 - 1 = 9 for "a", 11 - 10 = 1
    // for "b". The last label subtracts from the frame count, 20 - 11 = 9, which leaves the final
    // frame uncounted.
    EXPECT_EQ(w.getLengthOfLabel("a"), 9);
    EXPECT_EQ(w.getLengthOfLabel("b"), 1);
    EXPECT_EQ(w.getLengthOfLabel("c"), 9) << "the last label runs to the frame count";
    // An unknown name gives the whole clip's length, while a clip with no labels at all gives 0,
    // as the end of this test shows.
    EXPECT_EQ(w.getLengthOfLabel("zz"), 20);
    EXPECT_EQ(w.getLabelObj("b"), (platform::FrameLabel{"b", 10}));
    EXPECT_FALSE(w.getLabelObj("zz"));
    EXPECT_EQ(w.getFramesByLabel("c"), (std::vector<platform::FrameLabel>{{"c", 11}}));
    EXPECT_EQ(w.getFrameLabelStart("b"), 10);
    EXPECT_EQ(w.getFrameLabelEnd("b"), 10);
    EXPECT_EQ(w.getFrameLabelStart("zz"), -1);
    EXPECT_EQ(w.getFrameLabelEnd("zz"), -1);

    BaseAnimation bare(makeSubject({}, 12));
    EXPECT_EQ(bare.getLengthOfLabel("a"), 0);
}

TEST_F(BaseAnimationTest, LoopPlaysWholePassesThenPads)
{
    auto wrapper = runtime.stage().addChild(std::make_shared<BaseAnimation>(makeSubject({}, 5)));
    record(*wrapper);
    wrapper->loop(2, 1);
    EXPECT_EQ(wrapper->currentState(), BaseAnimation::STATE_LOOPING_PLAYBACK);
    runtime.step(9); // frames 2..5, 1..5: the second pass ends on the ninth frame event
    EXPECT_EQ(count("PROGRESS"), 9);
    EXPECT_EQ(count("COMPLETE"), 0);
    EXPECT_EQ(wrapper->currentState(), BaseAnimation::STATE_PADDING);
    EXPECT_TRUE(wrapper->isPlaying());
    // A padding of 1 lets one more frame event pass in silence; COMPLETE comes on the one after
    // it, the eleventh in all.
    runtime.step(1);
    EXPECT_EQ(count("COMPLETE"), 0);
    runtime.step(1);
    EXPECT_EQ(events.back(), "COMPLETE@5") << "the end is held while padding";
    EXPECT_FALSE(wrapper->isPlaying());
    EXPECT_EQ(wrapper->currentState(), BaseAnimation::STATE_IDLE);
    runtime.step(3);
    EXPECT_EQ(count("COMPLETE"), 1);
}

TEST_F(BaseAnimationTest, LoopOfNoPassesEndsOnTheFirstFrameEvent)
{
    auto wrapper = runtime.stage().addChild(std::make_shared<BaseAnimation>(makeSubject({}, 5)));
    record(*wrapper);
    wrapper->loop();
    runtime.step();
    EXPECT_EQ(events, (std::vector<std::string>{"PROGRESS@2", "COMPLETE@2"}));
}

TEST_F(BaseAnimationTest, PlainPlaybackSendsProgressUntilStopped)
{
    auto wrapper = runtime.stage().addChild(std::make_shared<BaseAnimation>(makeSubject({{"x", 3}}, 4)));
    record(*wrapper);
    wrapper->play();
    runtime.step(6);
    // Playback starts on frame 1, so the first event already reports 2. Passing from frame 4 back
    // to 1 sends no COMPLETE, because plain playback has no end.
    EXPECT_EQ(events, (std::vector<std::string>{"PROGRESS@2", "PROGRESS@3", "PROGRESS@4", "PROGRESS@1", "PROGRESS@2",
                                                "PROGRESS@3"}));
    wrapper->gotoAndStop("x");
    EXPECT_FALSE(wrapper->isPlaying());
    runtime.step(2);
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(wrapper->currentFrame(), 3);
    wrapper->gotoAndPlay(2);
    EXPECT_EQ(wrapper->currentState(), BaseAnimation::STATE_PLAYBACK);
    runtime.step();
    EXPECT_EQ(events.back(), "PROGRESS@3");
}

TEST_F(BaseAnimationTest, TicksWhileOffStageAndStopsAtDestroy)
{
    auto subject = makeSubject({}, 5);
    auto wrapper = std::make_shared<BaseAnimation>(subject);
    record(*wrapper);
    wrapper->play();
    runtime.step(2);
    EXPECT_EQ(count("PROGRESS"), 2) << "shown or not";

    runtime.stage().addChild(wrapper);
    wrapper->destroy();
    // The recording listener dereferences subjectClip(), which is empty after destroy(), so these
    // steps must bring no further event.
    runtime.step(3);
    EXPECT_EQ(count("PROGRESS"), 2);
    EXPECT_FALSE(wrapper->subjectClip());
    EXPECT_EQ(subject->parent(), wrapper.get()) << "the subject is not taken off its parent";
    EXPECT_TRUE(subject->isPlaying()) << "nor stopped";
}
