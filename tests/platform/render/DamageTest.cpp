/*
 * Checks that repainting only the changed parts of a stage gives the same picture as painting all
 * of it. Most tests keep one renderer on a surface that lives across steps, change something,
 * render, and compare with a second renderer that is forced to repaint everything on another
 * surface. The surface must stay the same between partial renders, because untouched pixels are
 * those left by earlier steps. Other tests look at the reported area and regions, at objects and
 * surfaces that may reuse an address, and at how regions are merged.
 */
#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace platform;

namespace {

// Makes a rounded box of 30 by 20 centred on the sprite's origin, so it spans x - 15 to x + 15 and
// y - 10 to y + 10. With separateControlBlock the object is allocated apart from its reference
// counts, so its memory is freed with the last owner even while weak references remain;
// make_shared keeps both in one block.
std::shared_ptr<Sprite> blob(std::uint32_t rgb, double x, double y, bool separateControlBlock = false)
{
    auto s = separateControlBlock ? std::shared_ptr<Sprite>(new Sprite) : std::make_shared<Sprite>();
    s->graphics().beginFill(rgb, 0.8);
    s->graphics().drawRoundRect(-15, -10, 30, 20, 8);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Compares exactly, with no tolerance, and writes firstX and firstY only when a pixel differs. The
// size is taken from the first surface, so the second must be at least as large.
bool sameImage(cairo_surface_t* a, cairo_surface_t* b, int& firstX, int& firstY)
{
    // Cairo requires a flush before the pixel memory is read directly, since drawing may still be
    // pending. Rows are then found by stride, which can be larger than the width times four.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    for (int y = 0; y < h; ++y) {
        auto ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) +
                                                         y * cairo_image_surface_get_stride(a));
        auto rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) +
                                                         y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x)
            if (ra[x] != rb[x]) {
                firstX = x;
                firstY = y;
                return false;
            }
    }
    return true;
}

} // namespace

// Repainting only what changed must give exactly the frame a full repaint gives, whatever changes.
TEST(Damage, PartialRepaintsMatchFullOnes)
{
    const int W = 160, H = 120;
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0xF0F0F0);
    auto root = stage->addChild(std::make_shared<Sprite>());
    // The scale puts edges between pixels, where antialiasing makes damage bounds matter: the
    // first item's left edge falls at 3 + (20 - 15) * 1.25 = 9.25.
    root->setScaleX(1.25);
    root->setScaleY(1.25);
    root->setX(3);
    std::vector<std::shared_ptr<Sprite>> items;
    const std::uint32_t colours[] = {0xFF0000, 0x00AA00, 0x0000FF, 0xFF8800, 0x8800FF, 0x008888};
    for (int i = 0; i < 6; ++i)
        items.push_back(root->addChild(blob(colours[i], 20 + i * 18, 30 + (i % 3) * 20)));
    auto label = items[1]->addChild(std::make_shared<TextField>());
    label->setSize(40, 20);
    label->setText("12");
    auto maskShape = std::make_shared<Shape>();
    maskShape->graphics().beginFill(0);
    maskShape->graphics().drawCircle(0, 0, 12);
    root->addChild(maskShape);
    items[4]->setMask(maskShape);
    maskShape->setX(items[4]->x());
    maskShape->setY(items[4]->y());

    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    Renderer partial, full;
    // The first render paints the whole stage and gives the later partial ones their starting
    // picture.
    partial.render(*stage, frame);

    // The fixed seed repeats the same changes on every run, so a reported step can be reproduced.
    // Taking the remainder of the raw generator output keeps this true across standard libraries,
    // whose distributions may differ. pick(n) gives 0 to n - 1.
    std::mt19937 rng(7);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    int partialFrames = 0;
    for (int step = 0; step < 150; ++step) {
        auto& it = items[std::size_t(pick(int(items.size())))];
        switch (pick(11)) {
        case 0:
            it->setX(it->x() + pick(9) - 4);
            break;
        case 1:
            it->setRotation(it->rotation() + pick(40) - 20);
            break;
        case 2:
            it->setAlpha(pick(4) / 3.0);
            break;
        case 3:
            it->setVisible(!it->visible());
            break;
        case 4:
            // Changes only the stacking order; nothing moves, yet overlapping items look
            // different.
            root->setChildIndex(*it, pick(root->numChildren()));
            break;
        case 5:
            // A glow reaches beyond the item's own box, so both adding and removing it must damage
            // that margin as well.
            it->setFilters(pick(2) ? std::vector<GlowFilter>{GlowFilter{}} : std::vector<GlowFilter>{});
            break;
        case 6:
            // Moves the mask alone. The masked item itself is unchanged, but the part of it that
            // shows is not.
            maskShape->setX(maskShape->x() + pick(11) - 5);
            break;
        case 7: {
            // Half of the time the transform stays at its default, which removes an earlier tint.
            ColorTransform ct;
            if (pick(2))
                ct.setColor(0x00FFFF);
            it->setColorTransform(ct);
            break;
        }
        case 8:
            it->setScaleX(0.5 + pick(4) * 0.25);
            break;
        case 9:
            // The label is a child of an item, so this change sits one level deeper than the
            // others.
            label->setText(std::to_string(pick(100)));
            break;
        default:
            it->graphics().clear();
            it->graphics().beginFill(colours[pick(6)], 0.8);
            it->graphics().drawCircle(0, 0, 5 + pick(10));
            break;
        }
        partial.render(*stage, frame);
        if (partial.lastRepaintedArea() < W * H)
            ++partialFrames;
        // The last argument forces a full repaint, which makes this surface the reference for the
        // step.
        full.render(*stage, fresh, true);
        int x = 0, y = 0;
        ASSERT_TRUE(sameImage(frame, fresh, x, y)) << "step " << step << " differs at " << x << "," << y;
    }
    EXPECT_GT(partialFrames, 50); // the comparison above really exercised partial repaints
    cairo_surface_destroy(frame);
    cairo_surface_destroy(fresh);
}

