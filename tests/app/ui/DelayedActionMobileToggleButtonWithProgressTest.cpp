/*
 * Drives a hold-to-fire toggle button on a simulated clock. HoldTest builds one button with a 3 s
 * hold whose callback counts its firings and flips the selection. The tests press, move and
 * release at stage points, advance the clock by milliseconds, and then read the firing count, the
 * skin's label and the frame of the progress clip. Thresholds are checked by stopping shortly
 * before and shortly after the expected moment.
 */
#include "app/ui/DelayedActionMobileToggleButtonWithProgress.h"
#include "app/ui/KobbleMobileMovieClipButton.h"

#include "WidgetFixture.h"

using app::DelayedActionMobileToggleButtonWithProgress;

namespace {

// The parents' store lock: a 3 s hold that flips the lock each time it fires.
class HoldTest : public WidgetFixture {
protected:
    HoldTest()
    {
        // The callback reads the lock member, which is assigned only once create has returned.
        // That works because nothing fires until a test has pressed and let time run.
        lock = DelayedActionMobileToggleButtonWithProgress::create<DelayedActionMobileToggleButtonWithProgress>(
            part("store_lock_button"), 3.0, [this](const auto&) {
                ++fired;
                lock->selected() ? lock->unselect() : lock->select();
            });
        at = centre(*lock->skin());
    }
    // A derived destructor runs before its base's, so the button is destroyed while the fixture's
    // stage and clock still exist.
    ~HoldTest() override { lock->destroy(); }

    int progressFrame() { return lock->progressClip()->currentFrame(); }
    bool progressShown() { return lock->progressClip()->visible(); }

    std::shared_ptr<DelayedActionMobileToggleButtonWithProgress> lock;
    platform::Point at;
    int fired = 0;
};

} // namespace

TEST_F(HoldTest, TheProgressFillsWhileHeldAndShrinksAfterwards)
{
    ASSERT_NE(lock->progressClip(), nullptr);
    EXPECT_EQ(progressFrame(), 1);
    EXPECT_FALSE(progressShown());

    press(at);
    EXPECT_EQ(label(lock->skin()), "_unselected_over");
    rt.advance(1500);
    EXPECT_TRUE(progressShown());
    EXPECT_EQ(progressFrame(), 10); // half of 20 frames
    // This makes 2900 ms in all, 100 ms short of the hold, so the release finds it nearly full but
    // not fired.
    rt.advance(1400);
    EXPECT_EQ(fired, 0);
    release(at);
    EXPECT_EQ(label(lock->skin()), "_unselected");
    EXPECT_EQ(clickSounds(), 1) << "a release plays the sound";

    // A tenth less each frame.
    int previous = progressFrame();
    for (int frame = 0; frame < 10; ++frame) {
        rt.step();
        EXPECT_LE(progressFrame(), previous);
        previous = progressFrame();
    }
    EXPECT_LT(previous, 13);
    EXPECT_EQ(fired, 0);

    // Pressed again soon after, it goes on from what is left: well under 3 s more.
    press(at);
    // Ten frames at nine tenths leave about 35% of the 2900 ms, roughly 1010 ms. The remaining
    // 1990 ms or so fall between the checks at 1500 and 2000 ms.
    rt.advance(1500);
    EXPECT_EQ(fired, 0);
    rt.advance(500);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(lock->selected());
}

TEST_F(HoldTest, HoldingPastItsTimeFiresOnce)
{
    press(at);
    rt.advance(2980);
    EXPECT_EQ(fired, 0);
    rt.advance(40);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(label(lock->skin()), "_selected") << "the owner's select sets the face";
    rt.advance(6000); // still held: the hold is over
    EXPECT_EQ(fired, 1);
    const int sounds = clickSounds();
    release(at);
    EXPECT_EQ(clickSounds(), sounds) << "the release after the firing is not heard";
    EXPECT_EQ(label(lock->skin()), "_selected");

    // A new hold fires again and flips the lock back.
    rt.advance(200);
    press(at);
    rt.advance(3100);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(lock->selected());
    release(at);
}

TEST_F(HoldTest, ItNeverFiresWithNoFingerDownNorWhileDisabled)
{
    // Slid onto a push button that clicks and stops the release: the lock still hears it.
    auto push = app::KobbleMobileMovieClipButton::create<app::KobbleMobileMovieClipButton>(part("demo_button"));
    int pushed = 0;
    push->onClick = [&](const auto&) { ++pushed; };
    press(at);
    rt.advance(1000);
    move(centre(*push->clip()));
    // The finger reached the push button only 100 ms ago, inside that button's 220 ms click
    // window, so the release below does click it.
    rt.advance(100);
    release(centre(*push->clip()));
    EXPECT_EQ(pushed, 1);
    rt.advance(6000);
    EXPECT_EQ(fired, 0);
    push->destroy();

    // Disabled mid-hold, the hold is dropped.
    press(at);
    rt.advance(2000);
    lock->disable();
    EXPECT_EQ(label(lock->skin()), "_disabled");
    rt.advance(4000);
    EXPECT_EQ(fired, 0);
    release(at);
    lock->enable();
    // No finger is down, so a full hold time after enabling proves that the dropped hold is not
    // taken up again.
    rt.advance(3000);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(progressShown());

    // Unselecting drops it too.
    press(at);
    rt.advance(2500);
    // The button is already unselected here, yet the call still ends the hold: 2500 + 2000 ms
    // would otherwise have fired it.
    lock->unselect();
    rt.advance(2000);
    EXPECT_EQ(fired, 0);
    release(at);
}

TEST_F(HoldTest, OffTheStageTheHoldStandsStill)
{
    press(at);
    rt.advance(1500);
    auto parent = lock->skin()->parent();
    parent->removeChild(*lock->skin());
    rt.advance(5000);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(progressFrame(), 10);
    parent->addChild(lock->skin());
    // Only time on the stage counts: 1500 + 1600 ms passes 3000, while the 5000 ms in between add
    // nothing.
    rt.advance(1600);
    EXPECT_EQ(fired, 1);
}

TEST_F(HoldTest, TheDefaultHoldIsTwoSeconds)
{
    int done = 0;
    auto quick = DelayedActionMobileToggleButtonWithProgress::create<DelayedActionMobileToggleButtonWithProgress>(
        library.createMovieClip("WidgetHoldButton"));
    quick->onClick = [&](const auto&) { ++done; };
    quick->skin()->setX(300);
    quick->skin()->setY(650);
    rt.stage().addChild(quick->skin());
    press(centre(*quick->skin()));
    // No hold time was passed to create, so the default applies; 1960 and 2020 ms lie either side
    // of it.
    rt.advance(1960);
    EXPECT_EQ(done, 0);
    rt.advance(60);
    EXPECT_EQ(done, 1);
    quick->destroy();
}
