#include "app/animation/KobbleMovieClip.h"

#include "animation/events/AnimationEvent.h"
#include "app/utils/DebugHelper.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

#include <gtest/gtest.h>

using app::KobbleMovieClip;

namespace {

// A findable number's clip: up, highlight, down and found.
std::shared_ptr<platform::MovieClip> numberClip()
{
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
    app::DebugHelper::traceLogs = true;
    auto subject = numberClip();
    auto clip = std::make_shared<KobbleMovieClip>(subject);
    app::DebugHelper::traceLogs = false;
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"KobbleMovieClip constructor"}));
    EXPECT_EQ(subject->parent(), nullptr);
    EXPECT_TRUE(clip->isEnabled());

    clip->disable();
    EXPECT_FALSE(clip->isEnabled());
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
    clip->playLabel("highlight", 0, 0, [&] {
        done.push_back("highlight");
        clip->playLabel("down");
    });
    runtime.step(20);
    EXPECT_EQ(done, (std::vector<std::string>{"highlight"}));
    EXPECT_EQ(subject->currentFrame(), 9);
    EXPECT_FALSE(clip->isPlaying());

    // reset shows frame 1 and leaves the wrapper's state alone.
    clip->playLabel("found", 0, 0, [&] { done.push_back("found"); });
    clip->reset();
    EXPECT_EQ(subject->currentFrame(), 1);
    EXPECT_FALSE(subject->isPlaying());
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentState(), KobbleMovieClip::STATE_LABEL_PLAYBACK);

    // destroy drops the callback: nothing more is heard.
    clip->playLabel("found", 0, 0, [&] { done.push_back("found"); });
    clip->destroy();
    runtime.step(20);
    EXPECT_EQ(done, (std::vector<std::string>{"highlight"}));
}
