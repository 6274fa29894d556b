/*
 * Runs BlankScreenFix against a simulated stage and steps the clock with advance to either side of
 * each deadline. A run hides the root, blackens the stage, turns it away and back, then restores
 * what it found. The fixture supplies a new runtime, one root sprite and a known stage colour. The
 * fix is reached through static calls and its state outlives a test, so the fixture resets it
 * before and after.
 */
#include "utils/BlankScreenFix.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

using utils::BlankScreenFix;

namespace {

// One loop turn per millisecond, so the steps land on the exact millisecond they are due.
class BlankScreenFixTest : public ::testing::Test {
protected:
    // The last argument gives the one-millisecond turns; with coarser ones the checks at 199 and
    // 200 ms could not tell the two apart.
    BlankScreenFixTest() : runtime(1280, 800, 1000)
    {
        BlankScreenFix::reset();
        root = runtime.stage().addChild(std::make_shared<platform::Sprite>());
        // Any colour but 0 will do, so that a restored stage differs from a black one.
        runtime.stage().setColor(0x3366CC);
    }
    // A destructor body runs before the members are destroyed, so runtime and root still exist
    // during this reset.
    ~BlankScreenFixTest() override { BlankScreenFix::reset(); }

    platform::TestRuntime runtime;
    std::shared_ptr<platform::Sprite> root;
};

} // namespace

TEST_F(BlankScreenFixTest, TurnsAwayAndBackThenShowsTheAppAfter1500ms)
{
    struct Case {
        const char* current;
        const char* turnTo;
    };
    const Case cases[] = {
        {"default", "rotatedLeft"},    {"unknown", "rotatedRight"},    {"upsideDown", "rotatedLeft"},
        {"rotatedLeft", "upsideDown"}, {"rotatedRight", "upsideDown"},
    };
    auto& stage = runtime.stage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        stage.setOrientation(c.current);
        // The cases share one stage and root, so each has to run its full 1500 ms before the next
        // one starts.
        BlankScreenFix::run(stage, root);
        EXPECT_FALSE(root->visible());
        EXPECT_EQ(stage.color(), 0u);
        EXPECT_TRUE(BlankScreenFix::runningFix());

        // Deadlines counted from run: away at 200 ms, back at 200 + 400 = 600 ms, shown at 600 +
        // 900 = 1500 ms.
        runtime.advance(199);
        EXPECT_EQ(stage.orientation(), c.current);
        runtime.advance(1);
        EXPECT_EQ(stage.orientation(), c.turnTo);
        runtime.advance(399);
        EXPECT_EQ(stage.orientation(), c.turnTo);
        runtime.advance(1);
        EXPECT_EQ(stage.orientation(), c.current);
        runtime.advance(899);
        EXPECT_FALSE(root->visible());
        runtime.advance(1);
        EXPECT_TRUE(root->visible());
        EXPECT_EQ(stage.color(), 0x3366CCu);
        EXPECT_FALSE(BlankScreenFix::runningFix());
    }
}

TEST_F(BlankScreenFixTest, SecondRunRestartsTheChainAndRestoresWhatTheFirstFound)
{
    auto& stage = runtime.stage();
    stage.setOrientation("default");
    BlankScreenFix::run(stage, root);
    runtime.advance(300); // turned to rotatedLeft, black stage
    ASSERT_EQ(stage.orientation(), "rotatedLeft");

    // The stage is already black and turned here, so a second run that saved what it sees would
    // later restore colour 0 and rotatedLeft.
    BlankScreenFix::run(stage, root);
    // From rotatedLeft the restarted chain turns to upsideDown, then back to the first run's "default".
    runtime.advance(200);
    EXPECT_EQ(stage.orientation(), "upsideDown");
    runtime.advance(400);
    EXPECT_EQ(stage.orientation(), "default");
    // This is 1499 ms into the second run but 1799 ms after the first, so a surviving first chain
    // would already have shown the root at 1500 ms.
    runtime.advance(899);
    EXPECT_FALSE(root->visible());
    EXPECT_EQ(stage.color(), 0u);
    runtime.advance(1);
    EXPECT_TRUE(root->visible());
    EXPECT_EQ(stage.color(), 0x3366CCu);

    // Nothing of the first chain is left to fire.
    runtime.advance(2000);
    EXPECT_EQ(stage.orientation(), "default");
    EXPECT_TRUE(root->visible());
}

TEST_F(BlankScreenFixTest, RootThatGoesAwayMidFixIsLeftAlone)
{
    auto& stage = runtime.stage();
    BlankScreenFix::run(stage, root);
    stage.removeChild(root);
    root.reset();
    // This passes the 1500 ms end: the colour must come back and the running flag must clear even
    // with no root left to show.
    runtime.advance(1600);
    EXPECT_EQ(stage.color(), 0x3366CCu);
    EXPECT_FALSE(BlankScreenFix::runningFix());
}
