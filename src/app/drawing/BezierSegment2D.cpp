/*
 * Evaluates a cubic segment from its four points and measures its chord. BaseTool divides length()
 * by its stamp spacing, then walks getPointAtT from 0 to 1.
 */
#include "app/drawing/BezierSegment2D.h"

#include "utils/RuntimeValues.h"

namespace app {

BezierSegment2D::BezierSegment2D(const platform::Point& a, const platform::Point& ca, const platform::Point& b,
                                 const platform::Point& cb)
    : pointA(a), controlA(ca), pointB(b), controlB(cb)
{
}

// The weights add up to 1: t = 0 gives pointA, t = 1 gives pointB, and t = 0.5 weighs the points
// 1/8, 3/8, 3/8, 1/8.
platform::Point BezierSegment2D::getPointAtT(double t) const
{
    const double w1 = B1(t), w2 = B2(t), w3 = B3(t), w4 = B4(t);
    return {pointA.x * w1 + controlA.x * w2 + controlB.x * w3 + pointB.x * w4,
            pointA.y * w1 + controlA.y * w2 + controlB.y * w3 + pointB.y * w4};
}

double BezierSegment2D::length() const
{
    return platform::Point::distance(pointA, pointB);
}

// Spares the square root: ends 3 and 4 apart give 25, where length() gives 5.
double BezierSegment2D::lengthSq() const
{
    const platform::Point d = pointB - pointA;
    return d.x * d.x + d.y * d.y;
}

std::string BezierSegment2D::toString() const
{
    auto text = [](const platform::Point& p) {
        return "(x=" + utils::RuntimeValues::toString(p.x) + ", y=" + utils::RuntimeValues::toString(p.y) +
               ")";
    };
    return "A: " + text(pointA) + " aA: " + text(controlA) + " B: " + text(pointB) + " aB: " + text(controlB);
}

} // namespace app
