/*
 * Plays drags made from the keyboard: a test focuses an object, taps Enter or Space, steps a frame
 * and checks what the manager holds, which object has the focus and who occupies the targets.
 * Picking up sends the focus to a target, the next frame makes the focused target active and
 * centres the piece on it, and a further key press drops it there. A step is therefore needed
 * between picking up, or moving the focus, and dropping.
 */
#include "DragDropFixture.h"

#include "platform/display/InputRouter.h"

using namespace dragdrop_test;

namespace {

constexpr unsigned ENTER = platform::InputRouter::KEY_ENTER;
constexpr unsigned SPACE = platform::InputRouter::KEY_SPACE;

class KeyboardDragTest : public DragDropTest {
protected:
    void SetUp() override
    {
        DragDropTest::SetUp();
        // The order counts: left is registered before right, and the first test expects the focus
        // to go to the first registered target.
        left = target("left", 200, 200);
        right = target("right", 450, 200);
        apple = piece("apple", 100, 350);
    }

    void focus(const std::shared_ptr<platform::InteractiveObject>& o) { rt.stage().setFocus(o); }
    // The down press alone acts. The release is sent so that a later tap is not taken for a key
    // still held.
    void tap(unsigned key)
    {
        rt.keyDown(key);
        rt.keyUp(key);
    }
    std::shared_ptr<platform::InteractiveObject> focused() { return rt.stage().focus(); }
    // After a finished keyboard drag the focus is the stage itself, not null, so the test compares
    // addresses.
    bool stageFocused() { return focused().get() == &rt.stage(); }

    std::shared_ptr<hive::DropTarget> left, right;
    std::shared_ptr<LoggingPiece> apple;
};

} // namespace

TEST_F(KeyboardDragTest, EnterPicksUpAndCentresOnTheFocusedTargetThenDropsThere)
{
    watchManager();
    focus(apple);
    tap(ENTER);
    EXPECT_EQ(manager->dragObject(), apple);
    EXPECT_TRUE(manager->isKeyboardMode());
    EXPECT_EQ(focused(), left) << "the first registered target takes the focus";
    EXPECT_TRUE(left->tabEnabled());
    EXPECT_TRUE(right->tabEnabled());
    EXPECT_FALSE(apple->tabEnabled());
    EXPECT_FALSE(manager->canKeyboardDrop()) << "no target is active before the next frame";

    rt.step();
    EXPECT_TRUE(left->isOverState());
    EXPECT_DOUBLE_EQ(apple->x(), 200);
    EXPECT_DOUBLE_EQ(apple->y(), 200);
    EXPECT_TRUE(manager->canKeyboardDrop());

    // Moving the focus chooses the next target, but the glow and the piece follow only on the
    // frame after it.
    focus(right);
    rt.step();
    EXPECT_FALSE(left->isOverState());
    EXPECT_TRUE(right->isOverState());
    EXPECT_DOUBLE_EQ(apple->x(), 450);

    tap(SPACE);
    EXPECT_EQ(right->occupant(), apple);
    EXPECT_EQ(manager->dragObject(), nullptr);
    EXPECT_FALSE(manager->isKeyboardMode());
    EXPECT_TRUE(stageFocused());
    EXPECT_EQ(log.back(), "manager signal dropOver apple right");
    // The drop brings back the tab order for picking up: right now holds a piece and can be
    // entered, left is empty, and the apple counts as placed.
    EXPECT_TRUE(right->tabEnabled());
    EXPECT_FALSE(left->tabEnabled());
    EXPECT_FALSE(apple->tabEnabled());
}

TEST_F(KeyboardDragTest, AHeldKeyOrASecondKeyActsOnce)
{
    focus(apple);
    rt.keyDown(ENTER);
    rt.step();
    ASSERT_TRUE(manager->canKeyboardDrop());
    rt.keyDown(ENTER); // auto-repeat
    rt.keyDown(SPACE); // another key while Enter is held
    EXPECT_EQ(manager->dragObject(), apple);
    EXPECT_EQ(left->occupant(), nullptr);

    rt.keyUp(ENTER);
    // Space was never released after its ignored press, yet it acts now: the block came from Enter
    // being held. The drop comes on the down press.
    rt.keyDown(SPACE);
    EXPECT_EQ(left->occupant(), apple);
}

