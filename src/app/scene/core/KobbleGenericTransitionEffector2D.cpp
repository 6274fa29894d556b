/*
 * Runs the wipe's own step and then lines up the transition's two side borders with the edges of
 * the screen, at each step anew.
 */
#include "app/scene/core/KobbleGenericTransitionEffector2D.h"

#include "app/utils/ScreenPositioningHelper.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

namespace {

// Gives the screen's left origin in the clip's coordinates, less the pillar box in unscaled units.
// With an origin of -100, a box of 60 and a scale of 2 it is -100 - 30 = -130, and step() passes
// it on negated as 130. It is worked out once, at construction, so later moves of the clip do not
// change it.
double boundsOffset(const std::shared_ptr<platform::MovieClip>& clip)
{
    double origin = clip ? clip->globalToLocal(platform::Point(0, 0)).x : 0;
    return origin - ScreenPositioningHelper::pillarBoxWidth / ScreenPositioningHelper::scaleFactor;
}

} // namespace

KobbleGenericTransitionEffector2D::KobbleGenericTransitionEffector2D(
    std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container, int speed,
    std::string soundRef)
    : hive::StaticWipeTransitionEffector2D(clip, std::move(container), speed, std::move(soundRef)),
      bBoundsOffset(boundsOffset(clip))
{
}

void KobbleGenericTransitionEffector2D::step()
{
    hive::StaticWipeTransitionEffector2D::step();
    // Missing parts end the alignment quietly; without a left border the right one stays too.
    const auto& wipe = clip();
    if (!wipe)
        return;
    auto transition = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(wipe->getChildByName("transition"));
    if (!transition)
        return;
    // A standard exception from the alignment is swallowed, so the wipe itself carries on.
    try {
        auto left = transition->getChildByName("leftEdgeBorder");
        if (!left)
            return;
        ScreenPositioningHelper::alignToScreenEdge(left, ScreenPositioningHelper::BOUNDS_LEFT, -bBoundsOffset, 0);
        auto right = transition->getChildByName("rightEdgeBorder");
        if (!right)
            return;
        ScreenPositioningHelper::alignToScreenEdge(right, ScreenPositioningHelper::BOUNDS_RIGHT, -bBoundsOffset, 0);
    } catch (const std::exception&) {
    }
}

} // namespace app
