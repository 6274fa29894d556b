/*
 * Checks how a 1280 by 800 design is fitted to real screens and how objects are aligned to the
 * screen's edges. init() stores the sizes and scale in static fields and derives the side bar
 * width and nearest aspect, and alignToScreenEdge() then uses them, so init() has to come first.
 * Bars are measured in screen pixels, but positions are in the units of the object's parent, so
 * the bar is divided by the scale on the way. The fixture resets the static fields after each
 * test.
 */
#include "app/utils/ScreenPositioningHelper.h"

#include "app/utils/DebugHelper.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using app::ScreenPositioningHelper;

namespace {

class ScreenPositioningHelperTest : public ::testing::Test {
protected:
    ~ScreenPositioningHelperTest() override { ScreenPositioningHelper::reset(); }

    // A skin at the design origin, not yet in any scaled container, with one child to align.
    void buildSkin()
    {
        // A new skin for each case, as aligning changes only some coordinates. The odd start of
        // 500, 300 shows which axis was left alone.
        skin = std::make_shared<platform::Sprite>();
        part = skin->addChild(std::make_shared<platform::Sprite>());
        part->setX(500);
        part->setY(300);
    }

    std::shared_ptr<platform::Sprite> skin;
    std::shared_ptr<platform::Sprite> part;
};

} // namespace

