#pragma once

#include "platform/graphics/CairoHandles.h"

#include <cstdint>

namespace platform {

// Per-channel multiply then add, on unpremultiplied 0..255 channel values; results are clamped.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao)
    {
    }

    bool isIdentity() const;
    // Only the alpha multiplier differs from identity: applied as a plain opacity.
    bool isAlphaOnly() const;

    // The RGB the transform paints with when it tints: reading gives the offsets, writing sets the
    // colour multipliers to 0 and the offsets to the colour (alpha is left alone).
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);

    // this = this then outer (outer is applied to what this one produces).
    void concat(const ColorTransform& outer);

    // On an unpremultiplied 0xAARRGGBB value.
    std::uint32_t apply(std::uint32_t argb) const;
    // On the premultiplied pixels of an ARGB32 image surface, in place.
    void applyToSurface(cairo_surface_t* surface) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