// Content resampled through a smoothing filter (a pulsing, smoothed bitmap, at the qualities that
// smooth) paints a little past its raster's box; moving it must leave no fringe behind.
TEST(Damage, FilteredContentLeavesNoFringeWhereItWas)
{
    const int W = 200, H = 150;
    for (StageQuality quality : {StageQuality::Low, StageQuality::High, StageQuality::Best}) {
        SCOPED_TRACE(std::string(toString(quality)));
        auto stage = std::make_shared<Stage>(W, H);
        stage->setQuality(quality);
        stage->setColor(0xF0F0F0);
        auto root = stage->addChild(std::make_shared<Sprite>());
        root->setScaleX(1.35);
        root->setScaleY(1.35);
        root->setX(-20.7);
        auto data = BitmapData::create(17, 13, true, 0xFF336699);
        data->fillRect({3, 3, 5, 5}, 0xFFFFFF00);
        auto picture = root->addChild(std::make_shared<Bitmap>(data, PixelSnapping::Auto, true));
        picture->setY(80);

        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        Renderer partial, full;
        for (int step = 0; step < 40; ++step) {
            // The width swings between 0.8 and 1.2 of its size while the picture creeps right by
            // 0.13 * 1.35, about 0.18 of a pixel per step, so its edges pass through many
            // positions between pixels.
            picture->setScaleX(1 + 0.2 * std::sin(step * 0.25));
            picture->setX(130 + step * 0.13);
            partial.render(*stage, frame);
            full.render(*stage, fresh, true);
            int x = 0, y = 0;
            ASSERT_TRUE(sameImage(frame, fresh, x, y)) << "step " << step << " differs at " << x << "," << y;
        }
        cairo_surface_destroy(frame);
        cairo_surface_destroy(fresh);
    }
}

// Content drawn anew at a new scale can come out the same size at the same place as before; the
// new pixels must still reach the frame.
TEST(Damage, ARasterRedrawnAtAnotherScaleOfTheSameSizeIsRepainted)
{
    const int W = 120, H = 80;
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0xF0F0F0);
    auto data = BitmapData::create(17, 13, true, 0xFF336699);
    data->fillRect({3, 3, 5, 5}, 0xFFFFFF00);
    auto picture = stage->addChild(std::make_shared<Bitmap>(data, PixelSnapping::Auto, true));
    picture->setX(40);
    picture->setY(30);
    // The bitmap is 17 wide: 17 * 1.11 = 18.87 here and 17 * 1.09 = 18.53 later both round up to
    // 19. Size and place alone therefore do not reveal the second change.
    picture->setScaleX(1.11);

    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    Renderer partial, full;
    partial.render(*stage, frame);
    // Both scales give a raster 19 pixels wide at the same place.
    picture->setScaleX(1.09);
    partial.render(*stage, frame);
    full.render(*stage, fresh, true);
    int x = 0, y = 0;
    EXPECT_TRUE(sameImage(frame, fresh, x, y)) << "differs at " << x << "," << y;
    cairo_surface_destroy(frame);
    cairo_surface_destroy(fresh);
}

