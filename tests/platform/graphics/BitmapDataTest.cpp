/*
 * Checks pixel copying, filling, masking, PNG files, disposal and change tracking on small bitmaps
 * whose results can be worked out by hand. Colours go in and come out as unpremultiplied ARGB but
 * are stored premultiplied in a cairo surface, so comparisons of half-transparent pixels allow
 * small rounding differences. Rectangles may reach past either bitmap and are clipped, which the
 * copy and fill tests check by counting pixels or probing both sides of an edge. The last test
 * follows revisions, the counter by which a display learns what has changed.
 */
#include "platform/graphics/BitmapData.h"

#include "TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(BitmapData, CopyPixelsClipsAtBothEdges)
{
    // Cutting the source rectangle at its left or top must shift the destination too. For (-2, -2,
    // 4, 4) only source pixels 0 and 1 on each axis exist; they land at 2 and 3, so the marker at
    // (1, 1) arrives at (3, 3) and 2 * 2 = 4 pixels are copied.
    struct Case {
        Rectangle src;
        Point dest;
        // Expected: destination pixels that receive the source's marker pixel and stay untouched.
        Point markerAt;
        bool markerCopied;
        int copiedCount;
    } cases[] = {
        {{0, 0, 4, 4}, {0, 0}, {1, 1}, true, 16},
        {{0, 0, 4, 4}, {6, 6}, {7, 7}, true, 4},    // cut at the destination's right/bottom
        {{0, 0, 4, 4}, {-2, -2}, {0, 0}, false, 4}, // cut at the destination's left/top: marker (1,1) lands off
        {{-2, -2, 4, 4}, {0, 0}, {3, 3}, true, 4},  // source rect starts outside the source
        {{2, 2, 10, 10}, {0, 0}, {0, 0}, false, 4}, // source rect runs past the source
        {{0, 0, 4, 4}, {8, 8}, {0, 0}, false, 0},   // entirely outside
    };
    for (const auto& c : cases) {
        auto src = BitmapData::create(4, 4, true, 0xFF00FF00);
        src->setPixel32(1, 1, 0xFFFF0000);
        auto dst = BitmapData::create(8, 8, true, 0x00000000);
        dst->copyPixels(*src, c.src, c.dest);
        // The source is fully opaque and the destination starts at zero, so each nonzero pixel is
        // a copied one.
        int copied = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                copied += dst->getPixel32(x, y) != 0;
        EXPECT_EQ(copied, c.copiedCount) << c.dest.x << "," << c.dest.y;
        if (c.markerCopied) {
            EXPECT_EQ(dst->getPixel32(int(c.markerAt.x), int(c.markerAt.y)), 0xFFFF0000u);
        }
    }
}

TEST(BitmapData, CopyPixelsReplacesRatherThanBlends)
{
    auto src = BitmapData::create(2, 2, true, 0x80FF0000);
    auto dst = BitmapData::create(2, 2, true, 0xFF0000FF);
    dst->copyPixels(*src, src->rect(), {0, 0});
    // Blending half-transparent red over opaque blue would leave alpha at 0xFF; 0x80 shows that
    // the pixel was replaced.
    EXPECT_EQ(dst->getPixel32(0, 0) >> 24, 0x80u);

    // Into an opaque bitmap, a half-transparent red lands as red over black.
    auto opaque = BitmapData::create(2, 2, false, 0xFFFFFFFF);
    opaque->copyPixels(*src, src->rect(), {0, 0});
    // The premultiplied red, 255 * 128 / 255 = 128 or 0x80, stays as it is while alpha becomes
    // 0xFF.
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF800000u);
}

TEST(BitmapData, CopyOntoItselfOverlapping)
{
    auto b = BitmapData::create(1, 4, true, 0);
    for (int y = 0; y < 4; ++y)
        b->setPixel32(0, y, 0xFF000000u | std::uint32_t(y + 1));
    // Source and destination share rows 1 and 2. The column 1, 2, 3, 4 must become 1, 1, 2, 3; a
    // plain top-down copy would read rows it had just written and give 1, 1, 1, 1.
    b->copyPixels(*b, {0, 0, 1, 3}, {0, 1});
    EXPECT_EQ(b->getPixel32(0, 1) & 0xFF, 1u);
    EXPECT_EQ(b->getPixel32(0, 2) & 0xFF, 2u);
    EXPECT_EQ(b->getPixel32(0, 3) & 0xFF, 3u);
}

