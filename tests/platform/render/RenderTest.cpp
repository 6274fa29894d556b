#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <memory>

using namespace platform;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t RED = 0xFFFF0000;

std::shared_ptr<Sprite> rect(double x, double y, double w, double h, std::uint32_t rgb = 0xFF0000)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// A white stage with a frame surface it renders into.
struct Scene {
    std::shared_ptr<Stage> stage;
    cairo_surface_t* target;
    Renderer renderer;

    explicit Scene(int w = 100, int h = 100)
        : stage(std::make_shared<Stage>(w, h)), target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h))
    {
        stage->setColor(0xFFFFFF);
    }
    ~Scene() { cairo_surface_destroy(target); }

    bool draw(bool force = false) { return renderer.render(*stage, target, force); }
    std::uint32_t px(int x, int y)
    {
        cairo_surface_flush(target);
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target) +
                                                y * cairo_image_surface_get_stride(target))[x];
    }
    std::uint32_t drawn(int x, int y)
    {
        draw();
        return px(x, y);
    }
};

int channel(std::uint32_t p, int shift)
{
    return int((p >> shift) & 0xFF);
}

} // namespace

TEST(Render, RectAtItsPosition)
{
    Scene s;
    s.stage->addChild(rect(10, 20, 30, 40));
    s.draw();
    struct {
        int x, y;
        std::uint32_t colour;
    } probes[] = {{10, 20, RED}, {39, 59, RED}, {25, 40, RED}, {9, 20, WHITE}, {40, 20, WHITE}, {10, 60, WHITE}};
    for (const auto& p : probes)
        EXPECT_EQ(s.px(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(Render, RotatedAndScaledChildren)
{
    Scene s;
    auto parent = s.stage->addChild(std::make_shared<Sprite>());
    parent->setX(50);
    parent->setY(50);
    auto bar = parent->addChild(rect(0, 0, 40, 10));
    bar->setRotation(90); // now covers x 40..50, y 50..90
    s.draw();
    EXPECT_EQ(s.px(45, 70), RED);
    EXPECT_EQ(s.px(70, 55), WHITE);

    // Under a scaled root, as the app lays out its design space.
    Scene t(200, 200);
    auto root = t.stage->addChild(std::make_shared<Sprite>());
    root->setScaleX(1.5);
    root->setScaleY(1.5);
    root->setX(10);
    root->addChild(rect(20, 20, 20, 20)); // device 40..70, 30..60
    t.draw();
    EXPECT_EQ(t.px(41, 31), RED);
    EXPECT_EQ(t.px(68, 58), RED);
    EXPECT_EQ(t.px(72, 45), WHITE);
    EXPECT_EQ(t.px(38, 45), WHITE);
}

TEST(Render, NestedAlphaMultipliesAndGroupsOverlaps)
{
    Scene s;
    auto outer = s.stage->addChild(std::make_shared<Sprite>());
    outer->setAlpha(0.5);
    auto inner = outer->addChild(rect(0, 0, 50, 50));
    inner->setAlpha(0.5);
    std::uint32_t p = s.drawn(25, 25);
    EXPECT_EQ(channel(p, 16), 255);
    EXPECT_NEAR(channel(p, 8), 191, 2); // a quarter of red over white
    EXPECT_NEAR(channel(p, 0), 191, 2);

    // Two overlapping opaque children of a half-transparent container: the overlap is no darker.
    Scene t;
    auto group = t.stage->addChild(std::make_shared<Sprite>());
    group->setAlpha(0.5);
    group->addChild(rect(0, 0, 60, 60));
    group->addChild(rect(30, 30, 60, 60));
    t.draw();
    EXPECT_EQ(t.px(10, 10), t.px(45, 45));
    EXPECT_NEAR(channel(t.px(45, 45), 8), 128, 2);
}

TEST(Render, HiddenObjectsDrawNothing)
{
    Scene s;
    auto a = s.stage->addChild(rect(0, 0, 50, 50));
    a->setVisible(false);
    auto parent = s.stage->addChild(std::make_shared<Sprite>());
    parent->addChild(rect(50, 50, 50, 50))->setVisible(false);
    auto zero = s.stage->addChild(rect(0, 50, 50, 50));
    zero->setAlpha(0);
    s.draw();
    EXPECT_EQ(s.px(25, 25), WHITE);
    EXPECT_EQ(s.px(75, 75), WHITE);
    EXPECT_EQ(s.px(25, 75), WHITE);
}

TEST(Render, MaskClipsAndIsNotDrawn)
{
    Scene s;
    auto content = s.stage->addChild(rect(0, 0, 100, 100));
    auto mask = s.stage->addChild(rect(20, 20, 30, 30, 0x0000FF));
    content->setMask(mask);
    s.draw();
    EXPECT_EQ(s.px(30, 30), RED);
    EXPECT_EQ(s.px(10, 10), WHITE);
    EXPECT_EQ(s.px(60, 60), WHITE);

    // A mask outside the display list sits in the masked object's parent space.
    auto parent = s.stage->addChild(std::make_shared<Sprite>());
    parent->setX(50);
    auto masked = parent->addChild(rect(0, 0, 50, 100, 0x00FF00));
    masked->setMask(rect(10, 60, 20, 20));
    s.draw();
    EXPECT_EQ(s.px(70, 70), 0xFF00FF00u);
    EXPECT_EQ(s.px(55, 70), WHITE);
    EXPECT_EQ(s.px(70, 10), WHITE);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            ASSERT_NE(s.px(x, y), 0xFF0000FFu) << "the mask itself was drawn at " << x << "," << y;
}

TEST(Render, GlowOutsideTheShapeAndUnderIt)
{
    Scene s;
    auto box = s.stage->addChild(rect(40, 40, 20, 20, 0x00FF00));
    GlowFilter glow; // red, blur 6, strength 2
    box->setFilters({glow});
    s.draw();
    std::uint32_t outside = s.px(38, 50);
    EXPECT_EQ(channel(outside, 16), 255);
    EXPECT_LT(channel(outside, 8), 200);  // tinted red, not white
    EXPECT_EQ(s.px(50, 50), 0xFF00FF00u); // the shape is on top of its glow
    EXPECT_EQ(s.px(10, 10), WHITE);
}

TEST(Render, ColorTransformTints)
{
    Scene s;
    auto r = s.stage->addChild(rect(0, 0, 50, 50));
    ColorTransform blue;
    blue.setColor(0x0000FF);
    r->setColorTransform(blue);
    EXPECT_EQ(s.drawn(25, 25), 0xFF0000FFu);
    r->setColorTransform(ColorTransform(1, 1, 1, 0.5));
    EXPECT_NEAR(channel(s.drawn(25, 25), 8), 128, 2);
}

TEST(Render, QualityPicksTheBitmapFilterButAlwaysSmoothsVectors)
{
    // A 2x2 checker blown up 20 times: nearest keeps hard texels, the better filters blend them.
    auto checker = BitmapData::create(2, 2, false, 0xFF000000);
    checker->setPixel32(1, 0, 0xFFFFFFFF);
    checker->setPixel32(0, 1, 0xFFFFFFFF);
    struct Case {
        StageQuality q;
        bool blended;
    } cases[] = {{StageQuality::Low, false},
                 {StageQuality::Medium, false},
                 {StageQuality::High, true},
                 {StageQuality::Best, true}};
    for (const auto& c : cases) {
        Scene s;
        s.stage->setQuality(c.q);
        auto bm = s.stage->addChild(std::make_shared<Bitmap>(checker, PixelSnapping::Auto, true));
        bm->setScaleX(20);
        bm->setScaleY(20);
        auto circle = s.stage->addChild(std::make_shared<Shape>());
        circle->graphics().beginFill(0x000000);
        circle->graphics().drawCircle(70, 70, 20.3);
        circle->graphics().endFill();
        s.draw();
        int v = channel(s.px(19, 10), 8); // just left of the first texel edge
        if (c.blended)
            EXPECT_TRUE(v > 10 && v < 245) << toString(c.q) << " " << v;
        else
            EXPECT_TRUE(v == 0) << toString(c.q) << " " << v;
        int partial = 0;
        for (int x = 45; x < 95; ++x) {
            int g = channel(s.px(x, 70 - 14), 8);
            partial += g > 0 && g < 255;
        }
        EXPECT_GT(partial, 0) << "vector edge not antialiased at " << toString(c.q);
    }
}

TEST(Render, UnchangedFrameIsSkippedAndRastersAreReused)
{
    Scene s;
    auto root = s.stage->addChild(std::make_shared<Sprite>());
    root->setScaleX(1.35);
    root->setScaleY(1.35);
    auto spinner = root->addChild(rect(20, 20, 20, 10));
    auto mover = root->addChild(rect(5, 5, 10, 10, 0x00FF00));
    EXPECT_TRUE(s.draw());
    EXPECT_FALSE(s.draw());
    EXPECT_TRUE(s.draw(true));
    const auto made = s.renderer.cache().rastersMade();

    // Rotating and moving keep the rasters; only a content change makes a new one.
    for (int i = 1; i <= 5; ++i) {
        spinner->setRotation(i * 7.0);
        mover->setX(5 + i);
        EXPECT_TRUE(s.draw());
    }
    EXPECT_EQ(s.renderer.cache().rastersMade(), made);
    mover->graphics().clear();
    mover->graphics().beginFill(0x0000FF);
    mover->graphics().drawRect(0, 0, 10, 10);
    s.draw();
    EXPECT_EQ(s.renderer.cache().rastersMade(), made + 1);

    // Pixels drawn into bitmap data shown on stage count as a change too.
    auto data = BitmapData::create(4, 4, true, 0);
    s.stage->addChild(std::make_shared<Bitmap>(data));
    s.draw();
    EXPECT_FALSE(s.draw());
    data->fillRect(data->rect(), RED);
    EXPECT_TRUE(s.draw());
    EXPECT_EQ(s.px(1, 1), RED);
}

// Content taken off the stage (a parked scene's view) gives its rasters up when asked, however soon;
// what the last frame showed keeps them.
TEST(Render, RastersOfContentNoLongerShownAreReleasedOnRequest)
{
    Scene s;
    auto shown = s.stage->addChild(rect(5, 5, 20, 20));
    auto parked = s.stage->addChild(rect(40, 40, 20, 20, 0x00FF00));
    s.draw();
    const auto both = s.renderer.cache().size();
    s.stage->removeChild(*parked); // still alive, as a parked scene's view is
    s.draw();
    EXPECT_EQ(s.renderer.cache().size(), both) << "kept for a while without a request";
    s.renderer.releaseUnusedRasters();
    EXPECT_EQ(s.renderer.cache().size(), both - 1);
    const auto made = s.renderer.cache().rastersMade();
    s.draw(true);
    EXPECT_EQ(s.renderer.cache().rastersMade(), made) << "the shown content kept its raster";
    s.stage->addChild(parked);
    s.draw();
    EXPECT_EQ(s.renderer.cache().rastersMade(), made + 1) << "content that comes back is rasterised again";
}

TEST(Render, RotatedRasterMatchesItsPlace)
{
    // The cached raster of a rotated object lands where its vectors would.
    Scene s;
    auto bar = s.stage->addChild(std::make_shared<Shape>());
    bar->graphics().beginFill(0xFF0000);
    bar->graphics().drawRect(0, -5, 60, 10);
    bar->setX(20);
    bar->setY(20);
    bar->setRotation(45);
    s.draw();
    EXPECT_EQ(channel(s.px(41, 41), 8), 0); // on the diagonal
    EXPECT_EQ(s.px(60, 20), WHITE);         // off it
    EXPECT_EQ(s.px(20, 60), WHITE);
}

namespace {

// Share of pixels of a that no pixel of b within reach (in both directions) matches to within
// tolerance in every channel.
double differing(cairo_surface_t* a, cairo_surface_t* b, int tolerance, int reach = 0)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    auto at = [](cairo_surface_t* s, int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                      y * cairo_image_surface_get_stride(s))[x];
    };
    auto close = [&](std::uint32_t pa, std::uint32_t pb) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((pa >> shift) & 0xFF) - int((pb >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    };
    int far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool matched = false;
            for (int dy = -reach; dy <= reach && !matched; ++dy)
                for (int dx = -reach; dx <= reach && !matched; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                        matched = close(at(a, x, y), at(b, x + dx, y + dy));
            far += !matched;
        }
    return double(far) / (w * h);
}

} // namespace

TEST(Render, PulsingAndTurningContentStaysInPlaceWithoutARasterPerFrame)
{
    // A pulse resamples the raster it has and a turn paints the vectors; both must land where a
    // fresh render puts the content, and once they hold, the frame settles to exactly that.
    struct Case {
        const char* name;
        StageQuality quality;
        bool turn;
        bool interim; // drawn in a form that needs a frame to settle (an unsmoothed turn needs none)
    };
    auto cross = [](Stage& stage) {
        auto shape = stage.addChild(std::make_shared<Shape>());
        shape->graphics().beginFill(0x2040C0);
        shape->graphics().drawRect(-30, -8, 60, 16);
        shape->graphics().drawRect(-8, -30, 16, 60);
        shape->graphics().endFill();
        shape->setX(60);
        shape->setY(60);
        return shape;
    };
    for (const Case& c :
         {Case{"pulse", StageQuality::High, false, true}, Case{"turn", StageQuality::High, true, true},
          Case{"pulse low", StageQuality::Low, false, true}, Case{"turn low", StageQuality::Low, true, false}}) {
        SCOPED_TRACE(c.name);
        Scene s(120, 120);
        s.stage->setQuality(c.quality);
        auto shape = cross(*s.stage);
        auto pose = [&](Shape& target, int i) {
            if (c.turn) {
                target.setRotation(10 + 7 * i);
            } else {
                target.setScaleX(1 + 0.03 * i);
                target.setScaleY(1 + 0.03 * i);
            }
        };
        auto freshFrame = [&](int i, int tolerance, int reach) {
            Scene fresh(120, 120);
            fresh.stage->setQuality(c.quality);
            pose(*cross(*fresh.stage), i);
            fresh.draw();
            return differing(s.target, fresh.target, tolerance, reach);
        };
        pose(*shape, 0);
        s.draw();
        const auto made = s.renderer.cache().rastersMade();
        for (int i = 1; i <= 12; ++i) {
            pose(*shape, i);
            ASSERT_TRUE(s.draw());
            // Edges may land a pixel apart; content out of place would not be within this.
            EXPECT_LT(freshFrame(i, 96, 1), 0.002) << "frame " << i;
        }
        EXPECT_LE(s.renderer.cache().rastersMade(), made + 1) << "at most the first change makes a raster";

        // Once it holds, one more frame shows it settled (a pulse from a raster at its final scale),
        // exactly as a fresh render does, and then frames are skipped again.
        EXPECT_EQ(s.draw(), c.interim);
        EXPECT_EQ(freshFrame(12, 0, 0), 0.0);
        EXPECT_FALSE(s.draw());
        EXPECT_EQ(s.renderer.cache().rastersMade(), made + (c.turn ? 0 : 2));
    }
}

TEST(Render, TextFieldsPaintInsideTheirBox)
{
    Scene s(200, 60);
    auto tf = s.stage->addChild(std::make_shared<TextField>());
    tf->setSize(120, 40);
    tf->setX(10);
    tf->setY(10);
    TextFormat f;
    f.size = 24;
    tf->setFormat(f);
    tf->setText("Hello hello hello hello");
    s.draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            bool inked = s.px(x, y) != WHITE;
            bool inBox = x >= 10 && x < 130 && y >= 10 && y < 50;
            (inBox ? inside : outside) += inked;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(Render, DrawIgnoresTheSourcesOwnTransformAlphaAndVisibility)
{
    auto source = std::make_shared<Sprite>();
    source->setX(50);
    source->setY(50);
    source->setAlpha(0.3);
    source->setVisible(false);
    source->setRotation(30);
    auto child = source->addChild(rect(5, 5, 10, 10));
    child->setAlpha(0.5);
    auto hidden = source->addChild(rect(20, 0, 5, 5));
    hidden->setVisible(false);

    auto dest = BitmapData::create(40, 40, true, 0);
    dest->draw(*source);
    EXPECT_EQ(dest->getPixel32(2, 2), 0u);
    std::uint32_t p = dest->getPixel32(10, 10);
    EXPECT_NEAR(int(p >> 24), 128, 2); // the child's alpha, not the source's
    EXPECT_EQ(p & 0x00FFFFFF, 0xFF0000u);
    EXPECT_EQ(dest->getPixel32(22, 2), 0u); // hidden descendants stay hidden

    // Matrix then clip rectangle (in the destination's pixels).
    auto moved = BitmapData::create(40, 40, true, 0);
    Rectangle clip(0, 0, 22, 40);
    moved->draw(*source, Matrix::translation(10, 0), nullptr, &clip);
    EXPECT_NE(moved->getPixel32(16, 10), 0u);
    EXPECT_EQ(moved->getPixel32(23, 10), 0u);
    EXPECT_EQ(moved->getPixel32(10, 10), 0u);
}

TEST(Render, DrawIntoAppliesDescendantsMasksAndFilters)
{
    auto source = std::make_shared<Sprite>();
    auto content = source->addChild(rect(0, 0, 40, 40));
    auto mask = source->addChild(rect(0, 0, 20, 40));
    content->setMask(mask);
    auto glowing = source->addChild(rect(30, 30, 4, 4, 0x00FF00));
    GlowFilter g;
    g.color = 0x0000FF;
    glowing->setFilters({g});

    auto dest = BitmapData::create(40, 40, false, 0xFFFFFFFF);
    Renderer::drawInto(*dest, *source);
    EXPECT_EQ(dest->getPixel32(10, 10), RED);
    EXPECT_EQ(dest->getPixel32(30, 10), WHITE);
    EXPECT_EQ(dest->getPixel32(31, 31), 0xFF00FF00u);
    std::uint32_t halo = dest->getPixel32(28, 32);
    EXPECT_GT(channel(halo, 0), channel(halo, 16)); // bluish glow beside the square
}

TEST(Render, BitmapsSnapToWholePixelsWhenOnlyMoved)
{
    Scene s;
    auto data = BitmapData::create(10, 10, true, RED);
    auto bm = s.stage->addChild(std::make_shared<Bitmap>(data));
    bm->setX(10.4);
    bm->setY(10.4);
    s.draw();
    EXPECT_EQ(s.px(10, 10), RED);
    EXPECT_EQ(s.px(19, 19), RED);
    EXPECT_EQ(s.px(20, 20), WHITE);
}

TEST(Render, WritesTheStageAsPng)
{
    testing_support::TempDir dir;
    auto stage = std::make_shared<Stage>(30, 20);
    stage->setColor(0x000000);
    stage->addChild(rect(10, 0, 10, 10));
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(Renderer::writePng(*stage, path));
    auto back = BitmapData::loadPng(path);
    EXPECT_EQ(back->width(), 30);
    EXPECT_EQ(back->getPixel32(15, 5), RED);
    EXPECT_EQ(back->getPixel32(5, 5), 0xFF000000u);
    EXPECT_FALSE(Renderer::writePng(*stage, (dir / "no" / "such.png").string()));
}

// A subtree that asks to be cached is drawn once into an image and blitted while it moves; a change
// inside it, or a new scale, makes the image again; a mask over it still cuts it.
TEST(Render, CachedSubtreesAreBlittedWhileTheyMoveAndRemadeWhenTheyChange)
{
    Scene s(120, 60);
    auto piece = s.stage->addChild(std::make_shared<Sprite>());
    auto picture = piece->addChild(std::make_shared<Sprite>());
    picture->addChild(rect(0, 0, 20, 20, 0xFF0000));
    auto inner = picture->addChild(rect(20, 0, 20, 20, 0x0000FF));
    picture->setCacheAsBitmap(true);
    auto mask = std::make_shared<Sprite>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 30, 20);
    mask->graphics().endFill();
    picture->setMask(mask);

    s.draw();
    EXPECT_EQ(s.px(5, 5), RED);
    EXPECT_EQ(s.px(25, 5), 0xFF0000FFu);
    EXPECT_EQ(s.px(35, 5), WHITE) << "masked away";
    EXPECT_EQ(s.renderer.subtreeCache().imagesMade(), 1u);

    for (int x = 10; x <= 60; x += 10) {
        piece->setX(x);
        s.draw();
        EXPECT_EQ(s.px(x + 5, 5), RED) << x;
        EXPECT_EQ(s.px(x + 25, 5), 0xFF0000FFu) << x;
        EXPECT_EQ(s.px(x + 35, 5), WHITE) << x;
        EXPECT_EQ(s.px(x - 5, 5), WHITE) << "nothing left behind at " << x;
    }
    EXPECT_EQ(s.renderer.subtreeCache().imagesMade(), 1u) << "moving reuses the image";

    inner->setY(10);
    s.draw();
    EXPECT_EQ(s.px(60 + 25, 5), WHITE);
    EXPECT_EQ(s.px(60 + 25, 15), 0xFF0000FFu);
    EXPECT_EQ(s.renderer.subtreeCache().imagesMade(), 2u) << "a change inside makes it again";

    piece->setScaleX(2);
    s.draw();
    EXPECT_EQ(s.px(60 + 30, 5), RED) << "the mask is in the piece's space and scales with it";
    EXPECT_EQ(s.px(60 + 50, 15), 0xFF0000FFu);
    EXPECT_EQ(s.renderer.subtreeCache().imagesMade(), 3u);
}

// A brush tip drawn through a tint: every pixel takes the colour and keeps its alpha, and what the
// bitmap held shows where the tip is not; the tip's origin lands where the matrix puts it.
TEST(Render, DrawThroughAColourTransformTintsAndKeepsAlpha)
{
    auto tip = std::make_shared<Sprite>();
    auto half = tip->addChild(rect(-5, -5, 10, 10, 0x0000FF));
    half->setAlpha(0.5);
    ColorTransform tint(0, 0, 0, 1, 0xFF, 0x6C, 0x00, 0);
    auto dest = BitmapData::create(20, 20, true, 0);
    dest->setPixel32(0, 0, 0xFF00FF00);
    dest->draw(*tip, Matrix::translation(10, 10), &tint);
    const std::uint32_t p = dest->getPixel32(10, 10);
    EXPECT_NEAR(int(p >> 24), 128, 2);
    EXPECT_NEAR(channel(p, 16), 0xFF, 2);
    EXPECT_NEAR(channel(p, 8), 0x6C, 3);
    EXPECT_EQ(channel(p, 0), 0);
    EXPECT_EQ(dest->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(dest->getPixel32(3, 3), 0u);
}
