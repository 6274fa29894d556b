/*
 * Checks an object that makes pieces on demand: a press or Enter on the spawner calls the factory
 * it was given, and the new piece goes straight to the manager as the held one. From then on it
 * moves, drops and is announced like any other piece. The fixture counts the factory calls, which
 * shows whether a piece was made even when none is held. The spawner's skin is a clip that rests
 * on its first frame and plays when a piece is made.
 */
#include "DragDropFixture.h"

#include "platform/display/InputRouter.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

using namespace dragdrop_test;

namespace {

// A three-frame clip with a filled box of its own, so presses land on it.
std::shared_ptr<platform::MovieClip> spawnerSkin()
{
    // One timeline is shared by the clips of all tests. It holds no state of a single clip, since
    // each clip keeps its own current frame.
    static auto timeline = std::make_shared<platform::Timeline>("SpawnerSkin", std::vector<platform::TimelineLayer>{},
                                                                std::vector<platform::FrameLabel>{}, false, 3);
    auto clip = std::make_shared<platform::MovieClip>(timeline);
    clip->graphics().beginFill(0x00AA00);
    // The timeline has no layers, so this box is what a press can hit. With the spawner at (100,
    // 300) it covers x 70 to 130 and y 270 to 330.
    clip->graphics().drawRect(-30, -30, 60, 60);
    clip->graphics().endFill();
    return clip;
}

class SpawnerTest : public DragDropTest {
protected:
    void SetUp() override
    {
        DragDropTest::SetUp();
        skin = spawnerSkin();
        // Set playing on frame 2 before the spawner takes it, so that the stop on frame 1 checked
        // later must come from the spawner.
        skin->gotoAndPlay(2);
        // The factory keeps a pointer to the fixture, so it must not be called after the fixture
        // is gone.
        spawner = hive::DraggableObjectSpawner::create(skin, [this] {
            ++skinsMade;
            return box(30, 30, 0xAA0000);
        });
        spawner->setX(100);
        spawner->setY(300);
        rt.stage().addChild(spawner);
        manager->registerObject(spawner);
        slot = target("slot", 400, 200);
    }
    void TearDown() override
    {
        // Goes first, while the manager it is registered with has not yet been torn down by the
        // base.
        spawner->destroy();
        DragDropTest::TearDown();
    }

    std::shared_ptr<platform::MovieClip> skin;
    std::shared_ptr<hive::DraggableObjectSpawner> spawner;
    std::shared_ptr<hive::DropTarget> slot;
    int skinsMade = 0;
};

} // namespace

TEST_F(SpawnerTest, EachPressHandsOutANewPieceThatFollowsThePointerAtOnce)
{
    EXPECT_EQ(skin->currentFrame(), 1);
    EXPECT_FALSE(skin->isPlaying()) << "the skin rests on frame 1";
    watchManager();

    // Pressed off the spawner's origin at (100, 300), so the checks can tell a piece placed at the
    // pointer from one placed at the spawner.
    rt.press(110, 290);
    auto first = manager->dragObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(skinsMade, 1);
    EXPECT_EQ(first->parent(), manager.get());
    EXPECT_DOUBLE_EQ(first->x(), 110);
    EXPECT_DOUBLE_EQ(first->y(), 290);
    EXPECT_TRUE(first->isDragging());
    // The manager lists the new piece but not the spawner, though that was registered too.
    EXPECT_EQ(manager->registeredDraggables(), std::vector<std::shared_ptr<hive::Draggable>>{first});
    EXPECT_TRUE(skin->isPlaying());
    EXPECT_EQ(skin->currentFrame(), 1) << "the spawn animation plays from frame 1";
    EXPECT_EQ(log, (std::vector<std::string>{"manager event PICK_UP  none", "manager signal pickUp  none"}))
        << "one pick-up of an unnamed new piece, from no target";

    // A press on the spawner while the piece is held makes nothing.
    platform::MouseEvent again(platform::MouseEvent::MOUSE_DOWN);
    spawner->dispatchEvent(again);
    EXPECT_EQ(skinsMade, 1);

    rt.move(400, 200);
    rt.step();
    rt.release(400, 200);
    EXPECT_EQ(slot->occupant(), first);

    // The first piece stays in its slot and stays registered, so the next press brings the list to
    // two.
    rt.press(100, 300);
    auto second = manager->dragObject();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager->registeredDraggables().size(), 2u);
    rt.release(100, 300);
}

TEST_F(SpawnerTest, DisabledSpawnerMakesNothingAndAnnouncesNothing)
{
    spawner->disable();
    watchManager();
    // A disabled spawner takes no pointer input; its press action refuses too.
    rt.press(100, 300);
    rt.release(100, 300);
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
    spawner->dispatchEvent(press);
    EXPECT_EQ(skinsMade, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->dragObject(), nullptr);
}

TEST_F(SpawnerTest, SpawnedPiecesTakeTheRememberedAccessibleTexts)
{
    // The spawner stores these texts before any piece exists and gives them to a piece as it is
    // made, tab index included.
    spawner->makeSpawnChildrenAccessible("Seed", "Plant me", 40);
    rt.press(100, 300);
    auto p = manager->dragObject();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->accessibilityName(), "Seed");
    EXPECT_EQ(p->accessibilityDescription(), "Plant me");
    EXPECT_EQ(p->tabIndex(), 40);
    rt.release(100, 300);
}

TEST_F(SpawnerTest, EnterOnAFocusedSpawnerSpawnsIntoKeyboardMode)
{
    rt.stage().setFocus(spawner);
    rt.keyDown(platform::InputRouter::KEY_ENTER);
    rt.keyUp(platform::InputRouter::KEY_ENTER);
    auto p = manager->dragObject();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(manager->isKeyboardMode());
    // The slot is the one registered target, so the focus goes there. The spawner leaves the tab
    // order while a piece is being placed.
    EXPECT_EQ(rt.stage().focus(), slot);
    EXPECT_FALSE(spawner->tabEnabled());
    // Makes the focused slot active; the second Enter needs that to drop the piece.
    rt.step();
    rt.keyDown(platform::InputRouter::KEY_ENTER);
    EXPECT_EQ(slot->occupant(), p);
    EXPECT_TRUE(spawner->tabEnabled()) << "spawners are back in the tab order";
}

TEST_F(SpawnerTest, ManagerDestroyLeavesTheSpawnerAlive)
{
    manager->destroy();
    // The press still lands on the spawner, but no manager answers it any more, so the factory is
    // not called.
    rt.press(100, 300);
    rt.release(100, 300);
    EXPECT_EQ(skinsMade, 0);
    EXPECT_EQ(spawner->parent(), &rt.stage());
    EXPECT_EQ(spawner->clip(), skin);
}
