/*
 * Wraps a replaceable platform timer and passes its ticks on as the manager's own event. Calls
 * that need the timer go through timer(), which throws once destroy has dropped it, while setDelay
 * installs a new one.
 */
#include "app/utils/TimeoutManager.h"

#include "platform/time/Timer.h"

#include <stdexcept>

namespace app {

TimeoutManager::TimeoutManager(double delayMs)
{
    setDelay(delayMs);
}

TimeoutManager::~TimeoutManager()
{
    // drop accepts a missing timer, whereas destroy would throw here after an earlier destroy.
    drop();
}

platform::Timer& TimeoutManager::timer()
{
    if (!_timer)
        throw std::logic_error("TimeoutManager used after destroy");
    return *_timer;
}

void TimeoutManager::start()
{
    timer().start();
}

void TimeoutManager::stop()
{
    timer().reset();
}

void TimeoutManager::pause()
{
    timer().stop();
}

void TimeoutManager::unpause()
{
    timer().start();
}

void TimeoutManager::restartTimer()
{
    timer().reset();
    timer().start();
}

void TimeoutManager::end()
{
    stop();
    timer().reset();
}

void TimeoutManager::destroy()
{
    // Called only for its check, so a second destroy throws.
    timer();
    drop();
}

void TimeoutManager::setDelay(double delayMs)
{
    drop();
    _timer = platform::Timer::create(delayMs);
    _timer->addEventListener(platform::TimerEvent::TIMER, this, &TimeoutManager::onTimer);
}

void TimeoutManager::drop()
{
    if (!_timer)
        return;
    _timer->stop();
    // Without this, a timer still held elsewhere could call into a manager that has let it go.
    _timer->removeEventListener(platform::TimerEvent::TIMER, this, &TimeoutManager::onTimer);
    _timer.reset();
}

void TimeoutManager::onTimer(platform::Event&)
{
    // A listener may destroy and drop this manager on its tick.
    auto keep = weak_from_this().lock();
    platform::Event tick(EV_TIMER, true);
    dispatchEvent(tick);
}

} // namespace app
