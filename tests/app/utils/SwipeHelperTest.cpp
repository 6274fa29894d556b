/*
 * Drives SwipeHelper with simulated pointer input and gesture events and checks the pair of
 * directions it reports, horizontal first and vertical second. enable() chooses between two
 * sources: drags measured from press to release, or the device's own swipe gestures where these
 * are supported. Support therefore has to be set before enable(). MultitouchInput and
 * TouchscreenInfo hold static state, so tests reset both before and after use. The last test
 * checks TouchscreenInfo alone, without a runtime or a sprite.
 */
#include "app/utils/SwipeHelper.h"

#include "app/utils/MultitouchInput.h"
#include "app/utils/TouchscreenInfo.h"
#include "app/utils/TransformGestureEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::SwipeHelper;

namespace {

using Directions = std::vector<std::string>;

// Members are built in the order they are declared and destroyed in reverse, so the connection,
// whose listener captures this fixture, goes first and the runtime outlives the sprites and the
// helper.
class SwipeHelperTest : public ::testing::Test {
protected:
    SwipeHelperTest()
    {
        app::MultitouchInput::reset();
        app::TouchscreenInfo::reset();
        // 400 by 400 at (200, 200); a second sprite beside it catches releases elsewhere.
        sprite->graphics().beginFill(0x336699);
        sprite->graphics().drawRect(0, 0, 400, 400);
        sprite->setX(200);
        sprite->setY(200);
        runtime.stage().addChild(sprite);
        other->graphics().beginFill(0x993366);
        // Covers x from 700 to 1000. The sprite ends at x 600, which leaves a strip between them
        // where a release hits neither.
        other->graphics().drawRect(700, 0, 300, 800);
        runtime.stage().addChild(other);
        connection = helper->swipeSignal().add([this](const Directions& d, platform::Event&) { swipes.push_back(d); });
    }
    ~SwipeHelperTest() override
    {
        app::MultitouchInput::reset();
        app::TouchscreenInfo::reset();
    }

    // Goes through the midpoint, so the helper sees two moves before the release, as in a real
    // drag. Coordinates are stage units, not the sprite's own.
    void drag(double fromX, double fromY, double toX, double toY)
    {
        runtime.press(fromX, fromY);
        runtime.move((fromX + toX) / 2, (fromY + toY) / 2);
        runtime.move(toX, toY);
        runtime.release(toX, toY);
    }

    platform::TestRuntime runtime;
    std::shared_ptr<platform::Sprite> sprite = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> other = std::make_shared<platform::Sprite>();
    std::shared_ptr<SwipeHelper> helper = std::make_shared<SwipeHelper>(sprite);
    std::vector<Directions> swipes;
    platform::Connection connection;
};

} // namespace

TEST_F(SwipeHelperTest, DragsLongerThanFiftyUnitsGiveDirections)
{
    struct Case {
        double dx, dy;
        double scale;
        Directions expected;
    };
    // The limit is exclusive: 50 units give no direction and 51 do. The axes are judged
    // separately, so -60, 70 gives left and down, and a positive y means down. At scale 2 a drag
    // of -120 counts as -60, which is past the limit.
    const Case cases[] = {
        {-50, 0, 1, {"swipe none", "swipe none"}},
        {-51, 0, 1, {"swipe left", "swipe none"}},
        {51, 0, 1, {"swipe right", "swipe none"}},
        {0, -51, 1, {"swipe none", "swipe up"}},
        {0, 50, 1, {"swipe none", "swipe none"}},
        {-60, 70, 1, {"swipe left", "swipe down"}},
        {0, 0, 1, {"swipe none", "swipe none"}},
        // In the sprite's own units: 80 screen pixels on a sprite drawn at twice its size are 40.
        {-80, 0, 2, {"swipe none", "swipe none"}},
        {-120, 0, 2, {"swipe left", "swipe none"}},
    };
    helper->enable();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " at scale " << c.scale);
        sprite->setScaleX(c.scale);
        sprite->setScaleY(c.scale);
        swipes.clear();
        // Starting at 350, 350 keeps every end point on the sprite; the farthest one left is 350 -
        // 120 = 230, still right of its edge at 200.
        drag(350, 350, 350 + c.dx, 350 + c.dy);
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_EQ(swipes[0], c.expected);
        // The offsets are back at zero once the swipe is reported, so nothing carries over into
        // the next case.
        EXPECT_EQ(helper->offsetX(), 0);
        EXPECT_EQ(helper->offsetY(), 0);
    }
}

TEST_F(SwipeHelperTest, EveryReleaseOnTheSpriteReports)
{
    helper->enable();
    runtime.click(300, 300);
    // A press elsewhere, released on the sprite: no press was followed, still a report.
    runtime.press(800, 300);
    // Enters the sprite with the button already down, so the release there has no starting point
    // to measure from.
    runtime.move(300, 300);
    runtime.release(300, 300);
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0], (Directions{"swipe none", "swipe none"}));
    EXPECT_EQ(swipes[1], (Directions{"swipe none", "swipe none"}));
}

