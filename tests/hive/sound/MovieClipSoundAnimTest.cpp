/*
 * Ties a real MovieClip to a playing sound, steps the runtime's own loop and compares the clip's
 * frame with the time passed on the runtime's clock. The sound lasts two seconds and the timeline
 * has 100 frames, so 30 steps end well before either runs out.
 */
#include "hive/sound/MovieClipSoundAnimClip.h"
#include "hive/sound/SoundManager.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using hive::SoundManager;

TEST(MovieClipSoundAnim, ClipFollowsTheSoundPositionOnTheRealLoop)
{
    TestRuntime rt(64, 64, 30);
    SoundManager::reset();
    auto frames = static_cast<std::size_t>(SoundData::MIX_RATE * 2); // two seconds
    auto sound =
        Sound::fromData(SoundData::fromSamples("talk", std::vector<float>(frames * 2, 0.2f), 2, SoundData::MIX_RATE));
    SoundManager::quickRegisterSound("vox_talk", sound);
    auto clip = std::make_shared<MovieClip>(
        std::make_shared<Timeline>("mouth", std::vector<TimelineLayer>{}, std::vector<FrameLabel>{}, true, 100));
    rt.stage().addChild(clip);

    // The rate of 25 is given explicitly, so the stage's 30 does not set the frame length.
    auto instance = SoundManager::playSyncAnimSound(hive::MovieClipSoundAnimClip::wrap(clip), "vox_talk",
                                                    SoundManager::CHANNEL_VOX, 25);
    ASSERT_TRUE(instance);
    std::int64_t start = rt.now();
    for (int i = 0; i < 30; ++i) {
        rt.step();
        double elapsed = static_cast<double>(rt.now() - start);
        // Frames count from 1 and last 40 ms: 100 ms gives floor(2.5) + 1 = 3.
        int expected = static_cast<int>(std::floor(elapsed / 40.0)) + 1;
        EXPECT_NEAR(clip->currentFrame(), expected, 1) << "after " << elapsed << " ms";
    }
    SoundManager::reset();
}
