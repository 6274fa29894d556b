/*
 * Exercises a vertical wheel of activity buttons that turns endlessly and settles with one of them
 * on the centre line. WheelTest puts the skin on the stage, creates the wheel with the fixture's
 * navigation, and reads the activities it sends from keys. Input goes through the stage, but the
 * wheel moves only when its owner calls update, so frames() pairs a runtime step with an update.
 * Tests therefore make a gesture, let a number of frames pass, and compare positions, velocities,
 * the selection and the keys sent. Sound and highlight are checked on the same wheel.
 */
#include "app/ui/ScrollWheel.h"
#include "app/ui/ScrollWheelButton.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "platform/core/Debug.h"
#include "platform/display/MouseEvent.h"

#include "SelectorFixture.h"

#include <cmath>
#include <map>

using app::ScrollWheel;
using app::ScrollWheelButton;

namespace {

// The wheel's skin at the middle of the stage, so a point of the skin is the stage point less
// (640, 400). Its owner steps it once a frame, after the frame's input.
class WheelTest : public SelectorFixture {
protected:
    static constexpr double CX = 640;
    static constexpr double CY = 400;

    // The skin name is a parameter so that a derived fixture can run the same set-up on another
    // skin.
    explicit WheelTest(const char* skinName = "ActivityWheelTestSkin")
    {
        skin = library.createMovieClip(skinName);
        skin->setX(CX);
        skin->setY(CY);
        rt.stage().addChild(skin);
        wheel = ScrollWheel::create(skin, navigation);
    }
    ~WheelTest() override
    {
        // Null after tests that destroy the wheel themselves and reset the pointer.
        if (wheel)
            wheel->destroy();
    }

    void frames(int n)
    {
        // Advancing the runtime alone runs clocks and timers without turning the wheel; tests of
        // the highlight rely on that.
        for (int i = 0; i < n; ++i) {
            rt.step();
            wheel->update();
        }
    }

