#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/FillStyle.h"
#include "platform/graphics/PathData.h"
#include "platform/graphics/StrokeStyle.h"

#include "platform/graphics/CairoHandles.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The vector content of a shape or sprite: filled and stroked paths, painted in order.
// Symbols add whole paths; the small drawing API (beginFill ... endFill) serves code and tests.
class Graphics {
public:
    struct Item {
        PathData path;
        std::optional<FillStyle> fill;
        std::optional<StrokeStyle> stroke;
    };

    Graphics() = default;
    Graphics(const Graphics& other);
    Graphics& operator=(const Graphics& other);

    void addPath(PathData path, std::optional<FillStyle> fill, std::optional<StrokeStyle> stroke);
    // SVG path data; throws std::invalid_argument on bad data and adds nothing then.
    void addPath(std::string_view svgPathData, std::optional<FillStyle> fill, std::optional<StrokeStyle> stroke);

    // Drawing API. Fills from beginFill use the even-odd rule, so a shape drawn inside another in
    // the same fill cuts a hole.
    void beginFill(std::uint32_t color, double alpha = 1);
    void beginGradientFill(const Gradient& gradient, double alpha = 1);
    void endFill();
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1, LineCap cap = LineCap::Round,
                   LineJoin join = LineJoin::Round, double miterLimit = 3);
    void lineStyle(); // no stroke from here on
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // Corner ellipse sizes (diameters); ellipseHeight < 0 means the same as ellipseWidth.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    const std::vector<Item>& items() const { return _items; }
    bool empty() const;

    // Local box of what is painted; an empty box when nothing is. With strokes, each stroked path's
    // box grows by half the line width.
    Rectangle bounds(bool includeStrokes) const;
    // The point lies in some filled area, under that fill's rule. Strokes do not count.
    bool hitTest(const Point& local) const;
    // Paints in the current user space of cr; the caller sets antialiasing and opacity.
    void draw(cairo_t* cr) const;

    // Bumps on every change; the listener hears each one (the owning display object invalidates).
    std::uint64_t revision() const { return _revision; }
    void setChangeListener(std::function<void()> listener) { _onChange = std::move(listener); }

private:
    Item& penItem();
    void changed();

    std::vector<Item> _items;
    std::optional<FillStyle> _fill;
    std::optional<StrokeStyle> _stroke;
    bool _penOpen = false; // the last item still takes drawing-API commands
    std::uint64_t _revision = 0;
    std::function<void()> _onChange;
};

} // namespace platform
