#include "AudioFixture.h"

#include "MainQueuePump.h"
#include "TempDir.h"
#include "WavFile.h"
#include "platform/audio/SoundMixer.h"

#include <cstdlib>

using namespace platform;
using namespace audio_test;

namespace {

// The real SDL device with SDL's "disk" driver, which writes what it is given to a file at the
// pace of a sound card. This is the one place the audio tests wait on the wall clock.
class SdlDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drainMainQueue();
        file = (dir / "out.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override
    {
        AudioSystem::shutdown();
        drainMainQueue();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Plays a 200 ms tone to its end and returns everything the device wrote.
    std::vector<float> playToneToFile()
    {
        EXPECT_TRUE(AudioSystem::startSdl());
        const std::size_t frames = 8820;
        std::vector<float> tone(frames * 2);
        for (std::size_t i = 0; i < frames; ++i)
            tone[2 * i] = tone[2 * i + 1] = static_cast<float>(0.4 * std::cos(2 * M_PI * 440 * i / 44100.0));
        auto ch = Sound::fromData(SoundData::fromSamples("tone", tone, 2, 44100))->play();
        EXPECT_TRUE(ch);
        if (!ch)
            return {};
        ChannelEvents ev(*ch);
        EXPECT_TRUE(testing_support::pumpMainQueueUntil([&] { return ev.complete > 0; }));
        EXPECT_EQ(ev.complete, 1);
        AudioSystem::shutdown(); // closes the file
        return testing_support::readFloatSamples(file);
    }

    testing_support::TempDir dir;
    std::string file;
};

TEST_F(SdlDiskTest, APlayedSoundLeavesItsSamplesInTheDeviceOutput)
{
    auto out = playToneToFile();
    std::ptrdiff_t first = -1, last = -1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (std::abs(out[i]) > 1e-6f) {
            if (first < 0)
                first = static_cast<std::ptrdiff_t>(i);
            last = static_cast<std::ptrdiff_t>(i);
        }
    }
    ASSERT_GE(first, 0) << "only silence in " << out.size() << " samples";
    EXPECT_EQ(first % 2, 0);
    EXPECT_NEAR((last - first) / 2 + 1, 8820, 2);
    float peak = 0;
    for (auto s : out)
        peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.4, 1e-3);
}

TEST_F(SdlDiskTest, AMutedMixerLeavesSilence)
{
    SoundMixer::setSoundTransform({0, 0});
    auto out = playToneToFile();
    ASSERT_GT(out.size(), 8820u * 2);
    float peak = 0;
    for (auto s : out)
        peak = std::max(peak, std::abs(s));
    EXPECT_EQ(peak, 0.0f);
}

} // namespace
