/*
 * Builds drawings from path strings or with calls such as beginFill() and lineTo(), then checks
 * bounds, hits, change tracking and painted pixels. solid() and line() set only the fields a test
 * cares about, and std::nullopt stands for a missing fill or stroke. bounds(false) and hitTest()
 * look at filled shapes alone, while bounds(true) and draw() also take in strokes.
 */
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <cairo.h>

using namespace platform;

namespace {

FillStyle solid(std::uint32_t rgb, FillRule rule = FillRule::NonZero)
{
    FillStyle f;
    f.color = rgb;
    f.rule = rule;
    return f;
}

StrokeStyle line(double width)
{
    StrokeStyle s;
    s.width = width;
    return s;
}

std::uint32_t pixel(cairo_surface_t* s, int x, int y)
{
    cairo_surface_flush(s);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
}

} // namespace

TEST(Graphics, BoundsWithAndWithoutStrokes)
{
    Graphics g;
    g.addPath("M0 0 L10 0 L10 10 L0 10 Z", solid(0xFF0000), line(4));
    g.addPath("M20 20 L30 20", std::nullopt, line(2)); // stroke only: no box without strokes
    EXPECT_EQ(g.bounds(false), Rectangle(0, 0, 10, 10));
    EXPECT_EQ(g.bounds(true), Rectangle(-2, -2, 33, 23));

    Graphics empty;
    EXPECT_TRUE(empty.bounds(true).isEmpty());
    // A lone move gives nothing to paint, so the drawing still counts as empty after addPath().
    empty.addPath("M5 5", solid(0), std::nullopt);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(empty.bounds(true).isEmpty());
}

TEST(Graphics, HitTestFollowsFillGeometryAndRule)
{
    // A square with a square hole, drawn in the same direction (non-zero keeps it filled) and as
    // even-odd (the hole is empty).
    const char* ring = "M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z";
    // Non-zero adds up the winding of both outlines: at (50, 50) the same direction gives 2, which
    // is filled, and the opposite direction gives 1 - 1 = 0, a hole.
    const char* ringReversed = "M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z";
    struct Case {
        const char* d;
        FillRule rule;
        Point p;
        bool hit;
    } cases[] = {
        {ring, FillRule::EvenOdd, {10, 10}, true},
        {ring, FillRule::EvenOdd, {50, 50}, false},
        {ring, FillRule::EvenOdd, {150, 50}, false},
        {ring, FillRule::NonZero, {50, 50}, true},
        {ringReversed, FillRule::NonZero, {50, 50}, false},
        {ringReversed, FillRule::NonZero, {10, 90}, true},
        // A circle: inside the box but outside the curve misses.
        {"M50 0 A50 50 0 0 1 50 100 A50 50 0 0 1 50 0 Z", FillRule::NonZero, {50, 50}, true},
        {"M50 0 A50 50 0 0 1 50 100 A50 50 0 0 1 50 0 Z", FillRule::NonZero, {5, 5}, false},
    };
    for (const auto& c : cases) {
        Graphics g;
        g.addPath(c.d, solid(0, c.rule), std::nullopt);
        EXPECT_EQ(g.hitTest(c.p), c.hit) << c.d << " at " << c.p.x << "," << c.p.y;
    }

    Graphics strokeOnly;
    strokeOnly.addPath("M0 50 H100", std::nullopt, line(20));
    EXPECT_FALSE(strokeOnly.hitTest({50, 50}));
}

TEST(Graphics, DrawingApiCutsHolesAndTracksChanges)
{
    Graphics g;
    int heard = 0;
    g.setChangeListener([&] { ++heard; });
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 100, 100);
    g.drawCircle(50, 50, 20); // same fill, even-odd: a hole
    g.endFill();
    EXPECT_GT(heard, 0);
    EXPECT_GT(g.revision(), 0u);
    EXPECT_TRUE(g.hitTest({5, 5}));
    EXPECT_FALSE(g.hitTest({50, 50}));
    EXPECT_EQ(g.bounds(false), Rectangle(0, 0, 100, 100));

    g.clear();
    EXPECT_TRUE(g.empty());
    g.lineStyle(2, 0xFF0000);
    g.moveTo(10, 10);
    g.lineTo(20, 10);
    g.curveTo(30, 30, 40, 10);
    EXPECT_FALSE(g.empty());
    EXPECT_TRUE(g.bounds(false).isEmpty());
    Rectangle b = g.bounds(true);
    EXPECT_DOUBLE_EQ(b.x, 9);
    EXPECT_DOUBLE_EQ(b.right(), 41);
    EXPECT_DOUBLE_EQ(b.bottom(), 21); // quadratic peak at 20, plus half the line
}

TEST(Graphics, DrawPaintsFillThenStroke)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(s);
    Graphics g;
    StrokeStyle blue = line(4);
    blue.color = 0x0000FF;
    g.addPath("M10 10 H30 V30 H10 Z", solid(0xFF0000), blue);
    g.draw(cr);
    cairo_destroy(cr);
    EXPECT_EQ(pixel(s, 20, 20), 0xFFFF0000u);
    // The stroke is centred on the edge and covers x = 8..12, so pixel 10 is pure blue only if the
    // stroke is painted after the fill.
    EXPECT_EQ(pixel(s, 10, 20), 0xFF0000FFu); // stroke over the fill's edge
    EXPECT_EQ(pixel(s, 2, 2), 0x00000000u);
    cairo_surface_destroy(s);
}

TEST(Graphics, BadPathDataAddsNothing)
{
    Graphics g;
    // The path ends where L needs its coordinates. A call that throws must leave no half-built
    // item behind.
    EXPECT_THROW(g.addPath("M0 0 L", solid(0), std::nullopt), std::invalid_argument);
    EXPECT_TRUE(g.items().empty());
}
