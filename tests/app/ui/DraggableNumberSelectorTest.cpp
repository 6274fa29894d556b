/*
 * Exercises a horizontal strip of number buttons that is dragged or tapped and then snaps to one
 * number. StripTest puts a skin on the stage, creates the strip on it and collects what
 * numberSelected sends. A gesture ends in a release, the release starts a half-second snap, and
 * the number is sent when that snap ends, so the tests advance the clock past it before they look
 * at the sent list. make() can rebuild skin and strip within one test, which lets table cases
 * start from their own position.
 */
#include "app/ui/DraggableNumberSelector.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include "SelectorFixture.h"

#include <cstdint>
#include <functional>

using app::DraggableNumberSelector;

namespace {

// The strip's skin at (650, 300) on the stage, so skin x is stage x less 650. Number n's button lies
// at x = (n - 1) * 100 in the strip and is 90 wide and tall; the window shows 590 pixels of it.
class StripTest : public SelectorFixture {
protected:
    static constexpr double SX = 650;
    static constexpr double SY = 300;
    static constexpr double ROW = SY + 45; // the middle of the buttons

    StripTest() { make(); }
    ~StripTest() override
    {
        // Null after a test that destroyed the strip itself and then reset the pointer.
        if (strip)
            strip->destroy();
    }

    // A fresh skin and strip, with the strip at x and, when given, one button renamed first.
    void make(double x = 0, std::function<void(platform::Sprite&)> edit = nullptr)
    {
        // The old strip is destroyed while its skin is still on the stage; only then is the skin
        // taken off and replaced.
        if (strip)
            strip->destroy();
        if (skin)
            rt.stage().removeChild(*skin);
        skin = std::dynamic_pointer_cast<platform::Sprite>(library.createDisplayObject("NumberStripTestSkin"));
        // ASSERT_NE returns from the enclosing function, so it needs one that returns void. That
        // is why the check can stand here but not in the constructor.
        ASSERT_NE(skin, nullptr);
        skin->setX(SX);
        skin->setY(SY);
        rt.stage().addChild(skin);
        auto area = std::dynamic_pointer_cast<platform::Sprite>(skin->getChildByName("draggable_area"));
        area->setX(x);
        if (edit)
            edit(*area);
        // Position and names are set before this call, so the strip meets the edited skin from the
        // start.
        strip = DraggableNumberSelector::create(skin);
        sent.clear();
        sentConnection = strip->numberSelected.add([this](std::uint32_t n) { sent.push_back(n); });
    }

    // A finger down at skin x `from`, slid to `to` and lifted there.
    void slide(double from, double to, double y = ROW)
    {
        rt.press(SX + from, y);
        // When from equals to, both moves land on the pressed point and the gesture is a tap.
        rt.move(SX + (from + to) / 2, y);
        rt.move(SX + to, y);
        rt.release(SX + to, y);
    }

    std::shared_ptr<platform::Sprite> skin;
    std::shared_ptr<DraggableNumberSelector> strip;
    std::vector<std::uint32_t> sent;
    platform::Connection sentConnection;
};

} // namespace

TEST_F(StripTest, SetUpWrapsTheNumberButtonsAndBoundsTheDrag)
{
    // An ASSERT, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(strip->numberButtons().size(), 10u);
    EXPECT_EQ(strip->numberButtons().front()->clip()->name(), "number_button_10") << "the last child comes first";
    EXPECT_EQ(strip->numberButtons().back()->clip()->name(), "number_button_1");
    // From the window's width less the strip's (590 - 990) to 50 right of the start; y held at 0.
    EXPECT_EQ(strip->dragBounds(), platform::Rectangle(-400, 0, 450, 0));
    EXPECT_EQ(strip->area()->mask(), skin->getChildByName("mask_clip"));
    EXPECT_TRUE(strip->isEnabled());
}

