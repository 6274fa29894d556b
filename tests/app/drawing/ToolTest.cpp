/*
 * Drives the brush and crayon tools with pointer samples on a recording canvas, which notes where
 * stamps were asked for and still paints them, so tests can check both the calls and the pixels. A
 * stroke starts with startDraw and goes on with one updateDraw per further sample. Nothing is
 * stamped before the third sample, because stamps run between the midpoints of two neighbouring
 * pairs. The sound manager is reached through static calls, so the fixture resets it around each
 * test and registers the loop whose plays are counted.
 */
#include "app/drawing/BitmapCachedBrushTool.h"
#include "app/drawing/CrayonTool.h"
#include "app/drawing/ToolDockSelectionEvent.h"
#include "app/drawing/ToolDockSelectorIcon.h"
#include "DrawingFixture.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <set>

using namespace app;
using drawing_test::RecordingCanvas;
using drawing_test::drawingLoops;
using platform::Point;

namespace {

class ToolTest : public ::testing::Test {
protected:
    ToolTest()
    {
        hive::SoundManager::reset();
        drawing_test::registerDrawingLoop();
    }
    ~ToolTest() override { hive::SoundManager::reset(); }

    // Feeds a stroke's samples: the first is the press.
    static void stroke(BaseTool& tool, ICanvas& canvas, std::initializer_list<Point> samples)
    {
        // Three samples give one startDraw and two updateDraw calls. No endDraw follows, so the
        // caller can carry on with the same stroke.
        bool first = true;
        for (const Point& p : samples) {
            if (first)
                tool.startDraw(canvas, p.x, p.y);
            else
                tool.updateDraw(canvas, p.x, p.y);
            first = false;
        }
    }

    // Being a member, the runtime is built before the constructor body and torn down after the
    // destructor body, so both sound manager resets run while it exists.
    platform::TestRuntime rt{200, 200, 50};
};

} // namespace

// Worked example: samples 0, 10 and 20 have midpoints 5 and 15, a chord of 10. A step of 4 fits
// twice, so the chord is cut into two equal parts and stamps land at 5, 10 and 15, a spacing of 5
// and not 4. In the fourth case the first three samples give nothing, then 0, 30 and 60 give a
// chord from 15 to 45, which a step of 5 cuts into six parts with seven stamps.
TEST_F(ToolTest, SmoothingStampsAlongTheSegmentBetweenTheMidpoints)
{
    struct Case {
        std::vector<Point> samples;
        int step;
        std::vector<Point> stamps;
    } cases[] = {
        {{{0, 0}, {10, 0}, {20, 0}}, 4, {{5, 0}, {10, 0}, {15, 0}}},
        {{{0, 0}, {2, 0}, {4, 0}}, 8, {{4, 0}}},                 // chord below a step: the newest sample
        {{{0, 0}, {0, 0}, {30, 0}}, 4, {}},                      // the two oldest alike: nothing
        {{{0, 0}, {0, 0}, {30, 0}, {60, 0}}, 5, {{15, 0}, {20, 0}, {25, 0}, {30, 0}, {35, 0}, {40, 0}, {45, 0}}},
        {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}, 4, {}},               // a still pointer
        {{{0, 0}, {10, 0}}, 4, {}},                              // two samples stamp nothing
    };
    for (const auto& c : cases) {
        auto canvas = RecordingCanvas::make(200, 200);
        auto tool = BaseTool::create<BitmapCachedBrushTool>(nullptr, drawing_test::roundTip(6), 0xFF6C00, c.step);
        tool->startDraw(*canvas, c.samples[0].x, c.samples[0].y);
        for (std::size_t i = 1; i < c.samples.size(); ++i)
            tool->updateDraw(*canvas, c.samples[i].x, c.samples[i].y);
        ASSERT_EQ(canvas->stamps.size(), c.stamps.size()) << "case of " << c.samples.size() << " samples";
        for (std::size_t i = 0; i < c.stamps.size(); ++i) {
            EXPECT_NEAR(canvas->stamps[i].x, c.stamps[i].x, 1e-9);
            EXPECT_NEAR(canvas->stamps[i].y, c.stamps[i].y, 1e-9);
        }
        // Three samples are all a segment needs, so the history must stay at three even in the
        // cases that feed four.
        EXPECT_LE(tool->drawLocHistory().size(), 3u);
        tool->destroy();
    }
}

