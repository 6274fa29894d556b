/*
 * Checks how SuperMovieClip turns a label into a frame range, plays it once or several times,
 * holds the end frame for padding, and then sends COMPLETE and runs the callback. Most tests put a
 * recorded wrapper on the stage, start a label and count frame events until it is idle. A range
 * from frame s to frame e takes e - s events, since the start frame is already showing when
 * playback begins. The later tests change the wrapper from inside its own completion, which fixes
 * the order of the steps taken there.
 */
#include "animation/SuperMovieClip.h"

#include "ClipFixture.h"

using animation::SuperMovieClip;

namespace {

class SuperMovieClipTest : public ClipFixture {
protected:
    // Recording starts before the wrapper is handed back, so the log misses nothing the test
    // triggers.
    std::shared_ptr<SuperMovieClip> onStage(std::vector<platform::FrameLabel> labels, int frames)
    {
        auto w = runtime.stage().addChild(std::make_shared<SuperMovieClip>(makeSubject(std::move(labels), frames)));
        record(*w);
        return w;
    }

    // Steps until the wrapper is idle again (at most limit frames); returns the frames stepped.
    int stepUntilIdle(SuperMovieClip& w, int limit = 200)
    {
        // Padding counts as playing, so its frames are included in the result. The limit ends the
        // loop for a wrapper that never goes idle; the returned count then fails the caller's
        // comparison.
        int n = 0;
        while (w.isPlaying() && n < limit) {
            runtime.step();
            ++n;
        }
        return n;
    }
};

} // namespace

TEST_F(SuperMovieClipTest, RangeOfALabel)
{
    struct Case {
        std::vector<platform::FrameLabel> labels;
        int frames;
        const char* label;
        unsigned start, end;
    };
    // An end is the frame before the next label, and after the last label the search goes round to
    // the first. With labels at 5 and 10, "b" therefore ends at 5 - 1 = 4, before its own start.
    // With the first label at 1 that would be frame 0, and the clip's last frame, 20, is expected
    // instead. Unknown names start at 1 and end by the same rule as the last label.
    const Case cases[] = {
        {{{"a", 1}, {"b", 10}}, 20, "a", 1, 9},
        {{{"a", 1}, {"b", 10}}, 20, "b", 10, 20},
        {{{"a", 1}, {"b", 10}}, 20, "zz", 1, 20},
        {{{"a", 1}, {"b", 10}}, 20, "", 1, 20},
        // The last label runs to the frame before the first label.
        {{{"a", 5}, {"b", 10}}, 20, "b", 10, 4},
        {{{"a", 5}, {"b", 10}}, 20, "a", 5, 9},
        {{{"a", 5}, {"b", 10}}, 20, "zz", 1, 4},
        // A single label plays the whole clip, whatever the name.
        {{{"x", 3}}, 12, "x", 1, 12},
        {{{"x", 3}}, 12, "y", 1, 12},
        {{}, 12, "x", 1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.label << "\" over " << c.labels.size() << " labels");
        SuperMovieClip w(makeSubject(c.labels, c.frames));
        w.playLabel(c.label);
        EXPECT_EQ(w.startFrame(), c.start);
        EXPECT_EQ(w.endFrame(), c.end);
        EXPECT_EQ(w.currentFrame(), static_cast<int>(c.start));
        EXPECT_EQ(w.currentState(), SuperMovieClip::STATE_LABEL_PLAYBACK);
    }
}

TEST_F(SuperMovieClipTest, LabelPlaysOnceToTheFrameBeforeTheNext)
{
    auto w = onStage({{"a", 1}, {"b", 10}}, 20);
    int calls = 0;
    w->playLabel("a", 0, 0, [&] { ++calls; });
    // From frame 1 to frame 9 is eight events; "b" below needs ten, from 10 to 20.
    EXPECT_EQ(stepUntilIdle(*w), 8);
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@9"})) << "no progress in label playback";
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w->subjectClip()->isPlaying());
    runtime.step(5);
    EXPECT_EQ(w->currentFrame(), 9);
    EXPECT_EQ(calls, 1);

    events.clear();
    w->playLabel("b");
    EXPECT_EQ(stepUntilIdle(*w), 10);
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@20"}));
}

TEST_F(SuperMovieClipTest, LabelEndingBeforeItsStartCompletesOnTheFirstFrameEvent)
{
    auto w = onStage({{"a", 5}, {"b", 10}}, 20);
    w->playLabel("b");
    runtime.step();
    // The range is 10 to 4, so the end counts as passed at once and the clip is put on the end
    // frame: COMPLETE reports 4, not 11.
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@4"}));
    EXPECT_FALSE(w->isPlaying());
}

