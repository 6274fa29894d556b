/*
 * Drives a DrawManager with presses, releases and frames and checks what reaches its tool, its
 * canvas and its start and end signals. The fixture puts a filled view with a recording canvas on
 * the test stage and hands the manager a tool that counts its strokes. A press begins a stroke,
 * each update() while the button is held feeds the tool a sample, and a release, a change of tool
 * or disable() ends it. A stroke needs enable() and a canvas beforehand.
 */
#include "app/drawing/BitmapCachedBrushTool.h"
#include "app/drawing/DrawManager.h"
#include "DrawingFixture.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace app;
using drawing_test::RecordingCanvas;
using drawing_test::drawingLoops;

namespace {

// A tool that counts its strokes.
class CountingTool : public BitmapCachedBrushTool {
public:
    CountingTool() : BitmapCachedBrushTool(nullptr, drawing_test::roundTip(6), 0xFF6C00, 4) {}
    void startDraw(ICanvas& c, double x, double y) override
    {
        ++starts;
        BitmapCachedBrushTool::startDraw(c, x, y);
    }
    void updateDraw(ICanvas& c, double x, double y) override
    {
        ++updates;
        BitmapCachedBrushTool::updateDraw(c, x, y);
    }
    void endDraw(ICanvas& c, double x, double y) override
    {
        ++ends;
        BitmapCachedBrushTool::endDraw(c, x, y);
    }
    int starts = 0, updates = 0, ends = 0;
};

class DrawManagerTest : public ::testing::Test {
protected:
    DrawManagerTest()
    {
        // Sound state is shared beyond this fixture, so it is reset here and again in the
        // destructor; a loop left by another test would spoil the count from drawingLoops().
        hive::SoundManager::reset();
        drawing_test::registerDrawingLoop();
        view = std::make_shared<platform::Sprite>();
        view->graphics().beginFill(0xEEEEEE, 1);
        view->graphics().drawRect(0, 0, 300, 200);
        rt.stage().addChild(view);
        canvas = RecordingCanvas::make(300, 200);
        view->addChild(canvas);
        manager = std::make_shared<DrawManager>(rt.stagePtr(), view);
        manager->setCanvas(canvas);
        tool = BaseTool::create<CountingTool>();
        manager->setTool(tool);
        a = manager->startDrawSignal.add([this] { ++startSignals; });
        b = manager->endDrawSignal.add([this] { ++endSignals; });
    }
    ~DrawManagerTest() override
    {
        // The manager goes first, since it may still hold the tool.
        manager->destroy();
        tool->destroy();
        hive::SoundManager::reset();
    }
    // A frame: the pointer where it is, then the manager's update.
    void frame()
    {
        rt.step();
        manager->update();
    }

    // Declared first because the view is placed on its stage and the manager is built from it; it
    // is therefore also destroyed last.
    platform::TestRuntime rt{300, 200, 50};
    std::shared_ptr<platform::Sprite> view;
    std::shared_ptr<RecordingCanvas> canvas;
    std::shared_ptr<DrawManager> manager;
    std::shared_ptr<CountingTool> tool;
    int startSignals = 0, endSignals = 0;
    platform::Connection a, b;
};

} // namespace

