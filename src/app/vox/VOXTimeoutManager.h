#pragma once

#include "app/utils/TimeoutManager.h"

namespace app {

// The voice-over controllers' inactivity timer: a repeating timer that announces each tick as a
// bubbling "EV_TIMER" event. It starts stopped; start and unpause do nothing while it runs; stop
// and end halt it and reset its count, pause halts it; every start waits one full delay.
class VOXTimeoutManager : public TimeoutManager {
public:
    static constexpr const char* EV_TIMER = TimeoutManager::EV_TIMER;

    explicit VOXTimeoutManager(double delayMs) : TimeoutManager(delayMs) {}
};

} // namespace app
