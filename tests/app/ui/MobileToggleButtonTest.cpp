/*
 * Tests a toggle button that reports a click but leaves its selected state and resting face to its
 * owner. ToggleTest plays the owner: its callback counts clicks and, when flipOnClick is set,
 * flips the selection. Presses and releases go through the stage, since a release counts even away
 * from the button. Faces are compared by the label of the skin, and the highlight pulse is sampled
 * every 300 ms of simulated time.
 */
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/MobileToggleButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/time/Timer.h"

#include "WidgetFixture.h"

#include <functional>

using app::MobileToggleButton;

namespace {

class ToggleTest : public WidgetFixture {
protected:
    ToggleTest()
    {
        toggle = MobileToggleButton::create(part("panel_toggle"), [this](const MobileToggleButton::ClickParams&) {
            ++clicks;
            // With the flag off the callback leaves the button alone, so a test can see which face
            // the button keeps by itself.
            if (flipOnClick)
                toggle->selected() ? toggle->unselect() : toggle->select();
        });
        at = centre(*toggle->skin());
    }
    // The pointer is tested because destroy may be called only on a live object; after a test that
    // already destroyed the toggle, it simply runs again.
    ~ToggleTest() override
    {
        if (toggle)
            toggle->destroy();
    }

    std::string face() { return label(toggle->skin()); }

    std::shared_ptr<MobileToggleButton> toggle;
    platform::Point at;
    int clicks = 0;
    bool flipOnClick = false;
};

} // namespace

TEST_F(ToggleTest, FacesFollowTheStateTheOwnerSets)
{
    struct Case {
        const char* name;
        std::function<void(MobileToggleButton&)> ops;
        const char* face;
        bool selected;
    };
    const Case cases[] = {
        {"new", [](MobileToggleButton&) {}, "_unselected", false},
        {"selected", [](MobileToggleButton& t) { t.select(); }, "_selected", true},
        // A second select or unselect changes nothing, not even the face.
        {"selected twice",
         [](MobileToggleButton& t) {
             t.select();
             // Frame 2 plants a face that does not match the selected state. If the second select
             // redrew anything, the planted face would be gone.
             t.skin()->gotoAndStop(2);
             t.select();
         },
         "_unselected_over", true},
        {"unselected while unselected",
         [](MobileToggleButton& t) {
             t.skin()->gotoAndStop(2);
             t.unselect();
         },
         "_unselected_over", false},
        {"selected, unselected",
         [](MobileToggleButton& t) {
             t.select();
             t.unselect();
         },
         "_unselected", false},
        {"disabled",
         [](MobileToggleButton& t) {
             t.select();
             // Disabling hides the selection behind its own face but does not clear it.
             t.disable();
         },
         "_disabled", true},
        {"selected then enabled",
         [](MobileToggleButton& t) {
             t.disable();
             // A selection made while disabled is remembered, and enable then shows it.
             t.select();
             t.enable();
         },
         "_selected", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a new toggle that is not on the stage, so its face depends on these calls
        // alone.
        auto fresh = MobileToggleButton::create(library.createMovieClip("WidgetToggleButton"));
        c.ops(*fresh);
        EXPECT_EQ(label(fresh->skin()), c.face);
        EXPECT_EQ(fresh->selected(), c.selected);
        fresh->destroy();
    }
}

TEST_F(ToggleTest, AReleaseAnywhereClicksAndTheOwnerSetsTheFace)
{
    press(at);
    EXPECT_EQ(face(), "_unselected_over");
    move(empty);
    release(empty);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_EQ(face(), "_unselected_over") << "the pressed face stays until the owner acts";
    // The earlier release used up the press, so a further one has nothing to complete.
    release(empty);
    EXPECT_EQ(clicks, 1) << "only the release after a press";

    flipOnClick = true;
    press(at);
    release(at);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(face(), "_selected");
    press(at);
    EXPECT_EQ(face(), "_selected_over");
    release(at);
    EXPECT_EQ(face(), "_unselected");
}

TEST_F(ToggleTest, ItsReleaseIsNotHeardByTheButtonUnderneath)
{
    int pushed = 0;
    auto push = app::KobbleMobileMovieClipButton::create<app::KobbleMobileMovieClipButton>(
        part("demo_button"), [&](const auto&) { ++pushed; });
    press(at);
    move(centre(*push->clip()));
    // No time passes between slide and release, so the push button is well within its 220 ms
    // window and would click if the release reached it.
    release(centre(*push->clip()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pushed, 0);
    push->destroy();
}

TEST_F(ToggleTest, TheHighlightPulsesFourTimesAndRestsOnTheHighlightFace)
{
    struct Case {
        bool selected;
        const char* on;
        const char* off;
    };
    // A selected toggle borrows its pressed face for the highlight, while an unselected one has a
    // highlight face of its own.
    for (auto c : {Case{true, "_selected_over", "_selected"}, Case{false, "_unselected_highlight", "_unselected"}}) {
        SCOPED_TRACE(c.on);
        c.selected ? toggle->select() : toggle->unselect();
        toggle->highlightOn();
        EXPECT_TRUE(toggle->isHighlit);
        const char* expected[] = {c.on, c.off, c.on, c.off, c.on};
        // Tick 0 is the face straight after highlightOn, before any time has passed. Four changes
        // follow at 300 ms each: off, on, off, on.
        for (int tick = 0; tick <= 4; ++tick) {
            EXPECT_EQ(face(), expected[tick]) << "after " << tick << " ticks";
            rt.advance(300);
        }
        // Well over three more intervals; a timer that still ran would have had time to change the
        // face.
        rt.advance(1000);
        EXPECT_EQ(face(), c.on);
        EXPECT_TRUE(toggle->isHighlit);
        // Starting the pulse again would leave the timer running, which the next check rules out.
        toggle->highlightOn(); // ignored while highlighted
        EXPECT_FALSE(toggle->pulseTimer->running());
        toggle->highlightOff();
        EXPECT_FALSE(toggle->isHighlit);
        EXPECT_EQ(face(), c.off);
    }
}

TEST_F(ToggleTest, ASkinWithoutTheHighlightFaceStaysUnhighlighted)
{
    // The hold button's skin has the toggle faces but no highlight face.
    auto plain = MobileToggleButton::create(part("store_lock_button"));
    // The pressed face is planted so that the fall back to the plain one can be seen; from a new
    // skin nothing would change.
    plain->skin()->gotoAndStop("_unselected_over");
    plain->highlightOn();
    EXPECT_FALSE(plain->isHighlit);
    EXPECT_EQ(label(plain->skin()), "_unselected");
    EXPECT_FALSE(plain->pulseTimer->running());
    plain->destroy();
}

TEST_F(ToggleTest, ADisabledToggleTakesNoPress)
{
    toggle->disable();
    press(at);
    release(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face(), "_disabled");
}

TEST_F(ToggleTest, DestroyForgetsAPendingRelease)
{
    press(at);
    // The press is still waiting for its release on the stage, so destroy has to remove that
    // listener as well.
    toggle->destroy();
    release(empty);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(rt.stage().hasEventListener(platform::MouseEvent::MOUSE_UP, true));
}
