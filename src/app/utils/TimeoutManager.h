#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>

namespace platform {
class Timer;
}

namespace app {

// A repeating timer that announces each tick as a bubbling "EV_TIMER" event. Every start, unpause
// and restart waits a full delay: a pause forgets the part of the delay that had already passed.
// Using a manager after destroy() is the caller's error and throws std::logic_error.
class TimeoutManager : public platform::EventDispatcher {
public:
    static constexpr const char* EV_TIMER = "EV_TIMER";

    explicit TimeoutManager(double delayMs);
    ~TimeoutManager() override;

    void start();
    // Back to a tick count of zero, stopped.
    void stop();
    void pause();
    void unpause();
    // The next tick comes a full delay from now.
    void restartTimer();
    void end();
    void destroy();

    // Goes on with a new, stopped timer of this delay; the old one stops and never ticks again.
    void setDelay(double delayMs);

private:
    void onTimer(platform::Event& e);
    platform::Timer& timer();
    void drop();

    std::shared_ptr<platform::Timer> _timer;
};

} // namespace app
