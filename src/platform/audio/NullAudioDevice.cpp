/*
 * Drives the mixer from the calling thread and derives the clock from the count of frames mixed,
 * so rounding errors do not add up. advance() and pump() both end in advanceTo(), which mixes and
 * records block by block. endPlayback() leaves the clock where it is.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

NullAudioDevice::NullAudioDevice(std::shared_ptr<AudioMixer> mixer, double originMs)
    : _mixer(std::move(mixer)), _originMs(originMs), _buffer(static_cast<std::size_t>(BUFFER_FRAMES) * 2)
{
    _mixer->setClockOrigin(originMs);
    _mixer->setRecorder(&_recorder);
}

void NullAudioDevice::advance(double ms)
{
    advanceTo(nowMs() + ms);
}

void NullAudioDevice::advanceTo(double clockMs)
{
    if (!std::isfinite(clockMs))
        return;
    const auto target = static_cast<std::int64_t>(std::llround((clockMs - _originMs) * SoundData::MIX_RATE / 1000.0));
    // A target 2500 frames ahead is mixed as 1024, 1024 and 452.
    while (_framesMixed < target) {
        const auto n = static_cast<int>(std::min<std::int64_t>(BUFFER_FRAMES, target - _framesMixed));
        // Taken before the count moves, so the block is stamped with its start time.
        const double at = nowMs();
        _mixer->mix(_buffer.data(), n);
        _recorder.appendSamples(_buffer.data(), n, at);
        _framesMixed += n;
    }
}

void NullAudioDevice::pump()
{
    advanceTo(static_cast<double>(getTimer()));
}

double NullAudioDevice::nowMs() const
{
    return _originMs + static_cast<double>(_framesMixed) * 1000.0 / SoundData::MIX_RATE;
}

void NullAudioDevice::endPlayback(SoundChannel& channel)
{
    _mixer->finishNow(*channel._voice);
    // Zero frames applies the pending finish at once, without advancing time.
    _mixer->mix(_buffer.data(), 0);
}

} // namespace platform