TEST(BitmapData, PixelsRoundTripThroughPremultiplication)
{
    auto b = BitmapData::create(4, 1, true, 0);
    const std::uint32_t values[] = {0xFF123456, 0x80FF8040, 0x00FFFFFF, 0x40C08020};
    for (int i = 0; i < 4; ++i)
        b->setPixel32(i, 0, values[i]);
    // At full alpha, premultiplying changes nothing, so this value returns exactly.
    EXPECT_EQ(b->getPixel32(0, 0), 0xFF123456u);
    // Stored premultiplied: the raw red of 0x80FF8040 is about half.
    cairo_surface_flush(b->surface());
    // Cairo requires the flush above before the pixels are read directly. The index needs no
    // stride because the bitmap has one row.
    auto raw = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(b->surface()));
    EXPECT_EQ((raw[1] >> 16) & 0xFF, 0x80u);
    // Allows a difference of 2 per channel, since low alpha loses precision: 0xC0 at alpha 0x40 is
    // stored as 192 * 64 / 255, about 48, and comes back as 48 * 255 / 64, about 191.
    auto close = [](std::uint32_t a, std::uint32_t e) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((a >> shift) & 0xFF) - int((e >> shift) & 0xFF)) > 2)
                return false;
        return true;
    };
    EXPECT_TRUE(close(b->getPixel32(1, 0), 0x80FF8040u)) << std::hex << b->getPixel32(1, 0);
    EXPECT_EQ(b->getPixel32(2, 0), 0u); // fully transparent keeps no colour
    EXPECT_TRUE(close(b->getPixel32(3, 0), 0x40C08020u)) << std::hex << b->getPixel32(3, 0);
    // Reading outside the bitmap gives 0 on either side and does not throw.
    EXPECT_EQ(b->getPixel32(-1, 0), 0u);
    EXPECT_EQ(b->getPixel32(4, 0), 0u);

    auto opaque = BitmapData::create(1, 1, false, 0x00000000);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF000000u);
    // An opaque bitmap drops the given alpha and does not scale the colour by it.
    opaque->setPixel32(0, 0, 0x10ABCDEF);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFFABCDEFu);
}

