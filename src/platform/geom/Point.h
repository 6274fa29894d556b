/*
 * Holds a pair of doubles, (0, 0) by default, whose arithmetic returns new points; hypot avoids
 * overflow in the squares, and equality is exact, so nearly equal points still differ.
 */
#pragma once

#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
};

} // namespace platform
