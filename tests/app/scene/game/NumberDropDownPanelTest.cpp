/*
 * Checks the number panel in two ways: the hub's own panel is tapped as a player would tap it, and
 * a second panel with open handlers is pressed at moments when a tap can't land. Both run on the
 * virtual clock, so a slide stays unfinished until the test advances time. The panel's state names
 * where it is heading as soon as a slide begins, while the numbers are hidden only when a
 * retraction ends; many checks turn on that difference. The last suite repeats a round trip of the
 * panel on several screen sizes.
 */
#include "HubFixture.h"

using namespace app;
using hubtest::HubTest;

namespace {

// The panel with its press handlers open to the test, for presses that no finger can make (the live
// skin is hidden while it slides).
class OpenPanel : public NumberDropDownPanel {
public:
    using NumberDropDownPanel::NumberDropDownPanel;
    using NumberDropDownPanel::onNumberPressed;
    using NumberDropDownPanel::onPibbetPressed;
    using NumberDropDownPanel::onTogglePressed;
};

// Adds a panel that isn't wired to the hub: its keys go to a signal of the test's own and end up
// in sent, so a press can be checked without any scene changing.
class NumberPanelTest : public HubTest {
protected:
    // A second panel on its own skin, beside the hub's.
    std::shared_ptr<OpenPanel> openPanel()
    {
        // The new panel starts fully lowered, and the tests count on that. Each call adds another
        // listener to the shared keys signal, so a second call in one test would record every key
        // twice.
        auto skin = std::dynamic_pointer_cast<platform::Sprite>(library.createDisplayObject("NumberDropDownPanelSkin"));
        holder->addChild(skin);
        auto p = DropDownPanel::create<OpenPanel>(config, skin, -800, -625, 0, keys);
        conns.push_back(keys->add([this](std::string key) { sent.push_back(key); }));
        panels.push_back(p);
        return p;
    }
    ~NumberPanelTest() override
    {
        // This body runs before HubTest's destructor, so the extra panels go while the root scene
        // and the config are still there.
        for (auto& p : panels)
            p->destroy();
    }

    // HubTest is fully constructed by now, so base is already on the stage and the second panel
    // gets the same scale and offset as the hub's.
    std::shared_ptr<platform::Sprite> holder = base->addChild(std::make_shared<platform::Sprite>());
    std::shared_ptr<NavigationSignal> keys = std::make_shared<NavigationSignal>();
    std::vector<std::string> sent;
    std::vector<std::shared_ptr<OpenPanel>> panels;
    std::vector<platform::Connection> conns;
};

} // namespace

TEST_F(NumberPanelTest, ANumberIsAnnouncedAndPlayedBeforeItIsCountedAndThePanelGoesUp)
{
    enterHub();
    rt.step();
    // The model and the current scene are read inside the callback. Reading them after the tap
    // would show only the final state and not whether the hub had acted before the count.
    conns.push_back(ui()->numberChanged.add([this](unsigned) {
        mark("numberChanged " + std::to_string(model()->currentFreePlayNumber()) + " " + current());
    }));
    conns.push_back(panel()->onUnsummonBegin.add([] { mark("retract"); }));
    trace.clear();
    tap(*numberButton(7));
    std::vector<std::string> seen;
    // Voice-over statistics are left out, as they are no part of the order under test.
    for (const auto& e : events())
        if (e.rfind("s:vo.play", 0) != 0)
            seen.push_back(e);
    // The hub has switched to free play on 7 and navigated before the count and the retraction.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:numbers/launch/7", "t:numberChanged 7 trace_scene",
                                              "s:NUMBER_CHOSEN 7", "t:retract"}));
    EXPECT_EQ(model()->currentMode(), 1u);
    // The retraction began during the tap; the number area is hidden and the app un-paused by the
    // time the slide is over.
    rt.advance(1100);
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_RETRACTED);
    EXPECT_FALSE(panel()->numberArea()->visible());
    EXPECT_FALSE(panel()->dropDownButton()->selected());
    EXPECT_FALSE(config->paused());
}

