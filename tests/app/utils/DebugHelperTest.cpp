/*
 * Tests a debug log behind a static switch and an on-screen panel for uncaught errors. Log lines
 * are read back through a trace capture. The panel is driven by dispatching error events at the
 * application, and the dispatch result tells whether the panel took the error over, which it does
 * only while on the stage.
 */
#include "app/utils/DebugHelper.h"

#include "platform/application/NativeApplication.h"
#include "platform/backend/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

using app::DebugHelper;

namespace {

// Switches the shared flag off again on every way out of a test, including the early return of a
// failed ASSERT.
struct TraceLogsOn {
    TraceLogsOn() { DebugHelper::traceLogs = true; }
    ~TraceLogsOn() { DebugHelper::traceLogs = false; }
};

// A type of its own, to show that log() uses an object's toString().
struct Labelled {
    std::string toString() const { return "[label]"; }
};

} // namespace

TEST(DebugHelperTest, LogJoinsValuesWithCommasOnlyWhileSwitchedOn)
{
    platform::TraceCapture capture;
    ASSERT_FALSE(DebugHelper::traceLogs) << "off unless switched on";
    DebugHelper::log("a", 1, true);
    EXPECT_TRUE(capture.lines().empty());

    TraceLogsOn on;
    DebugHelper::log("a", 1, true);
    DebugHelper::log(std::string("x"), 12.5, -102.4, false, 3u, Labelled{});
    // No values still make a line, an empty one.
    DebugHelper::log();
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0], "a,1,true");
    EXPECT_EQ(capture.lines()[1], "x,12.5,-102.4,false,3,[label]");
    EXPECT_EQ(capture.lines()[2], "");
}

TEST(DebugHelperTest, PanelShowsUncaughtErrorsOnlyWhileOnStageAndComesToTheTop)
{
    platform::TestRuntime runtime(640, 480);
    auto& stage = runtime.stage();
    auto panel = std::make_shared<DebugHelper>();
    EXPECT_EQ(DebugHelper::instance(), panel.get());
    EXPECT_FALSE(panel->textField()->visible());
    EXPECT_FALSE(panel->mouseEnabled());
    EXPECT_FALSE(panel->mouseChildren());

    auto report = [] {
        platform::UncaughtErrorEvent e("boom");
        // True when nobody took the error over.
        return platform::NativeApplication::instance().dispatchEvent(e);
    };
    EXPECT_TRUE(report()) << "off stage the panel does not listen";

    stage.addChild(panel);
    // Lies over the panel, so the panel has to move for the check of the topmost child to pass.
    auto above = stage.addChild(std::make_shared<platform::Sprite>());
    EXPECT_TRUE(panel->enabled());
    EXPECT_EQ(panel->textField()->boxWidth(), 640);
    EXPECT_EQ(panel->textField()->boxHeight(), 480);

    EXPECT_FALSE(report()) << "the panel cancels the runtime's own report";
    EXPECT_TRUE(panel->textField()->visible());
    EXPECT_EQ(panel->textField()->text(), "std::exception\nboom\n");
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), panel);

    stage.removeChild(panel);
    EXPECT_TRUE(report());
    // The second "boom" was not added to the text, so a removed panel has really stopped
    // listening.
    EXPECT_EQ(panel->textField()->text(), "std::exception\nboom\n");
}
