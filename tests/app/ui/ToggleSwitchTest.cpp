/*
 * Drives toggle switches with simulated presses, moves and releases on the widgets card, then
 * compares the announced state, the skin labels and the knob's resting place. A slide goes through
 * the fixture's runtime to the stage, the switch decides its side at the release, and the knob
 * reaches that side only after time has been advanced. Knob positions are symmetrical about 0, so
 * the two sides differ only in sign. The cases within a test run on one switch, each starting
 * where the last one ended.
 */
#include "app/ui/KobbleToggleSwitch.h"
#include "app/ui/OptionsPanelToggleSwitch.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include "WidgetFixture.h"

#include <optional>

using app::KobbleToggleSwitch;
using app::OptionsPanelToggleSwitch;

namespace {

class SwitchTest : public WidgetFixture {
protected:
    // The cast gives null for a child that is missing or no Sprite, so name must be a switch with
    // such a knob.
    std::shared_ptr<platform::Sprite> knobOf(const std::string& name)
    {
        auto knob = part<platform::Sprite>(name)->getChildByName("draggable_toggle");
        return std::dynamic_pointer_cast<platform::Sprite>(knob);
    }
    static std::string labelOf(const std::shared_ptr<platform::DisplayObject>& o)
    {
        return label(std::dynamic_pointer_cast<platform::MovieClip>(o));
    }
    // Grabs the knob, moves it by (dx, dy) stage pixels and lets go.
    void slide(const platform::Sprite& knob, double dx, double dy)
    {
        // Measured once, before the press: the knob may follow the finger, and the offsets count
        // from where it was grabbed.
        auto from = centre(knob);
        press(from);
        move({from.x + dx, from.y + dy});
        release({from.x + dx, from.y + dy});
    }
};

} // namespace

TEST_F(SwitchTest, TheOptionsSwitchSettlesOnTheSideOfItsKnob)
{
    auto sw = KobbleToggleSwitch::create<OptionsPanelToggleSwitch>(part<platform::Sprite>("mute_sfx_toggle"));
    auto knob = knobOf("mute_sfx_toggle");
    auto state = part<platform::Sprite>("mute_sfx_toggle")->getChildByName("button_state_skin");
    // Counts announcements whatever their value, so one that repeats the current state shows up
    // too.
    int sent = 0;
    auto c = sw->stateChanged.add([&](bool) { ++sent; });

    // It starts unselected, on the right; the track is hidden.
    EXPECT_FALSE(sw->selected());
    const double xVal = knob->x();
    EXPECT_DOUBLE_EQ(xVal, 62);
    EXPECT_FALSE(part<platform::Sprite>("mute_sfx_toggle")->getChildByName("movement_marker")->visible());
    EXPECT_EQ(labelOf(state), "_unselected");

    struct Case {
        const char* name;
        double dx;
        bool selected;
    };
    // The order matters, as each offset counts from the side reached before. From 62, -62 lands on
    // 0, and the exact middle counts as selected. From -62, 70 lands on 8 and 63 on 1, both
    // unselected. An offset of 0 is a tap, which flips the state instead of reading the position.
    for (auto c : {Case{"tapped: it flips", 0, true}, Case{"tapped again: it flips back", 0, false},
                   Case{"to the middle exactly", -62, true}, Case{"back past the middle", 70, false},
                   Case{"far left", -400, true}, Case{"pushed further left: it stays", -100, true},
                   Case{"just right of the middle", 63, false}}) {
        SCOPED_TRACE(c.name);
        const int before = sent;
        slide(*knob, c.dx, 0);
        EXPECT_EQ(sent, before + 1) << "every release is announced";
        EXPECT_EQ(sw->selected(), c.selected);
        // Both labels are checked before time moves on: they change at the release, while the knob
        // may still be travelling.
        EXPECT_EQ(labelOf(state), c.selected ? "_selected" : "_unselected");
        EXPECT_EQ(labelOf(knob), c.selected ? "_selected" : "_unselected");
        rt.advance(400);
        EXPECT_DOUBLE_EQ(knob->x(), c.selected ? -xVal : xVal);
        EXPECT_DOUBLE_EQ(knob->y(), 0);
    }

    // Set from the settings: no announcement, the knob goes straight to its side.
    sw->unselect();
    EXPECT_DOUBLE_EQ(knob->x(), xVal);
    sw->select();
    EXPECT_DOUBLE_EQ(knob->x(), -xVal);
    EXPECT_EQ(labelOf(state), "_selected");
    // One for each of the seven slides, none from select() or unselect().
    EXPECT_EQ(sent, 7);
    sw->destroy();
}