TEST_F(SuperMovieClipTest, LoopCountPlaysTheLabelThatManyTimes)
{
    auto w = onStage({{"a", 1}, {"b", 10}}, 20);
    w->playLabel("a", 3, 0, [&] { events.push_back("callback"); });
    // Three passes of eight events each. The return to frame 1 happens within the event that ends
    // a pass, so it costs no extra frame and LOOP_COMPLETE already sees frame 1. The last pass
    // sends COMPLETE instead, and the callback follows it.
    EXPECT_EQ(stepUntilIdle(*w), 24);
    EXPECT_EQ(events, (std::vector<std::string>{"LOOP_COMPLETE@1", "LOOP_COMPLETE@1", "COMPLETE@9", "callback"}));

    // 0 and 1 both play once.
    for (unsigned loop : {0u, 1u}) {
        events.clear();
        w->playLabel("a", loop);
        EXPECT_EQ(stepUntilIdle(*w), 8);
        EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@9"}));
    }
}

TEST_F(SuperMovieClipTest, PaddingHoldsTheEndFrame)
{
    auto w = onStage({{"a", 1}, {"b", 4}}, 6);
    int calls = 0;
    w->playLabel("a", 0, 2, [&] { ++calls; });
    runtime.step(2); // frame 3 reached: the pass ends
    EXPECT_EQ(w->currentState(), SuperMovieClip::STATE_PADDING);
    runtime.step(2);
    EXPECT_TRUE(w->isPlaying());
    EXPECT_TRUE(events.empty());
    runtime.step();
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@3"})) << "on the third frame event after the end";
    EXPECT_FALSE(w->isPlaying());
    EXPECT_EQ(calls, 1);
}

TEST_F(SuperMovieClipTest, StopDuringPaddingDropsTheCallback)
{
    auto w = onStage({{"a", 1}, {"b", 4}}, 6);
    int calls = 0;
    w->playLabel("a", 0, 2, [&] { ++calls; });
    // Two events finish the pass and the third falls inside the padding, so stop() arrives while
    // the completion is still pending.
    runtime.step(3);
    ASSERT_EQ(w->currentState(), SuperMovieClip::STATE_PADDING);
    w->stop();
    runtime.step(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(SuperMovieClipTest, CallbackMayStartTheNextPlayback)
{
    auto w = onStage({{"a", 1}, {"b", 4}}, 6);
    int done = 0;
    // The wrapper must have finished with its old state and callback before it runs this one;
    // clearing them afterwards would wipe out the playback of "b" started here.
    w->playLabel("a", 0, 0, [&] { w->playLabel("b", 0, 0, [&] { ++done; }); });
    runtime.step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@3"}));
    EXPECT_TRUE(w->isPlaying());
    EXPECT_EQ(w->currentState(), SuperMovieClip::STATE_LABEL_PLAYBACK);
    EXPECT_EQ(stepUntilIdle(*w), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@3", "COMPLETE@6"}));
    EXPECT_EQ(done, 1);
}

TEST_F(SuperMovieClipTest, CompletionMayDropTheWrapper)
{
    auto w = onStage({{"a", 1}, {"b", 4}}, 6);
    // The listener gives up the stage's reference and the test's own while the wrapper is still
    // sending the event. The recording listeners go before the pointer is reset because they refer
    // to the wrapper.
    auto c = w->addEventListener(animation::AnimationEvent::COMPLETE, [&](platform::Event&) {
        runtime.stage().removeChild(w);
        w->destroy();
        connections.clear();
        w.reset();
    });
    int calls = 0;
    w->playLabel("a", 0, 0, [&] { ++calls; });
    // Two events reach the end on frame 3; the other two show that stepping goes on without the
    // wrapper.
    runtime.step(4);
    EXPECT_FALSE(w);
    EXPECT_EQ(calls, 1) << "the callback taken before the end still runs";
}

TEST_F(SuperMovieClipTest, OffsetStartsInsideTheLabel)
{
    auto w = onStage({{"a", 1}, {"b", 10}}, 20);
    w->playLabelWithOffset("a", 5);
    // The offset is added to the label's start, 1 + 5 = 6, and the end stays at 9, which leaves
    // three events.
    EXPECT_EQ(w->currentFrame(), 6);
    EXPECT_EQ(stepUntilIdle(*w), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"COMPLETE@9"}));
}