TEST(Damage, OnlyTheChangedRegionIsRepainted)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto a = stage->addChild(blob(0xFF0000, 50, 50));
    stage->addChild(blob(0x0000FF, 300, 200));
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    Renderer r;
    ASSERT_TRUE(r.render(*stage, frame));
    EXPECT_EQ(r.lastRepaintedArea(), 400.0 * 300.0);

    // The blob's box goes from x 35 to 65 to x 37 to 67, so old and new place together take about
    // 32 by 20 = 640 pixels, well under the limit of 2400 even with a margin for antialiasing.
    a->setX(52);
    ASSERT_TRUE(r.render(*stage, frame));
    EXPECT_GT(r.lastRepaintedArea(), 0);
    EXPECT_LT(r.lastRepaintedArea(), 2 * 40 * 30); // the old and the new place of one small blob
    ASSERT_EQ(r.lastRepaintedRegions().size(), 1u) << "the old and the new place are one region";
    const Rectangle moved = r.lastRepaintedRegions().front();
    EXPECT_LE(moved.x, 50 - 15);
    EXPECT_GE(moved.right(), 52 + 15);

    // A change nobody can see paints nothing.
    a->setVisible(false);
    a->setX(80);
    // This render still has work to do, because the blob must be wiped from where it was last
    // drawn. Only the move made while it is already hidden leaves nothing to paint, and render()
    // then returns false.
    ASSERT_TRUE(r.render(*stage, frame));
    a->setY(90);
    EXPECT_FALSE(r.render(*stage, frame));
    cairo_surface_destroy(frame);
}

TEST(Damage, ANewObjectWhereAnOldOneLivedIsRepainted)
{
    // Freed and rebuilt objects tend to reuse addresses, and fresh objects share revision numbers.
    // (With make_shared the renderer's weak references keep the old block, so allocate apart.)
    auto stage = std::make_shared<Stage>(100, 100);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    Renderer r;
    stage->addChild(blob(0xFF0000, 50, 50, true));
    r.render(*stage, frame);
    for (std::uint32_t colour : {0x0000FFu, 0x00FF00u, 0xFF0000u}) {
        // The old sprite is removed before the new one is made, so that its memory can be reused.
        // Place and shape are the same each time, and only the object and, between rounds, its
        // colour differ.
        stage->removeChildAt(0);
        stage->addChild(blob(colour, 50, 50, true));
        r.render(*stage, frame);
        cairo_surface_flush(frame);
        // The stride counts bytes, so the row is found before the cast and the index 50 then
        // counts pixels. A channel the colour has gives 0.8 * 255 + 0.2 * 255 = 255; one it lacks
        // gives 0.2 * 255 = 51.
        auto px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(frame) +
                                                   50 * cairo_image_surface_get_stride(frame))[50];
        // 80% of the colour over the white stage.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((px >> shift) & 0xFF), (colour >> shift) & 0xFF ? 255 : 51, 1) << std::hex << px;
    }
    cairo_surface_destroy(frame);
}

TEST(Damage, AFreshTargetIsPaintedWhole)
{
    auto stage = std::make_shared<Stage>(64, 64);
    stage->setColor(0x123456);
    auto b = stage->addChild(blob(0xFF0000, 20, 20));
    Renderer r;
    for (int i = 0; i < 3; ++i) {
        // A new surface may well get the old one's address.
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        // Moving by one pixel would need only a small repaint on a known surface; on a new one the
        // whole area must be painted regardless.
        b->setX(20 + i);
        ASSERT_TRUE(r.render(*stage, frame));
        EXPECT_EQ(r.lastRepaintedArea(), 64.0 * 64.0);
        cairo_surface_flush(frame);
        // Pixel (60, 60) is far from the blob, which reaches x = 37 at most, so it has the stage
        // colour only if the background was painted too.
        auto corner = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(frame) +
                                                       60 * cairo_image_surface_get_stride(frame))[60];
        EXPECT_EQ(corner, 0xFF123456u);
        cairo_surface_destroy(frame);
    }
}

