#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

// In a loop turn the playheads move before the per-frame event, so its listeners see the new frame.
TEST(MovieClipLoop, PlayheadsAdvanceOncePerTurnBeforeThePerFrameEvent)
{
    TestRuntime runtime;
    auto clip = std::make_shared<MovieClip>(
        std::make_shared<const Timeline>("Loop", std::vector<TimelineLayer>{}, std::vector<FrameLabel>{}, false, 3));
    auto offStage = std::make_shared<MovieClip>(clip->timeline());
    runtime.stage().addChild(clip);

    std::vector<int> seen;
    auto listener = clip->addEventListener(Event::ENTER_FRAME, [&](Event&) { seen.push_back(clip->currentFrame()); });
    runtime.step(4);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(offStage->currentFrame(), 1);
}
