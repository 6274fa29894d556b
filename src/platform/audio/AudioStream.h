#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// A voice of the mixer fed while it plays (a video's sound track): one producer thread writes
// interleaved stereo float frames at the mixer's rate into a ring buffer, the audio thread reads
// them. The frames it has consumed are the stream's clock. While paused it neither plays nor
// consumes; when it runs dry it plays silence and its clock waits for more.
class AudioStream {
public:
    explicit AudioStream(int capacityFrames);

    // ---- producer ----
    // Writes up to `frames` frames; returns how many fitted.
    int write(const float* interleaved, int frames);
    int freeFrames() const;
    int bufferedFrames() const;

    // ---- any thread ----
    void setPaused(bool paused) { _paused.store(paused, std::memory_order_release); }
    bool paused() const { return _paused.load(std::memory_order_acquire); }
    void setGain(float gain) { _gain.store(gain, std::memory_order_release); }
    float gain() const { return _gain.load(std::memory_order_acquire); }
    // Frames the mixer has taken since the stream was made.
    std::int64_t consumedFrames() const { return _consumed.load(std::memory_order_acquire); }
    // Frames the mixer found missing while playing (underruns).
    std::int64_t starvedFrames() const { return _starved.load(std::memory_order_acquire); }

    // ---- audio thread ----
    // Adds up to `frames` frames into out (scaled by the gain).
    void mixInto(float* out, int frames);

private:
    std::vector<float> _ring; // 2 floats a frame
    int _capacity;
    std::atomic<std::int64_t> _written{0};
    std::atomic<std::int64_t> _consumed{0};
    std::atomic<std::int64_t> _starved{0};
    std::atomic<bool> _paused{false};
    std::atomic<float> _gain{1.0f};
};

} // namespace platform