TEST_F(SwitchTest, TheVerticalSwitchIsOnWhenItsKnobIsUp)
{
    auto sw = KobbleToggleSwitch::create(part<platform::Sprite>("vertical_switch"));
    auto knob = knobOf("vertical_switch");
    std::optional<bool> state;
    auto c = sw->stateChanged.add([&](bool on) { state = on; });
    // The distance of the knob from the middle on either side: -68 when on, 68 when off.
    const double yVal = 68; // (206 - 70) / 2: the track's stroke counts

    struct Case {
        const char* name;
        double dy;
        bool on;
    };
    // From 68, -68 lands on 0, which counts as on. From -68, 69 lands on 1, just below the middle,
    // which is off.
    for (auto c : {Case{"tapped: it flips on", 0, true}, Case{"tapped again: it flips off", 0, false},
                   Case{"up to the middle exactly", -68, true}, Case{"just below the middle", 69, false},
                   Case{"far up", -500, true}}) {
        SCOPED_TRACE(c.name);
        // Cleared before each slide, so that a value left from the case before can't pass for a
        // new announcement.
        state.reset();
        slide(*knob, 0, c.dy);
        ASSERT_TRUE(state.has_value()) << "sent at once";
        EXPECT_EQ(*state, c.on);
        rt.advance(400);
        EXPECT_DOUBLE_EQ(knob->y(), c.on ? -yVal : yVal);
        EXPECT_DOUBLE_EQ(knob->x(), 0);
    }
    sw->destroy();
}

TEST_F(SwitchTest, ADisabledSwitchIgnoresTheFinger)
{
    auto sw = KobbleToggleSwitch::create<OptionsPanelToggleSwitch>(part<platform::Sprite>("mute_sfx_toggle"));
    auto knob = knobOf("mute_sfx_toggle");
    int sent = 0;
    auto c = sw->stateChanged.add([&](bool) { ++sent; });
    sw->disable();
    EXPECT_FALSE(sw->isEnabled());
    // The knob would go from 62 far past the middle, so an enabled switch would turn on. The same
    // slide after enable() shows that it does.
    slide(*knob, -200, 0);
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(sw->selected());
    sw->enable();
    slide(*knob, -200, 0);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(sw->selected());
    sw->destroy();
}

TEST_F(SwitchTest, DestroyMidDragLeavesNothingBehind)
{
    auto sw = KobbleToggleSwitch::create<OptionsPanelToggleSwitch>(part<platform::Sprite>("mute_sfx_toggle"));
    auto knob = knobOf("mute_sfx_toggle");
    int sent = 0;
    auto c = sw->stateChanged.add([&](bool) { ++sent; });
    auto from = centre(*knob);
    press(from);
    move({from.x - 100, from.y});
    // The finger is still down here, with the drag begun and no release seen.
    sw->destroy();
    // The listener is gone although its connection is still held in c, so destroy() empties the
    // signal itself.
    EXPECT_EQ(sw->stateChanged.numListeners(), 0);
    EXPECT_FALSE(rt.stage().hasEventListener(platform::MouseEvent::MOUSE_UP, true));
    // Read after destroy(), so the later move, release and passing time must leave the knob
    // exactly here.
    const double x = knob->x();
    move({from.x + 50, from.y});
    release({from.x + 50, from.y});
    rt.advance(400);
    EXPECT_DOUBLE_EQ(knob->x(), x) << "the drag stopped with the switch";
    EXPECT_EQ(sent, 0);
}
