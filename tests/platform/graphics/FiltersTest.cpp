/*
 * Draws tiny cairo images, runs the glow filter and the colour transform over them and compares
 * single pixels with values worked out by hand. squareImage() supplies the input, the filter
 * changes that surface in place and pixel() reads the result back. The tests without a surface
 * check colour arithmetic on plain ARGB numbers and the table that turns a stage quality into
 * cairo settings.
 */
#include "platform/graphics/ColorTransform.h"
#include "platform/graphics/GlowFilter.h"
#include "platform/graphics/QualitySettings.h"

#include <gtest/gtest.h>

#include <cairo.h>

using namespace platform;

namespace {

// Returns one premultiplied ARGB32 value with alpha in the top byte. The stride counts bytes, so
// the row offset is added to the byte pointer before the cast. x and y are not checked and must
// lie inside the image.
std::uint32_t pixel(cairo_surface_t* s, int x, int y)
{
    cairo_surface_flush(s);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
}

// A 40x40 transparent image with an opaque white 10x10 square in the middle.
cairo_surface_t* squareImage()
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 15, 15, 10, 10);
    cairo_fill(cr);
    // This drops only the context's reference; the surface lives on, and whoever called
    // squareImage() must destroy it.
    cairo_destroy(cr);
    return s;
}

} // namespace

TEST(GlowFilter, OuterGlowLiesAroundTheShapeOnly)
{
    cairo_surface_t* s = squareImage();
    GlowFilter red; // red, blur 6, strength 2, quality 1
    red.apply(s, 1, 1, 3);
    std::uint32_t near = pixel(s, 13, 20); // two pixels outside the square
    EXPECT_GT(near >> 24, 0x40u);
    EXPECT_EQ((near >> 8) & 0xFF, 0u); // red only
    EXPECT_EQ(near & 0xFF, 0u);
    EXPECT_EQ(pixel(s, 20, 20), 0xFFFFFFFFu); // the object stays on top, unchanged
    EXPECT_EQ(pixel(s, 2, 2), 0u);            // beyond the blur's reach
    cairo_surface_destroy(s);
}

TEST(GlowFilter, ExtentScalesWithTheDrawingAndQualityIsCapped)
{
    GlowFilter f;
    f.blurX = 6;
    f.blurY = 10;
    f.quality = 3;
    // The argument caps the filter's own quality of 3. The reach is half the blur, times the
    // scale, times the passes, plus 1: extentX(2, 3) is 3 * 2 * 3 + 1 = 19.
    EXPECT_EQ(f.passes(1), 1);
    EXPECT_EQ(f.passes(3), 3);
    EXPECT_EQ(f.extentX(1, 1), 3 + 1);
    EXPECT_EQ(f.extentX(2, 3), 6 * 3 + 1);
    EXPECT_EQ(f.extentY(1, 3), 5 * 3 + 1);

    // A wider blur at a larger drawing scale reaches further.
    cairo_surface_t* a = squareImage();
    cairo_surface_t* b = squareImage();
    GlowFilter g;
    g.apply(a, 1, 1, 1);
    g.apply(b, 2, 2, 1);
    // The square starts at x = 15, so x = 11 is four pixels out. One pass of blur 6 reaches three
    // pixels at scale 1 and six at scale 2.
    EXPECT_EQ(pixel(a, 11, 20) >> 24, 0u);
    EXPECT_GT(pixel(b, 11, 20) >> 24, 0u);
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
}

TEST(GlowFilter, KnockoutAndInner)
{
    cairo_surface_t* s = squareImage();
    GlowFilter k;
    k.knockout = true;
    k.apply(s, 1, 1, 1);
    EXPECT_EQ(pixel(s, 20, 20) >> 24, 0u); // the object itself is gone
    EXPECT_GT(pixel(s, 13, 20) >> 24, 0u); // its glow stays
    cairo_surface_destroy(s);

    cairo_surface_t* t = squareImage();
    GlowFilter inner;
    inner.inner = true;
    inner.color = 0x0000FF;
    inner.apply(t, 1, 1, 1);
    EXPECT_EQ(pixel(t, 13, 20), 0u); // nothing outside
    std::uint32_t edge = pixel(t, 15, 20);
    EXPECT_EQ(edge >> 24, 0xFFu);
    EXPECT_LT((edge >> 16) & 0xFF, 0xFFu); // blue tints the inside edge
    cairo_surface_destroy(t);
}

