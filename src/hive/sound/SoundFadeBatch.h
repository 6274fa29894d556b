#pragma once

#include "hive/sound/ISoundInstance.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <vector>

namespace hive {

// Instances lowered together to silence in equal steps, one step per tick of the fade clock, and
// stopped at the last step. Dispatches "complete" when it has ended.
class SoundFadeBatch : public platform::EventDispatcher {
public:
    using Callback = std::function<void()>;

    SoundFadeBatch(int clock, std::vector<std::shared_ptr<ISoundInstance>> soundBatch, double seconds,
                   Callback callback);

    // One tick. A fade shorter than one tick ends at its first tick.
    void update();

    int fadeMsec() const { return _fadeMsec; }
    int totalIncs() const { return _totalIncs; }
    int currentIncs() const { return _currentIncs; }
    bool ended() const { return _ended; }
    const std::vector<std::shared_ptr<ISoundInstance>>& soundBatch() const { return _soundBatch; }

private:
    int _fadeMsec;
    std::vector<std::shared_ptr<ISoundInstance>> _soundBatch;
    Callback _callback;
    int _clock;
    int _totalIncs;
    int _currentIncs = 0;
    std::vector<double> volIncrements;
    bool _ended = false;
};

} // namespace hive
