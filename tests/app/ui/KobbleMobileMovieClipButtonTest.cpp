/*
 * Checks a push button that clicks only on a quick release and then locks itself for a while.
 * KobbleButtonTest creates the button with a callback that counts clicks and keeps the parameters
 * it was given. The tests replay touches against the simulated clock and compare click count,
 * sound count and the label of the clip. Because a click starts the lock, tests that need another
 * click first wait 2100 ms.
 */
#include "app/ui/KobbleMobileMovieClipButton.h"

#include "platform/display/MouseEvent.h"

#include "WidgetFixture.h"

using app::KobbleMobileMovieClipButton;

namespace {

class KobbleButtonTest : public WidgetFixture {
protected:
    KobbleButtonTest()
    {
        button = KobbleMobileMovieClipButton::create<KobbleMobileMovieClipButton>(
            part("demo_button"), [this](const KobbleMobileMovieClipButton::ClickParams& p) {
                // Both members are set here, so params holds the values of the latest click only.
                ++clicks;
                params = p;
            });
        at = centre(*button->clip());
    }
    ~KobbleButtonTest() override { button->destroy(); }

    void tap(std::int64_t heldMs)
    {
        press(at);
        rt.advance(heldMs);
        release(at);
    }

    std::shared_ptr<KobbleMobileMovieClipButton> button;
    platform::Point at;
    int clicks = 0;
    KobbleMobileMovieClipButton::ClickParams params;
};

} // namespace

TEST_F(KobbleButtonTest, OnlyAReleaseWithin220MsOfThePressClicks)
{
    struct Case {
        std::int64_t heldMs;
        bool clicks;
    };
    // 220 ms still clicks and 240 does not, so the limit itself belongs to the window.
    for (auto c :
         {Case{0, true}, Case{200, true}, Case{220, true}, Case{240, false}, Case{250, false}, Case{1500, false}}) {
        SCOPED_TRACE(c.heldMs);
        clicks = 0;
        rt.advance(2100); // past any lock
        press(at);
        EXPECT_EQ(label(button->clip()), "over");
        rt.advance(c.heldMs);
        EXPECT_EQ(label(button->clip()), "over") << "a long press keeps the pressed face";
        release(at);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        // The finger is gone: the button is back on its up face either way.
        EXPECT_EQ(label(button->clip()), "up");
    }
}

TEST_F(KobbleButtonTest, TheWindowRunsFromSlidingOntoTheButton)
{
    // Pressed elsewhere long ago, then slid on: the slide is the press.
    press(empty);
    rt.advance(1000);
    move(at);
    EXPECT_EQ(label(button->clip()), "over");
    EXPECT_EQ(clickSounds(), 1);
    // The release comes 1200 ms after the finger went down but 200 ms after it slid on, and only
    // the second figure counts.
    rt.advance(200);
    release(at);
    EXPECT_EQ(clicks, 1);

    // Held too long, slid off and back on: a fresh window.
    rt.advance(2100);
    press(at);
    rt.advance(500);
    move(empty);
    EXPECT_EQ(label(button->clip()), "up");
    move(at);
    // Counted from the first press this would be over 600 ms; sliding off and on again leaves just
    // these 100.
    rt.advance(100);
    release(at);
    EXPECT_EQ(clicks, 2);

    // A release that is not on the button never clicks.
    rt.advance(2100);
    press(at);
    move(empty);
    release(empty);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KobbleButtonTest, AClickLocksTheButtonFor2000Ms)
{
    button->onClickParams = {std::string("seven")};
    tap(50);
    ASSERT_EQ(clicks, 1);
    // any_cast needs the exact stored type, which is why the parameter is put in as a std::string
    // and not as a bare literal.
    EXPECT_EQ(std::any_cast<std::string>(params.at(0)), "seven");
    EXPECT_EQ(clickSounds(), 1);

    rt.advance(1000);
    press(at);
    EXPECT_EQ(label(button->clip()), "up") << "a locked button shows no press";
    rt.advance(40);
    release(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds(), 1) << "no sound while locked";

    // Only 1060 ms have passed since the locked tap, so a click here also shows that touching a
    // locked button does not prolong the lock.
    rt.advance(1060); // 2100 ms after the click
    tap(50);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clickSounds(), 2);
}

TEST_F(KobbleButtonTest, APressPlaysTheSoundOnce)
{
    press(at);
    EXPECT_EQ(clickSounds(), 1) << "the press and the pointer arriving are one touch";
    release(at);
}

TEST_F(KobbleButtonTest, ADisabledButtonHearsNothing)
{
    press(at);
    button->disable();
    EXPECT_EQ(label(button->clip()), "disabled");
    release(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(label(button->clip()), "disabled");
    tap(10);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clickSounds(), 1) << "only the press before the disable sounded";

    // No click has happened yet, so there is no lock to wait for before the next tap.
    button->enable();
    tap(10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KobbleButtonTest, TheClickingReleaseGoesNoFurther)
{
    int heardBelow = 0, heardInCapture = 0;
    // This listener hears the release on its way up from the button, so a stopped release misses
    // it. The stage's capture listener runs on the way down and hears both.
    auto below = card->addEventListener(platform::MouseEvent::MOUSE_UP, [&](platform::Event&) { ++heardBelow; });
    auto capture = rt.stage().addEventListener(
        platform::MouseEvent::MOUSE_UP, [&](platform::Event&) { ++heardInCapture; }, true);
    tap(300); // no click: the release goes on
    EXPECT_EQ(heardBelow, 1);
    tap(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heardBelow, 1);
    EXPECT_EQ(heardInCapture, 2);
}

TEST_F(KobbleButtonTest, DestroyCancelsThePendingUnlock)
{
    tap(10);
    ASSERT_EQ(clicks, 1);
    // The fixture's destructor calls destroy once more, so the button has to accept a repeated
    // call.
    button->destroy();
    rt.advance(2500);
    EXPECT_EQ(clicks, 1);
}
