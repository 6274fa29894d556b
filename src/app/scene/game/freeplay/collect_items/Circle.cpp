/*
 * Geometry of a circle in plain numbers: an overlap test, the enclosing square and a text form.
 */
#include "app/scene/game/freeplay/collect_items/Circle.h"

#include "utils/RuntimeValues.h"

namespace app {

bool Circle::circlesOverlap(const Circle& a, const Circle& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double r = a._radius + b._radius;
    // Comparing squares avoids a square root. Radii 3 and 2 with centres 5 apart give 25 < 25, so
    // no overlap.
    return dx * dx + dy * dy < r * r;
}

platform::Rectangle Circle::getBounds() const
{
    return platform::Rectangle(x - _radius, y - _radius, 2 * _radius, 2 * _radius);
}

std::string Circle::toString() const
{
    return "Circle x: " + utils::RuntimeValues::toString(x) + " y: " + utils::RuntimeValues::toString(y) +
           " radius: " + utils::RuntimeValues::toString(_radius);
}

} // namespace app
