/*
 * Checks fades requested through stopSound and stopChannel: the volume falls on 30 ms ticks, the
 * instance is stopped at the last one, and then the callback runs. Fades in progress share one
 * clock in the fade manager, which stops when none is left and begins a new period with the next
 * fade. The tests advance time to just before and exactly onto a tick, so a shift of one
 * millisecond is noticed.
 */
#include "SoundFixture.h"

#include "hive/sound/SoundFadeManager.h"

using namespace hive;
using namespace sound_test;
using SM = SoundManager;

namespace {

struct FadeCase {
    double seconds;
    int ticks;  // steps of 30 ms until the stop
    bool steps; // whether the volume is lowered before the stop
};

TEST_F(SoundTest, FadesLowerTheVolumeInEqualStepsEvery30MsAndStopAtTheLastStep)
{
    // The count is the whole number of 30 ms ticks that fit, but at least one: 0.25 s gives 250 /
    // 30 = 8, so the sound stops at 240 ms.
    const FadeCase cases[] = {
        {0.3, 10, true},
        {0.25, 8, true},
        {0.5, 16, true},
        {0.03, 1, true},
        // Shorter than one tick, or negative: over at the first tick.
        {0.02, 1, false},
        {-1, 1, false},
    };
    reg("sfx_a", 5000);
    for (const auto& c : cases) {
        SCOPED_TRACE("fade " + std::to_string(c.seconds));
        auto s = SM::playSoundOnChannel("sfx_a", SM::CHANNEL_SFX, 0.8);
        run(3);
        bool stoppedBeforeCallback = false;
        int calls = 0;
        EXPECT_TRUE(SM::stopSound("sfx_a", c.seconds, [&] {
            // The channel is read inside the callback, because a check after the run could not
            // tell whether the stop came first.
            ++calls;
            stoppedBeforeCallback = !s->soundChannel();
        }));
        EXPECT_FALSE(SM::isChannelBusy(SM::CHANNEL_SFX)) << "off its channel during the fade";
        for (int k = 1; k < c.ticks; ++k) {
            run(30);
            // Steps are a share of the starting volume: with 8 ticks, 0.8 falls by 0.1 a tick, to
            // 0.7 after the first.
            EXPECT_NEAR(s->volume(), 0.8 * (1 - static_cast<double>(k) / c.ticks), 1e-9) << "tick " << k;
            EXPECT_EQ(calls, 0);
            EXPECT_TRUE(s->soundChannel());
        }
        run(29);
        EXPECT_EQ(calls, 0);
        run(1);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(stoppedBeforeCallback);
        // A fade that is over at its first tick without a step leaves the volume at 0.8.
        EXPECT_NEAR(s->volume(), c.steps ? 0 : 0.8, 1e-9);
        EXPECT_FALSE(SM::fadeManager().running()) << "the clock stops with the last fade";
        run(100);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SoundTest, AFadeOfNothingStillWaitsItsTicksBeforeCallingBack)
{
    bool called = false;
    // The result is false because nothing was playing, yet the callback still comes after 8 ticks,
    // at 240 ms.
    EXPECT_FALSE(SM::stopSound("sfx_nothing", 0.25, [&] { called = true; }));
    run(239);
    EXPECT_FALSE(called);
    run(1);
    EXPECT_TRUE(called);
}

TEST_F(SoundTest, FadesShareOneClockWhichStartsAFreshPeriodAfterItStopped)
{
    reg("sfx_a", 5000);
    reg("sfx_b", 5000);
    auto a = SM::playSoundOnChannel("sfx_a", SM::CHANNEL_SFX);
    auto b = SM::playSoundOnChannel("sfx_b", SM::CHANNEL_VOX);
    SM::stopSound("sfx_a", 0.3);
    run(10);
    SM::stopSound("sfx_b", 0.3);
    run(19);
    EXPECT_DOUBLE_EQ(b->volume(), 1);
    run(1);
    EXPECT_NEAR(a->volume(), 0.9, 1e-9);
    EXPECT_NEAR(b->volume(), 0.9, 1e-9) << "first step 20 ms after its push, on the shared tick";
    // This reaches 300 ms, the tenth tick for both, so the second fade ends with the first
    // although it was pushed 10 ms later.
    run(270);
    EXPECT_FALSE(a->soundChannel());
    EXPECT_FALSE(b->soundChannel());
    EXPECT_FALSE(SM::fadeManager().running());
    EXPECT_TRUE(SM::fadeManager().batches().empty());

    // On the old phase a tick would fall 13 ms after the next push, inside the 29 ms in which the
    // volume must not move.
    run(17);
    auto c = SM::playSoundOnChannel("sfx_a", SM::CHANNEL_SFX);
    SM::stopChannel(SM::CHANNEL_SFX, 0.3);
    run(29);
    EXPECT_DOUBLE_EQ(c->volume(), 1);
    run(1);
    EXPECT_NEAR(c->volume(), 0.9, 1e-9) << "30 ms after the push, not on the old phase";
}

TEST_F(SoundTest, AFadedInstanceNoLongerHearsItsChannelButStillTheGlobalMute)
{
    reg("sfx_a", 5000);
    auto s = SM::playSoundOnChannel("sfx_a", SM::CHANNEL_SFX);
    SM::stopChannel(SM::CHANNEL_SFX, 0.5);
    SM::mute(SM::CHANNEL_SFX);
    SM::setChannelVolume(SM::CHANNEL_SFX, 0.1);
    EXPECT_DOUBLE_EQ(heard(s), 1);
    run(30);
    // Half a second holds 16 ticks, so the first one takes off 1/16 of the full volume and nothing
    // of the channel's 0.1.
    EXPECT_NEAR(heard(s), 1 - 1.0 / 16, 1e-9);
}

TEST_F(SoundTest, ABatchCallbackMayStartTheNextFade)
{
    reg("vox_a", 5000);
    reg("vox_b", 5000);
    SM::playSoundOnChannel("vox_a", SM::CHANNEL_VOX);
    bool secondDone = false;
    // 0.06 s is two ticks. The callback pushes a new fade while the first batch is finishing, so
    // the clock must still be running at 60 ms and the second fade ends at 120 ms.
    SM::stopChannel(SM::CHANNEL_VOX, 0.06, [&] {
        SM::playSoundOnChannel("vox_b", SM::CHANNEL_VOX);
        SM::stopChannel(SM::CHANNEL_VOX, 0.06, [&] { secondDone = true; });
    });
    run(60);
    EXPECT_TRUE(SM::fadeManager().running());
    run(60);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(SM::fadeManager().running());
    run(1);
    EXPECT_EQ(stops("vox_a") + stops("vox_b"), 2);
}

} // namespace
