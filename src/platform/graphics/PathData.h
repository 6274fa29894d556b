#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include "platform/graphics/CairoHandles.h"

#include <string_view>
#include <vector>

namespace platform {

struct PathSegment {
    enum class Kind { Move, Line, Cubic, Close };
    Kind kind = Kind::Move;
    Point c1, c2; // control points of a cubic
    Point p;      // end point (the subpath's start for Close)
};

// Vector geometry as absolute move/line/cubic/close segments. Quadratic curves and elliptical arcs
// are turned into cubics when added, so drawing, bounds and hit tests deal with one curve kind.
class PathData {
public:
    // SVG path data: M/m L/l H/h V/v C/c S/s Q/q T/t A/a Z/z with implicit repeats. Bad data
    // throws std::invalid_argument naming the offset, so asset loading can report the element.
    static PathData parse(std::string_view d);

    void moveTo(Point p);
    // Without a current point these start at (0, 0), as a pen does before it is moved.
    void lineTo(Point p);
    void quadTo(Point c, Point p);
    void cubicTo(Point c1, Point c2, Point p);
    // An SVG elliptical arc from the current point to p.
    void arcTo(double rx, double ry, double xAxisRotationDegrees, bool largeArc, bool sweep, Point p);
    void close();

    void addRect(const Rectangle& r);
    void addRoundRect(const Rectangle& r, double rx, double ry);
    void addEllipse(Point center, double rx, double ry);
    void addPolygon(const std::vector<Point>& points, bool closed = true);
    void append(const PathData& other);

    const std::vector<PathSegment>& segments() const { return _segments; }
    bool empty() const { return _segments.empty(); }
    bool hasCurrentPoint() const { return _hasCurrent; }
    Point currentPoint() const { return _current; }

    // True when some segment draws (a lone move draws nothing).
    bool hasGeometry() const;
    // The tight box of the drawn geometry (curve extremes, not control points). A straight
    // horizontal or vertical line gives a box of zero height or width.
    Rectangle bounds() const;

    void appendTo(cairo_t* cr) const;

private:
    std::vector<PathSegment> _segments;
    Point _current;
    Point _subpathStart;
    bool _hasCurrent = false;
};

} // namespace platform
