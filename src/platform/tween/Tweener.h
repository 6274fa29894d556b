#pragma once

#include "platform/tween/Easing.h"
#include "platform/tween/ITweenTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct TweenVars {
    std::vector<std::pair<std::string, double>> to; // property -> end value
    Ease ease = Easing::linear;
    double delay = 0; // seconds
    std::function<void()> onStart;
    std::function<void()> onComplete;
    // Kill other running tweens of the same properties on the same target first.
    bool overwrite = false;
};

struct TweenRecord;

// A handle on one running tween; it does not keep the tween alive or running.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenRecord> r) : _record(std::move(r)) {}
    void kill();
    bool isActive() const;

private:
    std::weak_ptr<TweenRecord> _record;
};

// Property tweens on the main loop's clock. They step after the per-frame event and keep running while
// scenes are disabled. The last step writes the exact end values, then calls onComplete once. The target
// is held weakly: a gone target drops its tween silently.
class Tweener {
public:
    static TweenHandle to(const std::shared_ptr<ITweenTarget>& target, double seconds, TweenVars vars);
    // Stops every tween of the target; no callback runs.
    static void killTweensOf(const ITweenTarget* target);
    static bool isTweening(const ITweenTarget* target);
    static void killAll();
    static int activeCount();

    // The main loop's tween step.
    static void step();
};

} // namespace platform
