#pragma once

#include "platform/geom/Point.h"

#include <algorithm>

namespace platform {

// Axis-aligned box. An empty box (width or height <= 0) contains nothing and intersects nothing.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }

    // Strict overlap: touching edges do not intersect.
    bool intersects(const Rectangle& o) const
    {
        if (isEmpty() || o.isEmpty())
            return false;
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }

    Rectangle intersection(const Rectangle& o) const
    {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }

    // The union ignores empty boxes, so an empty container adds nothing to its parent's bounds.
    Rectangle united(const Rectangle& o) const
    {
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }

    bool operator==(const Rectangle&) const = default;
};

} // namespace platform