TEST_F(KeyboardDragTest, KeysDoNothingDuringAPointerDrag)
{
    rt.press(100, 350);
    ASSERT_EQ(manager->dragObject(), apple);
    // The focus is on a registered target, so it is the running pointer drag that makes Enter do
    // nothing.
    focus(left);
    tap(ENTER);
    EXPECT_FALSE(manager->isKeyboardMode());
    EXPECT_EQ(focused(), left);
    rt.move(200, 200);
    rt.step();
    rt.release(200, 200);
    EXPECT_EQ(left->occupant(), apple);
}

TEST_F(KeyboardDragTest, EnterOnADisabledFocusedTargetDestroysThePiece)
{
    focus(apple);
    tap(ENTER);
    // Disabled after the pick-up, when left already has the focus. Dropping on it then destroys
    // the piece instead of placing it or refusing the key.
    left->disable();
    rt.step();
    ASSERT_TRUE(manager->canKeyboardDrop()) << "the focused target is active even when disabled";
    tap(ENTER);
    EXPECT_EQ(apple->destroyCount, 1);
    EXPECT_EQ(apple->parent(), nullptr);
    EXPECT_EQ(manager->dragObject(), nullptr);
    EXPECT_TRUE(manager->registeredDraggables().empty());
    EXPECT_EQ(left->occupant(), nullptr);
    EXPECT_FALSE(manager->isKeyboardMode());
    EXPECT_TRUE(stageFocused());
}

TEST_F(KeyboardDragTest, EnterThatPicksNothingUpLeavesPointerModeOn)
{
    focus(right);
    tap(ENTER);
    EXPECT_FALSE(manager->isKeyboardMode()) << "an empty target gives nothing to place";
    EXPECT_EQ(focused(), right);

    // Keyboard mode ignores the pointer, so a full pointer drag proves that the failed Enter did
    // not switch it on.
    rt.press(100, 350);
    rt.move(450, 200);
    rt.step();
    rt.release(450, 200);
    EXPECT_EQ(right->occupant(), apple) << "the pointer still works";
}

TEST_F(KeyboardDragTest, EnterOnAnOccupiedTargetTakesItsOccupantAndKeepsTheFocusThere)
{
    rt.press(100, 350);
    rt.move(450, 200);
    rt.step();
    rt.release(450, 200);
    ASSERT_EQ(right->occupant(), apple);

    watchManager();
    focus(right);
    tap(ENTER);
    EXPECT_EQ(log.front(), "manager event PICK_UP apple right");
    EXPECT_TRUE(manager->isKeyboardMode());
    // Unlike a pick-up of a free piece, which would send the focus to left, the focus stays on the
    // target just emptied.
    EXPECT_EQ(focused(), right);
    focus(left);
    rt.step();
    tap(ENTER);
    EXPECT_EQ(left->occupant(), apple);
    EXPECT_EQ(right->occupant(), nullptr);
}

TEST_F(KeyboardDragTest, KeysOnUnregisteredOrNoFocusDoNothing)
{
    auto stranger = piece("stranger", 300, 350, false);
    for (auto f : std::vector<std::shared_ptr<platform::InteractiveObject>>{nullptr, stranger}) {
        focus(f);
        tap(ENTER);
        EXPECT_EQ(manager->dragObject(), nullptr);
        EXPECT_FALSE(manager->isKeyboardMode());
    }
    // The focused piece could be picked up here, so it is the key that is refused.
    focus(apple);
    tap(65); // 'A'
    EXPECT_EQ(manager->dragObject(), nullptr);
}

TEST_F(KeyboardDragTest, PointerIsIgnoredInKeyboardModeAndDisableEndsIt)
{
    focus(apple);
    tap(ENTER);
    rt.step();
    rt.press(600, 380);
    rt.release(600, 380);
    EXPECT_EQ(manager->dragObject(), apple) << "a pointer release does not drop in keyboard mode";

    manager->disable();
    EXPECT_FALSE(manager->isKeyboardMode());
    manager->enable();
    // Nothing lies at this point, so no new pick-up happens. The apple is still held from before
    // the disabling, and with keyboard mode gone it follows the pointer and drops on left.
    rt.press(10, 10);
    rt.move(200, 200);
    rt.step();
    rt.release(200, 200);
    EXPECT_EQ(left->occupant(), apple);
}
