#pragma once

#include "platform/geom/Rectangle.h"

#include <string>

namespace app {

// A plain circle: a centre and a radius whose square is kept with it.
class Circle {
public:
    explicit Circle(double px = 0, double py = 0, double radius = 100) : x(px), y(py) { setRadius(radius); }

    double radius() const { return _radius; }
    void setRadius(double r)
    {
        _radius = r;
        _radiusSq = r * r;
    }
    double radiusSq() const { return _radiusSq; }

    // Strictly closer than the sum of the radii: circles that only touch do not overlap.
    static bool circlesOverlap(const Circle& a, const Circle& b);
    // The bounding square.
    platform::Rectangle getBounds() const;
    std::string toString() const;

    double x;
    double y;

private:
    double _radius = 0;
    double _radiusSq = 0;
};

} // namespace app
