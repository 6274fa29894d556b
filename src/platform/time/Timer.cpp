/*
 * Keeps a due time and a tick count, stays registered with the scheduler while running, and turns
 * a due call to fire() into events for listeners.
 */
#include "platform/time/Timer.h"

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <cmath>

namespace platform {

Timer::Timer(double delayMs, int repeatCount) : _delay(delayMs), _repeatCount(repeatCount) {}

Timer::~Timer()
{
    Scheduler::remove(this);
}

void Timer::setDelay(double ms)
{
    _delay = ms;
    // A running timer starts its wait again: setDelay(50) makes it due 50 ms from now, however
    // long it had already waited.
    if (_running)
        _dueAt = getTimer() + Scheduler::delayMs(_delay);
}

void Timer::start()
{
    if (_running)
        return;
    _running = true;
    _dueAt = getTimer() + Scheduler::delayMs(_delay);
    _startOrder = Scheduler::nextStartOrder();
    Scheduler::add(this);
}

void Timer::stop()
{
    if (!_running)
        return;
    _running = false;
    Scheduler::remove(this);
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::fire(std::int64_t now)
{
    if (!_running || now < _dueAt)
        return;
    auto keep = weak_from_this().lock();
    ++_currentCount;
    _dueAt = now + Scheduler::delayMs(_delay);
    bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    // Stopped before the events go out, so a listener of the final tick sees running() false and
    // can call start() again.
    if (last)
        stop();
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (last) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace platform