TEST(Damage, OverlappingRegionsAreMergedAndDistantOnesKept)
{
    struct Case {
        const char* name;
        std::vector<Rectangle> in;
        std::vector<Rectangle> out;
    };
    // Two boxes a pixel apart fit in 41 by 30 = 1230 pixels, against 2400 painted separately. The
    // two arms of the L hold under 2000 pixels while their common box holds 10000, so they stay
    // apart. In the three-box case the first two do not touch; the third overlaps both, and
    // joining it to one makes the result overlap the other.
    const Case cases[] = {
        {"a box moved by a pixel", {{10, 10, 40, 30}, {11, 10, 40, 30}}, {{10, 10, 41, 30}}},
        {"side by side", {{0, 0, 20, 20}, {20, 0, 20, 20}}, {{0, 0, 40, 20}}},
        {"far apart", {{0, 0, 20, 20}, {200, 200, 20, 20}}, {{0, 0, 20, 20}, {200, 200, 20, 20}}},
        {"an L shape stays two", {{0, 0, 100, 10}, {0, 0, 10, 100}}, {{0, 0, 100, 10}, {0, 0, 10, 100}}},
        {"a merge that makes a later one fit", {{0, 0, 30, 30}, {40, 0, 30, 30}, {25, 0, 20, 30}}, {{0, 0, 70, 30}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        // mergeRegions changes the list in place, so it works on a copy of the constant case.
        // Results are compared by index, which makes their order part of the expectation.
        std::vector<Rectangle> regions = c.in;
        mergeRegions(regions);
        ASSERT_EQ(regions.size(), c.out.size()) << c.name;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            EXPECT_EQ(regions[i].x, c.out[i].x) << c.name;
            EXPECT_EQ(regions[i].y, c.out[i].y) << c.name;
            EXPECT_EQ(regions[i].width, c.out[i].width) << c.name;
            EXPECT_EQ(regions[i].height, c.out[i].height) << c.name;
        }
    }
}

// A canvas bitmap shown enlarged and smoothed: a stamp repaints a few pixels around the stamp, and
// the frame stays the one a full repaint gives.
TEST(Damage, AStampOnAScaledLiveBitmapRepaintsOnlyAroundIt)
{
    const int W = 400, H = 300;
    auto stage = std::make_shared<Stage>(W, H);
    auto data = BitmapData::create(300, 225, true, 0);
    auto shown = stage->addChild(std::make_shared<Bitmap>(data, PixelSnapping::Auto, true));
    // 1 / 0.75 enlarges the 300 by 225 canvas to 400 by 300, the size of the stage, and the
    // half-pixel offset below keeps its pixels off the stage's grid.
    shown->setScaleX(1 / 0.75);
    shown->setScaleY(1 / 0.75);
    shown->setX(0.5);
    stage->addChild(blob(0x0000FF, 200, 150)); // above the bitmap
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    Renderer partial, full;
    data->lock(); // drawn into from now on
    data->unlock();
    partial.render(*stage, frame);

    auto stamp = BitmapData::create(10, 10, true, 0xC0FF6C00);
    // The second and third stamps start near (187, 140) and (193, 144) on the stage, under the
    // blue blob, which must be drawn over them again. The fourth ends exactly at the canvas
    // corner, so its shifted copy is clipped, and the last begins left of the canvas.
    const Point at[] = {{20, 20}, {140, 105}, {145, 108}, {290, 215}, {-5, 100}};
    for (const Point& p : at) {
        // Both copies fall into one lock, and together cover 13 by 11 canvas pixels, or about 17
        // by 15 on the stage. That leaves room under the 30 by 30 limit for the smoothing margin.
        data->lock();
        data->copyPixels(*stamp, stamp->rect(), p, stamp.get(), {0, 0}, true);
        data->copyPixels(*stamp, stamp->rect(), {p.x + 3, p.y + 1}, stamp.get(), {0, 0}, true);
        data->unlock();
        ASSERT_TRUE(partial.render(*stage, frame));
        EXPECT_LT(partial.lastRepaintedArea(), 30.0 * 30.0) << p.x;
        full.render(*stage, fresh, true);
        int x = 0, y = 0;
        ASSERT_TRUE(sameImage(frame, fresh, x, y)) << "stamp at " << p.x << " differs at " << x << "," << y;
    }
    // Moving the bitmap itself repaints it whole.
    shown->setX(2);
    ASSERT_TRUE(partial.render(*stage, frame));
    EXPECT_GT(partial.lastRepaintedArea(), 300.0 * 225);
    cairo_surface_destroy(frame);
    cairo_surface_destroy(fresh);
}