TEST(BitmapData, FillRectClipsAndCountsRevisions)
{
    auto b = BitmapData::create(4, 4, true, 0);
    auto before = BitmapData::globalRevision();
    // Clipped to the square from 0 up to but not including 2, so (1, 1) is the last filled pixel
    // on the diagonal and (2, 2) the first untouched one.
    b->fillRect({-2, -2, 4, 4}, 0xFF0000FF);
    EXPECT_EQ(b->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(b->getPixel32(2, 2), 0u);
    EXPECT_GT(BitmapData::globalRevision(), before);
    EXPECT_GT(b->revision(), 0u);
}

TEST(BitmapData, PngRoundTripAndErrors)
{
    testing_support::TempDir dir;
    auto b = BitmapData::create(3, 2, true, 0x00000000);
    b->setPixel32(0, 0, 0xFFFF0000);
    b->setPixel32(2, 1, 0x800000FF);
    const std::string path = (dir / "out.png").string();
    ASSERT_TRUE(b->encodePng(path));
    auto back = BitmapData::loadPng(path);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_TRUE(back->transparent());
    EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(back->getPixel32(1, 0), 0u);
    EXPECT_EQ(back->getPixel32(2, 1) >> 24, 0x80u);

    // A failed write is reported by the return value, while a failed load throws with the file
    // name in its message.
    EXPECT_FALSE(b->encodePng((dir / "missing-dir" / "x.png").string()));
    try {
        BitmapData::loadPng((dir / "nope.png").string());
        // Reached only if the load did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nope.png"), std::string::npos);
    }
}

TEST(BitmapData, DisposeAndSizeLimits)
{
    auto b = BitmapData::create(2, 2);
    // A second pointer to the same bitmap, not a copy, so disposal through one is seen through the
    // other.
    auto shared = b;
    b->dispose();
    EXPECT_TRUE(shared->disposed());
    EXPECT_EQ(shared->width(), 0);
    EXPECT_EQ(shared->getPixel32(0, 0), 0u);
    shared->fillRect({0, 0, 2, 2}, 0xFFFFFFFF); // no-op, no crash
    EXPECT_FALSE(shared->encodePng("/tmp/never-written.png"));

    EXPECT_THROW(BitmapData(0, 10), std::invalid_argument);
    // One past the limit is the smallest height that must be refused for its size.
    EXPECT_THROW(BitmapData(10, BitmapData::MAX_SIZE + 1), std::invalid_argument);
}

// A stamp used as its own mask covers with its alpha squared, blended over what is there.
TEST(BitmapData, MaskedCopyCoversWithTheMaskAndBlends)
{
    struct Case {
        bool transparent;
        std::uint32_t fill;
        int stamps;
        std::uint32_t expectAlpha;
        std::uint32_t expectRed; // unpremultiplied
    } cases[] = {
        {false, 0xFFFFFFFF, 1, 255, 255}, // opaque white stays opaque, takes a quarter of the blue
        {true, 0x00000000, 1, 64, 0},     // 50% * 50% = 25% coverage
        {true, 0x00000000, 2, 112, 0},    // a second stamp over the first: 1 - 0.75^2
    };
    for (const auto& c : cases) {
        auto stamp = BitmapData::create(4, 4, true, 0x800000FF);
        auto canvas = BitmapData::create(8, 8, c.transparent, c.fill);
        for (int i = 0; i < c.stamps; ++i)
            canvas->copyPixels(*stamp, stamp->rect(), {2, 2}, stamp.get(), {0, 0}, true);
        // The stamp covers 2 to 5 on both axes, so (3, 3) lies inside it and (1, 1) outside.
        const std::uint32_t px = canvas->getPixel32(3, 3);
        EXPECT_NEAR(double(px >> 24), double(c.expectAlpha), 2) << c.stamps;
        // On opaque white, 25% coverage by a blue without red leaves 0.75 * 255, about 191. On the
        // transparent canvas, red stays 0.
        EXPECT_NEAR(double((px >> 16) & 0xFF), double(c.expectRed) * (c.transparent ? 1 : 0.75), 2);
        EXPECT_EQ(canvas->getPixel32(1, 1), c.transparent ? 0u : 0xFFFFFFFFu) << "outside the stamp";
    }
}

TEST(BitmapData, MaskedCopyClipsTheSourceAndTheMaskAlike)
{
    // A stamp half over the left edge: the visible half keeps its own mask pixels.
    auto stamp = BitmapData::create(4, 1, true, 0);
    // Alpha rises by 60 per pixel (60, 120, 180, 240), so each result tells which stamp and mask
    // pixels were combined.
    for (int x = 0; x < 4; ++x)
        stamp->setPixel32(x, 0, (std::uint32_t(60 * (x + 1)) << 24) | 0xFF0000);
    auto canvas = BitmapData::create(4, 1, true, 0);
    // Two pixels are cut off the stamp, and the mask must skip the same two. If it still began at
    // its first pixel, canvas pixel 0 would get 180 * 60 / 255, about 42, instead of about 127.
    canvas->copyPixels(*stamp, stamp->rect(), {-2, 0}, stamp.get(), {0, 0}, true);
    // Pixel 0 gets stamp pixel 2 (alpha 180): 180 * 180 / 255.
    EXPECT_NEAR(double(canvas->getPixel32(0, 0) >> 24), 180.0 * 180 / 255, 2);
    EXPECT_NEAR(double(canvas->getPixel32(1, 0) >> 24), 240.0 * 240 / 255, 2);
    EXPECT_EQ(canvas->getPixel32(2, 0), 0u);
    // A mask that does not reach covers nothing.
    auto small = BitmapData::create(1, 1, true, 0xFFFFFFFF);
    canvas->copyPixels(*stamp, stamp->rect(), {0, 0}, small.get(), {0, 0}, true);
    // Stamp pixel 3 has alpha 240, but the mask is one pixel wide, so nothing is drawn there.
    EXPECT_EQ(canvas->getPixel32(3, 0), 0u);
}

TEST(BitmapData, LockGathersTheChangedBoxesUntilUnlock)
{
    auto b = BitmapData::create(100, 100, true, 0);
    const std::uint64_t start = b->revision();
    b->lock();
    b->fillRect({10, 10, 5, 5}, 0xFFFF0000);
    b->fillRect({13, 13, 5, 5}, 0xFFFF0000); // overlaps the first: joined
    b->fillRect({60, 60, 4, 4}, 0xFFFF0000);
    EXPECT_EQ(b->revision(), start) << "a locked bitmap does not refresh its displays";
    b->unlock();
    // Three fills under one lock count as a single step.
    EXPECT_EQ(b->revision(), start + 1);
    auto boxes = b->changedSince(start);
    ASSERT_TRUE(boxes.has_value());
    ASSERT_EQ(boxes->size(), 2u);
    // The boxes span 10 to 15 and 13 to 18 on both axes; their union is 10 to 18, hence 8 by 8.
    EXPECT_EQ(boxes->at(0), Rectangle(10, 10, 8, 8));
    EXPECT_EQ(boxes->at(1), Rectangle(60, 60, 4, 4));
    // An empty list means that nothing has changed, unlike a missing value, which means that the
    // boxes are not known.
    EXPECT_TRUE(b->changedSince(b->revision())->empty());

    // A change of the whole bitmap, or one too long ago, is not known by boxes.
    b->markDirty();
    EXPECT_FALSE(b->changedSince(start).has_value());
    const std::uint64_t now = b->revision();
    // Each change made without a lock is a step of its own, and 20 of them outrun the history
    // kept. A caller that gets no boxes has to treat the whole bitmap as changed.
    for (int i = 0; i < 20; ++i)
        b->setPixel32(i, 0, 0xFF000000);
    EXPECT_FALSE(b->changedSince(now).has_value());
    // The latest step is still on record, as one box.
    EXPECT_EQ(b->changedSince(b->revision() - 1)->size(), 1u);
}
