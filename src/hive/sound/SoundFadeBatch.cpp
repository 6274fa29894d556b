#include "hive/sound/SoundFadeBatch.h"

#include "platform/events/Event.h"

#include <algorithm>
#include <cmath>

namespace hive {

namespace {
// Whole numbers as the fade counts them: the fraction cut off, out-of-range values kept in range.
int wholePart(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}
} // namespace

SoundFadeBatch::SoundFadeBatch(int clock, std::vector<std::shared_ptr<ISoundInstance>> soundBatch, double seconds,
                               Callback callback)
    : _fadeMsec(wholePart(seconds * 1000)), _soundBatch(std::move(soundBatch)), _callback(std::move(callback)),
      _clock(clock), _totalIncs(clock > 0 ? wholePart(static_cast<double>(_fadeMsec) / clock) : 0)
{
    // The steps are fixed now, from the volumes at the push.
    for (auto& inst : _soundBatch)
        volIncrements.push_back(_totalIncs >= 1 && inst ? inst->volume() / _totalIncs : 0.0);
}

void SoundFadeBatch::update()
{
    if (_ended)
        return;
    auto keep = weak_from_this().lock();
    ++_currentIncs;
    if (_totalIncs >= 1) {
        for (std::size_t i = 0; i < _soundBatch.size(); ++i)
            if (auto& inst = _soundBatch[i])
                inst->setVolume(std::max(0.0, inst->volume() - volIncrements[i]));
    }
    if (_currentIncs < _totalIncs)
        return;
    _ended = true;
    for (auto& inst : _soundBatch)
        if (inst)
            inst->stop();
    if (_callback) {
        auto cb = std::move(_callback);
        _callback = nullptr;
        cb();
    }
    platform::Event done(platform::Event::COMPLETE);
    dispatchEvent(done);
}

} // namespace hive
