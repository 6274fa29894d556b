#pragma once

#include "platform/graphics/CairoHandles.h"

#include <cstdint>

namespace platform {

// A glow around (or, inner, inside) the rendered pixels of a display object. The blur is a box blur
// of the object's alpha, repeated `quality` times (capped by the stage quality), which approaches a
// Gaussian. Blur sizes are in the object's authored units and follow the scale it is drawn at.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    // Blur passes actually used under a stage quality's cap.
    int passes(int maxPasses) const;
    // How many device pixels the glow reaches beyond the object on each side; an image handed to
    // apply() needs at least this much transparent margin for the glow not to be cut.
    int extentX(double scaleX, int maxPasses) const;
    int extentY(double scaleY, int maxPasses) const;

    // Replaces the premultiplied ARGB32 image by the object with its glow, in place. scaleX/scaleY
    // are the device pixels per authored unit of the drawing.
    void apply(cairo_surface_t* image, double scaleX, double scaleY, int maxPasses) const;

    bool operator==(const GlowFilter&) const = default;
};

} // namespace platform
