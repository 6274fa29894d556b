/*
 * Plays sounds against a fake clip and checks that the clip's frame follows the sound's playhead
 * through pause, resume, stop, natural end and refusal. Time moves when a test calls run, so a
 * frame change can be checked on its exact millisecond. Tests that enter through playSyncAnimSound
 * can also watch the service's count of live controllers; those about events and frame rates build
 * the controller directly.
 */
#include "SoundFixture.h"

#include "hive/sound/ISoundAnimClip.h"
#include "hive/sound/SoundAnimController.h"

using namespace hive;
using namespace sound_test;
using SM = SoundManager;

namespace {

// Records what the controller does to it. It starts on frame 7, so an untouched clip differs from
// one sent to frame 1, and moves also counts a call that sets the frame it already shows.
struct FakeClip : ISoundAnimClip {
    explicit FakeClip(int frames, double stageRate = 0) : frames(frames), stageRate(stageRate) {}
    void gotoAndStop(int frame) override
    {
        current = frame;
        ++moves;
    }
    int totalFrames() const override { return frames; }
    double stageFrameRate() const override { return stageRate; }
    int frames;
    double stageRate;
    int current = 7;
    int moves = 0;
};

// Frame k of the 10-frame clip at 25 frames per second lasts 40 ms.
TEST_F(SoundTest, AControllerKeepsTheClipInStepWithTheTimeTheSoundHasPlayed)
{
    reg("sfx_song", 2000);
    auto clip = std::make_shared<FakeClip>(10);
    auto s = SM::playSyncAnimSound(clip, "sfx_song", SM::CHANNEL_SFX);
    ASSERT_TRUE(s);
    EXPECT_EQ(clip->current, 1);
    EXPECT_EQ(SM::animControllerCount(), 1);
    // Times are absolute and the loop runs the difference. The frame is floor(t / 40) mod 10 + 1:
    // 399 ms gives 10, and 400 ms wraps to 1.
    const std::pair<int, int> table[] = {{1, 1}, {39, 1}, {40, 2}, {79, 2}, {120, 4}, {399, 10}, {400, 1}, {440, 2}};
    int t = 0;
    for (auto [at, frame] : table) {
        run(at - t);
        t = at;
        EXPECT_EQ(clip->current, frame) << "at " << at << " ms";
    }
}

TEST_F(SoundTest, APausedSoundHoldsTheClipAndTheResumedOneGoesOnFromTheHeldPlayhead)
{
    reg("sfx_song", 5000);
    auto clip = std::make_shared<FakeClip>(100);
    auto s = SM::playSyncAnimSound(clip, "sfx_song", SM::CHANNEL_SFX);
    run(200);
    EXPECT_EQ(clip->current, 6);
    SM::pauseChannel(SM::CHANNEL_SFX);
    run(1000);
    EXPECT_EQ(clip->current, 6) << "held while paused";
    SM::resumeChannel(SM::CHANNEL_SFX);
    run(40);
    EXPECT_EQ(clip->current, 7) << "200 ms held + 40 ms since the resume";

    // A resume of a sound that was not paused does not move the playhead back.
    SM::resumeAllChannels();
    // The playhead is now at 241 ms, still frame 7; falling back to the held 200 ms would show
    // frame 6.
    run(1);
    EXPECT_EQ(clip->current, 7);
}

TEST_F(SoundTest, AStoppedSoundEndsTheAnimationWithoutTheCallersOnComplete)
{
    reg("sfx_song", 5000);
    auto clip = std::make_shared<FakeClip>(10);
    int completions = 0;
    SM::playSyncAnimSound(clip, "sfx_song", SM::CHANNEL_SFX, 25, 1, 0, 0, 0, [&] { ++completions; });
    run(100);
    SM::stopSound("sfx_song");
    EXPECT_EQ(SM::animControllerCount(), 0) << "it reported complete";
    // Both values are kept because an equal frame alone would not reveal a controller that still
    // sets it.
    int frame = clip->current, moves = clip->moves;
    run(200);
    EXPECT_EQ(clip->current, frame);
    EXPECT_EQ(clip->moves, moves);
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundTest, ANaturalEndCallsOnCompleteThenReportsComplete)
{
    reg("sfx_song", 100);
    auto clip = std::make_shared<FakeClip>(10);
    std::vector<std::string> order;
    // Built directly so that the test can listen for the controller's own event and compare its
    // order with the callback's.
    auto controller = std::make_shared<SoundAnimController>(clip, "sfx_song", std::nullopt, 25, 1, 0, 0, 0,
                                                            [&] { order.push_back("onComplete"); });
    auto done = controller->addEventListener("complete", [&](platform::Event&) { order.push_back("complete"); });
    auto s = controller->play();
    ASSERT_TRUE(s);
    EXPECT_EQ(SM::getChannelActiveSoundCount(SM::CHANNEL_DEFAULT), 1) << "no channel id: the default channel";
    run(110);
    EXPECT_EQ((std::vector<std::string>{"onComplete", "complete"}), order);
    EXPECT_FALSE(controller->animating());
}

TEST_F(SoundTest, ARefusedSoundLeavesTheClipUntouched)
{
    reg("sfx_song", 100);
    SM::lockChannel(SM::CHANNEL_SFX);
    auto clip = std::make_shared<FakeClip>(10);
    EXPECT_FALSE(SM::playSyncAnimSound(clip, "sfx_song", SM::CHANNEL_SFX));
    // This channel is not locked, so the refusal comes from the unregistered id alone.
    EXPECT_FALSE(SM::playSyncAnimSound(clip, "sfx_unknown", SM::CHANNEL_VOX));
    EXPECT_EQ(clip->current, 7);
    EXPECT_EQ(clip->moves, 0);
    EXPECT_EQ(SM::animControllerCount(), 0);
}

TEST_F(SoundTest, AFrameRateOfMinusOneIsTheStagesWhileTheClipIsOnOne)
{
    auto onStage = std::make_shared<FakeClip>(10, 30);
    auto offStage = std::make_shared<FakeClip>(10, 0);
    // With no rate given, the stage's 30 is used; a stage rate of 0 stands for a clip off the
    // stage and falls back to 25.
    EXPECT_EQ(SoundAnimController(onStage, "x").targFrameRate(), 30);
    EXPECT_EQ(SoundAnimController(offStage, "x").targFrameRate(), 25);
    EXPECT_EQ(SoundAnimController(onStage, "x", std::nullopt, 12).targFrameRate(), 12);
}

} // namespace
