// bench-deps: platform_audio
//
// The two costs the mixer adds: on the main thread, starting and stopping a playback (what a
// button click or a voice line pays); on the audio thread, mixing 16 playing voices into one
// 1024-frame buffer, against the 23.2 ms that buffer lasts.
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/core/MainQueue.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

std::shared_ptr<Sound> toneSound(double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * SoundData::MIX_RATE);
    std::vector<float> s(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<float>(0.2 * std::sin(2 * M_PI * 330 * i / SoundData::MIX_RATE));
    return Sound::fromData(SoundData::fromSamples("tone", s, 2, SoundData::MIX_RATE));
}

void BM_StartAndStop(benchmark::State& state)
{
    AudioSystem::startNull();
    auto mixer = AudioSystem::mixer();
    auto sound = toneSound(1);
    std::vector<float> buffer(2048);
    constexpr int BATCH = AudioMixer::MAX_VOICES;
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) {
            auto ch = sound->play(0, 1, {0.8, 0.1});
            benchmark::DoNotOptimize(ch.get());
            ch->stop();
        }
        // Let the audio side take the commands and hand the voices back, as it would between buffers.
        state.PauseTiming();
        mixer->mix(buffer.data(), 0);
        drainMainQueue();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
    state.SetLabel("items = start+stop pairs");
    AudioSystem::shutdown();
    drainMainQueue();
}
BENCHMARK(BM_StartAndStop);

void BM_Mix16VoicesOneBuffer(benchmark::State& state)
{
    AudioSystem::startNull();
    auto mixer = AudioSystem::mixer();
    auto sound = toneSound(30);
    std::vector<std::shared_ptr<SoundChannel>> voices;
    for (int i = 0; i < 16; ++i)
        voices.push_back(sound->play(i * 100.0, Sound::LOOPS_MAX, {0.5, (i % 5 - 2) / 2.0}));
    constexpr int FRAMES = NullAudioDevice::BUFFER_FRAMES;
    std::vector<float> buffer(FRAMES * 2);
    std::int64_t n = 0;
    for (auto _ : state) {
        mixer->mix(buffer.data(), FRAMES);
        benchmark::DoNotOptimize(buffer.data());
        if ((++n & 1023) == 0)
            drainMainQueue(); // pass reports
    }
    const double bufferSeconds = static_cast<double>(FRAMES) / SoundData::MIX_RATE;
    state.counters["realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * bufferSeconds, benchmark::Counter::kIsRate);
    state.SetLabel("realtime = seconds of audio mixed per second");
    AudioSystem::shutdown();
    drainMainQueue();
}
BENCHMARK(BM_Mix16VoicesOneBuffer);

} // namespace
