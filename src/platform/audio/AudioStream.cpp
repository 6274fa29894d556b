/*
 * Passes stereo frames from one writing thread to one reading thread without a lock. Both counters
 * only grow: their difference is the fill, and their remainder by the capacity is the slot. Each
 * side stores its own counter only after touching the samples, which tells the other side that
 * those slots are ready.
 */
#include "platform/audio/AudioStream.h"

#include <algorithm>

namespace platform {

AudioStream::AudioStream(int capacityFrames)
    : _ring(static_cast<std::size_t>(std::max(1, capacityFrames)) * 2), _capacity(std::max(1, capacityFrames))
{
}

int AudioStream::bufferedFrames() const
{
    return static_cast<int>(_written.load(std::memory_order_acquire) - _consumed.load(std::memory_order_acquire));
}

int AudioStream::freeFrames() const
{
    return _capacity - bufferedFrames();
}

int AudioStream::write(const float* interleaved, int frames)
{
    const int n = std::min(frames, freeFrames());
    std::int64_t w = _written.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i, ++w) {
        // With a capacity of 4, frame 6 goes to slot 2, floats 4 and 5.
        const auto at = static_cast<std::size_t>(w % _capacity) * 2;
        _ring[at] = interleaved[2 * i];
        _ring[at + 1] = interleaved[2 * i + 1];
    }
    _written.store(w, std::memory_order_release);
    return n;
}

void AudioStream::mixInto(float* out, int frames)
{
    // Leaves before the counters, so a pause is not counted as starvation.
    if (paused())
        return;
    const std::int64_t w = _written.load(std::memory_order_acquire);
    std::int64_t r = _consumed.load(std::memory_order_relaxed);
    const int n = static_cast<int>(std::min<std::int64_t>(frames, w - r));
    const float g = gain();
    for (int i = 0; i < n; ++i, ++r) {
        const auto at = static_cast<std::size_t>(r % _capacity) * 2;
        out[2 * i] += _ring[at] * g;
        out[2 * i + 1] += _ring[at + 1] * g;
    }
    _consumed.store(r, std::memory_order_release);
    if (n < frames)
        _starved.fetch_add(frames - n, std::memory_order_relaxed);
}

} // namespace platform
