#include "spritegen/CreatureArt.h"
#include "spritegen/FrameRenderer.h"
#include "spritegen/Pose.h"
#include "spritegen/SpriteSheetGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace spritegen;

namespace {

constexpr int FRAME = 160;
constexpr int MARGIN = 8;

struct Coverage {
    int opaque = 0;       // pixels inside the frame with alpha above half
    int touchingEdge = 0; // non-transparent pixels on the frame's outermost two rows and columns
};

Coverage renderAndMeasure(const CreatureArt& art, const Pose& pose)
{
    int size = FRAME + 2 * MARGIN;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    cairo_t* cr = cairo_create(surface.get());
    cairo_translate(cr, MARGIN, MARGIN);
    FrameRenderer::drawFrame(cr, art, pose, FRAME, FRAME);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());

    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    Coverage c;
    for (int y = 0; y < FRAME; ++y)
        for (int x = 0; x < FRAME; ++x) {
            std::uint32_t pixel =
                *reinterpret_cast<const std::uint32_t*>(data + (y + MARGIN) * stride + (x + MARGIN) * 4);
            unsigned alpha = pixel >> 24;
            if (alpha > 127)
                ++c.opaque;
            bool edge = x < 2 || y < 2 || x >= FRAME - 2 || y >= FRAME - 2;
            if (edge && alpha > 0)
                ++c.touchingEdge;
        }
    return c;
}

} // namespace

// Every creature in every motion (with and without its item, plain and highlighted) must draw a
// solid picture that stays clear of the frame's edge: anything reaching the edge would be cut
// off when the frame is copied out of the sheet.
TEST(FrameRenderer, EveryPoseFitsInsideItsFrame)
{
    const Motion motions[] = {Motion::Bob,   Motion::Excited, Motion::Hop,   Motion::Cheer,
                              Motion::Shake, Motion::Carried, Motion::Still, Motion::Item};
    for (const std::string& name : CreatureArt::names()) {
        auto art = CreatureArt::create(name);
        for (Motion motion : motions)
            for (int variant = 0; variant < 4; ++variant) {
                LabelSpec label;
                label.name = "x";
                label.motion = motion;
                label.drawings = motion == Motion::Still || motion == Motion::Item ? 1 : 8;
                label.item = variant & 1;
                label.highlight = variant & 2;
                for (int d = 0; d < label.drawings; ++d) {
                    Coverage c = renderAndMeasure(*art, poseFor(label, d));
                    std::string what = name + " " + motionName(motion) + " variant " + std::to_string(variant) +
                                       " drawing " + std::to_string(d);
                    EXPECT_GT(c.opaque, FRAME * FRAME / 8) << what;
                    EXPECT_EQ(c.touchingEdge, 0) << what;
                }
            }
    }
}

TEST(FrameRenderer, UnknownCreatureIsRefusedByName)
{
    try {
        CreatureArt::create("dragon");
        FAIL() << "accepted an unknown creature";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"dragon\""), std::string::npos);
    }
}

TEST(FrameRenderer, RestingLoopBlinksOnceAndComesBackToItsStart)
{
    LabelSpec idle;
    idle.name = "idle";
    idle.motion = Motion::Bob;
    idle.drawings = 8;
    int blinks = 0;
    for (int d = 0; d < idle.drawings; ++d)
        blinks += poseFor(idle, d).blink > 0.5 ? 1 : 0;
    EXPECT_EQ(blinks, 1);
    EXPECT_EQ(poseFor(idle, 0).blink, 0); // the pose a stopped clip rests on has its eyes open
}