TEST_F(SwipeHelperTest, ReleaseOffTheSpriteStillEndsTheSwipe)
{
    helper->enable();
    // Lifted over another object, then once outside every object.
    drag(550, 300, 800, 300);
    // Ends in the empty strip at x 650 and above the sprite: 100 to the right and 200 up, so both
    // axes report.
    drag(550, 300, 650, 100);
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0], (Directions{"swipe right", "swipe none"}));
    EXPECT_EQ(swipes[1], (Directions{"swipe right", "swipe up"}));
    // And the next swipe on the sprite is heard as usual.
    drag(500, 300, 300, 300);
    ASSERT_EQ(swipes.size(), 3u);
    EXPECT_EQ(swipes[2], (Directions{"swipe left", "swipe none"}));
}

TEST_F(SwipeHelperTest, DisableStopsListeningAndReturnsToTouchPoints)
{
    helper->enable();
    EXPECT_TRUE(helper->isEnabled());
    helper->enable();
    runtime.click(300, 300);
    EXPECT_EQ(swipes.size(), 1u) << "enabling twice registers nothing twice";

    // The helper is disabled between press and release. That release must report nothing, and the
    // half-finished press must not linger, or the drag after the next enable() would be measured
    // wrongly or ignored.
    runtime.press(300, 300);
    helper->disable();
    runtime.release(300, 300);
    EXPECT_FALSE(helper->isEnabled());
    EXPECT_EQ(app::MultitouchInput::inputMode(), "touchPoint");
    EXPECT_EQ(swipes.size(), 1u);

    helper->enable();
    drag(300, 300, 400, 300);
    ASSERT_EQ(swipes.size(), 2u) << "a press cut short by disable does not block the next one";
    EXPECT_EQ(swipes[1], (Directions{"swipe right", "swipe none"}));
}

TEST_F(SwipeHelperTest, GesturesWhereTheDeviceHasThem)
{
    // Has to come before enable(), which picks gestures or drags at that moment.
    app::MultitouchInput::setSupport(true, true);
    helper->enable();
    EXPECT_EQ(app::MultitouchInput::inputMode(), "gesture");
    runtime.click(300, 300);
    EXPECT_TRUE(swipes.empty()) << "no drag detection while gestures are used";

    struct Case {
        double x, y;
        Directions expected;
    };
    const Case cases[] = {
        {1, 0, {"swipe right", "swipe none"}}, {-1, 0, {"swipe left", "swipe none"}},
        {0, 1, {"swipe none", "swipe down"}},  {0, -1, {"swipe none", "swipe up"}},
        {-1, 1, {"swipe left", "swipe down"}},
    };
    // Gesture offsets are only 1 or -1, so the fifty-unit limit does not apply here and the sign
    // alone gives the direction.
    for (const auto& c : cases) {
        swipes.clear();
        app::TransformGestureEvent e(app::TransformGestureEvent::GESTURE_SWIPE, c.x, c.y);
        sprite->dispatchEvent(e);
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_EQ(swipes[0], c.expected);
    }
    helper->disable();
    EXPECT_EQ(app::MultitouchInput::inputMode(), "touchPoint");
}

TEST_F(SwipeHelperTest, ListenerMayDestroyTheHelper)
{
    // Releases the last reference the fixture holds while the helper is still sending its signal,
    // so the helper has to survive until that call returns. The second drag then shows that no
    // listener stayed behind on the sprite or the stage.
    auto c = helper->swipeSignal().add([this](const Directions&, platform::Event&) {
        helper->destroy();
        helper.reset();
    });
    helper->enable();
    drag(300, 300, 400, 300);
    EXPECT_EQ(swipes.size(), 1u);
    drag(300, 300, 400, 300);
    EXPECT_EQ(swipes.size(), 1u);
    EXPECT_EQ(app::MultitouchInput::inputMode(), "touchPoint");
}

TEST(TouchscreenInfoTest, DecidedOnceAtFirstUse)
{
    app::MultitouchInput::reset();
    app::TouchscreenInfo::reset();
    // Set to something else first, so that the switch to "touchPoint" below is a visible effect of
    // the first isTouchScreen() call.
    app::MultitouchInput::setInputMode("gesture");
    app::MultitouchInput::setTouchscreenType("finger");
    EXPECT_TRUE(app::TouchscreenInfo::isTouchScreen());
    EXPECT_EQ(app::MultitouchInput::inputMode(), "touchPoint") << "deciding a touch screen sets single touch points";
    app::MultitouchInput::setTouchscreenType("none");
    EXPECT_TRUE(app::TouchscreenInfo::isTouchScreen()) << "kept for the run";

    // Drops the remembered answer; the next question is decided afresh from the type "none" set
    // above.
    app::TouchscreenInfo::reset();
    EXPECT_FALSE(app::TouchscreenInfo::isTouchScreen());
    app::MultitouchInput::setTouchscreenType("stylus");
    app::TouchscreenInfo::reset();
    EXPECT_TRUE(app::TouchscreenInfo::isTouchScreen());

    app::MultitouchInput::setSupport(true, false);
    EXPECT_FALSE(app::TouchscreenInfo::supportsGestures()) << "gestures need touch events too";
    EXPECT_TRUE(app::TouchscreenInfo::isWindowedApp());
    app::MultitouchInput::reset();
    app::TouchscreenInfo::reset();
}
