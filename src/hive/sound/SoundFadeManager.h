#pragma once

#include "hive/sound/SoundFadeBatch.h"
#include "platform/events/Event.h"
#include "platform/time/Timer.h"

#include <memory>
#include <vector>

namespace hive {

// Runs every fade on one shared clock, which runs only while a fade does.
class SoundFadeManager {
public:
    static constexpr int DEFAULT_CLOCK = 30;

    explicit SoundFadeManager(int clock = DEFAULT_CLOCK);
    ~SoundFadeManager();
    SoundFadeManager(const SoundFadeManager&) = delete;
    SoundFadeManager& operator=(const SoundFadeManager&) = delete;

    // A batch pushed while the clock runs takes its first step at the clock's next tick.
    std::shared_ptr<SoundFadeBatch> pushBatch(std::vector<std::shared_ptr<ISoundInstance>> instances, double seconds,
                                              SoundFadeBatch::Callback callback = {});

    const std::vector<std::shared_ptr<SoundFadeBatch>>& batches() const { return _batches; }
    bool running() const { return timer->running(); }
    int clock() const { return _clock; }

    // Drops every fade without finishing it and stops the clock.
    void destroy();

private:
    void onTick(platform::Event& e);
    void onBatchComplete(platform::Event& e);

    int _clock;
    std::shared_ptr<platform::Timer> timer;
    std::vector<std::shared_ptr<SoundFadeBatch>> _batches;
};

} // namespace hive