TEST(ColorTransform, ApplyConcatAndTint)
{
    // Multipliers come first, then offsets, both in the order red, green, blue, alpha. Red 0x80
    // halves to 0x40, and blue 0x20 plus 10 gives 0x2A.
    ColorTransform half(0.5, 1, 1, 1, 0, 0, 10, 0);
    EXPECT_EQ(half.apply(0xFF804020u), 0xFF40402Au);
    // Sums are clamped to 0..255: red 16 + 300 becomes 0xFF and blue 48 - 300 becomes 0.
    EXPECT_EQ(ColorTransform(1, 1, 1, 1, 300, 0, -300, 0).apply(0x80102030u), 0x80FF2000u);

    ColorTransform a(0.5, 1, 1, 1, 10, 0, 0, 0), b(2, 1, 1, 1, 5, 0, 0, 0);
    ColorTransform ab = a;
    // The result means a first, then b: red 100 becomes 60, then 125. The other order would give
    // about 112, so swapped operands show up here.
    ab.concat(b);
    EXPECT_EQ(ab.apply(0xFF640000u), b.apply(a.apply(0xFF640000u)));

    ColorTransform tint;
    tint.setColor(0x336699);
    EXPECT_EQ(tint.color(), 0x336699u);
    EXPECT_EQ(tint.apply(0x80FFFFFFu), 0x80336699u);
    EXPECT_TRUE(ColorTransform().isIdentity());
    EXPECT_TRUE(ColorTransform(1, 1, 1, 0.5).isAlphaOnly());
    EXPECT_FALSE(tint.isAlphaOnly());
}

TEST(ColorTransform, OnPremultipliedSurface)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    ColorTransform t;
    t.setColor(0xFF0000);
    // The surface holds premultiplied colour, so white at half alpha is stored as about 0x80 per
    // channel. Full red at that alpha must also be stored as about 0x80, not 0xFF.
    t.applyToSurface(s);
    std::uint32_t p = pixel(s, 0, 0);
    EXPECT_NEAR(int(p >> 24), 128, 1);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 1); // premultiplied red
    EXPECT_EQ(p & 0xFFFF, 0u);
    EXPECT_EQ(pixel(s, 1, 0), 0u); // transparent stays transparent
    cairo_surface_destroy(s);
}

TEST(StageQuality, MappingAndNames)
{
    struct Case {
        const char* name;
        StageQuality q;
        cairo_filter_t filter;
        bool subpixel;
    } cases[] = {
        {"low", StageQuality::Low, CAIRO_FILTER_FAST, false},
        {"medium", StageQuality::Medium, CAIRO_FILTER_FAST, false},
        {"high", StageQuality::High, CAIRO_FILTER_GOOD, false},
        {"best", StageQuality::Best, CAIRO_FILTER_BEST, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toString(c.q), c.name);
        EXPECT_EQ(parseStageQuality(c.name), c.q);
        QualitySettings s = qualitySettings(c.q);
        EXPECT_NE(s.antialias, CAIRO_ANTIALIAS_NONE) << c.name; // vector art is always smooth
        EXPECT_EQ(s.filter, c.filter) << c.name;
        EXPECT_EQ(s.subpixelText, c.subpixel) << c.name;
        EXPECT_GE(s.maxGlowPasses, 1);
    }
    EXPECT_EQ(parseStageQuality("HIGH"), StageQuality::High);
    EXPECT_EQ(parseStageQuality("ultra"), std::nullopt);
    // Strictly less, and the lowest cap is at least 1, so the best quality has to allow two passes
    // or more.
    EXPECT_LT(qualitySettings(StageQuality::Low).maxGlowPasses, qualitySettings(StageQuality::Best).maxGlowPasses);
}
