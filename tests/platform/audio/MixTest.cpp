/*
 * Plays flat sounds of level 0.5 through the null device and reads the mixed levels back from its
 * recorder. Because the input is constant, each expected level is a plain product of volume and
 * pan factors. Gain changes may take up to one buffer to settle, so the measured windows start
 * BUFFER_MS after a change. Time moves only through run, which makes the windows exact.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/SoundMixer.h"

using namespace platform;
using namespace audio_test;

namespace {

const double BUFFER_MS = NullAudioDevice::BUFFER_FRAMES * 1000.0 / SoundData::MIX_RATE;

TEST_F(NullAudioTest, AVolumeChangeIsHeardWithinOneBuffer)
{
    auto ch = flatSound("pad", 1000)->play();
    run(100);
    ch->setSoundTransform({0.25, 0});
    EXPECT_EQ(ch->soundTransform(), (SoundTransform{0.25, 0}));
    run(100);
    EXPECT_NEAR(recorder().levels(0, 100).rmsLeft, 0.5, 1e-6);
    // The window leaves out the buffer in which the gain moves. After it the level is 0.5 * 0.25 =
    // 0.125.
    auto after = recorder().levels(100 + BUFFER_MS, 200);
    EXPECT_NEAR(after.rmsLeft, 0.125, 1e-6);
    EXPECT_NEAR(after.peakRight, 0.125, 1e-6);
}

TEST_F(NullAudioTest, StopIsSilentWithinOneBuffer)
{
    auto ch = flatSound("pad", 1000)->play();
    run(100);
    ch->stop();
    run(100);
    EXPECT_EQ(recorder().levels(100 + BUFFER_MS, 200).peakLeft, 0.0);
}

TEST_F(NullAudioTest, MuteThroughTheMixerTransformIsSilenceAndUnmuteRestores)
{
    SoundMixer::setSoundTransform({0, 0});
    flatSound("muted from the start", 100)->play();
    run(150);
    EXPECT_EQ(recorder().levels(0, 150).peakLeft, 0.0);
    EXPECT_EQ(recorder().levels(0, 150).peakRight, 0.0);

    SoundMixer::setSoundTransform({1, 0});
    flatSound("pad", 1000)->play();
    run(100);
    SoundMixer::setSoundTransform({0, 0});
    run(100);
    SoundMixer::setSoundTransform({1, 0});
    run(100);
    // The first sound took 0 to 150 ms, so the second is heard from 150, muted from 250 and heard
    // again from 350.
    EXPECT_NEAR(recorder().levels(150 + BUFFER_MS, 250).rmsLeft, 0.5, 1e-6);
    EXPECT_EQ(recorder().levels(250 + BUFFER_MS, 350).peakLeft, 0.0);
    EXPECT_NEAR(recorder().levels(350 + BUFFER_MS, 450).rmsRight, 0.5, 1e-6);
}

TEST_F(NullAudioTest, PanAndMasterBalanceFollowTheBalanceLaw)
{
    struct Case {
        SoundTransform voice, master;
        double left, right;
    };
    // Pan lowers the far side and leaves the near one alone: at pan 0.5 the left is 0.5 * (1 -
    // 0.5) = 0.25 and the right stays 0.5. A master volume of 0.5 then halves both.
    const Case cases[] = {
        {{1, 0}, {1, 0}, 0.5, 0.5},        {{1, -1}, {1, 0}, 0.5, 0},        {{1, 1}, {1, 0}, 0, 0.5},
        {{1, 0.5}, {1, 0}, 0.25, 0.5},     {{1, -0.25}, {1, 0}, 0.5, 0.375}, {{1, 0}, {1, -1}, 0.5, 0},
        {{1, 0.5}, {0.5, 0}, 0.125, 0.25}, {{0.5, 2}, {1, 0}, 0, 0.25}, // pan is limited to 1
    };
    auto sound = flatSound("pad", 100);
    for (const auto& c : cases) {
        SCOPED_TRACE("pan " + std::to_string(c.voice.pan) + " master pan " + std::to_string(c.master.pan));
        SoundMixer::setSoundTransform(c.master);
        run(BUFFER_MS); // the master ramp settles
        // The recording is not cleared between cases, so each one is measured from its own start
        // time.
        const double t = device->nowMs();
        sound->play(0, 1, c.voice);
        run(100);
        auto lv = recorder().levels(t, t + 100);
        EXPECT_NEAR(lv.rmsLeft, c.left, 1e-6);
        EXPECT_NEAR(lv.rmsRight, c.right, 1e-6);
    }
}

TEST_F(NullAudioTest, TheSumIsClipped)
{
    auto sound = flatSound("loud", 100, 0.5f);
    // Four voices of 0.5 add up to 2.0. Every sample is limited to 1.0, so the RMS equals the
    // peak.
    for (int i = 0; i < 4; ++i)
        sound->play();
    run(100);
    auto lv = recorder().levels(0, 100);
    EXPECT_EQ(lv.peakLeft, 1.0);
    EXPECT_EQ(lv.rmsRight, 1.0);
}

} // namespace
