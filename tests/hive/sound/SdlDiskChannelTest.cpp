#include "MainQueuePump.h"
#include "TempDir.h"
#include "WavFile.h"
#include "hive/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "platform/core/MainQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace platform;
using hive::SoundManager;

namespace {

// The sound engine over a real SDL device whose "disk" driver writes the mix to a file at the pace
// of a sound card: the one place these tests wait on the wall clock, for about 200 ms each.
class SoundEngineOnDiskDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = (dir / "mix.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        SoundManager::reset();
        ASSERT_TRUE(AudioSystem::startSdl());
        const std::size_t frames = 8820; // 200 ms
        std::vector<float> tone(frames * 2);
        for (std::size_t i = 0; i < frames; ++i)
            tone[2 * i] = tone[2 * i + 1] = static_cast<float>(0.4 * std::sin(2 * M_PI * 523.25 * i / 44100.0));
        SoundManager::quickRegisterSound("sfx_chime", Sound::fromData(SoundData::fromSamples("chime", tone, 2, 44100)));
    }
    void TearDown() override
    {
        SoundManager::reset();
        AudioSystem::shutdown();
        drainMainQueue();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Plays the chime on the effects channel to its end and returns what the device wrote.
    std::vector<float> playAndCollect()
    {
        bool done = false;
        auto instance =
            SoundManager::playSoundOnChannel("sfx_chime", SoundManager::CHANNEL_SFX, 1, 0, 0, 0, [&] { done = true; });
        EXPECT_TRUE(instance);
        EXPECT_TRUE(testing_support::pumpMainQueueUntil([&] { return done; })) << "the chime never finished";
        AudioSystem::shutdown();
        return testing_support::readFloatSamples(file);
    }

    static std::size_t audibleFrames(const std::vector<float>& mix)
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2)
            if (std::abs(mix[i]) > 1e-4f || std::abs(mix[i + 1]) > 1e-4f)
                ++n;
        return n;
    }

    testing_support::TempDir dir;
    std::string file;
};

} // namespace

TEST_F(SoundEngineOnDiskDevice, APlayedEffectIsHeardForItsLength)
{
    auto mix = playAndCollect();
    // The tone crosses zero now and then; nearly all of its 8820 frames are audible.
    EXPECT_GT(audibleFrames(mix), 8000u);
    EXPECT_LT(audibleFrames(mix), 8900u);
}

TEST_F(SoundEngineOnDiskDevice, AMutedChannelLeavesSilence)
{
    SoundManager::mute(SoundManager::CHANNEL_SFX);
    auto mix = playAndCollect();
    EXPECT_FALSE(mix.empty()) << "the device wrote nothing at all";
    EXPECT_EQ(audibleFrames(mix), 0u);
}