TEST_F(NumberPanelTest, TogglePibbetAndParentsButtonsDoWhatTheySay)
{
    enterHub();
    enterChild("trace_scene");
    // Snapping the panel up first gives an un-paused start, so the pause seen later must come from
    // the toggle.
    panel()->retract(true);
    ASSERT_FALSE(config->paused());

    trace.clear();
    tap(*panel()->dropDownButton()->skin());
    rt.advance(1100);
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_TRUE(panel()->dropDownButton()->selected());
    EXPECT_TRUE(config->paused());

    rt.advance(2100);
    tap(*panel()->parents());
    EXPECT_EQ(current(), "parents_scene");
    EXPECT_EQ(count("a:parents/buttonclick/parentsbutton"), 1);
    rt.advance(2100);
    // The panel has to be down again before Pibbet's button can be tapped.
    tap(*panel()->dropDownButton()->skin());
    rt.advance(1100);

    trace.clear();
    tap(*panel()->pibbetButton());
    // Pibbet snaps the panel up at once: the app is un-paused before the tap is over.
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_RETRACTED);
    // No time has been advanced since the tap, so a slide would still be running here.
    EXPECT_FALSE(panel()->tweening());
    EXPECT_FALSE(config->paused());
    EXPECT_EQ(current(), "directed_play_intro_scene");
    auto all = events();
    // Positions in the list are compared. If the first event were missing, find() would return the
    // end, which is less than nothing, and the check would fail.
    EXPECT_LT(std::find(all.begin(), all.end(), "a:directplay/pibbet/enter"),
              std::find(all.begin(), all.end(), "a:directplay/launch/launch"));
}

