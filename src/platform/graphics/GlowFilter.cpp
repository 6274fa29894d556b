/*
 * Adds a glow to the pixels of a cairo image. The extent methods tell how much margin the image
 * needs; apply then copies the image's alpha into a byte mask, blurs the mask and mixes the tinted
 * result with the original pixels. Both sides rely on radiusFor and passes, so they must be given
 * the same scale and pass limit, or the margin will not match the blur.
 */
#include "platform/graphics/GlowFilter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Half the scaled blur size, rounded down; a mirrored (negative) scale counts by its magnitude. A
// blur of 6 at scale 1.5 covers 9 pixels and gives radius 4, while anything under 2 pixels gives 0
// and leaves that axis unblurred.
int radiusFor(double blur, double scale)
{
    double px = std::max(0.0, blur) * std::abs(scale);
    return std::max(0, static_cast<int>(std::floor(px / 2)));
}

// One box blur of radius r over n values spaced `step` apart; values outside count as `outside`.
void boxBlurLine(std::uint8_t* p, int n, int step, int r, std::uint8_t outside, std::vector<std::uint32_t>& tmp)
{
    if (r <= 0 || n <= 0)
        return;
    tmp.resize(static_cast<std::size_t>(n));
    // The line is overwritten in place, so the window has to read the old values from a copy.
    for (int i = 0; i < n; ++i)
        tmp[static_cast<std::size_t>(i)] = p[i * step];
    const std::uint32_t width = static_cast<std::uint32_t>(2 * r + 1);
    auto at = [&](int i) -> std::uint32_t { return (i < 0 || i >= n) ? outside : tmp[static_cast<std::size_t>(i)]; };
    std::uint32_t sum = 0;
    // The window sum for cell 0; after that each cell costs one add and one subtract, whatever r
    // is. With r = 1 and zeros outside, 0 0 255 0 0 becomes 0 85 85 85 0.
    for (int i = -r; i <= r; ++i)
        sum += at(i);
    for (int i = 0; i < n; ++i) {
        p[i * step] = static_cast<std::uint8_t>((sum + width / 2) / width);
        sum += at(i + r + 1);
        sum -= at(i - r);
    }
}

void blur(std::vector<std::uint8_t>& a, int w, int h, int rx, int ry, int passes, std::uint8_t outside)
{
    std::vector<std::uint32_t> tmp;
    for (int pass = 0; pass < passes; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y)
                boxBlurLine(a.data() + static_cast<std::size_t>(y) * w, w, 1, rx, outside, tmp);
        if (ry > 0)
            for (int x = 0; x < w; ++x)
                boxBlurLine(a.data() + x, h, w, ry, outside, tmp);
    }
}

} // namespace

int GlowFilter::passes(int maxPasses) const
{
    // std::clamp needs its upper bound not to be below the lower one, hence the inner max for a
    // negative cap.
    return std::clamp(quality, 0, std::max(0, maxPasses));
}

int GlowFilter::extentX(double scaleX, int maxPasses) const
{
    // Each pass spreads the mask by one radius, and one pixel is added to spare: blurX 6 at scale
    // 1 with 2 passes gives 3 * 2 + 1 = 7.
    return inner ? 0 : radiusFor(blurX, scaleX) * passes(maxPasses) + 1;
}

int GlowFilter::extentY(double scaleY, int maxPasses) const
{
    return inner ? 0 : radiusFor(blurY, scaleY) * passes(maxPasses) + 1;
}

void GlowFilter::apply(cairo_surface_t* image, double scaleX, double scaleY, int maxPasses) const
{
    if (!image || cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    if (w <= 0 || h <= 0)
        return;

    // The glow's coverage: the object's alpha (inverted for an inner glow), blurred and strengthened.
    std::vector<std::uint8_t> g(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint8_t a = static_cast<std::uint8_t>(row[x] >> 24);
            g[static_cast<std::size_t>(y) * w + x] = inner ? static_cast<std::uint8_t>(255 - a) : a;
        }
    }
    // Beyond the image the object is transparent, which is 0, or 255 once inverted; so an inner
    // glow also enters from the image's edges.
    blur(g, w, h, radiusFor(blurX, scaleX), radiusFor(blurY, scaleY), passes(maxPasses), inner ? 255 : 0);

    const double glowAlpha = std::clamp(alpha, 0.0, 1.0), gain = std::max(0.0, strength);
    const double cr = ((color >> 16) & 0xFF) / 255.0, cg = ((color >> 8) & 0xFF) / 255.0, cb = (color & 0xFF) / 255.0;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            double sa = (p >> 24) / 255.0;
            // Strength acts before the cap and alpha after it, so a large strength hardens the
            // glow but cannot lift it above glowAlpha.
            double ga = std::min(1.0, g[static_cast<std::size_t>(y) * w + x] / 255.0 * gain) * glowAlpha;
            double outA, keep;
            if (inner) {
                // Inside the object only; the glow sits over the object's own colour.
                outA = ga * sa;
                keep = knockout ? 0.0 : 1.0 - outA;
            } else {
                // Behind the object: visible only where the object lets it through.
                outA = ga * (1.0 - sa);
                keep = knockout ? 0.0 : 1.0;
            }
            // The source channels are already premultiplied, so only the glow's colour is
            // multiplied by its coverage.
            auto mix = [&](int shift, double c) {
                double s = ((p >> shift) & 0xFF) / 255.0;
                double v = s * keep + c * outA;
                return static_cast<std::uint32_t>(std::clamp(std::floor(v * 255.0 + 0.5), 0.0, 255.0));
            };
            std::uint32_t na;
            if (inner)
                na = static_cast<std::uint32_t>(
                    std::clamp(std::floor((knockout ? outA : sa) * 255.0 + 0.5), 0.0, 255.0));
            else
                na = static_cast<std::uint32_t>(std::clamp(std::floor((sa * keep + outA) * 255.0 + 0.5), 0.0, 255.0));
            // Rounding could leave a channel above the alpha, which a premultiplied pixel must not
            // have.
            std::uint32_t nr = std::min(mix(16, cr), na), ng = std::min(mix(8, cg), na), nb = std::min(mix(0, cb), na);
            row[x] = (na << 24) | (nr << 16) | (ng << 8) | nb;
        }
    }
    cairo_surface_mark_dirty(image);
}

} // namespace platform