TEST_F(ScreenPositioningHelperTest, GeometryForScreenSizes)
{
    struct Case {
        double w, h, scale;
        double pillarBox;
        double aspect;
    };
    // The scale is the screen height over 800, and the bar is half the width left over: (1920 -
    // 1280 * 1.35) / 2 = 96. It is negative when the design is wider than the screen: (1024 - 1280
    // * 0.96) / 2 = -102.4.
    const Case cases[] = {
        {1920, 1080, 1.35, 96, ScreenPositioningHelper::ASPECT_16x9},
        {1280, 800, 1, 0, ScreenPositioningHelper::ASPECT_16x10},
        {1024, 768, 0.96, -102.4, ScreenPositioningHelper::ASPECT_4x3},
        {1024, 600, 0.75, 32, ScreenPositioningHelper::ASPECT_16x9},
        {800, 480, 0.6, 16, ScreenPositioningHelper::ASPECT_16x10},
        // 912 / 540 lies exactly halfway between 16:9 and 16:10: the earlier one wins.
        {912, 540, 0.675, 24, ScreenPositioningHelper::ASPECT_16x9},
        {911, 540, 0.675, 23.5, ScreenPositioningHelper::ASPECT_16x10},
        {2048, 1536, 1.92, -204.8, ScreenPositioningHelper::ASPECT_4x3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        ScreenPositioningHelper::init(1280, 800, c.w, c.h, c.scale);
        // The bar is computed from fractions such as 0.96, hence the tolerance. The sizes and
        // scale are stored as given and compared exactly.
        EXPECT_NEAR(ScreenPositioningHelper::pillarBoxWidth, c.pillarBox, 1e-9);
        EXPECT_EQ(ScreenPositioningHelper::closestAspect, c.aspect);
        EXPECT_EQ(ScreenPositioningHelper::appWidth, 1280);
        EXPECT_EQ(ScreenPositioningHelper::appHeight, 800);
        EXPECT_EQ(ScreenPositioningHelper::stageFullScreenWidth, c.w);
        EXPECT_EQ(ScreenPositioningHelper::stageFullScreenHeight, c.h);
        EXPECT_EQ(ScreenPositioningHelper::scaleFactor, c.scale);
    }
}

TEST_F(ScreenPositioningHelperTest, InitReportsItsFiguresThroughTheDebugLog)
{
    platform::TraceCapture capture;
    app::DebugHelper::traceLogs = true;
    ScreenPositioningHelper::init(1280, 800, 1920, 1080, 1.35);
    // Done before the ASSERT, since a failure there would return with the shared flag still on.
    app::DebugHelper::traceLogs = false;
    ASSERT_EQ(capture.lines().size(), 5u);
    EXPECT_EQ(capture.lines()[0], "ScreenPositioningHelper reports the following dimensions:");
    EXPECT_EQ(capture.lines()[1], "appWidth: 1280 appHeight: 800");
    EXPECT_EQ(capture.lines()[3], "scaleFactor: 1.35");
    EXPECT_EQ(capture.lines()[4], "pillarBoxWidth: 96 closestAspect: 1.7777777777777777");
}

TEST_F(ScreenPositioningHelperTest, AlignsToTheRealScreenEdgesInDesignUnits)
{
    struct Case {
        double w, h, scale;
        const char* bound;
        double x, y;
    };
    // For 1920 by 1080 the bar is 96 / 1.35 = 71.11 design units. LEFT rounds -71.11 down to -72
    // and RIGHT rounds 1351.11 up to 1352, and the centre between them is 640. For 1024 by 768 it
    // is -106.67, so LEFT is 106 and RIGHT 1174. LEFT and RIGHT leave y alone, TOP and BOTTOM
    // leave x.
    const Case cases[] = {
        {1920, 1080, 1.35, "LEFT", -72, 300},
        {1920, 1080, 1.35, "RIGHT", 1352, 300},
        {1920, 1080, 1.35, "TOP", 500, 0},
        {1920, 1080, 1.35, "BOTTOM", 500, 800},
        {1920, 1080, 1.35, "TOP_CENTER", 640, 0},
        // A 4:3 screen cuts the sides: the edges fall inside the design.
        {1024, 768, 0.96, "LEFT", 106, 300},
        {1024, 768, 0.96, "RIGHT", 1174, 300},
        {1024, 768, 0.96, "TOP_CENTER", 640, 0},
        {1280, 800, 1, "LEFT", 0, 300},
        {1280, 800, 1, "RIGHT", 1280, 300},
        // Any other name moves nothing.
        {1920, 1080, 1.35, "MIDDLE", 500, 300},
        {1920, 1080, 1.35, "left", 500, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.bound);
        ScreenPositioningHelper::init(1280, 800, c.w, c.h, c.scale);
        buildSkin();
        ScreenPositioningHelper::alignToScreenEdge(part, c.bound);
        EXPECT_EQ(part->x(), c.x);
        EXPECT_EQ(part->y(), c.y);
    }
}

TEST_F(ScreenPositioningHelperTest, OffsetsAreAlwaysAddedAndTopCentreIsNotRounded)
{
    ScreenPositioningHelper::init(1280, 800, 1920, 1080, 1.35);
    buildSkin();
    ScreenPositioningHelper::alignToScreenEdge(part, "UNKNOWN", 10, -5);
    // No edge matched, so the offsets go onto the old position: 500 + 10 and 300 - 5.
    EXPECT_EQ(part->x(), 510);
    EXPECT_EQ(part->y(), 295);
    ScreenPositioningHelper::alignToScreenEdge(part, "LEFT", 4, 2);
    // x is set anew, -72 + 4, but y is not an axis of LEFT and keeps its 295, plus 2. Repeated
    // calls with an offset therefore keep shifting the other axis.
    EXPECT_EQ(part->x(), -68);
    EXPECT_EQ(part->y(), 297);

    // Inside a container shifted by a fraction, the other bounds round outwards and TOP_CENTER keeps
    // the fraction of the global origin.
    auto inner = skin->addChild(std::make_shared<platform::Sprite>());
    inner->setX(10.25);
    inner->setY(20.75);
    auto piece = inner->addChild(std::make_shared<platform::Sprite>());
    ScreenPositioningHelper::alignToScreenEdge(piece, "TOP_CENTER");
    EXPECT_EQ(piece->y(), -20.75);
    // The bar in design units, about 71.11. It gives left = floor(-81.36) = -82 and right =
    // ceil(1340.86) = 1341, so the centre is -82 + 1423 / 2 = 629.5.
    double p = 96 / 1.35;
    double left = std::floor(-10.25 - p);
    double right = std::ceil(-10.25 + 1280 + p);
    EXPECT_EQ(piece->x(), left + (right - left) / 2);
    ScreenPositioningHelper::alignToScreenEdge(piece, "TOP");
    EXPECT_EQ(piece->y(), -21);
    ScreenPositioningHelper::alignToScreenEdge(piece, "BOTTOM");
    // 779.25 rounds up to 780, away from the middle of the screen, just as TOP went down from
    // -20.75 to -21.
    EXPECT_EQ(piece->y(), std::ceil(-20.75 + 800));
    ScreenPositioningHelper::alignToScreenEdge(piece, "RIGHT");
    EXPECT_EQ(piece->x(), right);
}

TEST_F(ScreenPositioningHelperTest, ObjectWithoutParentIsAnError)
{
    ScreenPositioningHelper::init(1280, 800, 1920, 1080, 1.35);
    // Never added to a container, so there are no parent coordinates to place it in.
    auto loose = std::make_shared<platform::Sprite>();
    try {
        ScreenPositioningHelper::alignToScreenEdge(loose, "LEFT");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "object has no containing entity");
    }
    // A null object gives another type of error than one without a parent.
    EXPECT_THROW(ScreenPositioningHelper::alignToScreenEdge(nullptr, "LEFT"), std::invalid_argument);
}
