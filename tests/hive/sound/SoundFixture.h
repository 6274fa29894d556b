/*
 * Sets up the ground the sound tests stand on: constant-level tones, a scripted random source, an
 * event counter and a gtest fixture that runs the sound service on a virtual clock. Time moves
 * only when a test asks for it, mostly through run(), so a test starts sounds, runs some
 * milliseconds and then reads what the null device's recorder logged. The clock, scheduler, main
 * queue, audio system and SoundManager are shared by the whole process, so the fixture resets them
 * both before and after each test.
 */
#pragma once

#include "hive/sound/SoundManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Random.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace sound_test {

using Kind = platform::AudioRecorder::Kind;

// A sound of `ms` milliseconds whose every sample is `level`, named after its id.
inline std::shared_ptr<platform::Sound> tone(const std::string& name, double ms, float level = 0.5f)
{
    // Rounds to the nearest whole frame. The vector holds frames * 2 samples because the data has
    // 2 channels.
    auto frames = static_cast<std::size_t>(std::llround(ms * platform::SoundData::MIX_RATE / 1000.0));
    return platform::Sound::fromData(platform::SoundData::fromSamples(name, std::vector<float>(frames * 2, level), 2,
                                                                      platform::SoundData::MIX_RATE));
}

// Random numbers from a list, then 0.
struct RandomSequence {
    // The random source captures this, so the object must stay where it was built for as long as
    // numbers are drawn.
    explicit RandomSequence(std::vector<double> values) : values(values.begin(), values.end())
    {
        // this->values names the member; plain values would mean the constructor's parameter.
        platform::setRandomSource([this] {
            if (this->values.empty())
                return 0.0;
            double v = this->values.front();
            this->values.pop_front();
            return v;
        });
    }
    // Clears the source instead of restoring an earlier one, so two of these cannot be nested.
    ~RandomSequence() { platform::setRandomSource(nullptr); }
    std::deque<double> values;
};

// Counts a handle's events.
struct InstanceEvents {
    int play = 0, pause = 0, resume = 0, stop = 0, complete = 0;
    // The counters lose the order between different events, so it is kept here by name.
    std::vector<std::string> order;
    platform::Connection c1, c2, c3, c4, c5;
    explicit InstanceEvents(platform::EventDispatcher& d)
    {
        c1 = d.addEventListener("HiveSoundEvent.PLAY", [this](platform::Event&) {
            ++play;
            order.push_back("play");
        });
        c2 = d.addEventListener("HiveSoundEvent.PAUSE", [this](platform::Event&) {
            ++pause;
            order.push_back("pause");
        });
        c3 = d.addEventListener("HiveSoundEvent.RESUME", [this](platform::Event&) {
            ++resume;
            order.push_back("resume");
        });
        c4 = d.addEventListener("HiveSoundEvent.STOP", [this](platform::Event&) {
            ++stop;
            order.push_back("stop");
        });
        c5 = d.addEventListener("complete", [this](platform::Event&) {
            ++complete;
            order.push_back("complete");
        });
    }
};

// The sound service over the null audio device on the virtual clock, fresh for every test.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Scheduler::reset();
        platform::drainMainQueue();
        platform::Clock::useVirtual(0);
        device = &platform::AudioSystem::startNull();
        hive::SoundManager::reset();
        platform::setRandomSource(nullptr);
        // A fixed seed makes the default random numbers repeat from run to run.
        platform::seedRandom(1);
    }
    void TearDown() override
    {
        // The manager lets go of its sounds while the audio device still exists. The queue is
        // drained after the shutdown, so nothing posted until then reaches the next test.
        hive::SoundManager::reset();
        platform::AudioSystem::shutdown();
        platform::drainMainQueue();
        platform::Scheduler::reset();
        platform::setRandomSource(nullptr);
        platform::Clock::useReal();
    }

    // Runs the main loop for ms milliseconds in turns of 1 ms: the mix, its results, due timers,
    // then the per-frame event.
    void run(std::int64_t ms)
    {
        for (std::int64_t i = 0; i < ms; ++i) {
            platform::Clock::advance(1);
            device->pump();
            platform::drainMainQueue();
            platform::Scheduler::runTurn();
            platform::EventDispatcher::broadcastEnterFrame();
        }
    }
    std::int64_t now() const { return platform::getTimer(); }

    platform::AudioRecorder& recorder() { return device->recorder(); }
    // Recorder entries of one kind for one sound.
    std::vector<platform::AudioRecorder::Entry> entries(Kind kind, const std::string& sound)
    {
        // Entries are copied, so the result does not change as the recorder goes on logging.
        std::vector<platform::AudioRecorder::Entry> out;
        for (auto& e : recorder().entries(kind))
            if (e.sound == sound)
                out.push_back(e);
        return out;
    }
    // Matches the name given to the sound data, which can differ from the id the sound is
    // registered under.
    int starts(const std::string& sound) { return static_cast<int>(entries(Kind::Start, sound).size()); }
    int stops(const std::string& sound) { return static_cast<int>(entries(Kind::Stop, sound).size()); }
    int voices() { return platform::AudioSystem::mixer()->activeVoices(); }
    // The volume the platform playback of a handle is given now.
    static double heard(const std::shared_ptr<hive::ISoundInstance>& s)
    {
        // -1 means there is no playback, which keeps it apart from 0, a muted one.
        auto ch = s ? s->soundChannel() : nullptr;
        return ch ? ch->soundTransform().volume : -1;
    }

    // Registers a tone under its id.
    std::shared_ptr<platform::Sound> reg(const std::string& id, double ms)
    {
        // The data carries the same name as the registration, so starts(id) and stops(id) find it.
        auto s = tone(id, ms);
        hive::SoundManager::quickRegisterSound(id, s);
        return s;
    }

    // A test that shuts the audio system down must set this again before calling run(), which
    // pumps through it.
    platform::NullAudioDevice* device = nullptr;
};

} // namespace sound_test
