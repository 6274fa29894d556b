#pragma once

#include "platform/geom/Point.h"

#include <string>

namespace app {

// A cubic Bézier segment from pointA to pointB, pulled by controlA (near the start) and controlB
// (near the end). Its points are its own values; a tool moves them in place every frame.
class BezierSegment2D {
public:
    BezierSegment2D() = default;
    BezierSegment2D(const platform::Point& pointA, const platform::Point& controlA, const platform::Point& pointB,
                    const platform::Point& controlB);

    platform::Point getPointAtT(double t) const;
    // The chord from pointA to pointB, not the length along the curve.
    double length() const;
    double lengthSq() const;
    std::string toString() const;

    platform::Point pointA;
    platform::Point controlA;
    platform::Point pointB;
    platform::Point controlB;

protected:
    // The Bernstein weights of the four points.
    static double B1(double t) { return (1 - t) * (1 - t) * (1 - t); }
    static double B2(double t) { return 3 * t * (1 - t) * (1 - t); }
    static double B3(double t) { return 3 * t * t * (1 - t); }
    static double B4(double t) { return t * t * t; }
};

} // namespace app
