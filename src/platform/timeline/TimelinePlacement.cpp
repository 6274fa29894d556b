/*
 * Blends two placements and puts a placement on a display object. Each component is mixed on its
 * own, so a rotation from 350 to 10 passes through 180 halfway instead of taking the short way
 * round. applyTo sets absolute values, so applying a placement twice adds nothing up.
 */
#include "platform/timeline/TimelinePlacement.h"

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}
} // namespace

TimelinePlacement TimelinePlacement::interpolate(const TimelinePlacement& from, const TimelinePlacement& to, double t)
{
    return {lerp(from.x, to.x, t),
            lerp(from.y, to.y, t),
            lerp(from.scaleX, to.scaleX, t),
            lerp(from.scaleY, to.scaleY, t),
            lerp(from.rotation, to.rotation, t),
            lerp(from.alpha, to.alpha, t)};
}

void TimelinePlacement::applyTo(DisplayObject& object) const
{
    object.setScaleX(scaleX);
    object.setScaleY(scaleY);
    object.setRotation(rotation);
    object.setX(x);
    object.setY(y);
    object.setAlpha(alpha);
}

} // namespace platform