TEST_F(ToolTest, TheStampIsTheTintedTipAtItsSize)
{
    // The tip is blue so that an orange pixel in the stamp can only come from the tint. In a 9 by
    // 9 bitmap, pixel (4, 4) is the middle of the circle and (0, 0) lies outside it, hence the
    // alpha of 0 there.
    auto tip = drawing_test::roundTip(9, 0x0000FF);
    auto tool = BaseTool::create<BitmapCachedBrushTool>(nullptr, tip, 0xFF6C00, 4);
    const auto& stamp = tool->bitmapData();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->width(), 9);
    EXPECT_EQ(stamp->height(), 9);
    EXPECT_EQ(stamp->getPixel32(4, 4), 0xFFFF6C00u);
    EXPECT_EQ(stamp->getPixel32(0, 0) >> 24, 0u);
    tool->setColour(0x00FF00);
    EXPECT_EQ(tool->bitmapData()->getPixel32(4, 4), 0xFF00FF00u);
    // The tool was created with a null skin, so there is nothing to build an icon from.
    EXPECT_EQ(tool->selectorIcon(), nullptr);
    tool->destroy();
}

TEST_F(ToolTest, TheDrawingLoopPlaysWhileStampsLandAndStopsWhenTheyLeave)
{
    auto canvas = RecordingCanvas::make(100, 100);
    auto tool = BaseTool::create<BitmapCachedBrushTool>(nullptr, drawing_test::roundTip(10), 0xFF6C00, 4);
    tool->startDraw(*canvas, 50, 50);
    tool->updateDraw(*canvas, 60, 50);
    EXPECT_EQ(drawingLoops(), 0) << "nothing stamped yet";
    tool->updateDraw(*canvas, 70, 50);
    EXPECT_EQ(drawingLoops(), 1);
    // The samples 60, 70, 70 still give a short segment from 65 to 70. The next call makes all
    // three alike and stamps nothing, yet the loop must not stop for that.
    tool->updateDraw(*canvas, 70, 50);
    tool->updateDraw(*canvas, 70, 50);
    EXPECT_EQ(drawingLoops(), 1) << "a still pointer leaves the loop playing";
    // Out over the right edge: the last stamp lies wholly outside.
    tool->updateDraw(*canvas, 150, 50);
    // The move to 150 stamps nothing because the two samples before it are alike. This one takes
    // 70, 150 and 200, whose segment runs from 110 to 175, past the canvas width of 100 even with
    // the tip's radius of 5.
    tool->updateDraw(*canvas, 200, 50);
    EXPECT_EQ(drawingLoops(), 0);
    EXPECT_EQ(tool->drawingSound(), nullptr);
    // And back in.
    tool->updateDraw(*canvas, 80, 50);
    // One sample back inside is not enough: 150, 200, 80 gives a segment from 175 to 140, still
    // outside. With 200, 80, 60 it ends at 70, and the loop starts again.
    tool->updateDraw(*canvas, 60, 50);
    EXPECT_EQ(drawingLoops(), 1);
    // Shows that the last stamp is inside, so the silence after endDraw comes from ending the
    // stroke and not from leaving the canvas.
    ASSERT_TRUE(canvas->withinBounds());
    tool->endDraw(*canvas, 60, 50);
    EXPECT_EQ(drawingLoops(), 0);

    // A new stroke does not start the loop from the last stroke's stamps.
    tool->startDraw(*canvas, 50, 50);
    // Two samples stamp nothing, so a loop heard here could only come from state kept over from
    // the stroke before.
    tool->updateDraw(*canvas, 60, 50);
    EXPECT_EQ(drawingLoops(), 0);
    tool->destroy();
}

