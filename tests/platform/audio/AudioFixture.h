#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/core/MainQueue.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace audio_test {

// A sound whose every sample is `level` on both sides, so mixed levels can be read off exactly.
inline std::shared_ptr<platform::Sound> flatSound(const std::string& name, double ms, float level = 0.5f)
{
    auto frames = static_cast<std::size_t>(std::llround(ms * platform::SoundData::MIX_RATE / 1000.0));
    return platform::Sound::fromData(platform::SoundData::fromSamples(name, std::vector<float>(frames * 2, level), 2,
                                                                      platform::SoundData::MIX_RATE));
}

// Counts a channel's events for as long as the counter lives.
struct ChannelEvents {
    int complete = 0;
    int loops = 0;
    platform::Connection onComplete, onLoop;
    explicit ChannelEvents(platform::SoundChannel& ch)
    {
        onComplete =
            ch.addEventListener(platform::SoundChannel::SOUND_COMPLETE, [this](platform::Event&) { ++complete; });
        onLoop = ch.addEventListener(platform::SoundChannel::SOUND_LOOP, [this](platform::Event&) { ++loops; });
    }
};

// A null device on a virtual clock at 0, torn down after each test.
class NullAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::drainMainQueue();
        platform::Clock::useVirtual(0);
        device = &platform::AudioSystem::startNull();
    }
    void TearDown() override
    {
        platform::AudioSystem::shutdown();
        platform::drainMainQueue();
        platform::Clock::useReal();
    }
    // Mixes ms more and delivers what the mix reported, as one turn of the main loop would.
    void run(double ms)
    {
        device->advance(ms);
        platform::drainMainQueue();
    }
    platform::AudioRecorder& recorder() { return device->recorder(); }

    platform::NullAudioDevice* device = nullptr;
};

} // namespace audio_test
