/*
 * Checks how KobbleMovieClip plays, resets and lets go of the movie clip it wraps. Each test wraps
 * a small labelled clip, and those about playback let the test runtime advance the frames. They
 * then compare what the wrapper reports with the frame and playing state of the subject, since the
 * two can differ, as they do after reset. Callbacks and events are counted to show when the
 * wrapper has to stay silent.
 */
#include "app/animation/KobbleMovieClip.h"

#include "animation/events/AnimationEvent.h"
#include "app/utils/DebugHelper.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using app::KobbleMovieClip;

namespace {

// A findable number's clip: up, highlight, down and found.
std::shared_ptr<platform::MovieClip> numberClip()
{
    // A label lasts until the frame before the next one: "highlight" covers 2 to 7 and "down"
    // covers 8 and 9. The frames expected in the tests follow from these starts, so moving a label
    // changes them.
    auto timeline = std::make_shared<const platform::Timeline>(
        "number", std::vector<platform::TimelineLayer>{},
        std::vector<platform::FrameLabel>{{"up", 1}, {"highlight", 2}, {"down", 8}, {"found", 10}}, false, 16);
    return std::make_shared<platform::MovieClip>(timeline);
}

} // namespace

TEST(KobbleMovieClipTest, CallerPlacesTheSubjectAndTheConstructorLogs)
{
    platform::TestRuntime runtime;
    platform::TraceCapture capture;
    // The flag is static, so it is on only around the constructor: later calls add no lines to the
    // capture and later tests find it off.
    app::DebugHelper::traceLogs = true;
    auto subject = numberClip();
    auto clip = std::make_shared<KobbleMovieClip>(subject);
    app::DebugHelper::traceLogs = false;
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"KobbleMovieClip constructor"}));
    EXPECT_EQ(subject->parent(), nullptr);
    EXPECT_TRUE(clip->isEnabled());

    clip->disable();
    EXPECT_FALSE(clip->isEnabled());
    // Disabling reaches both objects, and the subject's children as well, so that no part of the
    // wrapped clip goes on taking mouse input.
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_FALSE(subject->mouseEnabled());
    EXPECT_FALSE(subject->mouseChildren());
    clip->enable();
    EXPECT_TRUE(clip->mouseEnabled());
    EXPECT_TRUE(subject->mouseEnabled());
}

TEST(KobbleMovieClipTest, PlaysTheFindableNumberSequence)
{
    platform::TestRuntime runtime;
    auto subject = runtime.stage().addChild(numberClip());
    auto clip = std::make_shared<KobbleMovieClip>(subject);
    std::vector<std::string> done;
    clip->gotoAndStop("up");
    // The next label is started from inside the completion callback. The wrapper must therefore be
    // done with the old playback before it calls back; clearing its state afterwards would lose
    // "down".
    clip->playLabel("highlight", 0, 0, [&] {
        done.push_back("highlight");
        clip->playLabel("down");
    });
    runtime.step(20);
    EXPECT_EQ(done, (std::vector<std::string>{"highlight"}));
    // Twenty steps are more than the six frames of "highlight" and the two of "down" need, so the
    // clip rests on 9, the last frame before "found" at 10.
    EXPECT_EQ(subject->currentFrame(), 9);
    EXPECT_FALSE(clip->isPlaying());

    // reset shows frame 1 and leaves the wrapper's state alone.
    clip->playLabel("found", 0, 0, [&] { done.push_back("found"); });
    clip->reset();
    EXPECT_EQ(subject->currentFrame(), 1);
    EXPECT_FALSE(subject->isPlaying());
    // After reset the wrapper still answers that it is playing although the subject stands still,
    // so its isPlaying does not tell whether frames are moving.
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentState(), KobbleMovieClip::STATE_LABEL_PLAYBACK);

    // destroy drops the callback: nothing more is heard.
    clip->playLabel("found", 0, 0, [&] { done.push_back("found"); });
    clip->destroy();
    runtime.step(20);
    // Neither "found" callback was heard: the first was replaced by the second playLabel, and the
    // second was dropped by destroy before any step.
    EXPECT_EQ(done, (std::vector<std::string>{"highlight"}));
}

// The hidden-number game may still reach a wrapper it has destroyed: every call then does nothing,
// and the subject, which the wrapper no longer holds, is left as it was.
TEST(KobbleMovieClipTest, EveryCallAfterDestroyDoesNothing)
{
    platform::TestRuntime runtime;
    auto subject = runtime.stage().addChild(numberClip());
    auto clip = std::make_shared<KobbleMovieClip>(subject);
    // Counts the three event types as well as playLabel's own callback, so a zero rules out both
    // ways of being notified.
    int heard = 0;
    std::vector<platform::Connection> listening;
    for (const char* type : {animation::AnimationEvent::COMPLETE, animation::AnimationEvent::LOOP_COMPLETE,
                             animation::AnimationEvent::PROGRESS})
        listening.push_back(clip->addEventListener(type, [&](platform::Event&) { ++heard; }));
    // Rests the subject on frame 8, which a call that got through would leave: reset goes to 1,
    // gotoAndStop(3) to 3 and "found" to 10.
    clip->gotoAndStop("down");
    clip->destroy();

    const std::pair<const char*, std::function<void()>> calls[] = {
        {"play", [&] { clip->play(); }},
        {"loop", [&] { clip->loop(2, 1); }},
        {"gotoAndPlay frame", [&] { clip->gotoAndPlay(3); }},
        {"gotoAndPlay label", [&] { clip->gotoAndPlay("found"); }},
        {"gotoAndStop frame", [&] { clip->gotoAndStop(3); }},
        {"gotoAndStop label", [&] { clip->gotoAndStop("found"); }},
        {"playLabel", [&] { clip->playLabel("highlight", 2, 1, [&] { ++heard; }); }},
        {"playLabelWithOffset", [&] { clip->playLabelWithOffset("highlight", 1); }},
        {"reset", [&] { clip->reset(); }},
        {"stop", [&] { clip->stop(); }},
        {"destroy", [&] { clip->destroy(); }},
    };
    // The calls run one after another on the same destroyed wrapper, a second destroy last. The
    // scoped name tells which of them broke the state.
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call();
        // A playback started by mistake may show only once frames advance, so the checks wait a
        // few steps.
        runtime.step(3);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->currentState(), KobbleMovieClip::STATE_IDLE);
        EXPECT_EQ(subject->currentFrame(), 8);
        EXPECT_FALSE(subject->isPlaying());
        EXPECT_EQ(heard, 0);
    }
    EXPECT_EQ(clip->totalFrames(), 0);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(clip->currentLabel(), std::nullopt);
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    EXPECT_TRUE(clip->currentLabels().empty());
    // The subject's timeline still has "down" at frame 8, but the wrapper answers as if there were
    // no labels: length 0, and -1 for the start.
    EXPECT_EQ(clip->getLengthOfLabel("down"), 0);
    EXPECT_EQ(clip->getFrameLabelStart("down"), -1);
}