// The red stroke covers x from 15 to 25 at y 10. After the change the segments run from (25, 10)
// to (35, 45) and on to (45, 80), so the pixels read are the first red stamp and the last blue
// one. The mask drops the alpha and compares colour alone.
TEST_F(ToolTest, AColourChangeMidStrokeRecoloursTheFollowingStamps)
{
    auto canvas = RecordingCanvas::make(100, 100);
    auto tool = BaseTool::create<BitmapCachedBrushTool>(nullptr, drawing_test::roundTip(6), 0xFF0000, 4);
    stroke(*tool, *canvas, {{10, 10}, {20, 10}, {30, 10}});
    tool->setColour(0x0000FF);
    tool->updateDraw(*canvas, 40, 80);
    tool->updateDraw(*canvas, 50, 80);
    EXPECT_EQ(canvas->bitmapData()->getPixel32(15, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(canvas->bitmapData()->getPixel32(45, 80) & 0xFFFFFF, 0x0000FFu);
    tool->destroy();
}

TEST_F(ToolTest, CrayonStampsHoldUntilTheColourChanges)
{
    auto skin = std::make_shared<platform::Sprite>();
    auto icon = std::make_shared<platform::Shape>();
    icon->setName("icon_skin");
    skin->addChild(icon);
    auto tip = std::make_shared<platform::Sprite>();
    tip->graphics().beginFill(0xFFFFFF, 1);
    tip->graphics().drawRect(-8, -2, 16, 4); // not round: each turn gives another stamp
    auto crayon = BaseTool::create<CrayonTool>("medium", skin, tip, 0x00AA00, 4);
    EXPECT_EQ(crayon->name, "medium");
    ASSERT_EQ(crayon->bitmapDatas().size(), 6u);
    ASSERT_NE(crayon->selectorIcon(), nullptr);
    EXPECT_EQ(crayon->selectorIcon()->colourTransform().color(), 0x00AA00u) << "the icon takes the colour";
    EXPECT_EQ(icon->colorTransform().color(), 0x00AA00u);

    // A copy of the list, not a reference: it keeps the first six bitmaps alive, so the pointers
    // recorded by the canvas stay valid and can still be compared after the colour changes.
    const auto before = crayon->bitmapDatas();
    auto canvas = RecordingCanvas::make(200, 200);
    crayon->startDraw(*canvas, 10, 10);
    for (int x = 20; x <= 190; x += 10)
        crayon->updateDraw(*canvas, x, 100);
    EXPECT_EQ(crayon->bitmapDatas(), before) << "stamps are made once per colour";
    // The set folds repeated stamps together, so its size is the number of different bitmaps used
    // along the stroke.
    std::set<const platform::BitmapData*> used(canvas->sources.begin(), canvas->sources.end());
    EXPECT_GT(used.size(), 1u) << "each stamp picks one of the six anew";
    for (const auto* s : used)
        EXPECT_NE(std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.get() == s; }), before.end());

    crayon->setColour(0xAA0000);
    EXPECT_NE(crayon->bitmapDatas().front(), before.front());
    EXPECT_EQ(icon->colorTransform().color(), 0xAA0000u);
    crayon->destroy();
}

// The skin needs a filled area to be hit by the pointer, here 40 by 40 with the press at (20, 20),
// and it must be on the stage. The children are given the names under which the icon looks for the
// part to colour and the part to show when selected.
TEST_F(ToolTest, ThePressedIconSendsItsTool)
{
    auto skin = std::make_shared<platform::Sprite>();
    skin->graphics().beginFill(0x888888, 1);
    skin->graphics().drawRect(0, 0, 40, 40);
    auto iconSkin = std::make_shared<platform::Shape>();
    iconSkin->setName("icon_skin");
    skin->addChild(iconSkin);
    auto highlight = std::make_shared<platform::Shape>();
    highlight->setName("highlight");
    skin->addChild(highlight);
    rt.stage().addChild(skin);
    auto crayon = BaseTool::create<CrayonTool>("small", skin, drawing_test::roundTip(4), 0x123456, 4);
    auto icon = crayon->selectorIcon();
    EXPECT_FALSE(highlight->visible());
    std::shared_ptr<BaseTool> chosen;
    std::string type;
    auto c = icon->addEventListener(ToolDockSelectionEvent::SELECTION, [&](platform::Event& e) {
        auto& sel = static_cast<ToolDockSelectionEvent&>(e);
        chosen = sel.tool();
        // The type is read from a clone, so the check also covers that copying the event keeps its
        // selection type.
        type = sel.clone()->selectionType();
    });
    rt.press(20, 20);
    rt.release(20, 20);
    EXPECT_EQ(chosen, crayon);
    EXPECT_EQ(type, "TOOL_SELECTION");
    icon->select();
    EXPECT_TRUE(highlight->visible());
    icon->unSelect();
    EXPECT_FALSE(highlight->visible());

    // Cleared first, since the tool left from the earlier press would otherwise hide whether the
    // disabled icon sent anything.
    chosen.reset();
    icon->disable();
    rt.press(20, 20);
    rt.release(20, 20);
    EXPECT_EQ(chosen, nullptr) << "a disabled icon takes no input";
    crayon->destroy();
}
