/*
 * Drives a target by adding direction times speed to its position on each step, and counts steps
 * until the next change of direction. changeDir is where the two modes alternate: it tests the
 * coming position against the zone and picks either a run home or a fresh random amble. Both modes
 * share the same direction, speed and step limit, so step needs no knowledge of which one is on.
 */
#include "app/scene/game/freeplay/collect_items/WanderComponent.h"

#include "platform/core/Random.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

#include <cmath>
#include <numbers>

namespace app {

WanderComponent::WanderComponent(std::shared_ptr<platform::DisplayObject> target,
                                 std::shared_ptr<platform::Sprite> surface)
    : _target(std::move(target)), constrainSurface(std::move(surface))
{
    // The direction is still {0, 0} here, so the point tested is the target's own position: a
    // target that starts outside the zone begins with a run home.
    changeDir();
}

void WanderComponent::step()
{
    if (!_target || !activated)
        return;
    _target->setX(_target->x() + wanderDir.x * wanderSpeed);
    _target->setY(_target->y() + wanderDir.y * wanderSpeed);
    if (++stepCtr >= changeDirAfterSteps)
        changeDir();
}

void WanderComponent::invertDir()
{
    wanderDir = {-wanderDir.x, -wanderDir.y};
}

bool WanderComponent::insideZone(const platform::Point& p) const
{
    if (!constrainSurface || !_target)
        return false;
    // The test works in the root's space; the point is the target's parent's.
    const platform::Point root = _target->parent() ? _target->parent()->localToGlobal(p) : p;
    return constrainSurface->hitTestPoint(root.x, root.y, true);
}

void WanderComponent::changeDir()
{
    if (!_target)
        return;
    const platform::Point next{_target->x() + wanderDir.x * wanderSpeed, _target->y() + wanderDir.y * wanderSpeed};
    // The zone is tested here, not on each step, and an amble covers 40 * 0.7 = 28 units between
    // tests. A run of 5 * 1.5 = 7.5 units is followed by an amble without a test, even if it ended
    // outside.
    if (!runningForHome && !insideZone(next)) {
        wanderDir = aimAtConstraintSurfaceCenter();
        wanderSpeed = RUN_SPEED;
        runningForHome = true;
        changeDirAfterSteps = RUN_STEPS;
    } else {
        wanderSpeed = AMBLE_SPEED;
        wanderDir = getNewWanderDir();
        runningForHome = false;
        changeDirAfterSteps = AMBLE_STEPS;
    }
    stepCtr = 0;
}

platform::Point WanderComponent::aimAtConstraintSurfaceCenter() const
{
    if (!_target || !constrainSurface)
        return {0, 0};
    const double dx = constrainSurface->x() - _target->x();
    const double dy = constrainSurface->y() - _target->y();
    const double len = std::sqrt(dx * dx + dy * dy);
    // Avoids dividing by zero; a target on the registration point stands still for the run.
    if (len == 0)
        return {0, 0};
    return {dx / len, dy / len};
}

platform::Point WanderComponent::getNewWanderDir() const
{
    platform::Point dir{1, 0};
    if (!_target)
        return dir;
    // Up to 11 directions are tried, as the bound is inclusive, each tested one unit ahead. If
    // none lies inside, the last one is used.
    for (int tries = 0; tries <= MAX_TRIES; ++tries) {
        const double a = platform::random() * 2 * std::numbers::pi;
        dir = {std::cos(a), std::sin(a)};
        if (insideZone({_target->x() + dir.x, _target->y() + dir.y}))
            break;
    }
    return dir;
}

void WanderComponent::destroy()
{
    _target.reset();
    constrainSurface.reset();
}

} // namespace app
