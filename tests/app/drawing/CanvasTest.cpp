#include "app/drawing/BezierSegment2D.h"
#include "app/drawing/SimpleCanvas.h"
#include "DrawingFixture.h"

#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"

#include <gtest/gtest.h>

using namespace app;
using platform::BitmapData;
using platform::Point;

TEST(SimpleCanvas, SizeScaleAndFill)
{
    struct Case {
        double w, h, s;
        std::uint32_t fill;
        int bw, bh;
        bool transparent;
        std::uint32_t alpha;
    } cases[] = {
        {701, 500, 0.75, 0x00FFFFFF, 525, 375, true, 0},
        {701, 500, 0.65, 0xFFFFFFFF, 455, 325, false, 255},
        {100, 100, 1, 0xFEFFFFFF, 100, 100, true, 254},
        {100, 50, 1, 0x00FFFFFF, 100, 50, true, 0},
    };
    for (const auto& c : cases) {
        auto canvas = SimpleCanvas::create(c.w, c.h, c.fill, c.s);
        const auto& bmd = canvas->bitmapData();
        EXPECT_EQ(bmd->width(), c.bw);
        EXPECT_EQ(bmd->height(), c.bh);
        EXPECT_EQ(bmd->transparent(), c.transparent) << std::hex << c.fill;
        EXPECT_EQ(bmd->getPixel32(c.bw / 2, c.bh / 2) >> 24, c.alpha);
        ASSERT_EQ(canvas->numChildren(), 1);
        EXPECT_EQ(canvas->getChildAt(0), canvas->displayBitmap());
        EXPECT_DOUBLE_EQ(canvas->displayBitmap()->scaleX(), 1 / c.s);
        EXPECT_DOUBLE_EQ(canvas->displayBitmap()->scaleY(), 1 / c.s);
        EXPECT_TRUE(canvas->displayBitmap()->smoothing());
        EXPECT_FALSE(canvas->withinBounds());
    }
}

TEST(SimpleCanvas, StampsCoverWithTheirAlphaSquaredAndAccumulate)
{
    auto stamp = BitmapData::create(4, 4, true, 0x80000000);
    auto white = SimpleCanvas::create(20, 20, 0xFFFFFFFF, 1);
    white->draw(std::cref(*stamp), 10, 10);
    // 25% black over white: a grey of about 191, still opaque.
    const std::uint32_t p = white->bitmapData()->getPixel32(10, 10);
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(double((p >> 16) & 0xFF), 255 * 0.75, 2);

    auto clear = SimpleCanvas::create(20, 20, 0x00FFFFFF, 1);
    clear->draw(std::cref(*stamp), 10, 10);
    const auto once = clear->bitmapData()->getPixel32(10, 10) >> 24;
    clear->draw(std::cref(*stamp), 10, 10);
    const auto twice = clear->bitmapData()->getPixel32(10, 10) >> 24;
    EXPECT_NEAR(double(once), 64, 2);
    EXPECT_GT(twice, once);
}

// Whether a 20 by 20 stamp counts as on a 100 by 80 bitmap, and what it paints.
TEST(SimpleCanvas, BoundsFlagIsTheSameOnEveryEdge)
{
    struct Case {
        double px, py;
        bool within;
        int paintedColumns; // painted pixels along the stamp's middle row
    } cases[] = {
        {50, 40, true, 20},   // inside
        {0, 40, true, 10},    // half over the left edge: only its right half lands
        {100, 40, true, 10},  // half over the right edge, the same
        {50, 0, true, 20},    // half over the top
        {50, 80, true, 20},   // half over the bottom
        {-10, 40, false, 0},  // just off the left: its right edge on 0
        {110, 40, false, 0},  // just off the right: its left edge on the width
        {50, -10, false, 0},  // just off the top
        {50, 90, false, 0},   // just off the bottom
        {500, 500, false, 0}, // far away
    };
    auto stamp = BitmapData::create(20, 20, true, 0xFFFF0000);
    for (const auto& c : cases) {
        auto canvas = SimpleCanvas::create(100, 80, 0x00FFFFFF, 1);
        canvas->draw(std::cref(*stamp), c.px, c.py);
        EXPECT_EQ(canvas->withinBounds(), c.within) << c.px << "," << c.py;
        int painted = 0;
        const int row = std::clamp(int(c.py), 0, 79);
        for (int x = 0; x < 100; ++x)
            painted += canvas->bitmapData()->getPixel32(x, row) != 0;
        EXPECT_EQ(painted, c.paintedColumns) << c.px << "," << c.py;
    }
}

TEST(SimpleCanvas, ADrawnObjectLandsScaledAndKeepsTheBoundsFlag)
{
    auto canvas = SimpleCanvas::create(100, 100, 0x00FFFFFF, 0.5);
    auto stamp = BitmapData::create(4, 4, true, 0xFF000000);
    canvas->draw(std::cref(*stamp), 50, 50);
    ASSERT_TRUE(canvas->withinBounds());
    auto tip = drawing_test::roundTip(10);
    platform::ColorTransform tint(0, 0, 0, 1, 0, 0xFF, 0);
    canvas->draw(std::cref(static_cast<const platform::DisplayObject&>(*tip)), 500, 500, 0, &tint);
    EXPECT_TRUE(canvas->withinBounds()) << "a drawable leaves the flag as it was";
    canvas->draw(std::cref(static_cast<const platform::DisplayObject&>(*tip)), 20, 20, 0, &tint);
    // At (10, 10) in bitmap pixels, 5 across: green.
    EXPECT_EQ(canvas->bitmapData()->getPixel32(10, 10), 0xFF00FF00u);
    EXPECT_EQ(canvas->bitmapData()->getPixel32(14, 10), 0u);
}

TEST(SimpleCanvas, PaintCoordsFollowThePointerInTheCanvasSpace)
{
    auto canvas = SimpleCanvas::create(100, 100, 0, 0.75);
    canvas->setX(30);
    canvas->setY(40);
    // Off any stage the pointer is its last known place: the canvas's own transform still applies.
    const Point p = canvas->getPaintCoords();
    EXPECT_DOUBLE_EQ(p.x, canvas->mouseX());
    EXPECT_DOUBLE_EQ(p.y, canvas->mouseY());
}

TEST(BezierSegment2D, PointsAlongTheSegmentAndItsChord)
{
    BezierSegment2D seg({0, 0}, {0, 10}, {10, 0}, {10, 10});
    struct Case {
        double t;
        Point expected;
    } cases[] = {{0, {0, 0}}, {0.5, {5, 7.5}}, {1, {10, 0}}};
    for (const auto& c : cases) {
        const Point p = seg.getPointAtT(c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.t;
    }
    EXPECT_DOUBLE_EQ(seg.length(), 10);
    EXPECT_DOUBLE_EQ(seg.lengthSq(), 100);
    BezierSegment2D closed({3, 4}, {50, 60}, {3, 4}, {-20, 9});
    EXPECT_DOUBLE_EQ(closed.length(), 0);
    EXPECT_EQ(seg.toString(), "A: (x=0, y=0) aA: (x=0, y=10) B: (x=10, y=0) aB: (x=10, y=10)");
}