    std::shared_ptr<ScrollWheelButton> button(const std::string& name) const
    {
        for (const auto& b : wheel->buttons())
            if (b->name() == name)
                return b;
        // ADD_FAILURE marks the test as failed but lets it run on, so callers that use the result
        // directly must ask for a button that exists.
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    std::map<std::string, double> positions() const
    {
        // Keyed by name, so a comparison does not depend on the order of the list.
        std::map<std::string, double> out;
        for (const auto& b : wheel->buttons())
            out[b->name()] = b->y();
        return out;
    }
    std::vector<double> velocities() const
    {
        // In the order of buttons(), so entry i of two snapshots belongs to the same button.
        std::vector<double> out;
        for (const auto& b : wheel->buttons())
            out.push_back(b->velocity().y);
        return out;
    }
    bool atRest() const
    {
        // A speed under 0.05 in either direction counts as rest, so a tiny remainder does not
        // matter.
        for (const auto& b : wheel->buttons())
            if (std::fabs(b->velocity().y) >= 0.05)
                return false;
        return true;
    }
    // A finger pressed at skin y `from`, moved to `to` and held there for a while, then lifted.
    void drag(double from, double to, int holdFrames = 60)
    {
        rt.press(CX, CY + from);
        frames(1);
        rt.move(CX, CY + (from + to) / 2);
        frames(1);
        rt.move(CX, CY + to);
        // Holding still lets the wheel catch up with the finger and lose its speed. A small
        // holdFrames leaves it moving at the release.
        frames(holdFrames);
        // No frame follows the release, so the caller decides how long the wheel runs on.
        rt.release(CX, CY + to);
    }
    void settle() { frames(150); }

    std::shared_ptr<platform::MovieClip> skin;
    std::shared_ptr<ScrollWheel> wheel;
};

class WheelWithoutHighlightTest : public WheelTest {
protected:
    WheelWithoutHighlightTest() : WheelTest("ActivityWheelTestSkinNoHighlight") {}
};

} // namespace

TEST_F(WheelTest, SetUpRegistersTheButtonsBottomFirstAndChoosesTheOneOnTheCentreLine)
{
    std::vector<std::string> names;
    for (const auto& b : wheel->buttons())
        names.push_back(b->name());
    EXPECT_EQ(names, (std::vector<std::string>{"activity_8", "activity_7", "activity_6", "activity_5", "activity_4",
                                               "activity_3", "activity_2", "activity_1"}));
    EXPECT_EQ(wheel->selection()->name(), "activity_4");
    // The top is half the 464 pixel mask above the centre. The bottom is -232 + 464 + 160 of
    // margins, which makes 392.
    EXPECT_DOUBLE_EQ(wheel->top(), -232);
    EXPECT_DOUBLE_EQ(wheel->bottom(), 392);
    EXPECT_FALSE(skin->getChildByName("upperTouchRegion")->visible());
    EXPECT_FALSE(skin->getChildByName("lowerTouchRegion")->visible());
    EXPECT_EQ(
        std::static_pointer_cast<platform::DisplayObjectContainer>(skin->getChildByName("button_container"))->mask(),
        skin->getChildByName("maskClip"));
    EXPECT_TRUE(skin->cacheAsBitmap());
    EXPECT_TRUE(wheel->isEnabled());
    // The first selection is made silently; only a later change is sent.
    EXPECT_TRUE(keys.empty());
}

TEST_F(WheelTest, ItSettlesOnTheButtonNearestTheCentreAndSendsANewChoiceOnce)
{
    struct Case {
        const char* name;
        double from, to;
        const char* settlesOn;
        // Empty where the wheel comes back to the button that was already chosen.
        std::vector<std::string> sent;
    };
    // Drags that end on a resting finger, so the wheel is let go without momentum. Buttons lie 88 apart.
    const Case cases[] = {
        {"a little way up comes back", 0, -20, "activity_4", {}},
        {"one button up", 0, -88, "activity_5", {"activity_5"}},
        {"a little way down stays", 0, 20, "activity_5", {}},
        {"two buttons down", -10, 166, "activity_3", {"activity_3"}},
        {"past half a button", 0, 50, "activity_2", {"activity_2"}},
        {"one more down", 0, 88, "activity_1", {"activity_1"}},
        {"round past the end", 0, 88, "activity_8", {"activity_8"}},
    };
    // The cases share one wheel and each starts where the last one settled. So 176 pixels down
    // from activity_5 is two buttons, to activity_3. Then 50 pixels is more than half of 88 and
    // goes on to activity_2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        drag(c.from, c.to);
        settle();
        EXPECT_EQ(keys, c.sent);
        EXPECT_EQ(wheel->selection()->name(), c.settlesOn);
        // The resting place is exact: the button sits on the line itself, not merely close to it.
        EXPECT_DOUBLE_EQ(button(c.settlesOn)->y(), 0);
        EXPECT_TRUE(atRest());
        frames(100);
        EXPECT_EQ(keys, c.sent) << "a wheel at rest sends nothing more";
    }
}

TEST_F(WheelTest, ButtonsKeepTheirSpacingRoundTheWrapBand)
{
    // One turn is 704: the mask (464), the margins (160) and one button (80).
    drag(0, -150, 3);
    // The finger was lifted after three held frames, so the wheel is still moving while these
    // frames are checked.
    for (int i = 0; i < 200; ++i) {
        frames(1);
        auto y = positions();
        for (auto& [name, value] : y) {
            EXPECT_GE(value, -272) << name;
            EXPECT_LE(value, 432) << name;
        }
        // When activity_4 is at 350, activity_5 would be at 438 and has wrapped to -266. The
        // difference is -616, and adding 704 gives 88 again. Unwrapped, 88 + 704 is reduced to 88
        // by fmod.
        const double d = std::fmod(y["activity_5"] - y["activity_4"] + 704, 704);
        EXPECT_DOUBLE_EQ(d, 88) << "frame " << i;
    }
}

TEST_F(WheelTest, AButtonLeavingOneEndOfTheBandComesBackAtTheOther)
{
    // Everything at rest with activity_4 on the centre line: one step moves nothing, so only the
    // wrap acts on the moved button. The band runs from -272 to 432 (half a button beyond each end).
    struct Case {
        // One turn of 704 is added or taken away: -273 becomes 431 and 433 becomes -271. The two
        // ends themselves stay where they are.
        double y, wrapped;
    };
    for (auto c :
         {Case{-272, -272}, Case{-273, 431}, Case{-300, 404}, Case{432, 432}, Case{433, -271}, Case{500, -204}}) {
        SCOPED_TRACE(c.y);
        auto moved = button("activity_1");
        moved->setY(c.y);
        const auto velocityBefore = velocities();
        wheel->update();
        EXPECT_DOUBLE_EQ(moved->y(), c.wrapped);
        EXPECT_EQ(velocities(), velocityBefore) << "wrapping keeps velocities";
        EXPECT_DOUBLE_EQ(button("activity_4")->y(), 0);
    }
}