TEST_F(NumberPanelTest, PibbetAndTogglePressesDuringASlideAreDroppedNumbersTurnItBack)
{
    // The dropped presses are tried in both directions, since the state reads differently in each:
    // already retracted while going up, already on screen while coming down.
    auto p = openPanel();
    p->retract();
    ASSERT_TRUE(p->tweening());
    p->onPibbetPressed();
    p->onTogglePressed();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(p->currentState(), DropDownPanel::STATE_RETRACTED);
    rt.advance(1100);

    p->show();
    ASSERT_TRUE(p->tweening());
    p->onTogglePressed();
    p->onPibbetPressed();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(p->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    // A number is taken and sends the panel back up.
    std::vector<unsigned> numbers;
    conns.push_back(p->numberSelected.add([&](unsigned n) { numbers.push_back(n); }));
    // The press comes in the middle of the descent, and the state turns to retracted at once,
    // without waiting for the slide down to finish.
    p->onNumberPressed(13);
    EXPECT_EQ(numbers, std::vector<unsigned>{13});
    EXPECT_EQ(p->currentState(), DropDownPanel::STATE_RETRACTED);
    rt.advance(1100);
    EXPECT_FALSE(p->dropDownButton()->selected());

    // Idle, both act.
    p->onTogglePressed();
    EXPECT_EQ(p->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    rt.advance(1100);
    p->onPibbetPressed();
    // One entry for the whole test also shows that the presses dropped earlier were not kept and
    // sent later.
    EXPECT_EQ(sent, std::vector<std::string>{"pibbet"});
}

TEST_F(NumberPanelTest, OnlyNamesEndingInOneToTwentyAreNumbers)
{
    struct Row {
        const char* name;
        int number;
    };
    // Zero stands for "no number". Text before the last underscore doesn't matter and a bare "7"
    // counts, but the number part must be digits throughout and lie from 1 to 20, so "number_7a"
    // and "number_21" both give 0.
    const Row rows[] = {
        {"number_1", 1}, {"number_20", 20}, {"big_number_7", 7}, {"number_0", 0},   {"number_21", 0}, {"number_-3", 0},
        {"number_x", 0}, {"number_", 0},    {"number_7a", 0},    {"number_2.5", 0}, {"7", 7},         {"", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(NumberDropDownPanel::numberFromButtonName(row.name), row.number) << row.name;

    // Such a button does nothing but say so.
    auto p = openPanel();
    std::vector<unsigned> numbers;
    conns.push_back(p->numberSelected.add([&](unsigned n) { numbers.push_back(n); }));
    trace.clear();
    // The name yields 0, which the handler must turn away: no signal, no retraction and no launch
    // event, only a line in the trace.
    p->onNumberPressed(NumberDropDownPanel::numberFromButtonName("number_banana"));
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(p->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_EQ(count("a:numbers/launch/0"), 0);
    EXPECT_TRUE(trace.contains("names no number from 1 to 20"));
}

TEST_F(NumberPanelTest, ModesShowOrHideTheToggleAndAnOverlayOverALoweredPanelOnlyAnnouncesItself)
{
    auto p = openPanel();
    // Two counters tell an announcement from a movement. The panel is already down, so the overlay
    // mode raises the first and leaves the second at 0.
    int summons = 0;
    int changes = 0;
    conns.push_back(p->onSummonBegin.add([&] { ++summons; }));
    conns.push_back(p->stateChanged.add([&](bool) { ++changes; }));
    auto toggle = p->dropDownButton()->skin();

    p->mode(DropDownPanel::MODE_OVERLAY);
    EXPECT_FALSE(toggle->visible());
    EXPECT_EQ(summons, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(p->tweening());
    p->mode(DropDownPanel::MODE_HIDDEN);
    EXPECT_FALSE(toggle->visible());
    EXPECT_FALSE(p->panelSkin()->visible());
    p->mode(DropDownPanel::MODE_DROP_DOWN);
    EXPECT_TRUE(toggle->visible());
    EXPECT_TRUE(p->panelSkin()->visible());
    // The hidden mode is entered a second time, now from the drop-down mode. After the overlay the
    // toggle was hidden and stayed so; here it was visible and stays so.
    p->mode(DropDownPanel::MODE_HIDDEN);
    EXPECT_TRUE(toggle->visible()); // unchanged in the hidden mode

    // Disabled, every button is; enabled again, the toggle shows where the panel is.
    p->retract(true);
    p->disable();
    EXPECT_FALSE(p->dropDownButton()->isEnabled());
    EXPECT_FALSE(p->pibbetButton()->isEnabled());
    EXPECT_FALSE(p->parents()->isEnabled());
    for (const auto& b : p->numberButtons())
        EXPECT_FALSE(b->isEnabled());
    // Enabling sets the toggle from the panel's state, so it is tried once with the panel up and
    // once with it down.
    p->enable();
    EXPECT_TRUE(p->dropDownButton()->isEnabled());
    EXPECT_FALSE(p->dropDownButton()->selected());
    p->show(true);
    p->disable();
    p->enable();
    EXPECT_TRUE(p->dropDownButton()->selected());
    EXPECT_EQ(p->numberButtons().size(), 20u);
}

TEST_F(NumberPanelTest, ARetractionEndsWithTheNumbersHiddenAndTheToggleUnselectedWhateverCameBetween)
{
    auto p = openPanel();
    p->retract();
    // Enabled mid-slide: the toggle already shows "up".
    p->enable();
    EXPECT_FALSE(p->dropDownButton()->selected());
    rt.advance(1100);
    EXPECT_FALSE(p->numberArea()->visible());
    EXPECT_FALSE(p->dropDownButton()->selected());
    // So the next toggle press brings the panel down, numbers and all.
    p->onTogglePressed();
    // The numbers show from the start of the descent, before any time passes, whereas on the way
    // up they stay until the end.
    EXPECT_TRUE(p->numberArea()->visible());
    rt.advance(1100);
    EXPECT_EQ(p->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_TRUE(p->dropDownButton()->selected());
}

namespace {

struct Screen {
    const char* name;
    int width;
    int height;
};

class PanelToggleOnScreenTest : public HubTest, public ::testing::WithParamInterface<Screen> {
protected:
    // GetParam() is static in GoogleTest and set before the fixture is built, so it can be used
    // here although HubTest is constructed ahead of the parameter interface.
    PanelToggleOnScreenTest() : HubTest(GetParam().width, GetParam().height) {}

    // The toggle's face lies whole on the screen.
    void expectToggleWhole(const char* when)
    {
        const auto& face = *panel()->dropDownButton()->skin();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(face.visible()) << when;
        // Bounds are taken in stage coordinates, so the scale and offset of base count. At
        // 1024x768 a design x of 50 lands at 48 - 102.4 = -54.4, off the screen, although it would
        // be visible at 1280x800.
        auto box = face.getBounds(rt.stage());
        SCOPED_TRACE(std::string(GetParam().name) + ", " + when);
        EXPECT_GE(box.left(), 0);
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.right(), GetParam().width);
        EXPECT_LE(box.bottom(), GetParam().height);
    }
};

} // namespace

TEST_P(PanelToggleOnScreenTest, TheToggleIsWholeOnScreenUpAndDownAndPuttingThePanelBackUp)
{
    enterHub();
    rt.step();
    // Choosing a number leaves the home scene and raises the panel in one tap, which gives the
    // first of the three positions to check.
    tap(*numberButton(3));
    rt.advance(1100);
    ASSERT_EQ(current(), "trace_scene");
    ASSERT_EQ(panel()->currentState(), DropDownPanel::STATE_RETRACTED);
    expectToggleWhole("panel up");

    tap(*panel()->dropDownButton()->skin());
    rt.advance(1100);
    ASSERT_EQ(panel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_TRUE(config->paused());
    expectToggleWhole("panel down");

    // The child puts the panel back up with the toggle and the game goes on.
    tap(*panel()->dropDownButton()->skin());
    rt.advance(1100);
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_RETRACTED);
    EXPECT_FALSE(config->paused());
    EXPECT_EQ(current(), "trace_scene");
    expectToggleWhole("panel up again");
}

// The generated names use width and height because a test name can't hold the colon in "16:10";
// the ratio appears only in failure messages.
INSTANTIATE_TEST_SUITE_P(Screens, PanelToggleOnScreenTest,
                         ::testing::Values(Screen{"16:10", 1280, 800}, Screen{"16:9", 1920, 1080},
                                           Screen{"4:3", 1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" +
                                                       std::to_string(info.param.height); });
