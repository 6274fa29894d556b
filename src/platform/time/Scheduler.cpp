#include "platform/time/Scheduler.h"

#include "platform/time/Clock.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

struct Deferred : ListenerSlot {
    std::function<void()> fn;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    std::int64_t dueAt = 0;
    std::uint64_t order = 0;
    std::uint64_t postedInTurn = 0;
    bool delayed = false;
};

struct SchedulerState {
    std::vector<std::shared_ptr<Deferred>> deferred;
    std::vector<Timer*> timers;
    std::uint64_t order = 0;
    // The loop turn under way (counted by beginTurn), and whether it was begun and its deferred calls
    // have not run yet.
    std::uint64_t turn = 0;
    bool turnBegun = false;
};

// Never torn down: timers and calls held by other process-wide state leave it while the exit tears
// that state down, whichever was made first. An exit can come from anywhere (the windowing library
// ends the process when the display goes away).
SchedulerState& st()
{
    static auto* s = new SchedulerState;
    return *s;
}

std::shared_ptr<Deferred> schedule(std::weak_ptr<const void> owner, bool hasOwner, bool delayed, double ms,
                                   std::function<void()> fn)
{
    auto d = std::make_shared<Deferred>();
    d->fn = std::move(fn);
    d->owner = std::move(owner);
    d->hasOwner = hasOwner;
    d->delayed = delayed;
    d->dueAt = getTimer() + (delayed ? Scheduler::delayMs(ms) : 0);
    d->order = ++st().order;
    d->postedInTurn = st().turn;
    st().deferred.push_back(d);
    return d;
}

void runDeferred(const std::shared_ptr<Deferred>& d)
{
    if (!d->active)
        return;
    d->active = false;
    std::shared_ptr<const void> keep;
    if (d->hasOwner) {
        keep = d->owner.lock();
        if (!keep)
            return;
    }
    d->fn();
}

} // namespace

void callLater(std::function<void()> fn)
{
    schedule({}, false, false, 0, std::move(fn));
}

void callLater(std::weak_ptr<const void> owner, std::function<void()> fn)
{
    schedule(std::move(owner), true, false, 0, std::move(fn));
}

Connection callAfter(double ms, std::function<void()> fn)
{
    return Connection(schedule({}, false, true, ms, std::move(fn)));
}

void callAfter(std::weak_ptr<const void> owner, double ms, std::function<void()> fn)
{
    schedule(std::move(owner), true, true, ms, std::move(fn));
}

void Scheduler::beginTurn()
{
    ++st().turn;
    st().turnBegun = true;
}

void Scheduler::runTurn()
{
    auto& s = st();
    if (!s.turnBegun)
        beginTurn();
    s.turnBegun = false;
    std::int64_t now = getTimer();
    // Only what was posted before this turn began; calls posted since, also while this turn's
    // platform events and results were delivered, wait for the next one.
    std::vector<std::shared_ptr<Deferred>> batch;
    std::vector<std::shared_ptr<Deferred>> keep;
    for (auto& d : s.deferred) {
        if (!d->active)
            continue;
        if (d->dueAt <= now && d->postedInTurn < s.turn)
            batch.push_back(d);
        else
            keep.push_back(d);
    }
    s.deferred = std::move(keep);

    // Timers and delayed calls share one due order; plain deferred calls come first.
    std::vector<Timer*> due;
    for (auto* t : s.timers)
        if (t->running() && t->dueAt() <= now)
            due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) {
        return a->dueAt() != b->dueAt() ? a->dueAt() < b->dueAt() : a->startOrder() < b->startOrder();
    });
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        if (a->delayed != b->delayed)
            return !a->delayed;
        return a->dueAt != b->dueAt ? a->dueAt < b->dueAt : a->order < b->order;
    });

    try {
        std::size_t ti = 0;
        for (auto& d : batch) {
            if (d->delayed) {
                while (ti < due.size() && due[ti]->dueAt() <= d->dueAt) {
                    Timer* t = due[ti++];
                    if (std::find(s.timers.begin(), s.timers.end(), t) != s.timers.end())
                        t->fire(now);
                }
            }
            runDeferred(d);
        }
        for (; ti < due.size(); ++ti) {
            Timer* t = due[ti];
            // A timer destroyed or stopped by an earlier handler of this turn is skipped.
            if (std::find(s.timers.begin(), s.timers.end(), t) != s.timers.end())
                t->fire(now);
        }
    } catch (...) {
        // One call or timer that throws must not take the rest of the turn's calls with it: those
        // that have not run yet run on the next turn (due timers stay due by themselves).
        for (auto& d : batch)
            if (d->active)
                s.deferred.push_back(d);
        throw;
    }
}

std::int64_t Scheduler::nextDue()
{
    std::int64_t best = -1;
    for (auto& d : st().deferred)
        if (d->active && (best < 0 || d->dueAt < best))
            best = d->dueAt;
    for (auto* t : st().timers)
        if (t->running() && (best < 0 || t->dueAt() < best))
            best = t->dueAt();
    return best;
}

void Scheduler::reset()
{
    for (auto& d : st().deferred)
        d->active = false;
    st().deferred.clear();
    st().timers.clear();
    st().turnBegun = false;
}

void Scheduler::add(Timer* timer)
{
    auto& v = st().timers;
    if (std::find(v.begin(), v.end(), timer) == v.end())
        v.push_back(timer);
}

void Scheduler::remove(Timer* timer)
{
    auto& v = st().timers;
    v.erase(std::remove(v.begin(), v.end(), timer), v.end());
}

std::uint64_t Scheduler::nextStartOrder()
{
    return ++st().order;
}

std::int64_t Scheduler::delayMs(double ms)
{
    // Far enough for any run, and small enough that adding the clock to it cannot overflow.
    constexpr double FOREVER = 4.0e18;
    if (std::isnan(ms))
        return 0;
    return static_cast<std::int64_t>(std::clamp(std::ceil(ms), -FOREVER, FOREVER));
}

} // namespace platform
