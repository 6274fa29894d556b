/*
 * Recolours single values or whole cairo surfaces by a multiply and an add per channel. apply()
 * does the arithmetic on unpremultiplied colour through channel(); applyToSurface() wraps it,
 * unpremultiplying each pixel before and premultiplying it after.
 */
#include "platform/graphics/ColorTransform.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace platform {

namespace {

int channel(double v, double mul, double off)
{
    double r = v * mul + off;
    // Clamping happens while the value is still a double, so large results cannot overflow the
    // int.
    return static_cast<int>(std::clamp(std::floor(r + 0.5), 0.0, 255.0));
}

} // namespace

bool ColorTransform::isIdentity() const
{
    return *this == ColorTransform{};
}

// Also true for the identity; a nonzero alpha offset makes it false.
bool ColorTransform::isAlphaOnly() const
{
    ColorTransform t = *this;
    t.alphaMultiplier = 1;
    return t.isIdentity();
}

std::uint32_t ColorTransform::color() const
{
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); };
    return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb)
{
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// Follows from (v * m + off) * om + oo. Multiplier 0.5 and offset 10, then 2 and 5, combine to 1
// and 25: 100 gives 125 either way. Nothing is clamped between the two steps, so doubling then
// halving keeps 200, where two separate apply() calls would cut it to 255 first.
void ColorTransform::concat(const ColorTransform& o)
{
    redOffset = redOffset * o.redMultiplier + o.redOffset;
    greenOffset = greenOffset * o.greenMultiplier + o.greenOffset;
    blueOffset = blueOffset * o.blueMultiplier + o.blueOffset;
    alphaOffset = alphaOffset * o.alphaMultiplier + o.alphaOffset;
    redMultiplier *= o.redMultiplier;
    greenMultiplier *= o.greenMultiplier;
    blueMultiplier *= o.blueMultiplier;
    alphaMultiplier *= o.alphaMultiplier;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const
{
    int a = channel((argb >> 24) & 0xFF, alphaMultiplier, alphaOffset);
    int r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    int g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    int b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// A null surface or one in another format is left untouched.
void ColorTransform::applyToSurface(cairo_surface_t* surface) const
{
    if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // An offset can make fully transparent pixels visible, so every pixel is visited.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            std::uint32_t r = 0, g = 0, b = 0;
            // Skipping alpha 0 avoids dividing by zero; such a pixel enters the transform as
            // transparent black.
            if (a) {
                r = (((p >> 16) & 0xFF) * 255 + a / 2) / a;
                g = (((p >> 8) & 0xFF) * 255 + a / 2) / a;
                b = ((p & 0xFF) * 255 + a / 2) / a;
            }
            std::uint32_t q =
                apply((a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u));
            std::uint32_t qa = q >> 24;
            // Uses the new alpha, not the old one, so the stored channels stay within it.
            auto pm = [qa](std::uint32_t c) { return (c * qa + 127) / 255; };
            row[x] = (qa << 24) | (pm((q >> 16) & 0xFF) << 16) | (pm((q >> 8) & 0xFF) << 8) | pm(q & 0xFF);
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace platform
