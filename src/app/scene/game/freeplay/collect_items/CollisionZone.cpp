/*
 * Turns a clip into a push zone by measuring it once, after which each reported contact moves the
 * other participant by a fixed step.
 */
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"

#include "platform/display/DisplayObjectContainer.h"

#include <cmath>

namespace app {

CollisionZone::CollisionZone(const std::shared_ptr<platform::DisplayObject>& clip)
{
    if (!clip)
        return;
    if (auto* parent = clip->parent()) {
        // The bounds are relative to the parent, so they are taken before the clip is removed. A
        // clip without a parent leaves the rectangle at its default.
        _collisionRectangle = clip->getBounds(*parent);
        parent->removeChild(*clip);
    }
    setX(clip->x());
    setY(clip->y());
    const double theta = clip->rotation() * DEGREES_TO_RADS;
    // displaceMag is read only here, so changing it later does not alter the step.
    dx = std::cos(theta) * displaceMag;
    dy = std::sin(theta) * displaceMag;
}

void CollisionZone::didCollide(ICollidable& other)
{
    if (!other.isStatic())
        other.collisionMoveBy(dx, dy);
}

} // namespace app
