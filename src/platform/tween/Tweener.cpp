/*
 * Keeps one list of running tweens and moves their targets' properties on at each step.
 * Tweener::to adds a record, step writes eased values until the time is up, and a kill merely
 * marks a record inactive until prune removes it. step works on a copy of the list, so callbacks
 * may start or kill tweens while it runs.
 */
#include "platform/tween/Tweener.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

struct TweenRecord {
    std::weak_ptr<ITweenTarget> target;
    // Used for comparing addresses, never dereferenced; the target itself is reached through the
    // weak pointer.
    const ITweenTarget* key = nullptr;
    double duration = 0; // ms
    std::int64_t startAt = 0;
    bool started = false;
    bool active = true;
    TweenVars vars;
    struct Prop {
        std::string name;
        double from = 0;
        double end = 0;
    };
    std::vector<Prop> props;
};

namespace {
std::vector<std::shared_ptr<TweenRecord>>& tweens()
{
    // Never torn down, as the scheduler's state: a tween handle let go of in the exit's teardown
    // still finds it.
    static auto* v = new std::vector<std::shared_ptr<TweenRecord>>;
    return *v;
}

void prune()
{
    auto& v = tweens();
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& r) { return !r->active; }), v.end());
}
} // namespace

// The record stays listed until the next prune, so a kill from a callback does not disturb a
// running step.
void TweenHandle::kill()
{
    if (auto r = _record.lock())
        r->active = false;
}

bool TweenHandle::isActive() const
{
    auto r = _record.lock();
    return r && r->active;
}

TweenHandle Tweener::to(const std::shared_ptr<ITweenTarget>& target, double seconds, TweenVars vars)
{
    if (!target)
        return {};
    // Takes just the shared properties from older tweens: a new tween of x leaves an older one of
    // x and y moving y. An older tween left with none stops without onComplete.
    if (vars.overwrite) {
        for (auto& r : tweens()) {
            if (!r->active || r->key != target.get())
                continue;
            auto& props = r->props;
            for (auto& [name, end] : vars.to) {
                (void)end;
                props.erase(std::remove_if(props.begin(), props.end(), [&](auto& p) { return p.name == name; }),
                            props.end());
            }
            if (props.empty())
                r->active = false;
        }
    }
    auto r = std::make_shared<TweenRecord>();
    r->target = target;
    r->key = target.get();
    // A negative length becomes 0, which step finishes on its first turn after the delay.
    r->duration = std::max(0.0, seconds * 1000.0);
    // Clamped before the cast: a delay too long for the clock waits instead of wrapping to "now".
    const double delayMs = std::isnan(vars.delay) ? 0.0 : std::clamp(vars.delay * 1000.0 + 0.5, -4.0e18, 4.0e18);
    // 0.5 rounds to the nearest millisecond. A negative delay puts the start in the past, so the
    // first step is already partway along.
    r->startAt = getTimer() + static_cast<std::int64_t>(delayMs);
    for (auto& [name, end] : vars.to)
        r->props.push_back({name, 0, end});
    r->vars = std::move(vars);
    tweens().push_back(r);
    return TweenHandle(r);
}

void Tweener::killTweensOf(const ITweenTarget* target)
{
    for (auto& r : tweens())
        if (r->key == target)
            r->active = false;
    prune();
}

bool Tweener::isTweening(const ITweenTarget* target)
{
    return std::any_of(tweens().begin(), tweens().end(), [&](const auto& r) { return r->active && r->key == target; });
}

void Tweener::killAll()
{
    // Clearing the list is not enough: a step in progress holds its own copy and goes by the
    // active flag.
    for (auto& r : tweens())
        r->active = false;
    tweens().clear();
}

int Tweener::activeCount()
{
    prune();
    return static_cast<int>(tweens().size());
}

void Tweener::step()
{
    std::int64_t now = getTimer();
    // The copied pointers keep records alive through the callbacks; tweens added meanwhile wait
    // for the next step.
    auto snapshot = tweens();
    for (auto& r : snapshot) {
        if (!r->active)
            continue;
        auto target = r->target.lock();
        if (!target) {
            r->active = false;
            continue;
        }
        if (now < r->startAt)
            continue;
        if (!r->started) {
            r->started = true;
            // Start values are read when the delay is over, not when the tween was made, so it
            // continues from wherever the property is by then.
            for (auto& p : r->props)
                p.from = target->tweenValue(p.name);
            if (r->vars.onStart)
                r->vars.onStart();
            // onStart may have killed this tween, and then nothing more may be written.
            if (!r->active)
                continue;
        }
        double t = r->duration <= 0 ? 1.0 : static_cast<double>(now - r->startAt) / r->duration;
        bool done = t >= 1.0;
        // 250 ms into a 500 ms tween t is 0.5; with quadIn k is 0.25, which takes a property going
        // from 100 to 200 to 125.
        double k = done ? 1.0 : r->vars.ease(t);
        for (auto& p : r->props)
            target->setTweenValue(p.name, done ? p.end : p.from + (p.end - p.from) * k);
        if (done) {
            // Inactive before onComplete, so the callback no longer finds this tween running.
            r->active = false;
            if (r->vars.onComplete)
                r->vars.onComplete();
        }
    }
    prune();
}

} // namespace platform