TEST_F(WheelTest, AHeldButtonThatWrapsIsLetGoAndItsReleaseIsNoLongerHeard)
{
    // Taken near its lower edge in the upper touch region and pulled far up, past the band's top.
    rt.press(CX, CY - 150);
    frames(1);
    // At rest activity_2 is centred on -176 and 80 tall, so it reaches down to -136 and a press at
    // -150 hits it.
    ASSERT_EQ(wheel->heldButton(), button("activity_2"));
    rt.move(CX, CY - 395);
    int f = 0;
    // The button follows the finger over several frames, so its wrap is awaited. The counter ends
    // the loop after 60 frames if the wrap never comes.
    while (wheel->heldButton() && f++ < 60)
        frames(1);
    ASSERT_EQ(wheel->heldButton(), nullptr) << "the wrap let it go";
    EXPECT_FALSE(rt.stage().hasEventListener(platform::MouseEvent::MOUSE_UP, true));

    // The finger comes back into the upper region and lifts: no kick from the old hold.
    rt.move(CX, CY - 150);
    frames(1);
    const auto before = velocities();
    // Pressed and released in the upper region, a hold that was still alive would add 26 to every
    // velocity here.
    rt.release(CX, CY - 150);
    EXPECT_EQ(velocities(), before);
    settle();
    EXPECT_TRUE(atRest());
    EXPECT_DOUBLE_EQ(wheel->selection()->y(), 0);
}