TEST_F(DrawManagerTest, StrokeSequences)
{
    enum Op { Press, Release, Enable, Disable, SetTool, Frame };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        // Starts and ends are those of the tool set at the beginning of the case; drawing and held
        // are the manager's state after the last step.
        int starts, ends, startSignals, endSignals;
        bool drawing, held;
    } cases[] = {
        {"press press release", {Enable, Press, Press, Release}, 1, 1, 1, 1, false, false},
        {"press while disabled", {Press, Frame, Enable, Frame}, 0, 0, 0, 0, false, false},
        {"setTool mid-stroke", {Enable, Press, Frame, SetTool, Frame}, 1, 1, 1, 1, false, true},
        {"disable mid-stroke", {Enable, Press, Frame, Disable, Release, Enable, Frame}, 1, 1, 1, 1, false, false},
        {"release then press again", {Enable, Press, Release, Press}, 2, 1, 2, 1, true, true},
    };
    for (const auto& c : cases) {
        auto fresh = BaseTool::create<CountingTool>();
        auto other = BaseTool::create<CountingTool>();
        // Each case begins disabled and with a fresh tool, and the counters are cleared only after
        // that change so that it cannot add to them.
        manager->disable();
        manager->setTool(fresh);
        fresh->starts = fresh->ends = 0;
        startSignals = endSignals = 0;
        for (Op op : c.ops) {
            switch (op) {
            case Press: {
                // Sent straight to the view: a second press without a release between.
                platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
                view->dispatchEvent(down);
                break;
            }
            case Release: {
                platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
                rt.stage().dispatchEvent(up);
                break;
            }
            case Enable:
                manager->enable();
                break;
            case Disable:
                manager->disable();
                break;
            case SetTool:
                // Mid-stroke this ends the old tool's stroke, giving 1 start and 1 end. The button
                // still counts as held, yet the next frame starts nothing on the new tool.
                manager->setTool(other);
                break;
            case Frame:
                frame();
                break;
            }
        }
        EXPECT_EQ(fresh->starts, c.starts) << c.name;
        EXPECT_EQ(fresh->ends, c.ends) << c.name;
        EXPECT_EQ(other->starts, 0) << c.name << ": a new tool draws only after the next press";
        EXPECT_EQ(startSignals, c.startSignals) << c.name;
        EXPECT_EQ(endSignals, c.endSignals) << c.name;
        EXPECT_EQ(manager->isDrawing(), c.drawing) << c.name;
        EXPECT_EQ(manager->mouseIsDown(), c.held) << c.name;
        // Some cases finish with the button held, so it is let go here before the next one starts.
        // The tool is then detached from the manager before it is destroyed.
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        rt.stage().dispatchEvent(up);
        manager->setTool(nullptr);
        fresh->destroy();
        other->destroy();
    }
}

TEST_F(DrawManagerTest, FramesFeedTheHeldPointerToTheToolOnTheCanvas)
{
    manager->enable();
    rt.press(50, 50);
    for (int x = 60; x <= 120; x += 10) {
        rt.move(x, 50);
        frame();
    }
    EXPECT_EQ(tool->updates, 1 + 7); // the press's own sample, then one a frame
    EXPECT_DOUBLE_EQ(manager->canvasMouseCoords().x, 120);
    EXPECT_FALSE(canvas->stamps.empty());
    EXPECT_NE(canvas->bitmapData()->getPixel32(90, 50), 0u);
    EXPECT_EQ(drawingLoops(), 1);
    rt.release(120, 50);
    // The loop stops within the release itself, with no further frame needed.
    EXPECT_EQ(drawingLoops(), 0);
    // Counted after the release, so a stamp made by the release itself is not mistaken for a later
    // one.
    const auto stamped = canvas->stamps.size();
    rt.move(150, 50);
    frame();
    EXPECT_EQ(canvas->stamps.size(), stamped) << "nothing is drawn with nothing held";
}

TEST(DrawManager, APressWithoutACanvasDoesNothing)
{
    platform::TestRuntime rt{100, 100, 50};
    auto view = std::make_shared<platform::Sprite>();
    view->graphics().beginFill(0, 1);
    view->graphics().drawRect(0, 0, 100, 100);
    rt.stage().addChild(view);
    auto manager = std::make_shared<DrawManager>(rt.stagePtr(), view);
    auto tool = BaseTool::create<BitmapCachedBrushTool>(nullptr, drawing_test::roundTip(4), 0xFF0000, 4);
    // The tool is set and enable() follows, so the canvas is the one thing absent. The press is
    // then ignored altogether: even mouseIsDown() stays false.
    manager->setTool(tool);
    manager->enable();
    rt.press(50, 50);
    manager->update();
    EXPECT_FALSE(manager->isDrawing());
    EXPECT_FALSE(manager->mouseIsDown());
    rt.release(50, 50);
    manager->destroy();
    tool->destroy();
}
