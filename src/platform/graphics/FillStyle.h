#pragma once

#include "platform/geom/Point.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

enum class FillRule { NonZero, EvenOdd };

struct GradientStop {
    double offset = 0;       // 0..1 along the gradient
    std::uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
    bool operator==(const GradientStop&) const = default;
};

// Coordinates are in the shape's own space.
struct Gradient {
    enum class Type { Linear, Radial };
    Type type = Type::Linear;
    Point start, end;    // linear: the 0 and 1 positions
    Point center, focus; // radial: the circle, and where offset 0 sits
    double radius = 0;
    std::vector<GradientStop> stops;
    bool operator==(const Gradient&) const = default;
};

struct FillStyle {
    std::uint32_t color = 0; // 0xRRGGBB, unless a gradient is given
    double alpha = 1;        // multiplies the gradient stops' alphas too
    std::optional<Gradient> gradient;
    FillRule rule = FillRule::NonZero;
    bool operator==(const FillStyle&) const = default;
};

} // namespace platform