TEST_F(WheelTest, ATapInATouchRegionKicksTheWheel)
{
    struct Case {
        const char* name;
        double pressY, releaseY;
        // The speed added to every button by the release; positive turns the wheel down. Press and
        // release must lie in the same region to give one.
        double kick;
    };
    // Skin y: the upper region spans -232 to -100, the lower 100 to 232; buttons lie at -176, 0, 176.
    const Case cases[] = {
        {"upper to upper", -176, -160, 26}, {"lower to lower", 176, 190, -26},
        {"upper to lower", -176, 176, 0},   {"lower to upper", 176, -176, 0},
        {"on the centre line", 0, 10, 0},   {"upper to off the wheel", -176, -300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the wheel back to rest in its starting layout, so one case's kick does not reach
        // the next.
        wheel->reset();
        rt.press(CX, CY + c.pressY);
        rt.move(CX, CY + c.releaseY);
        // Taken after the move with no update before the release, so the difference below is the
        // release's work alone.
        const auto before = velocities();
        rt.release(CX, CY + c.releaseY);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_DOUBLE_EQ(velocities()[i] - before[i], c.kick);
        EXPECT_EQ(wheel->heldButton(), nullptr);
    }

    // A tap in the upper region turns the wheel down: the button above the centre comes to it.
    wheel->reset();
    keys.clear();
    rt.press(CX, CY - 176);
    rt.release(CX, CY - 176);
    // Long enough for the kick to die away and the wheel to settle, since the choice is sent on
    // the way to rest.
    settle();
    EXPECT_EQ(keys, std::vector<std::string>{"activity_3"});
}

TEST_F(WheelTest, AHiddenOrDisabledWheelStandsStillAndKeepsItsMomentum)
{
    struct Case {
        const char* name;
        // The two actions are a matching pair, so the wheel is usable again for the next case.
        std::function<void()> stop, start;
    };
    const Case cases[] = {
        {"disabled", [&] { wheel->disable(); }, [&] { wheel->enable(); }},
        {"hidden", [&] { wheel->visible(false); }, [&] { wheel->visible(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wheel->reset();
        settle();
        keys.clear();
        // A tap in the lower region, then the wheel stops at once.
        rt.press(CX, CY + 176);
        rt.release(CX, CY + 176);
        // No update has run since the tap, so the whole kick of -26 is still in the velocities
        // when the wheel stops.
        c.stop();
        const auto y = positions();
        const auto v = velocities();
        // Compared with a count and not with zero, because an earlier case may have left a turn
        // sound playing.
        const int turning = playing(TURN);
        frames(100);
        EXPECT_EQ(positions(), y);
        EXPECT_EQ(velocities(), v);
        EXPECT_EQ(playing(TURN), turning);
        EXPECT_TRUE(keys.empty());

        // A press and release meanwhile gives no kick either.
        rt.press(CX, CY + 176);
        rt.release(CX, CY + 176);
        EXPECT_EQ(velocities(), v);

        c.start();
        settle();
        EXPECT_EQ(keys, std::vector<std::string>{"activity_5"}) << "the kept momentum turns it on";
    }
}

TEST_F(WheelTest, ResetPutsTheButtonsBackAtRestAndSendsNothingLater)
{
    // Spinning when hidden, as when the hub changes scene.
    rt.press(CX, CY - 176);
    rt.release(CX, CY - 176);
    frames(3);
    wheel->visible(false);
    // Reset also has to clear a highlight placed on the skin from outside the wheel.
    app::DisplayObjectHighlighter::highlightOn(skin);
    keys.clear();

    wheel->reset();
    // With 88 pixels between buttons, number n rests at (n - 4) * 88: 1 lies at -264 and 8 at 352.
    EXPECT_EQ(positions(), (std::map<std::string, double>{{"activity_1", -264},
                                                          {"activity_2", -176},
                                                          {"activity_3", -88},
                                                          {"activity_4", 0},
                                                          {"activity_5", 88},
                                                          {"activity_6", 176},
                                                          {"activity_7", 264},
                                                          {"activity_8", 352}}));
    EXPECT_TRUE(atRest());
    EXPECT_EQ(wheel->selection()->name(), "activity_4");
    EXPECT_FALSE(app::DisplayObjectHighlighter::isHighlightingTarget(skin));
    wheel->visible(true);
    // Speed left over from before the reset would turn the wheel now that it is shown again, and a
    // key would be sent.
    settle();
    EXPECT_TRUE(keys.empty()) << "nothing the child did not choose";

    // A hold is let go too: the release that follows neither pulls nor kicks.
    rt.press(CX, CY - 176);
    frames(1);
    wheel->reset();
    EXPECT_EQ(wheel->heldButton(), nullptr);
    // The finger is still in the region it pressed, so without the reset this release would be a
    // kick.
    rt.release(CX, CY - 176);
    EXPECT_TRUE(atRest());
    settle();
    EXPECT_TRUE(keys.empty());
}

TEST_F(WheelTest, TheTurnSoundRestartsWhileHeldAndFadesWhenSeveralPlayAfterwards)
{
    rt.press(CX, CY);
    EXPECT_EQ(playing(SELECT), 1) << "a press plays the select sound";
    EXPECT_EQ(playing(TURN), 0);
    // The turn sound starts with the first update of a held wheel, not with the press itself.
    frames(1);
    EXPECT_EQ(playing(TURN), 1);
    frames(5);
    EXPECT_EQ(playing(TURN), 1) << "one at a time while it plays";
    hive::SoundManager::stopSound(TURN);
    frames(1);
    EXPECT_EQ(playing(TURN), 1) << "restarted when none plays";
    rt.release(CX, CY);
    frames(20);
    EXPECT_EQ(playing(TURN), 1) << "a single one plays out";

    // The held wheel does not start a second turn sound while one plays, so the test adds one to
    // reach two.
    hive::SoundManager::playSoundOnChannel(TURN, hive::SoundManager::CHANNEL_SFX);
    EXPECT_EQ(playing(TURN), 2);
    frames(1);
    EXPECT_EQ(playing(TURN), 0) << "two or more fade out together";
}

TEST_F(WheelTest, TheHighlightPulsesFourTimesAndThenStays)
{
    wheel->highlightOn();
    EXPECT_TRUE(wheel->highlighted());
    // The first entry is the frame straight after highlightOn. Frame 2 is the highlighted look and
    // frame 1 the plain one.
    std::vector<int> seen{skin->currentFrame()};
    for (int i = 0; i < 5; ++i) {
        // The pulse runs on the clock, so no wheel update is needed here.
        rt.advance(300);
        seen.push_back(skin->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2, 1, 2, 2}));
    // A second call while highlighted leaves the skin on its highlight frame and does not begin
    // the pulse anew.
    wheel->highlightOn();
    EXPECT_EQ(skin->currentFrame(), 2);
    wheel->highlightOff();
    EXPECT_FALSE(wheel->highlighted());
    EXPECT_EQ(skin->currentFrame(), 1);
    rt.advance(1500);
    EXPECT_EQ(skin->currentFrame(), 1) << "the pulse stopped";
}

TEST_F(WheelWithoutHighlightTest, ASkinWithoutTheHighlightShowsItsPlainLook)
{
    // The request is turned down: the wheel reports no highlight, and no pulse moves the skin off
    // frame 1 later.
    wheel->highlightOn();
    EXPECT_FALSE(wheel->highlighted());
    EXPECT_EQ(skin->currentFrame(), 1);
    rt.advance(1500);
    EXPECT_EQ(skin->currentFrame(), 1);
}

TEST_F(WheelTest, EnableAndDisableSwitchTheSkinAndEveryButton)
{
    wheel->disable();
    EXPECT_FALSE(wheel->isEnabled());
    EXPECT_FALSE(skin->mouseEnabled());
    for (const auto& b : wheel->buttons())
        EXPECT_FALSE(b->isEnabled());
    rt.press(CX, CY);
    EXPECT_EQ(wheel->heldButton(), nullptr) << "a disabled button takes no press";
    rt.release(CX, CY);
    wheel->enable();
    for (const auto& b : wheel->buttons())
        EXPECT_TRUE(b->isEnabled());
    rt.press(CX, CY);
    // The press alone makes the hold; no update of the wheel comes in between.
    EXPECT_EQ(wheel->heldButton(), button("activity_4"));
    rt.release(CX, CY);
}

TEST_F(WheelTest, TheDebugLogNamesEachStep)
{
    // The flag is static and outlives this test, so it is switched off again before the checks.
    app::DebugHelper::traceLogs = true;
    platform::TraceCapture capture;
    wheel->destroy();
    // A second wheel is created while the capture is active, so its set-up is logged as well. The
    // fixture's wheel was made before logging began.
    auto again = ScrollWheel::create(library.createMovieClip("ActivityWheelTestSkin"), navigation);
    again->disable();
    again->reset();
    again->destroy();
    app::DebugHelper::traceLogs = false;
    // Each line is looked for on its own, so the order in which they were logged is not tested.
    for (const char* line : {"ScrollWheel: destroy", "ScrollWheel: removeEventListeners", "ScrollWheel: init",
                             "ScrollWheel: addEventListeners", "ScrollWheel: enable", "ScrollWheel: disable",
                             "ScrollWheel: reset", "currentSelection,activity_4", "previousSelection,activity_4"})
        EXPECT_TRUE(capture.contains(line)) << line;
    wheel.reset();
}

TEST_F(WheelTest, AfterDestroyPressesAndStepsDoNothing)
{
    rt.press(CX, CY - 176);
    // Destroyed in the middle of a hold, so both the held button and the listener for its release
    // have to go.
    wheel->destroy();
    rt.release(CX, CY - 176);
    // This still calls update on the destroyed wheel, which is why the pointer is kept until the
    // end of the test.
    frames(10);
    EXPECT_TRUE(wheel->buttons().empty());
    EXPECT_FALSE(rt.stage().hasEventListener(platform::MouseEvent::MOUSE_UP, true));
    rt.click(CX, CY);
    frames(10);
    EXPECT_TRUE(keys.empty());
    wheel.reset();
}

TEST_F(WheelTest, ASkinWithoutOneOfItsPartsIsRefusedByName)
{
    for (const char* part : {"button_container", "maskClip", "upperTouchRegion", "lowerTouchRegion"}) {
        SCOPED_TRACE(part);
        // A new skin for each part, so exactly one part is absent each time.
        auto broken = library.createMovieClip("ActivityWheelTestSkin");
        broken->removeChild(*broken->getChildByName(part));
        try {
            ScrollWheel::create(broken, navigation);
            // Reached only if create did not throw. It records a failure and throws nothing
            // itself, so the handler below does not run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("ScrollWheel: the skin has no \"") + part + "\"");
        }
    }
}

TEST_F(WheelTest, WithoutItsSoundsTheWheelTurnsSilently)
{
    // The sounds are released before any gesture, so the wheel asks for them when they are already
    // gone. Turning and choosing must not depend on them.
    hive::SoundManager::releaseSound(TURN);
    hive::SoundManager::releaseSound(SELECT);
    drag(0, -88);
    settle();
    EXPECT_EQ(keys, std::vector<std::string>{"activity_5"});
    EXPECT_EQ(playing(TURN) + playing(SELECT), 0);
}