TEST_F(StripTest, AReleaseSnapsTheChosenNumberToTheCentreLineAndSendsIt)
{
    struct Case {
        const char* name;
        double startX;
        double from, to;
        std::uint32_t number;
        // Number n rests with the strip at (1 - n) * 100, so 4 gives -300. A tapped 7 gives -600,
        // beyond the -400 at which a drag is held.
        double endX;
        std::function<void(platform::Sprite&)> edit = nullptr;
        // SY - 10 lies above the buttons, so that tap hits none and the nearest is taken. At -150
        // the strip is 50 from both 2 and 3, and 3 wins.
        double y = ROW;
    };
    const Case cases[] = {
        {"a tap on 4", 0, 345, 345, 4, -300},
        {"a 19 pixel slide that ends on 7", -300, 320, 339, 7, -600},
        {"a 20 pixel slide takes the nearest", -300, 320, 340, 4, -300},
        {"a slide between two buttons takes the nearer", 0, 400, 270, 2, -100},
        {"far left is held to the strip's end", 0, 100, -600, 5, -400},
        {"far right is held 50 past the start", 0, 100, 400, 1, 0},
        {"a tap beside the buttons takes the nearest", -150, 560, 560, 3, -200, nullptr, SY - 10},
        {"a name that ends in no number sends 0", 0, 245, 245, 0, -200,
         [](platform::Sprite& area) { area.getChildByName("number_button_3")->setName("number_button_three"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.startX, c.edit);
        // Slid 19 pixels from -300, the strip is at -281, and a finger lifted at 339 is over strip
        // x 620, inside button 7. One pixel more counts as a drag: the strip at -280 goes to the
        // nearest rest, -300, which is number 4.
        slide(c.from, c.to, c.y);
        EXPECT_TRUE(strip->snapping());
        EXPECT_EQ(playing(TURN), 1) << "the turn sound plays as the snap starts";
        rt.advance(460);
        EXPECT_TRUE(sent.empty()) << "sent when the half-second snap ends";
        rt.advance(100);
        EXPECT_EQ(sent, std::vector<std::uint32_t>{c.number});
        EXPECT_DOUBLE_EQ(strip->area()->x(), c.endX);
        // Left playing, this sound would be counted again in the next case, which expects exactly
        // one.
        hive::SoundManager::stopSound(TURN);
    }
}

TEST_F(StripTest, APressDuringTheSnapTakesTheStripOverWithoutSending)
{
    slide(345, 345); // number 4
    rt.advance(200);
    rt.press(SX + 100, ROW);
    EXPECT_FALSE(strip->snapping());
    rt.advance(1000);
    EXPECT_TRUE(sent.empty()) << "the interrupted snap sends nothing";
    // This release starts a snap of its own, and that one is left to finish and send.
    rt.release(SX + 100, ROW);
    rt.advance(600);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(StripTest, ADisabledStripNeitherDragsNorSends)
{
    strip->disable();
    EXPECT_FALSE(strip->isEnabled());
    for (const auto& button : strip->numberButtons())
        EXPECT_FALSE(button->isEnabled());
    // First a tap, then a drag; either would move an enabled strip away from 0.
    slide(345, 345);
    slide(345, 100);
    rt.advance(1000);
    EXPECT_TRUE(sent.empty());
    EXPECT_DOUBLE_EQ(strip->area()->x(), 0);

    strip->enable();
    slide(345, 345);
    rt.advance(600);
    EXPECT_EQ(sent, std::vector<std::uint32_t>{4});
}

TEST_F(StripTest, ANumberButtonShowsItsPressedLookWhileHeld)
{
    // The list starts with 10, so number n sits at index 10 - n.
    auto clip = strip->numberButtons()[6]->clip(); // number 4
    ASSERT_EQ(clip->name(), "number_button_4");
    rt.press(SX + 345, ROW);
    EXPECT_EQ(clip->currentLabel(), "over");
    rt.release(SX + 345, ROW);
    EXPECT_EQ(clip->currentLabel(), "up");
}

TEST_F(StripTest, DestroyStopsTheSnapAndEveryListener)
{
    slide(345, 345);
    rt.advance(200);
    strip->destroy();
    rt.advance(1000);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(strip->numberSelected.numListeners(), 0);
    EXPECT_FALSE(skin->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    rt.press(SX + 345, ROW);
    rt.release(SX + 345, ROW);
    rt.advance(1000);
    EXPECT_TRUE(sent.empty());
    // The fixture's destructor skips a null strip, so destroy is not called a second time.
    strip.reset();
}

TEST_F(StripTest, ASkinWithoutItsWindowOrStripIsRefused)
{
    for (const char* part : {"mask_clip", "draggable_area"}) {
        SCOPED_TRACE(part);
        auto broken = std::dynamic_pointer_cast<platform::Sprite>(library.createDisplayObject("NumberStripTestSkin"));
        broken->removeChild(*broken->getChildByName(part));
        EXPECT_THROW(DraggableNumberSelector::create(broken), std::runtime_error);
    }
}
